// Structure operations and the defaults of a field catalog.
#include "SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "testdb/TestDatabase.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "schema/DBStructureFunctions.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

using schema::test::Rows;

TEST(StructureOperations, TablesAndRelations)
{
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t(false);
    dao::Database db;
    db.Open(t.Path());
    EXPECT_TRUE(CDBStructureFunctions::TableExists(db, "Plots"));
    EXPECT_FALSE(CDBStructureFunctions::TableExists(db, "plots"));
    EXPECT_FALSE(CDBStructureFunctions::DeleteTable(db, "plots"));

    // The wrong order finds nothing and is no failure.
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelation(db, "Plots", "Countries"));
    EXPECT_EQ(db.GetRelationCount(), 40);
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelation(db, "Countries", "Plots"));
    EXPECT_EQ(db.GetRelationCount(), 39);

    // WorkNames takes part in five relations, all as primary table.
    EXPECT_TRUE(CDBStructureFunctions::DeleteRelationsOfTable(db, "WorkNames"));
    EXPECT_EQ(db.GetRelationCount(), 34);
    for (int i = 0; i < db.GetRelationCount(); ++i)
        EXPECT_NE(db.GetRelationInfo(i).table, "WorkNames");

    CTabDef td(db);
    td.Open("WorkNames");
    EXPECT_TRUE(CDBStructureFunctions::FieldExists(td, "SpeciesName"));
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "NoSuchField"));
    EXPECT_TRUE(CDBStructureFunctions::DeleteAllIndexes(td));
    EXPECT_EQ(td.GetIndexCount(), 0);
    td.Close();

    EXPECT_TRUE(CDBStructureFunctions::DeleteTable(db, "WorkNames"));
    EXPECT_FALSE(CDBStructureFunctions::TableExists(db, "WorkNames"));
    EXPECT_TRUE(host->Messages().empty());
}

TEST(StructureOperations, MakeFieldInfo)
{
    const dao::FieldInfo f = CDBStructureFunctions::MakeFieldInfo("Notes", dao::dbText, 50, 2, true,
                                                                  "\"--\"", false, 7);
    EXPECT_EQ(f.name, "Notes");
    EXPECT_EQ(f.type, dao::dbText);
    EXPECT_EQ(f.size, 50);
    EXPECT_EQ(f.attributes, 2);
    EXPECT_TRUE(f.allowZeroLength);
    EXPECT_EQ(f.defaultValue, "\"--\"");
    EXPECT_FALSE(f.required);
    EXPECT_EQ(f.ordinalPosition, 7);
}

class ChangeFieldDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Open(t.Path());
        db.Execute("DELETE FROM [Literature]");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) "
                   "VALUES ('L1', 'Full one')");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('L2', '')");
        db.Execute("INSERT INTO [Literature] ([LiteratureCode]) VALUES ('L3')");
    }
    QStringList Values(const QString& column)
    {
        return Rows(db, QStringLiteral("SELECT \"%1\" FROM Literature ORDER BY ID").arg(column));
    }
    ::test::ScopedScriptedHost host;
    ::test::TestDatabase t{false};
    dao::Database db;
};

TEST_F(ChangeFieldDefinition, EmptyAndNullTakeTheDefaultWithoutItsQuotes)
{
    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureName",
                                                 dao::dbText, 120, 2, false, "\"--\"", true, 3);
    EXPECT_EQ(Values("LiteratureName"), (QStringList{"Full one", "--", "--"}));
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "LiteratureText"));
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    const dao::FieldInfo f = td.GetFieldInfo("LiteratureName");
    EXPECT_EQ(f.size, 120);
    EXPECT_EQ(f.defaultValue, "\"--\"");
    EXPECT_TRUE(f.required);
    EXPECT_EQ(f.ordinalPosition, 3);
    // New records take the default as the same text.
    db.Execute("INSERT INTO [Literature] ([LiteratureCode]) VALUES ('L4')");
    EXPECT_EQ(Values("LiteratureName").last(), "--");
}

TEST_F(ChangeFieldDefinition, OnAnEmptyTable)
{
    db.Execute("DELETE FROM [Literature]");
    CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureText",
                                                 dao::dbText, 200, 2, true, "", false, 4);
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_EQ(td.GetFieldInfo("LiteratureText").size, 200);
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    EXPECT_EQ(td.GetRecordCount(), 0);
}

TEST_F(ChangeFieldDefinition, ADefaultThatDoesNotFitIsRefusedBeforeAnyChange)
{
    struct Refused {
        short type;
        long size;
        const char* defaultValue;
    } cases[] = {
        {dao::dbText, 2, "\"--x\""},   // longer than the field
        {dao::dbText, 3, "unknown"},
        {dao::dbInteger, 2, "40000"},  // outside 16 bits
        {dao::dbLong, 4, "abc"},
        {dao::dbDouble, 8, "1,5"},
        {dao::dbBoolean, 1, "maybe"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.defaultValue);
        try {
            CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText", "LiteratureText",
                                                         c.type, c.size, 1, false, c.defaultValue,
                                                         false, 4);
            ADD_FAILURE() << "not refused";
        } catch (const dao::Error& e) {
            EXPECT_TRUE(e.Description().contains(c.defaultValue)) << e.Description().toStdString();
        }
        dao::TableDef td(db);
        td.Open("Literature");
        EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
        EXPECT_EQ(td.GetFieldInfo("LiteratureText").type, dao::dbText);
        EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
    }
}

TEST_F(ChangeFieldDefinition, AFailureHalfWayLeavesTheTableAsItWas)
{
    // "Full one" does not fit 4 characters: the copy fails after "Temp" was made.
    EXPECT_THROW(CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText",
                                                              "LiteratureText", dao::dbText, 4, 2,
                                                              true, "", false, 4),
                 dao::Error);
    dao::TableDef td(db);
    td.Open("Literature");
    EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
}

TEST(CatalogDefaults, ReadFromAFieldCatalog)
{
    ::test::ScopedScriptedHost host;
    CTableau plots;
    const int last = CDBStructureFunctions::FieldCatalogPlots(plots, 0);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Country]"), "unknown");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Locality]"), "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[GridResolution]"), 1.0);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[Altitude]"), -999);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[GridResolution]"), -1);
    EXPECT_FALSE(CDBStructureFunctions::CatalogDefaultBool(plots, last, "[Selection]"));
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[Altitude]"), 0);
    // Outside rows 0 ... last.
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, 2, "[Country]"), "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultLong(plots, last, "[None]"), -1);
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultDouble(plots, last, "[None]"), 0);
    EXPECT_FALSE(CDBStructureFunctions::CatalogDefaultBool(plots, last, "[None]"));
    EXPECT_TRUE(host->Messages().empty());

    // A boolean asked for as text: the type message, then its default text.
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(plots, last, "[Selection]"), "FALSE");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Error 628964: There is a mismatch of the data type.");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Warning);

    // Hand-made rows: a quoted text default, and a boolean defaulting to true.
    CTableau rows;
    CDBStructureFunctions::AddFieldRow(-1, "[Notes]", "Notes", 0, 13, rows, dao::dbText, 10, 2, 0,
                                       "\"--\"", 1, 40, "");
    CDBStructureFunctions::AddFieldRow(0, "[Flag]", "Flag", 0, 13, rows, dao::dbBoolean, 1, 1, 0,
                                       "true", 1, 40, "");
    EXPECT_EQ(CDBStructureFunctions::CatalogDefaultText(rows, 1, "[Notes]"), "--");
    EXPECT_TRUE(CDBStructureFunctions::CatalogDefaultBool(rows, 1, "[Flag]"));
}

TEST_F(ChangeFieldDefinition, AFailureInsideTheCallersTransactionLeavesTheTableAsItWas)
{
    db.BeginTrans();
    EXPECT_THROW(CDBStructureFunctions::ChangeFieldDefinition(db, "Literature", "LiteratureText",
                                                              "LiteratureText", dao::dbText, 4, 2,
                                                              true, "", false, 4),
                 dao::Error);
    {
        dao::TableDef td(db);
        td.Open("Literature");
        EXPECT_FALSE(CDBStructureFunctions::FieldExists(td, "Temp"));
    }
    db.CommitTrans();
    EXPECT_EQ(Values("LiteratureText"), (QStringList{"Full one", "", "<null>"}));
}
