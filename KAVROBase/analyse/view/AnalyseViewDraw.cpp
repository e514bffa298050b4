// The analysis view: drawing of the placed table, the paged table, the scatter plot and
// the plots design. The same operations serve screen (scale 1, 1) and printer (scale 25
// in 0.01 mm units); every view coordinate v is drawn at trunc(v x s).
#include "analyse/view/AnalyseView.h"

#include "tableau/Tableau.h"

#include "platform/Num.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int T(double v)
{
    return static_cast<int>(v);   // cuts towards zero
}

// The rectangle of four edges (right and bottom exclusive).
QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QSize(std::abs(right - left), std::abs(bottom - top)));
}

QRect Scaled(const CRectL& r, double sx, double sy)
{
    return Edges(T(r.left * sx), T(r.top * sy), T(r.right * sx), T(r.bottom * sy));
}

// A font of the given cell height and average character width in view units: the face
// is stretched so that its average character width is the one asked for, as the layouts'
// column widths assume.
QFont DrawingFont(double sx, double sy, int height, int width)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"),
                   QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, std::abs(T(height * sy))));
    f.setWeight(QFont::Normal);
    // The average width as dialog units take it: the extent of the alphabet in both
    // cases over its 52 letters.
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double average = QFontMetricsF(f).horizontalAdvance(alphabet) / 52.0;
    if (width > 0 && average > 0)
        f.setStretch(std::clamp(int(std::lround(100.0 * std::abs(width * sx) / average)), 1, 4000));
    return f;
}

QColor ColourOf(CTableau::Colour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The text format of a cell's integer: 0 left, 1 centred, 2 right.
int HorizontalOf(int format)
{
    switch (format & 3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

constexpr int kCellFlags = Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

bool CAnalyseView::Shows(const QPainter& dc, const QRect& box) const
{
    if (m_bMeasuring)
        return false;
    if (m_paintClip.isNull())
        return true;
    return dc.transform().mapRect(QRectF(box)).intersects(QRectF(m_paintClip));
}

namespace {

// A cell: its box filled with its colour, its text (shown as it is) in the text box.
void DrawCell(QPainter& dc, const QRect& box, const QRect& textBox, const CTableau& t, int row,
              int column)
{
    dc.fillRect(box, ColourOf(t.GetCellColour(row, column)));
    const QString text = t.GetCellText(row, column);
    if (!text.isEmpty())
        dc.drawText(textBox, HorizontalOf(t.GetCellLong(row, column)) | kCellFlags, text);
}

} // namespace

void CAnalyseView::OnDraw(QPainter& dc)
{
    if (!m_bScreenDrawing)
        return;
    int width = 0;
    int height = 0;
    switch (m_nLayout) {
    case kPlacedTable: DrawPlacedTable(dc, 1, 1, width, height); break;
    case kPagedTable: DrawPagedTable(dc, nullptr, 1, 1, 0, 0, width, height); break;
    case kScatterPlot: DrawScatterPlot(dc, 1, 1, width, height); break;
    case kPlotsDesign: DrawPlotsDesign(dc, 1, 1, width, height); break;
    default: break;
    }
}

void CAnalyseView::DrawPlacedTable(QPainter& dc, double sx, double sy, int& width, int& height)
{
    dc.save();
    dc.setFont(DrawingFont(sx, sy, 14, 5));
    const CTableau& t = *m_pTableau;
    if (m_nRows >= 0 && m_nColumns > 0) {
        const int shift = T(0.8 * sx);
        for (int r = -1; r < m_nRows; ++r) {
            for (int c = 0; c < m_nColumns; ++c) {
                const QRect box = Scaled(t.GetCellRect(r, c), sx, sy);
                if (box.isEmpty() || !Shows(dc, box))
                    continue;
                DrawCell(dc, box, box.translated(shift, 0), t, r, c);
            }
        }
    }
    dc.restore();

    int right = 1;
    for (int r = 0; r < m_nRows; ++r)
        right = std::max(right, t.GetCellRect(r, m_nColumns - 1).right);
    int bottom = 1;
    for (int c = 0; c < m_nColumns; ++c)
        bottom = std::max(bottom, t.GetCellRect(m_nRows - 1, c).bottom);
    width = T(right * sx);
    height = T(bottom * sy);
    SetScrollSizes(right, bottom);
}

int CAnalyseView::DrawPageTitle(QPainter& dc, const CPrintInfo& info, int top, int left,
                                double sx, double sy)
{
    const CTableau& t = *m_pTableau;
    const CRectL cell = t.GetCellRect(-1, 0);
    const int w = cell.Width();
    const int h = cell.Height();
    const QRect box = Edges(T(left * sx), T(top * sy), T((left + w) * sx), T((top + h) * sy));
    if (Shows(dc, box)) {
        dc.save();
        dc.fillRect(box, ColourOf(t.GetCellColour(-1, 0)));
        dc.setFont(DrawingFont(sx, sy, 8, 3));
        const QString text = t.GetCellText(-1, 0) +
                             num::Format(", page %d of %d", info.m_nCurPage, info.m_nMaxPage);
        dc.drawText(box, HorizontalOf(t.GetCellLong(-1, 0)) | kCellFlags, text);
        dc.restore();
    }
    return h;
}

void CAnalyseView::DrawPagedTable(QPainter& dc, const CPrintInfo* info, double sx, double sy,
                                  int pageHeight, int pageWidth, int& width, int& height)
{
    if (m_nRows < 0 || m_nColumns <= 0)
        return;
    const CTableau& t = *m_pTableau;
    const bool printing = pageWidth > 0;
    const int top = printing ? 16 : 0;
    const int left = printing ? 50 : 0;
    if (m_nRows <= 1) {
        width = 0;
        height = T(top * sy);
        SetScrollSizes(0, top);
        return;
    }

    dc.save();
    dc.setFont(DrawingFont(sx, sy, 14, 5));
    auto drawCell = [&](int row, int column, int x0, int y0, int x1, int y1) {
        const QRect box = Edges(T(x0 * sx), T(y0 * sy), T(x1 * sx), T(y1 * sy));
        if (!box.isEmpty() && Shows(dc, box))
            DrawCell(dc, box, box, t, row, column);
    };

    int y = top;        // from the top of the whole drawing
    int yPage = top;    // from the top of the current page
    int row = 1;
    int widest = 0;
    int titleY = top;
    bool rowOnPage = false;   // a data row stands on the current page
    while (row < m_nRows) {
        if (yPage == top && !rowOnPage) {
            if (printing && info) {
                titleY = y;
                const int th = DrawPageTitle(dc, *info, y, left, sx, sy);
                y += th;
                yPage += th;
            }
            int x = t.GetCellRect(0, 0).left + left;
            int p = 1;
            int hmax = 0;
            for (int c = 0; c < m_nColumns; ++c) {
                const CRectL r = t.GetCellRect(0, c);
                const int w = r.Width();
                const int h = r.Height();
                hmax = std::max(hmax, h);
                int xs = x;
                int end = x + w;
                if (printing && (x + w) * sx > double(p) * pageWidth) {
                    const int b = T(double(p) * pageWidth / sx + 0.5);
                    ++p;
                    xs = b + left;
                    end = xs + w;
                    if (info)
                        DrawPageTitle(dc, *info, titleY, xs, sx, sy);
                }
                x = end;
                widest = std::max(widest, x);
                drawCell(0, c, xs, y, x, y + h);
            }
            y += hmax;
            yPage += hmax;
        }

        int rh = 0;
        for (int c = 0; c < m_nColumns; ++c)
            rh = std::max(rh, t.GetCellRect(row, c).Height());
        // A row that does not fit below the rows of this page starts the next one; a row
        // taller than an empty page stands alone on its page, cut at the page's edge.
        if (printing && rowOnPage && (yPage + rh) * sy > pageHeight) {
            y += T(0.5 + pageHeight / sy) - yPage + top;
            yPage = top;
            rowOnPage = false;
            continue;
        }

        int x = t.GetCellRect(row, 0).left + left;
        double limit = pageWidth;
        for (int c = 0; c < m_nColumns; ++c) {
            const CRectL r = t.GetCellRect(row, c);
            const int w = r.Width();
            int xs = x;
            int end = x + w;
            if (printing && (x + w) * sx > limit) {
                const int b = T(limit / sx + 0.5);
                xs = b + left;
                end = xs + w;
                limit += pageWidth;
            }
            drawCell(row, c, xs, y, end, y + r.Height());
            widest = std::max(widest, end);
            x = end;
        }
        y += rh;
        yPage += rh;
        ++row;
        rowOnPage = true;
    }
    dc.restore();
    width = T(widest * sx);
    height = T(y * sy);
    SetScrollSizes(widest, y);
}

void CAnalyseView::DrawScatterPlot(QPainter& dc, double sx, double sy, int& width, int& height)
{
    const CTableau& t = *m_pTableau;
    if (m_nRows > 0 && m_nColumns > 0 && !m_bMeasuring) {
        dc.save();
        dc.setFont(DrawingFont(sx, sy, 14, 5));
        dc.setPen(QPen(Qt::black, T(2 * sx), Qt::SolidLine));
        auto pt = [&](int x, int y) { return QPoint(T(x * sx), T(y * sy)); };
        dc.drawLine(pt(10, 510), pt(500, 510));
        dc.drawLine(pt(10, 510), pt(10, 10));

        auto textAt = [&](int x, int y, const QString& text) {
            const QPoint p = pt(x, y);
            dc.drawText(QRect(p, QSize(T(4000 * std::abs(sx)), T(100 * std::abs(sy)))),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
        };
        textAt(10, 510, num::Format("%g", m_dXMin));
        textAt(500, 510, num::Format("%g", m_dXMax));
        textAt(500, 530, m_strTitleX);
        textAt(10, 490, num::Format("%g", m_dYMin));
        textAt(20, 10, num::Format("%g", m_dYMax));
        textAt(20, 30, m_strTitleY);
        textAt(100, 20, m_strTitle);

        dc.setBrush(QColor(255, 0, 0));
        dc.setPen(QPen(Qt::black, T(sx), Qt::SolidLine));
        for (int r = 0; r < m_nRows; ++r) {
            const double x = num::LeadingDouble(t.GetCellText(r, 0));
            const double y = num::LeadingDouble(t.GetCellText(r, 1));
            const int px = T(m_dXScale * (x - m_dXMin)) + 10;
            const int py = T(m_dYScale * (m_dYMax - y)) + 5;
            const QRect box = Edges(T(px * sx), T(py * sy), T((px + 5) * sx), T((py + 5) * sy));
            if (Shows(dc, box))
                dc.drawEllipse(box);
            // Only a result of three columns labels its points; cells beyond the columns
            // of the result may be left from an earlier one.
            const QString label = m_nColumns > 2 ? t.GetCellText(r, 2) : QString();
            if (!label.isEmpty()) {
                const QRect lbox = Edges(box.left(), box.bottom() + 1, box.right() + 1 + 1000,
                                         box.bottom() + 1 + T(18 * sy));
                if (Shows(dc, lbox))
                    dc.drawText(lbox, Qt::AlignLeft | Qt::AlignTop, label);
            }
        }

        auto legend = [&](QRect numberBox, QRect textBox, int count, int column) {
            for (int i = 0; i < count; ++i) {
                dc.drawText(numberBox, Qt::AlignRight | Qt::AlignTop, num::Format("%d", i));
                dc.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, t.GetCellText(i, column));
                const int step = T(18 * sy);
                numberBox = Edges(numberBox.left(), numberBox.bottom() + 1,
                                  numberBox.right() + 1, numberBox.bottom() + 1 + step);
                textBox = Edges(textBox.left(), textBox.bottom() + 1, textBox.right() + 1,
                                textBox.bottom() + 1 + step);
            }
        };
        const QRect numberOne = Edges(T(5 * sx), T(550 * sy), T(35 * sx), T(566 * sy));
        const QRect textOne = Edges(T(40 * sx), T(550 * sy), T(250 * sx), T(566 * sy));
        dc.setPen(QPen(Qt::black));
        if (m_nLegendOne > 0)
            legend(numberOne, textOne, m_nLegendOne, 2);
        if (m_nLegendTwo > 0) {
            if (m_nLegendOne > 0) {
                const int base = textOne.right() + 1;
                const QRect numberTwo = Edges(base + T(5 * sx), T(550 * sy), base + T(35 * sx),
                                              T(566 * sy));
                const int base2 = numberTwo.right() + 1;
                const QRect textTwo = Edges(base2 + T(5 * sx), T(550 * sy), base2 + T(650 * sx),
                                            T(566 * sy));
                legend(numberTwo, textTwo, m_nLegendTwo, 3);
            } else {
                legend(numberOne, textOne, m_nLegendTwo, 3);
            }
        }
        dc.restore();
    }
    width = T(100 * sx);
    height = T(100 * sy);
}

void CAnalyseView::DrawPlotsDesign(QPainter& dc, double sx, double sy, int& width, int& height)
{
    if (m_nRows <= 0 || m_nColumns <= 0)
        return;
    const CTableau& t = *m_pTableau;
    if (!m_bMeasuring) {
        dc.save();
        dc.setBrush(QColor(255, 0, 0));
        dc.setPen(QPen(Qt::black, T(sx), Qt::SolidLine));
        auto at = [&](double dx, double dy) {
            return QPoint(T(m_dXScale * (dx - m_dXMin) * sx), T(m_dYScale * (m_dYMax - dy) * sy));
        };
        for (int r = 0; r < m_nRows; ++r) {
            auto D = [&](int c) { return t.GetCellDouble(r, c); };
            const double cx = m_dXScale * (D(1) - m_dXMin);
            const double cy = m_dYScale * (m_dYMax - D(0));
            dc.drawEllipse(Edges(T((cx - 2.5) * sx), T((cy - 2.5) * sy), T((cx + 2.5) * sx),
                                 T((cy + 2.5) * sy)));
            const QPoint corners[5] = {at(D(3), D(2)), at(D(5), D(4)), at(D(7), D(6)),
                                       at(D(9), D(8)), at(D(3), D(2))};
            dc.drawPolyline(corners, 5);
        }
        dc.restore();
    }
    width = T(100 * sx);
    height = T(100 * sy);
}
