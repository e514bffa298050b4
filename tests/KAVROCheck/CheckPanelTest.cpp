// The check tool as its user runs it: the program started on a temporary profile and the
// scripted host, its panel's commands on databases made by the system's own creation.
#include "app/CheckPanelFormView.h"
#include "app/KAVROCheckApp.h"
#include "app/MainFrame.h"

#include "dao/Database.h"
#include "dao/TableDef.h"
#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"
#include "platform/DialogBase.h"
#include "platform/Profile.h"
#include "support/FramePrompts.h"
#include "support/WindowChecks.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "testdb/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SetVersionMark(const QString& path, const QString& version)
{
    dao::Database db;
    db.Open(path);
    db.Execute("UPDATE [Settings] SET [Content]=" + dao::QuoteText(version)
               + " WHERE [Kind]='DBSTRUCTURE'");
}

void ResizeLocality(const QString& path)
{
    dao::Database db;
    db.Open(path);
    dao::TableDef td(db);
    td.Open("Plots");
    dao::FieldInfo f = td.GetFieldInfo("Locality");
    f.size = 200;
    td.AlterField("Locality", f);
}

QStringList MenuTitles(const QMenuBar* bar)
{
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    return titles;
}

class CheckPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CKAVROCheckApp>();
        app->SetProgramFolder(programDir.Path() + "/");
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
        ASSERT_NE(main, nullptr);
        Flush();
        panel = dynamic_cast<CCheckPanelFormView*>(main->GetActiveView());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        app.reset();
        Flush();
        dao::SetCurrentDatabasePath(dao::kNoDatabase);
    }

    // The panel's Open command on a chosen file.
    void Open(const QString& path)
    {
        host->QueueFile(path);
        Click(CCheckPanelFormView::IDC_OPEN_DATABASE);
    }
    void Click(int id)
    {
        QPushButton* b = panel->Button(id);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        b->click();
        Flush();
    }
    bool Offered(int id) const
    {
        return panel->Button(id)->isVisibleTo(main) && panel->Button(id)->isEnabled();
    }

    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    test::TempDir programDir;
    std::unique_ptr<CKAVROCheckApp> app;
    CMainFrame* main = nullptr;
    CCheckPanelFormView* panel = nullptr;
};

} // namespace

TEST_F(CheckPanelTest, StartsWithOnePanelInTheSmallWindow)
{
    EXPECT_EQ(main->windowTitle(), "KAVROCheck ");
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 350));
    EXPECT_EQ(main->ChildFrames().size(), 1u);
    EXPECT_TRUE(main->MDIGetActive()->isMaximized());
    EXPECT_TRUE(Offered(CCheckPanelFormView::IDC_OPEN_DATABASE));
    EXPECT_FALSE(panel->Button(CCheckPanelFormView::IDC_CHECK_DATABASE)->isEnabled());
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_MAIL_LOG));
    EXPECT_EQ(panel->InfoStatic()->text(), "");
    EXPECT_EQ(panel->Button(CCheckPanelFormView::IDC_MAIL_LOG)->text(),
              CKAVROCheckApp::kSupportAddress);
    EXPECT_EQ(MenuTitles(main->menuBar()), (QStringList{"&File", "&View", "&Help"}));
    EXPECT_EQ(main->MenuAction(CMainFrame::ID_OPEN_AND_TEST), nullptr);

    // Every control shows its caption whole; those shown lie inside the form, which is as
    // high as they reach (the log and mail buttons come with a check's result).
    const QWidget* page = panel->InfoStatic()->parentWidget();
    for (int id : {33114, 33200, 2005, 1180, 1188}) {
        QPushButton* b = panel->Button(id);
        if (b->isVisibleTo(page)) {
            EXPECT_TRUE(page->rect().contains(b->geometry())) << id;
        }
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << id;
    }
    // At the window's default size the three buttons and the info fit: no scroll bar.
    main->show();
    Flush();
    auto* scroll = panel->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(page->height(), scroll->viewport()->height());
}

TEST_F(CheckPanelTest, OpeningTestsTheStructureVersion)
{
    struct Case {
        const char* version;   // nullptr: a file that is no database
        const char* info;
        bool checkEnabled;
        int ownMessages;       // shown by the version test first
    };
    const Case cases[] = {
        {"20200811", "The database is up-to-date. It can be scanned by KAVROCheck.", true, 0},
        {"20110201",
         "The database is of an older version.\nVersion: 20110201\n"
         "Please update database by 'KAVROUpdate' application.",
         false, 1},
        {"20990101",
         "The database is of a newer version.\nVersion: 20990101\nPlease update 'KAVROCheck'.",
         false, 1},
        {nullptr, "Not a valid KAVROBase database.", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version ? c.version : "no database");
        test::TestDatabase db(false);
        QString path = db.Path();
        if (!c.version) {
            path = db.File("notes.sqlite");
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("no database\n");
        } else if (QString(c.version) != "20200811") {
            SetVersionMark(path, c.version);
        }
        host->ClearMessages();
        Open(path);
        EXPECT_EQ(panel->InfoStatic()->text(), c.info);
        EXPECT_EQ(panel->Button(CCheckPanelFormView::IDC_CHECK_DATABASE)->isEnabled(),
                  c.checkEnabled);
        EXPECT_EQ(int(host->Messages().size()), c.ownMessages);
        EXPECT_EQ(app->DatabasePath(), path);
        EXPECT_EQ(main->MDIGetActive()->windowTitle(), path);
        EXPECT_EQ(Profile("KAVROCheck").GetString("Database", "DBFilename"), path);
    }
}

TEST_F(CheckPanelTest, ACleanDatabaseChecksOkAndItsFileStaysTheSame)
{
    test::TestDatabase db(false);
    Open(db.Path());
    const QByteArray before = Bytes(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);

    EXPECT_EQ(panel->InfoStatic()->text(),
              "Check completed. \n\nRESULT: OK!\n\nNo errors found.\n"
              "The structure of the database: \n'" + db.Path() + "'\nis correct.\n\n"
              "Press the button [See the log file...] above to read the details.\n\n");
    EXPECT_TRUE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_MAIL_LOG));
    EXPECT_TRUE(panel->Button(CCheckPanelFormView::IDC_CHECK_DATABASE)->isEnabled());
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 550));
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    EXPECT_EQ(Bytes(db.Path()), before);

    const QByteArray log = Bytes(db.Path() + "_diag.txt");
    EXPECT_TRUE(log.startsWith("CHECK OF THE DATABASE STRUCTURE\r\nFILE: " + db.Path().toLocal8Bit()
                               + "\r\nThe check was performed on "));
    EXPECT_TRUE(log.endsWith("\r\n\r\nRESULT:\r\n\r\nNo errors found.")) << log.toStdString();

    Click(CCheckPanelFormView::IDC_SHOW_LOG);
    EXPECT_EQ(host->OpenedFiles(), QStringList{db.Path() + "_diag.txt"});
    EXPECT_TRUE(host->Messages().empty());
}

// No program to show the log: the panel says so and names the log; a log gone since names it.
TEST_F(CheckPanelTest, SeeTheLogFileSaysWhenNoProgramCanShowTheLog)
{
    test::TestDatabase db(false);
    Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);
    ASSERT_TRUE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    host->SetShellResult(false);
    Click(CCheckPanelFormView::IDC_SHOW_LOG);
    ASSERT_TRUE(QFile::remove(db.Path() + "_diag.txt"));
    Click(CCheckPanelFormView::IDC_SHOW_LOG);
    EXPECT_EQ(host->Texts(), (QStringList{"No program was found that can show the log file.\n"
                                          "Please open it with a text editor:\n" + db.Path() + "_diag.txt",
                                          "The log file was not found:\n" + db.Path() + "_diag.txt"}));
}

TEST_F(CheckPanelTest, DifferencesOfferTheMailWithTheWholeLogEncoded)
{
    test::TestDatabase db(false);
    ResizeLocality(db.Path());
    Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);

    EXPECT_EQ(panel->InfoStatic()->text(),
              "Check completed. \n\nRESULT: 1 error found.\nThe structure of the database:\n'"
                  + db.Path() + "'\nis NOT CORRECT.\n\n"
                  "Press the button [See the log file...] above to read the details.\n\n"
                  "You can send an e-mail containig the log information to the developer.\n"
                  "Press the button below to send the e-mail.");
    EXPECT_TRUE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    ASSERT_TRUE(Offered(CCheckPanelFormView::IDC_MAIL_LOG));
    // The grown info text leaves the mail button below it.
    EXPECT_GE(panel->Button(CCheckPanelFormView::IDC_MAIL_LOG)->y(),
              panel->InfoStatic()->geometry().bottom());

    Click(CCheckPanelFormView::IDC_MAIL_LOG);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    const QString link = host->OpenedUrls().first();
    EXPECT_TRUE(link.startsWith("mailto:support@zelmarin.example?subject=KAVROCheck%3A%20Logfile&body="))
        << link.toStdString();
    EXPECT_FALSE(link.contains('\n') || link.contains('\t') || link.contains(' '));
    EXPECT_TRUE(link.contains("%0A%09Property%20%27Size%27%20is%20%27200%27")) << link.toStdString();
    const QString body = QUrl::fromPercentEncoding(link.section("&body=", 1).toLatin1());
    EXPECT_EQ(body.toLocal8Bit().replace("\n", "\r\n"), Bytes(db.Path() + "_diag.txt"));

    // Open again, cancelled: the result and its buttons go, the check stays possible.
    host->QueueFile(QString());
    Click(CCheckPanelFormView::IDC_OPEN_DATABASE);
    EXPECT_EQ(panel->InfoStatic()->text(), "");
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_MAIL_LOG));
    EXPECT_TRUE(panel->Button(CCheckPanelFormView::IDC_CHECK_DATABASE)->isEnabled());
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 350));
}

TEST_F(CheckPanelTest, ALogTooLongForAMailLinkIsNamedInTheMail)
{
    test::TestDatabase db(false);
    {
        dao::Database d;
        d.Open(db.Path());
        dao::TableDef td(d);
        td.Open("Plots");
        for (int i = td.GetFieldCount() - 1; i >= 0; --i) {
            dao::FieldInfo f = td.GetFieldInfo(i);
            if (f.type == dao::dbText && f.name != "PlotNumber" && f.size > 20) {
                f.size -= 1;
                td.AlterField(f.name, f);
            }
        }
    }
    Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);
    Click(CCheckPanelFormView::IDC_MAIL_LOG);
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    const QString link = host->OpenedUrls().first();
    EXPECT_EQ(QUrl::fromPercentEncoding(link.section("&body=", 1).toLatin1()),
              "The log of the database check is too long for this e-mail.\n"
              "Please attach the log file:\n" + db.Path() + "_diag.txt\n");
}

TEST_F(CheckPanelTest, ALogThatCannotBeWrittenIsReportedAndNotOffered)
{
    test::TestDatabase db(false);
    ResizeLocality(db.Path());
    ASSERT_TRUE(QDir().mkdir(db.Path() + "_diag.txt"));
    Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);

    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->LastText().startsWith("Error 150002: The log file\n'" + db.Path()
                                            + "_diag.txt'\ncannot be written:\n"))
        << host->LastText().toStdString();
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    EXPECT_TRUE(Offered(CCheckPanelFormView::IDC_MAIL_LOG));
    EXPECT_TRUE(panel->InfoStatic()->text().startsWith("Check completed. \n\nRESULT: 1 error found."));
    EXPECT_FALSE(panel->InfoStatic()->text().contains("[See the log file...]"));
}

// A disk with no room: the log is begun and cannot be written. The failure is told, and no
// log is left beside the database.
TEST_F(CheckPanelTest, ALogThatFillsTheDiskIsToldAndLeavesNoFile)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    test::TestDatabase db(false);
    const QString log = db.Path() + "_diag.txt";
    ASSERT_TRUE(QFile::link("/dev/full", log));
    Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);

    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->LastText(), "Error 150002: The log file\n'" + log + "'\ncannot be written:\n"
                                    "No space left on device");
    EXPECT_FALSE(QFileInfo(log).exists() || QFileInfo(log).isSymLink());
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    EXPECT_FALSE(panel->InfoStatic()->text().contains("[See the log file...]"));
}

TEST_F(CheckPanelTest, ADatabaseInUseAbortsTheCheck)
{
    test::TestDatabase db(false);
    Open(db.Path());
    dao::Database holder;
    holder.Open(db.Path());
    Click(CCheckPanelFormView::IDC_CHECK_DATABASE);

    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_TRUE(host->LastText().startsWith("Error 150001: Cannot open Database: " + db.Path()));
    EXPECT_EQ(panel->InfoStatic()->text(), "Check aborted.");
    EXPECT_FALSE(Offered(CCheckPanelFormView::IDC_SHOW_LOG));
    const QByteArray log = Bytes(db.Path() + "_diag.txt");
    EXPECT_TRUE(log.contains("\r\n\r\nRESULT:\r\n\r\nError 150001: Cannot open Database: "));
    EXPECT_FALSE(log.contains("No errors found."));
}

TEST_F(CheckPanelTest, InformationTogglesBetweenItsTextAndAnEmptyPanel)
{
    Click(CCheckPanelFormView::IDC_INFORMATION);
    EXPECT_EQ(panel->InfoStatic()->text(), CCheckPanelFormView::InformationText());
    EXPECT_TRUE(panel->InfoStatic()->text().startsWith("With the tool KAVROCheck you can check"));
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 500));
    Click(CCheckPanelFormView::IDC_INFORMATION);
    EXPECT_EQ(panel->InfoStatic()->text(), "");
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 350));
}

TEST_F(CheckPanelTest, TheMainMenuOpensAndTestsWithoutAPanel)
{
    test::TestDatabase db(false);
    SetVersionMark(db.Path(), "20990101");
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(MenuTitles(main->menuBar()), (QStringList{"&File", "Update", "&View", "&Help"}));
    EXPECT_FALSE(main->CommandState(CMainFrame::ID_UPDATE_PREVIOUS_VERSIONS).m_bEnabled);

    host->QueueFile(db.Path());
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_OPEN_AND_TEST));
    EXPECT_EQ(host->Texts(), QStringList{"The database is of a newer version.\nVersion: 20990101\n"
                                         "Please update 'KAVROCheck'."});
    EXPECT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(main->windowTitle(), "test......KAVROCheck");
    EXPECT_EQ(app->DatabasePath(), db.Path());

    // The other outcomes, each in one box without the version test's own explanation.
    const QString notADatabase = db.File("notes.sqlite");
    {
        QFile f(notADatabase);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no database\n");
    }
    for (const auto& [version, text] : {std::pair<QString, QString>{"20200811", "The database is up-to-date!"},
                                        {"20030617", "The database is of an older version.\nVersion: 20030617"},
                                        {"", "Not a valid KAVROBase database."}}) {
        if (!version.isEmpty())
            SetVersionMark(db.Path(), version);
        host->ClearMessages();
        host->QueueFile(version.isEmpty() ? notADatabase : db.Path());
        EXPECT_TRUE(main->SendCommand(CMainFrame::ID_OPEN_AND_TEST));
        EXPECT_EQ(host->Texts(), QStringList{text});
    }
    EXPECT_TRUE(main->ChildFrames().empty());

    // Ctrl+N opens a panel again.
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_FILE_NEW));
    EXPECT_EQ(main->ChildFrames().size(), 1u);
}

TEST_F(CheckPanelTest, HelpAndAbout)
{
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_HELP_TOPIC));
    EXPECT_TRUE(host->LastText().startsWith("The help page \"introduction.htm\" was not found."));
    ASSERT_TRUE(QDir(programDir.Path()).mkpath("help"));
    programDir.Write("help/introduction.htm", "<html></html>");
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_HELP_TOPIC));
    EXPECT_EQ(host->OpenedFiles(), QStringList{QDir(programDir.Path()).filePath("help/introduction.htm")});

    QString version;
    host->ExpectDialog("CAboutDlg", [&](ui::DialogBase& d) {
        version = qobject_cast<QLabel*>(FindControl(&d, 1885))->text() + "|"
                  + qobject_cast<QLabel*>(FindControl(&d, 1886))->text() + "|" + d.windowTitle();
        // The web-page button opens the project's page.
        qobject_cast<QPushButton*>(FindControl(&d, 1180))->click();
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_APP_ABOUT));
    EXPECT_EQ(version, "KAVROCheck Version: 27.03.2021 18:00|Version of the database: 20200811|"
                       "Information about KAVROCheck");
    EXPECT_EQ(host->OpenedUrls(), QStringList{QString::fromLatin1(CKAVROCheckApp::kWebAddress)});
}

TEST_F(CheckPanelTest, NewAndOpenHaveTheirKeysWithAndWithoutThePanel)
{
    const std::vector<std::pair<const char*, int>> keys = {{"Ctrl+N", 57600}, {"Ctrl+O", 57601}};
    EXPECT_EQ(test::MissingAccelerators(*main, keys), QStringList());
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::MissingAccelerators(*main, keys), QStringList());
}

// The panel's window and, with the panel closed, the main frame's against their tables.
TEST_F(CheckPanelTest, TheWindowsShowTheCommandsToolbarAndKeysOfTheirTables)
{
    const std::vector<const char*> none;
    const test::WindowTable* panelRow = test::FindWindowTable("KAVROCheck", 314);
    const test::WindowTable* frameRow = test::FindWindowTable("KAVROCheck", 128);
    ASSERT_TRUE(panelRow && frameRow);
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *panelRow, {}, &none)), "");
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *frameRow, {}, &none)), "");
}
