// What the version steps share beyond the toolkit: field lists written as tables, tables
// made from a catalog, record walks that name the record they fail on, and indexes and
// relations checked against the rows first. A step that meets data it cannot carry over
// throws StepFailure with a text naming the step and the record; the chain rolls the
// step back and shows the text.
#pragma once

#include "UpdateChain.h"

#include "dao/StructureInfo.h"
#include "dao/Value.h"
#include "schema/DBStructureFunctions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

class CTabDef;
class CTableau;

namespace dao {
class Recordset;
}

namespace update::steps {

struct StepFailure : std::runtime_error {
    explicit StepFailure(const QString& text) : std::runtime_error(text.toUtf8().toStdString()) {}
};

[[noreturn]] void Fail(const char* step, const QString& text);

// One field as the steps describe it: type, size, attributes, allow zero length, default,
// required, ordinal position.
struct FieldSpec {
    const char* name;
    short type;
    long size;
    long attributes;
    bool allowZeroLength;
    const char* defaultValue;
    bool required;
    short position;
};

inline constexpr long kFixed = dao::dbFixedField;
inline constexpr long kVariable = dao::dbVariableField;
inline constexpr long kCounter = dao::dbFixedField | dao::dbAutoIncrField;

// "text n": variable, zero length allowed, the default, not required, no position.
constexpr FieldSpec Text(const char* name, long size, const char* defaultValue = "")
{
    return {name, dao::dbText, size, kVariable, true, defaultValue, false, 0};
}
// A yes/no field: size 0, fixed, no zero length, default "FALSE", not required.
constexpr FieldSpec Flag(const char* name)
{
    return {name, dao::dbBoolean, 0, kFixed, false, "FALSE", false, 0};
}

dao::FieldInfo ToFieldInfo(const FieldSpec& spec);

// Creates each field unconditionally (a field that exists fails the step).
void CreateFields(CTabDef& td, std::initializer_list<FieldSpec> fields);
// Creates each field that the table lacks; existing ones stay as they are.
void CreateFieldsIfMissing(CTabDef& td, std::initializer_list<FieldSpec> fields);
// Opens the table, creates the missing fields, closes it.
void AddFieldsIfMissing(dao::Database& db, const QString& table,
                        std::initializer_list<FieldSpec> fields);

// A new table of the fields, appended; indexes are made by the caller afterwards.
void CreateTable(dao::Database& db, const QString& name, std::initializer_list<FieldSpec> fields);

using FieldCatalog = int (*)(CTableau& tableau, int requestedKind);
// A new table of the catalog's fields (every kind, ordinal position 0), with the index
// "ID" (primary, unique) when asked for, appended.
void CreateTableFromCatalog(dao::Database& db, const QString& name, FieldCatalog catalog,
                            bool idIndex);

// One-field indexes named after their field, made with makeIndexInfo: a unique or primary
// index is checked first, and duplicate or empty keys fail the step naming the records.
void CreateIndexChecked(const char* step, CTabDef& td, const QString& field, bool primary,
                        bool unique, bool required = false);
void CreateIndexChecked(const char* step, dao::Database& db, const QString& table,
                        const QString& field, bool primary, bool unique, bool required = false);

// A relation with update and delete cascades; a child record whose value the parent
// lacks fails the step, naming the record, before the engine is asked.
dao::RelationInfo Relation(const QString& name, const QString& table,
                           const QString& foreignTable, const QString& field,
                           const QString& foreignField);
// The parent's key gets a unique index first when it has none.
void CreateRelationChecked(const char* step, dao::Database& db, const dao::RelationInfo& r);
// A unique index on the field unless one exists; a plain index of the field's name gives
// way to it. Duplicate keys fail the step naming the records.
void EnsureUniqueKey(const char* step, dao::Database& db, const QString& table, const QString& field);

// CDBStructureFunctions::ChangeFieldDefinition; a value that the new definition cannot
// hold fails the step naming the records (a text too long for the new size).
void Redefine(const char* step, dao::Database& db, const QString& table, const QString& field,
              const QString& newName, short type, long size, long attributes, bool allowZeroLength,
              const QString& defaultValue, bool required, short position);

// Redefine for each field in turn; the table is rebuilt once where every value fits at once.
void Redefine(const char* step, dao::Database& db, const QString& table,
              const std::vector<CDBStructureFunctions::FieldRedefinition>& fields);

// Redefine when the table has the field; false (nothing done) when it lacks it.
bool RedefineIfPresent(const char* step, dao::Database& db, const QString& table, const QString& field,
                       const QString& newName, short type, long size, long attributes, bool allowZeroLength,
                       const QString& defaultValue, bool required, short position);

// Walks every record of the statement; a database failure inside fails the step with the
// table and the record's [ID] (or its number in the walk) named.
void ForEachRecord(const char* step, dao::Database& db, const QString& sql,
                   const std::function<void(dao::Recordset& rs)>& visit);

// Whether a record set reads the values of a field of the type as texts.
bool ReadsAsText(short type);
// The types of the fields of the table; a field the table lacks has type 0.
std::vector<short> FieldTypes(dao::Database& db, const char* table, std::initializer_list<const char*> fields);
// Runs the statements of a change to many records as one; where the engine refuses them,
// they are undone and the walk over the records runs instead, which names the record it
// fails on (or tells the values it passes over). Without setBased (the fields are not such
// that the statements do what the walk does) the walk runs alone.
void SetBasedOrWalk(dao::Database& db, bool setBased, const std::function<void()>& statements,
                    const std::function<void()>& walk);

// Runs statements in order, each failing on error.
void Execute(dao::Database& db, std::initializer_list<const char*> statements);

// The text of a text value; anything else is empty.
QString AsText(const dao::Value& v);
// Without leading white space.
QString TrimmedLeft(const QString& text);
// "'text'" with quotes doubled, for criteria.
QString Quoted(const QString& text);

// Deletes each field of the list that the table has.
void DeleteFieldsIfExist(dao::Database& db, const QString& table, std::initializer_list<const char*> fields);
// Deletes every index whose first field is the field (exact name); refusals are passed over.
void DeleteIndexesOnField(CTabDef& td, const QString& field);
// Whether an index of the table starts with the field (exact name).
bool HasIndexOn(CTabDef& td, const QString& field);
// Whether a relation leads from the table to the foreign table (exact names).
bool HasRelation(dao::Database& db, const QString& table, const QString& foreignTable);
// Whether the table has the field.
bool TableHasField(dao::Database& db, const QString& table, const QString& field);

// A one-field ascending index with the flags named.
dao::IndexInfo Index(const QString& name, const QString& field, bool primary, bool unique, bool required);

// A new table of the catalog rows: fields (column 1 the bracketed name, 2 to 7 the
// definition; the position from column 12 when asked for, else 0) and indexes (column 0
// the name or, when asked for, column 1 the field's name).
void CreateTableFromCatalogRows(dao::Database& db, const QString& name, CTableau& fields, int lastField,
                                CTableau& indexes, int lastIndex, bool positionsFromCatalog,
                                bool indexNamedByField);

// A database failure of the action shown as the prefix and the engine's description;
// false then.
bool Guarded(const QString& prefix, const std::function<void()>& action);

// A record with the term in the field unless one holds it; true when one was added.
bool AddTermIfMissing(dao::Database& db, const char* table, const char* field, const char* term);

// Whether the table holds records.
bool HasRecords(dao::Database& db, const QString& table);

// The warnings of the later steps: "Message <number>: KAVROUpdate tried to insert a new
// field [table.field], " (or "... a new table 'table', ", or "... to use table 'table', "
// for one that is missing), then the request to run the check tool.
void TellFieldExists(int number, const QString& table, const QString& field, bool exclamation = false);
void TellTableExists(int number, const QString& table);
void TellTableMissing(int number, const QString& table);

// The statement with fail-on-error; a database failure shows "Error <number>: SQL-Execute
// has caused an error:\n" and the engine's description; false then.
bool GuardedSql(int number, dao::Database& db, const QString& sql);
// The relation, its parent key made unique first; a database failure (rows the relation
// cannot hold included) shows the prefix and the engine's description; false then.
bool GuardedRelation(const char* step, const QString& prefix, dao::Database& db, const dao::RelationInfo& r);

// One index of a table that a step makes.
struct TableIndexSpec {
    const char* field;
    bool primary;
    bool unique;
    bool required;
};
// A table that a step creates and finds present already: each field the table lacks is
// made, a field of another type (or a shorter text) fails the step, and each index whose
// field has none is made. The caller makes the missing relations.
void CompleteTable(const char* step, dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                   const std::vector<TableIndexSpec>& indexes);
// The relation unless one leads from the table to the foreign table by the same foreign
// field; otherwise GuardedRelation.
bool RelationUnlessPresent(const char* step, const QString& prefix, dao::Database& db, const dao::RelationInfo& r);
// A table of records of plots and work names: made with its fields and indexes, or, when
// it exists, told of with the message number and completed; then tied to [Plots] by
// [PlotNumber] and to [WorkNames] by [SpeciesName] ("PlotsTo<table>", "WorkNamesTo<table>",
// guarded by the two prefixes). False after a message.
bool MakeRecordsTable(const char* step, dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                      int existsMessage, const QString& plotsPrefix, const QString& workNamesPrefix);
// A new table of the fields with the indexes (by createIndex), appended; false after the
// index's message.
bool CreateTableWithIndexes(dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                            const std::vector<TableIndexSpec>& indexes);

// At most this many records are listed in one message; the rest are counted.
inline constexpr int kListedRecords = 40;
// The lines, cut after kListedRecords with a line naming how many more there are.
QString ListLines(const QStringList& lines);

} // namespace update::steps
