// Table definitions: creating tables of typed fields and indexes, reading them back, and the
// rules the generated triggers enforce on every write.
#include "DaoFixtures.h"

#include "dao/ConnectionInt.h"
#include "dao/TableDef.h"

#include "dao/StatementInt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;
using namespace dao::test;

namespace {

// Two tests build their table from this spec and also compare results with it or with literals, so
// a changed field, default or index here must be matched in their expected values.
TableSpec Plots()
{
    // The tests show what the flags after the attributes do: PlotNumber passes false before its
    // default and refuses '', while Date passes true and accepts it. The true after PlotNumber's
    // default makes NULL an error.
    return {"Plots",
            {CounterField(),
             MakeField("Selection", dbBoolean, 1, dbFixedField, false, "FALSE", true, 2),
             MakeField("PlotNumber", dbText, 12, dbVariableField, false, "unspecified", true, 3),
             MakeField("Date", dbText, 8, dbVariableField, true, "", false, 4),
             MakeField("Altitude", dbInteger, 2, dbFixedField, false, "-999", true, 5),
             MakeField("PlotSize", dbDouble, 8, dbFixedField, false, "0.0", true, 6),
             MakeField("Notes", dbMemo, 0, dbVariableField, true, "", false, 7),
             MakeField("Marked", dbText, 15, dbVariableField, false, "\"--\"", false, 8)},
            {MakeIndex("ID", true, true, true), MakeIndex("PlotNumber", false, true, true)}};
}

TEST(TableDefTest, CreatedTableReadsBackItsFieldsAndIndexes)
{
    TestDatabase t({Plots()});
    TableDef td(t.Db());
    // Lookup ignores case and square brackets, yet GetName returns the spelling used at creation.
    td.Open("[plots]");
    EXPECT_EQ(td.GetName(), "Plots");
    // ASSERT stops the test here on a wrong count, before the loop reads fields by index.
    ASSERT_EQ(td.GetFieldCount(), 8);
    const TableSpec spec = Plots();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(td.GetFieldInfo(i), spec.fields[size_t(i)]) << i;
    ASSERT_EQ(td.GetIndexCount(), 2);
    EXPECT_EQ(td.GetIndexInfo(1), spec.indexes[1]);
    EXPECT_EQ(td.GetFieldInfo("[plotnumber]").name, "PlotNumber");
    EXPECT_EQ(ErrorOf([&] { td.GetFieldInfo("Nope"); }), kErrItemNotFound);

    const detail::TableMeta* meta = detail::FindTable(t.Db().Conn(), "PLOTS");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Find("[altitude]")->type, dbInteger);
    EXPECT_EQ(t.Db().TableNames(), QStringList{"Plots"});
}

TEST(TableDefTest, DefaultsApplyAndTriggersEnforceTheFieldRules)
{
    TestDatabase t({Plots()});
    t.Exec("INSERT INTO Plots(PlotNumber) VALUES('P1')");
    // In SQL, joining NULL with || makes the whole string NULL, hence the ifnull around Date.
    // Marked's default is stored as a quoted literal, so the row holds -- without the quotes.
    EXPECT_EQ(t.Query("SELECT Selection || '|' || Altitude || '|' || PlotSize || '|' || Marked "
                      "|| '|' || ifnull(Date,'null') FROM Plots"),
              "0|-999|0.0|--|null");
    EXPECT_EQ(t.Query("SELECT ID FROM Plots"), "1");
    // 'p1' collides with 'P1' because the unique index compares text without regard to case.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber) VALUES('p1')"); }),
              kErrDuplicateKey);
    // Thirteen characters, one more than the field's size of 12.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber) VALUES('1234567890123')"); }),
              kErrFieldTooSmall);
    // An explicit NULL doesn't fall back to the default "unspecified", so the required rule sees
    // it.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber) VALUES(NULL)"); }),
              kErrRequired);
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber) VALUES('')"); }), kErrZeroLength);
    // 32768 is one past the 16-bit maximum. The insert fails, which leaves 'P2' free for the one
    // below.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber, Altitude) VALUES('P2', 32768)"); }),
              3349);
    // This needs the P1 row to exist, since an UPDATE that matches no rows fires no row trigger.
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Plots SET Altitude=-32769"); }), 3349);
    // ErrorOf gives 0 when nothing is thrown. -32768 is the lowest value the field takes.
    EXPECT_EQ(ErrorOf([&] { t.Exec("INSERT INTO Plots(PlotNumber, Altitude) VALUES('P2', -32768)"); }), 0);
    EXPECT_EQ(ErrorOf([&] { t.Exec("UPDATE Plots SET Date='' WHERE PlotNumber='P2'"); }), 0);
    // Only P1 and P2 remain, so none of the refused inserts left a row behind.
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "2");
}

TEST(TableDefTest, CounterKeepsNoDefaultAndReadOnlyDatabasesRefuseChanges)
{
    TableSpec spec{"Terms", {CounterField(), MakeField("Term", dbText, 10)}, {}};
    // The counter is given a default on purpose; it must read back empty after creation.
    spec.fields[0].defaultValue = "0";
    TestDatabase t({spec});
    TableDef td(t.Db());
    td.Open("Terms");
    EXPECT_EQ(td.GetFieldInfo("ID").defaultValue, "");
    td.Close();

    Database ro;
    // The last argument opens the file read-only. Reading the definition still works, while adding
    // a field or deleting the table is refused.
    ro.Open(t.Path(), false, true);
    TableDef rtd(ro);
    rtd.Open("Terms");
    EXPECT_EQ(ErrorOf([&] { rtd.CreateField(MakeField("X", dbText, 5)); }), kErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { ro.DeleteTableDef("Terms"); }), kErrReadOnly);
    EXPECT_EQ(rtd.GetFieldCount(), 2);
}

TEST(TableDefTest, AnSqliteFileWithoutTheMetadataIsNotADatabaseOfOurs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("foreign.sqlite");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    // sqlite3_open alone writes nothing to disk. Creating a table makes this a real SQLite file,
    // so the refusal below comes from the absent metadata and not from an empty file.
    detail::ExecRaw(raw, "CREATE TABLE Plots(ID INTEGER PRIMARY KEY)");
    sqlite3_close(raw);
    // Declared after dir, so it is destroyed first, before the temporary directory is removed.
    Database db;
    EXPECT_EQ(ErrorOf([&] { db.Open(path); }), kErrNotDatabase);
}

} // namespace
