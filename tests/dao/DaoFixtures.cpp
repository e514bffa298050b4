/*
 * Turns short descriptions of fields, indexes and relations into a real database file and offers
 * helpers to query it. The Make functions only fill in structures; nothing reaches the database
 * until CreateTable or the TestDatabase constructor passes them on. Tables are created before
 * relations, because a relation names two of them.
 */
#include "DaoFixtures.h"

#include "dao/StatementInt.h"
#include "dao/TableDef.h"

#include <gtest/gtest.h>

namespace dao::test {

FieldInfo MakeField(const QString& name, short type, long size, long attributes,
                    bool allowZeroLength, const QString& defaultValue, bool required, short ordinal)
{
    FieldInfo f;
    f.name = name;
    f.type = type;
    // A size or attribute value of 0 means "not given": the size then comes from the type, and
    // text and memo fields become variable, all others fixed. An explicit 0 can therefore not be
    // asked for.
    f.size = size ? size : DefaultSizeOf(type);
    f.attributes = attributes ? attributes
                              : ((type == dbText || type == dbMemo) ? dbVariableField : dbFixedField);
    f.allowZeroLength = allowZeroLength;
    f.defaultValue = defaultValue;
    f.required = required;
    f.ordinalPosition = ordinal;
    return f;
}

FieldInfo CounterField(const QString& name, short ordinal)
{
    return MakeField(name, dbLong, 4, dbFixedField | dbAutoIncrField, false, QString(), false,
                     ordinal);
}

IndexInfo MakeIndex(const QString& field, bool primary, bool unique, bool required,
                    const QString& name)
{
    IndexInfo ix;
    ix.name = name.isEmpty() ? field : name;
    ix.fields.push_back({field, false});
    ix.primary = primary;
    ix.unique = unique;
    ix.required = required;
    return ix;
}

RelationInfo MakeRelation(const QString& table, const QString& foreignTable, const QString& field,
                          const QString& foreignField, long attributes, const QString& suffix)
{
    RelationInfo r;
    r.name = table + QStringLiteral("To") + foreignTable + suffix;
    r.table = table;
    r.foreignTable = foreignTable;
    r.attributes = attributes;
    r.fields.push_back({field, foreignField});
    return r;
}

void CreateTable(Database& db, const TableSpec& table)
{
    TableDef td(db);
    td.Create(table.name);
    for (const FieldInfo& f : table.fields)
        td.CreateField(f);
    for (const IndexInfo& ix : table.indexes)
        td.CreateIndex(ix);
    td.Append();
    td.Close();
}

// The path needs the folder, which is declared first and so made first. Destruction runs in
// reverse, so the database object goes before its folder.
TestDatabase::TestDatabase(const std::vector<TableSpec>& tables,
                           const std::vector<RelationInfo>& relations, const QString& fileName)
    : m_path(m_dir.filePath(fileName)), m_db(std::make_unique<Database>())
{
    m_db->Create(m_path);
    for (const TableSpec& t : tables)
        CreateTable(*m_db, t);
    for (const RelationInfo& r : relations)
        m_db->CreateRelation(r);
}

long TestDatabase::Exec(const QString& sql) { return detail::ExecRaw(m_db->Handle(), sql); }

QString TestDatabase::Query(const QString& sql)
{
    detail::Statement st(m_db->Handle(), sql);
    // A query without rows also gives an empty string, so it looks the same as Null.
    return st.Step() ? st.Text(0) : QString();
}

void TestDatabase::Reopen()
{
    // The old connection is closed before the new object opens the same file. References obtained
    // from Db() earlier are invalid afterwards.
    m_db->Close();
    m_db = std::make_unique<Database>();
    m_db->Open(m_path);
}

int ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        // Only the layer's own Error is caught, and it must carry a description; any other
        // exception passes through to the caller.
        EXPECT_FALSE(e.Description().isEmpty());
        return e.Number();
    }
    return 0;
}

} // namespace dao::test
