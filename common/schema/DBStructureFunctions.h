// The structure library: static operations on the expected structure of the database
// file. No object of the class is made and it keeps no state.
//
// Catalogs write their rows into a caller's CTableau at rows 0, 1, 2, ... whatever the
// tableau held before, and leave other rows alone.
//
// Field descriptor row, one per field:
//   0 caption (text)                    7 required (text "%d" and flag)
//   1 field name in brackets (text)     8 display width (text; "40" for a width below 1)
//   2 type code (text "%d" and long)    9 format code (text)
//   3 size (text and long)             10 label kind (long)
//   4 attributes (text and long)       11 type class (long)
//   5 allow zero length (text, flag)   12 ordinal position, row + 1 (long)
//   6 default value (text)
// Index descriptor row, one per index:
//   0 name, 1 field (texts), 2 descending (flag), 3 field count (text "1"),
//   4 primary, 5 unique, 6 clustered, 7 ignore nulls, 8 required, 9 foreign (flags).
//
// Requested kinds choose the field rows a caller wants:
//   0, 16 every row              6  texts and memos
//   1  not obsolete or internal  11 numbers, texts and memos
//   2  as 1, without [ID]        12 coded and key fields
//   3  stored fields only        13 plain fields
//   4  numbers                   18 texts and memos, neither coded nor obsolete
//   5  numbers, not obsolete, without [ID]
// The catalogs of Animals, LowerPlants and Species take kind 10 as well: the columns
// copied into a new record.
#pragma once

#include "CatalogTypes.h"
#include "dao/StructureInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CTableau;

namespace dao {
class Database;
class Recordset;
class TableDef;
} // namespace dao

namespace schema {

// A relation as the creation and the check of a database take it.
struct RelationInfo {
    QString name;
    QString table;          // primary table, holding the defined values
    QString foreignTable;   // table whose column refers to them
    long attributes = 0;
    int numberOfFields = 0;
};

// The field pair of a relation.
struct RelationFieldInfo {
    QString name;           // column of the primary table
    QString foreignName;    // column of the foreign table
};

} // namespace schema

class CDBStructureFunctions {
public:
    CDBStructureFunctions() = delete;

    // --- Catalog rows ---

    // Writes a field descriptor row at previousRow + 1 when the requested kind selects the
    // field and returns that row; otherwise writes nothing and returns previousRow.
    static int AddFieldRow(int previousRow, const QString& fieldName, const QString& caption,
                           int requestedKind, int labelKind, CTableau& tableau, int type, int size,
                           int attributes, int allowZeroLength, const QString& defaultValue,
                           int required, int displayWidth, const QString& format);
    static int AddFieldRow(int previousRow, const schema::FieldRow& row, int requestedKind,
                           CTableau& tableau);
    // Writes the rows in order, starting after row -1; returns the last row written or -1.
    static int AddFieldRows(std::span<const schema::FieldRow> rows, int requestedKind,
                            CTableau& tableau);

    static int AddIDFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddPlotNumberFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddDateFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddFieldbookFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddGermanTermFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddFrenchTermFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddSynonymsFieldRow(int previousRow, int requestedKind, CTableau& tableau);
    static int AddUnknownTextFieldRow(int previousRow, int requestedKind, CTableau& tableau,
                                      const QString& fieldName, const QString& caption,
                                      int labelKind);
    static int AddLookupTextFieldRow(int previousRow, int requestedKind, CTableau& tableau,
                                     const QString& fieldName, const QString& caption);

    // Writes an index descriptor row at previousRow + 1 and returns that row.
    static int AddIndexRow(CTableau& tableau, int previousRow, const QString& indexName,
                           const QString& fieldName, bool descending, int fieldCount, bool primary,
                           bool unique, bool clustered, bool ignoreNulls, bool required,
                           bool foreign);
    static int AddIndexRow(CTableau& tableau, int previousRow, const schema::IndexRow& row);

    // --- Field catalogs: the last row written, or -1 when none was ---

    static int FieldCatalogAdministrationUnits(CTableau& tableau, int requestedKind);
    static int FieldCatalogAnimals(CTableau& tableau, int requestedKind);
    static int FieldCatalogAuthors(CTableau& tableau, int requestedKind);
    static int FieldCatalogColours(CTableau& tableau, int requestedKind);
    static int FieldCatalogCountries(CTableau& tableau, int requestedKind);
    static int FieldCatalogCoverTranslation(CTableau& tableau, int requestedKind);
    static int FieldCatalogDistributions(CTableau& tableau, int requestedKind);
    static int FieldCatalogEndemism(CTableau& tableau, int requestedKind);
    static int FieldCatalogFamilies(CTableau& tableau, int requestedKind);
    static int FieldCatalogFieldbooks(CTableau& tableau, int requestedKind);
    static int FieldCatalogGenera(CTableau& tableau, int requestedKind);
    static int FieldCatalogHabitats(CTableau& tableau, int requestedKind);
    static int FieldCatalogIndividuals(CTableau& tableau, int requestedKind);
    static int FieldCatalogLandscapes(CTableau& tableau, int requestedKind);
    static int FieldCatalogLandUses(CTableau& tableau, int requestedKind);
    static int FieldCatalogLiterature(CTableau& tableau, int requestedKind);
    static int FieldCatalogLndscpElements(CTableau& tableau, int requestedKind);
    static int FieldCatalogLowerPlants(CTableau& tableau, int requestedKind);
    static int FieldCatalogObservatories(CTableau& tableau, int requestedKind);
    static int FieldCatalogOrders(CTableau& tableau, int requestedKind);
    static int FieldCatalogPhotographs(CTableau& tableau, int requestedKind);
    static int FieldCatalogPlantFormations(CTableau& tableau, int requestedKind);
    static int FieldCatalogPlotAdditionalPoints(CTableau& tableau, int requestedKind);
    static int FieldCatalogPlots(CTableau& tableau, int requestedKind);
    static int FieldCatalogReleveStructure(CTableau& tableau, int requestedKind);
    static int FieldCatalogReleves(CTableau& tableau, int requestedKind);
    static int FieldCatalogResponsiblePersons(CTableau& tableau, int requestedKind);
    static int FieldCatalogSettings(CTableau& tableau, int requestedKind);
    static int FieldCatalogSlopeElements(CTableau& tableau, int requestedKind);
    static int FieldCatalogSmallscaleElements(CTableau& tableau, int requestedKind);
    static int FieldCatalogSpecies(CTableau& tableau, int requestedKind);
    static int FieldCatalogSpecimens(CTableau& tableau, int requestedKind);
    static int FieldCatalogSpecimensLiterature(CTableau& tableau, int requestedKind);
    static int FieldCatalogSpecVegPatterns(CTableau& tableau, int requestedKind);
    static int FieldCatalogSubstitutes(CTableau& tableau, int requestedKind);
    static int FieldCatalogSynonyms(CTableau& tableau, int requestedKind);
    static int FieldCatalogSynonymsLiterature(CTableau& tableau, int requestedKind);
    static int FieldCatalogTaxa(CTableau& tableau, int requestedKind);
    static int FieldCatalogTaxaDistributions(CTableau& tableau, int requestedKind);
    static int FieldCatalogTaxaLiterature(CTableau& tableau, int requestedKind);
    static int FieldCatalogTypesOfPlots(CTableau& tableau, int requestedKind);
    static int FieldCatalogWorkNames(CTableau& tableau, int requestedKind);
    static int FieldCatalogCollections(CTableau& tableau, int requestedKind);
    // Earlier forms, for the update steps.
    static int FieldCatalogSubstitutesOld(CTableau& tableau, int requestedKind);
    static int FieldCatalogSpecimensLiteratureOld(CTableau& tableau, int requestedKind);

    // The catalog of one of the 42 tables (exact name); the number of rows written, or -1
    // after a message for any other name.
    static int FieldCatalogByTable(const QString& tableName, CTableau& tableau, int requestedKind);
    // The catalog of a record-set class name ("CPlotsSet"); the last row written, or -1
    // after a message for a class without a catalog entry.
    static int FieldCatalogByClassName(const QString& className, CTableau& tableau,
                                       int requestedKind);

    // --- Index catalogs: the last row written ---

    static int IndexCatalogAdministrationUnits(CTableau& tableau);
    static int IndexCatalogAnimals(CTableau& tableau);
    static int IndexCatalogAuthors(CTableau& tableau);
    static int IndexCatalogColours(CTableau& tableau);
    static int IndexCatalogCountries(CTableau& tableau);
    static int IndexCatalogCoverTranslation(CTableau& tableau);
    static int IndexCatalogDistributions(CTableau& tableau);
    static int IndexCatalogEndemism(CTableau& tableau);
    static int IndexCatalogFamilies(CTableau& tableau);
    static int IndexCatalogFieldbooks(CTableau& tableau);
    static int IndexCatalogGenera(CTableau& tableau);
    static int IndexCatalogHabitats(CTableau& tableau);
    static int IndexCatalogIndividuals(CTableau& tableau);
    static int IndexCatalogLandscapes(CTableau& tableau);
    static int IndexCatalogLandUses(CTableau& tableau);
    static int IndexCatalogLiterature(CTableau& tableau);
    static int IndexCatalogLndscpElements(CTableau& tableau);
    static int IndexCatalogLowerPlants(CTableau& tableau);
    static int IndexCatalogObservatories(CTableau& tableau);
    static int IndexCatalogOrders(CTableau& tableau);
    static int IndexCatalogPhotographs(CTableau& tableau);
    static int IndexCatalogPlantFormations(CTableau& tableau);
    static int IndexCatalogPlotAdditionalPoints(CTableau& tableau);
    static int IndexCatalogPlots(CTableau& tableau);
    static int IndexCatalogReleveStructure(CTableau& tableau);
    static int IndexCatalogReleves(CTableau& tableau);
    static int IndexCatalogResponsiblePersons(CTableau& tableau);
    static int IndexCatalogSettings(CTableau& tableau);
    static int IndexCatalogSlopeElements(CTableau& tableau);
    static int IndexCatalogSmallscaleElements(CTableau& tableau);
    static int IndexCatalogSpecies(CTableau& tableau);
    static int IndexCatalogSpecimens(CTableau& tableau);
    static int IndexCatalogSpecimensLiterature(CTableau& tableau);
    static int IndexCatalogSpecVegPatterns(CTableau& tableau);
    static int IndexCatalogSubstitutes(CTableau& tableau);
    static int IndexCatalogSynonyms(CTableau& tableau);
    static int IndexCatalogSynonymsLiterature(CTableau& tableau);
    static int IndexCatalogTaxa(CTableau& tableau);
    static int IndexCatalogTaxaDistributions(CTableau& tableau);
    static int IndexCatalogTaxaLiterature(CTableau& tableau);
    static int IndexCatalogTypesOfPlots(CTableau& tableau);
    static int IndexCatalogWorkNames(CTableau& tableau);
    static int IndexCatalogCollections(CTableau& tableau);
    static int IndexCatalogSubstitutesOld(CTableau& tableau);
    static int IndexCatalogSpecimensLiteratureOld(CTableau& tableau);

    // The index catalog of one of the 42 tables; the number of rows written, or 0 after a
    // message for any other name.
    static int IndexCatalogByTable(const QString& tableName, CTableau& tableau);

    // --- Relations ---

    // Appends the 40 relations and their field pairs (entry i of the second array is the
    // pair of entry i of the first) and returns 40; -1 after a message when the two
    // arrays did not start empty.
    static int ExpectedRelations(std::vector<schema::RelationInfo>& relations,
                                 std::vector<schema::RelationFieldInfo>& relationFields);

    // --- Table names and terms ---

    // Appends the 42 table names and returns 42; the list is not emptied first.
    static int AllTableNames(QStringList& names);
    // Translates a caption, table name or class name (brackets removed) by mode: 0 the
    // caption, 1 the table name, 3 the table name in brackets, 4 the class name; any
    // other mode gives the term without brackets. An unknown term gets a message and
    // comes back without brackets.
    static QString TranslateTableTerm(const QString& term, int mode);
    // The code of a table for a distant jump (1 ... 37), or -1 after a message.
    static int TableCodeOfTerm(const QString& term);

    // The catalog of a record set's class (its ClassName()), as FieldCatalogByClassName.
    static int FieldCatalogByRecordset(const dao::Recordset& recordset, CTableau& tableau,
                                       int requestedKind);

    // --- Structure operations ---

    // Whether the database has a table of exactly that name (case-sensitive).
    static bool TableExists(dao::Database& db, const QString& tableName);
    // Whether the open table definition has a field of that name; shows nothing.
    static bool FieldExists(dao::TableDef& tableDef, const QString& fieldName);
    // Removes the table of exactly that name with its data; false when there is none.
    static bool DeleteTable(dao::Database& db, const QString& tableName);
    // Removes the relation from table to foreignTable (exact names); true when it is gone
    // or there was none, false after a message when the engine refused.
    static bool DeleteRelation(dao::Database& db, const QString& tableName,
                               const QString& foreignTableName);
    // Removes every relation in which the table takes part; false after a message.
    static bool DeleteRelationsOfTable(dao::Database& db, const QString& tableName);
    // Removes every index of the open table definition; false after a message.
    static bool DeleteAllIndexes(dao::TableDef& tableDef);
    static dao::FieldInfo MakeFieldInfo(const QString& name, short type, long size,
                                        long attributes, bool allowZeroLength,
                                        const QString& defaultValue, bool required,
                                        short ordinalPosition);
    // Exchanges a field for one of the new name and definition through a work field of a
    // name the table does not hold, carrying its values over: empty texts take the new
    // default (an empty default gives the empty text where the new field allows it, else
    // Null), and so do Null values where the new field is required, else they stay Null;
    // every other value is kept. A default or a value that
    // does not fit the new definition is refused (dao::Error) before the old field is
    // deleted; the whole change is one transaction (nested in the caller's), so a failure
    // leaves the table as it was.
    static void ChangeFieldDefinition(dao::Database& db, const QString& tableName,
                                      const QString& fieldName, const QString& newFieldName,
                                      short type, long size, long attributes,
                                      bool allowZeroLength, const QString& defaultValue,
                                      bool required, short ordinalPosition);

    // One field's new definition for ChangeFieldDefinitions.
    struct FieldRedefinition {
        QString fieldName;
        QString newFieldName;
        short type = 0;
        long size = 0;
        long attributes = 0;
        bool allowZeroLength = false;
        QString defaultValue;
        bool required = false;
        short ordinalPosition = 0;
    };
    // ChangeFieldDefinition for each field in turn, the table rebuilt once, where every value
    // fits at once; false, with nothing changed, where one of them takes the work field's way
    // (a value that does not fit, a field of an index or relation, a missing field, a field
    // "Temp" left over in the table). The caller then changes them one by one.
    static bool ChangeFieldDefinitions(dao::Database& db, const QString& tableName,
                                       const std::vector<FieldRedefinition>& fields);

    // --- Defaults of a field catalog (rows 0 ... lastRow; field name in brackets) ---

    static bool CatalogDefaultBool(const CTableau& catalog, int lastRow, const QString& fieldName);
    static double CatalogDefaultDouble(const CTableau& catalog, int lastRow,
                                       const QString& fieldName);
    static long CatalogDefaultLong(const CTableau& catalog, int lastRow, const QString& fieldName);
    static QString CatalogDefaultText(const CTableau& catalog, int lastRow,
                                      const QString& fieldName);

    // --- Structure version ---

    // What the file at the path is: "current", the stored version of an older or newer
    // structure, "20030617" for the oldest structure, or "unknown". Silent shows no message
    // but the one about a collections database. Opens the file read-only and keeps nothing
    // open.
    static QString CheckDatabaseVersion(const QString& databasePath, bool silent);

    // --- New database ---

    // Adds the default records of the tables of defined terms that the database lacks
    // ("unknown" terms with their second fields, "not endemic", the work name
    // "unspecified" in the three pick lists) and puts an existing "unspecified" back into
    // the pick lists; changes nothing else. The number of records added. Every default
    // that a column referring to a term table names is among them.
    static int WriteDefaultRecords(dao::Database& db);
    // True when the key (any letter case) is the key of a default record that
    // WriteDefaultRecords writes into the table (bare name, "WorkNames" included).
    static bool IsDefaultRecord(const QString& table, const QString& key);

    // Creates a database of the current structure at the path from the catalog: every
    // table with its fields and indexes, the relations when asked for, the structure and
    // product marks in [Settings] and the default records (WriteDefaultRecords). Built under a temporary name beside the path and
    // given its name only when complete; false after a message, and then no file is left.
    // The file is written to the disk once, before it takes its name. finish, when given,
    // runs last in the same transaction; an engine error there reaches the caller, with no
    // file left.
    static bool CreateNewDatabase(const QString& path, bool createRelations = true,
                                  const std::function<void(dao::Database&)>& finish = {});
};
