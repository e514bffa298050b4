// Opening, creating and sharing database files; statements, transactions and the lock.
#include "DaoFixtures.h"
#include "dao/ConnectionInt.h"
#include "dao/Database.h"
#include "dao/StatementInt.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace dao;
using dao::test::ErrorOf;

namespace {

// Gives every test built on it a temporary directory of its own and, at path, a database file with
// an empty table t. SetUp creates the file through a Database that goes out of scope before the
// test body starts, so each test opens the file afresh through its own objects. Several of these
// work side by side where sharing or locking is checked, and Count reads back what the file holds.
// Nothing carries over between tests, since the directory is removed with the fixture object.
class DatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;
    void SetUp() override
    {
        path = dir.filePath("test.sqlite");
        Database db;
        db.Create(path);
        // Column b is UNIQUE under NOCASE, so 'x' and 'X' are the same key. Rows inserted with a
        // alone leave b NULL, and SQLite lets a unique column hold many NULLs, so such inserts
        // never collide.
        detail::ExecRaw(db.Handle(), "CREATE TABLE t(a INTEGER, b TEXT COLLATE NOCASE UNIQUE)");
    }
    // Returns the first column of the first row as a number, whatever the query is. Besides
    // counting rows, the tests use it to read a single value or a sum(a).
    long Count(Database& db, const QString& sql = "SELECT count(*) FROM t")
    {
        detail::Statement st(db.Handle(), sql);
        st.Step();
        return long(st.Int64(0));
    }
};

// Runs this test binary once more as a helper process that opens `path` (exclusive or not)
// and reports the error number through its exit code.
int OpenInOtherProcess(const QString& path, bool exclusive)
{
    QProcess p;
    // The child starts from a copy of this process's environment with two variables added, so it
    // still finds whatever the binary needs to run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KAVRO_DAO_LOCK_HELPER", path);
    env.insert("KAVRO_DAO_LOCK_EXCLUSIVE", exclusive ? "1" : "0");
    p.setProcessEnvironment(env);
    // The filter limits the child to the helper test below. Without it the child would run the
    // whole suite, including the tests that start children.
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=DatabaseLockHelper.OpenFromEnvironment"});
    p.waitForFinished(60000);
    return p.exitCode();
}

} // namespace

// In an ordinary run the variable is not set and the test skips itself. Only a child started by
// OpenInOtherProcess gets past that point, and it ends inside the test.
TEST(DatabaseLockHelper, OpenFromEnvironment)
{
    const QString path = qEnvironmentVariable("KAVRO_DAO_LOCK_HELPER");
    if (path.isEmpty())
        GTEST_SKIP() << "helper of the lock tests";
    const bool exclusive = qEnvironmentVariable("KAVRO_DAO_LOCK_EXCLUSIVE") == "1";
    Database db;
    const int number = ErrorOf([&] { db.Open(path, exclusive); });
    // Ends the process at once, so the test runner cannot replace the exit code with its own. The
    // codes are 45 for a file in use, 0 for a successful open and 1 for any other error. No
    // destructors run, so db is never closed here and its lock has to end with the process.
    std::_Exit(number == kErrInUse ? 45 : number == 0 ? 0 : 1);
}

TEST_F(DatabaseTest, OpenFailsClearlyAndNeverCreates)
{
    Database db;
    const QString missing = dir.filePath("missing.sqlite");
    EXPECT_EQ(ErrorOf([&] { db.Open(missing); }), kErrCannotOpen);
    // SQLite's plain open call creates a missing file, so the failed Open must also be shown to
    // have left nothing behind.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(ErrorOf([&] { db.Open(kNoDatabase); }), kErrCannotOpen);
    EXPECT_FALSE(db.IsOpen());

    QFile text(dir.filePath("notes.sqlite"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are long enough to contain a database header but do not begin with
    // SQLite's signature.
    text.write(QByteArray(4096, 'x'));
    text.close();
    EXPECT_EQ(ErrorOf([&] { db.Open(text.fileName()); }), kErrNotDatabase);
    EXPECT_FALSE(db.IsOpen());
    // A SQLite file that is not a database of ours.
    {
        // Made through the SQLite API directly, so the file is valid SQLite but has nothing that
        // Create would have put there. It has to fail with the same number as the text file.
        sqlite3* raw = nullptr;
        sqlite3_open(dir.filePath("foreign.sqlite").toUtf8().constData(), &raw);
        sqlite3_exec(raw, "CREATE TABLE x(a)", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    EXPECT_EQ(ErrorOf([&] { db.Open(dir.filePath("foreign.sqlite")); }), kErrNotDatabase);

    // Create refuses a file that exists instead of replacing it, and on the next line it does not
    // make missing folders.
    EXPECT_EQ(ErrorOf([&] { db.Create(path); }), kErrDatabaseExists);
    EXPECT_EQ(ErrorOf([&] { db.Create(dir.filePath("no/such/folder.sqlite")); }), kErrCannotOpen);
}

TEST_F(DatabaseTest, ConnectionIsSharedPerPath)
{
    Database a, b;
    a.Open(path);
    // The same file under another spelling. The two objects can only share a connection if paths
    // are normalised before they are compared.
    b.Open(dir.path() + "/./test.sqlite");
    EXPECT_EQ(a.Handle(), b.Handle());
    EXPECT_EQ(a.Conn().refs, 2);
    a.Execute("INSERT INTO t(a,b) VALUES(1,'x')");
    EXPECT_EQ(Count(b), 1);
    // Closing a drops one of the two references, and b must go on reading over the connection.
    // Only the close of b, the last user, removes the lock file.
    a.Close();
    EXPECT_TRUE(b.IsOpen());
    EXPECT_EQ(Count(b), 1);
    b.Close();
    EXPECT_FALSE(QFile::exists(path + ".lock"));

    // Settings of every connection.
    b.Open(path);
    // SQLite keeps foreign key enforcement per connection and not in the file, so it has to be
    // switched on at each open.
    detail::Statement fk(b.Handle(), "PRAGMA foreign_keys");
    ASSERT_TRUE(fk.Step());
    EXPECT_EQ(fk.Int64(0), 1);
    detail::Statement journal(b.Handle(), "PRAGMA journal_mode");
    ASSERT_TRUE(journal.Step());
    EXPECT_EQ(journal.Text(0), "delete");
}

TEST_F(DatabaseTest, ExecuteRunsExactlyOneStatement)
{
    Database db;
    db.Open(path);
    // One trailing semicolon still counts as a single statement, while text after it, as in the
    // DELETE and DROP below, is a syntax error.
    db.Execute("INSERT INTO t(a,b) VALUES(1,'x');");
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    // Runs through the dialect translation: the bracketed names are accepted, True is stored as
    // -1, and 'X' finds the row with 'x' because b compares without case.
    db.Execute("UPDATE [t] SET [a]=True WHERE [b]='X'");
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    EXPECT_EQ(Count(db, "SELECT a FROM t"), -1);

    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FROM t; DROP TABLE t"); }), kErrSyntax);
    // The row is still there, so the text was refused before its first statement, the DELETE, took
    // effect.
    EXPECT_EQ(Count(db), 1);
    EXPECT_EQ(ErrorOf([&] { db.Execute(""); }), kErrSyntax);
    EXPECT_EQ(ErrorOf([&] { db.Execute("SELECT * FROM t"); }), kErrCannotExecuteSelect);
    // An unknown column name is reported as a missing parameter, whereas an unknown table, on the
    // next line, has an error of its own.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE t SET nosuch=1"); }), kErrTooFewParameters);
    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FROM nosuch"); }), kErrNoSuchTable);
    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FORM t"); }), kErrSyntax);
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE t SET b='open"); }), kErrSyntax);
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE t SET b=[open"); }), kErrSyntax);

    // A failing statement changes nothing.
    db.Execute("INSERT INTO t(a,b) VALUES(2,'y')");
    // The rows hold 'x' and 'y'. Setting both to 'Y' breaks the unique key, since 'Y' equals 'y'
    // under NOCASE, and the row with 'x' must keep its value.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE t SET b='Y' WHERE 1"); }), kErrDuplicateKey);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM t WHERE b='x'"), 1);
    // Autocommit being on shows that the failed statement left no transaction open behind it.
    EXPECT_TRUE(sqlite3_get_autocommit(db.Handle()));
    // A deeply nested expression is refused as too complex, not a crash.
    QString deep = "DELETE FROM t WHERE ";
    // Builds (a=0 OR (a=1 OR ... 1=0)) with 3000 open parentheses, closed again by the line after
    // the loop. SQLite's default limit for expression depth is 1000.
    for (int i = 0; i < 3000; ++i)
        deep += "(a=" + QString::number(i) + " OR ";
    deep += "1=0" + QString(3000, ')');
    const int n = ErrorOf([&] { db.Execute(deep); });
    EXPECT_TRUE(n == kErrQueryTooComplex) << n;
    EXPECT_EQ(Count(db), 2);
}

TEST_F(DatabaseTest, ReadOnlyOpenRefusesWrites)
{
    Database rw, ro;
    rw.Open(path);
    // The second argument asks for exclusive use and the third for read-only. Being read-only
    // belongs to the object: rw has the same file open and may still write, and ro sees its row.
    ro.Open(path, false, true);
    EXPECT_FALSE(ro.CanUpdate());
    EXPECT_TRUE(rw.CanUpdate());
    EXPECT_EQ(ErrorOf([&] { ro.Execute("INSERT INTO t(a) VALUES(1)"); }), kErrReadOnly);
    rw.Execute("INSERT INTO t(a) VALUES(1)");
    EXPECT_EQ(Count(ro), 1);
}

TEST_F(DatabaseTest, TransactionsNest)
{
    Database db;
    db.Open(path);
    db.BeginTrans();
    db.Execute("INSERT INTO t(a) VALUES(1)");
    db.BeginTrans();
    db.Execute("INSERT INTO t(a) VALUES(2)");
    // Undoes only the inner level with the 2. The 1 from the outer level stays, the 3 is added by
    // the next inner level, and the sum is 1 + 3 = 4.
    db.Rollback();
    db.BeginTrans();
    db.Execute("INSERT INTO t(a) VALUES(3)");
    db.CommitTrans();
    db.CommitTrans();
    EXPECT_EQ(Count(db, "SELECT sum(a) FROM t"), 4);
    EXPECT_TRUE(sqlite3_get_autocommit(db.Handle()));

    db.BeginTrans();
    db.Execute("INSERT INTO t(a) VALUES(10)");
    // A statement that fails inside a transaction does not end it: the Rollback that follows still
    // finds a level to undo, and the 10 is gone afterwards.
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO nosuch VALUES(1)"); }), kErrNoSuchTable);
    db.Rollback();
    EXPECT_EQ(Count(db, "SELECT sum(a) FROM t"), 4);
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), kErrNoTransaction);
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), kErrNoTransaction);

    // Closing rolls back what this object left open.
    db.BeginTrans();
    db.Execute("INSERT INTO t(a) VALUES(100)");
    db.Close();
    db.Open(path);
    EXPECT_EQ(Count(db, "SELECT sum(a) FROM t"), 4);
}

// A full disk that makes the engine end the whole transaction: every level of it rolls back
// without an error of its own, a journal the engine left is played back at once, and until
// the last level is rolled back nothing is written or committed, each attempt failing with
// the disk's error. The disk is full for the journal too, or for the file alone (the engine
// then leaves the journal for the next reader).
TEST_F(DatabaseTest, ATransactionTheEngineEndedRollsBackLevelByLevel)
{
    ::test::FullDisk disk;   // before the file opens, which takes the default layer
    for (const bool journalToo : {true, false}) {
        SCOPED_TRACE(journalToo ? "journal too" : "file alone");
        Database db;
        db.Open(path);
        // Both rounds use the same file, so the rows of the first have to go before the second, or
        // the counts and sums below would not hold.
        db.Execute("DELETE FROM t");
        db.Execute("INSERT INTO t(a, b) VALUES(1, 'kept')");
        db.SetPageCache(64);   // the inserts spill pages into the file inside the transaction
        db.BeginTrans();
        db.Execute("INSERT INTO t(a) VALUES(2)");
        db.BeginTrans();
        disk.Arm(path, 2, journalToo);
        Error full(0, QString());
        try {
            // Each value is 6000 random hex digits, so the unique key on b is not what stops the
            // loop. 10000 such rows far exceed a cache of 64 pages, and the first error leaves the
            // loop.
            for (int i = 0; i < 10000; ++i)
                db.Execute(QStringLiteral("INSERT INTO t(a, b) VALUES(%1, hex(randomblob(3000)))").arg(i));
        } catch (const Error& e) {
            full = e;
        }
        ASSERT_EQ(full.Number(), kErrResourceExceeded);
        EXPECT_EQ(full.Description(), "System resource exceeded (database or disk is full).");
        // Autocommit is on again although two BeginTrans calls have not been answered. SQLite has
        // dropped both levels while db still has to count them.
        ASSERT_TRUE(sqlite3_get_autocommit(db.Handle())) << "the engine kept the transaction";
        EXPECT_GT(disk.Refused(), 0);
        EXPECT_FALSE(QFile::exists(path + "-journal")) << "the journal was left for the next open";

        // Nothing runs outside the transaction that the callers still hold open.
        for (const auto& write : std::vector<std::function<void()>>{
                 [&] { db.Execute("INSERT INTO t(a) VALUES(3)"); }, [&] { db.BeginTrans(); },
                 [&] { db.CommitTrans(); }}) {
            // CommitTrans has to fail as well, since success would tell the caller that the lost
            // rows were saved. Each attempt repeats the first error's text, not one about a
            // missing transaction.
            try {
                write();
                ADD_FAILURE() << "a write went through after the engine ended the transaction";
            } catch (const Error& e) {
                EXPECT_EQ(e.Description(), full.Description());
            }
        }
        // From here on the disk accepts writes, so a later refusal can only come from what db
        // remembers about the ended transaction.
        disk.Disarm();
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), 0);
        // One of the two levels is still open after the first Rollback, so writing stays refused
        // even with space on the disk. The second Rollback clears the state, and a third has
        // nothing left to undo.
        EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO t(a) VALUES(4)"); }), kErrResourceExceeded);
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), 0);
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), kErrNoTransaction);
        EXPECT_EQ(Count(db), 1);

        // The connection works as before.
        db.BeginTrans();
        db.Execute("INSERT INTO t(a) VALUES(5)");
        db.CommitTrans();
        db.Close();
        Database again;
        again.Open(path);
        // Read through a new object after the close: 1 from the row 'kept' and 5 from the last
        // transaction. The 2 and the 4 must not appear.
        EXPECT_EQ(Count(again, "SELECT sum(a) FROM t"), 6);
        detail::Statement check(again.Handle(), "PRAGMA integrity_check");
        ASSERT_TRUE(check.Step());
        EXPECT_EQ(check.Text(0), "ok");
    }
}

// A disk that fills while a new file is made, at any point of it: the error is the disk's,
// never one of the clean-up after it.
TEST_F(DatabaseTest, ANewFileOnAFullDiskFailsWithTheDisksError)
{
    ::test::FullDisk disk;
    int failed = 0;
    for (int writes = 0; writes < 40; ++writes) {
        SCOPED_TRACE(writes);
        // A new name for each round, so a file left by an earlier failure cannot make Create fail
        // because the file exists.
        const QString made = dir.filePath(QStringLiteral("new%1.sqlite").arg(writes));
        disk.Arm(made, writes);
        Database db;
        try {
            db.Create(made);
        } catch (const Error& e) {
            ++failed;
            EXPECT_EQ(e.Number(), kErrResourceExceeded);
            EXPECT_EQ(e.Description().toStdString(), "System resource exceeded (database or disk is full).");
        }
        // The disk is released while db still exists, so its destructor closes the file on a
        // working disk.
        disk.Disarm();
    }
    // Both outcomes have to occur over the 40 rounds. With no failure the full disk was never met,
    // and with 40 of them no Create got to its end.
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 40) << "no file was ever made";
}

TEST_F(DatabaseTest, ExclusiveOpenExcludesEveryOtherConnection)
{
    {
        Database a, b;
        a.Open(path);
        // Connections are shared per path inside a process, yet an exclusive open must not simply
        // join the one that a holds.
        EXPECT_EQ(ErrorOf([&] { b.Open(path, true); }), kErrInUse);
        EXPECT_FALSE(b.IsOpen());
        EXPECT_EQ(OpenInOtherProcess(path, true), 45);
        EXPECT_EQ(OpenInOtherProcess(path, false), 0);
    }
    {
        Database a;
        a.Open(path, true);
        EXPECT_EQ(OpenInOtherProcess(path, false), 45);
        EXPECT_EQ(OpenInOtherProcess(path, true), 45);
    }
    // The block above has closed a, so another process can now take the file for itself.
    EXPECT_EQ(OpenInOtherProcess(path, true), 0);
    Database a;
    // The helper ended without closing its exclusive connection, so this open succeeds only if the
    // lock does not outlive the process that held it.
    a.Open(path, true);
}

TEST(DatabasePath, CurrentDatabasePath)
{
    EXPECT_EQ(CurrentDatabasePath(), kNoDatabase);
    SetCurrentDatabasePath("/tmp/x.sqlite");
    EXPECT_EQ(CurrentDatabasePath(), "/tmp/x.sqlite");
    // The current path is shared by the whole process, so it is put back for tests that run later
    // and for a repeated run, which starts by expecting kNoDatabase.
    SetCurrentDatabasePath(kNoDatabase);
}

namespace {

// Species records by plot, date and name, with the key index beside one-field indexes of
// the name and the date.
dao::test::TableSpec SpeciesRecords()
{
    using dao::test::MakeField;
    using dao::test::MakeIndex;
    IndexInfo key;
    key.name = "Key";
    // The field order matters: an index serves conditions on its leading fields, so this one helps
    // a search by plot and date as well as one by all three.
    key.fields = {{"PlotNumber", false}, {"Date", false}, {"SpeciesName", false}};
    return {"Records",
            {dao::test::CounterField(), MakeField("PlotNumber", dbText, 30), MakeField("Date", dbText, 8),
             MakeField("SpeciesName", dbText, 100), MakeField("Abundance", dbText, 10)},
            {MakeIndex("ID", true, true), MakeIndex("SpeciesName", false, false), MakeIndex("Date", false, false),
             key}};
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the planner's description of the query, one step per line, without running the query
// itself. Column 3 of EXPLAIN QUERY PLAN holds the readable text, which names the index chosen.
QString PlanOf(Database& db, const QString& sql)
{
    detail::Statement st(db.Handle(), "EXPLAIN QUERY PLAN " + sql);
    QString plan;
    while (st.Step())
        plan += st.Text(3) + '\n';
    return plan;
}

long StatRows(Database& db)
{
    // SQLite creates sqlite_stat1 only when statistics are first gathered. Selecting from it
    // before then would be an error, so its absence is looked up first and counts as 0 rows.
    detail::Statement exists(db.Handle(), "SELECT count(*) FROM sqlite_master WHERE name='sqlite_stat1'");
    exists.Step();
    if (exists.Int64(0) == 0)
        return 0;
    detail::Statement st(db.Handle(), "SELECT count(*) FROM sqlite_stat1");
    st.Step();
    return long(st.Int64(0));
}

// 20 species records for each of the plots P000000, P000001, ...
void InsertRecords(Database& db, int plots)
{
    for (int p = 0; p < plots; ++p)
        for (int s = 0; s < 20; ++s)
            db.Execute(QString("INSERT INTO Records (PlotNumber, Date, SpeciesName, Abundance) VALUES "
                               "('P%1', '20240601', 'Species %2', '1')")
                           .arg(p, 6, 10, QChar('0'))
                           .arg(s));
}

// The statistics rows, in their order.
QString StatText(Database& db)
{
    if (StatRows(db) == 0)
        return QString();
    detail::Statement st(db.Handle(), "SELECT tbl, idx, stat FROM sqlite_stat1 ORDER BY rowid");
    QString text;
    while (st.Step())
        text += st.Text(0) + '/' + st.Text(1) + '=' + st.Text(2) + ';';
    return text;
}

} // namespace

TEST(DatabaseStatistics, ABulkChangeLeavesStatisticsThatMakeKeyLookUpsTakeTheKeyIndex)
{
    dao::test::TestDatabase t({SpeciesRecords()});
    Database& db = t.Db();
    // With 100 plots of 20 species, the date alone fits all 2000 rows and 'Species 3' fits 100,
    // while the three fields together fit one. Statistics let the planner see that difference.
    const QString lookUp = "SELECT rowid FROM Records WHERE PlotNumber='P000007' AND Date='20240601' AND "
                           "SpeciesName='Species 3'";
    db.BeginTrans();
    InsertRecords(db, 100);
    // The planner has seen the tables it would look up in.
    PlanOf(db, lookUp);
    // No record has the species 'x', so this changes no row, but it is planned with a condition on
    // all three key fields.
    db.Execute("UPDATE Records SET Abundance='2' WHERE PlotNumber='P000001' AND Date='20240601' AND SpeciesName='x'");
    db.CommitTrans();
    EXPECT_GT(StatRows(db), 0);
    EXPECT_TRUE(PlanOf(db, lookUp).contains("kavro_ix_Records.Key")) << qPrintable(PlanOf(db, lookUp));
}

TEST(DatabaseStatistics, StatisticsBroughtUpToDateInsideATransactionAreWrittenAndUndoneWithIt)
{
    dao::test::TestDatabase t({SpeciesRecords()});
    Database& db = t.Db();
    const QString lookUp = "SELECT rowid FROM Records WHERE PlotNumber='P000007' AND Date='20240601' AND "
                           "SpeciesName='Species 3'";
    // Leaves its transaction open on return, and the caller must end it by Rollback or
    // CommitTrans. It adds 30 * 20 = 600 rows.
    const auto fill = [&db, &lookUp] {
        db.BeginTrans();
        InsertRecords(db, 30);
        PlanOf(db, lookUp);
        db.OptimizeIfChanged();
    };
    const QString before = StatText(db);
    fill();
    EXPECT_NE(StatText(db), before);
    // The statistics are ordinary table rows, so the rollback takes them back together with the
    // records. The second fill then starts from the same state as the first.
    db.Rollback();
    EXPECT_EQ(StatText(db), before);

    fill();
    const QString inside = StatText(db);
    EXPECT_NE(inside, before);
    db.CommitTrans();
    EXPECT_EQ(StatText(db), inside);
    EXPECT_TRUE(PlanOf(db, lookUp).contains("kavro_ix_Records.Key")) << qPrintable(PlanOf(db, lookUp));
}

TEST(DatabaseStatistics, AFileOnlyReadStaysByteForByteAsItWas)
{
    dao::test::TestDatabase t({SpeciesRecords()});
    t.Exec("INSERT INTO Records (PlotNumber, Date, SpeciesName) VALUES ('P1', '20240601', 'Poa annua')");
    const QString path = t.Path();
    // Closes the fixture's own connection, so that the objects opened below are the only users of
    // the file whose bytes are compared.
    t.Db().Close();
    {
        // Without the statistics the structure operations left, a change of structure only.
        Database db;
        db.Open(path);
        detail::ExecRaw(db.Handle(), "DROP TABLE IF EXISTS sqlite_stat1");
    }
    const QByteArray before = FileBytes(path);
    {
        // Reads, a transaction that changes nothing and one that is rolled back.
        Database db;
        db.Open(path);
        EXPECT_EQ(PlanOf(db, "SELECT rowid FROM Records WHERE PlotNumber='P1' AND Date='20240601'").isEmpty(), false);
        db.BeginTrans();
        // No plot is called 'none', so the committed transaction has changed nothing and must not
        // rewrite any part of the file.
        db.Execute("UPDATE Records SET Abundance='3' WHERE PlotNumber='none'");
        db.CommitTrans();
        db.BeginTrans();
        db.Execute("DELETE FROM Records");
        db.Rollback();
    }
    // The block has ended and its Database is closed, so the comparison also covers anything that
    // closing might have written, such as new statistics.
    EXPECT_EQ(FileBytes(path), before);
}
