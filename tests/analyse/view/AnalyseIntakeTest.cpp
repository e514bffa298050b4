// Hand-over of results to the analysis view and their intake by sender group.
#include "analyse/view/AnalyseFixture.h"

#include <QToolBar>
#include <cfloat>

using namespace analysetest;

namespace {

// A placed table of rows 0 .. rows-1 and columns 0 .. columns-1, 100 x 16 per cell, a
// double in every cell and a title row.
void FillTable(CTableau& t, int rows, int columns, const QString& tag = "c")
{
    // Row -1 is the title row, so the tops start at 16 * (r + 1): the title lies at 0 to 16 and
    // row 2 at 48 to 64. Text, integer and colour vary with the column, so a copy from the wrong
    // cell shows up: row 2, column 5 holds "c2/5", 2 and 0x00FF05.
    for (int r = -1; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            PutCell(t, r, c, QString("%1%2/%3").arg(tag).arg(r).arg(c),
                    CRectL{100 * c, 16 * (r + 1), 100 * c + 100, 16 * (r + 2)}, c % 3,
                    0x00FF00u + c);
            // The added half keeps every value away from 0.0, which is what a cell without a
            // double reads as, so a copied double cannot be mistaken for a missing one. Row 1,
            // column 2 gets 12.5.
            t.SetCellDouble(r, c, r * 10 + c + 0.5);
        }
}

} // namespace

// The checks read the view's own tableau after the sender's has been destroyed, so they hold only
// if the cells were copied during the hand-over. The second result comes from another sender class
// and must still find the same view.
TEST_F(AnalyseTest, HandOverOpensOneViewCopiesTheCellsAndReusesIt)
{
    fake::CPlotsFormView sender;
    auto table = std::make_unique<CTableau>();
    FillTable(*table, 3, 9);
    EXPECT_EQ(AnalyseViewCount(), 0);
    Send(sender, *table, 3, 9, CAnalyseView::kPlacedTable);
    table.reset();   // the sender may drop its table at once

    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(main->GetActiveView(), view);
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kPlacedTable);
    EXPECT_EQ(view->m_nRows, 3);
    EXPECT_EQ(view->m_nColumns, 9);
    EXPECT_EQ(view->FrameTitle(), "Analyse");
    // This reference is read again after the second hand-over, so the view has to fill its
    // existing tableau and not replace the object.
    const CTableau& t = *view->m_pTableau;
    EXPECT_EQ(t.GetCellText(-1, 8), "c-1/8");
    EXPECT_EQ(t.GetCellText(2, 4), "c2/4");
    EXPECT_EQ(t.GetCellLong(2, 5), 2);
    EXPECT_EQ(t.GetCellColour(1, 7), 0x00FF07u);
    EXPECT_EQ(t.GetCellRect(2, 1), (CRectL{100, 48, 200, 64}));
    EXPECT_DOUBLE_EQ(t.GetCellDouble(1, 2), 12.5);
    // Width of row 0 (900) and 18 units per row.
    EXPECT_EQ(view->ScrollSize(), QSize(900, 54));

    // A second result goes to the same view; a smaller one leaves the old cells in place.
    fake::CPlotsListView list;
    CTableau second;
    // The tag "n" tells new cells from old ones: row 0 is overwritten with "n0/1", while row 2
    // lies outside the one row sent and still reads "c2/4".
    FillTable(second, 1, 2, "n");
    Send(list, second, 1, 2, CAnalyseView::kPagedTable);
    EXPECT_EQ(AnalyseViewCount(), 1);
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kPagedTable);
    EXPECT_EQ(t.GetCellText(0, 1), "n0/1");
    EXPECT_EQ(t.GetCellText(2, 4), "c2/4");
    // The paged layout is 800 wide here although the row itself takes only 200, and its single row
    // adds 18 to the height.
    EXPECT_EQ(view->ScrollSize(), QSize(800, 18));
    EXPECT_TRUE(host->Messages().empty());
}

TEST_F(AnalyseTest, EveryAnalysisViewOfTheDocumentTakesTheResultAndTheFirstComesToTheFront)
{
    fake::CPlotsFormView sender;
    CTableau table;
    PutCell(table, -1, 0, "title", CRectL{0, 0, 300, 16});
    // This cell exists in the sender's table but lies outside the row count of 0 sent below, so it
    // must not arrive in the view.
    PutCell(table, 0, 0, "zero", CRectL{0, 0, 900, 16});
    // No data row: only the title row is copied, and a paged table is 0 high.
    Send(sender, table, 0, 1, CAnalyseView::kPagedTable);
    CAnalyseView* first = Analyse();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_pTableau->GetCellText(-1, 0), "title");
    EXPECT_EQ(first->m_pTableau->GetCellText(0, 0), "");
    EXPECT_EQ(first->ScrollSize().height(), 0);

    ASSERT_TRUE(main->SendCommand(57648));   // Window, New Window
    Flush();
    ASSERT_EQ(AnalyseViewCount(), 2);
    CAnalyseView* second = nullptr;
    // The document lists its views of every class, so the cast picks out the analysis views and
    // the comparison leaves the one that is not the first.
    for (CView* v : doc->GetViews())
        if (auto* av = qobject_cast<CAnalyseView*>(v); av && av != first)
            second = av;
    ASSERT_NE(second, nullptr);
    // The new window has to be in front at this point; otherwise the last check, that the first
    // view is active, would not prove that the hand-over switched views.
    ASSERT_EQ(main->GetActiveView(), second);

    CTableau next;
    next.SetCellText(0, 0, "both");
    Send(sender, next, 1, 1, CAnalyseView::kPlacedTable);
    Flush();
    EXPECT_EQ(first->m_pTableau->GetCellText(0, 0), "both");
    EXPECT_EQ(second->m_pTableau->GetCellText(0, 0), "both");
    EXPECT_EQ(second->CurrentLayout(), CAnalyseView::kPlacedTable);
    EXPECT_EQ(main->GetActiveView(), first);
}

TEST_F(AnalyseTest, IntakeBySenderGroupAndLayoutCode)
{
    // One hand-over and the state expected after it. The same sender class can accept one code and
    // refuse another, so each row pairs a group letter with a code.
    struct Case {
        const char* sender;
        int code;
        int expectedLayout;       // after a placed table was current
        const char* message;      // empty: none
        const char* title;        // the frame's title afterwards
        QSize scroll;             // -1 x -1: left as the drawing set it
    };
    // Three outcomes appear besides acceptance: a code refused with a numbered message, one passed
    // over silently with layout 321 kept, and, for group B, a layout that falls to 0. Two rows of
    // 18 units give the height 36, and a row 300 wide still gives the width 800.
    const Case cases[] = {
        {"A", 321, 321, "", "Analyse", {800, 36}},
        {"A", 320, 320, "", "Analyse", {800, 36}},
        {"A", -1, 321, "", "", {0, 0}},
        {"A", 77, 321, "Error 628736: Invalid parameter.", "", {0, 0}},
        {"A", 234, 234, "", "Plots design", {0, 0}},
        {"B", 320, 320, "", "", {-1, -1}},
        {"B", 124, 124, "", "", {-1, -1}},
        {"B", 234, 0, "", "", {-1, -1}},
        {"B", -1, 0, "", "", {-1, -1}},
        {"C", 320, 320, "", "Analyse", {800, 36}},
        {"C", 234, 321, "Error 503854: Invalid parameter.", "", {0, 0}},
        {"C", 5, 321, "Error 503854: Invalid parameter.", "", {0, 0}},
        {"C", -1, 321, "", "", {0, 0}},
        {"D", 234, 321, "Error 503855: Invalid parameter.", "", {0, 0}},
        {"E", 320, 320, "", "Analyse", {-1, -1}},
        {"E", 124, 321, "", "", {-1, -1}},
        {"E", 234, 321, "", "", {-1, -1}},
        {"E", 99, 321, "", "", {-1, -1}},
    };
    fake::CPlotsFormView a;
    fake::CSpeciesListView b;
    fake::CIndividualsFormView c;
    fake::CSynonymsListView d;
    fake::CRelevesListView e;
    // The return type is written out because the branches return different classes, from which a
    // lambda could not deduce one common type. The references point to the locals above, which
    // outlive the loop.
    auto senderOf = [&](const char* g) -> CView& {
        switch (g[0]) {
        case 'A': return a;
        case 'B': return b;
        case 'C': return c;
        case 'D': return d;
        default: return e;
        }
    };
    CTableau table;
    FillTable(table, 2, 3);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.sender << " " << k.code);
        // Start from a placed table sent by a plots view, titled apart.
        Send(a, table, 2, 3, 321);
        CAnalyseView* view = Analyse();
        ASSERT_NE(view, nullptr);
        // An empty title and a size of 7 x 7 serve as markers. No case expects 7 x 7, so 0 x 0 or
        // 800 x 36 afterwards must have been set by the hand-over, and a title that is still empty
        // was not touched.
        view->SetFrameTitle("");
        view->SetScrollSizes(7, 7);
        // The host collects messages across the whole loop, so without this an error from an
        // earlier case would be counted in the next one.
        host->ClearMessages();

        Send(senderOf(k.sender), table, 2, 3, k.code);
        EXPECT_EQ(view->CurrentLayout(), k.expectedLayout);
        if (*k.message) {
            // The whole list is compared, so a second message would fail as well as a wrong one.
            ASSERT_EQ(host->Texts(), QStringList{k.message});
        } else {
            EXPECT_TRUE(host->Messages().empty());
        }
        EXPECT_EQ(view->FrameTitle(), k.title);
        if (k.scroll.width() >= 0) {
            EXPECT_EQ(view->ScrollSize(), k.scroll);
        }
        // The cells are copied in every accepted case.
        EXPECT_EQ(view->m_pTableau->GetCellText(1, 2), "c1/2");
    }
}

// Each ignored call carries a 4 x 4 table under code 320, while the view holds a 2 x 2 table under
// 321. Had one been taken in, the row count, the layout or the text of cell 1/1 would differ at
// the end.
TEST_F(AnalyseTest, OtherSendersAndHintsAreIgnored)
{
    fake::CPlotsFormView plots;
    CTableau first;
    FillTable(first, 2, 2, "first");
    Send(plots, first, 2, 2, 321);
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);

    CTableau other;
    FillTable(other, 4, 4, "other");
    fake::CAnimalsListView animals;
    fake::CLowerPlantsListView lowerPlants;
    CView plain;
    // The element type is spelled out because the pointers are of different classes. The view
    // itself is in the list, as its own updates must not be taken for results.
    for (CView* sender : std::initializer_list<CView*>{&animals, &lowerPlants, &plain, view}) {
        CZelle hint;
        hint.m_pTableau = &other;
        hint.m_nRows = 4;
        hint.m_nColumns = 4;
        hint.m_nCode = 320;
        view->OnUpdate(sender, CH_CALL, &hint);
    }
    CZelle hint;
    hint.m_pTableau = &other;
    hint.m_nRows = 4;
    hint.m_nColumns = 4;
    hint.m_nCode = 320;
    // These two calls break one condition each: first an accepted sender with another hint code,
    // then the right hint code with no sender.
    view->OnUpdate(&plots, CH_FILTER, &hint);
    view->OnUpdate(nullptr, CH_CALL, &hint);

    EXPECT_EQ(view->m_nRows, 2);
    EXPECT_EQ(view->CurrentLayout(), 321);
    EXPECT_EQ(view->m_pTableau->GetCellText(1, 1), "first1/1");
    EXPECT_TRUE(host->Messages().empty());

    // The animals form view and a class derived from a sender class are accepted; the
    // group is found whatever namespace the class lives in.
    fake::CAnimalsFormView animalsForm;
    fake::CPlotsListSubView derived;
    EXPECT_EQ(CAnalyseView::SenderGroup(&animalsForm), 'E');
    EXPECT_EQ(CAnalyseView::SenderGroup(&derived), 'A');
    // 0 stands for no group. The list view of the animals gets it, although the form view of the
    // animals belongs to group E.
    EXPECT_EQ(CAnalyseView::SenderGroup(&animals), 0);
    EXPECT_EQ(CAnalyseView::SenderGroup(view), 0);
}

TEST_F(AnalyseTest, OnlyPlotsViewsCopyTheDoubles)
{
    CTableau table;
    FillTable(table, 2, 2);
    fake::CPlotsFormView plots;
    Send(plots, table, 2, 2, 321);
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->m_pTableau->GetCellDouble(1, 1), 11.5);

    // Cells that a hand-over does not write keep their old values, so without this clearing the
    // 11.5 from the plots view would still be there and hide whether the second sender's double
    // was copied.
    view->m_pTableau->RemoveAllCells();
    fake::CRelevesListView releves;
    Send(releves, table, 2, 2, 321);
    EXPECT_EQ(view->m_pTableau->GetCellText(1, 1), "c1/1");
    EXPECT_DOUBLE_EQ(view->m_pTableau->GetCellDouble(1, 1), 0.0);
}

// One hint and one table go through several senders in turn, and the view keeps its state between
// them. The order therefore matters: the species check relies on values left by the synonyms
// sender before it.
TEST_F(AnalyseTest, ScatterPlotRangesAndScalesBySender)
{
    CTableau points;
    // Column 0 is x and column 1 is y, both read from the cell texts. "abc" counts as 0, so x runs
    // from 0 to 3 and y from 10 to 30.
    const char* xy[][2] = {{"1", "10"}, {"3", "30"}, {"abc", "20"}};
    for (int r = 0; r < 3; ++r) {
        points.SetCellText(r, 0, xy[r][0]);
        points.SetCellText(r, 1, xy[r][1]);
    }
    // The heading integers differ from the largest point values, 3 and 30, so the ranges show
    // which source a sender group uses.
    points.SetCellLong(-1, 0, 11);
    points.SetCellLong(-1, 1, 6);

    CZelle hint;
    hint.m_pTableau = &points;
    hint.m_nRows = 3;
    hint.m_nColumns = 3;
    hint.m_nCode = 124;
    hint.m_strResultTitle = "Main";
    hint.m_strXCaption = "X";
    hint.m_strYCaption = "Y";
    hint.m_nLayoutOne = 3;
    hint.m_nLayoutTwo = 40;

    fake::CPlotsFormView plots;
    SendResultToAnalyseView(&hint, doc, &plots);
    Flush();
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    // A text that is no number counts as 0.
    EXPECT_DOUBLE_EQ(view->m_dXMin, 0.0);
    EXPECT_DOUBLE_EQ(view->m_dXMax, 3.0);
    EXPECT_DOUBLE_EQ(view->m_dYMin, 10.0);
    EXPECT_DOUBLE_EQ(view->m_dYMax, 30.0);
    // An axis spans 500 units, so the scale is 500 divided by the range: 500 / (3 - 0) for x and
    // 500 / (30 - 10) = 25 for y.
    EXPECT_DOUBLE_EQ(view->m_dXScale, 500.0 / 3);
    EXPECT_DOUBLE_EQ(view->m_dYScale, 25.0);
    EXPECT_EQ(view->m_strTitle, "Main");
    EXPECT_EQ(view->m_strTitleX, "X");
    EXPECT_EQ(view->m_strTitleY, "Y");
    EXPECT_EQ(view->m_nLegendOne, 3);
    EXPECT_EQ(view->m_nLegendTwo, 40);
    // The height follows from the 40 in m_nLegendTwo, at 18 units each plus 550, which makes 1270;
    // the 3 in m_nLegendOne does not add to it.
    EXPECT_EQ(view->ScrollSize(), QSize(800, 18 * 40 + 550));

    // Individuals and synonyms take the ranges from the heading integers.
    fake::CIndividualsFormView individuals;
    SendResultToAnalyseView(&hint, doc, &individuals);
    EXPECT_DOUBLE_EQ(view->m_dXMin, 1.0);
    EXPECT_DOUBLE_EQ(view->m_dYMin, 0.0);
    EXPECT_DOUBLE_EQ(view->m_dXMax, 11.0);
    EXPECT_DOUBLE_EQ(view->m_dYMax, 6.0);
    // The range is 11 - 1 = 10, so 500 / 10 gives 50. The y axis starts at 0 for individuals but
    // at 1 for synonyms, which turns 500 / 6 into 500 / 5 = 100.
    EXPECT_DOUBLE_EQ(view->m_dXScale, 50.0);
    EXPECT_DOUBLE_EQ(view->m_dYScale, 500.0 / 6);
    fake::CSynonymsListView synonyms;
    SendResultToAnalyseView(&hint, doc, &synonyms);
    EXPECT_DOUBLE_EQ(view->m_dYMin, 1.0);
    EXPECT_DOUBLE_EQ(view->m_dYScale, 100.0);

    // A species view takes the layout only.
    hint.m_strResultTitle = "other";
    fake::CSpeciesListView species;
    SendResultToAnalyseView(&hint, doc, &species);
    EXPECT_EQ(view->m_strTitle, "Main");
    // The 1 is left over from the synonyms sender; reading the points again would have given 10.
    EXPECT_DOUBLE_EQ(view->m_dYMin, 1.0);

    // One distinct value on an axis gives scale 1; no point keeps the start values.
    points.SetCellText(1, 0, "1");
    points.SetCellText(2, 0, "1");
    SendResultToAnalyseView(&hint, doc, &plots);
    EXPECT_DOUBLE_EQ(view->m_dXScale, 1.0);
    hint.m_nRows = 0;
    SendResultToAnalyseView(&hint, doc, &plots);
    EXPECT_EQ(view->m_dXMin, DBL_MAX);
    EXPECT_EQ(view->m_dXMax, -DBL_MAX);
    EXPECT_DOUBLE_EQ(view->m_dXScale, 1.0);
    EXPECT_DOUBLE_EQ(view->m_dYScale, 1.0);
}

TEST_F(AnalyseTest, PlotsDesignSpansItsScaleAlongTheLongerSide)
{
    CTableau plots;
    // Two plots: corner 1 upper left (x 3, y 2), corner 3 lower right (x 7, y 6).
    const double rows[2][10] = {{105, 15, 110, 10, 110, 20, 100, 20, 100, 10},
                                {125, 55, 130, 50, 130, 60, 120, 60, 120, 50}};
    // The columns hold pairs of y and x: the middle of the plot in 0 and 1, then its four corners.
    // The smallest x comes from column 3 and the largest y from column 2 (corner 1), the largest x
    // from column 7 and the smallest y from column 6 (corner 3).
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 10; ++c)
            plots.SetCellDouble(r, c, rows[r][c]);
    fake::CPlotsListView list;
    Send(list, plots, 2, 10, 234, 1000);
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentLayout(), 234);
    EXPECT_DOUBLE_EQ(view->m_dXMin, 10);
    EXPECT_DOUBLE_EQ(view->m_dXMax, 60);
    EXPECT_DOUBLE_EQ(view->m_dYMin, 100);
    EXPECT_DOUBLE_EQ(view->m_dYMax, 130);
    EXPECT_DOUBLE_EQ(view->m_dXScale, 20.0);   // 1000 / 50
    // The y range is only 30, but it takes the scale of the longer x range, 50, so that the plots
    // keep their proportions.
    EXPECT_DOUBLE_EQ(view->m_dYScale, 20.0);
    EXPECT_EQ(view->FrameTitle(), "Plots design");
    EXPECT_EQ(view->ScrollSize(), QSize(0, 0));
}

TEST_F(AnalyseTest, ResultsOfEveryGroupRepaintTheView)
{
    class PaintCounter : public QObject {
    public:
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The comparison adds 1 for a paint event and 0 for any other. Returning false lets
            // the event go on to the canvas, which still paints itself.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    };
    CTableau table;
    FillTable(table, 2, 2);
    fake::CPlotsFormView plots;
    Send(plots, table, 2, 2, 321);
    CAnalyseView* view = Analyse();
    ASSERT_NE(view, nullptr);
    PaintCounter counter;
    view->Canvas()->installEventFilter(&counter);
    // Paints still pending from the first result are worked off before the counter is set to 0, so
    // that only those caused by the second result count. How many there are is not fixed, hence
    // the check for more than 0.
    Flush();
    counter.paints = 0;
    fake::CRelevesListView releves;
    Send(releves, table, 2, 2, 320);
    Flush();
    EXPECT_GT(counter.paints, 0);
    view->Canvas()->removeEventFilter(&counter);
}

TEST_F(AnalyseTest, ViewsMenuOpensTheAnalysisView)
{
    ASSERT_TRUE(main->SendCommand(33073));
    Flush();
    // The start panel gives way; the view opens on a document of its own.
    auto* view = qobject_cast<CAnalyseView*>(main->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CurrentLayout(), CAnalyseView::kNoLayout);
    EXPECT_EQ(view->ScrollSize(), QSize(100, 100));
    EXPECT_EQ(main->AppliedResourceId(), 191);
    EXPECT_NE(main->MenuAction(CAnalyseView::ID_EXPORT_IN_FILE), nullptr);
    // With no result in the view the plausibility check is disabled, while printing stays
    // available.
    EXPECT_FALSE(main->CommandState(CAnalyseView::ID_CHECK_PLAUSIBILITY).m_bEnabled);
    EXPECT_TRUE(main->CommandState(CAnalyseView::ID_PRINT_VIEW).m_bEnabled);
    EXPECT_FALSE(main->CommandState(32831).m_bEnabled);

    // Its toolbar stands in place of the main frame's, and the Toolbar switch still holds.
    main->show();
    QToolBar* own = main->findChild<QToolBar*>("ownToolbar");
    QToolBar* mine = main->findChild<QToolBar*>("viewToolbar");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(mine, nullptr);
    // isVisible() is true only when the parents are shown too, so these checks need the main frame
    // to be on screen first.
    EXPECT_TRUE(mine->isVisible());
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_VIEW_TOOLBAR));
    EXPECT_FALSE(mine->isVisible());
    EXPECT_TRUE(main->SendCommand(CMainFrame::ID_VIEW_TOOLBAR));
    EXPECT_TRUE(mine->isVisible());
    // Switching the toolbar on again must bring back the view's toolbar alone, not the main
    // frame's.
    EXPECT_FALSE(own->isVisible());
}
