// Every window of the program as its user opens it (the program started as main.cpp starts
// it, each view through its main frame's Views command) against the window tables: its
// commands, toolbar, keys and popups. One case a window.
#include "ShellFixture.h"
#include "support/WindowChecks.h"
#include "testdb/TestDatabase.h"

#include "framework/MDIChildWnd.h"
#include "services/StammDatenFunktionen.h"

#include <set>

namespace {

struct WindowCase {
    int resource;
    int viewCommand;   // the Views command that opens it; 0: the start panel; -1: no view open
};

const WindowCase kWindows[] = {
    {128, -1},    {455, 0},     {133, 32780}, {312, 33153}, {143, 32790}, {196, 33100}, {315, 32874},
    {316, 32878}, {151, 32814}, {147, 33027}, {308, 33141}, {161, 34000}, {199, 33101},
    {191, 33073}, {163, 33691}, {148, 33695}, {194, 33168},
};

class WindowTablesTest : public shelltest::ShellTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    test::TestDatabase db;
};

} // namespace

TEST_P(WindowTablesTest, TheWindowShowsTheCommandsToolbarAndKeysOfItsTable)
{
    const WindowCase c = GetParam();
    const test::WindowTable* row = test::FindWindowTable("KAVROBase", c.resource);
    ASSERT_NE(row, nullptr);
    CStammDatenFunktionen::EnsureDefaultRecords();
    Start(false);
    if (c.viewCommand > 0) {
        ASSERT_TRUE(main->SendCommand(c.viewCommand));
        shelltest::Flush();
    } else if (c.viewCommand < 0) {
        // The start panel refuses to close; the frame is destroyed as the program destroys a
        // frame without a document.
        for (CMDIChildWnd* f : main->ChildFrames())
            f->MDIDestroy();
        shelltest::Flush();
        ASSERT_TRUE(main->ChildFrames().empty());
    }
    ASSERT_EQ(main->AppliedResourceId(), c.resource);
    // The start panel's Ctrl+P goes to a main-frame handler that no description gives.
    const std::set<int> unserved = c.resource == 455 ? std::set<int>{57607} : std::set<int>{};
    EXPECT_EQ(test::Joined(test::WindowDifferences(*main, *row, unserved)), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTablesTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return "Resource" + std::to_string(info.param.resource);
                         });

// Every window of the tables has its case.
TEST(WindowTables, EveryWindowOfTheProgramHasACase)
{
    std::set<int> cases;
    for (const WindowCase& c : kWindows)
        cases.insert(c.resource);
    std::set<int> tables;
    for (const test::WindowTable& t : test::WindowTables())
        if (QLatin1String(t.program) == QLatin1String("KAVROBase"))
            tables.insert(t.resource);
    EXPECT_EQ(cases, tables);
}
