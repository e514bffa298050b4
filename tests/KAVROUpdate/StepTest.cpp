#include "StepTest.h"
#include "schema/SqlQuery.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"

namespace test {

void StepTest::At(const QString& version)
{
    CopyFixtureAt(version, Path());
    progress.show = [this](const QString& text) { shown << text; };
}

bool StepTest::Run(const QString& version)
{
    host->ClearMessages();
    return RunStepFrom(Path(), version, progress, reason);
}

QStringList StepTest::Rows(const QString& sql) const
{
    dao::Database db;
    db.Open(Path());
    return schema::test::Rows(db, sql);
}

void StepTest::Exec(std::initializer_list<const char*> statements) const
{
    dao::Database db;
    db.Open(Path());
    for (const char* sql : statements)
        db.Execute(QString::fromUtf8(sql));
}

void StepTest::AddField(const QString& table, const QString& field, short type, long size) const
{
    dao::Database db;
    db.Open(Path());
    dao::TableDef td(db);
    td.Open(table);
    td.CreateField(CDBStructureFunctions::MakeFieldInfo(field, type, size,
                                                        type == dao::dbText ? dao::dbVariableField : dao::dbFixedField,
                                                        type == dao::dbText, QString(), false, 0));
}

QStringList StepTest::Fields(const QString& table) const
{
    dao::Database db;
    db.Open(Path());
    dao::TableDef td(db);
    td.Open(table);
    QStringList out;
    for (int i = 0; i < td.GetFieldCount(); ++i) {
        const dao::FieldInfo f = td.GetFieldInfo(i);
        out << QStringLiteral("%1 %2 %3").arg(f.name).arg(f.type).arg(f.size);
    }
    return out;
}

QStringList StepTest::Indexes(const QString& table) const
{
    dao::Database db;
    db.Open(Path());
    dao::TableDef td(db);
    td.Open(table);
    QStringList out;
    for (int i = 0; i < td.GetIndexCount(); ++i) {
        const dao::IndexInfo ix = td.GetIndexInfo(i);
        out << QStringLiteral("%1 %2 %3").arg(ix.fields.front().name).arg(ix.unique).arg(ix.primary);
    }
    return out;
}

QStringList StepTest::Relations() const
{
    dao::Database db;
    db.Open(Path());
    QStringList out;
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        out << QStringLiteral("%1.%2 -> %3.%4")
                   .arg(r.table, r.fields.front().name, r.foreignTable, r.fields.front().foreignName);
    }
    out.sort();
    return out;
}

QStringList StepTest::Tables() const
{
    dao::Database db;
    db.Open(Path());
    QStringList names = db.TableNames();
    names.sort();
    return names;
}

} // namespace test
