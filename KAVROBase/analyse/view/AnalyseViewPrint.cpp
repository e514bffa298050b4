// The analysis view: page count, printing of a page, print job and print preview. The
// drawing is done at scale 25 in 0.01 mm units (one view unit prints as 0.25 mm), y
// growing downwards on paper as on screen; each page is a window into the one drawing.
#include "analyse/view/AnalyseView.h"

#include "platform/Host.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace {

// 0.01 mm units with the page's origin.
void SetHiMetric(QPainter& dc, const CPrintInfo& info)
{
    const double kx = info.m_dDpiX > 0 ? info.m_dDpiX / 2540.0 : 1.0;
    const double ky = info.m_dDpiY > 0 ? info.m_dDpiY / 2540.0 : 1.0;
    dc.setTransform(QTransform::fromScale(kx, ky));
    dc.translate(-info.m_ptOrigin.x(), -info.m_ptOrigin.y());
}

int PagesFor(int extent, int page)
{
    if (page <= 0)
        return 0;
    return static_cast<int>(std::ceil(static_cast<double>(std::abs(extent)) / page));
}

} // namespace

void CAnalyseView::ReadDevice(const QPaintDevice& device, CPrintInfo& info)
{
    info.m_nPageWidth = device.widthMM() * 100;
    info.m_nPageHeight = device.heightMM() * 100;
    info.m_dDpiX = device.logicalDpiX();
    info.m_dDpiY = device.logicalDpiY();
}

bool CAnalyseView::OnPreparePrinting(CPrintInfo& info)
{
    info.m_nMaxPage = m_nPageCount;
    return true;
}

void CAnalyseView::PrintLayout(QPainter& dc, const CPrintInfo& info, int& pageCount,
                               int& pagesAcross)
{
    SetHiMetric(dc, info);
    const int W = info.m_nPageWidth;
    const int H = info.m_nPageHeight;
    int w = 0;
    int h = 0;
    const double s = kPrintScale;
    switch (m_nLayout) {
    case kPlacedTable: DrawPlacedTable(dc, s, s, w, h); break;
    case kPagedTable: DrawPagedTable(dc, &info, s, s, H, W, w, h); break;
    case kScatterPlot: DrawScatterPlot(dc, s, s, w, h); break;
    case kPlotsDesign: DrawPlotsDesign(dc, s, s, w, h); break;
    default: break;
    }
    pagesAcross = PagesFor(w, W);
    pageCount = pagesAcross * PagesFor(h, H);
}

void CAnalyseView::OnBeginPrinting(CPrintInfo& info)
{
    // The pages are counted on a drawing that reaches no device.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter dc(&scratch);
    m_bMeasuring = true;
    PrintLayout(dc, info, m_nPageCount, m_nPagesAcross);
    m_bMeasuring = false;
    dc.end();
    info.m_nMaxPage = m_nPageCount;
    info.m_nCurPage = 1;
    m_bScreenDrawing = false;
}

void CAnalyseView::OnPrint(QPainter& dc, CPrintInfo& info)
{
    const int W = info.m_nPageWidth;
    const int H = info.m_nPageHeight;
    if (m_nPagesAcross > 0) {
        const int p = info.m_nCurPage - 1;
        info.m_ptOrigin = QPoint(p % m_nPagesAcross * W, p / m_nPagesAcross * H);
    } else {
        info.m_ptOrigin = QPoint(0, 0);
    }
    dc.save();
    SetHiMetric(dc, info);
    // What lies beyond the page stays off it.
    dc.setClipRect(QRect(info.m_ptOrigin, QSize(W, H)));
    m_paintClip = QRect(0, 0, dc.device()->width(), dc.device()->height());
    int count = 0;
    int across = 0;
    PrintLayout(dc, info, count, across);
    m_paintClip = QRect();
    dc.restore();
}

void CAnalyseView::OnEndPrinting(CPrintInfo& info)
{
    Q_UNUSED(info);
    m_bScreenDrawing = true;
}

void CAnalyseView::OnEndPrintPreview(CPrintInfo& info)
{
    OnEndPrinting(info);
    m_pCanvas->update();
}

bool CAnalyseView::PrintJob(QPrinter& printer, bool preview)
{
    CPrintInfo info;
    info.m_bPreview = preview;
    ReadDevice(printer, info);
    if (!OnPreparePrinting(info))
        return false;
    OnBeginPrinting(info);
    QPainter dc;
    const bool ok = dc.begin(&printer);
    if (ok) {
        for (int page = 1; page <= m_nPageCount; ++page) {
            if (page > 1)
                printer.newPage();
            info.m_nCurPage = page;
            OnPrint(dc, info);
        }
        dc.end();
    }
    if (!preview)
        OnEndPrinting(info);
    return ok;
}

void CAnalyseView::OnFilePrint()
{
    QPrinter* printer = ui::host().ChoosePrinter("Analyse");
    if (!printer)
        return;
    PrintJob(*printer);
}

void CAnalyseView::OnFilePrintPreview()
{
    CAnalysePreviewDialog preview(*this, this);
    const ui::Answer answer = preview.DoModal();
    CPrintInfo info;
    OnEndPrintPreview(info);
    if (answer == ui::Answer::Ok)
        OnFilePrint();
}

CAnalysePreviewDialog::CAnalysePreviewDialog(CAnalyseView& view, QWidget* parent)
    : ui::PrintPreviewDialog([&view](QPrinter& printer) { view.PrintJob(printer, true); }, parent)
{
}
