// A large ordered set shows its first records at once and reads the rest of its keys in the
// background: while they are still being read, the count, positions, bookmarks, finds and a
// requery after an edit answer as if all keys had been read at open.
#include "DaoFixtures.h"
#include "dao/RecordsetKeysInt.h"
#include "dao/Recordset.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;
using namespace dao::test;

namespace {

constexpr int kRows = 300;

TableSpec ItemsTable()
{
    return {"Items",
            {CounterField(), MakeField("Code", dbText, 10, dbVariableField, false, "", false, 2),
             MakeField("Plot", dbText, 10, dbVariableField, false, "", false, 3),
             MakeField("Day", dbText, 10, dbVariableField, false, "", false, 4)},
            {MakeIndex("ID", true, true), MakeIndex("Code", false, false)}};
}

class ItemsSet : public Recordset {
public:
    explicit ItemsSet(Database* db) : Recordset(db) {}
    int32_t m_ID = 0;
    QString m_Code;
    QString GetDefaultSQL() const override { return "[Items]"; }

protected:
    void DoFieldExchange(FieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[Code]", m_Code);
    }
};

class RecordsetBackgroundKeysTest : public ::testing::Test {
protected:
    TestDatabase t{{ItemsTable()}};
    detail::KeyReadSizes saved = detail::KeyReadTuning();

    void SetUp() override
    {
        detail::KeyReadTuning() = {7, 10, 50};
        t.Exec("CREATE INDEX ItemsPlotDay ON Items (Plot, Day, Code)");
        t.Exec("BEGIN");
        // Codes against the order of the keys, repeated plots and days, some days Null, a code
        // in lower case among upper ones.
        for (int i = 0; i < kRows; ++i) {
            const QString code = QStringLiteral("%1%2").arg(i == 77 ? "c" : "C").arg(kRows - i, 4, 10, QChar('0'));
            const QString day = i % 9 == 0 ? QStringLiteral("NULL") : QStringLiteral("'D%1'").arg(i % 4);
            t.Exec(QStringLiteral("INSERT INTO Items(Code,Plot,Day) VALUES('%1','P%2',%3)").arg(code).arg(i % 23).arg(day));
        }
        t.Exec("COMMIT");
    }
    void TearDown() override
    {
        detail::KeyReader::Hold(false);
        detail::KeyReadTuning() = saved;
    }
    // The keys of the table in an order, by plain SQLite.
    std::vector<int32_t> Expected(const QString& order)
    {
        std::vector<int32_t> ids;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = ("SELECT ID FROM Items ORDER BY " + order + ",rowid").toUtf8();
        sqlite3_prepare_v2(t.Db().Handle(), sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
        return ids;
    }
    // A set in the order reads every key of it, by a reader in the background or at open.
    void ExpectAllKeys(const QString& sort, bool background)
    {
        const long started = detail::KeyReader::Started();
        ItemsSet set(&t.Db());
        set.m_strSort = sort;
        set.Open();
        EXPECT_EQ(detail::KeyReader::Started(), started + (background ? 1 : 0));
        EXPECT_EQ(set.GetRecordCount(), kRows);
        EXPECT_EQ(Walk(set), Expected(sort));
        set.MoveLast();
        EXPECT_EQ(set.GetAbsolutePosition(), kRows - 1);
    }
    static std::vector<int32_t> Walk(ItemsSet& set)
    {
        std::vector<int32_t> ids;
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            ids.push_back(set.m_ID);
        return ids;
    }
};

} // namespace

TEST_F(RecordsetBackgroundKeysTest, TheSetListsTheKeysOfItsOrderAsAReadAtOpenWould)
{
    // Null days at chunk ends, a boundary in lower case, brackets and ASC as the callers write
    // them; a chunk of one key and of many.
    for (const size_t chunk : {size_t(1), size_t(7), size_t(1000)}) {
        detail::KeyReadTuning().chunk = chunk;
        for (const QString& sort : {QStringLiteral("[Plot], [Day], [Code]"), QStringLiteral("Plot ASC,Day,[Code] asc"),
                                    QStringLiteral("[Code]")}) {
            SCOPED_TRACE((sort + QStringLiteral(" chunk %1").arg(chunk)).toStdString());
            ExpectAllKeys(sort, true);
        }
    }
}

TEST_F(RecordsetBackgroundKeysTest, WhileTheKeysAreReadEveryRuleHolds)
{
    const std::vector<int32_t> expected = Expected("[Plot],[Day],[Code]");
    detail::KeyReader::Hold(true);
    const long started = detail::KeyReader::Started();
    ItemsSet set(&t.Db());
    set.m_strSort = "[Plot],[Day],[Code]";
    set.Open();
    EXPECT_EQ(detail::KeyReader::Started(), started + 1);
    // The first records and the count without waiting for the rest.
    EXPECT_EQ(set.GetRecordCount(), kRows);
    EXPECT_EQ(set.m_ID, expected[0]);
    set.Move(4);
    EXPECT_EQ(set.m_ID, expected[4]);
    EXPECT_EQ(set.GetAbsolutePosition(), 4);
    const Bookmark early = set.GetBookmark();
    EXPECT_FALSE(set.IsBOF());
    EXPECT_FALSE(set.IsEOF());
    // Beyond the first keys: the set reads them when asked.
    set.SetAbsolutePosition(250);
    EXPECT_EQ(set.m_ID, expected[250]);
    set.SetBookmark(early);
    EXPECT_EQ(set.m_ID, expected[4]);
    const Bookmark late = [&] {
        set.SetAbsolutePosition(200);
        return set.GetBookmark();
    }();
    set.MoveLast();
    EXPECT_EQ(set.m_ID, expected.back());
    set.SetBookmark(late);
    EXPECT_EQ(set.GetAbsolutePosition(), 200);
}

TEST_F(RecordsetBackgroundKeysTest, FindsAndMovesToTheEndWaitForTheKeys)
{
    const std::vector<int32_t> expected = Expected("[Code]");
    struct Case {
        const char* what;
        std::function<void(ItemsSet&)> act;
        long position;
    };
    const std::vector<Case> cases = {
        {"FindFirst", [](ItemsSet& s) { EXPECT_TRUE(s.FindFirst("[Code]='C0010'")); }, 9},
        {"FindLast", [](ItemsSet& s) { EXPECT_TRUE(s.FindLast("[Code] Like 'C00*'")); }, 98},
        {"FindNext", [](ItemsSet& s) { EXPECT_TRUE(s.FindNext("[Code]>='C0290'")); }, 289},
        {"MoveLast", [](ItemsSet& s) { s.MoveLast(); }, kRows - 1},
        {"Move past the first keys", [](ItemsSet& s) { s.Move(120); }, 120},
        {"walk past the first keys", [](ItemsSet& s) { for (int i = 0; i < 15; ++i) s.MoveNext(); }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        detail::KeyReader::Hold(true);
        ItemsSet set(&t.Db());
        set.m_strSort = "[Code]";
        set.Open();
        c.act(set);
        EXPECT_EQ(set.GetAbsolutePosition(), c.position);
        EXPECT_EQ(set.m_ID, expected[size_t(c.position)]);
        EXPECT_EQ(set.GetRecordCount(), kRows);
    }
    // Past the last record.
    ItemsSet set(&t.Db());
    set.m_strSort = "[Code]";
    set.Open();
    set.Move(kRows);
    EXPECT_TRUE(set.IsEOF());
    set.MovePrev();
    EXPECT_EQ(set.m_ID, expected.back());
}

TEST_F(RecordsetBackgroundKeysTest, ChangesWhileTheKeysAreReadKeepTheListAndARequeryShowsThem)
{
    const std::vector<int32_t> before = Expected("[Code]");
    detail::KeyReader::Hold(true);
    ItemsSet set(&t.Db());
    set.m_strSort = "[Code]";
    set.Open();
    // An edit that moves a record of the first keys to the end of the order, and a delete;
    // neither waits for the reader.
    set.Move(2);
    const int32_t edited = set.m_ID;
    set.Edit();
    set.m_Code = "Z9999";
    set.Update();
    set.MoveNext();
    const int32_t deleted = set.m_ID;
    set.Delete();
    // A record another connection deletes among the keys not read yet.
    t.Exec(QStringLiteral("DELETE FROM Items WHERE ID=%1").arg(before[150]));

    // The records stay where they were; the one deleted through the set is skipped, the one
    // gone elsewhere is not listed.
    std::vector<int32_t> expected;
    for (int32_t id : before)
        if (id != deleted && id != before[150])
            expected.push_back(id);
    EXPECT_EQ(Walk(set), expected);
    EXPECT_EQ(set.GetRecordCount(), kRows - 2);

    set.Requery();
    std::vector<int32_t> after = Expected("[Code]");
    EXPECT_EQ(Walk(set), after);
    EXPECT_EQ(after.back(), edited);
    EXPECT_EQ(set.GetRecordCount(), kRows - 2);
}

TEST_F(RecordsetBackgroundKeysTest, ClosingOrRequeryingWhileTheKeysAreReadEndsTheReader)
{
    detail::KeyReader::Hold(true);
    QElapsedTimer clock;
    clock.start();
    {
        ItemsSet set(&t.Db());
        set.m_strSort = "[Code]";
        set.Open();
        set.Requery();
        EXPECT_EQ(set.GetAbsolutePosition(), 0);
        set.Close();
        EXPECT_FALSE(set.IsOpen());
        set.Open();
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(t.Exec("UPDATE Items SET Code='Q' WHERE ID=1"), 1);
}

TEST_F(RecordsetBackgroundKeysTest, SmallTablesFiltersAndOpenTransactionsReadAllKeysAtOpen)
{
    const std::vector<int32_t> expected = Expected("[Code]");
    detail::KeyReader::Hold(true);
    const long started = detail::KeyReader::Started();
    ItemsSet filtered(&t.Db());
    filtered.m_strSort = "[Code]";
    filtered.m_strFilter = "[Code] Like 'C01*'";
    filtered.Open();
    EXPECT_EQ(filtered.GetRecordCount(), 100);

    t.Db().BeginTrans();
    t.Exec("INSERT INTO Items(Code) VALUES('A0000')");
    ItemsSet inside(&t.Db());
    inside.m_strSort = "[Code]";
    inside.Open();
    EXPECT_EQ(inside.GetRecordCount(), kRows + 1);
    inside.MoveLast();
    EXPECT_EQ(inside.m_ID, expected.back());
    inside.Close();
    t.Db().Rollback();

    detail::KeyReadTuning().backgroundRows = 100000;
    ItemsSet small(&t.Db());
    small.m_strSort = "[Code]";
    small.Open();
    small.MoveLast();
    EXPECT_EQ(small.m_ID, expected.back());
    EXPECT_EQ(detail::KeyReader::Started(), started);
}

TEST_F(RecordsetBackgroundKeysTest, ASetThatWaitsForItsReaderUnderItsOwnWriteLockReadsTheRestItself)
{
    detail::KeyReader::Hold(true);
    ItemsSet set(&t.Db());
    set.m_strSort = "[Code]";
    set.Open();
    // This connection's transaction outgrows its page cache: it holds the file's exclusive
    // lock, which the reader cannot get past.
    t.Exec("PRAGMA cache_size=2");
    t.Db().BeginTrans();
    t.Exec("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c WHERE i<3000) "
           "INSERT INTO Items(Code,Plot) SELECT 'Z'||i, hex(randomblob(4)) FROM c");
    QElapsedTimer clock;
    clock.start();
    set.MoveLast();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(set.GetAbsolutePosition(), set.GetRecordCount() - 1);
    t.Db().Rollback();
    t.Exec("PRAGMA cache_size=-2000");
}

// Where an index gives only the first columns of the order, the keys are read in the
// background by that index, each group of its values sorted as it is read; an order that no
// index begins is read at open. Groups larger than a chunk, a group of Null days, a group in
// mixed letter case.
TEST_F(RecordsetBackgroundKeysTest, AnIndexOfTheFirstColumnsOfTheOrderGivesTheKeysInTheBackground)
{
    t.Exec("DROP INDEX ItemsPlotDay");
    t.Exec("CREATE INDEX ItemsPlot ON Items (Plot)");
    t.Exec("CREATE INDEX ItemsDay ON Items (Day)");
    t.Exec("UPDATE Items SET Plot='p5' WHERE Plot='P5' AND ID % 2 = 0");
    struct Case {
        const char* sort;
        bool background;
        const char* before = nullptr;   // a statement first
    };
    for (const Case& c : {Case{"[Plot],[Day],[Code]", true}, Case{"[Day],[Plot],[Code]", true},
                          Case{"[Plot] ASC,[Code]", true}, Case{"[Code],[Plot]", true},
                          Case{"[Day],[Plot]", false, "DROP INDEX ItemsDay"}}) {
        if (c.before)
            t.Exec(c.before);
        for (const size_t chunk : {size_t(1), size_t(7), size_t(1000)}) {
            SCOPED_TRACE(QStringLiteral("%1 chunk %2").arg(c.sort).arg(chunk).toStdString());
            detail::KeyReadTuning().chunk = chunk;
            ExpectAllKeys(c.sort, c.background);
        }
    }

    // While the keys are read: the count, positions, bookmarks, an edit and a requery.
    detail::KeyReadTuning().chunk = 7;
    const QString sort = "[Plot],[Day],[Code]";
    const std::vector<int32_t> expected = Expected(sort);
    detail::KeyReader::Hold(true);
    const long started = detail::KeyReader::Started();
    ItemsSet set(&t.Db());
    set.m_strSort = sort;
    set.Open();
    EXPECT_EQ(detail::KeyReader::Started(), started + 1);
    EXPECT_EQ(set.GetRecordCount(), kRows);
    EXPECT_EQ(set.m_ID, expected[0]);
    set.Move(3);
    const Bookmark early = set.GetBookmark();
    set.SetAbsolutePosition(250);
    EXPECT_EQ(set.m_ID, expected[250]);
    set.SetBookmark(early);
    EXPECT_EQ(set.GetAbsolutePosition(), 3);
    EXPECT_EQ(set.m_ID, expected[3]);
    set.Edit();
    set.m_Code = "A0000";
    set.Update();
    EXPECT_EQ(Walk(set), expected);
    set.Requery();
    const std::vector<int32_t> after = Expected(sort);
    EXPECT_NE(after, expected);
    EXPECT_EQ(Walk(set), after);
    set.MoveLast();
    EXPECT_EQ(set.m_ID, after.back());
    EXPECT_EQ(set.GetRecordCount(), kRows);
}
