// New, Open, Save as and Reset settings through the scripted host.
#include "ShellFixture.h"

#include "dao/Recordset.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "startpanel/StartPanelFormView.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace shelltest;

namespace {

// The tables of a database file with their row counts: a copy has the same.
QStringList TablesOf(const QString& path)
{
    dao::Database db;
    db.Open(path, false, true);
    QStringList out;
    for (const QString& t : db.TableNames()) {
        dao::Recordset set(&db);
        set.Open(dao::dbOpenSnapshot, "SELECT count(*) FROM [" + t + "]");
        out << t + ':' + set.GetFieldValue(0).ToText();
    }
    return out;
}

QString StoredDatabase()
{
    return Profile(CKAVROBaseApp::kProgramName).GetString("Database", "DBFilename");
}

QString PanelLine(CMainFrame* main)
{
    auto* panel = dynamic_cast<CStartPanelFormView*>(main->GetActiveView());
    auto* line = panel ? qobject_cast<QLabel*>(panel->Control(1690)) : nullptr;
    return line ? line->text() : QString();
}

bool IsCurrentDatabase(const QString& path)
{
    return CDBStructureFunctions::CheckDatabaseVersion(path, true) == "current";
}

} // namespace

TEST_F(ShellTest, NewDatabaseBecomesCurrent)
{
    Start();
    test::TempDir dir;
    const QString path = dir.File("Project.sqlite");
    host->QueueFile(path);
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_NEW_DATABASE));
    ASSERT_EQ(host->FileRequests().size(), 1u);
    EXPECT_TRUE(host->FileRequests()[0].save);
    EXPECT_EQ(host->FileRequests()[0].fileName, "*.sqlite");
    EXPECT_TRUE(IsCurrentDatabase(path));
    EXPECT_EQ(app->DatabasePath(), path);
    EXPECT_EQ(StoredDatabase(), path);
    EXPECT_EQ(main->windowTitle(), "Project......KAVROBase, 2021");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].caption, "New database");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(PanelLine(main), "Current database: " + CStartPanelFormView::CurrentDatabaseLine(path).mid(18));
    // The start panel's view buttons follow the database.
    auto* panel = dynamic_cast<CStartPanelFormView*>(main->GetActiveView());
    EXPECT_TRUE(panel->Control(1180)->isEnabled());
    EXPECT_TRUE(panel->Control(1181)->isEnabled());
    EXPECT_TRUE(panel->Control(1182)->isEnabled());
    EXPECT_TRUE(panel->Control(1183)->isEnabled());
}

TEST_F(ShellTest, NewDatabaseOnAnExistingFileKeepsItAsBackup)
{
    Start();
    test::TempDir dir;
    const QString path = dir.Write("Project.sqlite", "old content");
    dir.Write("ProjectBackup1.sqlite", "an earlier backup");
    const QString overwrite =
        "Caution: A file with this name already exists!\nThe content of the file will be "
        "overwritten.\nA backup file will be created.\nPress [Ok] to continue or cancel and "
        "try with another file name.";

    // Cancel at the question brings the dialog back; cancelling it ends the command.
    host->QueueFile(path);
    host->QueueAnswer(ui::Answer::Cancel);
    host->QueueFile(QString());
    main->OnNewDatabase();
    EXPECT_EQ(host->Texts(), QStringList{overwrite});
    EXPECT_EQ(host->Messages().at(0).icon, ui::Icon::Warning);
    EXPECT_EQ(test::TempDir::Read(path), "old content");
    EXPECT_EQ(app->DatabasePath(), "no database");

    host->ClearMessages();
    host->QueueFile(path);
    host->QueueAnswer(ui::Answer::Ok);
    main->OnNewDatabase();
    EXPECT_EQ(host->Texts(), (QStringList{overwrite, "Done"}));
    EXPECT_EQ(test::TempDir::Read(dir.File("ProjectBackup2.sqlite")), "old content");
    EXPECT_EQ(test::TempDir::Read(dir.File("ProjectBackup1.sqlite")), "an earlier backup");
    EXPECT_TRUE(IsCurrentDatabase(path));
    EXPECT_EQ(app->DatabasePath(), path);

    // A creation that fails after the move: the old file is back under its name and
    // nothing switches.
    const QString other = dir.Write("Other.sqlite", "other content");
    host->ClearMessages();
    {
        test::FullDisk disk;
        disk.Arm(dir.File(".Other.sqlite."));   // the new file is made beside its name first
        host->QueueFile(other);
        host->QueueAnswer(ui::Answer::Ok);
        main->OnNewDatabase();
    }
    ASSERT_EQ(host->Texts().size(), 2);
    EXPECT_EQ(host->Texts()[0], overwrite);
    EXPECT_NE(host->Texts()[1], "Done");
    EXPECT_EQ(test::TempDir::Read(other), "other content");
    EXPECT_FALSE(QFileInfo::exists(dir.File("OtherBackup1.sqlite")));
    EXPECT_EQ(app->DatabasePath(), path);
}

TEST_F(ShellTest, OpenDatabaseChecksTheFileAndAlwaysTellsTheViews)
{
    test::TestDatabase good(false, true, "Good.sqlite");
    test::TestDatabase older(false, true, "Older.sqlite");
    {
        dao::Database db;
        db.Open(older.Path());
        db.Execute("UPDATE Settings SET Content = '20190101' WHERE Kind = 'DBSTRUCTURE'");
    }
    Start();

    // Cancel: nothing changes, the panel still hears of it.
    auto* panel = dynamic_cast<StubView*>(main->OpenOrActivateView(*form));
    ASSERT_NE(panel, nullptr);
    host->QueueFile(QString());
    main->OnOpenDatabase();
    EXPECT_EQ(host->FileRequests().back().fileName, "*.sqlite");
    EXPECT_EQ(app->DatabasePath(), "no database");
    EXPECT_FALSE(Profile(CKAVROBaseApp::kProgramName).Contains("Database", "DBFilename"));
    EXPECT_EQ(PanelLine(main), "Current database: no database");

    host->QueueFile(good.Path());
    main->OnOpenDatabase();
    EXPECT_EQ(app->DatabasePath(), good.Path());
    EXPECT_EQ(StoredDatabase(), good.Path());
    EXPECT_EQ(main->windowTitle(), "Good......KAVROBase, 2021");
    EXPECT_EQ(PanelLine(main), CStartPanelFormView::CurrentDatabaseLine(good.Path()));

    // The dialog starts in the current database's folder; an older file is refused.
    host->QueueFile(older.Path());
    main->OnOpenDatabase();
    EXPECT_EQ(host->FileRequests().back().fileName, QFileInfo(good.Path()).absolutePath() + "/*.sqlite");
    EXPECT_EQ(app->DatabasePath(), good.Path());
    EXPECT_EQ(host->Texts().size(), 1);   // the version check's own refusal
}

TEST_F(ShellTest, SaveAsCopiesAndWorksOnInTheCopy)
{
    test::TestDatabase db;
    Start();
    test::TempDir dir;
    const QString copy = dir.File("Copy.sqlite");
    host->QueueFile(copy);
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_SAVE_DATABASE_AS));
    EXPECT_EQ(host->FileRequests().back().fileName, db.Path());
    EXPECT_TRUE(host->FileRequests().back().confirmOverwrite);
    EXPECT_EQ(TablesOf(copy), TablesOf(db.Path()));
    EXPECT_EQ(app->DatabasePath(), copy);
    EXPECT_EQ(StoredDatabase(), copy);
    EXPECT_EQ(main->windowTitle(), "Copy......KAVROBase, 2021");
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].text, "Done");
    EXPECT_EQ(host->Messages()[0].caption, "Save as");
}

TEST_F(ShellTest, SaveAsOntoAnExistingFileTheUserAgreedToOverwritesIt)
{
    test::TestDatabase db;
    Start();
    test::TempDir dir;
    const QString target = dir.Write("Existing.sqlite", "old file");
    host->QueueFile(target);   // the dialog has asked before the file was chosen
    main->OnSaveDatabaseAs();
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(TablesOf(target), TablesOf(db.Path()));
    EXPECT_FALSE(QFileInfo::exists(target + ".part"));
    EXPECT_EQ(app->DatabasePath(), target);
    EXPECT_EQ(StoredDatabase(), target);
}

TEST_F(ShellTest, SaveAsThatCannotCopyLeavesEverythingAsItWas)
{
    test::TestDatabase db;
    Start();
    test::TempDir dir;
    host->QueueFile(dir.File("no such folder/Copy.sqlite"));
    main->OnSaveDatabaseAs();
    ASSERT_EQ(host->Texts().size(), 1);
    EXPECT_TRUE(host->Texts()[0].startsWith("Copy failed with error "));
    EXPECT_EQ(app->DatabasePath(), db.Path());

    // Without a database the command says so before it asks for a file.
    app->SetDatabasePath("no database");
    EXPECT_TRUE(main->CommandState(CMainFrame::ID_SAVE_DATABASE_AS).m_bEnabled);
    host->ClearMessages();
    const size_t requests = host->FileRequests().size();
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_SAVE_DATABASE_AS));
    EXPECT_EQ(host->Texts(), QStringList{"No database is open.\nPlease open a database with menu: File > Open."});
    EXPECT_EQ(host->FileRequests().size(), requests);
    EXPECT_EQ(app->DatabasePath(), "no database");
}

TEST_F(ShellTest, DatabaseCommandsStopWhileChangesArePending)
{
    test::TestDatabase db;
    Start();
    CView* v = main->OpenOrActivateView(*form);
    dynamic_cast<CKAVROBaseDoc*>(v->GetDocument())->SetFlag(CKAVROBaseDoc::kPlots, true);
    main->OnNewDatabase();
    main->OnOpenDatabase();
    main->OnSaveDatabaseAs();
    EXPECT_TRUE(host->FileRequests().empty());
    EXPECT_EQ(host->Texts().size(), 6);
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_EQ(app->DatabasePath(), db.Path());
}

TEST_F(ShellTest, ResetSettingsClosesTheViewsAndForgetsTheDatabase)
{
    test::TestDatabase db;
    Start();
    main->OpenOrActivateView(*form);
    Profile(CKAVROBaseApp::kProgramName).WriteString("PlotsFilter", "Kind", "3");

    host->QueueAnswer(ui::Answer::No);
    main->OnResetSettings();
    EXPECT_EQ(app->DatabasePath(), db.Path());
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_FALSE(StartPanelIsOpen());

    host->ClearMessages();
    host->QueueAnswer(ui::Answer::Yes);
    const QString caption = CMainFrame::CaptionFor(db.Path());
    EXPECT_TRUE(main->windowTitle().startsWith(caption));
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_RESET_SETTINGS));
    Flush();
    ASSERT_FALSE(host->Messages().empty());
    EXPECT_EQ(host->Messages()[0].text,
              "This function resets all user settings in the windows registry\n"
              "(path of database file, filters, sort criterions, window sizes and positions etc.)\n\n"
              "Are you sure you want to do this now?");
    EXPECT_EQ(host->Messages()[0].caption, "Reset settings?");
    EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(host->Texts().last(), "Done");
    EXPECT_EQ(app->DatabasePath(), "no database");
    EXPECT_TRUE(QFileInfo::exists(db.Path()));
    EXPECT_FALSE(Profile(CKAVROBaseApp::kProgramName).Contains("PlotsFilter", "Kind"));
    EXPECT_FALSE(Profile(CKAVROBaseApp::kProgramName).Contains("Database", "DBFilename"));
    // The view on the old database is gone; the start panel shows that none is current.
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(StartPanelIsOpen());
    EXPECT_EQ(PanelLine(main), "Current database: no database");
    EXPECT_EQ(main->windowTitle(), caption);   // the caption stays as it was
    EXPECT_NE(caption, CMainFrame::CaptionFor("no database"));

    // The next start opens without a database.
    Stop();
    Start(false);
    EXPECT_EQ(app->DatabasePath(), "no database");
}
