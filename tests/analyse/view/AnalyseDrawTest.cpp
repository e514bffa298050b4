// Drawing of the analysis view's four layouts, recorded on a paint device.
#include "analyse/view/AnalyseFixture.h"
#include "analyse/view/PaintRecorder.h"

#include <QFontMetricsF>
#include <algorithm>

using namespace analysetest;

namespace {

// Rows -1 .. rows-1 of columns 0 .. columns-1, 60 x 16 per cell, texts "r<row>c<col>".
void FillGrid(CAnalyseView& view, int rows, int columns, int width = 60, int height = 16)
{
    for (int r = -1; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            PutCell(*view.m_pTableau, r, c, QString("r%1c%2").arg(r).arg(c),
                    CRectL{width * c, height * (r + 1), width * (c + 1), height * (r + 2)});
    view.m_nRows = rows;
    view.m_nColumns = columns;
}

QStringList Drawn(CAnalyseView& view, PaintRecorder& rec)
{
    rec.Clear();
    QPainter dc(&rec);
    view.OnDraw(dc);
    dc.end();
    return rec.Texts();
}

} // namespace

TEST(AnalyseDrawTest, PlacedTableDrawsEveryCellAtItsRectangle)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    FillGrid(view, 2, 3);
    PutCell(*view.m_pTableau, 1, 1, "A&B", CRectL{60, 32, 120, 48}, 2, 0x0000FF);
    view.SetLayout(CAnalyseView::kPlacedTable);
    PaintRecorder rec;
    const QStringList texts = Drawn(view, rec);
    EXPECT_EQ(texts.size(), 9);
    EXPECT_TRUE(texts.contains("r-1c2"));
    // The ampersand is drawn as it is.
    EXPECT_TRUE(texts.contains("A&B"));
    // The red cell's box is filled where its rectangle lies.
    EXPECT_NE(std::find(rec.rects.begin(), rec.rects.end(), QRectF(60, 32, 60, 16)), rec.rects.end());
    EXPECT_EQ(view.ScrollSize(), QSize(180, 48));

    // Without rectangles nothing shows, and the scroll area is 1 x 1.
    view.m_pTableau->RemoveAllCells();
    view.m_pTableau->SetCellText(0, 0, "hidden");
    EXPECT_TRUE(Drawn(view, rec).isEmpty());
    EXPECT_EQ(view.ScrollSize(), QSize(1, 1));
}

TEST(AnalyseDrawTest, TableTextsKeepTheFontsCharacterWidthSoCaptionsFitTheirColumns)
{
    // The layouts size their columns for a font 14 units high with characters 5 units
    // wide: a caption of nine letters fits a column of 50.
    test::ScopedScriptedHost host;
    CAnalyseView view;
    FillGrid(view, 1, 2, 50);
    PutCell(*view.m_pTableau, -1, 1, "Abundance", CRectL{50, 0, 100, 16});
    view.SetLayout(CAnalyseView::kPlacedTable);
    PaintRecorder rec;
    const QStringList texts = Drawn(view, rec);
    const auto caption = std::find_if(rec.texts.begin(), rec.texts.end(),
                                      [](const RecordedText& t) { return t.text == "Abundance"; });
    ASSERT_NE(caption, rec.texts.end()) << texts.join(',').toStdString();
    const QFontMetricsF metrics(caption->font);
    EXPECT_LE(metrics.horizontalAdvance("Abundance"), 50.0);
    EXPECT_NEAR(metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") / 52.0, 5.0, 0.5);
}

TEST(AnalyseDrawTest, PagedTableOnScreenShowsHeadingAndRowsButNoTitle)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    FillGrid(view, 4, 2);
    view.SetLayout(CAnalyseView::kPagedTable);
    PaintRecorder rec;
    const QStringList texts = Drawn(view, rec);
    EXPECT_EQ(texts, (QStringList{"r0c0", "r0c1", "r1c0", "r1c1", "r2c0", "r2c1", "r3c0", "r3c1"}));
    // Rows are stacked below the heading whatever their own rectangles' tops.
    EXPECT_EQ(view.ScrollSize(), QSize(120, 64));

    // Only the heading row: nothing is drawn.
    view.m_nRows = 1;
    EXPECT_TRUE(Drawn(view, rec).isEmpty());
    EXPECT_EQ(view.ScrollSize(), QSize(0, 0));
    // Screen drawing off (a print job runs): nothing at all.
    view.m_nRows = 4;
    CPrintInfo info;
    CAnalyseView::ReadDevice(rec, info);
    view.OnBeginPrinting(info);
    EXPECT_TRUE(Drawn(view, rec).isEmpty());
    view.OnEndPrinting(info);
    EXPECT_FALSE(Drawn(view, rec).isEmpty());
}

TEST(AnalyseDrawTest, ScatterPlotPointsLabelsAndLegends)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    CTableau& t = *view.m_pTableau;
    const char* points[][3] = {{"0", "0", "first"}, {"10", "5", ""}, {"5", "10", "third"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.SetCellText(r, c, points[r][c]);
    t.SetCellText(0, 3, "second legend A");
    t.SetCellText(1, 3, "second legend B");
    view.m_nRows = 3;
    view.m_nColumns = 4;
    view.m_dXMin = 0;
    view.m_dXMax = 10;
    view.m_dYMin = 0;
    view.m_dYMax = 10;
    view.m_dXScale = 50;
    view.m_dYScale = 50;
    view.m_strTitle = "Main caption";
    view.m_strTitleX = "x axis";
    view.m_strTitleY = "y axis";
    view.SetLayout(CAnalyseView::kScatterPlot);
    PaintRecorder rec;

    // No legend: axes, the seven texts and the points with their labels; an empty label
    // draws the point only.
    QStringList texts = Drawn(view, rec);
    EXPECT_EQ(rec.ellipses.size(), 3u);
    EXPECT_EQ(rec.lines, 2);
    EXPECT_EQ(texts, (QStringList{"0", "10", "x axis", "0", "10", "y axis", "Main caption", "first", "third"}));
    // The second point (10, 5) is drawn at (510, 255).
    EXPECT_EQ(rec.ellipses[1].topLeft(), QPointF(510, 255));

    // Only the second legend: it stands where the first would.
    view.m_nLegendTwo = 2;
    Drawn(view, rec);
    auto at = [&](const QString& text) {
        for (const RecordedText& r : rec.texts)
            if (r.text == text)
                return r.at;
        return QPointF(-1, -1);
    };
    EXPECT_NEAR(at("second legend A").x(), 40, 1);
    EXPECT_GT(at("second legend B").y(), at("second legend A").y() + 10);

    // With the first legend too, the second moves right of it.
    view.m_nLegendOne = 1;
    texts = Drawn(view, rec);
    EXPECT_EQ(texts.count("first"), 2);   // point label and legend entry
    EXPECT_NEAR(at("second legend A").x(), 290, 1);
}

TEST(AnalyseDrawTest, APointResultOfTwoColumnsDrawsNoLabelsLeftFromAnEarlierOne)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    CTableau& t = *view.m_pTableau;
    const char* points[][3] = {{"1", "2", "old label"}, {"4", "3", "old label"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t.SetCellText(r, c, points[r][c]);
    view.m_nRows = 2;
    view.m_nColumns = 2;
    view.m_dXMax = view.m_dYMax = 4;
    view.SetLayout(CAnalyseView::kScatterPlot);
    PaintRecorder rec;
    const QStringList texts = Drawn(view, rec);
    EXPECT_EQ(rec.ellipses.size(), 2u);
    EXPECT_FALSE(texts.contains("old label"));
}

TEST(AnalyseDrawTest, PlotsDesignDrawsCentresAndOutlines)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    CTableau& t = *view.m_pTableau;
    const double plot[10] = {105, 15, 110, 10, 110, 20, 100, 20, 100, 10};
    for (int c = 0; c < 10; ++c)
        t.SetCellDouble(0, c, plot[c]);
    view.m_nRows = 1;
    view.m_nColumns = 10;
    view.m_dXMin = 10;
    view.m_dYMax = 110;
    view.m_dXScale = view.m_dYScale = 10;
    view.SetLayout(CAnalyseView::kPlotsDesign);
    PaintRecorder rec;
    EXPECT_TRUE(Drawn(view, rec).isEmpty());
    ASSERT_EQ(rec.ellipses.size(), 1u);
    // Centre (x 15, y 105) at (50, 50), 5 units across.
    EXPECT_EQ(rec.ellipses[0], QRectF(47, 47, 5, 5));
    EXPECT_EQ(rec.polylines, 1);
}
