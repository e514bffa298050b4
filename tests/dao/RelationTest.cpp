// Relations: foreign keys with the cascades their attributes give, the old engine's errors
// for orphans and restricted parents, and the structure changes that relations limit.
#include "DaoFixtures.h"

#include "dao/TableDef.h"

#include <gtest/gtest.h>

using namespace dao;
using namespace dao::test;

namespace {

// PlotNumber has a unique index here and a plain one in Species. That difference lets Plots be the
// primary side of a relation on it and makes the reversed relation fail with 3173.
TableSpec Plots()
{
    return {"Plots",
            {CounterField(), MakeField("PlotNumber", dbText, 12, dbVariableField, false, "unspecified", true, 2)},
            {MakeIndex("ID", true, true, true), MakeIndex("PlotNumber", false, true, true)}};
}

// The default 'unspecified' matters: a record inserted without a plot number takes it, so under an
// enforced relation such an insert needs a plot of that name.
TableSpec SpeciesTable()
{
    return {"Species",
            {CounterField(), MakeField("PlotNumber", dbText, 12, dbVariableField, false, "unspecified", true, 2),
             MakeField("SpeciesName", dbText, 40, dbVariableField, false, "unknown", true, 3)},
            {MakeIndex("ID", true, true, true), MakeIndex("PlotNumber", false, false)}};
}

// GoogleTest builds a new fixture for every test, so each starts from the same two tables and rows
// with no relation, and can change structure freely.
class RelationTest : public ::testing::Test {
protected:
    TestDatabase t{{Plots(), SpeciesTable()}};
    void SetUp() override
    {
        // 'unspecified' is the parent for records that take the default plot number. No species
        // row uses it at first, so it also serves as a parent that can be deleted without
        // cascades.
        t.Exec("INSERT INTO Plots(PlotNumber) VALUES('P1'),('P2'),('unspecified')");
        // 'P1' and 'p1' differ only in letter case, so both rows belong to plot P1. Counts and
        // lists below depend on this: P1 has a and b, P2 has c.
        t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P1','a'),('p1','b'),('P2','c')");
    }
    // Gives the names of a plot's species as one text, such as "a,b" for P1. The inner query sorts
    // by ID first, so that the joined names come out in insertion order and can be compared as
    // text.
    QString Species(const QString& plot)
    {
        return t.Query("SELECT group_concat(SpeciesName, ',') FROM (SELECT SpeciesName FROM "
                       "Species WHERE PlotNumber='" + plot + "' ORDER BY ID)");
    }
};

TEST_F(RelationTest, CascadesUpdateAndDeleteRelatedRecords)
{
    // Without a fifth argument the relation cascades both updates and deletes; the tests that want
    // restriction pass 0.
    t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber"));
    EXPECT_EQ(t.Db().GetRelationCount(), 1);
    // The name is made of the two tables, primary first, and is what DeleteRelation takes later.
    EXPECT_EQ(t.Db().GetRelationInfo(0).name, "PlotsToSpecies");
    t.Exec("UPDATE Plots SET PlotNumber='P9' WHERE PlotNumber='P1'");
    // The row stored as 'p1' followed its parent too, so the cascade matches keys without regard
    // to case.
    EXPECT_EQ(Species("P9"), "a,b");
    t.Exec("DELETE FROM Plots WHERE PlotNumber='P2'");
    // Of three rows only c belonged to P2, so a and b are left.
    EXPECT_EQ(t.Query("SELECT count(*) FROM Species"), "2");
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Species(PlotNumber) VALUES('P7')"); }),
              kErrRelatedRecordRequired);
    // An update of the child's key is checked like an insert: P7 is no plot, so the rows keep
    // their old plot numbers.
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Species SET PlotNumber='P7'"); }), kErrRelatedRecordRequired);
    t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('p9', 'd')");   // any letter case
    // The new record takes the default plot number, which has its parent.
    t.Exec("INSERT INTO Species(SpeciesName) VALUES('e')");
    EXPECT_EQ(Species("unspecified"), "e");
}

TEST_F(RelationTest, WithoutCascadesParentsWithChildrenAreRestricted)
{
    t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber", 0));
    // P1 still has a and b, so the delete is refused, where the cascading relation would have
    // removed them.
    EXPECT_EQ(ErrorOf([&] { t.Exec("DELETE FROM Plots WHERE PlotNumber='P1'"); }), kErrRelatedRecordsExist);
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Plots SET PlotNumber='P8' WHERE PlotNumber='P2'"); }),
              kErrRelatedRecordsExist);
    // Restriction applies only to parents that have children. This plot has none, so it goes and
    // two of the three plots remain.
    t.Exec("DELETE FROM Plots WHERE PlotNumber='unspecified'");
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "2");
    // A relation that is not enforced checks nothing.
    t.Db().DeleteRelation("PlotsToSpecies");
    t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber", dbRelationDontEnforce));
    // P7 has no plot, so this insert passes only because the relation is recorded but not
    // enforced.
    t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P7', 'x')");
    EXPECT_EQ(t.Db().GetRelationInfo(0).attributes, dbRelationDontEnforce);
}

TEST_F(RelationTest, CreationIsRefusedForOrphansMissingKeysAndBadDefinitions)
{
    // The orphan has to be there before the relation, since an enforced one would refuse the row.
    t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P7','x')");
    const RelationInfo r = MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber");
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(r); }), kErrRelationChildWithoutParent);
    // A refused creation must leave no entry behind; otherwise the successful creation with the
    // same definition further down would fail with 3012.
    EXPECT_EQ(t.Db().GetRelationCount(), 0);
    t.Exec("DELETE FROM Species WHERE PlotNumber='P7'");
    // The primary table needs a unique index on its key.
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(MakeRelation("Species", "Plots", "PlotNumber", "PlotNumber")); }),
              3173);
    // A missing table and a missing field give the same error, whichever part of the definition
    // cannot be found.
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(MakeRelation("Plots", "Nope", "PlotNumber", "PlotNumber")); }),
              kErrItemNotFound);
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "Nope")); }),
              kErrItemNotFound);
    // ID is a counter and SpeciesName a text, so the two sides cannot be matched and the type
    // error 3368 comes back.
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(MakeRelation("Plots", "Species", "ID", "SpeciesName")); }),
              3368);
    t.Db().CreateRelation(r);
    // The same definition a second time is refused because its name is already taken.
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(r); }), 3012);
    EXPECT_EQ(ErrorOf([&] { t.Db().DeleteRelation("Nope"); }), kErrItemNotFound);
    EXPECT_EQ(Species("P1"), "a,b");
}

// Orphans are found by value, in any letter case, whether or not an index of the child leads
// with its key.
TEST_F(RelationTest, OrphansAreFoundWithAndWithoutAnIndexOfTheChild)
{
    const RelationInfo r = MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber");
    // The indexed pass must come first: the second one drops the index for good, and the fixture
    // is not rebuilt between passes.
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed" : "not indexed");
        if (!indexed) {
            // The relation made by the first pass has to go, or its foreign key would refuse the
            // orphan P7 inserted below.
            t.Db().DeleteRelation(r.name);
            TableDef species(t.Db());
            species.Open("Species");
            species.DeleteIndex("PlotNumber");
        }
        // Only 'P7' is an orphan. 'p2' differs from its parent in letter case alone, and once P7
        // is deleted the creation must succeed with that row still in place.
        t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P2','d'),('P7','x'),('p2','e')");
        EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelation(r); }), kErrRelationChildWithoutParent);
        EXPECT_EQ(t.Db().GetRelationCount(), 0);
        t.Exec("DELETE FROM Species WHERE PlotNumber='P7'");
        t.Db().CreateRelation(r);
        EXPECT_EQ(t.Db().GetRelationCount(), 1);
    }
}

TEST_F(RelationTest, RelationsLimitTheChangesOfTheirTablesAndFollowRenames)
{
    t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber"));
    TableDef plots(t.Db());
    plots.Open("Plots");
    // The relation rests on this unique index of the primary key, so the index cannot be dropped
    // while the relation exists.
    EXPECT_EQ(ErrorOf([&] { plots.DeleteIndex("PlotNumber"); }), kErrRelationChildWithoutParent);
    EXPECT_EQ(ErrorOf([&] { t.Db().DeleteTableDef("Species"); }), kErrRelationChildWithoutParent);
    TableDef species(t.Db());
    species.Open("Species");
    species.DeleteIndex("PlotNumber");   // the foreign side needs no index
    EXPECT_EQ(ErrorOf([&] { species.DeleteField("PlotNumber"); }), 3303);
    FieldInfo f = species.GetFieldInfo("PlotNumber");
    // Only the type is changed; name and size stay as read, so the refusal comes from the type of
    // a related field.
    f.type = dbLong;
    EXPECT_EQ(ErrorOf([&] { species.AlterField("PlotNumber", f); }), 3303);

    // Renames of fields and tables carry into the relation and its foreign key.
    f = plots.GetFieldInfo("PlotNumber");
    f.name = "PNR";
    plots.AlterField("PlotNumber", f);
    plots.SetName("PlotData");
    // Read again after both renames, because the relation is returned as a value describing the
    // state at the time of the call.
    RelationInfo r = t.Db().GetRelationInfo(0);
    EXPECT_EQ(r.table, "PlotData");
    EXPECT_EQ(r.fields.front().name, "PNR");
    t.Exec("UPDATE PlotData SET PNR='Q1' WHERE PNR='P1'");
    EXPECT_EQ(Species("Q1"), "a,b");
    // P1 became Q1 just above, so the old number no longer has a parent under the renamed table
    // and field.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Species(PlotNumber) VALUES('P1')"); }),
              kErrRelatedRecordRequired);
    // A rebuild of the primary table keeps the related rows.
    plots.CreateField(MakeField("Extra", dbText, 10, dbVariableField, true, "x", false, 3));
    f = plots.GetFieldInfo("Extra");
    f.size = 20;
    // With foreign keys on, SQLite deletes a table's rows before dropping it, which would cascade
    // into Species. The count of 3 below shows that the rebuild avoids this.
    plots.AlterField("Extra", f);
    EXPECT_EQ(t.Query("SELECT count(*) FROM Species"), "3");
    // The cascade still works after the rebuild: a and b go with Q1, and only c is left.
    t.Exec("DELETE FROM PlotData WHERE PNR='Q1'");
    EXPECT_EQ(t.Query("SELECT count(*) FROM Species"), "1");

    // Relation names are found in any letter case. With the relation gone, the orphan insert and
    // the removal of the primary table below are both allowed.
    t.Db().DeleteRelation("plotstospecies");
    EXPECT_EQ(t.Db().GetRelationCount(), 0);
    t.Exec("INSERT INTO Species(PlotNumber) VALUES('P7')");
    t.Db().DeleteTableDef("PlotData");
    // Dropping the former primary table takes no species with it: c and the new P7 row remain.
    EXPECT_EQ(t.Query("SELECT count(*) FROM Species"), "2");
    // Foreign key enforcement is a setting of the connection, so a structure change that switched
    // it off must have switched it on again.
    EXPECT_EQ(t.Query("PRAGMA foreign_keys"), "1");
}

TEST(Relations, SeveralAreCreatedInOneChangeAllOrNone)
{
    // Notes has no index on PlotNumber, and Species is the child of two relations, so one call has
    // to give one table two foreign keys.
    TestDatabase t{{Plots(), SpeciesTable(),
                    {"Names",
                     {CounterField(), MakeField("SpeciesName", dbText, 40, dbVariableField, false, "", true, 2)},
                     {MakeIndex("ID", true, true, true), MakeIndex("SpeciesName", false, true, true)}},
                    {"Notes",
                     {CounterField(), MakeField("PlotNumber", dbText, 12, dbVariableField, false, "", true, 2)},
                     {MakeIndex("ID", true, true, true)}}}};
    t.Exec("INSERT INTO Plots(PlotNumber) VALUES('P1'),('P2')");
    t.Exec("INSERT INTO Names(SpeciesName) VALUES('a'),('b')");
    t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P1','a'),('P2','b'),('P2','c')");
    // An empty table whose counter has run ahead.
    t.Exec("INSERT INTO Notes(PlotNumber) VALUES('P1'),('P1')");
    // Deleting the rows does not turn the counter back: it stays at 2, which the ID check near the
    // end relies on.
    t.Exec("DELETE FROM Notes");
    // The order matters, since the reported position of a failure is an index into this list. The
    // second relation restricts, while the other two cascade.
    const std::vector<RelationInfo> relations{
        MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber"),
        MakeRelation("Plots", "Notes", "PlotNumber", "PlotNumber", 0),
        MakeRelation("Names", "Species", "SpeciesName", "SpeciesName")};

    // 'c' has no name: the third fails, and none of them is made.
    size_t failed = 99;
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelations(relations, &failed); }),
              kErrRelationChildWithoutParent);
    // Positions count from 0, so 2 is the third relation. The starting value 99 is no valid
    // position, so a call that left it alone would show.
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(t.Db().GetRelationCount(), 0);
    // This orphan is accepted only if the second relation, valid by itself, was undone with the
    // failing one. The row also uses up ID 3.
    t.Exec("INSERT INTO Notes(PlotNumber) VALUES('P7')");
    t.Exec("DELETE FROM Notes");
    // A name twice in one call.
    EXPECT_EQ(ErrorOf([&] { t.Db().CreateRelations({relations[0], relations[0]}, &failed); }), 3012);
    // The first of the two equal definitions is fine; the repeat at position 1 is the one
    // reported.
    EXPECT_EQ(failed, 1u);

    t.Exec("INSERT INTO Names(SpeciesName) VALUES('c')");
    // Taken before the change, as "1a,2b,3c", to show that the child rows keep their rowids as
    // well as their values.
    const QString rowids = t.Query("SELECT group_concat(rowid || SpeciesName, ',') FROM Species");
    t.Db().CreateRelations(relations, &failed);
    // An assertion that stops the test, because the next line reads the relation at index 2.
    ASSERT_EQ(t.Db().GetRelationCount(), 3);
    EXPECT_EQ(t.Db().GetRelationInfo(2).name, "NamesToSpecies");
    EXPECT_EQ(t.Query("SELECT group_concat(rowid || SpeciesName, ',') FROM Species"), rowids);
    // Every relation holds, the rebuilt empty table keeps its counter.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P7','a')"); }),
              kErrRelatedRecordRequired);
    // Plot P1 exists, so only the relation to Names can refuse this row; the insert before it
    // tests the relation to Plots in the same way.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P1','z')"); }),
              kErrRelatedRecordRequired);
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Notes(PlotNumber) VALUES('P7')"); }),
              kErrRelatedRecordRequired);
    t.Exec("INSERT INTO Notes(PlotNumber) VALUES('P2')");
    // IDs 1 and 2 went to the first two notes and 3 to the P7 row, all deleted since. A counter
    // that restarted with the rebuilt table would give 1.
    EXPECT_EQ(t.Query("SELECT ID FROM Notes"), "4");
    // Species would let its P2 rows cascade, but the note just added is held by the restricting
    // relation, which is enough to keep the plot.
    EXPECT_EQ(ErrorOf([&] { t.Exec("DELETE FROM Plots WHERE PlotNumber='P2'"); }), kErrRelatedRecordsExist);
    t.Exec("UPDATE Names SET SpeciesName='bb' WHERE SpeciesName='b'");
    EXPECT_EQ(t.Query("SELECT group_concat(SpeciesName, ',') FROM Species"), "a,bb,c");
    EXPECT_EQ(t.Query("PRAGMA foreign_keys"), "1");
    // Opening the file again shows that the relations are stored in it and not just held in
    // memory.
    t.Reopen();
    EXPECT_EQ(t.Db().GetRelationCount(), 3);
}

} // namespace

namespace {

// The generated triggers of the file, each as "table|name|text", in the order they were made.
QStringList Triggers(TestDatabase& t)
{
    QStringList out;
    // Query gives back one value, so the triggers are fetched one at a time by offset. A row
    // always holds its separators, so an empty result can only mean that the list has ended.
    for (int n = 0;; ++n) {
        const QString row = t.Query(QString("SELECT tbl_name || '|' || name || '|' || sql FROM sqlite_master WHERE "
                                            "type='trigger' ORDER BY rowid LIMIT 1 OFFSET %1")
                                        .arg(n));
        if (row.isEmpty())
            return out;
        out << row;
    }
}

} // namespace

TEST(RelationTriggers, ARebuildRemakesOnlyTriggersWhoseTextChangesAndTheyStillHold)
{
    // Restricting, so the primary table's triggers name the records table.
    TestDatabase t{{Plots(), SpeciesTable()}, {MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber", 0)}};
    t.Exec("INSERT INTO Plots(PlotNumber) VALUES('P1'),('P2')");
    t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P1','a')");
    // The rowids in sqlite_master stand for the triggers' identity: a trigger dropped and made
    // again is written as a new entry, even when its text is the same.
    const QString plotTriggers = "SELECT group_concat(rowid) FROM sqlite_master WHERE type='trigger' AND tbl_name='Plots'";
    const QString before = t.Query(plotTriggers);
    // Without triggers the later comparison would hold between two empty texts and prove nothing.
    ASSERT_FALSE(before.isEmpty());

    TableDef td(t.Db());
    td.Open("Species");
    td.CreateField(MakeField("Remark", dbText, 20, dbVariableField, true));
    td.AlterField("Remark", MakeField("Remark", dbText, 30, dbVariableField, true));   // a rebuild
    td.DeleteField("Remark");                                                          // another
    td.Close();
    EXPECT_EQ(t.Query(plotTriggers), before);

    // The triggers are those a file made afresh with the same structure holds.
    TestDatabase fresh{{Plots(), SpeciesTable()}, {MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber", 0)}};
    // Rebuilds of Species can change the order in which triggers were made, so both lists are
    // sorted and only table, name and text are compared.
    QStringList now = Triggers(t), expected = Triggers(fresh);
    now.sort();
    expected.sort();
    EXPECT_EQ(now, expected);

    // And they hold: a record needs its plot, a plot with records stays.
    EXPECT_EQ(ErrorOf([&] { t.Db().Execute("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P9','b')"); }),
              kErrRelatedRecordRequired);
    EXPECT_EQ(ErrorOf([&] { t.Db().Execute("DELETE FROM Plots WHERE PlotNumber='P1'"); }), kErrRelatedRecordsExist);
    // P2 has no species, so the restricting triggers must let it go.
    t.Db().Execute("DELETE FROM Plots WHERE PlotNumber='P2'");
    EXPECT_EQ(t.Query("SELECT count(*) FROM Species"), "1");
}

// A relation made or removed changes only the foreign keys of the child table. Its rows,
// indexes and columns are what a rebuild gives, also where a field was added since the table
// was made: at the end, or before others in the definition but after them in the stored table.
TEST(RelationForeignKeys, TheChildTableKeepsItsRowsAndReadsAsItsDefinition)
{
    // Position 1 puts the new field between ID and PlotNumber, while 9 lies beyond the last field
    // and so puts it at the end.
    for (const short addedAt : {0, 1, 9}) {   // no field added; its ordinal position
        SCOPED_TRACE(addedAt);
        const bool added = addedAt > 0;
        TestDatabase t{{Plots(), SpeciesTable()}};
        t.Exec("INSERT INTO Plots(PlotNumber) VALUES('P1'),('P2'),('unspecified')");
        t.Exec("INSERT INTO Species(PlotNumber, SpeciesName) VALUES('P1','a'),('p1','b'),('P2','c')");
        if (added) {
            TableDef td(t.Db());
            td.Open("Species");
            td.CreateField(MakeField("Notes", dbText, 20, dbVariableField, true, QString(), false, addedAt));
            // Each row gets a value of its own, 'n1', 'n2' and so on, so a column copied into the
            // wrong place or row would show.
            t.Exec("UPDATE Species SET Notes='n' || ID");
        }
        // quote() keeps NULL, numbers and texts apart in the joined text, so a value that changed
        // its type is noticed as well.
        const auto rows = [&] {
            return t.Query("SELECT group_concat(r, ';') FROM (SELECT quote(ID) || ',' || quote(PlotNumber) || ',' || "
                           "quote(SpeciesName)" + QString(added ? " || ',' || quote(Notes)" : "")
                           + " AS r FROM Species ORDER BY ID)");
        };
        const QString before = rows();
        // Called after each change of the relation. The rows must equal those read before the
        // first one, so any row a step adds or alters has to be put back before the next call.
        const auto expectTable = [&](const char* foreignKeys) {
            EXPECT_EQ(rows(), before);
            EXPECT_EQ(t.Query("SELECT count(*) FROM pragma_foreign_key_list('Species')"), foreignKeys);
            EXPECT_EQ(t.Query("PRAGMA integrity_check"), "ok");
            // Sorting by cid gives the columns in stored order. For position 1, Notes was stored
            // last when added and must now stand second, as in the definition.
            EXPECT_EQ(t.Query("SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('Species') "
                              "ORDER BY cid)"),
                      addedAt == 1   ? "ID,Notes,PlotNumber,SpeciesName"
                      : addedAt == 9 ? "ID,PlotNumber,SpeciesName,Notes"
                                     : "ID,PlotNumber,SpeciesName");
            EXPECT_EQ(t.Query("SELECT count(*) FROM sqlite_master WHERE tbl_name='Species' AND type='index'"), "1");
        };
        t.Db().CreateRelation(MakeRelation("Plots", "Species", "PlotNumber", "PlotNumber"));
        expectTable("1");
        EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Species(PlotNumber) VALUES('P7')"); }), kErrRelatedRecordRequired);
        t.Exec("UPDATE Plots SET PlotNumber='P9' WHERE PlotNumber='P2'");   // the foreign key cascades
        EXPECT_EQ(t.Query("SELECT PlotNumber FROM Species WHERE SpeciesName='c'"), "P9");
        // Puts the plot number back, again by cascade, so that the rows match the text taken at
        // the start.
        t.Exec("UPDATE Plots SET PlotNumber='P2' WHERE PlotNumber='P9'");
        t.Reopen();
        expectTable("1");
        t.Db().DeleteRelation("PlotsToSpecies");
        expectTable("0");
        // Accepted now that the foreign key is gone; the row is removed at once so that the last
        // comparison still holds.
        t.Exec("INSERT INTO Species(PlotNumber) VALUES('P7')");
        t.Exec("DELETE FROM Species WHERE PlotNumber='P7'");
        t.Reopen();
        expectTable("0");
    }
}
