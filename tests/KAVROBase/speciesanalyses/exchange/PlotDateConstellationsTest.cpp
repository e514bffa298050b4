// Relevé numbers and short labels of the exports.
#include "speciesanalyses/exchange/PlotDateConstellations.h"

#include "support/ScopedScriptedHost.h"

#include <gtest/gtest.h>

using namespace speciesanalyses::exchange;

namespace {

std::vector<QString> Labels(int a, int h, int c, const std::vector<std::pair<QString, QString>>& records)
{
    PlotDateConstellations out;
    const int n = BuildPlotDateConstellations(a, h, c, records, out);
    std::vector<QString> labels;
    for (int i = 1; i <= n; ++i)
        labels.push_back(out.label[i]);
    return labels;
}

} // namespace

TEST(PlotDateConstellations, KeysFillPlotAndDateParts)
{
    EXPECT_EQ(PlotDateKey("A12", "20200811"), "A12.........20200811");
    EXPECT_EQ(PlotDateKey(" A 1 ", ""), "A_1.........::::::::");
    EXPECT_EQ(PlotDateKey("ABCDEFGHIJKLM", "2020"), "ABCDEFGHIJKLM2020:::");
}

TEST(PlotDateConstellations, TailsAdvanceLikeCounters)
{
    struct Case {
        const char* in;
        bool advanced;
        const char* out;
    } cases[] = {{"A09", true, "A10"}, {"ABC9", false, "ABC9"}, {"0", true, "1"}, {"", false, ""}, {"A-", true, "A."}};
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(IncrementLabelTail(text), c.advanced) << c.in;
        EXPECT_EQ(text, QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(PlotDateConstellations, LabelsAreUniqueWithinTheRun)
{
    test::ScopedScriptedHost host;
    // Defaults a = 4, h = 4: the second date of a plot takes the next suffix.
    EXPECT_EQ(Labels(4, 4, 0, {{"1-01", "20240101"}, {"1-01", "20240102"}, {"1-02", "20240101"}}),
              (std::vector<QString>{"1-010000", "1-010001", "1-020000"}));
    // A plot number shorter than a gives a shorter label; h = 6 takes year and month.
    EXPECT_EQ(Labels(4, 4, 0, {{"a1", "x"}}), std::vector<QString>{"A10000"});
    EXPECT_EQ(Labels(4, 6, 0, {{"P7", "20240315"}}), std::vector<QString>{"P7202403"});
    // A cut joins plot numbers that differ only in their first characters.
    PlotDateConstellations out;
    EXPECT_EQ(BuildPlotDateConstellations(4, 4, 2, {{"A-P1", "1"}, {"B-P1", "1"}}, out), 1);
    EXPECT_EQ(out.fullPlotNumber[1], "A-P1");
    // After a carry into a wider tail one value is passed over.
    std::map<QString, int> used{{"ABCD0009", 1}};
    EXPECT_EQ(NextFreeShortLabel("ABCD0009", used), "ABCD0011");
    // Letters followed by 9s have no successor once every digit variant is taken.
    EXPECT_EQ(NextFreeShortLabel("AB9", {{"AB9", 1}}), "Error");
    EXPECT_TRUE(host->LastText().endsWith("RefNo: 549002"));
}
