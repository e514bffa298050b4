// The dynaset: keys, moves, bookmarks, finds, changes, bindings and read-only queries.
#include "DaoFixtures.h"
#include "dao/Recordset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;
using namespace dao::test;

namespace {

// Later tests lean on these rules. PlotNumber holds 10 characters and refuses both Null and an
// empty text, KavObs defaults to "--", Selection defaults to true, and Rank is a 16-bit number.
// Rank is also the sixth column, which the tests of ORDER BY 6 count on.
TableSpec PlotsTable()
{
    return {"Plots",
            {CounterField(), MakeField("PlotNumber", dbText, 10, dbVariableField, false, "", true, 2),
             MakeField("KavObs", dbText, 20, dbVariableField, true, "\"--\"", false, 3),
             MakeField("Selection", dbBoolean, 1, dbFixedField, false, "true", false, 4),
             MakeField("PlotSize", dbDouble, 8, dbFixedField, false, "0", false, 5),
             MakeField("Rank", dbInteger, 2, dbFixedField, false, "0", false, 6),
             MakeField("Notes", dbMemo, 0, dbVariableField, true, "", false, 7)},
            {MakeIndex("ID", true, true), MakeIndex("PlotNumber", false, false)}};
}

// A set with bound members for six of the seven columns. Notes is left out, so this set reports 6
// fields where a plain Recordset on the same table reports 7.
class PlotsSet : public Recordset {
public:
    explicit PlotsSet(Database* db = nullptr) : Recordset(db) {}
    int32_t m_ID = 0;
    QString m_PlotNumber;
    QString m_KavObs;
    bool m_Selection = false;
    double m_PlotSize = 0;
    int32_t m_Rank = 0;   // a 32-bit member on a 16-bit column
    const char* ClassName() const override { return "CPlotsSet"; }
    QString GetDefaultSQL() const override { return "[Plots]"; }

protected:
    // The order of these calls numbers the fields. GetFieldInfo(3) counts from zero and gives
    // Selection, while a sort of "3, 2 DESC" counts from one and means KavObs, then PlotNumber
    // descending.
    void DoFieldExchange(FieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[PlotNumber]", m_PlotNumber);
        fx.Text("[KavObs]", m_KavObs);
        fx.Bool("[Selection]", m_Selection);
        fx.Double("[PlotSize]", m_PlotSize);
        fx.Long("[Rank]", m_Rank);
    }
};

class RecordsetTest : public ::testing::Test {
protected:
    TestDatabase t{{PlotsTable()}};
    // Inserts by plain SQL, past the Recordset under test. Selection and PlotSize are not named,
    // so they take their column defaults, and QuoteText lets a value such as O'Brien through.
    void Add(const char* plot, const char* obs, int rank = 0)
    {
        t.Exec(QStringLiteral("INSERT INTO Plots(PlotNumber,KavObs,Rank) VALUES(%1,%2,%3)")
                   .arg(QuoteText(plot), QuoteText(obs)).arg(rank));
    }
    // Five records whose insertion order, text order and Rank order all differ, so a wrong order
    // shows. The mixed case matters too: a byte-wise sort would put a10 after B20, while the
    // expected order starts with it. Read in insertion order, the ranks are 3, 1, 2, 5, 4.
    void Fill()
    {
        Add("A30", "S1", 3);
        Add("a10", "S2", 1);
        Add("B20", "S1", 2);
        Add("A20", "T1", 5);
        Add("c05", "S1", 4);
    }
    // Collects one field over the whole set and leaves the set at EOF, so a caller that needs a
    // current record must move again afterwards.
    static QStringList Walk(Recordset& rs, const char* field = "PlotNumber")
    {
        QStringList out;
        // Both flags are true together for a set without records, where MoveFirst would throw
        // instead of stopping at EOF.
        if (rs.IsBOF() && rs.IsEOF())
            return out;
        rs.MoveFirst();
        while (!rs.IsEOF()) {
            out << rs.GetFieldValue(field).ToText();
            rs.MoveNext();
        }
        return out;
    }
};

} // namespace

TEST_F(RecordsetTest, EmptySet)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_EQ(rs.GetAbsolutePosition(), -1);
    // With no records, moves, reads and bookmarks raise an error, but a find merely answers false,
    // as it does for any criterion nothing meets.
    EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }), kErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), kErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue("[ID]"); }), kErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.GetBookmark(); }), kErrNoCurrentRecord);
    EXPECT_FALSE(rs.FindFirst("[ID]=1"));
}

TEST_F(RecordsetTest, MovesAndPositionsInSortOrder)
{
    Fill();
    Recordset rs(&t.Db());
    rs.m_strSort = "[PlotNumber]";
    rs.Open(dbOpenDynaset, "[Plots]");
    // Text sorts without regard to case.
    EXPECT_EQ(Walk(rs), QStringList({"a10", "A20", "A30", "B20", "c05"}));
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_EQ(rs.GetFieldCount(), 7);   // a plain set has every column

    rs.MoveLast();
    EXPECT_EQ(rs.GetAbsolutePosition(), 4);
    // One step past the last record is allowed and gives EOF with position -1. A second step
    // raises an error, and MovePrev from EOF returns to the last record.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.GetAbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), kErrNoCurrentRecord);
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "c05");

    rs.SetAbsolutePosition(1);
    // Field names are matched with or without brackets and in any letter case.
    EXPECT_EQ(rs.GetFieldValue("[plotnumber]").ToText(), "A20");
    rs.Move(2);
    EXPECT_EQ(rs.GetAbsolutePosition(), 3);
    rs.Move(0);
    EXPECT_EQ(rs.GetAbsolutePosition(), 3);
    // Position 3 less 10 falls before the start, so the set stops at BOF without an error. From
    // there the start counts as position -1, and Move(2) lands on 1.
    rs.Move(-10);
    EXPECT_TRUE(rs.IsBOF());
    rs.Move(2);   // from before the first record
    EXPECT_EQ(rs.GetAbsolutePosition(), 1);
    // Position 1 plus 10 overshoots and stops at EOF. EOF counts as one past the last record, here
    // 5, so Move(-1) lands on 4.
    rs.Move(10);
    EXPECT_TRUE(rs.IsEOF());
    rs.Move(-1);  // from after the last
    EXPECT_EQ(rs.GetAbsolutePosition(), 4);
    // Unlike Move, an absolute position outside 0 to 4 is refused, and the current record stays
    // where it was.
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(5); }), kErrInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(-1); }), kErrInvalidArgument);
    EXPECT_EQ(rs.GetAbsolutePosition(), 4);

    // A changed sort or filter takes effect at Requery, which also returns to the first record.
    // The pattern leaves out A20 with its T1, and the other ranks run 4, 3, 2, 1.
    rs.m_strSort = "[Rank] DESC";
    rs.m_strFilter = "[KavObs] Like 's*'";
    rs.Requery();
    EXPECT_EQ(rs.GetAbsolutePosition(), 0);
    EXPECT_EQ(Walk(rs), QStringList({"c05", "A30", "B20", "a10"}));
    // A filter makes the sort run after the scan; the text order is still without case.
    rs.m_strFilter = "[Rank]>0";
    rs.m_strSort = "[PlotNumber]";
    rs.Requery();
    EXPECT_EQ(Walk(rs), QStringList({"a10", "A20", "A30", "B20", "c05"}));
    // 's1' equals the stored S1 because text compares without case. The Selection condition passes
    // for every record, since Add leaves that column at its default of true.
    rs.m_strFilter = "[KavObs]='s1' AND [Selection]=True";
    rs.m_strSort = "[PlotNumber] DESC";
    rs.Requery();
    EXPECT_EQ(Walk(rs), QStringList({"c05", "B20", "A30"}));
    EXPECT_TRUE(rs.GetSQL().contains("[KavObs]='s1'"));

    rs.m_strFilter = "[NoSuchField]=1";
    // An unknown name in a filter is reported as a missing parameter, whereas GetFieldValue with
    // an unknown name gives kErrItemNotFound.
    EXPECT_EQ(ErrorOf([&] { rs.Requery(); }), kErrTooFewParameters);
    rs.m_strFilter = "[KavObs]='open";
    EXPECT_EQ(ErrorOf([&] { rs.Requery(); }), kErrSyntax);
    // A malformed pattern matches nothing.
    rs.m_strFilter = "[KavObs] Like 'S1['";
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 0);
    // SQLite is in autocommit mode when no transaction is open, so this shows that the failed
    // requeries left none behind.
    EXPECT_TRUE(sqlite3_get_autocommit(t.Db().Handle()));
}

TEST_F(RecordsetTest, BookmarksStayWithTheirRecords)
{
    Fill();
    Recordset rs(&t.Db());
    rs.m_strSort = "[PlotNumber]";
    rs.Open(dbOpenDynaset, "[Plots]");
    rs.SetAbsolutePosition(2);
    // Position 2 in the order a10, A20, A30, B20, c05 is A30.
    const Bookmark a30 = rs.GetBookmark();
    rs.MoveFirst();
    const Bookmark a10 = rs.GetBookmark();
    EXPECT_NE(a10, a30);
    EXPECT_EQ(rs.GetBookmark(), a10);
    rs.SetBookmark(a30);
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "A30");
    EXPECT_EQ(rs.GetAbsolutePosition(), 2);
    // A bookmark the set never gave out is refused, and the refusal does not move the current
    // record, which is still A30 at position 2.
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(0); }), kErrInvalidBookmark);
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(a30 + 100); }), kErrInvalidBookmark);
    EXPECT_EQ(rs.GetAbsolutePosition(), 2);

    // A record removed by a statement is gone for its bookmark and skipped by moves.
    t.Db().Execute("DELETE FROM [Plots] WHERE [PlotNumber]='a10'");
    // The set was not requeried after the DELETE, yet it must notice that the record is gone. The
    // same holds for the first position, where MoveFirst passes over a10 to A20, and for the
    // count, which falls from 5 to 4.
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(a10); }), kErrInvalidBookmark);
    rs.MoveFirst();
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "A20");
    EXPECT_EQ(rs.GetRecordCount(), 4);

    // Requery ends the life of all earlier bookmarks tried here, even though A30 itself is still
    // in the table. Code that wants to return to a record after a requery has to find it again.
    rs.Requery();
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(a30); }), kErrInvalidBookmark);
}

// A criterion that one record meets: found from the start in either direction, passed
// over where it lies behind the start or was deleted.
TEST_F(RecordsetTest, FindsTheOneRecordOfAKeyInEitherDirection)
{
    Fill();
    Recordset rs(&t.Db());
    rs.m_strSort = "[PlotNumber]";
    rs.Open(dbOpenDynaset, "[Plots]");   // a10 A20 A30 B20 c05
    struct Case {
        const char* from;       // the current record
        const char* find;       // First, Next, Prev or Last
        const char* plot;
        const char* expected;   // the current record after it; nullptr: not found
    };
    // Next and Prev start beside the current record, so B20 is not found by either step from B20
    // itself, while First and Last look at the whole set. The 'C05' case also shows that the match
    // ignores letter case.
    const Case cases[] = {
        {"A30", "First", "a10", "a10"}, {"A30", "First", "C05", "c05"}, {"a10", "Next", "c05", "c05"},
        {"B20", "Next", "A20", nullptr}, {"B20", "Next", "B20", nullptr}, {"B20", "Prev", "a10", "a10"},
        {"A20", "Prev", "c05", nullptr}, {"a10", "Last", "a10", "a10"},   {"c05", "Last", "c05", "c05"},
        {"c05", "Prev", "c05", nullptr}, {"A30", "First", "none", nullptr},
    };
    // Returns nothing because ASSERT_TRUE needs a void function. It leaves only this lambda on
    // failure, not the test.
    auto moveTo = [&](const char* plot) { ASSERT_TRUE(rs.FindFirst(QString("[PlotNumber]='%1'").arg(plot))); };
    auto find = [&](const Case& c) {
        const QString criterion = QString("[PlotNumber]='%1'").arg(c.plot);
        const QString how = c.find;
        return how == "First" ? rs.FindFirst(criterion)
               : how == "Next" ? rs.FindNext(criterion)
               : how == "Prev" ? rs.FindPrev(criterion)
                               : rs.FindLast(criterion);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " " + c.plot + " from " + c.from);
        moveTo(c.from);
        EXPECT_EQ(find(c), c.expected != nullptr);
        // After a failed find the current record must still be the one the case started from.
        EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), c.expected ? c.expected : c.from);
    }
    // A deleted record is never found; the search goes on past it.
    moveTo("A30");
    // The deleted record is still the current one when the finds below start, so they must cope
    // with a start that no longer exists.
    rs.Delete();
    EXPECT_FALSE(rs.FindFirst("[PlotNumber]='A30'"));
    EXPECT_FALSE(rs.FindLast("[PlotNumber]='A30'"));
    EXPECT_TRUE(rs.FindLast("[PlotNumber]='A20'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "A20");
}

TEST_F(RecordsetTest, FindsInTheSetsOrder)
{
    Fill();
    Add("O'Brien", "S9");
    Recordset rs(&t.Db());
    rs.m_strSort = "[PlotNumber]";
    rs.Open(dbOpenDynaset, "[Plots]");
    // Starting from the last record shows that FindFirst searches from the beginning of the set
    // and not from the current record.
    rs.MoveLast();
    // In the set's order the S1 records are A30, B20 and c05. The calls below step through them:
    // first A30, next B20, last c05, and back to B20.
    ASSERT_TRUE(rs.FindFirst("[KavObs]='S1'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "A30");
    ASSERT_TRUE(rs.FindNext("[KavObs]='S1'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "B20");
    ASSERT_TRUE(rs.FindLast("[KavObs]='S1'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "c05");
    ASSERT_TRUE(rs.FindPrev("[KavObs] LIKE 's*'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "B20");
    // No match: the current record stays.
    EXPECT_FALSE(rs.FindNext("[KavObs]='T1'"));
    // The only T1 record is A20, which lies before B20, so a forward search cannot reach it and
    // must not wrap round.
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "B20");
    EXPECT_TRUE(rs.FindFirst("[PlotNumber]=" + QuoteText("O'Brien")));
    // Under the set's order a10 and A20 come before 'A25', so A30 is the first record that meets
    // the criterion.
    EXPECT_TRUE(rs.FindFirst("[PlotNumber]>'A25'"));
    EXPECT_EQ(rs.GetFieldValue("PlotNumber").ToText(), "A30");
    // Bad criteria fail clearly and leave everything as it was.
    rs.MoveFirst();
    // Covers an unknown field, an open quote, a missing operand, stray brackets and an empty
    // criterion. An empty criterion is an error here and does not mean "any record".
    for (const char* bad : {"[NoSuch]=1", "[KavObs]='x", "[KavObs]=", "))", ""})
        EXPECT_NE(ErrorOf([&] { rs.FindFirst(bad); }), 0) << bad;
    // A malformed pattern differs from malformed SQL: it is no error, it just matches nothing.
    EXPECT_FALSE(rs.FindFirst("[KavObs] LIKE '['"));
    EXPECT_EQ(rs.GetAbsolutePosition(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(t.Db().Handle()));
}

TEST_F(RecordsetTest, BoundMembersAddEditDelete)
{
    Fill();
    PlotsSet rs(&t.Db());
    rs.m_strSort = "[PlotNumber]";
    rs.Open();
    EXPECT_EQ(rs.m_PlotNumber, "a10");
    EXPECT_EQ(rs.m_Rank, 1);
    EXPECT_EQ(rs.GetFieldCount(), 6);
    const FieldInfo f = rs.GetFieldInfo("[KavObs]");
    EXPECT_EQ(f.type, dbText);
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(f.sourceTable, "Plots");
    // The field's description keeps the default as written in the table, quotes included. A record
    // that takes this default holds the bare text --, as checked further down.
    EXPECT_EQ(f.defaultValue, "\"--\"");
    EXPECT_EQ(rs.GetFieldInfo(3).type, dbBoolean);
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue("[Nope]"); }), kErrItemNotFound);
    // The kind of a value follows the column and not the bound member: Rank is Short although
    // m_Rank has 32 bits.
    EXPECT_EQ(rs.GetFieldValue("Rank").GetKind(), Value::Kind::Short);
    EXPECT_EQ(rs.GetFieldValue("Selection").GetKind(), Value::Kind::Bool);

    // AddNew writes only what was set; the rest takes the column defaults.
    rs.MoveNext();
    rs.AddNew();
    EXPECT_EQ(rs.GetEditMode(), dbEditAdd);
    rs.m_PlotNumber = "Z99";
    rs.Update();
    // Update after AddNew does not move to the new record. The members are filled again from A20,
    // and the new record is reached through the last-modified bookmark or a move.
    EXPECT_EQ(rs.m_PlotNumber, "A20");   // the record current before AddNew
    const Bookmark added = rs.GetLastModifiedBookmark();
    EXPECT_EQ(rs.GetRecordCount(), 6);
    rs.MoveLast();
    EXPECT_EQ(rs.GetBookmark(), added);
    EXPECT_EQ(rs.m_PlotNumber, "Z99");
    EXPECT_EQ(rs.m_KavObs, "--");
    EXPECT_TRUE(rs.m_Selection);
    EXPECT_GT(rs.m_ID, 5);

    // Added records are at the end until requery; then in sort order.
    rs.AddNew();
    // Values can be set by name as well as through the members, and the text "false" is converted
    // for the Boolean column.
    rs.SetFieldValue("[PlotNumber]", "A00");
    rs.SetFieldValue("Selection", "false");
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(rs.m_PlotNumber, "A00");
    EXPECT_FALSE(rs.m_Selection);
    // Seven records are now in sort order: A00, a10, A20, A30, B20, c05, Z99. The set stands on
    // A00, which the edit below changes.
    rs.Requery();
    EXPECT_EQ(rs.m_PlotNumber, "A00");

    // Edit writes what changed.
    rs.Edit();
    rs.m_KavObs = "Q1";
    rs.m_Rank = 7;
    rs.Update();
    // Reads the table directly, so the check does not depend on what the set holds in its members.
    EXPECT_EQ(t.Query("SELECT KavObs||'/'||Rank FROM Plots WHERE PlotNumber='A00'"), "Q1/7");
    rs.Edit();
    rs.m_KavObs = "lost";
    // CancelUpdate puts the stored value back into the member and ends the edit, which is why the
    // Update and SetFieldValue that follow are refused.
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_KavObs, "Q1");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrUpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs.SetFieldValue("KavObs", "x"); }), kErrUpdateWithoutEdit);

    // Delete: the record stays current until a move, then is skipped.
    rs.SetAbsolutePosition(1);
    const Bookmark gone = rs.GetBookmark();
    EXPECT_EQ(rs.m_PlotNumber, "a10");
    // Delete does not move. Reading the deleted record fails with its own error,
    // kErrRecordDeleted, while the count already falls from 7 to 6.
    rs.Delete();
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue("PlotNumber"); }), kErrRecordDeleted);
    EXPECT_EQ(rs.GetRecordCount(), 6);
    rs.MoveNext();
    EXPECT_EQ(rs.m_PlotNumber, "A20");
    // Positions count only the records left: with a10 gone, A20 takes position 1 behind A00.
    EXPECT_EQ(rs.GetAbsolutePosition(), 1);
    rs.MovePrev();
    EXPECT_EQ(rs.m_PlotNumber, "A00");
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(gone); }), kErrInvalidBookmark);
    EXPECT_EQ(Walk(rs), QStringList({"A00", "A20", "A30", "B20", "c05", "Z99"}));
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "6");
}

TEST_F(RecordsetTest, UpdateEnforcesTheFieldRules)
{
    Fill();
    PlotsSet rs(&t.Db());
    rs.Open();
    // Each case breaks one rule of PlotsTable: 11 characters in a field of 10, Null and empty text
    // where neither is allowed, 40000 above the 16-bit limit of 32767, text in a number field, and
    // a write to the counter.
    const struct {
        const char* field;
        Value value;
        int error;
    } cases[] = {
        {"PlotNumber", "ABCDEFGHIJK", kErrFieldTooSmall},
        {"PlotNumber", Value::Null(), kErrRequired},
        {"PlotNumber", "", kErrZeroLength},
        {"Rank", 40000, kErrNumericFieldOverflow},
        {"PlotSize", "abc", kErrConversion},
        {"ID", 99, kErrFieldNotUpdatable},
    };
    for (const auto& c : cases) {
        rs.Edit();
        // Setting and updating share one lambda because the rule may strike at either step, and
        // the case only cares about the error that comes out.
        const int n = ErrorOf([&] {
            rs.SetFieldValue(c.field, c.value);
            rs.Update();
        });
        EXPECT_EQ(n, c.error) << c.field;
        // Ends the edit that the refused change left behind, so that the next case begins with a
        // fresh one.
        rs.CancelUpdate();
    }
    // A text too long for its field fails when it is set, before any Update.
    rs.Edit();
    EXPECT_EQ(ErrorOf([&] { rs.SetFieldValue("PlotNumber", Value("ABCDEFGHIJK")); }), kErrFieldTooSmall);
    rs.CancelUpdate();
    rs.Edit();
    // 32768 is one above the largest 16-bit value. A plain member assignment cannot be checked
    // when it happens, so the range error comes from Update.
    rs.m_Rank = 32768;   // a 32-bit member, a 16-bit column
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrNumericFieldOverflow);
    rs.CancelUpdate();
    // The ranks from Fill in insertion order, unchanged by any of the refused edits.
    EXPECT_EQ(t.Query("SELECT group_concat(Rank) FROM Plots"), "3,1,2,5,4");
    // Required on a new record without a value: the engine's rule.
    rs.AddNew();
    // PlotNumber is required and has no default, so a new record with nothing set must be refused.
    // The test asks only for some error, not a particular one.
    EXPECT_NE(ErrorOf([&] { rs.Update(); }), 0);
    rs.CancelUpdate();
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "5");
    EXPECT_TRUE(sqlite3_get_autocommit(t.Db().Handle()));
}

// A statement refused at a later row leaves the rows it wrote before as they were.
TEST_F(RecordsetTest, AStatementRefusedAtALaterRowChangesNoRow)
{
    Fill();
    // Text and rank of all rows in one string, so that a changed row and an added row both show in
    // the final comparison.
    const QString before = t.Query("SELECT group_concat(PlotNumber || ':' || Rank) FROM Plots");
    EXPECT_EQ(ErrorOf([&] {
                  // Rank 5 belongs to A20, the fourth row inserted. Its new text would have 3 + 13
                  // = 16 characters for a field of 10, while the rows before it take their added x
                  // without trouble and must get their old text back.
                  t.Db().Execute("UPDATE Plots SET PlotNumber = PlotNumber & IIf(Rank=5, 'much too long', 'x')");
              }),
              kErrFieldTooSmall);
    // Here the fifth row, c05 with Rank 4, overflows after other ranks could already have been
    // raised by 10.
    EXPECT_EQ(ErrorOf([&] { t.Db().Execute("UPDATE Plots SET Rank = IIf(Rank=4, 40000, Rank + 10)"); }),
              kErrNumericFieldOverflow);
    EXPECT_EQ(ErrorOf([&] {
                  t.Db().Execute("INSERT INTO Plots(PlotNumber, Rank) SELECT PlotNumber & 'n', IIf(Rank=4, 40000, Rank) "
                                 "FROM Plots");
              }),
              kErrNumericFieldOverflow);
    EXPECT_EQ(t.Query("SELECT group_concat(PlotNumber || ':' || Rank) FROM Plots"), before);
}

TEST_F(RecordsetTest, CallersSelects)
{
    Fill();
    t.Exec("CREATE TABLE Obs(Code TEXT COLLATE NOCASE, Name TEXT)");
    // Single table: keyed and updatable.
    Recordset one(&t.Db());
    // The caller's own WHERE and ORDER BY still leave one table whose records can be told apart,
    // so edits go through to Plots.
    one.Open(dbOpenDynaset, "SELECT [PlotNumber],[Selection] FROM [Plots] WHERE [KavObs]='S1' ORDER BY [PlotNumber]");
    EXPECT_TRUE(one.CanUpdate());
    EXPECT_EQ(Walk(one), QStringList({"A30", "B20", "c05"}));
    one.MoveFirst();
    one.Edit();
    one.SetFieldValue("[Selection]", false);
    one.Update();
    EXPECT_EQ(t.Query("SELECT Selection FROM Plots WHERE PlotNumber='A30'"), "0");
    one.m_strFilter = "[Selection]=False";
    // A30 was just set to False, so it is the one record that passes the added filter.
    one.Requery();
    EXPECT_EQ(one.GetRecordCount(), 1);

    // Grouping, DISTINCT, several tables: read-only, rows read at open.
    Recordset grouped(&t.Db());
    grouped.Open(dbOpenDynaset, "SELECT [KavObs] FROM [Plots] GROUP BY [KavObs]");
    EXPECT_FALSE(grouped.CanUpdate());
    EXPECT_EQ(Walk(grouped, "KavObs"), QStringList({"S1", "S2", "T1"}));
    EXPECT_EQ(ErrorOf([&] { grouped.AddNew(); }), kErrNotUpdatable);
    // Finds also work on a read-only set, against its rows S1, S2, T1, and 's2' matches the second
    // without regard to case.
    EXPECT_TRUE(grouped.FindFirst("[KavObs]='s2'"));
    EXPECT_EQ(grouped.GetAbsolutePosition(), 1);

    Recordset distinct(&t.Db());
    distinct.Open(dbOpenDynaset, "SELECT DISTINCT [KavObs] FROM [Plots] WHERE 1 ORDER BY [KavObs] DESC");
    EXPECT_EQ(Walk(distinct, "[KavObs]"), QStringList({"T1", "S2", "S1"}));

    Recordset joined(&t.Db());
    joined.Open(dbOpenDynaset, "SELECT [Plots.PlotNumber],[Obs].[Name] AS N FROM [Plots],[Obs] "
                               "WHERE [Plots].[KavObs]=[Obs].[Code] ORDER BY [Plots].[PlotNumber]");
    // Obs is still empty, so the join gives no rows until the insert and the Requery below.
    EXPECT_EQ(joined.GetRecordCount(), 0);
    t.Exec("INSERT INTO Obs VALUES('s1','Sun'),('T1','Tree')");
    // A20 has T1 and pairs with Tree, while A30, B20 and c05 have S1 and pair with Sun. The S2 of
    // a10 has no partner, which leaves four rows.
    joined.Requery();
    EXPECT_EQ(Walk(joined, "N"), QStringList({"A20", "A30", "B20", "c05"}).size() == 4
                                      ? QStringList({"Tree", "Sun", "Sun", "Sun"})
                                      : QStringList());
    EXPECT_EQ(joined.GetFieldInfo("[Plots].[PlotNumber]").sourceTable, "Plots");
    joined.m_strFilter = "[Obs].[Name]='Tree'";
    joined.Requery();
    EXPECT_EQ(joined.GetRecordCount(), 1);

    // An order by a result name is read as rows.
    Recordset aliased(&t.Db());
    // Ranks above 2 belong to A30, A20 and c05. The order by the alias P makes the set read-only
    // even though it reads a single table.
    aliased.Open(dbOpenDynaset, "SELECT [PlotNumber] AS P FROM [Plots] WHERE [Rank]>2 ORDER BY P");
    EXPECT_EQ(Walk(aliased, "P"), QStringList({"A20", "A30", "c05"}));
    EXPECT_FALSE(aliased.CanUpdate());

    Recordset counted(&t.Db());
    counted.Open(dbOpenDynaset, "SELECT count(*) AS n FROM [Plots]");
    EXPECT_EQ(counted.GetFieldValue("n").ToLong(), 5);

    Recordset bad(&t.Db());
    EXPECT_EQ(ErrorOf([&] { bad.Open(dbOpenDynaset, "SELECT * FROM [Nowhere]"); }), kErrNoSuchTable);
    // A failed Open leaves the set closed instead of half open.
    EXPECT_FALSE(bad.IsOpen());
    EXPECT_EQ(ErrorOf([&] { bad.Open(dbOpenDynaset, "[Nowhere]"); }), kErrNoSuchTable);
    // A second statement behind the SELECT makes Open fail, and the count below proves that its
    // DELETE did not run.
    EXPECT_NE(ErrorOf([&] { bad.Open(dbOpenDynaset, "SELECT * FROM [Plots]; DELETE FROM [Plots]"); }), 0);
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "5");
}

TEST_F(RecordsetTest, AnOrdinalOfTheOrderNamesAColumnOfTheStatementsSelectList)
{
    Fill();
    t.Exec("CREATE TABLE Obs(Code TEXT COLLATE NOCASE, Name TEXT)");
    t.Exec("INSERT INTO Obs VALUES('s1','Sun'),('T1','Tree')");
    // Every statement selects PlotNumber because Walk reads that field. COLLATE BINARY puts
    // capitals first, which moves a10 behind B20. With -[Rank] the ordinal stands for the computed
    // value, so the highest rank, 5 for A20, comes first. In SELECT * the sixth column is Rank.
    const struct {
        const char* sql;
        QStringList plots;
    } cases[] = {
        {"SELECT [PlotNumber] FROM [Plots] ORDER BY 1", {"a10", "A20", "A30", "B20", "c05"}},
        {"SELECT [PlotNumber] FROM [Plots] ORDER BY 1 DESC", {"c05", "B20", "A30", "A20", "a10"}},
        {"SELECT [PlotNumber] FROM [Plots] ORDER BY 1 COLLATE BINARY", {"A20", "A30", "B20", "a10", "c05"}},
        {"SELECT [KavObs],[PlotNumber] FROM [Plots] ORDER BY 1, 2 DESC", {"c05", "B20", "A30", "a10", "A20"}},
        {"SELECT -[Rank] AS R, [PlotNumber] FROM [Plots] ORDER BY 1", {"A20", "c05", "A30", "B20", "a10"}},
        {"SELECT * FROM [Plots] ORDER BY 6", {"a10", "B20", "A30", "c05", "A20"}},
        {"SELECT [Plots].* FROM [Plots] WHERE [KavObs]='S1' ORDER BY 6 DESC", {"c05", "A30", "B20"}},
        {"SELECT [Plots].[PlotNumber],[Obs].[Name] FROM [Plots],[Obs] WHERE [Plots].[KavObs]=[Obs].[Code] "
         "ORDER BY 2 DESC, 1",
         {"A20", "A30", "B20", "c05"}},
    };
    for (const auto& c : cases) {
        Recordset rs(&t.Db());
        rs.Open(dbOpenDynaset, c.sql);
        EXPECT_EQ(Walk(rs), c.plots) << c.sql;
    }
    // The sort of a table's set counts its bound columns; a single table stays updatable.
    PlotsSet set(&t.Db());
    // Counted over the bound columns, 3 is KavObs and 2 is PlotNumber. S1 therefore gives c05,
    // B20, A30, followed by a10 with S2 and A20 with T1.
    set.m_strSort = "3, 2 DESC";
    set.Open();
    EXPECT_EQ(Walk(set), QStringList({"c05", "B20", "A30", "a10", "A20"}));
    EXPECT_TRUE(set.CanUpdate());
    set.m_strSort = "6";
    set.Requery();
    EXPECT_EQ(Walk(set), QStringList({"a10", "B20", "A30", "c05", "A20"}));
    // A number beyond the list names nothing.
    Recordset beyond(&t.Db());
    // The statement selects one column, so ordinal 2 must be an error and not be taken as a
    // constant that sorts nothing.
    EXPECT_NE(ErrorOf([&] { beyond.Open(dbOpenDynaset, "SELECT [PlotNumber] FROM [Plots] ORDER BY 2"); }), 0);
}

TEST_F(RecordsetTest, OpensTheCurrentDatabaseOnItsOwn)
{
    Fill();
    SetCurrentDatabasePath(kNoDatabase);
    // Built without a Database, so Open has to turn to the current path, and with no database set
    // there it fails.
    PlotsSet none;
    EXPECT_EQ(ErrorOf([&] { none.Open(); }), kErrCannotOpen);
    SetCurrentDatabasePath(t.Path());
    PlotsSet rs;
    rs.Open();
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_EQ(rs.GetDatabase()->Handle(), t.Db().Handle());   // one connection per path
    rs.Close();
    // Close lets go of the database the set found for itself, so GetDatabase gives null again.
    EXPECT_EQ(rs.GetDatabase(), nullptr);
    // The current path is set outside the fixture and would otherwise outlast this test.
    SetCurrentDatabasePath(kNoDatabase);
}

TEST_F(RecordsetTest, RefusesWhatItCannotDo)
{
    Fill();
    // A bound column the table does not have.
    class Missing : public Recordset {
    public:
        using Recordset::Recordset;
        int32_t m_X = 0;
        QString GetDefaultSQL() const override { return "[Plots]"; }

    protected:
        void DoFieldExchange(FieldExchange& fx) override { fx.Long("[NoSuchColumn]", m_X); }
    } missing(&t.Db());
    // An unknown bound column gives the same error as an unknown name in a filter.
    EXPECT_EQ(ErrorOf([&] { missing.Open(); }), kErrTooFewParameters);
    EXPECT_FALSE(missing.IsOpen());

    // Read-only connections and options.
    Database ro;
    ro.Open(t.Path(), false, true);
    PlotsSet rs(&ro);
    rs.Open();
    EXPECT_FALSE(rs.CanUpdate());
    // On a read-only connection the error is kErrReadOnly. The set opened with dbReadOnly on a
    // writable connection gives kErrNotUpdatable instead, so callers can tell the two apart.
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), kErrReadOnly);
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrReadOnly);
    PlotsSet snap(&t.Db());
    // An empty source text makes the set use its GetDefaultSQL.
    snap.Open(dbOpenDynaset, QString(), dbReadOnly);
    EXPECT_EQ(ErrorOf([&] { snap.Edit(); }), kErrNotUpdatable);

    // A set whose database was closed fails clearly.
    ro.Close();
    // The set is still open while its connection is closed beneath it. A move must raise an error,
    // Close must still work, and a move after that must fail as well.
    EXPECT_NE(ErrorOf([&] { rs.MoveNext(); }), 0);
    rs.Close();
    EXPECT_NE(ErrorOf([&] { rs.MoveFirst(); }), 0);
}

TEST_F(RecordsetTest, MalformedTextsFailCleanly)
{
    Fill();
    // Keep the DELETE with the trailing comment at the end: it empties Plots, and texts placed
    // after it would run against a table without records. The DELETE with the pattern '[!' removes
    // nothing because a malformed pattern matches no record.
    const char* texts[] = {"", ";", "'", "\"", "[", "]", "[a.]", "[.b]", "((((", "))", "SELECT",
                           "SELECT FROM", "SELECT * FROM", "SELECT * FROM [Plots] WHERE",
                           "SELECT * FROM [Plots] ORDER BY", "UPDATE", "UPDATE [Plots],",
                           "UPDATE [Plots],[Obs] SET", "UPDATE SET x=1", "UPDATE [A],[B] SET [A].=1",
                           "DELETE FROM [Plots] WHERE [KavObs] LIKE '[!'", "SELECT * FROM [Plots] &",
                           "SELECT 'a' & ", "--", "/*", "SELECT * FROM [Plots] UNION",
                           "SELECT * FROM [Plots]; SELECT 1", "DELETE FROM [Plots] WHERE 1=1 --"};
    for (const char* text : texts) {
        const QString sql = QString::fromUtf8(text);
        (void)TranslateSql(sql);
        (void)TranslateCriterion(sql);
        // Success and failure are both accepted, but a failure must be an Error with a
        // description. Any other exception type escapes the handler and fails the test.
        try {
            t.Db().Execute(sql);
        } catch (const Error& e) {
            EXPECT_FALSE(e.Description().isEmpty()) << text;
        }
        Recordset rs(&t.Db());
        try {
            rs.Open(dbOpenDynaset, sql);
        } catch (const Error& e) {
            EXPECT_FALSE(e.Description().isEmpty()) << text;
        }
        Recordset filtered(&t.Db());
        // The same text goes in as filter and as sort, so each is tried in the places where
        // callers put fragments as well as where they put whole statements.
        filtered.m_strFilter = sql;
        filtered.m_strSort = sql;
        try {
            filtered.Open(dbOpenDynaset, "[Plots]");
        } catch (const Error& e) {
            EXPECT_FALSE(e.Description().isEmpty()) << text;
        }
        // Checked after each text, so a transaction left open is reported with the text that
        // caused it.
        EXPECT_TRUE(sqlite3_get_autocommit(t.Db().Handle())) << text;
    }
    // Only the last, a whole statement with a comment, deleted anything.
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "0");
}

// A Like filter on a text column reads through the column's index and keeps the old
// engine's matching: any letter case, the prefix's letters folded.
TEST_F(RecordsetTest, LikeFilterWithIndexRangeSelectsTheSameRecords)
{
    Fill();
    Add("A2Z", "S1");
    Add("A3", "S1");
    // No sort is set, so the expected lists follow the insertion order: A30, a10, B20, A20, c05,
    // A2Z, A3. A3 stands exactly on the excluded end of the range for 'a2*', and A2Z lies just
    // inside it.
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"[PlotNumber] LIKE 'a2*'", {"A20", "A2Z"}},
        {"[PlotNumber] LIKE 'A*' AND [Rank]>2", {"A30", "A20"}},
        {"[Plots].[PlotNumber] LIKE 'a?0'", {"A30", "a10", "A20"}},
        {"NOT [PlotNumber] LIKE 'A*'", {"B20", "c05"}},
        {"[PlotNumber] LIKE 'c05'", {"c05"}},
        {"[KavObs] LIKE 's*' OR [PlotNumber] LIKE 'B*'", {"A30", "a10", "B20", "c05", "A2Z", "A3"}},
    };
    for (const auto& c : cases) {
        PlotsSet rs(&t.Db());
        rs.m_strFilter = c.filter;
        rs.Open();
        EXPECT_EQ(Walk(rs), c.expected) << c.filter;
    }
    sqlite3_stmt* st = nullptr;
    // The range form is written out here by hand: 'a2' is included and 'a3' is not. The test asks
    // SQLite for its plan, which shows that such a condition can use the index on PlotNumber.
    ASSERT_EQ(sqlite3_prepare_v2(t.Db().Handle(),
                                 "EXPLAIN QUERY PLAN SELECT rowid FROM Plots WHERE ([PlotNumber] >= 'a2' COLLATE "
                                 "NOCASE AND [PlotNumber] < 'a3' COLLATE NOCASE AND [PlotNumber] LIKE 'a2*')",
                                 -1, &st, nullptr),
              SQLITE_OK);
    QString plan;
    // Column 3 of each EXPLAIN QUERY PLAN row holds the readable description of the step.
    while (sqlite3_step(st) == SQLITE_ROW)
        plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX")) || plan.contains(QLatin1String("USING COVERING INDEX")))
        << plan.toStdString();
}

// A pattern of a fixed start and one '*' is read by the index range alone: the range must
// hold what the pattern matches and no more, also where its end is next to the letters.
TEST_F(RecordsetTest, LikeFilterOfAFixedStartSelectsWhatThePatternMatches)
{
    // With letters folded to lower case, '[' and '`' sort between '@' and 'a'. A range for 'A@*'
    // that ended at the letter after '@' would thus let in A[x and A`x, so both are here to catch
    // it. The value with a line break checks that '*' runs past it, and the bare a checks that '*'
    // matches nothing at all.
    for (const char* plot : {"A@x", "a@", "A[x", "A`x", "Aa", "AB", "ab\ncd", "aBc", "a", "b"})
        Add(plot, "S1");
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"[PlotNumber] LIKE 'A@*'", {"A@x", "a@"}},
        {"[PlotNumber] LIKE 'ab*'", {"AB", "ab\ncd", "aBc"}},
        {"[PlotNumber] LIKE 'A`*'", {"A`x"}},
        {"NOT [PlotNumber] LIKE 'A*'", {"b"}},
    };
    // Fill is not called, so the table holds only the values above, and b is the one that does not
    // begin with a in either case.
    for (const auto& c : cases) {
        PlotsSet rs(&t.Db());
        rs.m_strFilter = c.filter;
        rs.Open();
        EXPECT_EQ(Walk(rs), c.expected) << c.filter;
    }
}

// A walk that deletes as it goes ends at EOF, also after the last record left.
TEST_F(RecordsetTest, DeletingEveryRecordInAWalkEndsAtEof)
{
    Fill();
    for (bool backwards : {false, true}) {
        // The forward pass emptied the table, so the backward pass needs its records again.
        if (backwards)
            Fill();
        PlotsSet rs(&t.Db());
        rs.Open();
        int deleted = 0;
        if (backwards) {
            rs.MoveLast();
            // Delete leaves the deleted record current, so each round needs its own move. MovePrev
            // from the last deleted record must reach BOF without an error, or the loop would
            // never end cleanly.
            while (!rs.IsBOF()) {
                rs.Delete();
                ++deleted;
                rs.MovePrev();
            }
        } else {
            while (!rs.IsEOF()) {
                rs.Delete();
                ++deleted;
                // The move starts from the deleted record and goes to the one after it, so none is
                // passed over. After the fifth deletion no record is left, and the move gives EOF
                // instead of an error.
                rs.MoveNext();
            }
        }
        EXPECT_EQ(deleted, 5);
        EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "0");
        // The set now has no records, so one more move is an error in both passes, whether the
        // walk ended at EOF or at BOF.
        EXPECT_THROW(rs.MoveNext(), Error);
    }
}
