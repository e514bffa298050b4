// Drawing a CTableau into a paint device and scrolling the views that show one.
#include "functions/CommonFunctions.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Serves as the height of the top bar and the width of the left strip, so the two meet in a square
// corner.
constexpr int kTitleHeight = 18;
constexpr int kTextIndent = 5;
const QColor kTitleGrey(192, 192, 192);

// Red sits in the lowest byte, then green, then blue: 0xC08040 gives red 64, green 128, blue 192.
// Reading it as Qt's own RGB order would swap red and blue.
QColor ToQColor(CTableau::Colour c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The union of the drawn cells' rectangles; all 0 when none has an area.
CRectL TableArea(const CTableau& table, int rowCount, int columnCount)
{
    CRectL area;
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columnCount; ++c)
            area = area.Union(table.GetCellRect(r, c));
    return area;
}

// A frame on the rectangle's outermost pixels (right and bottom exclusive).
void Frame(QPainter& painter, const CRectL& rect)
{
    if (rect.IsEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    // QPainter's outline reaches one pixel beyond the given width and height. For left 10 and
    // right 30 the width passed is 19, which covers pixels 10 to 29.
    painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void DrawCells(QPainter& painter, const CTableau& table, int rowCount, int columnCount)
{
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const CRectL rect = table.GetCellRect(r, c);
            if (rect.IsEmpty())
                continue;
            // Fill, frame and text go in this order, as a later fill would cover the other two.
            painter.fillRect(rect.ToQRect(), ToQColor(table.GetCellColour(r, c)));
            Frame(painter, rect);
            const QRect textRect(rect.left + kTextIndent, rect.top, rect.Width() - kTextIndent,
                                 rect.Height());
            // A cell no wider than the indent has no room for text and gets just its fill and
            // frame.
            if (textRect.width() > 0)
                painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                 table.GetCellText(r, c));
        }
    }
}

// The title bar above the area; the cells keep their rectangles.
void DrawTopTitle(QPainter& painter, const CRectL& area, const QString& title)
{
    // The bar lies outside the cells, so the table needs 18 free units above it: with area.top at
    // 18 the bar runs from 0 to 18.
    const CRectL bar{area.left, area.top - kTitleHeight, area.right, area.top};
    painter.fillRect(bar.ToQRect(), kTitleGrey);
    Frame(painter, bar);
    painter.drawText(bar.ToQRect(), Qt::AlignCenter | Qt::TextSingleLine, title);
}

// Saves the painter's state, so a caller has to end with restore on each way out. Pen width 0 is
// Qt's cosmetic pen, one pixel wide at any scale, which Frame's arithmetic relies on.
void Begin(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(Qt::black, 0));
}

} // namespace

void CCommonFunctions::DrawTableauGrid(QPainter& painter, const CTableau& table, int rowCount,
                                       int columnCount, const QString& title)
{
    // Tested before Begin, so the early return has no saved state to restore.
    const CRectL area = TableArea(table, rowCount, columnCount);
    if (area.IsEmpty())
        return;
    Begin(painter);
    DrawCells(painter, table, rowCount, columnCount);
    DrawTopTitle(painter, area, title);
    // Drawn last so that the cells' fills cannot cover the outer edge.
    Frame(painter, area);
    painter.restore();
}

void CCommonFunctions::DrawTableauWithTitles(QPainter& painter, const CTableau& table, int rowCount,
                                             int columnCount, const QString& title,
                                             const QString& leftTitle)
{
    Begin(painter);
    const CRectL area = TableArea(table, rowCount, columnCount);
    if (area.IsEmpty()) {
        // Begin has already run so that this placeholder text gets the black pen, which is why
        // this branch needs its own restore.
        painter.drawText(QRect(0, 0, 100, 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QStringLiteral("leeres Tableau"));
        painter.restore();
        return;
    }
    DrawCells(painter, table, rowCount, columnCount);
    DrawTopTitle(painter, area, title);

    // The left strip runs from the title bar's top to the table's bottom; its text reads
    // upwards.
    const CRectL strip{area.left - kTitleHeight, area.top - kTitleHeight, area.left, area.bottom};
    painter.fillRect(strip.ToQRect(), kTitleGrey);
    Frame(painter, strip);
    painter.save();
    // The origin moves to the strip's lower left corner; after the turn x runs up the strip and y
    // to the right. The text box therefore swaps the sides: a strip 18 wide and 98 high takes a
    // box 98 wide and 18 high. The inner save and restore confine the turn to this text, so the
    // last frame is drawn upright.
    painter.translate(strip.left, strip.bottom);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, strip.Height(), strip.Width()), Qt::AlignCenter | Qt::TextSingleLine,
                     leftTitle);
    painter.restore();

    Frame(painter, area);
    painter.restore();
}

// position counts for thumb tracking and step for the line and page codes, which move by the same
// amount.
void CCommonFunctions::ScrollByStep(QAbstractScrollArea* view, int code, int position, int step)
{
    if (!view)
        return;
    QScrollBar* bar = view->horizontalScrollBar();
    // Keeps the upper bound from falling below 0, as std::clamp requires.
    const int limit = std::max(0, bar->maximum());
    switch (code) {
    case kScrollLineBack:
    case kScrollPageBack:
        // Adding 0LL makes the sum 64 bits wide, so a large step cannot overflow int before the
        // limit is applied. Forward, a value of 90 with step 20 and limit 100 stops at 100.
        bar->setValue(static_cast<int>(std::max<long long>(0, 0LL + bar->value() - step)));
        break;
    case kScrollLineForward:
    case kScrollPageForward:
        bar->setValue(static_cast<int>(std::min<long long>(limit, 0LL + bar->value() + step)));
        break;
    case kScrollThumbTrack:
        bar->setValue(std::clamp(position, 0, limit));
        break;
    case kScrollEnd:
        view->viewport()->update();
        break;
    default:
        break;
    }
}

void CCommonFunctions::ScrollViewByPage(QAbstractScrollArea* view, bool down, int pageHeight)
{
    if (!view)
        return;
    QScrollBar* bar = view->verticalScrollBar();
    const int limit = std::max(0, bar->maximum());
    if (down)
        bar->setValue(static_cast<int>(std::min<long long>(limit, 0LL + bar->value() + pageHeight)));
    else
        bar->setValue(static_cast<int>(std::max<long long>(0, 0LL + bar->value() - pageHeight)));
    // Repaints the viewport even when the bar was already at its end and its value did not change.
    view->viewport()->update();
}
