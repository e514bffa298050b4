/*
 * Checks the numbers of taxa per year, and the box-and-whisker rows built from such numbers or
 * from covers, on small sets of records whose results can be counted by hand. One fixture marks
 * every species record and runs a single row; the others mostly call the drivers, which select the
 * plots of an observatory themselves and lay out headings and rows. The marks in [SelectionTemp]
 * carry the selection from the marking to the counting. Results are formatted cells, so the tests
 * fix the placeholders as well as the numbers.
 */
#include "StatisticsFixture.h"

#include "analyse/statistics/Statistics.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

namespace stats_test {
namespace {

class RichnessTest : public StatisticsTest {
protected:
    // Marks every species record and counts one row versus the years.
    QStringList RowOf(int status, int presentation, const QStringList& years, const QString& group = kTotalGroup,
                      int level = kLevelWorkNames)
    {
        // The count takes marked records only, so everything is marked here in place of a
        // selection of plots.
        Exec("UPDATE [Species] SET [SelectionTemp]=True");
        CTaxaSet taxa;
        taxa.Open();
        dao::Database readOnly;
        readOnly.Open(m_file.Path(), false, true);
        CellMap cells;
        ProgressState progress;
        progress.maximum = 10;
        int row = 1;
        // row goes in and out by reference: a row that succeeds moves it to the next free one, so
        // it must be 2 afterwards.
        EXPECT_TRUE(CountRichnessRowVersusYears(1, group, level, status, presentation, row, readOnly, taxa,
                                                "S1", years, cells, progress));
        EXPECT_EQ(row, 2);
        QStringList texts = Row(cells, 1, int(years.size()) + 4);
        // Row() gives the same empty text for a cell never set and a cell set empty. Has() tells
        // them apart, and the tests below rely on the difference.
        for (int c = 0; c <= int(years.size()) + 4; ++c)
            if (!cells.Has(1, c))
                texts[c] = "<none>";
        return texts;
    }
    void Names(const QString& year, int n, const QString& stem = "Sp")
    {
        // The names are numbered from 0 in every year, so the years share names: 4 in one and 8 in
        // another make 8 different names, not 12.
        for (int i = 0; i < n; ++i)
            Record("P1", year + "0601", QStringLiteral("%1 n%2").arg(stem).arg(i));
    }
};

// 2002 has no records, so its cell is never set and it takes no part in the summary: the mean is
// (4 + 8) / 2 = 6.0, not 12 / 3.
TEST_F(RichnessTest, TrueValuesWithYearWithoutRecords)
{
    Names("2001", 4);
    Names("2003", 8);
    EXPECT_EQ(RowOf(kStatusAll, kPresentationTrue, {"2001", "2002", "2003"}),
              (QStringList{"Work names (all)", "4", "<none>", "8", "8", "4", "6.0", "8"}));
}

// With no count at all the summary shows its starting values: the largest int as minimum, the
// smallest as maximum, and -1 for the count over all years and the mean.
TEST_F(RichnessTest, NoRecordsAtAll)
{
    EXPECT_EQ(RowOf(kStatusAll, kPresentationTrue, {"2001"}),
              (QStringList{"Work names (all)", "<none>", "-1", "2147483647", "-1.0", "-2147483648"}));
}

// Counts are given as percentages of the largest year: with 8 in 2002, 4 becomes 50.0 and 2
// becomes 25.0. The four summary columns are not set in this presentation.
TEST_F(RichnessTest, NormalizedValues)
{
    Names("2001", 4);
    Names("2002", 8);
    Names("2003", 2);
    EXPECT_EQ(RowOf(kStatusAll, kPresentationNormalized, {"2001", "2002", "2003"}),
              (QStringList{"Work names (all)", "50.0", "100.0", "25.0", "<none>", "<none>", "<none>", "<none>"}));
}

// The years have records but no geophyte, so the largest count is 0 and there is nothing to divide
// by; the cells are set, but empty.
TEST_F(RichnessTest, NormalizedValuesWithAllCountsZeroAreEmptyCells)
{
    Names("2001", 3);   // none of them a geophyte
    Names("2002", 2);
    EXPECT_EQ(RowOf(kStatusAll, kPresentationNormalized, {"2001", "2002"}, "Life form: Geophyte"),
              (QStringList{"Work names (Geophytes)", "", "", "<none>", "<none>", "<none>", "<none>"}));
}

TEST_F(RichnessTest, PercentageOfAcceptedSpecies)
{
    // Names 0 to 6 are accepted and name 0 alone is a geophyte, so 2001 gives 7 of 9 = 77.8, shown
    // as 78, and 100 among the geophytes. The mean of 78.0 shows that percentages are rounded
    // before they are averaged.
    for (int i = 0; i < 9; ++i)
        Taxon(QStringLiteral("Sp n%1").arg(i), i < 7 ? "L." : "Pseudo-Species", i == 0 ? "G" : "H");
    Names("2001", 9);
    // 2002: species without any geophyte, so the geophyte percentage is -1.
    Record("P1", "20020601", "Sp n5");
    Names("2003", 1);
    EXPECT_EQ(RowOf(kStatusPercentAccepted, kPresentationTrue, {"2001"}),
              (QStringList{"Work names (all)", "78", "78", "78", "78.0", "78"}));
    // The -1 of 2002 is shown but takes no part in minimum, mean and maximum.
    EXPECT_EQ(RowOf(kStatusPercentAccepted, kPresentationTrue, {"2001", "2002", "2003"}, "Life form: Geophyte"),
              (QStringList{"Work names (Geophytes)", "100", "-1", "100", "100", "100", "100.0", "100"}));
}

// The level 24 fails with one message number, the group "Life form: Herb" with another. Neither
// call sets a cell or moves row.
TEST_F(RichnessTest, UnknownCodesStopWithTheirMessages)
{
    Names("2001", 2);
    CTaxaSet taxa;
    taxa.Open();
    dao::Database readOnly;
    readOnly.Open(m_file.Path(), false, true);
    CellMap cells;
    ProgressState progress;
    int row = 1;
    EXPECT_FALSE(CountRichnessRowVersusYears(1, kTotalGroup, 24, kStatusAll, kPresentationTrue, row, readOnly,
                                             taxa, "S1", {"2001"}, cells, progress));
    EXPECT_FALSE(CountRichnessRowVersusYears(1, "Life form: Herb", 27, kStatusAll, kPresentationTrue, row,
                                             readOnly, taxa, "S1", {"2001"}, cells, progress));
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Texts(), (QStringList{"Error 897651: Case not considered", "Error 897652: Case not considered"}));
}

// Aa a is found in both observatories and Dd d only in the 1000 m² plot, so the counts show
// whether names are merged across observatories and which plot sizes were taken.
class ObservatoryRichnessTest : public StatisticsTest {
protected:
    ObservatoryRichnessTest()
    {
        Observatory("S10", "Ten");
        Observatory("S11", "Eleven");
        Plot("P10", "S10", 1, 1, 100);
        Plot("P11", "S11", 1, 1, 100);
        Plot("P12", "S11", 2, 1, 1000);
        Record("P10", "20010601", "Aa a");
        Record("P10", "20050601", "Aa a");
        Record("P10", "20050601", "Bb b");
        Record("P11", "20050601", "Aa a");
        Record("P11", "20050601", "Cc c");
        Record("P12", "20050601", "Dd d");
    }
};

TEST_F(ObservatoryRichnessTest, RowsPerObservatoryAndAllObservatories)
{
    CPlotsSet plots;
    CellMap cells;
    // Size code 3 takes the 100 m² plots, so Dd d of P12 is missing: S11 has 2 names in 2005, and
    // the union of Aa a, Bb b and Cc c has 3.
    ASSERT_TRUE(RichnessObservatoriesVersusYears({"S10", "S11", "S99"}, QString(), {"2001", "2005"}, kStatusAll,
                                                 3, kPresentationTrue, 11, kLevelWorkNames, plots, cells,
                                                 nullptr));
    EXPECT_EQ(Row(cells, 0, 6), (QStringList{"Observ", "2001", "2005", "all years", "min", "mean", "max"}));
    EXPECT_EQ(Row(cells, 1, 6), (QStringList{"S10 Ten", "1", "2", "2", "1", "1.5", "2"}));
    EXPECT_FALSE(cells.Has(2, 1));
    EXPECT_EQ(Row(cells, 2, 6), (QStringList{"S11 Eleven", "", "2", "2", "2", "2.0", "2"}));
    // An observatory without plots of the size shows an empty selection, not the one before.
    EXPECT_EQ(Row(cells, 3, 6),
              (QStringList{"S99 ErrorCaseError", "", "", "-1", "2147483647", "-1.0", "-2147483648"}));
    // Aa a is in both observatories and counts once.
    EXPECT_EQ(Row(cells, 4, 6), (QStringList{"all observatories", "1", "3", "3", "1", "2.0", "3"}));
    EXPECT_FALSE(plots.IsOpen());
    EXPECT_TRUE(Texts().isEmpty());
}

// An attribute code the function does not know stops it after the heading, here Observ, one year
// and four summary columns. The normalized heading has no summary columns.
TEST_F(ObservatoryRichnessTest, UnknownAttributeCodeAndNormalizedHeader)
{
    CPlotsSet plots;
    CellMap cells;
    EXPECT_FALSE(RichnessObservatoriesVersusYears({"S10"}, QString(), {"2001"}, kStatusAll, 0, kPresentationTrue,
                                                  25, kLevelWorkNames, plots, cells, nullptr));
    EXPECT_EQ(Texts(), QStringList{"Error 861237: case unknown"});
    EXPECT_EQ(cells.Size(), 6u);   // the header alone

    CellMap normalized;
    EXPECT_TRUE(RichnessObservatoriesVersusYears({"S10"}, QString(), {"2001", "2005"}, kStatusAll, 0,
                                                 kPresentationNormalized, 11, kLevelWorkNames, plots,
                                                 normalized, nullptr));
    EXPECT_FALSE(normalized.Has(0, 3));
    EXPECT_EQ(Row(normalized, 1, 2), (QStringList{"S10 Ten", "50.0", "100.0"}));
}

TEST_F(ObservatoryRichnessTest, AnUnknownPlotSizeCodeIsToldPerObservatoryAndPassAndSelectsEveryPlot)
{
    CPlotsSet plots;
    CellMap cells;
    ASSERT_TRUE(RichnessObservatoriesVersusYears({"S10", "S11"}, QString(), {"2005"}, kStatusAll, 7,
                                                 kPresentationTrue, 11, kLevelWorkNames, plots, cells, nullptr));
    // Two observatories in two passes, one for their own rows and one for the union, give four
    // messages. The run still goes on, with plots of every size.
    EXPECT_EQ(Texts(), QStringList(4, "Error 266576: case unknown"));
    EXPECT_EQ(Row(cells, 2, 1), (QStringList{"S11 Eleven", "3"}));   // both plots of S11
    EXPECT_EQ(Row(cells, 3, 1), (QStringList{"all observatories", "4"}));

    m_host->ClearMessages();
    std::vector<int> groups(15, 0), levels(8, 0);
    groups[0] = 1;
    levels[7] = 1;
    CellMap one;
    ASSERT_TRUE(RichnessIndicesVersusYears("S11", "S11 Eleven", {"2005"}, groups, levels, kStatusAll, 7,
                                           kPresentationTrue, plots, one, nullptr));
    // One observatory is selected once, hence a single message, under a number of its own.
    EXPECT_EQ(Texts(), QStringList{"Error 268977: case unknown"});
    EXPECT_EQ(Row(one, 1, 1), (QStringList{"Work names (all)", "3"}));
}

// Groups form the outer loop and levels the inner one. Work names are counted for the total group
// only, so the geophytes get one row and the table ends at row 3. Without a ticked group the run
// succeeds with the heading alone; without a plot of the size it fails.
TEST_F(ObservatoryRichnessTest, IndicesVersusYearsOfOneObservatory)
{
    Taxon("Aa a", "L.", "G");
    Taxon("Cc c", "L.", "H");
    CPlotsSet plots;
    CellMap cells;
    std::vector<int> groups(15, 0), levels(8, 0);
    groups[0] = 1;   // total
    groups[5] = 1;   // geophytes
    levels[5] = 1;   // species
    levels[7] = 1;   // work names
    ASSERT_TRUE(RichnessIndicesVersusYears("S11", "S11 Eleven", {"2005"}, groups, levels, kStatusAll, 0,
                                           kPresentationTrue, plots, cells, nullptr));
    EXPECT_EQ(Row(cells, 0, 5), (QStringList{"Index", "2005", "all years", "min", "mean", "max"}));
    EXPECT_EQ(cells.Text(1, 0), "Species (all)");
    EXPECT_EQ(Row(cells, 2, 1), (QStringList{"Work names (all)", "3"}));
    EXPECT_EQ(Row(cells, 3, 1), (QStringList{"Species (Geophytes)", "1"}));
    EXPECT_FALSE(cells.Has(4, 0));

    CellMap none;
    EXPECT_TRUE(RichnessIndicesVersusYears("S11", "S11 Eleven", {"2005"}, std::vector<int>(15, 0), levels,
                                           kStatusAll, 0, kPresentationTrue, plots, none, nullptr));
    EXPECT_FALSE(none.Has(1, 0));

    CellMap other;
    EXPECT_FALSE(RichnessIndicesVersusYears("S11", "S11 Eleven", {"2005"}, groups, levels, kStatusAll, 1,
                                            kPresentationTrue, plots, other, nullptr));
    EXPECT_EQ(m_host->LastText(), "Message 986426: No record found.");
}

// A stop during the run makes the function return false before the row of the second observatory
// is begun.
TEST_F(ObservatoryRichnessTest, StopDuringTheRunGivesFalse)
{
    m_host->CancelAfter(1);
    CPlotsSet plots;
    CellMap cells;
    EXPECT_FALSE(RichnessObservatoriesVersusYears({"S10", "S11"}, QString(), {"2001", "2005"}, kStatusAll, 0,
                                                  kPresentationTrue, 11, kLevelWorkNames, plots, cells, nullptr));
    EXPECT_FALSE(cells.Has(2, 0));
}

class BoxWhiskerRowsTest : public StatisticsTest {
protected:
    // Plots Q1..Qn of S1, each with the given number of species in 2001.
    void PlotsWithCounts(const std::vector<int>& counts)
    {
        for (size_t p = 0; p < counts.size(); ++p) {
            const QString plot = QStringLiteral("Q%1").arg(p + 1);
            Plot(plot, "S1", int(p + 1), 1, 100);
            // The covers are 10, 20, 30 and so on, so a plot with n species sums to 5n(n + 1): 10,
            // 30, 60 and 100 for 1 to 4 species.
            for (int i = 0; i < counts[p]; ++i)
                Record(plot, "20010601", QStringLiteral("Sp n%1").arg(i), 10.0 * (i + 1));
        }
    }
};

TEST_F(BoxWhiskerRowsTest, PerPlotCountsGiveNineRows)
{
    PlotsWithCounts({2, 6, 8, 10, 14});
    for (int i = 0; i < 14; ++i)
        Taxon(QStringLiteral("Sp n%1").arg(i));
    Plot("Q9", "S1", 9, 1, 100);   // no records: left out, not a zero
    CPlotsSet plots;
    CellMap cells;
    std::vector<int> groups(15, 0), levels(8, 0);
    groups[0] = 1;
    levels[7] = 1;
    levels[5] = 1;
    // A block is a label row and eight figures, so the first fills rows 1 to 9 and the second rows
    // 10 to 18. The quartiles agree with the position n / 4 + 0.5 in the sorted counts, taken from
    // either end: 1.75 gives 2 + 0.75 * 4 = 5 from below and 14 - 0.75 * 4 = 11 from above.
    ASSERT_TRUE(RichnessIndicesBoxWhiskerVersusYears("S1", "S1 -", {"2001"}, groups, levels, kStatusAll, 3,
                                                     plots, cells, nullptr));
    EXPECT_EQ(Row(cells, 0, 1), (QStringList{"Index", "2001"}));
    EXPECT_FALSE(cells.Has(0, 2));
    EXPECT_EQ(Row(cells, 1, 1), (QStringList{"Species (all)", ""}));
    QStringList column;
    for (int r = 2; r <= 9; ++r)
        column << cells.Text(r, 0) + "=" + cells.Text(r, 1);
    EXPECT_EQ(column, (QStringList{"Minium=2", "Lower whisker=2", "Lower quartile=5", "Median=8.0", "Mean=8.0",
                                   "Upper quartile=11", "Upper whisker=14", "Maximum=14"}));
    EXPECT_EQ(cells.Text(10, 0), "Work names (all)");
    EXPECT_EQ(cells.Text(14, 1), "8.0");
    EXPECT_EQ(Row(cells, 18, 1), (QStringList{"Maximum", "14"}));
}

// Three plots are too few for a box, while four are enough in the cover test below. Here the run
// returns true, with the message shown and the labels beside empty cells; the cover rows return
// false in the same case.
TEST_F(BoxWhiskerRowsTest, ThreePlotsAreTooFewAndLeaveTheYearsCellsEmpty)
{
    PlotsWithCounts({2, 6, 8});
    CPlotsSet plots;
    CellMap cells;
    std::vector<int> groups(15, 0), levels(8, 0);
    groups[0] = 1;
    levels[7] = 1;
    EXPECT_TRUE(RichnessIndicesBoxWhiskerVersusYears("S1", "S1 -", {"2001"}, groups, levels, kStatusAll, 3,
                                                     plots, cells, nullptr));
    EXPECT_EQ(Texts(),
              QStringList{"Error 645831: Calculation impossible, too few items for Box and Whisker Plots."});
    EXPECT_EQ(cells.Text(1, 0), "Work names (all)");
    EXPECT_EQ(Row(cells, 2, 1), (QStringList{"Minium", ""}));
    EXPECT_EQ(Row(cells, 9, 1), (QStringList{"Maximum", ""}));
}

TEST_F(BoxWhiskerRowsTest, CoverIndicesPerPlotAndYear)
{
    PlotsWithCounts({1, 2, 3, 4});   // covers 10, 30, 60, 100
    Record("Q1", "20020601", "Sp n0", 5);
    CPlotsSet plots;
    CellMap cells;
    std::vector<int> groups(15, 0);
    groups[0] = 1;
    groups[5] = 1;
    // 2002 has one plot only: the whole run ends there.
    EXPECT_FALSE(CoverIndicesVersusYears("S1", "S1 -", {"2001", "2002"}, groups, kStatusAll, 3, plots, cells,
                                         nullptr));
    EXPECT_EQ(Texts(), QStringList{"Error 645831: Calculation impossible, too few items for Box and Whisker Plots."});

    m_host->ClearMessages();
    CellMap one;
    ASSERT_TRUE(CoverIndicesVersusYears("S1", "S1 -", {"2001"}, groups, kStatusAll, 3, plots, one, nullptr));
    EXPECT_EQ(Row(one, 1, 1), (QStringList{" (all)", ""}));
    QStringList column;
    for (int r = 2; r <= 9; ++r)
        column << one.Text(r, 1);
    EXPECT_EQ(column, (QStringList{"10.0", "10.0", "20.0", "45.0", "50.0", "80.0", "100.0", "100.0"}));
    EXPECT_EQ(one.Text(10, 0), " (Geophytes)");
    // Plots with records but no geophyte count as 0.0 and are not left out.
    EXPECT_EQ(one.Text(13, 1), "0.0");
    EXPECT_TRUE(Texts().isEmpty());
}

// The total group of all species adds every record; another group, or accepted species, adds
// a species once where its records follow each other; the refusals and their messages.
TEST_F(BoxWhiskerRowsTest, CoverSumsByStatusAndGroupAndTheRefusals)
{
    // Each plot has Aa a twice, 10 and 10, and Bb b once, 5. All species give 25; the geophytes
    // take Aa a once, 10 + 5 = 15; accepted species drop Bb b and give 10.
    for (int p = 1; p <= 4; ++p) {
        const QString plot = QStringLiteral("Q%1").arg(p);
        Plot(plot, "S1", p, 1, 100);
        Record(plot, "20010601", "Aa a", 10);
        Record(plot, "20010602", "Aa a", 10);
        Record(plot, "20010601", "Bb b", 5);
    }
    Taxon("Aa a", "L.", "G");
    Taxon("Bb b", "Pseudo-Species", "G");
    std::vector<int> groups(15, 0);
    groups[0] = 1;
    groups[5] = 1;
    struct Case {
        int status;
        const char* all;         // mean of the total group
        const char* geophytes;   // mean of the geophytes
    };
    for (const Case& c : {Case{kStatusAll, "25.0", "15.0"}, Case{kStatusAll + 1, "10.0", "10.0"}}) {
        CPlotsSet plots;
        CellMap cells;
        ASSERT_TRUE(CoverIndicesVersusYears("S1", "S1 -", {"2001"}, groups, c.status, 3, plots, cells, nullptr));
        // Row 6 is the mean of the first block and row 15 that of the second, nine rows further
        // on.
        EXPECT_EQ(cells.Text(6, 1), c.all) << c.status;
        EXPECT_EQ(cells.Text(15, 1), c.geophytes) << c.status;
    }
    EXPECT_TRUE(Texts().isEmpty());

    CPlotsSet plots;
    CellMap cells;
    // An unknown size code is told and the run still returns true; an observatory without plots
    // ends it with false.
    EXPECT_TRUE(CoverIndicesVersusYears("S1", "S1 -", {"2001"}, groups, kStatusAll, 7, plots, cells, nullptr));
    EXPECT_FALSE(CoverIndicesVersusYears("S9", "S9 -", {"2001"}, groups, kStatusAll, 3, plots, cells, nullptr));
    ASSERT_EQ(m_host->Messages().size(), 2u);
    EXPECT_EQ(m_host->Messages()[0].text, "Error 268977: case unknown");
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::None);
    EXPECT_EQ(m_host->Messages()[1].text, "Message 986426: No record found.");
    EXPECT_EQ(m_host->Messages()[1].icon, ui::Icon::Information);

    // An unknown status gives -1.0 for each plot-year, with its message each time.
    m_host->ClearMessages();
    CellMap unknown;
    EXPECT_TRUE(CoverIndicesVersusYears("S1", "S1 -", {"2001"}, groups, 5, 3, plots, unknown, nullptr));
    EXPECT_EQ(unknown.Text(6, 1), "-1.0");
    // Two groups times four plots times one year make eight messages.
    EXPECT_EQ(Texts(), QStringList(8, "Error 659875: impossible case."));
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Error);
}

} // namespace
} // namespace stats_test
