// Grid keys, combo-box checks and the export-file question.
#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <gtest/gtest.h>

using CF = CCommonFunctions;

namespace {
// A grid of 4 by 4 cells, each 60 wide and 20 high, so cell (2, 2) covers 120 to 180 across and 40
// to 60 down. At 240 by 80 it fits the view as a whole. The cursor starts at (2, 2), inside the
// bounds.
struct Grid {
    Grid()
    {
        view.resize(600, 400);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                table.SetCellRect(r, c, CRectL(c * 60, r * 20, c * 60 + 60, r * 20 + 20));
        table.SetCurrentCell(2, 2, 1, 1, &view);
    }
    CTableau table;
    QScrollArea view;
    CF::GridBounds bounds{1, 3, 1, 3};
};
} // namespace

TEST(CommonGridKeys, CaretOrGridCell)
{
    Grid g;
    // Without a focused control, left and right move the grid cell, but up and down leave the row
    // alone.
    CF::ShiftArrowLeft(g.table, g.bounds, &g.view, nullptr);
    EXPECT_EQ(g.table.CurrentColumn(), 1);
    CF::ShiftArrowRight(g.table, g.bounds, &g.view, nullptr);
    EXPECT_EQ(g.table.CurrentColumn(), 2);
    EXPECT_FALSE(CF::ShiftArrowUp(g.table, g.bounds, &g.view, nullptr));
    EXPECT_FALSE(CF::ShiftArrowDown(g.table, g.bounds, &g.view, nullptr));
    EXPECT_EQ(g.table.CurrentRow(), 2);

    QLineEdit edit("abc");
    // With the caret at either end of the text the key is used up there and does not move on to
    // the next cell: the fourth step to the right stays at 3.
    edit.setCursorPosition(0);
    CF::ShiftArrowLeft(g.table, g.bounds, &g.view, &edit);
    EXPECT_EQ(edit.cursorPosition(), 0);
    CF::ShiftArrowRight(g.table, g.bounds, &g.view, &edit);
    CF::ShiftArrowRight(g.table, g.bounds, &g.view, &edit);
    CF::ShiftArrowRight(g.table, g.bounds, &g.view, &edit);
    CF::ShiftArrowRight(g.table, g.bounds, &g.view, &edit);
    EXPECT_EQ(edit.cursorPosition(), 3);
    EXPECT_EQ(g.table.CurrentColumn(), 2);
    // The row moves although the result is false, so the result does not tell whether the grid has
    // moved.
    EXPECT_FALSE(CF::ShiftArrowUp(g.table, g.bounds, &g.view, &edit));
    EXPECT_EQ(g.table.CurrentRow(), 1);

    // A disabled edit has no caret to move, so left acts on the grid again.
    edit.setEnabled(false);
    CF::ShiftArrowLeft(g.table, g.bounds, &g.view, &edit);
    EXPECT_EQ(g.table.CurrentColumn(), 1);
    EXPECT_FALSE(CF::ShiftArrowDown(g.table, g.bounds, &g.view, &edit));
    EXPECT_EQ(g.table.CurrentRow(), 2);

    QComboBox combo;
    combo.addItems({"a", "b"});
    combo.setCurrentIndex(0);
    // A combo box takes the key itself and returns true, with the grid row unchanged. Up from the
    // first item ends at -1, no selection, while down stops at the last item.
    EXPECT_TRUE(CF::ShiftArrowUp(g.table, g.bounds, &g.view, &combo));
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setCurrentIndex(1);
    EXPECT_TRUE(CF::ShiftArrowDown(g.table, g.bounds, &g.view, &combo));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(g.table.CurrentRow(), 2);
    QLabel other;
    // The cell is already in column 1, the lower bound, and stays there.
    CF::ShiftArrowLeft(g.table, g.bounds, &g.view, &other);
    EXPECT_EQ(g.table.CurrentColumn(), 1);
}

TEST(CommonGridKeys, ComboBoxValues)
{
    test::ScopedScriptedHost host;
    QComboBox combo;
    combo.addItems({"Forest", "Grass"});
    // Blanks around the value and its case are ignored.
    EXPECT_TRUE(CF::CheckComboBoxValue(" forest ", "Type", combo, true));
    // An empty value is not accepted either, but without a message, even when messages are asked
    // for.
    EXPECT_FALSE(CF::CheckComboBoxValue("", "Type", combo, true));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_FALSE(CF::CheckComboBoxValue("Rock", "Type", combo, false));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_FALSE(CF::CheckComboBoxValue("Rock", "Type", combo, true));
    EXPECT_EQ(host->LastText(), "Message 239087: The value of 'Type': 'Rock' is invalid.\nPress OK to abort action.");
}

TEST(CommonExportFile, ProposalFilterAndProfile)
{
    test::ScopedScriptedHost host;
    test::ScopedTestProfile profile;
    // The database path is shared by the whole process, so it is put back at the end.
    const QString previous = dao::CurrentDatabasePath();
    dao::SetCurrentDatabasePath("/data/db/survey.sqlite");
    host->QueueFile("/out/list.txt");
    EXPECT_EQ(CF::ChooseExportFileName("", "txt", "Export", "File"), "/out/list.txt");
    ASSERT_EQ(host->FileRequests().size(), 1u);
    // With nothing to go on, the proposal is built from the folder of the database and the given
    // extension.
    EXPECT_EQ(host->FileRequests()[0].fileName, "/data/db/CSV_Export.txt");
    EXPECT_TRUE(host->FileRequests()[0].save);
    EXPECT_EQ(host->FileRequests()[0].filter,
              ui::QtFilter("Text files (*.txt)|*.txt|Files of comma separated values (*.csv)|*.csv|All Files (*.*)|*.*||"));
    EXPECT_EQ(Profile().GetString("Export", "File"), "/out/list.txt");

    // The profile holds doubled backslashes, and the dialog is offered the path with single ones.
    Profile().WriteString("Export", "File", "C:\\\\data\\\\x.txt");
    host->QueueFile("");
    // The extension is compared with its case: TXT brings the error text and an empty filter, yet
    // the dialog still opens. The empty answer then gives kErrorCase.
    EXPECT_EQ(CF::ChooseExportFileName("", "TXT", "Export", "File"), CF::kErrorCase);
    EXPECT_EQ(host->FileRequests()[1].fileName, "C:\\data\\x.txt");
    EXPECT_TRUE(host->FileRequests()[1].filter.isEmpty());
    EXPECT_EQ(host->LastText(), "Error 201890: Something to do! Case for extension is not considered!");
    // A cancelled question leaves the stored path as it was.
    EXPECT_EQ(Profile().GetString("Export", "File"), "C:\\\\data\\\\x.txt");
    dao::SetCurrentDatabasePath(previous);
}
