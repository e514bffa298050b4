// Walks through a dynaset read their rows in blocks of keys: what they show must be what a
// read of every row by itself shows, whatever changed between two moves, and no statement
// may stay open between calls. The statements of a connection are cached.
#include "DaoFixtures.h"
#include "dao/ConnectionInt.h"
#include "dao/Recordset.h"
#include "dao/RecordsetForwardOnly.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;
using namespace dao::test;

namespace {

constexpr int kRows = 700;   // several blocks of a walk

TableSpec ItemsTable()
{
    return {"Items",
            {CounterField(), MakeField("Code", dbText, 10, dbVariableField, false, "", true, 2),
             MakeField("Amount", dbLong, 4, dbFixedField, false, "0", false, 3)},
            {MakeIndex("ID", true, true), MakeIndex("Code", false, false)}};
}

class ItemsSet : public Recordset {
public:
    explicit ItemsSet(Database* db) : Recordset(db) {}
    int32_t m_ID = 0;
    QString m_Code;
    int32_t m_Amount = 0;
    QString GetDefaultSQL() const override { return "[Items]"; }

protected:
    void DoFieldExchange(FieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[Code]", m_Code);
        fx.Long("[Amount]", m_Amount);
    }
};

class RecordsetWalkTest : public ::testing::Test {
protected:
    TestDatabase t{{ItemsTable()}};
    void SetUp() override
    {
        t.Exec("BEGIN");
        // Codes in the reverse order of the keys, so the sorted set is not in rowid order.
        for (int i = 0; i < kRows; ++i)
            t.Exec(QStringLiteral("INSERT INTO Items(Code,Amount) VALUES('C%1',%2)").arg(kRows - i, 4, 10, QChar('0')).arg(i));
        t.Exec("COMMIT");
    }
    // Every record as "code=amount", read row by row with plain SQLite in the set's order.
    QStringList Expected()
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(t.Db().Handle(), "SELECT Code, Amount FROM Items ORDER BY Code", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + '='
                       + QString::number(sqlite3_column_int(st, 1));
        sqlite3_finalize(st);
        return out;
    }
    static QString Row(const ItemsSet& rs) { return rs.m_Code + '=' + QString::number(rs.m_Amount); }
    // n rows more, their amounts from 700 on: a table whose keys are read by more than one pass.
    void AddRows(int n)
    {
        t.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                              "INSERT INTO Items(Code,Amount) SELECT printf('D%05d',i),699+i FROM n").arg(n));
    }
};

} // namespace

// Changes through the same connection between moves (another set, Execute, the set's own
// edits, a rollback) show in the rows the walk reaches next, both ways.
TEST_F(RecordsetWalkTest, WalksShowEveryChangeMadeBetweenMoves)
{
    ItemsSet rs(&t.Db());
    rs.m_strSort = "[Code]";
    rs.Open();
    QStringList seen;
    for (int i = 0; !rs.IsEOF(); ++i) {
        seen << Row(rs);
        if (i == 100) {
            // Rows just ahead of the walk, already in its block.
            t.Db().Execute("UPDATE [Items] SET [Amount]=-1 WHERE [Code] Between 'C0110' And 'C0119'");
            t.Db().Execute("DELETE FROM [Items] WHERE [Code]='C0115'");
            // A row of a block read by chunks of keys, and the short last chunk.
            t.Db().Execute("DELETE FROM [Items] WHERE [Code]='C0300' OR [Code]='C0650'");
        }
        if (i == 300) {
            ItemsSet other(&t.Db());
            other.m_strFilter = "[Code]='C0398'";
            other.Open();
            other.Edit();
            other.m_Amount = 7777;
            other.Update();
        }
        if (i == 400) {
            rs.Edit();
            rs.m_Amount = 4040;
            rs.Update();
            seen.last() = Row(rs);
        }
        rs.MoveNext();
    }
    EXPECT_EQ(seen, Expected());
    EXPECT_EQ(rs.GetRecordCount(), kRows - 3);

    // Backwards, with changes undone by a rollback while the rows sit in the walk's block.
    t.Db().BeginTrans();
    t.Db().Execute("UPDATE [Items] SET [Amount]=0");
    rs.MoveLast();
    for (int i = 0; i < 20; ++i)
        rs.MovePrev();
    EXPECT_EQ(rs.m_Amount, 0);
    t.Db().Rollback();
    QStringList back;
    for (rs.Move(0); !rs.IsBOF(); rs.MovePrev())
        back.prepend(Row(rs));
    const QStringList all = Expected();
    EXPECT_EQ(back, all.mid(0, all.size() - 20));
}

// Bookmarks, jumps and finds in the middle of a walk keep their records.
TEST_F(RecordsetWalkTest, JumpsWithinAWalkKeepTheirRecords)
{
    ItemsSet rs(&t.Db());
    rs.m_strSort = "[Code]";
    rs.Open();
    const QStringList all = Expected();
    for (int i = 0; i < 200; ++i)
        rs.MoveNext();
    const Bookmark mark = rs.GetBookmark();
    EXPECT_EQ(Row(rs), all[200]);
    ASSERT_TRUE(rs.FindNext("[Amount]=3"));
    EXPECT_EQ(rs.GetAbsolutePosition(), kRows - 4);
    rs.SetBookmark(mark);
    EXPECT_EQ(Row(rs), all[200]);
    rs.Move(-150);
    EXPECT_EQ(Row(rs), all[50]);
    rs.MoveNext();
    EXPECT_EQ(Row(rs), all[51]);
    rs.SetAbsolutePosition(kRows - 1);
    EXPECT_EQ(Row(rs), all.last());
    rs.MovePrev();
    EXPECT_EQ(Row(rs), all[kRows - 2]);
}

// Turning round inside a block: the rows the walk passed show again as they are.
TEST_F(RecordsetWalkTest, TurningRoundShowsThePassedRowsAgain)
{
    ItemsSet rs(&t.Db());
    rs.m_strSort = "[Code]";
    rs.Open();
    const QStringList all = Expected();
    QStringList seen;
    for (int i = 0; i < 40; ++i, rs.MoveNext())
        seen << Row(rs);
    for (int i = 0; i < 20; ++i, rs.MovePrev())
        seen << Row(rs);
    for (int i = 0; i < 30; ++i, rs.MoveNext())
        seen << Row(rs);
    QStringList expected = all.mid(0, 40);
    for (int i = 40; i > 20; --i)
        expected << all[i];
    for (int i = 20; i < 50; ++i)
        expected << all[i];
    EXPECT_EQ(seen, expected);
}

// Another connection can write between any two moves of a walk: no read stays open.
TEST_F(RecordsetWalkTest, WritersAreNeverBlockedBetweenMoves)
{
    ItemsSet rs(&t.Db());
    rs.m_strSort = "[Code]";
    rs.Open();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(t.Path().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(other, 0);
    int moves = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++moves) {
        if (moves % 37 == 0) {
            ASSERT_EQ(sqlite3_exec(other, "UPDATE Items SET Amount=Amount+1 WHERE ID=1", nullptr, nullptr, nullptr),
                      SQLITE_OK)
                << "move " << moves << ": " << sqlite3_errmsg(other);
        }
    }
    sqlite3_close(other);
    EXPECT_EQ(moves, kRows);
}

TEST(StatementCache, LendsOneStatementPerTextAtATime)
{
    TestDatabase t{{ItemsTable()}};
    detail::StatementCache cache(2);
    sqlite3* db = t.Db().Handle();
    const QString a = "SELECT count(*) FROM Items", b = "SELECT 2", c = "SELECT 3";
    sqlite3_stmt* first = nullptr;
    {
        auto lease = cache.Acquire(db, a);
        first = lease->Handle();
        ASSERT_TRUE(lease->Step());
        // The same text while lent: a statement of its own.
        auto second = cache.Acquire(db, a);
        EXPECT_NE(second->Handle(), first);
        EXPECT_TRUE(second->Step());
    }
    // Given back reset: no read is open, and the next lease is the cached statement.
    EXPECT_EQ(sqlite3_stmt_busy(first), 0);
    EXPECT_EQ(cache.Acquire(db, a)->Handle(), first);
    EXPECT_EQ(cache.Size(), 1u);
    // Beyond the limit the least recently used goes.
    cache.Acquire(db, b);
    cache.Acquire(db, a);
    cache.Acquire(db, c);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Acquire(db, a)->Handle(), first);
    EXPECT_THROW(cache.Acquire(db, "SELECT FROM"), Error);
    EXPECT_THROW(cache.Acquire(db, "SELECT 1; SELECT 2"), Error);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(RecordsetWalkTest, AForwardOnlyWalkOfAJoinReadsEveryRowAndLetsThePassedOnesGo)
{
    // A query of two tables is held as rows: the forward-only walk reads the same rows as
    // the ordinary one, and a move back to a row it left throws.
    const QString join = QStringLiteral("SELECT [a].[Code], [b].[Amount] FROM [Items] AS a, [Items] AS b "
                                        "WHERE [a].[ID]=[b].[ID] ORDER BY [a].[Code]");
    auto walk = [&](int options, Recordset& rs) {
        rs.Open(dbOpenDynaset, join, options);
        rs.MoveLast();
        EXPECT_EQ(rs.GetRecordCount(), kRows);
        rs.MoveFirst();
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.GetFieldValue(0).ToText() + u'=' + rs.GetFieldValue(1).ToText();
        return out;
    };
    Recordset plain(&t.Db());
    const QStringList expected = walk(0, plain);
    EXPECT_EQ(expected, Expected());
    Recordset once(&t.Db());
    EXPECT_EQ(walk(dbForwardOnly, once), expected);
    EXPECT_EQ(ErrorOf([&] { once.MoveFirst(); }), kErrNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { once.MoveLast(); }), kErrNoCurrentRecord);
    // A set of one table is read by its keys; the option changes nothing there.
    Recordset keyed(&t.Db());
    keyed.Open(dbOpenDynaset, QStringLiteral("SELECT [Code], [Amount] FROM [Items] ORDER BY [Code]"), dbForwardOnly);
    keyed.MoveNext();
    EXPECT_EQ(ErrorOf([&] { keyed.MoveFirst(); }), 0);
}

// A set held as rows keeps them in chunks of rows; a forward-only walk gives a chunk back
// only once MoveNext has left every row of it: the rows a jump passed over or left are still
// there, on either side of a chunk's edge, and the rows MoveNext left are not.
TEST(RecordsetHeldRows, AForwardOnlyWalkAcrossChunksKeepsTheRowsItPassedOver)
{
    constexpr int kMany = 9000;   // three chunks
    TestDatabase t{{ItemsTable()}};
    t.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                          "INSERT INTO Items(Code,Amount) SELECT printf('C%05d',%2-i),i FROM n")
               .arg(kMany - 1).arg(kMany));
    const QString join = QStringLiteral("SELECT [a].[Code], [b].[Amount] FROM [Items] AS a, [Items] AS b "
                                        "WHERE [a].[ID]=[b].[ID] ORDER BY [a].[Code]");
    // In the order of the codes, position p holds the amount kMany - 1 - p.
    const auto at = [](long p) { return kMany - 1 - int(p); };
    Recordset rs(&t.Db());
    rs.Open(dbOpenDynaset, join, dbForwardOnly);
    ASSERT_EQ(rs.GetRecordCount(), kMany);
    const auto amount = [&] { return rs.GetFieldValue(1).ToLong(); };
    for (long p = 0; p < 4094; ++p) {
        ASSERT_EQ(amount(), at(p)) << p;
        rs.MoveNext();
    }
    // From 4094 over the last row of the first chunk and the first of the second, and back.
    rs.Move(3);
    EXPECT_EQ(amount(), at(4097));
    rs.MovePrev();
    EXPECT_EQ(amount(), at(4096));
    rs.MovePrev();
    EXPECT_EQ(amount(), at(4095));
    EXPECT_EQ(rs.GetFieldValue(0).ToText(), QStringLiteral("C04096"));
    QList<int> rest;
    for (; !rs.IsEOF(); rs.MoveNext())
        rest << amount();
    ASSERT_EQ(rest.size(), kMany - 4095);
    for (int i = 0; i < rest.size(); ++i)
        ASSERT_EQ(rest[i], at(4095 + i)) << i;
    for (long p : {0L, 4093L, 4095L, 4096L, 8191L, 8192L, long(kMany) - 1})
        EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(p); }), kErrNoCurrentRecord) << p;
    // The row the jump left was never left by MoveNext.
    rs.SetAbsolutePosition(4094);
    EXPECT_EQ(amount(), at(4094));
}

// The rows a walk takes from its blocks hold the values a set read as rows holds: every kind
// of field, null and empty texts, texts beyond ASCII, values of another type than their
// field's, and the expressions of the statement.
TEST(RecordsetWalkValues, BlocksHoldTheValuesARowReadHolds)
{
    TestDatabase t{{{"Kinds",
                     {CounterField(), MakeField("Name", dbText, 20, dbVariableField, true, "", false, 2),
                      MakeField("Flag", dbBoolean, 1, dbFixedField, false, "", false, 3),
                      MakeField("Small", dbInteger, 2, dbFixedField, false, "", false, 4),
                      MakeField("Amount", dbLong, 4, dbFixedField, false, "", false, 5),
                      MakeField("Real", dbDouble, 8, dbFixedField, false, "", false, 6),
                      MakeField("Notes", dbMemo, 0, dbVariableField, true, "", false, 7)},
                     {MakeIndex("ID", true, true)}}}};
    const char* const rows[] = {
        "NULL, NULL, NULL, NULL, NULL, NULL",
        "'', 0, 0, 0, 0, ''",
        "'Grüße €', -1, -32768, 2147483647, 1.5, 'x'",
        "'a''b', 1, 32767, -2147483648, -0.25, 'line1\nline2'",
        "'True', 'True', '12', '7', '2.5', 42",
        "'False', 'no', 7.0, 3.75, 1e300, 3.5",
    };
    t.Exec("BEGIN");
    for (int i = 0; i < 300; ++i)
        t.Exec(QStringLiteral("INSERT INTO Kinds(Name,Flag,Small,Amount,Real,Notes) VALUES(%1)")
                   .arg(QString::fromUtf8(rows[i % std::size(rows)])));
    t.Exec("COMMIT");
    const QString columns = QStringLiteral("[ID],[Name],[Flag],[Small],[Amount],[Real],[Notes],[Small]*2 AS [Twice],"
                                           "[Name] & '!' AS [Marked]");
    auto all = [&](const QString& sql) {
        Recordset rs(&t.Db());
        rs.Open(dbOpenDynaset, sql);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                const Value v = rs.GetFieldValue(i);
                out << QStringLiteral("%1:%2:%3").arg(int(v.GetKind())).arg(v.ToText().isNull()).arg(v.ToText());
            }
        return out;
    };
    // DISTINCT makes the set hold its rows as read; the other is read by keys, in blocks.
    const QStringList asRows = all(QStringLiteral("SELECT DISTINCT ") + columns + QStringLiteral(" FROM [Kinds] ORDER BY [ID]"));
    ASSERT_EQ(asRows.size(), 300 * 9);
    EXPECT_EQ(all(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM [Kinds] ORDER BY [ID]")).join(u'\n').toStdString(),
              asRows.join(u'\n').toStdString());
}

// A key list longer than one of its chunks of 65,536 keys: positions, finds in both
// directions and a deletion at the edge between two chunks.
TEST(RecordsetKeyList, PositionsFindsAndDeletionsAcrossTheChunksOfALongList)
{
    constexpr int kLong = 70000;
    constexpr long kEdge = 65536;
    TestDatabase t{{ItemsTable()}};
    // Amount n, codes falling with n: in the order of the codes, position p holds kLong - 1 - p.
    t.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                          "INSERT INTO Items(Code,Amount) SELECT printf('C%06d',%2-i),i FROM n")
               .arg(kLong - 1).arg(kLong));
    const auto amountAt = [](long p) { return kLong - 1 - int(p); };
    ItemsSet rs(&t.Db());
    rs.m_strSort = "[Code]";
    rs.Open();
    ASSERT_EQ(rs.GetRecordCount(), kLong);
    for (long p : {kEdge - 1, kEdge, long(kLong) - 1}) {
        rs.SetAbsolutePosition(p);
        EXPECT_EQ(rs.m_Amount, amountAt(p)) << p;
    }
    const QString atEdge = QString::number(amountAt(kEdge));
    const QString beforeEdge = QString::number(amountAt(kEdge - 1));
    // One match, two, and more than eight, each way.
    ASSERT_TRUE(rs.FindFirst("[Amount]=" + atEdge));
    EXPECT_EQ(rs.GetAbsolutePosition(), kEdge);
    ASSERT_TRUE(rs.FindLast("[Amount]=" + beforeEdge + " OR [Amount]=" + atEdge));
    EXPECT_EQ(rs.GetAbsolutePosition(), kEdge);
    ASSERT_TRUE(rs.FindPrev("[Amount]=" + beforeEdge + " OR [Amount]=" + atEdge));
    EXPECT_EQ(rs.GetAbsolutePosition(), kEdge - 1);
    ASSERT_TRUE(rs.FindNext("[Amount]<10"));
    EXPECT_EQ(rs.m_Amount, 9);
    ASSERT_TRUE(rs.FindPrev("[Amount]>=" + beforeEdge));
    EXPECT_EQ(rs.GetAbsolutePosition(), kEdge - 1);

    // The first record of the second chunk goes; walks step over it both ways.
    rs.SetAbsolutePosition(kEdge);
    rs.Delete();
    EXPECT_FALSE(rs.FindFirst("[Amount]=" + atEdge));
    rs.SetAbsolutePosition(kEdge - 3);
    for (int i = 0; i < 3; ++i)
        rs.MoveNext();
    EXPECT_EQ(rs.m_Amount, amountAt(kEdge + 1));
    EXPECT_EQ(rs.GetAbsolutePosition(), kEdge);
    rs.MovePrev();
    EXPECT_EQ(rs.m_Amount, amountAt(kEdge - 1));
    EXPECT_EQ(rs.GetRecordCount(), kLong - 1);
    // A record added after the last goes at the end of the list.
    rs.AddNew();
    rs.m_Code = "Z";
    rs.m_Amount = -5;
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(rs.m_Amount, -5);
    int walked = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        ++walked;
    EXPECT_EQ(walked, kLong);
}

// The keys of a set with a filter and an order are those of its statement, in its order,
// however they are read: the filter's rows sorted, the order read from an index keeping
// those rows (their rowids close together or far apart), and sort terms the planner cannot
// read from an index. Codes repeat in either letter case, so ties fall to the rowid.
TEST_F(RecordsetWalkTest, AFilteredSortedSetHasTheKeysOfItsStatementInItsOrder)
{
    AddRows(8000);
    t.Exec("UPDATE Items SET Code = CASE WHEN ID % 13 = 0 THEN 'B' WHEN ID % 2 = 0 THEN 'c' || (ID % 50) "
           "ELSE 'C' || (ID % 50) END");
    const auto ids = [&](const QString& where, const QString& order) {
        QList<int> out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(t.Db().Handle(),
                           ("SELECT ID FROM Items WHERE " + where + " ORDER BY " + order + ", rowid").toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return out;
    };
    struct Case {
        const char* filter;   // of the set, and in SQLite's words
        const char* where;
        const char* sort;
        const char* order;
    };
    const Case cases[] = {
        {"[Amount] < 5000", "Amount < 5000", "[Code]", "Code"},
        {"[Amount] < 5000", "Amount < 5000", "[Code] DESC", "Code DESC"},
        {"[Amount] Mod 97 = 0", "Amount % 97 = 0", "[Code]", "Code"},
        {"[Amount] Mod 97 = 0", "Amount % 97 = 0", "[Code], rowid", "Code"},
        {"[Code] >= 'c3'", "Code >= 'c3'", "[ID] DESC", "ID DESC"},
        {"[Code] = 'C7'", "Code = 'C7'", "[Code]", "Code"},
        {"[Amount] >= 200", "Amount >= 200", "[Code], [Amount] DESC", "Code, Amount DESC"},
        {"[Amount] < 0", "Amount < 0", "[Code]", "Code"},
    };
    const auto check = [&](const char* label) {
        for (const Case& c : cases) {
            ItemsSet rs(&t.Db());
            rs.m_strFilter = c.filter;
            rs.m_strSort = c.sort;
            rs.Open();
            QList<int> walked;
            for (; !rs.IsEOF(); rs.MoveNext())
                walked << rs.m_ID;
            const QList<int> expected = ids(c.where, c.order);
            EXPECT_EQ(walked, expected) << label << ": " << c.filter << " / " << c.sort;
            EXPECT_EQ(rs.GetRecordCount(), expected.size()) << label << ": " << c.filter << " / " << c.sort;
        }
    };
    check("close rowids");
    // Rowids far apart: the rows passed are looked up in their list.
    t.Exec("UPDATE Items SET ID = ID * 100000 WHERE ID % 3 = 0");
    check("far rowids");
}

// A set without filter or order holds every key in rowid order, whether the keys are read from
// an index (rowids close together, below zero too, with gaps) or from the table (rowids far
// apart, or a table without an index).
TEST_F(RecordsetWalkTest, ASetWithoutFilterOrOrderHoldsEveryKeyInRowidOrder)
{
    AddRows(8000);
    const auto check = [&](const char* label) {
        QList<int> expected;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(t.Db().Handle(), "SELECT ID FROM Items ORDER BY rowid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            expected << sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        ItemsSet rs(&t.Db());
        rs.Open();
        QList<int> walked;
        for (; !rs.IsEOF(); rs.MoveNext())
            walked << rs.m_ID;
        EXPECT_EQ(walked, expected) << label;
        EXPECT_EQ(rs.GetRecordCount(), expected.size()) << label;
    };
    t.Exec("DELETE FROM Items WHERE ID % 3 = 0 OR ID BETWEEN 100 AND 227");
    check("gaps");
    t.Exec("UPDATE Items SET ID = -ID WHERE ID % 5 = 0");
    check("below zero");
    t.Exec("UPDATE Items SET ID = ID * 100000 WHERE ID % 7 = 0");
    check("far apart");
    t.Exec("DELETE FROM Items");
    check("empty");
    t.Exec("INSERT INTO Items(Code,Amount) VALUES('b',1),('a',2)");
    t.Exec("DROP INDEX \"kavro_ix_Items.Code\"");
    check("no index");
}
