// The merge tool as it starts: the main window, one maximised panel, the menus and the
// help and about commands.
#include "app/AboutDlg.h"
#include "app/KAVROMergeApp.h"
#include "app/MainFrame.h"
#include "app/MergePanelFormView.h"
#include "support/FramePrompts.h"
#include "support/WindowChecks.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include "framework/DataExchange.h"
#include "framework/MDIChildWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CKAVROMergeApp>();
        ASSERT_TRUE(app->InitInstance());
        main = app->MainFrame();
        ASSERT_NE(main, nullptr);
        Flush();
    }
    void TearDown() override
    {
        app.reset();
        Flush();
    }
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    std::unique_ptr<CKAVROMergeApp> app;
    CMainFrame* main = nullptr;
};

TEST_F(StartupTest, OnePanelMaximisedInTheWindowAtItsPlace)
{
    EXPECT_EQ(main->geometry(), QRect(100, 100, 450, 350));
    ASSERT_EQ(main->ChildFrames().size(), 1u);
    EXPECT_TRUE(main->ChildFrames()[0]->isMaximized());
    auto* panel = dynamic_cast<CMergePanelFormView*>(main->GetActiveView());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_strSourcePath.isEmpty());
    EXPECT_FALSE(main->CommandState(CMergePanelFormView::ID_MERGE_DATABASES).m_bEnabled);
    EXPECT_TRUE(main->CommandState(CMergePanelFormView::ID_OPEN_DATABASES).m_bEnabled);
    EXPECT_EQ(main->AppliedResourceId(), 305);
    EXPECT_EQ(main->MenuAction(33032)->text(), "Merges databases tables several defined terms");
    EXPECT_NE(main->ToolbarAction(CMainFrame::ID_HELP_FINDER), nullptr);
    EXPECT_NE(main->ToolbarAction(CMainFrame::ID_APP_ABOUT), nullptr);
    EXPECT_NE(main->StatusPane(3), nullptr);
    EXPECT_TRUE(app->HelpFilePath().endsWith("KAVROMerge.chm"));
    EXPECT_EQ(app->ThickPen().width(), 2);
    EXPECT_TRUE(app->BoldFont().bold());
    const QFontMetricsF fm(app->NormalFont());   // height 14 is the cell height
    EXPECT_NEAR(fm.ascent() + fm.descent(), 14.0, 1.0);
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST_F(StartupTest, NewOpensOneMorePanelAndTheMenuNamesTheVersions)
{
    ASSERT_TRUE(main->SendCommand(CMainFrame::ID_FILE_NEW));
    Flush();
    EXPECT_EQ(main->ChildFrames().size(), 2u);

    host->ExpectDialog("CAboutDlg", [](ui::DialogBase& d) {
        auto& about = dynamic_cast<CAboutDlg&>(d);
        EXPECT_EQ(about.m_strProgramVersion, "KAVROMerge Version: 27.03.2021 18:00");
        EXPECT_EQ(about.m_strDatabaseVersion, "Version of the database: 20200811");
        EXPECT_EQ(about.windowTitle(), "Information about KAVROMerge");
        // The web-page button opens the project's page.
        qobject_cast<QPushButton*>(FindControl(&about, CAboutDlg::IDC_WEB))->click();
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CMainFrame::ID_APP_ABOUT));
    EXPECT_EQ(host->OpenedUrls(), QStringList{QString::fromLatin1(CAboutDlg::kWebAddress)});

    app->SetProgramFolder(profile.Folder() + "/");
    ASSERT_TRUE(main->SendCommand(CMainFrame::ID_HELP_FINDER));
    EXPECT_TRUE(host->LastText().startsWith("The help page \"introduction.htm\" was not found."));
}

} // namespace

// The panel's and the frame's menus show the program's prompts; both windows bind the
// framework's standard keys.
TEST_F(StartupTest, MenusShowTheProgramsPromptsAndTheWindowsTheStandardKeys)
{
    int checked = 0;
    EXPECT_EQ(test::PromptDifferences(*main, CKAVROMergeApp::Prompts(), "panel", &checked), QStringList());
    EXPECT_EQ(checked, 2);   // 33140 and 33203
    EXPECT_EQ(main->MenuAction(33140)->statusTip(),
              "Enable the menue item for the control merging function to control a previous merging batch again");
    EXPECT_EQ(test::MissingAccelerators(*main, test::StandardFrameKeys()), QStringList());
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::MissingAccelerators(*main, test::StandardFrameKeys()), QStringList());
}

// The panel's window and, with the panel closed, the main frame's against their tables: of the
// standard keys only New, Open and Save reach handlers; F1 is the key of the help that
// "&Help F1" names.
TEST_F(StartupTest, TheWindowsShowTheCommandsToolbarAndKeysOfTheirTables)
{
    const std::set<int> keysWithoutHandler = {57634, 57635, 57637, 57643, 57607, 57680, 57681};
    const std::vector<const char*> f1 = {"F1"};
    const test::WindowTable* panelRow = test::FindWindowTable("KAVROMerge", 305);
    const test::WindowTable* frameRow = test::FindWindowTable("KAVROMerge", 128);
    ASSERT_TRUE(panelRow && frameRow);
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *panelRow, keysWithoutHandler, &f1)), "");
    main->MDIGetActive()->close();
    Flush();
    ASSERT_TRUE(main->ChildFrames().empty());
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *frameRow, keysWithoutHandler, &f1)), "");
}
