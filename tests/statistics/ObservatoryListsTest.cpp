/*
 * Runs the functions that build observatory tables on small fixture databases and compares cells,
 * return values and message texts with literal expectations. Two fixtures fill the tables in their
 * constructors; a test may add records, calls a list function with a CPlotsSet and a CellMap, and
 * reads the cells back by row and column. Messages gather in m_host, where Texts() reads them, and
 * the answer to a question has to be queued there before the call. Many expectations turn on
 * telling apart a zero, a -1 and an empty cell.
 */
#include "StatisticsFixture.h"

#include "analyse/statistics/Statistics.h"
#include "schema/PlotsSet.h"

namespace stats_test {
namespace {

// Three plots lie in hectares 1 to 3 of S1 with ranks 3, 4 and 5. H1 has species in both years, H2
// a relevé of 2001 without species and H3 neither, so the different states of a hectare can be
// compared.
class ObservatoryIndexTest : public StatisticsTest {
protected:
    ObservatoryIndexTest()
    {
        Plot("H1", "S1", 1, 3, 100);
        Plot("H2", "S1", 2, 4, 100);
        Plot("H3", "S1", 3, 5, 1000);
        Record("H1", "20010601", "Aa a", 10, "2");
        Record("H1", "20010601", "Bb b", 10, "2");
        Record("H1", "20020601", "Aa a", 40, "1");
        Record("H1", "20020701", "Aa a", 40, "1");   // a second relevé of the year
        Releve("R2", "H2", "20010601");
        Taxon("Aa a", "L.", "T", "annual");
        Taxon("Bb b", "L.", "H", "perennial");
    }
    QStringList Compute(const QString& index, const QStringList& hectares, const QString& size = "100",
                        bool* ok = nullptr)
    {
        CPlotsSet plots;
        CellMap cells;
        const bool done = ComputeObservatoryIndex("S1", false, index, hectares, {"2001", "2002"}, plots, nullptr,
                                                  cells, size);
        if (ok)
            *ok = done;
        QStringList rows;
        // Row 0 is the title and row 1 the heading, so n hectares take rows 2 to n + 1 and the row
        // of all hectares follows at n + 2; three hectares give rows 0 to 5.
        for (int r = 0; r <= 2 + int(hectares.size()); ++r)
            rows << Row(cells, r, 7).join(u'|');
        return rows;
    }
};

// H1 has two names in 2001 and one in 2002, recorded twice. The column of all years counts the
// distinct names of both years, so it gives 2 and not 3.
TEST_F(ObservatoryIndexTest, CountsPerHectareYearAndAllShown)
{
    bool ok = false;
    const QStringList rows = Compute("Species (richness, total)", {"1", "2", "7"}, "100", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows[0], "Number of species in observatory S1, plot size 100 square meters (all species)|||||||");
    EXPECT_EQ(rows[1], "Hectare|Rank|Plot number|Size|2001|2002|all shown years|mean");
    EXPECT_EQ(rows[2], "1|3|H1| 10x 10|2|1|2|");
    // A relevé without species counts as 0 and a year without relevé as -1, yet the column of all
    // years shows 0 for H2 and for hectare 7, which has no plot.
    EXPECT_EQ(rows[3], "2|4|H2| 10x 10|0|-1|0|");
    EXPECT_EQ(rows[4], "7|-|-| 10x 10|-1|-1|0|");
    EXPECT_EQ(rows[5], "all shown hectares||| 10x 10|2|1|2|");
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ObservatoryIndexTest, DiversityAndCoverCells)
{
    QStringList rows = Compute("Evenness index cover based", {"1", "2"});
    EXPECT_EQ(rows[0], "Evenness index cover based in observatoryS1, plot size 100 square meters |||||||");
    EXPECT_EQ(rows[1], "Hectare|Rank|Plot number|Size|2001|2002|mean|min");
    // 2002 holds one species twice (two relevés): two equal values.
    EXPECT_EQ(rows[2], "1|3|H1| 10x 10|1.0000|1.0000||");
    // With no species in its relevé, H2 still gets an evenness of 1 in 2001, while its Shannon
    // index below is 0; -1 again marks the year without relevé.
    EXPECT_EQ(rows[3], "2|4|H2| 10x 10|1.0000|-1.0000||");
    rows = Compute("Shannon index abundance based", {"1", "2"});
    // Two equal shares give -2 * 0.5 * ln 0.5 = ln 2 = 0.6931.
    EXPECT_EQ(rows[2], "1|3|H1| 10x 10|0.6931|0.6931||");
    EXPECT_EQ(rows[3], "2|4|H2| 10x 10|0.0000|-1.0000||");
    // Both relevés of 2002 add their cover.
    rows = Compute("Duration: annual (cover)", {"1"});
    EXPECT_EQ(rows[0], "Cover of species in observatory S1, plot size 100 square meters Duration: annual (cover)|||||||");
    // Aa a alone is annual, so the 10 of Bb b stays out of 2001, and 2002 gives 40 + 40 = 80.
    EXPECT_EQ(rows[2], "1|3|H1| 10x 10|10.00|80.00||");
}

// H1 and H1b share observatory, hectare and size. After Ok the run goes on: the row shows rank and
// number of H1b but counts the names of both plots, Aa a, Bb b and Cc c, so 2001 gives 3. After
// Cancel the function returns false.
TEST_F(ObservatoryIndexTest, SecondPlotOfAHectareIsAskedAbout)
{
    Plot("H1b", "S1", 1, 9, 100);
    Record("H1b", "20010601", "Cc c", 10);
    // Queued first, because the question comes up while Compute runs.
    m_host->QueueAnswer(ui::Answer::Ok);
    QStringList rows = Compute("Species (richness, total)", {"1"});
    EXPECT_EQ(rows[2], "1|9|H1b| 10x 10|3|1|3|");
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_EQ(Texts()[0], "Error 938933: Constellation:\nObsID: S1\nHecID: 1\nSize: 100.000000\nisn't unique.\n"
                          "Plot number: H1\nPlease check the data.\n[Ok] Go on.  [Cancel] Stop.\n");
    m_host->QueueAnswer(ui::Answer::Cancel);
    bool ok = true;
    Compute("Species (richness, total)", {"1"}, "100", &ok);
    EXPECT_FALSE(ok);
}

// The hectare text 1 OR 1=1 is refused with one warning, the unknown index name Richness with two
// errors. The messages are cleared between the calls because Texts() gathers them over calls.
TEST_F(ObservatoryIndexTest, RefusedInputs)
{
    bool ok = true;
    Compute("Species (richness, total)", {"1 OR 1=1"}, "100", &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts()[0].startsWith("Message 645658\nThere is a syntax error.\nObservatoryID\t: S1\n"
                                      "HectareID\t\t: 1 OR 1=1\nPlot size\t\t: 100\n("));
    EXPECT_EQ(m_host->Messages()[0].icon, ui::Icon::Warning);
    m_host->ClearMessages();
    Compute("Richness", {"1"}, "100", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Texts(), (QStringList{"Error 210289: Type not specified!", "Error 210802: Case unknown"}));
    m_host->ClearMessages();
    const QStringList rows = Compute("Species (richness, total)", {"3"}, "", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows[2], "3|5|H3||-1|-1|0|");
}

TEST_F(ObservatoryIndexTest, TitlesOfTheIndexNames)
{
    struct Case {
        const char* index;
        const char* size;
        const char* title;
    };
    // Counts of species share one form of title and add the index name or a remark in brackets.
    // The Z-value title adds the range that goes with the plot sizes 100, 1000 and 10000; a size
    // such as 5 gets none.
    const Case cases[] = {
        {"Species (richness, identified)", "100",
         "Number of species in observatory S1, plot size 100 square meters (only identified species)"},
        {"Life form: Geophyte", "100", "Number of species in observatory S1, plot size 100 square meters Life form: Geophyte"},
        {"Duration: perennial (richness)", "1000",
         "Number of species in observatory S1, plot size 1000 square meters Duration: perennial (richness)"},
        {"Identification rate", "100", "Identification rates in observatory S1, plot size 100 square meters "},
        {"Simpson index abundance based", "100",
         "Simpson index abundance based in observatoryS1, plot size 100 square meters "},
        {"Z-value index", "100", "Z-value index in observatoryS1, plot size 100 100 to 1000 square meters"},
        {"Z-value index", "1000", "Z-value index in observatoryS1, plot size 1000 1000 square meters to 1 hectare"},
        {"Z-value index", "10000",
         "Z-value index in observatoryS1, plot size 10000 1 hectare to 1 square kilometre (cumulative)"},
        {"Z-value index", "5", "Z-value index in observatoryS1, plot size 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compute(c.index, {"1"}, c.size)[0].section(u'|', 0, 0), c.title) << c.index << " " << c.size;
    // The size cell gives the sides of the plot, 20 x 50 = 1000. Hectare 3 is asked for because H3
    // has that size.
    EXPECT_EQ(Compute("Species (richness, total)", {"3"}, "1000")[2].section(u'|', 3, 3), " 20x 50");
    EXPECT_TRUE(Texts().isEmpty());
}

// Tells accepted species from mere records: Pp a and Tt c are accepted, Cc b has the author
// Pseudo-Species and Nn x gets no taxon entry here. The sizes 100, 100.05 and 1000 test which
// plots pass for 100 m² plots.
class CountListsTest : public StatisticsTest {
protected:
    CountListsTest()
    {
        Observatory("S1", "One");
        Plot("A1", "S1", 1, 1, 100);
        Plot("A2", "S1", 2, 2, 100.05);
        Plot("A3", "S1", 3, 3, 1000);
        Taxon("Pp a", "L.", "Pmic");
        Taxon("Cc b", "Pseudo-Species", "Csub");
        Taxon("Tt c", "L.", "T", "", "succulent", "succulent lign");
        Record("A1", "20010601", "Pp a", 30);
        Record("A1", "20010601", "Cc b", 20);
        Record("A1", "20020601", "Pp a", 50);
        Record("A1", "20020601", "Cc b", 20);
        Record("A2", "20010601", "Tt c", 5);
        Record("A2", "20010601", "Nn x", 5);
    }
};

TEST_F(CountListsTest, CountsByObservatory)
{
    CPlotsSet plots;
    CellMap cells;
    // The result is 2 plus the number of observatories, the column after the last one used: labels
    // stand in column 0, column 1 stays unset and the observatories begin in column 2.
    EXPECT_EQ(ListSpeciesCountsByObservatory({"S1", "S9"}, plots, cells), 4);
    QStringList labels, s1, s9;
    for (int r = 0; r <= 11; ++r) {
        labels << cells.Text(r, 0);
        s1 << cells.Text(r, 2);
        s9 << cells.Text(r, 3);
    }
    EXPECT_EQ(labels, (QStringList{"Observ", "#Species", "#(P+C)", "#(T+H+G)", "#P", "#C", "#H", "#G", "#T",
                                   "#(leaf c.=succ.)", "#(shoot c.=succ.)", "#(l. or s.)c.=succ.)"}));
    // "Csub" counts as a chamaephyte; the Pseudo-Species is no accepted species.
    EXPECT_EQ(s1, (QStringList{"S1 One", "2", "2", "1", "1", "1", "0", "0", "1", "1", "1", "1"}));
    EXPECT_EQ(s9, (QStringList{"S9 -", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(cells.Has(0, 1));
    CellMap empty;
    EXPECT_EQ(ListSpeciesCountsByObservatory({}, plots, empty), 2);
}

TEST_F(CountListsTest, CountsAndCoversByRankedPlots)
{
    CPlotsSet plots;
    CellMap cells;
    ListSpeciesCountsAndCoversByRankedPlots(3, {"S1"}, plots, cells);
    EXPECT_EQ(cells.Text(0, 2), "S1 One");
    EXPECT_EQ(cells.Text(23, 0), "----");
    EXPECT_EQ(cells.Text(1, 2), "1");
    EXPECT_EQ(cells.Text(1, 21), "20");
    EXPECT_FALSE(cells.Has(1, 22));
    EXPECT_EQ(cells.Text(2, 2), "1");               // #Species of rank 1
    EXPECT_EQ(cells.Text(3, 2), "2");               // #(P+C)
    // Each year is summed apart and the greatest sum is kept: 30 + 20 = 50 in 2001, 50 + 20 = 70
    // in 2002.
    EXPECT_EQ(cells.Text(13, 2), "70.000000");      // max cover(P+C): 2002
    EXPECT_EQ(cells.Text(15, 2), "50.000000");      // max cover(P)
    // Rank 2 is a plot of 100.05 square metres: no 100 m² plot, so no values.
    EXPECT_EQ(cells.Text(2, 3), "0");
    EXPECT_EQ(cells.Text(13, 3), "-1.000000");
    CellMap empty;
    ListSpeciesCountsAndCoversByRankedPlots(3, {}, plots, empty);
    EXPECT_TRUE(empty.IsEmpty());
}

// A step needs records in both its years. 2003 has none, so the steps into and out of it stay
// empty although 2004 has a record, and the sum takes the one step left: 70 - 50 = 20. Bridging
// the gap to the 10 of 2004 would give -40.
TEST_F(CountListsTest, IncreaseOfSpecies)
{
    Record("A1", "20040601", "Pp a", 10);
    CPlotsSet plots;
    CellMap cells;
    ASSERT_TRUE(ListSpeciesIncreaseByRankedPlots(3, 2001, 2004, {"S1"}, plots, cells));
    QStringList labels, rank1, rank3;
    for (int r = 0; r <= 9; ++r) {
        labels << cells.Text(r, 0);
        rank1 << cells.Text(r, 2);
        rank3 << cells.Text(r, 4);
    }
    EXPECT_EQ(labels, (QStringList{"Observatory: S1 One", "Rank", "#(P+C)Increase2001to2002",
                                   "#(P+C)Increase2002to2003", "#(P+C)Increase2003to2004", "#(P+C)Increase sum",
                                   "cover(P+C)Increase2001to2002", "cover(P+C)Increase2002to2003",
                                   "cover(P+C)Increase2003to2004", "cover(P+C)Increase sum"}));
    EXPECT_EQ(rank1, (QStringList{"", "1", "0", "", "", "0", "20.000000", "", "", "20.000000"}));
    EXPECT_EQ(rank3, (QStringList{"", "3", "", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(cells.Has(10, 0));
}

// Equal years leave no step, so each block shrinks to its sum row, with 0 where the rank has a
// plot. The span may be 50 years, as from 2001 to 2051; 51 is refused, and so is a span that runs
// backwards.
TEST_F(CountListsTest, IncreaseSpans)
{
    CPlotsSet plots;
    CellMap equal;
    ASSERT_TRUE(ListSpeciesIncreaseByRankedPlots(3, 2001, 2001, {"S1"}, plots, equal));
    // Ranks 1 and 2 have plots (100.05 lies within the tolerance), rank 3 has none.
    EXPECT_EQ(Row(equal, 2, 4), (QStringList{"#(P+C)Increase sum", "", "0", "0", ""}));
    EXPECT_EQ(Row(equal, 3, 4), (QStringList{"cover(P+C)Increase sum", "", "0.000000", "0.000000", ""}));
    CellMap fifty;
    EXPECT_TRUE(ListSpeciesIncreaseByRankedPlots(3, 2001, 2051, {"S1"}, plots, fifty));
    CellMap cells;
    EXPECT_FALSE(ListSpeciesIncreaseByRankedPlots(3, 2001, 2052, {"S1"}, plots, cells));
    EXPECT_FALSE(ListSpeciesIncreaseByRankedPlots(3, 2005, 2001, {"S1"}, plots, cells));
    EXPECT_EQ(Texts(), (QStringList{
                           "Error 203989: Sorry, there are too many years in the time span.\n"
                           "KAVROBase can momentarily work with maximal 50 years.",
                           "Error 205989: Sorry, the from year has to be lesser than the to-year.\n"
                           "Please check your input."}));
}

TEST_F(CountListsTest, AnIncreaseOfMinusThousandIsAnEmptyCell)
{
    // Total covers are summed without a cap: 1000 points one year, none the next; -1000 and
    // less is written as the empty cell of a step without value, the sum too.
    Plot("B1", "S2", 1, 1, 100);
    Taxon("Pq a", "L.", "Pnan");
    Record("B1", "20010601", "Pq a", 1000);
    // A record of cover 0 keeps Pq a in the count and gives 2002 a value; with no record at all
    // the cell would be empty for another reason.
    Record("B1", "20020601", "Pq a", 0);
    Plot("B2", "S2", 2, 2, 100);
    Record("B2", "20010601", "Pq a", 999.5);
    Record("B2", "20020601", "Pq a", 0);
    CPlotsSet plots;
    CellMap cells;
    ASSERT_TRUE(ListSpeciesIncreaseByRankedPlots(3, 2001, 2002, {"S2"}, plots, cells));
    EXPECT_EQ(cells.Text(4, 0), "cover(P+C)Increase2001to2002");
    EXPECT_EQ(cells.Text(4, 2), "");
    EXPECT_EQ(cells.Text(5, 2), "");
    EXPECT_EQ(cells.Text(2, 2), "0");
    EXPECT_EQ(cells.Text(4, 3), "-999.500000");
    EXPECT_EQ(cells.Text(5, 3), "-999.500000");
}

// The table counts relevés per plot size, not plots: 100 m² gets 2 in 2001 from A1 and A5 and 1 in
// 2002 from A1. Sizes come in ascending order, a size without relevé keeps its row, and the
// unknown S9 has a heading row alone.
TEST_F(CountListsTest, PlotSizesVersusYears)
{
    Plot("A4", "S1", 4, 1, 1.0 / 3.0);
    Releve("R1", "A1", "20010601");
    Releve("R2", "A1", "20020601");
    Releve("R3", "A2", "20010601");
    Releve("R4", "A4", "20020601");
    Plot("A5", "S1", 5, 1, 100);
    Releve("R5", "A5", "20010601");
    CellMap cells;
    EXPECT_TRUE(CrossTablePlotSizesVersusYears({"S1", "S9"}, {"2001", "2002"}, cells));
    QStringList rows;
    for (int r = 0; r <= 6; ++r)
        rows << Row(cells, r, 2).join(u'|');
    // One third of a square metre is not given back by its two-decimal text: no relevé found.
    EXPECT_EQ(rows, (QStringList{"Plot size \\ Year|2001|2002", "S1 One||", "0.33 m²||", "100.00 m²|2|1",
                                 "100.05 m²|1|", "1000.00 m²||", "S9 ErrorCaseError||"}));
    EXPECT_FALSE(cells.Has(7, 0));
}

} // namespace
} // namespace stats_test
