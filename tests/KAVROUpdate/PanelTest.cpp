// The update tool as its user runs it: the program started on a temporary profile and the
// scripted host, its panel's commands on databases made by the system's own creation.
#include "OldestLayout.h"
#include "PanelFixture.h"
#include "support/FramePrompts.h"
#include "support/WindowChecks.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "testdb/TestDatabase.h"

#include "app/KAVROUpdateApp.h"
#include "app/MainFrame.h"
#include "app/UpdatePanelFormView.h"

#include "dao/Database.h"
#include "framework/DataExchange.h"
#include "framework/Document.h"
#include "framework/MDIChildWnd.h"
#include "platform/DialogBase.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

using updatetest::Flush;

void SetMark(const QString& path, const QString& version)
{
    dao::Database db;
    db.Open(path);
    db.Execute("UPDATE [Settings] SET [Content]=" + dao::QuoteText(version)
               + " WHERE [Kind]='DBSTRUCTURE'");
}

QStringList MenuTitles(const QMenuBar* bar)
{
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    return titles;
}

class PanelTest : public updatetest::PanelFixture {
protected:
    void Open(const QString& path)
    {
        host->QueueFile(path);
        Click(CUpdatePanelFormView::IDC_OPEN_DATABASE);
    }
    bool UpdateEnabled() const
    {
        return panel->Button(CUpdatePanelFormView::IDC_UPDATE_DATABASE)->isEnabled();
    }

};

} // namespace

TEST_F(PanelTest, StartsWithOnePanelInTheSmallWindow)
{
    EXPECT_EQ(main->windowTitle(), "KAVROUpdate ");
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 350));
    EXPECT_EQ(main->ChildFrames().size(), 1u);
    EXPECT_TRUE(main->MDIGetActive()->isMaximized());
    EXPECT_FALSE(UpdateEnabled());
    EXPECT_EQ(MenuTitles(main->menuBar()), (QStringList{"&File", "&View", "&Help"}));
    // Starting writes nothing to the profile.
    EXPECT_FALSE(Profile("KAVROUpdate").Contains("Database", "DBFilename"));
    const QWidget* page = panel->InfoStatic()->parentWidget();
    for (int id : {33114, 2004, 2005}) {
        QPushButton* b = panel->Button(id);
        EXPECT_TRUE(page->rect().contains(b->geometry())) << id;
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

TEST_F(PanelTest, OpeningGivesTheVerdictOfTheVersion)
{
    struct Case {
        const char* mark;   // "": the file as made; "none": a file that is no database
        QString info;
        bool updateEnabled;
    } cases[] = {
        {"", "The database is up-to-date!\nNothing to do.", false},
        {"20110201",
         "The database is of an older version.\nVersion: 20110201\nPlease update database.\n"
         "Press button and wait a little moment.",
         true},
        {"20990101",
         "The database is of a newer version.\nVersion: 20990101\nPlease update 'KAVROUpdate'.",
         false},
        {"none", "Not a valid KAVROBase database.", false},
        {"invalid",
         "Not a valid KAVROBase database.\nThe database is marked 'invalid': an earlier update "
         "run failed and did not finish.\nPlease look for its backup, a file like "
         "'testBackup1.sqlite' in the same folder: it holds the last valid state of the "
         "database.",
         false},
    };
    main->show();
    Flush();
    auto* scroll = panel->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        test::TestDatabase db(false);
        QString path = db.Path();
        if (QString(c.mark) == "none") {
            path = db.File("notes.sqlite");
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("no database\n");
        } else if (*c.mark) {
            SetMark(path, c.mark);
        }
        Open(path);
        EXPECT_EQ(panel->InfoText(), c.info);
        EXPECT_EQ(UpdateEnabled(), c.updateEnabled);
        EXPECT_EQ(app->DatabasePath(), path);
        EXPECT_EQ(main->MDIGetActive()->windowTitle(), path);
        EXPECT_EQ(Profile("KAVROUpdate").GetString("Database", "DBFilename"), path);
        EXPECT_TRUE(host->Messages().empty());
        // The verdict shows whole, without the scroll bar: the window grows for it.
        Flush();
        EXPECT_LE(panel->InfoStatic()->parentWidget()->height(), scroll->viewport()->height());
        EXPECT_GE(main->height(), 350);
    }

    // An Access file: the note of its copy comes before the verdict, and shows whole too.
    test::TempDir dir;
    ASSERT_TRUE(QFile::copy(test::DataPath("jet/testV1997.mdb"), dir.File("access.mdb")));
    Open(dir.File("access.mdb"));
    EXPECT_TRUE(panel->InfoText().startsWith("The Access database was copied into\n")) << panel->InfoText().toStdString();
    Flush();
    EXPECT_LE(panel->InfoStatic()->parentWidget()->height(), scroll->viewport()->height());
    host->ClearMessages();

    // The oldest layout is an older version too.
    test::BuildOldestLayout(dir.File("old.sqlite"));
    Open(dir.File("old.sqlite"));
    EXPECT_TRUE(panel->InfoText().startsWith("The database is of an older version.\nVersion: 20030617\n"));
    EXPECT_TRUE(UpdateEnabled());

    // Cancelling keeps path, title, text and button.
    const QString text = panel->InfoText();
    host->QueueFile(QString());
    Click(CUpdatePanelFormView::IDC_OPEN_DATABASE);
    EXPECT_EQ(panel->InfoText(), text);
    EXPECT_TRUE(UpdateEnabled());
    EXPECT_EQ(app->DatabasePath(), dir.File("old.sqlite"));
}

TEST_F(PanelTest, ASuccessfulUpdateCongratulatesAndLeavesTheButtonDisabled)
{
    // A database of the current structure marked with the version of the last step.
    test::TestDatabase db(false);
    SetMark(db.Path(), "20200110");
    Open(db.Path());
    ASSERT_TRUE(UpdateEnabled());
    host->QueueAnswer(ui::Answer::Yes);
    Click(CUpdatePanelFormView::IDC_UPDATE_DATABASE);
    EXPECT_EQ(host->Texts(), (QStringList{"The database will be updated.\n\nAre you sure you want this?\n", "Done"}));
    EXPECT_EQ(panel->InfoText(), "Congratulations! Update successful.\nYour database is up-to-date again!");
    EXPECT_FALSE(UpdateEnabled());
    EXPECT_EQ(update::StoredVersionMark(db.Path()), "20200811");
    EXPECT_FALSE(update::LatestBackup(db.Path()).isEmpty());
}

TEST_F(PanelTest, AFailingUpdateIsReportedAndKeepsTheVersion)
{
    // A database of the current structure marked 20171123: its species records have the
    // second collector's number already, so the first step stops.
    test::TestDatabase db(false);
    SetMark(db.Path(), "20171123");
    Open(db.Path());
    // No: nothing happens.
    host->QueueAnswer(ui::Answer::No);
    Click(CUpdatePanelFormView::IDC_UPDATE_DATABASE);
    EXPECT_TRUE(UpdateEnabled());
    ASSERT_EQ(host->Messages().size(), 1u);
    EXPECT_EQ(host->Messages()[0].caption, "Are you sure...?");
    EXPECT_EQ(host->Messages()[0].text, "The database will be updated.\n\nAre you sure you want this?\n");

    host->QueueAnswer(ui::Answer::Yes);
    Click(CUpdatePanelFormView::IDC_UPDATE_DATABASE);
    const QStringList texts = host->Texts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_TRUE(texts[texts.size() - 2].startsWith("Message 608001: KAVROUpdate tried to insert a new field "
                                                   "[Species.2ndCollNumber], "));
    EXPECT_TRUE(host->LastText().startsWith("The update from 20171123 to 20180511 failed:")) << host->LastText().toStdString();
    EXPECT_EQ(panel->InfoText(), "Sorry. The update procedure failed. \n");
    EXPECT_FALSE(UpdateEnabled());
    EXPECT_EQ(update::StoredVersionMark(db.Path()), "20171123");
    EXPECT_FALSE(update::LatestBackup(db.Path()).isEmpty());
    EXPECT_EQ(host->MaxWaitCursorDepth(), 1);
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(PanelTest, InformationExplainsTheTool)
{
    Click(CUpdatePanelFormView::IDC_INFORMATION);
    EXPECT_TRUE(panel->InfoText().startsWith("\n\nWith the tool KAVROUpdate you can transform"));
    EXPECT_TRUE(panel->InfoText().endsWith("has the same name as the one you have chosen before.\n\nGood luck!"));
    // The Part's rectangle on a screen that holds it; on a smaller one inside its free area.
    const QRect part(100, 100, 450, 800);
    const QRect area = main->screen()->availableGeometry();
    if (area.contains(part))
        EXPECT_EQ(main->geometry(), part);
    else
        EXPECT_TRUE(area.contains(main->frameGeometry()));
    // The text is shown whole.
    EXPECT_GE(panel->InfoStatic()->height(),
              panel->InfoStatic()->heightForWidth(panel->InfoStatic()->width()));
}

TEST(PanelPlacementTest, InformationKeepsItsRectangleWhereTheScreenHoldsItElseMovesUpAndShrinks)
{
    const struct {
        QRect available;
        QRect placed;
    } cases[] = {
        {QRect(0, 0, 1600, 1000), QRect(100, 100, 450, 800)},
        {QRect(0, 0, 1024, 900), QRect(100, 100, 450, 800)},   // holds it just
        {QRect(0, 0, 1024, 800), QRect(100, 0, 450, 800)},     // moved up
        {QRect(0, 24, 1024, 744), QRect(100, 24, 450, 744)},   // moved up and cut to the free area
        {QRect(0, 0, 500, 600), QRect(50, 0, 450, 600)},       // moved left as well
        {QRect(0, 0, 400, 600), QRect(0, 0, 400, 600)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUpdatePanelFormView::InformationPlacement(c.available), c.placed) << c.available.width() << "x"
                                                                                    << c.available.height();
}

TEST_F(PanelTest, TheMainFrameOpenCommandTestsTheVersion)
{
    test::TestDatabase db(false);
    SetMark(db.Path(), "20110201");
    host->QueueFile(db.Path());
    main->SendCommand(CMainFrame::ID_OPEN_AND_TEST);
    Flush();
    EXPECT_EQ(host->LastText(), "The database is of an older version.\nVersion: 20110201");
    EXPECT_EQ(main->windowTitle(), "test......KAVROUpdate");
    EXPECT_EQ(main->ChildFrames().size(), 0u);
    // Menu 128 now: its update command has no handler and stays disabled.
    EXPECT_EQ(MenuTitles(main->menuBar()), (QStringList{"&File", "Update", "&View", "&Help"}));
}

TEST_F(PanelTest, FileOpenGivesAFurtherPanelNamedAfterTheChosenFile)
{
    test::TestDatabase db(false);
    QFile file(db.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Cancelled: no panel.
    host->QueueFile("");
    main->SendCommand(CMainFrame::ID_FILE_OPEN);
    Flush();
    EXPECT_EQ(main->ChildFrames().size(), 1u);
    host->QueueFile(db.Path());
    main->SendCommand(CMainFrame::ID_FILE_OPEN);
    Flush();
    ASSERT_EQ(main->ChildFrames().size(), 2u);
    CUpdatePanelFormView* opened = dynamic_cast<CUpdatePanelFormView*>(main->GetActiveView());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, panel);
    EXPECT_EQ(opened->GetDocument()->GetTitle(), QFileInfo(db.Path()).fileName());
    EXPECT_EQ(main->MDIGetActive()->windowTitle(), QFileInfo(db.Path()).fileName());
    // Nothing is read from the file or made current: the panel waits for its own open.
    EXPECT_FALSE(opened->Button(CUpdatePanelFormView::IDC_UPDATE_DATABASE)->isEnabled());
    EXPECT_EQ(app->DatabasePath(), "");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // New gives a panel whose document carries no name.
    main->SendCommand(CMainFrame::ID_FILE_NEW);
    Flush();
    ASSERT_EQ(main->ChildFrames().size(), 3u);
    EXPECT_EQ(main->GetActiveView()->GetDocument()->GetTitle(), "");
}

TEST_F(PanelTest, TheAboutBoxShowsTheVersionsAndWritesMails)
{
    QString version;
    QStringList buttons;
    host->ExpectDialog("CAboutDlg", [&](ui::DialogBase& d) {
        version = qobject_cast<QLabel*>(FindControl(&d, 1885))->text() + "|"
                  + qobject_cast<QLabel*>(FindControl(&d, 1886))->text() + "|" + d.windowTitle();
        for (int id : {2231, 2232, 1189}) {
            auto* b = qobject_cast<QPushButton*>(FindControl(&d, id));
            buttons << b->text();
            b->click();
        }
        return ui::Answer::Ok;
    });
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_APP_ABOUT));
    EXPECT_EQ(version, "KAVROUpdate Version: 27.03.2021 18:00|Version of the database: 20200811|"
                       "Information about KAVROUpdate");
    EXPECT_EQ(buttons, (QStringList{CKAVROUpdateApp::kSupportAddress, CKAVROUpdateApp::kWebAddress,
                                    CKAVROUpdateApp::kDeveloperAddress}));
    const QStringList urls = host->OpenedUrls();
    ASSERT_EQ(urls.size(), 3);
    EXPECT_TRUE(urls[0].startsWith(QStringLiteral("mailto:") + CKAVROUpdateApp::kSupportAddress));
    EXPECT_TRUE(QUrl::fromPercentEncoding(urls[0].toUtf8()).contains("KAVROUpdate support request"));
    EXPECT_EQ(urls[1], CKAVROUpdateApp::kWebAddress);
    EXPECT_TRUE(urls[2].startsWith(QStringLiteral("mailto:") + CKAVROUpdateApp::kDeveloperAddress));
}

TEST_F(PanelTest, TheWindowBindsTheFrameworksStandardKeysWithAndWithoutThePanel)
{
    EXPECT_EQ(test::MissingAccelerators(*main, test::StandardFrameKeys()), QStringList());
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::MissingAccelerators(*main, test::StandardFrameKeys()), QStringList());
}

// The panel's window and, with the panel closed, the main frame's against their tables: the
// framework's standard keys stand without handlers, only New and Open are routed, and F1 is
// the key of the help that "&Help F1" names.
TEST_F(PanelTest, TheWindowsShowTheCommandsToolbarAndKeysOfTheirTables)
{
    const std::set<int> keysWithoutHandler = {57634, 57635, 57637, 57643, 57607, 57603, 57680, 57681, 32864};
    const std::vector<const char*> f1 = {"F1"};
    const test::WindowTable* panelRow = test::FindWindowTable("KAVROUpdate", 314);
    const test::WindowTable* frameRow = test::FindWindowTable("KAVROUpdate", 128);
    ASSERT_TRUE(panelRow && frameRow);
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *panelRow, keysWithoutHandler, &f1)), "");
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *frameRow, keysWithoutHandler, &f1)), "");
}
