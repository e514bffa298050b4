// What the layer declares in the file for the structure that the metadata describes: the
// column of each field and the rules that the triggers enforce. Other SQLite tools can change
// these behind the metadata's back; the check tool compares what the file holds with what the
// layer makes. Everything here reads the schema only, never a row.
#pragma once

#include "StructureInfo.h"

#include <QString>
#include <utility>
#include <vector>

namespace dao {

class Database;

struct ColumnDeclaration {
    QString type;            // declared type ("TEXT(50)", "INTEGER", ...)
    QString collation;       // "NOCASE" or "BINARY"
    bool notNull = false;
    bool autoIncrement = false;
    QString defaultValue;    // the DEFAULT expression as SQLite holds it; empty when none
};

// The column the layer makes for the field.
ColumnDeclaration DeclaredColumn(const FieldInfo& field);
// The file's own declaration of the table's column; false when it has no such column. The
// default is read unless told otherwise.
bool FileColumn(Database& db, const QString& table, const QString& column, ColumnDeclaration& out,
                bool withDefault = true);
// The file's own declarations of all columns of the table, by their names in the file, in
// their order.
std::vector<std::pair<QString, ColumnDeclaration>> FileColumns(Database& db, const QString& table);
// The field type and size that a declared type stands for (type 0 for a type the layer does
// not make).
void TypeOfDeclared(const QString& declaredType, short& type, long& size);

// One rule that a trigger enforces.
struct TriggerRule {
    QString event;           // "INSERT", "UPDATE" + " OF " + column where it names one, "DELETE"
    int number = 0;          // the old engine's error it raises (3314 required, 3315 zero length,
                             // 3163 size, 3349 range, 3058 index, 3201 and 3200 relations)
    QString field;           // the first field of the row that the condition reads
    QString condition;       // blanks made single
    bool operator==(const TriggerRule&) const = default;
};

// The rules of the triggers that the layer makes for the table from the metadata.
std::vector<TriggerRule> DescribedTriggerRules(Database& db, const QString& table);
// The rules of the file's own triggers of the table, read from their statements.
std::vector<TriggerRule> FileTriggerRules(Database& db, const QString& table);

} // namespace dao
