// Every window of the program as its user opens it (the program started as main.cpp starts
// it, each view through its main frame's Views command) against the window tables: its
// commands, toolbar, keys and popups.
#include "ShellFixture.h"
#include "support/WindowChecks.h"
#include "testdb/TestDatabase.h"

#include "framework/MDIChildWnd.h"
#include "services/StammDatenFunktionen.h"

#include <set>

namespace {

void ViewCommands(const std::vector<CMenuEntry>& entries, std::vector<int>& out)
{
    for (const CMenuEntry& e : entries) {
        if (e.IsPopup())
            ViewCommands(e.items, out);
        else if (e.command)
            out.push_back(e.command);
    }
}

class WindowTablesTest : public shelltest::ShellTest {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_F(WindowTablesTest, EveryWindowShowsTheCommandsToolbarAndKeysOfItsTable)
{
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    std::vector<int> commands;
    for (const CMenuEntry& e : CKAVROBaseApp::UiTables(128)->menu)
        if (e.text == QLatin1String("&Views"))
            ViewCommands(e.items, commands);
    ASSERT_FALSE(commands.empty());

    std::set<int> checked;
    QStringList differences;
    auto check = [&] {
        const int resource = main->AppliedResourceId();
        if (checked.count(resource))
            return;
        if (const test::WindowTable* row = test::FindWindowTable("KAVROBase", resource)) {
            checked.insert(resource);
            // The start panel's Ctrl+P goes to a main-frame handler that no description gives.
            differences += test::WindowDifferences(*main, *row, resource == 455 ? std::set<int>{57607} : std::set<int>{});
        }
    };
    check();   // the start panel
    for (int command : commands) {
        host->ClearMessages();
        main->SendCommand(command);
        shelltest::Flush();
        CMDIChildWnd* frame = main->MDIGetActive();
        if (!frame)
            continue;
        check();
        frame->close();
        shelltest::Flush();
    }
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    std::set<int> tables;
    for (const test::WindowTable& t : test::WindowTables())
        if (QLatin1String(t.program) == QLatin1String("KAVROBase") && t.resource != 128)
            tables.insert(t.resource);
    EXPECT_EQ(checked, tables);
}
