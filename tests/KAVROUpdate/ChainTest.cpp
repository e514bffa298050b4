// The update chain: the version gate, the backup before the first step, each step in a
// transaction of its own, and what the user is told. The check tool is the oracle of the
// structure a run leaves behind.
#include "OldestLayout.h"
#include "schema/SqlQuery.h"
#include "support/ScopedScriptedHost.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include "StructureCheck.h"
#include "UpdateChain.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "schema/DBStructureFunctions.h"
#include "schema/StructureVersion.h"
#include "schema/TabDef.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using schema::test::Rows;
using Outcome = update::ChainResult::Outcome;

namespace {

void SetMark(const QString& path, const QString& version)
{
    dao::Database db;
    db.Open(path);
    db.Execute("UPDATE [Settings] SET [Content]=" + dao::QuoteText(version)
               + " WHERE [Kind]='DBSTRUCTURE'");
}

QString Mark(const QString& path)
{
    return update::StoredVersionMark(path);
}

int StructureErrors(const QString& path)
{
    return check::CheckDatabaseStructure(path).errorCount;
}

// What the steps of a test saw and did.
struct Seen {
    QStringList marks;   // the version mark as each step found it
};
Seen* g_seen = nullptr;

void NoteMark(update::StepContext& c)
{
    if (g_seen)
        g_seen->marks << Rows(c.db, "SELECT Content FROM Settings WHERE Kind='DBSTRUCTURE'").join(",");
}

bool AddsALiteratureRow(update::StepContext& c)
{
    NoteMark(c);
    c.db.Execute("INSERT INTO [Literature] ([LiteratureCode], [LiteratureText]) VALUES ('S1', 'step one')");
    return true;
}

// Changes the structure and the data, then fails in three ways.
void ChangesEverything(update::StepContext& c)
{
    NoteMark(c);
    c.db.Execute("DELETE FROM [Literature]");
    CTabDef td(c.db);
    td.Open("Plots");
    td.CreateField(CDBStructureFunctions::MakeFieldInfo("Extra", dao::dbText, 10, 2, true, "", false, 3));
    td.DeleteField("Locality");
    td.Close();
}
bool ThrowsAfterChanges(update::StepContext& c)
{
    ChangesEverything(c);
    c.db.Execute("UPDATE [NoSuchTable] SET x = 1");
    return true;
}
bool ReturnsFalseAfterChanges(update::StepContext& c)
{
    ChangesEverything(c);
    return false;
}
bool DoesNothing(update::StepContext& c)
{
    NoteMark(c);
    return true;
}

std::vector<update::ChainStep> Steps(update::StepFunction first, update::StepFunction second)
{
    return {{"20191228", "20200110", first}, {"20200110", "20200811", second}};
}

class ChainTest : public ::testing::Test {
protected:
    void SetUp() override { g_seen = &seen; }
    void TearDown() override { g_seen = nullptr; }
    update::ChainResult Run(const QString& path, const std::vector<update::ChainStep>& steps,
                            const update::BackupFunction& backup = update::MakeBackupCopy)
    {
        update::Progress progress;
        progress.show = [this](const QString& text) { shown << text; };
        return update::runUpdateChain(path, progress, steps, backup);
    }
    test::ScopedScriptedHost host;
    test::TestDatabase t;
    QStringList shown;
    Seen seen;
};

} // namespace

TEST(Chain, HoldsEveryStepInVersionOrder)
{
    const std::vector<update::ChainStep>& chain = update::Chain();
    ASSERT_EQ(chain.size(), 123u);
    EXPECT_STREQ(chain.front().from, schema::kOldestStructure);
    EXPECT_TRUE(chain.front().createsVersionMark);
    EXPECT_STREQ(chain.back().to, schema::kCurrentStructure);
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_STREQ(chain[i].from, chain[i - 1].to);
        EXPECT_LT(QString::fromLatin1(chain[i].from), QString::fromLatin1(chain[i].to));
        EXPECT_FALSE(chain[i].createsVersionMark);
    }
}

TEST_F(ChainTest, TheGateRefusesWithoutBackupOrChange)
{
    test::TempDir dir;
    const QString notDb = dir.File("notes.sqlite");
    {
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    const QString oldest = dir.File("oldest.sqlite");
    test::BuildOldestLayout(oldest);

    struct Case {
        const char* mark;   // null: the file as it is
        QString path;
        Outcome outcome;
        QString message;
    } cases[] = {
        {nullptr, t.Path(), Outcome::Current, "The database is up-to-date!\n"},
        {nullptr, notDb, Outcome::NoDatabase,
         "Please open the database which you want to update!\nUse menu: File>Open database"},
        {nullptr, dao::kNoDatabase, Outcome::NoDatabase,
         "Please open the database which you want to update!\nUse menu: File>Open database"},
        {"20160609", t.Path(), Outcome::UnknownFormat,
         "The database format is unknown.\nSorry. Nothing to do!"},
        {"20300101", t.Path(), Outcome::UnknownFormat,
         "The database format is unknown.\nSorry. Nothing to do!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + (c.mark ? c.mark : ""));
        if (c.mark)
            SetMark(c.path, c.mark);
        host->ClearMessages();
        const update::ChainResult r = Run(c.path, update::Chain());
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(host->Texts(), QStringList{c.message});
        EXPECT_TRUE(r.backupPath.isEmpty());
        EXPECT_TRUE(shown.isEmpty());
        if (QFileInfo(c.path).isFile()) {
            EXPECT_TRUE(update::LatestBackup(c.path).isEmpty());
        }
    }
    EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(oldest, true), schema::kOldestStructure);

    // A chain with a step that is not built refuses with the first missing step.
    SetMark(t.Path(), "20191228");
    host->ClearMessages();
    const update::ChainResult r = Run(t.Path(), Steps(DoesNothing, nullptr));
    EXPECT_EQ(r.outcome, Outcome::Incomplete);
    EXPECT_EQ(host->Texts(), QStringList{"The database is of version 20191228. This KAVROUpdate cannot update it yet: "
                                         "the update from 20200110 to 20200811 is not part of it.\nThe database is "
                                         "left as it is. Sorry. Nothing to do!"});
    EXPECT_TRUE(seen.marks.isEmpty());
    EXPECT_EQ(Mark(t.Path()), "20191228");
}

TEST(Chain, EveryStepIsBuilt)
{
    for (const update::ChainStep& step : update::Chain())
        EXPECT_NE(step.run, nullptr) << step.from;
}

TEST_F(ChainTest, AnInvalidMarkPointsToTheBackup)
{
    SetMark(t.Path(), "invalid");
    EXPECT_EQ(Run(t.Path(), update::Chain()).outcome, Outcome::Invalid);
    EXPECT_EQ(host->LastText(),
              "The database is marked 'invalid': an earlier update run failed and did not "
              "finish.\nPlease look for its backup, a file like 'testBackup1.sqlite' in the same "
              "folder: it holds the last valid state of the database.");
    // With backups beside it, the newest is named.
    for (const char* name : {"testBackup1.sqlite", "testBackup12.sqlite", "testBackup3.sqlite"})
        QFile::copy(t.Path(), t.File(name));
    Run(t.Path(), update::Chain());
    EXPECT_TRUE(host->LastText().contains("Please use its backup '" + t.File("testBackup12.sqlite") + "'"))
        << host->LastText().toStdString();
    EXPECT_TRUE(seen.marks.isEmpty());
}

TEST_F(ChainTest, StepsRunInOrderAfterOneBackup)
{
    SetMark(t.Path(), "20191228");
    const update::ChainResult r = Run(t.Path(), Steps(DoesNothing, DoesNothing));
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.stepsRun, 2);
    EXPECT_EQ(shown, (QStringList{"..a backup file is being created..",
                                  "..update from 20191228 to 20200110..",
                                  "..update from 20200110 to 20200811.."}));
    // Each step finds the mark "invalid" inside its own transaction.
    EXPECT_EQ(seen.marks, (QStringList{"invalid", "invalid"}));
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(CDBStructureFunctions::CheckDatabaseVersion(t.Path(), true), schema::kVersionCurrent);
    // The backup holds the state before the first step.
    EXPECT_EQ(r.backupPath, t.File("testBackup1.sqlite"));
    EXPECT_EQ(Mark(r.backupPath), "20191228");
    EXPECT_EQ(StructureErrors(t.Path()), 0);

    // A second run finds the database current.
    host->ClearMessages();
    EXPECT_EQ(Run(t.Path(), Steps(DoesNothing, DoesNothing)).outcome, Outcome::Current);
    EXPECT_EQ(update::LatestBackup(t.Path()), t.File("testBackup1.sqlite"));
}

TEST_F(ChainTest, TheRunPicksUpAtTheDatabasesVersion)
{
    SetMark(t.Path(), "20200110");
    const update::ChainResult r = Run(t.Path(), Steps(AddsALiteratureRow, DoesNothing));
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.stepsRun, 1);
    EXPECT_TRUE(shown.contains("..update from 20200110 to 20200811.."));
    EXPECT_FALSE(shown.contains("..update from 20191228 to 20200110.."));
}

TEST_F(ChainTest, NoBackupNoUpdate)
{
    SetMark(t.Path(), "20191228");
    const update::ChainResult r =
        Run(t.Path(), Steps(AddsALiteratureRow, DoesNothing),
            [](const QString&, QString&) { return false; });
    EXPECT_EQ(r.outcome, Outcome::NoBackup);
    EXPECT_EQ(host->Texts(), QStringList{"No backup, no update!"});
    EXPECT_TRUE(seen.marks.isEmpty());
    EXPECT_EQ(Mark(t.Path()), "20191228");
    EXPECT_EQ(shown, QStringList{"..a backup file is being created.."});
}

TEST_F(ChainTest, AFailingStepIsUndoneAndReported)
{
    struct Case {
        update::StepFunction second;
        const char* reason;
    } cases[] = {
        {ThrowsAfterChanges, "cannot find the input table or query 'NoSuchTable'"},
        {ReturnsFalseAfterChanges, "The step stopped after its message."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        test::TestDatabase db(false);
        SetMark(db.Path(), "20191228");
        host->ClearMessages();
        shown.clear();
        const update::ChainResult r = Run(db.Path(), Steps(AddsALiteratureRow, c.second));
        EXPECT_EQ(r.outcome, Outcome::StepFailed);
        EXPECT_EQ(r.stepsRun, 1);
        EXPECT_EQ(r.failedFrom, "20200110");
        // The first step stays done; the second is undone completely, its structure
        // changes included, and the file keeps the version it had before it.
        EXPECT_EQ(Mark(db.Path()), "20200110");
        dao::Database check;
        check.Open(db.Path());
        EXPECT_EQ(Rows(check, "SELECT LiteratureCode FROM Literature WHERE LiteratureCode='S1'"),
                  QStringList{"S1"});
        check.Close();
        EXPECT_EQ(StructureErrors(db.Path()), 0);
        ASSERT_EQ(host->Messages().size(), 1u);
        const QString text = host->LastText();
        EXPECT_TRUE(text.startsWith("The update from 20200110 to 20200811 failed:\n")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason, Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_TRUE(text.contains("the database keeps version 20200110"));
        EXPECT_TRUE(text.endsWith("The backup made before the update: '" + db.File("testBackup1.sqlite") + "'."));
        EXPECT_EQ(shown.last(), "..update from 20200110 to 20200811..");
    }
}

TEST_F(ChainTest, AFileTheUserMayNotChangeIsRefusedBeforeTheBackup)
{
    SetMark(t.Path(), "20191228");
    QFile::setPermissions(t.Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const update::ChainResult r = Run(t.Path(), Steps(AddsALiteratureRow, DoesNothing));
    QFile::setPermissions(t.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(r.outcome, Outcome::ReadOnly);
    EXPECT_EQ(host->Texts(), QStringList{"The database\n'" + t.Path()
                                         + "'\nis read-only: you may not change this file, so it cannot be "
                                           "updated.\nThe database is left as it is."});
    EXPECT_TRUE(r.backupPath.isEmpty());
    EXPECT_TRUE(update::LatestBackup(t.Path()).isEmpty());
    EXPECT_TRUE(seen.marks.isEmpty());
    EXPECT_EQ(Mark(t.Path()), "20191228");
}
