// A new database made from the catalog reads back as exactly the catalog.
#include "SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "schema/Catalog.h"
#include "schema/DBStructureFunctions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace schema;
using schema::test::Rows;

namespace {

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(NewDatabase, EveryTableReadsBackAsTheCatalog)
{
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t(false);
    dao::Database db;
    db.Open(t.Path(), false, true);

    QStringList expectedTables;
    for (const TableInfo* table : Tables())
        expectedTables << table->Name();
    QStringList tables = db.TableNames();
    EXPECT_EQ(tables.size(), 42);
    for (const QString& name : expectedTables)
        EXPECT_TRUE(tables.contains(name)) << name.toStdString();

    for (const TableInfo* table : Tables()) {
        SCOPED_TRACE(table->name);
        dao::TableDef td(db);
        td.Open(table->Name());
        EXPECT_EQ(td.GetName(), table->Name());
        ASSERT_EQ(td.GetFieldCount(), table->StoredFieldCount());
        for (std::size_t i = 0; i < table->fields.size(); ++i) {
            const FieldRow& row = table->fields[i];
            if (row.IsComputed())
                continue;
            SCOPED_TRACE(row.name);
            const dao::FieldInfo f = td.GetFieldInfo(row.ColumnName());
            EXPECT_EQ(f.name, row.ColumnName());
            EXPECT_EQ(f.type, row.type);
            EXPECT_EQ(f.size, row.size);
            EXPECT_EQ(f.attributes, row.attributes);
            EXPECT_EQ(f.allowZeroLength, row.allowZeroLength != 0);
            // The counter keeps no default, as the old engine kept none for it.
            const bool counter = row.attributes & dao::dbAutoIncrField;
            EXPECT_EQ(f.defaultValue, counter ? QString() : row.DefaultValue());
            EXPECT_EQ(f.required, row.required != 0);
            EXPECT_EQ(f.ordinalPosition, short(i + 1));
        }
        // Indexes: exactly the catalog's, each on its one ascending field.
        int catalogIndexes = 0;
        for (const IndexRow& row : table->indexes) {
            SCOPED_TRACE(row.name);
            ++catalogIndexes;
            const dao::IndexInfo ix = td.GetIndexInfo(row.Name());
            EXPECT_EQ(ix.name, row.Name());
            ASSERT_EQ(ix.fields.size(), 1u);
            EXPECT_EQ(ix.fields[0].name, row.Field());
            EXPECT_EQ(ix.fields[0].descending, row.descending);
            EXPECT_EQ(ix.primary, row.primary);
            EXPECT_EQ(ix.unique, row.unique);
            EXPECT_EQ(ix.clustered, row.clustered);
            EXPECT_EQ(ix.ignoreNulls, row.ignoreNulls);
            EXPECT_EQ(ix.required, row.required);
            EXPECT_EQ(ix.foreign, row.foreign);
        }
        EXPECT_EQ(td.GetIndexCount(), catalogIndexes);
    }

    ASSERT_EQ(db.GetRelationCount(), 40);
    for (const RelationRow& row : Relations()) {
        SCOPED_TRACE(row.Name().toStdString());
        bool found = false;
        for (int i = 0; i < db.GetRelationCount(); ++i) {
            const dao::RelationInfo r = db.GetRelationInfo(i);
            if (r.name != row.Name())
                continue;
            found = true;
            EXPECT_EQ(r.table, QString::fromUtf8(row.table));
            EXPECT_EQ(r.foreignTable, QString::fromUtf8(row.foreignTable));
            EXPECT_EQ(r.attributes, kRelationAttributes);
            ASSERT_EQ(r.fields.size(), 1u);
            EXPECT_EQ(r.fields[0].name, QString::fromUtf8(row.field));
            EXPECT_EQ(r.fields[0].foreignName, QString::fromUtf8(row.foreignField));
        }
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(host->Messages().empty());
}

TEST(NewDatabase, CarriesTheMarksAndTheDefaultTermRecords)
{
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t(false);
    dao::Database db;
    db.Open(t.Path());
    EXPECT_EQ(Rows(db, "SELECT ID, Kind, Content FROM Settings ORDER BY ID"),
              (QStringList{"1|DBSTRUCTURE|20200811", "2|PRODUCT|KAVROBase"}));
    EXPECT_EQ(Rows(db, "SELECT Country FROM Countries"), QStringList{"unknown"});
    EXPECT_EQ(Rows(db, "SELECT ObservatoryID FROM Observatories"), QStringList{"unknown"});
    EXPECT_EQ(Rows(db, "SELECT SpeciesName FROM WorkNames"), QStringList{"unspecified"});
    EXPECT_EQ(Rows(db, "SELECT \"Order\" FROM Families"), QStringList{"unknown"});
    // No record of the tables the user fills.
    for (const char* table : {"Plots", "Releves", "Synonyms", "Species", "Taxa"})
        EXPECT_EQ(Rows(db, QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringList{"0"})
            << table;

    // A plot with nothing but its defaults can be saved: every coded column finds its term.
    db.Execute("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    EXPECT_EQ(Rows(db, "SELECT PlotNumber, Country, KavObs, Landscape, GridResolution FROM Plots"),
              QStringList{"P1|unknown|unknown|unknown|1.0"});
}

TEST(NewDatabase, IsAllOrNothing)
{
    ::test::ScopedScriptedHost host;
    ::test::TempDir dir;
    // An existing file is refused and left as it was.
    const QString existing = dir.Write("old.sqlite", "keep");
    EXPECT_FALSE(CDBStructureFunctions::CreateNewDatabase(existing));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->Messages()[0].text.startsWith("Error 478521:\n"));
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Error);
    EXPECT_EQ(::test::TempDir::Read(existing), QByteArray("keep"));

    // A folder that does not exist: nothing is made.
    EXPECT_FALSE(CDBStructureFunctions::CreateNewDatabase(dir.File("no/such/new.sqlite")));
    ASSERT_EQ(host->Messages().size(), 2u);
    EXPECT_TRUE(host->Messages()[1].text.startsWith("Error 478521:\n"));

    // A successful creation leaves exactly the one file.
    EXPECT_TRUE(CDBStructureFunctions::CreateNewDatabase(dir.File("new.sqlite")));
    EXPECT_EQ(FilesIn(dir.Path()), (QStringList{"new.sqlite", "old.sqlite"}));
}

TEST(NewDatabase, WithoutRelations)
{
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t(false, false);
    dao::Database db;
    db.Open(t.Path());
    EXPECT_EQ(db.GetRelationCount(), 0);
    EXPECT_EQ(db.TableNames().size(), 42);
}

TEST(NewDatabase, TheFinishingStepIsPartOfTheMaking)
{
    ::test::ScopedScriptedHost host;
    ::test::TempDir dir;
    // It runs before the file takes its name: what it leaves out is not in the file, and the
    // counters keep the numbers the default records took.
    const QString made = dir.File("emptied.sqlite");
    ASSERT_TRUE(CDBStructureFunctions::CreateNewDatabase(
        made, false, [](dao::Database& db) { db.Execute("DELETE FROM [Countries]"); }));
    {
        dao::Database db;
        db.Open(made);
        EXPECT_EQ(Rows(db, "SELECT count(*) FROM Countries"), QStringList{"0"});
        db.Execute("INSERT INTO [Countries] ([Country]) VALUES ('Namibia')");
        EXPECT_EQ(Rows(db, "SELECT ID FROM Countries"), QStringList{"2"});
    }
    // An engine error there reaches the caller, and no file is left, under any name.
    EXPECT_THROW(CDBStructureFunctions::CreateNewDatabase(
                     dir.File("failed.sqlite"), false,
                     [](dao::Database& db) { db.Execute("DELETE FROM [NoSuchTable]"); }),
                 dao::Error);
    EXPECT_EQ(FilesIn(dir.Path()), QStringList{"emptied.sqlite"});
    EXPECT_TRUE(host->Messages().empty());
}
