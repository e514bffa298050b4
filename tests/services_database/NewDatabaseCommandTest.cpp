// File > New: the database is built under a temporary name; on failure nothing changes.
#include "DatabaseFixture.h"

#include "app/KAVROBaseApp.h"
#include "dialogs/DialogOneEditField.h"
#include "dialogs/DialogOnePassWord.h"
#include "frames/MainFrame.h"
#include "platform/Profile.h"
#include "services/StammDatenFunktionen.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// These tests start the whole program and not just a frame. They begin without a database, so the
// fixture with a ready test database isn't used as the base.
class NewDatabaseCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CKAVROBaseApp>();
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
    }
    // The program ends first, then events still waiting are handled while host and profile exist.
    // The current path is global, so it is reset for the tests that follow.
    void TearDown() override
    {
        app.reset();
        QCoreApplication::processEvents();
        dao::SetCurrentDatabasePath(dao::kNoDatabase);
    }
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<CKAVROBaseApp> app;
    // Belongs to the application and is valid only until app is reset.
    CMainFrame* main = nullptr;
};

// The name has 233 letters and 7 characters of extension, 240 in all, close to the usual limit of
// 255 for a file name. So the creation fails only after the existing file was moved aside.
TEST_F(NewDatabaseCommandTest, AFailedCreationPutsTheExistingFileBack)
{
    test::TempDir dir;
    // The name fits, its backup name too, but the temporary name beside it is too long.
    const QString name = QString(233, u'a') + ".sqlite";
    const QString path = dir.Write(name, "old content");
    host->QueueFile(path);
    // Answers the first of the two messages; the second one is the error.
    host->QueueAnswer(ui::Answer::Ok);
    main->OnNewDatabase();
    ASSERT_EQ(host->Messages().size(), 2u);
    EXPECT_TRUE(host->Messages()[1].text.startsWith("Error 478521:\n"));
    EXPECT_EQ(host->Messages()[1].icon, ui::Icon::Error);
    EXPECT_EQ(test::TempDir::Read(path), "old content");
    // Hidden files are listed too, so neither a backup nor a temporary file can be left behind
    // unnoticed.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    EXPECT_EQ(app->DatabasePath(), "no database");
}

TEST_F(NewDatabaseCommandTest, ANewDatabaseHoldsTheDefaultRecordsAndBecomesCurrent)
{
    test::TempDir dir;
    const QString path = dir.File("Project.sqlite");
    // The file doesn't exist yet, so there is no question to answer and 'Done' is the only
    // message.
    host->QueueFile(path);
    main->OnNewDatabase();
    EXPECT_EQ(host->Texts(), QStringList{"Done"});
    EXPECT_EQ(app->DatabasePath(), path);
    EXPECT_EQ(dbtest::RowsOf(path, "SELECT [Endemism] FROM [Endemism] ORDER BY [Endemism]"),
              (QStringList{"not endemic", "unknown"}));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Project.sqlite"});
}

TEST_F(NewDatabaseCommandTest, TheServicesCommandsAreWired)
{
    // Without a database the command is disabled; setting a path is enough to enable it.
    EXPECT_FALSE(main->CommandState(CMainFrame::ID_CUT_SUBSET).m_bEnabled);
    test::TestDatabase db;
    app->SetDatabasePath(db.Path());
    EXPECT_TRUE(main->CommandState(CMainFrame::ID_CUT_SUBSET).m_bEnabled);
    // Cancelling is enough here: that the dialog appears at all proves that the command reaches
    // its function.
    host->ExpectDialogCancel("CDialogOneEditField");
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_CUT_SUBSET));
    host->ExpectDialogCancel("CDialogInfo");
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_DELETE_UNUSED_RECORDS));
    EXPECT_EQ(host->Dialogs().size(), 2u);
}

// The program started on a database, as a user meets it: the whole cut runs.
TEST(CutSubsetInTheProgram, RunsFromTheStartPanel)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    test::TestDatabase db;
    {
        // The inner block closes the connection before the program opens the file.
        dao::Database d;
        d.Open(db.Path());
        // No observatory is given, so the plot gets the default 'unknown', which the entry below
        // selects.
        d.Execute("INSERT INTO [Plots] ([PlotNumber]) VALUES ('P1')");
    }
    // Must be written before InitInstance, which takes the database to open from the profile.
    Profile(CKAVROBaseApp::kProgramName).WriteString("Database", "DBFilename", db.Path());
    auto app = std::make_unique<CKAVROBaseApp>();
    ASSERT_TRUE(app->InitInstance());
    host->ExpectDialog("CDialogOneEditField", [](ui::DialogBase& base) {
        static_cast<CDialogOneEditField&>(base).m_strValue = "unknown";
        return ui::Answer::Ok;
    });
    host->ExpectDialog("CDialogOnePassWord", [](ui::DialogBase& base) {
        static_cast<CDialogOnePassWord&>(base).m_strWord = "Zapnik";
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(app->MainFrame()->SendCommand(CMainFrame::ID_CUT_SUBSET));
    EXPECT_EQ(host->LastText(), "Done");
    EXPECT_EQ(dbtest::RowsOf(db.Path(), "SELECT [PlotNumber] FROM [Plots]"), QStringList{"P1"});
    // The same steps as in TearDown, as this test has no fixture class.
    app.reset();
    QCoreApplication::processEvents();
    dao::SetCurrentDatabasePath(dao::kNoDatabase);
}

} // namespace
