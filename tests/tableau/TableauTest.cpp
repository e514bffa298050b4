/*
 * Pins down how a table of cells stores its values and how its current cell moves. The first tests
 * use the table alone: values of each kind are kept under a row and column, searched, counted and
 * cleared. The TableauGrid fixture then adds cell rectangles and a real scroll area, so that each
 * move can be checked by its return value, the new current cell and the scroll position. The
 * fixture creates a widget, so a QApplication must exist before these tests run. The last tests
 * pass a null window and need no widget.
 */
#include "tableau/Tableau.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(Tableau, UnsetCellsGiveTheDefaultsOfTheirKind)
{
    const CTableau t;
    EXPECT_EQ(t.GetCellText(5, 7), QString());
    // The default colour is white, not 0, so a cell set to black can be told from an unset one.
    EXPECT_EQ(t.GetCellColour(5, 7), 0xFFFFFFu);
    EXPECT_EQ(t.GetCellRect(5, 7), CRectL{});
    EXPECT_FALSE(t.GetCellFlag(5, 7));
    EXPECT_EQ(t.GetCellLong(5, 7), 0);
    EXPECT_EQ(t.GetCellDouble(5, 7), 0.0);
}

TEST(Tableau, KindsAreIndependentAndNegativeKeysWork)
{
    CTableau t;
    t.SetCellText(-1, 3, "Name");
    t.SetCellLong(-1, 4, -7);
    t.SetCellColour(-2, -3, 0x0000FF); // red in the lowest byte
    t.SetCellRect(0, 0, {1, 2, 3, 4});
    t.SetCellFlag(2, 1, true);
    t.SetCellDouble(2, 1, 2.5);

    EXPECT_EQ(t.GetCellText(-1, 3), "Name");
    // The same cell already holds a text, yet its number is still the default: a value of one kind
    // does not show through another.
    EXPECT_EQ(t.GetCellLong(-1, 3), 0);
    EXPECT_EQ(t.GetCellLong(-1, 4), -7);
    EXPECT_EQ(t.GetCellText(-1, 4), QString());
    EXPECT_EQ(t.GetCellColour(-2, -3), 0x0000FFu);
    EXPECT_EQ(t.GetCellColour(-1, 3), 0xFFFFFFu);
    EXPECT_EQ(t.GetCellRect(0, 0), (CRectL{1, 2, 3, 4}));
    EXPECT_TRUE(t.GetCellFlag(2, 1));
    EXPECT_EQ(t.GetCellDouble(2, 1), 2.5);
    EXPECT_EQ(t.GetCellText(2, 1), QString());

    t.SetCellText(-1, 3, "Other");
    EXPECT_EQ(t.GetCellText(-1, 3), "Other");
}

TEST(Tableau, RemoveAllCellsEmptiesEveryKindAndKeepsTheCurrentCell)
{
    CTableau t;
    t.SetCurrentCell(3, 2, 0, 0, nullptr);
    t.SetCellText(1, 1, "x");
    // Each value set here differs from the default of its kind, otherwise the checks after the
    // removal would pass without it. Colour 0 serves because the default is 0xFFFFFF.
    t.SetCellColour(1, 1, 0);
    t.SetCellRect(1, 1, {0, 0, 5, 5});
    t.SetCellFlag(1, 1, true);
    t.SetCellLong(1, 1, 9);
    t.SetCellDouble(1, 1, 9.5);
    t.RemoveAllCells();
    EXPECT_EQ(t.GetCellText(1, 1), QString());
    EXPECT_EQ(t.GetCellColour(1, 1), 0xFFFFFFu);
    EXPECT_EQ(t.GetCellRect(1, 1), CRectL{});
    EXPECT_FALSE(t.GetCellFlag(1, 1));
    EXPECT_EQ(t.GetCellLong(1, 1), 0);
    EXPECT_EQ(t.GetCellDouble(1, 1), 0.0);
    EXPECT_EQ(t.CurrentRow(), 3);
    EXPECT_EQ(t.CurrentColumn(), 2);
}

TEST(Tableau, FindAndCountRowsWithText)
{
    CTableau t;
    t.SetCellText(-1, 2, "a"); // captions are not searched
    t.SetCellText(0, 2, "a");
    t.SetCellText(3, 2, "b");
    t.SetCellText(5, 2, "b");
    t.SetCellText(6, 2, "B");
    t.SetCellText(4, 1, "b"); // other column

    // The last row is inclusive: "b" up to 2 finds nothing, up to 3 finds row 3. An empty text
    // gives -1 for the count too, while a text that is merely absent gives a count of 0.
    struct Case { const char* text; int lastRow; int found; int count; };
    const Case cases[] = {
        {"", 10, -1, -1},  // empty text: no search
        {"a", -1, 0, 1},   // row 0 is looked at whatever the last row
        {"a", 0, 0, 1},
        {"b", 2, -1, 0},
        {"b", 3, 3, 1},
        {"b", 10, 3, 2},   // exact, case-sensitive: "B" does not count
        {"B", 10, 6, 1},
        {"c", 10, -1, 0},
    };
    for (const Case& c : cases) {
        // Adds the text and last row to a failure message, since the cases share the same two
        // checks.
        SCOPED_TRACE(std::string(c.text) + " up to " + std::to_string(c.lastRow));
        EXPECT_EQ(t.FindRowWithText(c.text, 2, c.lastRow), c.found);
        EXPECT_EQ(t.CountRowsWithText(c.text, 2, c.lastRow), c.count);
    }
}

TEST(Tableau, TakeFirstFlaggedRowClearsTheFlagsInColumnOneInOrder)
{
    CTableau t;
    // Row 9 is flagged before row 4, so getting 4 first shows that the lowest row wins, not the
    // order of setting. Clearing the flag of row 4 lets the next call reach row 9.
    t.SetCellFlag(9, 1, true);
    t.SetCellFlag(4, 1, true);
    t.SetCellFlag(2, 0, true);  // other column
    t.SetCellFlag(12, 1, true); // beyond the last row
    EXPECT_EQ(TakeFirstFlaggedRow(t, 10), 4);
    EXPECT_FALSE(t.GetCellFlag(4, 1));
    EXPECT_EQ(TakeFirstFlaggedRow(t, 10), 9);
    EXPECT_EQ(TakeFirstFlaggedRow(t, 10), -1);
    EXPECT_TRUE(t.GetCellFlag(12, 1));
    EXPECT_TRUE(t.GetCellFlag(2, 0));
}

TEST(RectL, ConvertsToQRectWithExclusiveEdges)
{
    const CRectL r{10, 20, 110, 45};
    const QRect q = r.ToQRect();
    EXPECT_EQ(q.width(), 100);
    EXPECT_EQ(q.height(), 25);
    // QRect::right() is left + width - 1, here 10 + 100 - 1 = 109, while the right edge of CRectL
    // is 110. FromQRect has to add the one back for the round trip to hold.
    EXPECT_EQ(q.right(), 109);
    EXPECT_EQ(CRectL::FromQRect(q), r);
    EXPECT_EQ(r.Intersect({200, 0, 300, 10}), CRectL{});
    // An empty rectangle adds nothing to a union. Were it taken as a point at the origin, the
    // result would be {0, 0, 110, 45}, as in the next check.
    EXPECT_EQ(r.Union({}), r);
    EXPECT_EQ(r.Union({0, 0, 5, 5}), (CRectL{0, 0, 110, 45}));
}

// A grid of 21 rows of 20 pixels and six columns (a caption column of 50 pixels, then
// 100 each) drawn in a 300 x 200 view; data starts at (1, 1).
class TableauGrid : public ::testing::Test {
protected:
    static constexpr int kLastRow = 20;
    static constexpr int kLastColumn = 5;

    void SetUp() override
    {
        // Without a frame and with hidden scroll bars the viewport fills the whole widget, which
        // the pixel sums in the tests rely on. The hidden bars still hold a range and a value.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(300, 200);
        view.show();
        // A new scroll bar ends at 99 and clamps larger values. The tests expect offsets up to
        // 250, so the range must be widened first.
        view.horizontalScrollBar()->setRange(0, 1000);
        view.verticalScrollBar()->setRange(0, 1000);
        // A fatal failure here skips the test body, whose expected numbers hold for this viewport
        // size only.
        ASSERT_EQ(view.viewport()->rect(), QRect(0, 0, 300, 200));
        Layout({50, 100, 100, 100, 100, 100});
        grid.SetCurrentCell(1, 1, 1, 1, &view);
    }

    // Sets every rectangle in unscrolled coordinates, each column starting where the one before
    // ends: widths 50 and 100 give 0 to 50 and 50 to 150. Needs at least kLastColumn + 1 widths,
    // as the index is not checked. A test may call it again to replace the layout.
    void Layout(const std::vector<int>& widths)
    {
        for (int r = 0; r <= kLastRow; ++r) {
            int x = 0;
            for (int c = 0; c <= kLastColumn; ++c) {
                grid.SetCellRect(r, c, {x, 20 * r, x + widths[c], 20 * r + 20});
                x += widths[c];
            }
        }
    }

    int HPos() const { return view.horizontalScrollBar()->value(); }
    int VPos() const { return view.verticalScrollBar()->value(); }
    // The moves return true if the current cell ends up on a cell that was already in view with no
    // column or row skipped, and false if the view had to scroll or a cell without extent was
    // passed over.
    bool Right() { return grid.MoveCurrentCellRight(1, kLastRow, 1, kLastColumn, &view); }
    bool Left() { return grid.MoveCurrentCellLeft(1, kLastRow, 1, &view); }
    bool Down() { return grid.MoveCurrentCellDown(1, kLastRow, 1, kLastColumn, &view); }
    bool Up() { return grid.MoveCurrentCellUp(1, 1, kLastColumn, &view); }

    QAbstractScrollArea view;
    CTableau grid;
};

TEST_F(TableauGrid, CellRectWithAWindowIsMovedByTheScrollPositions)
{
    grid.SetCellRect(7, 7, {100, 100, 180, 120});
    view.horizontalScrollBar()->setValue(30);
    view.verticalScrollBar()->setValue(40);
    // The scroll positions are subtracted: 100 - 30 = 70 and 100 - 40 = 60. The stored rectangle
    // stays as it was.
    EXPECT_EQ(grid.GetCellRect(7, 7, &view), (CRectL{70, 60, 150, 80}));
    EXPECT_EQ(grid.GetCellRect(7, 7), (CRectL{100, 100, 180, 120}));
}

TEST_F(TableauGrid, SetCurrentCellKeepsToTheDataArea)
{
    // Row 0 and column -4 lie before the first data cell (1, 1), so both are raised to 1.
    grid.SetCurrentCell(0, -4, 1, 1, &view);
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_EQ(grid.CurrentColumn(), 1);
    grid.SetCurrentCell(6, 3, 1, 1, &view);
    EXPECT_EQ(grid.CurrentRow(), 6);
    EXPECT_EQ(grid.CurrentColumn(), 3);
}

TEST_F(TableauGrid, VisibilityCodesOfColumnsAndRows)
{
    EXPECT_EQ(grid.SpalteIstWieSichtbar(2, 1, kLastRow, 1, &view), 1);
    EXPECT_EQ(grid.SpalteIstWieSichtbar(3, 1, kLastRow, 1, &view), 2); // beyond the right edge
    // Row 9 covers 180 to 200 and so ends exactly at the lower edge, which still counts as
    // visible.
    EXPECT_EQ(grid.ZeileIstWieSichtbar(9, 1, kLastColumn, &view), 1);
    EXPECT_EQ(grid.ZeileIstWieSichtbar(10, 1, kLastColumn, &view), 3); // beyond the bottom

    Layout({50, 100, 0, 100, 100, 100});
    EXPECT_EQ(grid.SpalteIstWieSichtbar(2, 1, kLastRow, 1, &view), 4);
    // Only the cell in column 0 loses its height; the others in row 4 stay 20 high. That is enough
    // for the row to count as having none.
    grid.SetCellRect(4, 0, {0, 80, 50, 80});
    EXPECT_EQ(grid.ZeileIstWieSichtbar(4, 1, kLastColumn, &view), 4);
}

TEST_F(TableauGrid, MovingRightWithinTheViewOnlyRepaints)
{
    EXPECT_TRUE(Right());
    EXPECT_EQ(grid.CurrentColumn(), 2);
    EXPECT_EQ(HPos(), 0);
    EXPECT_TRUE(Left());
    EXPECT_EQ(grid.CurrentColumn(), 1);
    EXPECT_TRUE(Left()); // already in the first data column: stays, still visible
    EXPECT_EQ(grid.CurrentColumn(), 1);
}

TEST_F(TableauGrid, MovingRightPastTheEdgeScrollsTheTargetIntoView)
{
    EXPECT_TRUE(Right());
    EXPECT_FALSE(Right());  // column 3 ends at 350, the view at 300
    EXPECT_EQ(grid.CurrentColumn(), 3);
    // The view scrolls just far enough to show the right edge of the target: 350 - 300 = 50, then
    // 450 - 300 = 150.
    EXPECT_EQ(HPos(), 50);
    EXPECT_FALSE(Right());  // column 4 ends at 450
    EXPECT_EQ(HPos(), 150);
    EXPECT_EQ(grid.CurrentColumn(), 4);
}

TEST_F(TableauGrid, MovingRightInTheLastColumnStaysAndFollowsTheVisibilityTest)
{
    // SetCurrentCell does not scroll, so column 5, at 450 to 550, is still out of view when the
    // move begins. Showing it takes 550 - 300 = 250.
    grid.SetCurrentCell(1, kLastColumn, 1, 1, &view);
    EXPECT_FALSE(Right()); // the last column is not visible: scrolled to it
    EXPECT_EQ(grid.CurrentColumn(), kLastColumn);
    EXPECT_EQ(HPos(), 250);
    EXPECT_TRUE(Right());  // now visible: stays, true
    EXPECT_EQ(grid.CurrentColumn(), kLastColumn);
    EXPECT_EQ(HPos(), 250);
}

TEST_F(TableauGrid, ColumnsOfZeroWidthAreSkipped)
{
    Layout({50, 100, 0, 100, 100, 100});
    // Column 3 now covers 150 to 250 and fits the view, yet the result is false because column 2
    // was skipped.
    EXPECT_FALSE(Right());
    EXPECT_EQ(grid.CurrentColumn(), 3);
    EXPECT_FALSE(Left());
    EXPECT_EQ(grid.CurrentColumn(), 1);
}

TEST_F(TableauGrid, MovingDownPastTheBottomScrolls)
{
    grid.SetCurrentCell(8, 2, 1, 1, &view);
    EXPECT_TRUE(Down());
    EXPECT_EQ(grid.CurrentRow(), 9);
    EXPECT_FALSE(Down()); // row 10 ends at 220, the view at 200
    EXPECT_EQ(grid.CurrentRow(), 10);
    EXPECT_EQ(VPos(), 20);
    EXPECT_EQ(grid.CurrentColumn(), 2);
    // With the view moved by 20, row 9 lies at 160 to 180 and needs no scrolling.
    EXPECT_TRUE(Up());
    EXPECT_EQ(grid.CurrentRow(), 9);
}

TEST_F(TableauGrid, RowsOfZeroHeightAreSkipped)
{
    grid.SetCellRect(2, 0, {0, 40, 50, 40});
    EXPECT_FALSE(Down());
    EXPECT_EQ(grid.CurrentRow(), 3);
    EXPECT_FALSE(Up());
    EXPECT_EQ(grid.CurrentRow(), 1);
}

TEST(Tableau, WithoutAWindowTheViewIsUnbounded)
{
    CTableau t;
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r <= 3; ++r)
            t.SetCellRect(r, c, {c * 1000, r * 1000, c * 1000 + 1000, r * 1000 + 1000});
    t.SetCurrentCell(1, 1, 1, 1, nullptr);
    // Column 2 ends at 3000, far outside any usual view, but without a window there is no edge to
    // pass.
    EXPECT_TRUE(t.MoveCurrentCellRight(1, 3, 1, 3, nullptr));
    EXPECT_TRUE(t.MoveCurrentCellDown(1, 3, 1, 3, nullptr));
    EXPECT_EQ(t.CurrentRow(), 2);
    EXPECT_EQ(t.CurrentColumn(), 2);
}

TEST(Tableau, MovingLeftOverZeroWidthColumnsEndsWithNegativeFirstColumns)
{
    CTableau t;
    // Columns -3 ... 1; -2 and -1 have no width.
    const int lefts[] = {0, 100, 100, 100, 200};
    const int widths[] = {100, 0, 0, 100, 100};
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r <= 2; ++r)
            t.SetCellRect(r, i - 3, {lefts[i], r * 20, lefts[i] + widths[i], r * 20 + 20});
    t.SetCurrentCell(0, 0, 0, -3, nullptr);
    // The search must run down to the given first column, not stop at 0: from 0 it passes -1 and
    // -2 and ends at -3. The result is false because of the skipped columns, although no window
    // limits the view.
    EXPECT_FALSE(t.MoveCurrentCellLeft(0, 2, -3, nullptr));
    EXPECT_EQ(t.CurrentColumn(), -3);
}

} // namespace
