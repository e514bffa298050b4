// Test databases made through the layer's own structure operations, in a temporary folder.
#pragma once

#include "dao/Database.h"
#include "dao/StructureInfo.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace dao::test {

struct TableSpec {
    QString name;
    std::vector<FieldInfo> fields;
    std::vector<IndexInfo> indexes;
};

// A field description in the order the update steps give it.
FieldInfo MakeField(const QString& name, short type, long size = 0, long attributes = 0,
                    bool allowZeroLength = false, const QString& defaultValue = QString(),
                    bool required = false, short ordinal = 0);
// The [ID] counter of every table: dbLong, attributes 17.
FieldInfo CounterField(const QString& name = QStringLiteral("ID"), short ordinal = 1);
// A one-field index named after its field unless a name is given.
IndexInfo MakeIndex(const QString& field, bool primary, bool unique, bool required = false,
                    const QString& name = QString());
// A one-field relation named <table>To<foreign table><suffix>, cascading by default.
RelationInfo MakeRelation(const QString& table, const QString& foreignTable,
                          const QString& field, const QString& foreignField,
                          long attributes = dbRelationUpdateCascade | dbRelationDeleteCascade,
                          const QString& suffix = QString());

// Creates `table` on an open database.
void CreateTable(Database& db, const TableSpec& table);

// A new database file in a temporary folder with the given tables and relations, open.
class TestDatabase {
public:
    explicit TestDatabase(const std::vector<TableSpec>& tables = {},
                          const std::vector<RelationInfo>& relations = {},
                          const QString& fileName = QStringLiteral("test.sqlite"));
    Database& Db() { return *m_db; }
    QString Path() const { return m_path; }
    QString Folder() const { return m_dir.path(); }
    // Runs one SQLite statement on the connection; returns the changed rows.
    long Exec(const QString& sql);
    // The first column of the first row of an SQLite query, as text ("" for Null).
    QString Query(const QString& sql);
    // Closes and opens the file again (the structure is read anew).
    void Reopen();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_db;
};

// The error number thrown by f, 0 when none.
int ErrorOf(const std::function<void()>& f);

} // namespace dao::test
