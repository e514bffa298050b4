// Page counts, page order and page titles of printed results; the print preview.
#include "analyse/view/AnalyseFixture.h"
#include "analyse/view/PaintRecorder.h"

#include <QFile>
#include <QRegularExpression>

using namespace analysetest;

namespace {

int PdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    return int(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// A paged table: title cell, heading row 0 and data rows, cells width x 16.
void FillPaged(CAnalyseView& view, int rows, int columns, int width)
{
    CTableau& t = *view.m_pTableau;
    PutCell(t, -1, 0, "Title", CRectL{0, 0, 300, 16});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            PutCell(t, r, c, QString("r%1c%2").arg(r).arg(c),
                    CRectL{width * c, 16 * r, width * (c + 1), 16 * (r + 1)});
    view.m_nRows = rows;
    view.m_nColumns = columns;
    view.SetLayout(CAnalyseView::kPagedTable);
}

// The texts of every page of a job on a recorder page of 200 x 280 mm.
std::vector<QStringList> PrintPages(CAnalyseView& view)
{
    PaintRecorder rec(200, 280);
    CPrintInfo info;
    CAnalyseView::ReadDevice(rec, info);
    view.OnPreparePrinting(info);
    view.OnBeginPrinting(info);
    std::vector<QStringList> pages;
    for (int p = 1; p <= view.m_nPageCount; ++p) {
        rec.Clear();
        QPainter dc(&rec);
        info.m_nCurPage = p;
        view.OnPrint(dc, info);
        dc.end();
        pages.push_back(rec.Texts());
    }
    view.OnEndPrinting(info);
    return pages;
}

} // namespace

TEST(AnalysePrintTest, WideLongTablePrintsRowByRowWithTitlesOnEveryPage)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    // 8 columns of 200 units: three page columns of 800 units (200 mm at 0.25 mm);
    // 100 data rows: two page rows.
    FillPaged(view, 101, 8, 200);
    const std::vector<QStringList> pages = PrintPages(view);
    ASSERT_EQ(view.m_nPagesAcross, 3);
    ASSERT_EQ(pages.size(), 6u);
    const char* firstCell[6] = {"r1c0", "r1c3", "r1c6", "r80c0", "r80c3", "r80c6"};
    const char* absent[6] = {"r1c3", "r1c0", "r1c0", "r1c0", "r80c0", "r80c0"};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(pages[p].contains(firstCell[p]));
        EXPECT_FALSE(pages[p].contains(absent[p]));
        // The title with the page number and the heading of the page column.
        EXPECT_TRUE(pages[p].contains(QString("Title, page %1 of 6").arg(p + 1)));
        EXPECT_TRUE(pages[p].contains(QString("r0c%1").arg(p % 3 * 3)));
    }
    // Every data row is printed once.
    int rowsPrinted = 0;
    for (const QStringList& page : pages)
        rowsPrinted += int(page.filter(QRegularExpression("^r([1-9]\\d*)c0$")).size());
    EXPECT_EQ(rowsPrinted, 100);
    EXPECT_TRUE(view.ScreenDrawing());
}

TEST(AnalysePrintTest, RowTallerThanAPageStandsOnItsOwnPageAndTheJobEnds)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    FillPaged(view, 4, 1, 100);
    // Row 2 is 2000 units high, a page holds 1120.
    view.m_pTableau->SetCellRect(2, 0, CRectL{0, 32, 100, 2032});
    const std::vector<QStringList> pages = PrintPages(view);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].contains("r1c0"));
    EXPECT_FALSE(pages[0].contains("r2c0"));
    EXPECT_TRUE(pages[1].contains("r2c0"));
    EXPECT_FALSE(pages[1].contains("r3c0"));
    EXPECT_TRUE(pages[2].contains("r3c0"));

    // The same job on the printer ends with its pages.
    ASSERT_NO_FATAL_FAILURE(view.OnFilePrint());
    ASSERT_EQ(host->PrintedFiles().size(), 1);
    EXPECT_EQ(PdfPages(host->LastPdfPath()), view.m_nPageCount);
}

TEST(AnalysePrintTest, PageCountsOfTheOtherLayouts)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    EXPECT_TRUE(PrintPages(view).empty());   // no layout
    view.m_nRows = 3;
    view.m_nColumns = 10;
    for (int layout : {int(CAnalyseView::kScatterPlot), int(CAnalyseView::kPlotsDesign)}) {
        view.SetLayout(layout);
        EXPECT_EQ(PrintPages(view).size(), 1u) << layout;
    }
}

TEST(AnalysePrintTest, PreviewCountsThePagesAndItsPrintButtonPrints)
{
    test::ScopedScriptedHost host;
    CAnalyseView view;
    FillPaged(view, 3, 2, 100);
    int pages = -1;
    bool drawingDuringPreview = true;
    host->ExpectDialog("CAnalysePreviewDialog", [&](ui::DialogBase& d) {
        pages = static_cast<CAnalysePreviewDialog&>(d).PageCount();
        drawingDuringPreview = view.ScreenDrawing();
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(view.RunCommand(CAnalyseView::ID_PRINT_VIEW));
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(drawingDuringPreview);
    EXPECT_TRUE(view.ScreenDrawing());
    ASSERT_EQ(host->PrintedFiles().size(), 1);
    EXPECT_EQ(PdfPages(host->LastPdfPath()), 1);

    // Closing the preview prints nothing.
    host->ExpectDialogCancel("CAnalysePreviewDialog");
    view.OnFilePrintPreview();
    EXPECT_EQ(host->PrintedFiles().size(), 1);
}
