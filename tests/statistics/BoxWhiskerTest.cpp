/*
 * Checks the eight figures of a box-and-whisker plot, the median of a sorted list and the filling
 * of a table from a cell map. The plot cases run through a helper that joins all figures into one
 * text, so a failure shows the whole set at once. Lists that are too short go to the function
 * directly, because there the untouched outputs matter. The cell map tests add texts by row and
 * column, fill a table and read back its size, rectangles and numbers.
 */
#include "analyse/statistics/Statistics.h"

#include "platform/Num.h"
#include "support/ScopedScriptedHost.h"
#include "tableau/Tableau.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    std::vector<double> values;
    const char* expected;   // min, lower whisker, q1, median, mean, q3, upper whisker, max
};

// Takes the list by value because BoxWhiskerParameters sorts the list it is given. A false result
// becomes the word "refused", which matches no row of figures.
QString Figures(std::vector<double> values)
{
    double f[8];
    if (!BoxWhiskerParameters(values, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]))
        return QStringLiteral("refused");
    QStringList texts;
    for (double v : f)
        texts << num::Format("%g", v);
    return texts.join(u' ');
}

TEST(BoxWhisker, TableOfCases)
{
    test::ScopedScriptedHost host;
    // The quartiles lie at the places (n + 2) / 4 and (3n + 2) / 4, counted from 1, with
    // interpolation between neighbours. For 1, 2, 3, 4, 100 these are 1.75 and 4.25, so q3 = 4 +
    // 0.25 * 96 = 28. The upper whisker ends at 4, the largest value that is no outlier, and so
    // lies below q3.
    const BoxCase cases[] = {
        {{1, 2, 3, 4}, "1 1 1.5 2.5 2.5 3.5 4 4"},
        {{1, 2, 3, 4, 5}, "1 1 1.75 3 3 4.25 5 5"},
        {{1, 2, 3, 4, 5, 6, 7}, "1 1 2.25 4 4 5.75 7 7"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "1 1 2.75 5 5 7.25 9 9"},
        {{1, 2, 3, 4, 100}, "1 1 1.75 3 22 28 4 100"},
        {{100, 3, 1, 4, 2}, "1 1 1.75 3 22 28 4 100"},
        {{5, 5, 5, 5, 5, 5}, "5 5 5 5 5 5 5 5"},
        {{14, 2, 10, 6, 8}, "2 2 5 8 8 11 14 14"},
        // A low outlier: the lower whisker is the first value within the fence.
        {{-100, 10, 11, 12, 13, 14}, "-100 10 10 11.5 -6.66667 13 14 14"},
    };
    for (const BoxCase& c : cases)
        EXPECT_EQ(Figures(c.values), QString::fromLatin1(c.expected));
    EXPECT_TRUE(host->Messages().empty());
}

TEST(BoxWhisker, FewerThanFourValuesAreRefusedSortedAndUntouched)
{
    // The loop copies each list, since the function sorts in place even when it refuses. A new
    // host per list keeps the message count at one.
    for (std::vector<double> values : {std::vector<double>{3}, {2, 1}, {3, 1, 2}}) {
        test::ScopedScriptedHost host;
        // The value -7 marks the outputs, so any write before the refusal would be noticed.
        double f[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
        EXPECT_FALSE(BoxWhiskerParameters(values, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]));
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        for (double v : f)
            EXPECT_EQ(v, -7);
        ASSERT_EQ(host->Messages().size(), 1u);
        EXPECT_EQ(host->Messages()[0].text,
                  "Error 645831: Calculation impossible, too few items for Box and Whisker Plots.");
        EXPECT_EQ(host->Messages()[0].icon, ui::Icon::Information);
    }
}

TEST(BoxWhisker, MedianOfSortedList)
{
    // The list must already be sorted. An even count gives the mean of the two middle values, an
    // odd count the middle one, however far away the 9 is.
    EXPECT_EQ(MedianOfSortedList(std::vector<double>{1, 2}), 1.5);
    EXPECT_EQ(MedianOfSortedList(std::vector<double>{1, 2, 9}), 2);
}

TEST(CellMapFill, BoundariesGiveRectanglesAndAlignment)
{
    CellMap map;
    map.Add(3, 2, QStringLiteral("x"));
    map.Add(0, 0, QStringLiteral("head"));
    map.Add(1, 1, QStringLiteral("narrow"));
    CTableau table;
    // This cell lies outside the new map and must be gone after the fill.
    table.SetCellText(9, 9, QStringLiteral("old"));
    // Entry c is the right edge of column c, and its left edge is the entry before, or 0 for the
    // first column. Column 2 runs from 150 to 350, while column 1 has no width. Rows are 18 high,
    // so row 3 spans 54 to 72. The last edge belongs to no cell and adds no column.
    const std::vector<int> edges{150, 150, 350, 550};
    int rows = 0, columns = 0;
    FillAnalyseTableFromCellMap(map, &edges, table, rows, columns);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(table.GetCellText(9, 9), QString());
    const CRectL r = table.GetCellRect(3, 2);
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{150, 54, 350, 72}));
    EXPECT_EQ(table.GetCellLong(3, 2), 2);
    const CRectL h = table.GetCellRect(0, 0);
    EXPECT_EQ((std::vector<int>{h.left, h.top, h.right, h.bottom}), (std::vector<int>{0, 0, 150, 18}));
    EXPECT_EQ(table.GetCellLong(0, 0), 0);
    EXPECT_EQ(table.GetCellRect(1, 1).Width(), 0);
    EXPECT_EQ(table.GetCellColour(3, 2), 0xFFFFFFu);
    EXPECT_EQ(table.GetCellText(3, 2), "x");
}

TEST(CellMapFill, WithoutBoundariesAndEmpty)
{
    CellMap map;
    CTableau table;
    int rows = 0, columns = 0;
    FillAnalyseTableFromCellMap(map, nullptr, table, rows, columns);
    // An empty map still reports one row and one column, not zero.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);

    map.Add(2, 4, QStringLiteral("v"));
    // The old number must be reset to 0 even though no edges are given and the rectangle stays
    // null.
    table.SetCellLong(2, 4, 5);
    FillAnalyseTableFromCellMap(map, nullptr, table, rows, columns);
    EXPECT_TRUE(table.GetCellRect(2, 4).IsNull());
    EXPECT_EQ(table.GetCellLong(2, 4), 0);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 5);
}

} // namespace
