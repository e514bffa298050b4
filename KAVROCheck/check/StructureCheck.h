// The structure comparison: a database file against the built-in catalog of its 42
// tables, their fields and indexes, and the 40 relations. Each step appends the entries
// of the check log (CheckLog.h) to one text and adds to one error count. The database is
// opened exclusively and read only: a check changes nothing in the file.
//
// Other SQLite tools can change the file behind the structure tables' back, so the file's
// own objects are compared with the catalog too: its tables; the column of each field with
// its declared type and size, collation, counter, DEFAULT and NOT NULL; the rules of the
// triggers that the layer makes for each field (required, zero length, size, range); the
// index of each field of the index catalog with its uniqueness, its collation and the rule
// that refuses Null in a primary or required index; and for each enforced relation the
// foreign key (with its cascades) and every rule of the triggers that look for the primary
// or the related records. What is missing or otherwise there gets the entry of a missing
// table, field, index or relation, or the property line of the field or index ('CollatingOrder'
// for a collation), where the structure tables showed no difference for that property
// already. Only the schema is read, never a row. SQLite's own tables (sqlite_*) are not
// looked at.
//
// Names compare exactly, but for the fields of indexes and relations: the layer's field
// names are unique without regard to case, so these match a field without regard to case,
// and a field whose stored name differs from the catalog's in case only is reported once,
// by its field entry.
#pragma once

#include "schema/DBStructureFunctions.h"

#include <QString>
#include <QStringList>
#include <vector>

class CTableau;

namespace dao {
class Database;
class TableDef;
} // namespace dao

namespace check {

struct StructureCheckResult {
    QString entries;         // the log's body, in the order the steps appended it
    int errorCount = 0;      // the number reported; not always the number of entries
    bool aborted = false;    // the database could not be opened (entries: that entry)
    QStringList messages;    // what the run has to show the user (open and table failures)
};

// The whole comparison of the file at the path.
StructureCheckResult CheckDatabaseStructure(const QString& databasePath);

// --- the steps, on an open database ---

// Every table of the catalog that the database lacks is reported and counted; true when
// none is missing (the run then goes on).
bool checkTablesPresent(dao::Database& db, QStringList& tableList, int& errorCount,
                        QString& log);
// The expected relations against the database's; false (stop) when the catalog gives none
// or the database has no relation at all, which counts every expected relation.
bool compareRelations(dao::Database& db, std::vector<schema::RelationInfo>& relations,
                      std::vector<schema::RelationFieldInfo>& relationFields, int& errorCount,
                      QString& log);
// The fields and indexes of one table; false when an index description could not be read
// at its last index comparison.
bool compareTableFields(dao::TableDef& tableDef, int& errorCount, QString& log);
// "[" + stored name + "]", followed by "\n" and one line per differing property.
QString compareFieldProperties(const CTableau& fieldCatalog, int row,
                               const dao::FieldInfo& field, int& errorCount);
// The index of one field (the catalog's name, without brackets); false only when an index
// description could not be read.
bool compareFieldIndex(dao::TableDef& tableDef, const QString& fieldName,
                       const CTableau& indexCatalog, int row, int& errorCount, QString& log);

} // namespace check
