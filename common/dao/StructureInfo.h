// Descriptions of fields, indexes, relations and tables, as the structure operations
// take and return them.
#pragma once

#include "Value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dao {

// Field attributes.
enum FieldAttribute : long {
    dbFixedField = 0x1,
    dbVariableField = 0x2,
    dbAutoIncrField = 0x10,
    dbUpdatableField = 0x20,
};

// Relation attributes.
enum RelationAttribute : long {
    dbRelationUnique = 0x1,
    dbRelationDontEnforce = 0x2,
    dbRelationUpdateCascade = 0x100,
    dbRelationDeleteCascade = 0x1000,
};

// Execute options.
enum ExecuteOption : int {
    dbFailOnError = 128,
};

struct FieldInfo {
    QString name;                 // without brackets
    short type = dbText;          // FieldType code
    long size = 0;                // characters of a text, bytes of a number
    long attributes = dbVariableField;
    bool allowZeroLength = false;
    QString defaultValue;         // the default expression, verbatim ("\"--\"", "0", "unknown")
    bool required = false;
    short ordinalPosition = 0;    // 0-based position among the table's fields
    QString sourceTable;          // filled when read from a record set
    QString sourceField;

    bool operator==(const FieldInfo&) const = default;
};

struct IndexFieldInfo {
    QString name;                 // field name, without brackets
    bool descending = false;
    bool operator==(const IndexFieldInfo&) const = default;
};

struct IndexInfo {
    QString name;
    std::vector<IndexFieldInfo> fields;
    bool primary = false;
    bool unique = false;
    bool clustered = false;
    bool ignoreNulls = false;
    bool required = false;
    bool foreign = false;         // read only: index made for a relation
    bool operator==(const IndexInfo&) const = default;
};

struct RelationFieldInfo {
    QString name;                 // field of the primary table
    QString foreignName;          // field of the foreign table
    bool operator==(const RelationFieldInfo&) const = default;
};

struct RelationInfo {
    QString name;
    QString table;                // primary table (holds the referenced values)
    QString foreignTable;         // table whose column refers to them
    long attributes = 0;          // RelationAttribute bits
    std::vector<RelationFieldInfo> fields;
    bool operator==(const RelationInfo&) const = default;
};

struct TableDefInfo {
    QString name;
    long attributes = 0;
    long recordCount = 0;         // filled on request only
};

// Bytes of a number type, as the old engine reported a numeric field's size.
long DefaultSizeOf(short type);

} // namespace dao
