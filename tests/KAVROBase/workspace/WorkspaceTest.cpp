// The workspace lives as long as the application that made it, holds the state the
// application's members show, and finds the main frame's services.
#include "../ShellFixture.h"

#include "workspace/FrameServices.h"
#include "workspace/Workspace.h"

using namespace shelltest;

TEST_F(ShellTest, TheWorkspaceIsTheRunningApplicationsAndGoesWithIt)
{
    EXPECT_EQ(CWorkspace::Get(), nullptr);
    Start(false);
    CWorkspace* ws = CWorkspace::Get();
    ASSERT_EQ(ws, &app->Workspace());
    EXPECT_EQ(ws->MainFrame(), static_cast<CFrameServices*>(main));

    // One state, whichever side sets it.
    app->SetSplitFlag(SplitTable::Taxa, true);
    ws->SetDefTermsKind(21);
    EXPECT_TRUE(ws->SplitFlag(SplitTable::Taxa));
    EXPECT_EQ(app->DefTermsKind(), 21);
    EXPECT_EQ(ws->Template(Tpl::StartPanel), app->Template(Tpl::StartPanel));
    EXPECT_EQ(ws->SlotOf(app->Template(Tpl::PlotsList)), Tpl::PlotsList);

    Stop();
    EXPECT_EQ(CWorkspace::Get(), nullptr);
}

TEST(WorkspaceUiTables, TheFramesTablesAreOneObjectTheViewsTablesTheApplications)
{
    for (int id : {128, 455}) {
        ASSERT_NE(CWorkspace::UiTables(id), nullptr) << id;
        EXPECT_EQ(CWorkspace::UiTables(id), CKAVROBaseApp::UiTables(id)) << id;
        EXPECT_FALSE(CWorkspace::UiTables(id)->menu.empty()) << id;
    }
    EXPECT_EQ(CWorkspace::UiTables(133), nullptr);
    ASSERT_NE(CKAVROBaseApp::UiTables(133), nullptr);
    EXPECT_EQ(CKAVROBaseApp::UiTables(133), CKAVROBaseApp::UiTables(133));
    EXPECT_EQ(&CWorkspace::Prompts(), &CKAVROBaseApp::Prompts());
}
