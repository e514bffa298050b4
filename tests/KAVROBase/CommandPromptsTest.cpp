// A command's status text and tool tip belong to its number in the whole program: every view
// opened from the Views menu, and the start panel, shows the program's prompt table in each
// menu entry, toolbar button and accelerator that holds one of its numbers.
#include "ShellFixture.h"
#include "support/FramePrompts.h"
#include "testdb/TestDatabase.h"

#include "framework/MDIChildWnd.h"
#include "services/StammDatenFunktionen.h"

#include <set>

namespace {

// The commands of the main frame's Views menu and its popups.
void ViewCommands(const std::vector<CMenuEntry>& entries, std::vector<int>& out)
{
    for (const CMenuEntry& e : entries) {
        if (e.IsPopup())
            ViewCommands(e.items, out);
        else if (e.command)
            out.push_back(e.command);
    }
}

class CommandPromptsTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_F(CommandPromptsTest, EveryViewShowsTheProgramsPromptOfEachCommand)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    const CCommandPrompts& prompts = CKAVROBaseApp::Prompts();
    std::vector<int> commands;
    for (const CMenuEntry& e : CKAVROBaseApp::UiTables(128)->menu)
        if (e.text == QLatin1String("&Views"))
            ViewCommands(e.items, commands);
    ASSERT_FALSE(commands.empty());

    std::set<int> seen;
    int checked = 0;
    QStringList differences = test::PromptDifferences(*main, prompts, "start panel", &checked);
    seen.insert(static_cast<int>(Tpl::StartPanel));
    for (int command : commands) {
        host->ClearMessages();
        main->SendCommand(command);
        shelltest::Flush();
        CMDIChildWnd* frame = main->MDIGetActive();
        if (!frame)
            continue;
        // A split frame shows its panes under the menus of its own template.
        for (CView* v : frame->Views())
            for (int slot = 0; slot < kTemplateCount; ++slot)
                if (v->inherits(kTemplateRows[slot].viewClass))
                    seen.insert(slot);
        differences += test::PromptDifferences(*main, prompts, QString::number(command), &checked);
        frame->close();
        shelltest::Flush();
    }
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    QStringList unseen;
    for (int slot = 0; slot < kTemplateCount; ++slot)
        if (app->Template(static_cast<Tpl>(slot)) && !seen.count(slot))
            unseen << kTemplateRows[slot].viewClass;
    EXPECT_TRUE(unseen.isEmpty()) << unseen.join(u' ').toStdString();
    EXPECT_GT(checked, 0);
}

// File > Exit is the framework's command: its status text is the one the tools show, in the
// start panel's menus and in a view's.
TEST_F(CommandPromptsTest, ExitShowsTheFrameworksStandardPromptAsTheToolsDo)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    for (int command : {0, 32980}) {
        if (command) {
            ASSERT_TRUE(main->SendCommand(command));
            shelltest::Flush();
        }
        int exits = 0;
        for (QAction* a : test::CommandActions(*main))
            if (CMDIFrameWnd::CommandOfAction(a) == 57665) {
                ++exits;
                EXPECT_EQ(a->statusTip(), "Quit the application") << command;
            }
        EXPECT_GT(exits, 0) << command;
    }
}
