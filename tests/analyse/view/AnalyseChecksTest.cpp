// The analysis view's own commands: the cover-state check, the random-generator check
// and Close.
#include "analyse/view/AnalyseFixture.h"

#include "schema/SpeciesSet.h"

using namespace analysetest;

namespace {

// Drives the analysis view's own commands on a running application and checks the tables they
// leave in the view. A test may fill the database with FillData, then gets a view from
// OpenAnalyse, which sends a one-row table of nine "old" cells. Those cells show afterwards
// whether a command emptied the table or wrote over part of it. The view's row and column counts,
// layout and scroll size are checked beside the cell texts, because the commands set them too.
class ChecksTest : public AnalyseTest {
protected:
    // Uses a connection of its own to the fixture's database file, held for one statement.
    void Exec(const QString& sql)
    {
        dao::Database d;
        d.Open(db.Path());
        d.Execute(sql);
    }
    // Plots and relevés, species records with their covers.
    void FillData()
    {
        Exec("INSERT INTO [Observatories] ([ObservatoryID]) VALUES ('Obs1'),('Obs2'),('Obs3')");
        Exec("INSERT INTO [WorkNames] ([SpeciesName]) VALUES ('Aa'),('Bb'),('Cc')");
        // The doubled quote is SQL for the plot number B'2, so the filters built from plot numbers
        // are tried with a quote inside.
        Exec("INSERT INTO [Plots] ([PlotNumber],[KavObs],[KavHa],[PlotSize],[PlotLength]) VALUES "
             "('A1','Obs1',3,100,10),('B''2','Obs2',4,100,12.5),('C3','Obs1',5,1000,20),"
             "('D4','Obs3',6,10000,100)");
        Exec("INSERT INTO [Releves] ([ReleveNumber],[PlotNumber],[Date]) VALUES "
             "('R1','A1','20200101'),('R2','B''2','20200101'),('R3','C3','20200101')");
        // A1 has covers 5, 0 and 2, so two of its three records have an entry. D4 gets no species
        // record at all, which is the case without a percentage.
        Exec("INSERT INTO [Species] ([PlotNumber],[Date],[SpeciesName],[Birdview]) VALUES "
             "('A1','20200101','Aa',5),('A1','20200101','Bb',0),('A1','20200101','Cc',2),"
             "('B''2','20200101','Aa',0),('C3','20200101','Aa',1)");
    }
    CAnalyseView* OpenAnalyse()
    {
        fake::CPlotsFormView sender;
        CTableau wide;
        for (int c = 0; c < 9; ++c)
            wide.SetCellText(0, c, "old");
        Send(sender, wide, 1, 9, 321);
        return Analyse();
    }
};

} // namespace

// Takes an open species set and leaves it at its end. A1 gives 2 of 3, about 66.67, and B'2 gives
// 0 of 1. D4 has no record to divide by and gives -1, so callers can tell it from a true zero.
TEST_F(ChecksTest, CoverEntryPercentageOfAFilter)
{
    FillData();
    CSpeciesSet species;
    species.Open();
    EXPECT_NEAR(CoverEntryPercentage("[PlotNumber]='A1'", species), 200.0 / 3, 1e-9);
    EXPECT_TRUE(species.IsEOF());
    EXPECT_DOUBLE_EQ(CoverEntryPercentage("[PlotNumber]='B''2'", species), 0.0);
    EXPECT_DOUBLE_EQ(CoverEntryPercentage("[PlotNumber]='D4'", species), -1.0);
    species.Close();
}

TEST_F(ChecksTest, CoverStateListsEveryPlotAfterEmptyingTheTable)
{
    FillData();
    CAnalyseView* view = OpenAnalyse();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(main->SendCommand(CAnalyseView::ID_CHECK_COVER_STATE));
    const CTableau& t = *view->m_pTableau;
    EXPECT_EQ(t.GetCellText(0, 0), "Degree of Cover: state of input");
    EXPECT_EQ(t.GetCellColour(0, 0), 0xC0C0C0u);
    EXPECT_EQ(t.GetCellRect(0, 0), (CRectL{0, 0, 325, 16}));
    const QStringList headings = {"PlotNr", "Obs.", "Hec.", "Size", "%Entries"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(t.GetCellText(1, c), headings[c]);
        EXPECT_EQ(t.GetCellLong(1, c), c == 0 ? 0 : 2);
    }
    // Whole sides are shown as length x width: 1000 / 20 gives 20x50. The length 12.5 of B'2 is
    // not whole, so its size appears as the area 100.00. Percentages use a decimal comma, and D4
    // shows the -1 as it is.
    const QStringList rows[4] = {{"A1", "Obs1", "3", "10x10", "66,67"},
                                 {"B'2", "Obs2", "4", "100.00", "0,00"},
                                 {"C3", "Obs1", "5", "20x50", "100,00"},
                                 {"D4", "Obs3", "6", "100x100", "-1,00"}};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(t.GetCellText(k + 2, c), rows[k][c]) << k << " " << c;
    // Column 4 spans 260 to 325, and row 5 lies 18 * 4 = 72 below 16, so from 88 to 104.
    EXPECT_EQ(t.GetCellRect(5, 4), (CRectL{260, 16 + 18 * 4, 325, 32 + 18 * 4}));
    EXPECT_EQ(t.GetCellText(0, 8), "");   // the old table is gone
    // Title, headings and four plots make six rows.
    EXPECT_EQ(view->m_nRows, 6);
    EXPECT_EQ(view->m_nColumns, 5);
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kPlacedTable);
    EXPECT_EQ(view->ScrollSize(), QSize(800, 500));
    EXPECT_EQ(host->WaitCursorDepth(), 0);
}

TEST_F(ChecksTest, CoverStateWithoutPlotsKeepsTheViewsLayout)
{
    CAnalyseView* view = OpenAnalyse();
    ASSERT_NE(view, nullptr);
    view->OnCheckCoverState();
    EXPECT_EQ(view->m_pTableau->GetCellText(1, 4), "%Entries");
    // Headings are written even without plots, but the counts stay at the 1 and 9 that OpenAnalyse
    // sent.
    EXPECT_EQ(view->m_nRows, 1);
    EXPECT_EQ(view->m_nColumns, 9);
}

TEST_F(ChecksTest, RandomGeneratorFillsAPagedColumn)
{
    CAnalyseView* view = OpenAnalyse();
    ASSERT_NE(view, nullptr);
    view->OnCheckRandomGenerator();
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kPagedTable);
    EXPECT_EQ(view->m_nRows, 100001);
    EXPECT_EQ(view->m_nColumns, 1);
    EXPECT_EQ(view->FrameTitle(), "XXXX");
    // The height is 100001 rows times 18.
    EXPECT_EQ(view->ScrollSize(), QSize(800, 1800018));
    const CTableau& t = *view->m_pTableau;
    for (int i : {0, 1, 50000, 99999}) {
        const QString x = t.GetCellText(i, 0);
        // "0." and nine decimals make eleven characters.
        EXPECT_EQ(x.size(), 11) << x.toStdString();
        EXPECT_TRUE(x.startsWith("0.")) << x.toStdString();
    }
    EXPECT_NE(t.GetCellText(0, 0), t.GetCellText(1, 0));
    EXPECT_EQ(t.GetCellRect(2, 0), (CRectL{0, 48, 100, 64}));
    EXPECT_EQ(t.GetCellText(0, 1), "old");   // other columns stay
}

TEST_F(ChecksTest, CloseClosesTheViewAndBringsBackTheStartPanel)
{
    CAnalyseView* view = OpenAnalyse();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(main->SendCommand(CAnalyseView::ID_CLOSE_VIEW));
    // Runs pending events and deferred deletions before the frames are searched.
    Flush();
    bool analyseOpen = false;
    for (CMDIChildWnd* f : main->ChildFrames())
        for (CView* v : f->Views())
            analyseOpen = analyseOpen || qobject_cast<CAnalyseView*>(v);
    EXPECT_FALSE(analyseOpen);
    EXPECT_FALSE(main->ChildFrames().empty());
}
