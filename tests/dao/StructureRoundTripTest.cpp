// What is created reads back exactly: every type and property of fields, indexes and
// relations, from the open connection and from the file opened again.
#include "DaoFixtures.h"

#include "dao/TableDef.h"

#include <gtest/gtest.h>

using namespace dao;
using namespace dao::test;

namespace {

// The same list is both what the tests create and what ExpectStructure expects. "Late" must stay
// the last element and the only one out of ordinal order, because the check finds it through
// back() and pairs the rest by position. A further field goes before it, with the next ordinal.
// The indexes stay empty here so that a test can create the table with or without them.
TableSpec AllTypes()
{
    return {"AllTypes",
            {CounterField("ID", 1),
             MakeField("Flag", dbBoolean, 1, dbFixedField, false, "FALSE", true, 2),
             MakeField("FlagOn", dbBoolean, 1, dbFixedField, false, "true", false, 3),
             MakeField("Tiny", dbByte, 1, dbFixedField, false, "7", false, 4),
             MakeField("Small", dbInteger, 2, dbFixedField, false, "-1", true, 5),
             MakeField("Big", dbLong, 4, dbFixedField, false, "0", false, 6),
             MakeField("Money", dbCurrency, 8, dbFixedField, false, "", false, 7),
             MakeField("Single", dbSingle, 4, dbFixedField, false, "1.5", false, 8),
             MakeField("Real", dbDouble, 8, dbFixedField, false, "-1.0", true, 9),
             MakeField("When", dbDate, 8, dbFixedField, false, "", false, 10),
             MakeField("Code", dbText, 30, dbVariableField, false, "unknown", true, 11),
             MakeField("Dashes", dbText, 12, dbVariableField, true, "\"--\"", false, 12),
             MakeField("Quote", dbText, 20, dbVariableField, true, "'it''s'", false, 13),
             MakeField("Blob", dbLongBinary, 0, dbVariableField, false, "", false, 14),
             MakeField("Notes", dbMemo, 0, dbVariableField, true, "", false, 15),
             MakeField("Guid", dbGUID, 16, dbFixedField, false, "", false, 16),
             // Ordinal positions are kept as given, also out of creation order.
             MakeField("Late", dbText, 5, dbVariableField, true, "a", false, 0)},
            {}};
}

// The order matters: ExpectStructure compares index i of the table with element i of this list.
std::vector<IndexInfo> AllIndexes()
{
    IndexInfo multi;
    multi.name = "CodeSmall";
    multi.fields = {{"Code", false}, {"Small", true}};
    multi.unique = true;
    multi.clustered = true;
    multi.ignoreNulls = true;
    // The foreign flag is set by hand; neither relation in these tests uses Big, so this checks
    // that the flag itself is stored.
    IndexInfo foreign = MakeIndex("Big", false, false, false);
    foreign.foreign = true;
    return {MakeIndex("ID", true, true, true, "PrimaryKey"), multi, foreign,
            MakeIndex("Dashes", false, false, true)};
}

// Expects exactly the three tables and two relations built by the first test below. A failed
// ASSERT leaves only this function, so the caller still goes on.
void ExpectStructure(Database& db)
{
    const TableSpec spec = AllTypes();
    TableDef td(db);
    td.Open("[AllTypes]");
    ASSERT_EQ(td.GetFieldCount(), int(spec.fields.size()));
    // Listed in ordinal order: "Late" (0) first, then the others as created.
    EXPECT_EQ(td.GetFieldInfo(0), spec.fields.back());
    // Position i holds element i - 1, as "Late" took position 0: i = 1 is ID and i = 16 is Guid,
    // the last before "Late". The count asserted above keeps the subscript in range.
    for (int i = 1; i < td.GetFieldCount(); ++i)
        EXPECT_EQ(td.GetFieldInfo(i), spec.fields[size_t(i - 1)]) << i;
    const std::vector<IndexInfo> indexes = AllIndexes();
    ASSERT_EQ(td.GetIndexCount(), int(indexes.size()));
    for (int i = 0; i < td.GetIndexCount(); ++i)
        EXPECT_EQ(td.GetIndexInfo(i), indexes[size_t(i)]) << i;

    ASSERT_EQ(db.GetRelationCount(), 2);
    EXPECT_EQ(db.GetRelationInfo(0), MakeRelation("Codes", "AllTypes", "Code", "Code"));
    RelationInfo pair = MakeRelation("Pairs", "AllTypes", "A", "Code", dbRelationUpdateCascade);
    pair.fields.push_back({"B", "Small"});
    EXPECT_EQ(db.GetRelationInfo(1), pair);
    // The names come back sorted, although AllTypes is passed last when the database is created.
    EXPECT_EQ(db.TableNames(), (QStringList{"AllTypes", "Codes", "Pairs"}));
}

TEST(StructureRoundTripTest, EveryTypeAndPropertyReadsBackExactly)
{
    TableSpec spec = AllTypes();
    spec.indexes = AllIndexes();
    TableSpec codes{"Codes", {CounterField(), MakeField("Code", dbText, 30)},
                    {MakeIndex("Code", false, true)}};
    // AB makes A and B together the unique key that the two-field relation points to, A matching
    // Code and B matching Small.
    IndexInfo ab;
    ab.name = "AB";
    ab.fields = {{"A", false}, {"B", false}};
    ab.primary = ab.unique = ab.required = true;
    TableSpec pairs{"Pairs", {MakeField("A", dbText, 30), MakeField("B", dbInteger)}, {ab}};
    RelationInfo pair = MakeRelation("Pairs", "AllTypes", "A", "Code", dbRelationUpdateCascade);
    pair.fields.push_back({"B", "Small"});
    TestDatabase t({codes, pairs, spec}, {MakeRelation("Codes", "AllTypes", "Code", "Code"), pair});

    ExpectStructure(t.Db());
    // A property held only in memory would pass the first check and fail the one after this.
    t.Reopen();
    ExpectStructure(t.Db());
    EXPECT_EQ(t.Db().GetTableDefCount(), 3);
    EXPECT_EQ(t.Db().GetTableDefInfo(0).name, "AllTypes");
}

TEST(StructureRoundTripTest, DeclaredTypesAndDefaultsOfTheFile)
{
    TableSpec spec = AllTypes();
    TestDatabase t({spec});
    // Other SQLite tools see the types and sizes, and the old engine's defaults as values.
    const QString sql = t.Query("SELECT sql FROM sqlite_master WHERE name='AllTypes'");
    // Each part is looked for as an exact substring, so quotes, case and spacing count but the
    // order of the columns does not. The defaults differ from the spec's text: FALSE becomes 0,
    // true becomes -1, and "--" in double quotes becomes '--'.
    for (const char* part : {"\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT", "\"Flag\" BOOLEAN DEFAULT 0",
                             "\"FlagOn\" BOOLEAN DEFAULT -1", "\"Small\" SMALLINT DEFAULT -1",
                             "\"Big\" INTEGER DEFAULT 0", "\"Real\" DOUBLE DEFAULT -1",
                             "\"Code\" TEXT(30) COLLATE NOCASE DEFAULT 'unknown'",
                             "\"Dashes\" TEXT(12) COLLATE NOCASE DEFAULT '--'",
                             "\"Quote\" TEXT(20) COLLATE NOCASE DEFAULT 'it''s'",
                             "\"Notes\" LONGTEXT COLLATE NOCASE", "\"Tiny\" TINYINT DEFAULT 7"})
        EXPECT_TRUE(sql.contains(QString::fromLatin1(part))) << part << "\n" << sql.toStdString();
    // Only Code is given, so the columns read below show their defaults.
    t.Exec("INSERT INTO AllTypes(Code) VALUES('x')");
    // In SQLite, joining a NULL with || makes the whole result NULL, so one missing default fails
    // the comparison. Real reads -1.0 despite DEFAULT -1, because a DOUBLE column stores whole
    // numbers as floating point.
    EXPECT_EQ(t.Query("SELECT Flag||'|'||FlagOn||'|'||Small||'|'||Real||'|'||Dashes||'|'||Quote"
                      "||'|'||Single||'|'||Late FROM AllTypes"),
              "0|-1|-1|-1.0|--|it's|1.5|a");
    // The metadata tables are not user tables.
    EXPECT_EQ(t.Db().TableNames(), QStringList{"AllTypes"});
}

} // namespace
