// A dynaset opened after a change of its table's structure reads the columns the table
// has now, also when the same statement was opened before the change.
#include "DaoFixtures.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"

#include <gtest/gtest.h>

using namespace dao;
using namespace dao::test;

namespace {

// Only ID carries an index, so the Code column that both tests delete belongs to no index.
TableSpec SoilTable()
{
    return {"Soil",
            {CounterField(), MakeField("Code", dbText, 10, dbVariableField, true),
             MakeField("Book", dbText, 10, dbVariableField, true)},
            {MakeIndex("ID", true, true)}};
}

} // namespace

TEST(RecordsetStructureChange, ColumnsFollowAFieldDeletedInTheTransaction)
{
    TestDatabase t({SoilTable()});
    Database& db = t.Db();
    db.Execute("INSERT INTO Soil (Code, Book) VALUES ('c1', 'b1')");
    db.BeginTrans();
    {
        // This set closes with its scope, before the field is deleted, and the later set opens the
        // very same SQL text. Columns remembered for that text would still be ID, Code and Book.
        Recordset rs(&db);
        rs.Open(dbOpenDynaset, "SELECT * FROM [Soil]");
        EXPECT_EQ(rs.GetFieldValue("Book").ToText(), "b1");
    }
    {
        TableDef td(db);
        td.Open("Soil");
        td.DeleteField("Code");
        td.Close();
    }
    Recordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM [Soil]");
    // SELECT * now gives ID and Book. The check is an ASSERT because the reads by name below mean
    // little with a wrong column list.
    ASSERT_EQ(rs.GetFieldCount(), 2);
    EXPECT_EQ(rs.GetFieldValue("ID").ToText(), "1");
    EXPECT_EQ(rs.GetFieldValue("Book").ToText(), "b1");
    db.CommitTrans();
}

TEST(RecordsetStructureChange, RequeryOfATableFollowsAFieldDeletedSinceOpen)
{
    TestDatabase t({SoilTable()});
    Database& db = t.Db();
    db.Execute("INSERT INTO Soil (Code, Book) VALUES ('c1', 'b1')");
    db.Execute("INSERT INTO Soil (Code, Book) VALUES ('c2', 'b2')");
    Recordset rs(&db);
    rs.m_strFilter = "[Book]='b1'";
    rs.Open(dbOpenDynaset, "[Soil]");
    ASSERT_EQ(rs.GetFieldCount(), 3);
    // The same structure: a new filter only.
    rs.m_strFilter = "[Book]='b2'";
    // Requery takes up the new filter, and Code is still readable because all three columns
    // remain.
    rs.Requery();
    EXPECT_EQ(rs.GetFieldValue("Code").ToText(), "c2");
    {
        TableDef td(db);
        td.Open("Soil");
        td.DeleteField("Code");
        td.Close();
    }
    // Here the set stays open across the deletion, so Requery itself must go from three columns to
    // two. The filter names only Book and stays valid.
    rs.Requery();
    ASSERT_EQ(rs.GetFieldCount(), 2);
    EXPECT_EQ(rs.GetFieldValue("Book").ToText(), "b2");
    EXPECT_THROW(rs.GetFieldValue("Code"), Error);
}
