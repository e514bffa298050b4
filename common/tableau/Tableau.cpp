/*
 * Keeps one sparse store per kind of cell value and moves a current cell through a grid whose
 * geometry is the stored rectangles. A move picks the neighbouring cell, asks the column or row
 * test where that band of cells lies in the viewport, and then makes the cell current, scrolling
 * first if needed, or steps on over a band of zero size. Rectangles are stored in unscrolled
 * coordinates, and passing a window to the getter turns them into viewport coordinates. The moves
 * therefore depend on the rectangles of the first data row and column and of the end cells being
 * set beforehand.
 */
#include "Tableau.h"

#include "platform/Host.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Extent of the client of a view that has no window.
constexpr int kUnbounded = 1 << 29;

CRectL ClientRect(const QAbstractScrollArea* window)
{
    // The cell getter does not shift rectangles without a window either, so both sides stay in the
    // same coordinates. The bound is about a quarter of the int range, which leaves room for the
    // subtractions of edges made with it.
    if (!window)
        return {0, 0, kUnbounded, kUnbounded};
    // The viewport's own rectangle starts at 0, 0 and leaves out the scroll bars. A viewport 400
    // wide gives right = 400, the exclusive edge.
    return CRectL::FromQRect(window->viewport()->rect());
}

void Invalidate(QAbstractScrollArea* window, const CRectL& rect)
{
    // Qt's update only schedules the painting, so the paint event runs later and sees the current
    // cell as it stands by then. The rectangle must be in viewport coordinates, that is, already
    // shifted by the scroll bars.
    if (window && !rect.IsEmpty())
        window->viewport()->update(rect.ToQRect());
}

void SetHorizontalPosition(QAbstractScrollArea* window, int position)
{
    // The bar clamps the value to its own range, so a position outside that range scrolls only as
    // far as the bar allows.
    if (window)
        window->horizontalScrollBar()->setValue(position);
}

void SetVerticalPosition(QAbstractScrollArea* window, int position)
{
    if (window)
        window->verticalScrollBar()->setValue(position);
}

// The texts of the messages on a column's or a row's place in the window.
struct BandTexts {
    QString caption;           // of the two messages on an unset end cell
    QString which;             // "... Nummer: ", the number follows
    QString firstUnset;        // the first end cell is unset
    QString lastUnset;         // the last end cell is unset
    QString tooLarge;          // the band is larger than the visible area
    QString tooLargeCaption;
};

// A cell position given as one argument, so that the two ends of a band cannot have their rows and
// columns mixed up in a call.
struct CellAt {
    int row;
    int column;
};

// Where the band of cells from `first` to `last` lies against `visible` along one axis
// (across for a column, down for a row): 1 wholly inside, `past` when it starts past the
// visible start, `before` otherwise; 0 after a message where it cannot be told.
int BandPlace(const CTableau& grid, CellAt first, CellAt last, const QAbstractScrollArea* window,
              const CRectL& visible, bool across, const BandTexts& texts, int number, int past,
              int before)
{
    const QString which = texts.which + QString::number(number);
    // Both end cells are fetched with the window, so they are in viewport coordinates like the
    // visible area they are compared with.
    const CRectL from = grid.GetCellRect(first.row, first.column, window);
    if (from.IsNull()) {
        ui::Message(texts.firstUnset + which, ui::Buttons::Ok, ui::Icon::None, texts.caption);
        return 0;
    }
    const CRectL to = grid.GetCellRect(last.row, last.column, window);
    if (to.IsNull()) {
        ui::Message(texts.lastUnset + which, ui::Buttons::Ok, ui::Icon::None, texts.caption);
        return 0;
    }

    // Only the two end cells are measured, not those between. If they differ in extent, the union
    // counts: ends of 100 to 150 and 100 to 180 give a band of 100 to 180.
    CRectL band = from.Union(to);
    if (across) {
        band.top = visible.top;
        band.bottom = visible.bottom;
    } else {
        band.left = visible.left;
        band.right = visible.right;
    }
    const int start = across ? band.left : band.top;
    const int end = across ? band.right : band.bottom;
    const int visibleStart = across ? visible.left : visible.top;
    const int visibleEnd = across ? visible.right : visible.bottom;

    // A band that fits is needed for the tests below: only then does its start alone tell on which
    // side it sticks out. A band exactly as large as the visible area still passes.
    if (visibleEnd - visibleStart < end - start) {
        ui::Message(texts.tooLarge, ui::Buttons::Ok, ui::Icon::None, texts.tooLargeCaption);
        return 0;
    }
    if (start >= visibleStart && end <= visibleEnd)
        return 1;
    // The band fits but is not wholly inside, so a start past the visible start means that its end
    // is beyond the visible end. With 40 to 400 visible, a band of 350 to 450 is past and one of
    // 10 to 90 is before. Equal starts cannot get here, as a fitting band would then have been
    // inside.
    if (start > visibleStart)
        return past;
    return before;
}

// A step of the current cell to (row, column) after its place was checked: in sight (1) it
// becomes current where it is another cell (`moved`); out of sight (2, 3) the window scrolls
// across or down by the offset of that case first. True when it was in sight.
bool StepToCell(CTableau& grid, int place, int row, int column, bool moved, int firstDataRow,
                int firstDataColumn, QAbstractScrollArea* window, bool across, int offset2,
                int offset3)
{
    switch (place) {
    case 1:
        // At the edge of the grid the target is the current cell itself. Nothing needs repainting
        // then, but the step still counts as in sight.
        if (moved)
            grid.SetCurrentCell(row, column, firstDataRow, firstDataColumn, window);
        return true;
    case 2:
    case 3:
        // The offsets are absolute scroll-bar positions, not distances from the present one. Which
        // side 2 and 3 stand for differs between columns and rows, so each caller passes its
        // offsets in the order of its own test.
        if (across)
            SetHorizontalPosition(window, place == 2 ? offset2 : offset3);
        else
            SetVerticalPosition(window, place == 2 ? offset2 : offset3);
        // Must follow the scrolling, because the rectangles to repaint are computed from the
        // scroll-bar values of that moment. It runs even when the cell stays the same, so a
        // current cell at the grid's edge that was out of sight is still scrolled to.
        grid.SetCurrentCell(row, column, firstDataRow, firstDataColumn, window);
        return false;
    // Place 0, the case already reported by a message, leaves the current cell and the scroll bars
    // as they were.
    default:
        return false;
    }
}

} // namespace

QString CTableau::GetCellText(int row, int column) const
{
    const tableau::CellText* text = m_texts.Find(row, column);
    return text ? text->ToString() : QString();
}

void CTableau::SetCellText(int row, int column, const QString& text)
{
    m_texts.Set(row, column, tableau::CellText(text));
}

CTableau::Colour CTableau::GetCellColour(int row, int column) const
{
    // An unset cell reads as white, and a caller cannot tell it from a cell that was set to white.
    const Colour* colour = m_colours.Find(row, column);
    return colour ? *colour : kDefaultColour;
}

void CTableau::SetCellColour(int row, int column, Colour colour)
{
    m_colours.Set(row, column, colour);
}

CRectL CTableau::GetCellRect(int row, int column, const QAbstractScrollArea* window) const
{
    const CRectL* rect = m_rects.Find(row, column);
    CRectL r = rect ? *rect : CRectL{};
    // The content moves against the bars: a cell stored at left 300 is at 50 in the viewport when
    // the horizontal bar stands at 250.
    if (window)
        r = r.Offset(-window->horizontalScrollBar()->value(), -window->verticalScrollBar()->value());
    return r;
}

void CTableau::SetCellRect(int row, int column, const CRectL& rect)
{
    m_rects.Set(row, column, rect);
}

bool CTableau::GetCellFlag(int row, int column) const
{
    const std::uint8_t* flag = m_flags.Find(row, column);
    return flag && *flag != 0;
}

void CTableau::SetCellFlag(int row, int column, bool flag)
{
    m_flags.Set(row, column, flag ? 1 : 0);
}

int CTableau::GetCellLong(int row, int column) const
{
    const int* value = m_longs.Find(row, column);
    return value ? *value : 0;
}

void CTableau::SetCellLong(int row, int column, int value)
{
    m_longs.Set(row, column, value);
}

double CTableau::GetCellDouble(int row, int column) const
{
    const double* value = m_doubles.Find(row, column);
    return value ? *value : 0.0;
}

void CTableau::SetCellDouble(int row, int column, double value)
{
    m_doubles.Set(row, column, value);
}

void CTableau::RemoveAllCells()
{
    m_texts.Clear();
    // Without rectangles every column and row has zero size, so the moves treat all of them as
    // hidden until the geometry is set again.
    m_rects.Clear();
    m_doubles.Clear();
    m_longs.Clear();
    m_colours.Clear();
    m_flags.Clear();
}

int CTableau::FindRowWithText(const QString& text, int column, int lastRow) const
{
    if (text.isEmpty())
        return -1;
    for (int row = 0;; ++row) {
        const tableau::CellText* t = m_texts.Find(row, column);
        if (t && t->Equals(text))
            return row;
        // Tested after the row was looked at, which is why row 0 is included even for a negative
        // last row. Starting at 0 also keeps captions in row -1 from matching.
        if (row >= lastRow)
            return -1;
    }
}

int CTableau::CountRowsWithText(const QString& text, int column, int lastRow) const
{
    // Keeps an empty search text (-1) apart from a text that occurs nowhere (0).
    if (text.isEmpty())
        return -1;
    int count = 0;
    for (int row = 0;; ++row) {
        const tableau::CellText* t = m_texts.Find(row, column);
        if (t && t->Equals(text))
            ++count;
        if (row >= lastRow)
            return count;
    }
}

int TakeFirstFlaggedRow(CTableau& table, int lastRow)
{
    // Unlike the text searches, a negative last row looks at no row here. Clearing the flag lets
    // repeated calls work through the flagged rows in ascending order: with rows 2 and 5 flagged,
    // the calls give 2, 5 and then -1.
    for (int row = 0; row <= lastRow; ++row) {
        if (table.GetCellFlag(row, 1)) {
            table.SetCellFlag(row, 1, false);
            return row;
        }
    }
    return -1;
}

void CTableau::SetCurrentCell(int row, int column, int firstDataRow, int firstDataColumn,
                              QAbstractScrollArea* window)
{
    const CRectL client = ClientRect(window);
    // Taken without the window, so the data area starts at the unscrolled place of the first data
    // cell and the caption strips stay out of the repaint. With that cell at left 40, a cell now
    // lying at 10 to 70 is repainted from 40 to 70 only.
    const CRectL origin = GetCellRect(firstDataRow, firstDataColumn);
    const CRectL dataArea{origin.left, origin.top, client.right, client.bottom};

    // The old cell has to be invalidated before the members change, as they are the only record of
    // where it was.
    Invalidate(window, GetCellRect(m_currentRow, m_currentColumn, window).Intersect(dataArea));
    m_currentRow = std::max(row, firstDataRow);
    m_currentColumn = std::max(column, firstDataColumn);
    Invalidate(window, GetCellRect(row, column, window).Intersect(dataArea));
}

int CTableau::SpalteIstWieSichtbar(int column, int firstDataRow, int lastRow, int firstDataColumn,
                                   QAbstractScrollArea* window)
{
    // An unset rectangle has zero width too, so a column without geometry in the first data row
    // counts as hidden and raises no message. Only that row is asked, so it decides for the whole
    // column.
    if (GetCellRect(firstDataRow, column).Width() == 0)
        return 4;

    const CRectL client = ClientRect(window);
    const CRectL visible{GetCellRect(firstDataRow, firstDataColumn, window).left, client.top,
                         client.right, client.bottom};
    // Built once on the first call; the column number is therefore not part of the texts but
    // appended when a message is shown.
    static const BandTexts texts{
        QStringLiteral("Fehlerfall in CTableau::SpalteIstWieSichtbar(..)"),
        QStringLiteral("Betrifft die Spalte mit der Nummer: "),
        QStringLiteral("Ein oberes Rechteck ist nicht sinnvoll vorbelegt.\n"),
        QStringLiteral("Ein unteres Rechteck ist nicht sinnvoll vorbelegt.\n"),
        QStringLiteral("Fehlerfall bei der Ermittlung der Lage der Spalte im Fenster.\n"
                       "Der sichtbare Bereich hat eine kleinere Breite als die Spalte.\n"
                       "In diesem Fall wird die Spalte niemals voll sichtbar sein.\n"
                       "Es lässt sich auch nicht in jedem Fall feststellen, ob die Spalte\n"
                       "links oder rechts vom sichtbaren Bereich liegt."),
        QStringLiteral("Fehlerfall in CTableau::SpalteIstWieSichtbar")};
    // For a column, past the visible start means 2 and before it means 3. The row test passes
    // these two the other way round.
    return BandPlace(*this, {firstDataRow, column}, {lastRow, column}, window, visible, true,
                     texts, column, 2, 3);
}

int CTableau::ZeileIstWieSichtbar(int row, int firstDataRow, int lastColumn,
                                  QAbstractScrollArea* window)
{
    // Column 0 decides whether the row is hidden, whatever the first data column is.
    if (GetCellRect(row, 0).Height() == 0)
        return 4;

    const CRectL client = ClientRect(window);
    const CRectL visible{client.left, GetCellRect(firstDataRow, 0, window).top, client.right,
                         client.bottom};
    static const BandTexts texts{
        QStringLiteral("Fehlerfall in CTableau::ZeileIstWieSichtbar(..)"),
        QStringLiteral("Betrifft die Zeile mit der Nummer: "),
        QStringLiteral("Ein linkes Rechteck ist nicht sinnvoll vorbelegt.\n"),
        QStringLiteral("Ein rechtes Rechteck ist nicht sinnvoll vorbelegt.\n"),
        QStringLiteral("Fehlerfall bei der Ermittlung der Lage der Zeile im Fenster.\n"
                       "Der sichtbare Bereich hat eine kleinere Höhe als die Zeile.\n"
                       "In diesem Fall wird die Zeile niemals voll sichtbar sein.\n"
                       "Es lässt sich auch nicht in jedem Fall feststellen, ob die Zeile\n"
                       "ober- oder unterhalb des sichtbaren Bereiches liegt."),
        QStringLiteral("Fehlerfall in CTableau::ZeileIstWieSichtbar")};
    return BandPlace(*this, {row, 0}, {row, lastColumn}, window, visible, false, texts, row, 3, 2);
}

bool CTableau::MoveCurrentCellRight(int firstDataRow, int lastRow, int firstDataColumn,
                                    int lastColumn, QAbstractScrollArea* window)
{
    const int row = m_currentRow;
    const int column = m_currentColumn;
    const int next = std::min(column + 1, lastColumn);
    // Fetched without the window: the offsets below are scroll positions and must not depend on
    // how far the view is scrolled now.
    const CRectL target = GetCellRect(row, next);
    const CRectL client = ClientRect(window);
    const CRectL area{GetCellRect(firstDataRow, firstDataColumn).left, client.top, client.right,
                      client.bottom};

    const int place = SpalteIstWieSichtbar(next, firstDataRow, lastRow, firstDataColumn, window);
    if (place == 4) {
        if (next != lastColumn) {
            // The hidden column becomes the current one so that the nested call continues from it.
            // Each level gets at least one column further, and the recursion ends at the last
            // column at the latest.
            m_currentColumn = std::max(next, 0);
            MoveCurrentCellRight(firstDataRow, lastRow, firstDataColumn, lastColumn, window);
        }
        return false;
    }
    // Place 2 lines up the right edges: a target of 500 to 600 in a viewport 400 wide scrolls to
    // 200 and then shows at 300 to 400. Place 3 puts the target's left edge where the first data
    // column starts: a target at 300 with that column at 50 scrolls to 250.
    return StepToCell(*this, place, row, next, next != column, firstDataRow, firstDataColumn, window,
                      true, target.right - area.right, target.left - area.left);
}

bool CTableau::MoveCurrentCellLeft(int firstDataRow, int lastRow, int firstDataColumn,
                                   QAbstractScrollArea* window)
{
    const int row = m_currentRow;
    const int column = m_currentColumn;
    const int next = std::max(firstDataColumn, column - 1);
    const CRectL target = GetCellRect(row, next);
    const int areaLeft = GetCellRect(0, firstDataColumn).left;

    const int place = SpalteIstWieSichtbar(next, firstDataRow, lastRow, firstDataColumn, window);
    if (place == 4) {
        if (next != firstDataColumn) {
            // Not clamped to 0: with a negative first data column that would step back
            // right and recurse without end.
            m_currentColumn = next;
            MoveCurrentCellLeft(firstDataRow, lastRow, firstDataColumn, window);
        }
        return false;
    }
    // Both out-of-sight cases line up the left edge with the start of the first data column, so
    // unlike the move right this one needs no right edge of the viewport.
    return StepToCell(*this, place, row, next, next != column, firstDataRow, firstDataColumn, window,
                      true, target.left - areaLeft, target.left - areaLeft);
}

bool CTableau::MoveCurrentCellDown(int firstDataRow, int lastRow, int firstDataColumn,
                                   int lastColumn, QAbstractScrollArea* window)
{
    const int row = m_currentRow;
    const int column = m_currentColumn;
    const int next = std::min(row + 1, lastRow);
    const CRectL target = GetCellRect(next, column);
    const CRectL client = ClientRect(window);
    const CRectL area{client.left, GetCellRect(firstDataRow, 0).top, client.right, client.bottom};

    const int place = ZeileIstWieSichtbar(next, firstDataRow, lastColumn, window);
    if (place == 4) {
        if (next != lastRow) {
            // Same stepping as in the move right, over rows of zero height and ending at the last
            // row.
            m_currentRow = std::max(next, 0);
            MoveCurrentCellDown(firstDataRow, lastRow, firstDataColumn, lastColumn, window);
        }
        return false;
    }
    // For rows, 2 is above and 3 is below, so the offset for the top edge comes first. A target of
    // 620 to 640 in a viewport 300 high scrolls to 340 and ends flush with the bottom.
    return StepToCell(*this, place, next, column, next != row, firstDataRow, firstDataColumn, window,
                      false, target.top - area.top, target.bottom - area.bottom);
}

bool CTableau::MoveCurrentCellUp(int firstDataRow, int firstDataColumn, int lastColumn,
                                 QAbstractScrollArea* window)
{
    const int row = m_currentRow;
    const int column = m_currentColumn;
    const int next = std::max(firstDataRow, row - 1);
    const CRectL target = GetCellRect(next, column);
    const CRectL client = ClientRect(window);
    const CRectL area{client.left, GetCellRect(firstDataRow, 0).top, client.right, client.bottom};

    const int place = ZeileIstWieSichtbar(next, firstDataRow, lastColumn, window);
    if (place == 4) {
        // At the first data row the search stops even if that row is hidden, which bounds the
        // recursion.
        if (next != firstDataRow) {
            // Not clamped to 0, as in the move left.
            m_currentRow = next;
            MoveCurrentCellUp(firstDataRow, firstDataColumn, lastColumn, window);
        }
        return false;
    }
    return StepToCell(*this, place, next, column, next != row, firstDataRow, firstDataColumn, window,
                      false, target.top - area.top, target.bottom - area.bottom);
}
