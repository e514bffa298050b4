// One file shared with other programs: a record changed by another program since the set read
// it is not overwritten silently, and a file the user may not change opens read-only.
#include "DaoFixtures.h"
#include "dao/Recordset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace dao;
using namespace dao::test;

namespace {

TableSpec PlotsTable()
{
    return {"Plots",
            {CounterField(), MakeField("PlotNumber", dbText, 10, dbVariableField, false, "", true, 2),
             MakeField("KavObs", dbText, 20, dbVariableField, true, "", false, 3),
             MakeField("Selection", dbBoolean, 1, dbFixedField, false, "0", false, 4),
             MakeField("PlotSize", dbDouble, 8, dbFixedField, false, "0", false, 5)},
            {MakeIndex("ID", true, true)}};
}

class PlotsSet : public Recordset {
public:
    explicit PlotsSet(Database* db) : Recordset(db) {}
    int32_t m_ID = 0;
    QString m_PlotNumber;
    QString m_KavObs;
    double m_PlotSize = 0;
    QString GetDefaultSQL() const override { return "[Plots]"; }

protected:
    void DoFieldExchange(FieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[PlotNumber]", m_PlotNumber);
        fx.Text("[KavObs]", m_KavObs);
        fx.Double("[PlotSize]", m_PlotSize);
    }
};

// Another program on the same file: a connection of its own, outside the layer.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherProgram() { sqlite3_close_v2(m_db); }
    void Exec(const char* sql)
    {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }

private:
    sqlite3* m_db = nullptr;
};

class SharedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* plot : {"P1", "P2", "P3"})
            t.Exec(QStringLiteral("INSERT INTO Plots(PlotNumber,KavObs) VALUES('%1','S1')").arg(plot));
    }
    QString Stored(const char* plot) { return t.Query(QStringLiteral("SELECT KavObs FROM Plots WHERE PlotNumber='%1'").arg(plot)); }

    TestDatabase t{{PlotsTable()}};
    OtherProgram other{t.Path()};
};

} // namespace

TEST_F(SharedFileTest, AnEditOfARecordAnotherProgramChangedIsRefusedKeptAndStoredBySavingAgain)
{
    // Through the members, as the bound forms save, and through SetFieldValue, as the others.
    for (bool members : {true, false}) {
        SCOPED_TRACE(members);
        PlotsSet rs(&t.Db());
        rs.Open();
        ASSERT_EQ(rs.m_PlotNumber, "P1");
        other.Exec("UPDATE Plots SET KavObs='theirs', PlotSize=2.5 WHERE PlotNumber='P1'");
        rs.Edit();
        if (members)
            rs.m_KavObs = "mine";
        else
            rs.SetFieldValue("[KavObs]", Value(QStringLiteral("mine")));
        EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrWriteConflict);
        EXPECT_EQ(Stored("P1"), "theirs");
        // The edit stays; a second save stores it over the other change.
        EXPECT_EQ(rs.GetEditMode(), dbEditInProgress);
        EXPECT_EQ(rs.GetFieldValue("KavObs").ToText(), members ? "theirs" : "mine");
        EXPECT_EQ(rs.GetFieldValue("PlotSize").ToDouble(), 2.5);
        if (members) {
            EXPECT_EQ(rs.m_KavObs, "mine");
        }
        rs.Update();
        EXPECT_EQ(Stored("P1"), "mine");
        EXPECT_EQ(rs.m_KavObs, "mine");
        t.Exec("UPDATE Plots SET KavObs='S1'");
    }
}

TEST_F(SharedFileTest, AfterARefusedEditCancellingShowsTheOtherProgramsValues)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    other.Exec("UPDATE Plots SET KavObs='theirs', PlotSize=2.5 WHERE PlotNumber='P1'");
    rs.Edit();
    rs.m_KavObs = "mine";
    try {
        rs.Update();
        FAIL() << "no conflict";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), kErrWriteConflict);
        EXPECT_TRUE(e.Description().contains("changed by another user or program")) << e.Description().toStdString();
    }
    rs.CancelUpdate();
    EXPECT_EQ(rs.m_KavObs, "theirs");
    EXPECT_EQ(rs.m_PlotSize, 2.5);
}

TEST_F(SharedFileTest, OnlyAChangeOfTheRecordItselfSinceItWasReadConflicts)
{
    struct Case {
        const char* what;
        const char* before;   // by the other program before the set reads the record
        const char* after;    // by the other program after it read the record
    };
    const Case cases[] = {
        {"another record", nullptr, "UPDATE Plots SET KavObs='theirs' WHERE PlotNumber='P2'"},
        {"the same values", nullptr, "UPDATE Plots SET KavObs='S1' WHERE PlotNumber='P1'"},
        {"a new record", nullptr, "INSERT INTO Plots(PlotNumber) VALUES('P9')"},
        {"before the read", "UPDATE Plots SET KavObs='theirs' WHERE PlotNumber='P1'", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.Exec("UPDATE Plots SET KavObs='S1'");
        if (c.before)
            other.Exec(c.before);
        PlotsSet rs(&t.Db());
        rs.Open();
        if (c.after)
            other.Exec(c.after);
        rs.Edit();
        rs.m_KavObs = "mine";
        rs.Update();
        EXPECT_EQ(Stored("P1"), "mine");
        t.Exec("DELETE FROM Plots WHERE PlotNumber='P9'");
    }
}

TEST_F(SharedFileTest, TheProgramsOwnSetsNeverConflictWithEachOther)
{
    // Both sets share the program's one connection: the later save holds, as before.
    PlotsSet first(&t.Db());
    PlotsSet second(&t.Db());
    first.Open();
    second.Open();
    second.Edit();
    second.m_KavObs = "second";
    second.Update();
    first.Edit();
    first.m_KavObs = "first";
    first.Update();
    EXPECT_EQ(Stored("P1"), "first");
    // A set's own earlier write is what it reads next.
    first.Edit();
    first.m_PlotSize = 4;
    first.Update();
    EXPECT_EQ(t.Query("SELECT KavObs||'/'||PlotSize FROM Plots WHERE PlotNumber='P1'"), "first/4.0");
}

TEST_F(SharedFileTest, ARecordReadInAWalkBeforeAnotherProgramChangedItConflicts)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    rs.MoveNext();
    rs.MoveNext();   // the walk's block holds P2 and P3
    rs.MovePrev();
    ASSERT_EQ(rs.m_PlotNumber, "P2");
    other.Exec("UPDATE Plots SET KavObs='theirs' WHERE PlotNumber IN ('P2','P3')");
    rs.MoveNext();
    rs.Edit();
    rs.m_KavObs = "mine";
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrWriteConflict);
    EXPECT_EQ(Stored("P3"), "theirs");
}

TEST_F(SharedFileTest, ADeleteOfARecordAnotherProgramChangedIsRefused)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    other.Exec("UPDATE Plots SET KavObs='theirs' WHERE PlotNumber='P1'");
    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrWriteConflict);
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "3");
    EXPECT_EQ(rs.m_KavObs, "theirs");
    // Deleting it again, after that look, deletes it.
    rs.Delete();
    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "2");

    // A record the other program deleted already is simply gone.
    rs.MoveNext();
    ASSERT_EQ(rs.m_PlotNumber, "P2");
    other.Exec("DELETE FROM Plots WHERE PlotNumber='P2'");
    rs.Delete();
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue("PlotNumber"); }), kErrRecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.m_PlotNumber, "P3");
    // And an edit of it says so.
    other.Exec("DELETE FROM Plots WHERE PlotNumber='P3'");
    rs.Edit();
    rs.m_KavObs = "mine";
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrRecordDeleted);
}

TEST_F(SharedFileTest, ARecordTheSetStepsAwayFromAndBackToKeepsTheRowItReadAndShowed)
{
    // Callers step away and back without showing anything: a command state asks for a next
    // record, a list fills its page. Another program's change in between is not taken over
    // silently, also after the program's own writes; the save of what was shown is refused.
    struct Case {
        const char* what;
        const char* plot;
        std::function<void(PlotsSet&)> away;
    };
    const Case cases[] = {
        {"next and back", "P1", [](PlotsSet& rs) { rs.MoveNext(); rs.MovePrev(); }},
        {"past the last and back", "P3", [](PlotsSet& rs) { rs.MoveNext(); rs.MovePrev(); }},
        {"a walk and its bookmark", "P2",
         [](PlotsSet& rs) {
             const Bookmark here = rs.GetBookmark();
             rs.MoveFirst();
             while (!rs.IsEOF())
                 rs.MoveNext();
             rs.SetBookmark(here);
         }},
    };
    for (bool ownWrite : {false, true}) {
        for (bool deleting : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (ownWrite ? ", own write" : "") + (deleting ? ", delete" : ""));
                t.Exec("UPDATE Plots SET KavObs='S1'");
                PlotsSet rs(&t.Db());
                rs.Open();
                ASSERT_TRUE(rs.FindFirst(QStringLiteral("[PlotNumber]='%1'").arg(c.plot)));
                other.Exec("UPDATE Plots SET KavObs='theirs'");
                if (ownWrite)
                    t.Exec("UPDATE Plots SET PlotSize=PlotSize WHERE PlotNumber='P2'");
                c.away(rs);
                ASSERT_EQ(rs.m_PlotNumber, c.plot);
                EXPECT_EQ(rs.m_KavObs, "S1");
                if (deleting) {
                    EXPECT_EQ(ErrorOf([&] { rs.Delete(); }), kErrWriteConflict);
                    EXPECT_EQ(t.Query("SELECT count(*) FROM Plots"), "3");
                } else {
                    rs.Edit();
                    rs.m_KavObs = "mine";
                    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), kErrWriteConflict);
                    rs.CancelUpdate();
                }
                EXPECT_EQ(Stored(c.plot), "theirs");
                EXPECT_EQ(rs.m_KavObs, "theirs");
                // Shown now, the record is stored over at the next save, also after stepping.
                c.away(rs);
                EXPECT_EQ(rs.m_KavObs, "theirs");
                rs.Edit();
                rs.m_KavObs = "mine";
                rs.Update();
                EXPECT_EQ(Stored(c.plot), "mine");
            }
        }
    }
}

TEST_F(SharedFileTest, ARecordReadAgainOnPurposeShowsTheOtherProgramsChange)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    other.Exec("UPDATE Plots SET KavObs='theirs'");
    rs.MoveNext();
    rs.MovePrev();
    EXPECT_EQ(rs.m_KavObs, "S1");
    rs.Move(0);
    EXPECT_EQ(rs.m_KavObs, "theirs");
    rs.MoveNext();
    rs.MovePrev();
    EXPECT_EQ(rs.m_KavObs, "theirs");
    rs.Edit();
    rs.m_KavObs = "mine";
    rs.Update();
    EXPECT_EQ(Stored("P1"), "mine");
    // Opened again, the set reads every record anew.
    other.Exec("UPDATE Plots SET KavObs='theirs again'");
    rs.MoveNext();
    rs.Requery();
    EXPECT_EQ(rs.m_KavObs, "theirs again");
}

TEST_F(SharedFileTest, ARecordAboutToBeShownIsReadAgainOnlyWhenAnotherProgramChangedTheFile)
{
    // A row of a block read before the change.
    PlotsSet rs(&t.Db());
    rs.Open();
    rs.MoveNext();   // P2 and P3 read in one block
    other.Exec("UPDATE Plots SET KavObs='theirs'");
    rs.MoveNext();
    ASSERT_EQ(rs.m_PlotNumber, "P3");
    EXPECT_EQ(rs.m_KavObs, "S1");
    rs.ReadAgainIfChanged();
    EXPECT_EQ(rs.m_PlotNumber, "P3");
    EXPECT_EQ(rs.m_KavObs, "theirs");
    // A record pinned by a step away and back.
    rs.MoveFirst();
    rs.Move(0);
    other.Exec("UPDATE Plots SET KavObs='theirs again'");
    rs.MoveNext();
    rs.MovePrev();
    ASSERT_EQ(rs.m_PlotNumber, "P1");
    EXPECT_EQ(rs.m_KavObs, "theirs");
    rs.ReadAgainIfChanged();
    EXPECT_EQ(rs.m_KavObs, "theirs again");
    rs.Edit();
    rs.m_KavObs = "mine";
    rs.Update();
    EXPECT_EQ(Stored("P1"), "mine");
    // Nothing changed since: the values stay and no row is read.
    rs.m_KavObs = "as shown";
    rs.ReadAgainIfChanged();
    EXPECT_EQ(rs.m_KavObs, "as shown");
    // A record that program deleted, still in a block read before, is passed over in the
    // direction given.
    rs.MoveLast();
    rs.MovePrev();   // P1 and P2 read in one block
    rs.MovePrev();
    other.Exec("DELETE FROM Plots WHERE PlotNumber='P2'");
    rs.MoveNext();
    ASSERT_EQ(rs.m_PlotNumber, "P2");
    rs.ReadAgainIfChanged(+1);
    EXPECT_EQ(rs.m_PlotNumber, "P3");
    EXPECT_EQ(rs.GetAbsolutePosition(), 1);
}

TEST_F(SharedFileTest, ABulkStatementIsNotTested)
{
    PlotsSet rs(&t.Db());
    rs.Open();
    other.Exec("UPDATE Plots SET KavObs='theirs'");
    t.Db().BeginTrans();
    t.Db().Execute("UPDATE [Plots] SET [KavObs]='all'");
    t.Db().CommitTrans();
    EXPECT_EQ(Stored("P1"), "all");
}

// ---------------------------------------------------------------------------------------------
// Files the user may not change

namespace {

QByteArray Hash(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

void SetMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

TEST(ReadOnlyFile, AFileOrFolderMarkedReadOnlyOpensReadOnlyShowsItsRecordsAndIsNeverWritten)
{
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder 555" : "file 444");
        QTemporaryDir temp;
        const QString dir = temp.filePath("ro");
        ASSERT_TRUE(QDir().mkdir(dir));
        const QString path = dir + "/ro.sqlite";
        {
            TestDatabase t{{PlotsTable()}};
            t.Exec("INSERT INTO Plots(PlotNumber,KavObs) VALUES('P1','S1'),('P2','S2')");
            t.Db().Close();
            ASSERT_TRUE(QFile::copy(t.Path(), path));
        }
        EXPECT_TRUE(MayWrite(path));
        SetMode(path, folder ? 0644 : 0444);
        SetMode(dir, folder ? 0555 : 0755);
        const QByteArray before = Hash(path);
        EXPECT_FALSE(MayWrite(path));
        {
            Database db;
            db.Open(path);
            EXPECT_FALSE(db.CanUpdate());
            EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE [Plots] SET [KavObs]='x'"); }), kErrReadOnly);
            db.BeginTrans();
            EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FROM [Plots]"); }), kErrReadOnly);
            db.Rollback();
            PlotsSet rs(&db);
            rs.Open();
            EXPECT_EQ(rs.GetRecordCount(), 2);
            EXPECT_EQ(rs.m_KavObs, "S1");
            EXPECT_FALSE(rs.CanUpdate());
            for (auto write : {+[](PlotsSet& s) { s.Edit(); }, +[](PlotsSet& s) { s.AddNew(); },
                               +[](PlotsSet& s) { s.Delete(); }}) {
                try {
                    write(rs);
                    ADD_FAILURE() << "written";
                } catch (const Error& e) {
                    EXPECT_EQ(e.Number(), kErrReadOnly);
                    EXPECT_EQ(e.Description(), "Cannot update. Database or object is read-only.");
                }
            }
            // Nothing beside the file either: no journal, no lock.
            EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"ro.sqlite"});
        }
        EXPECT_EQ(Hash(path), before);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"ro.sqlite"});
        SetMode(dir, 0755);
    }
}
