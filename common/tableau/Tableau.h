// A sparse two-dimensional table of cells keyed by (row, column), any integers, negative
// ones included (row -1 commonly holds column captions). Each cell carries up to six
// independent values: text, colour, rectangle, flag, integer and double. Reads never
// create a cell and return the kind's default for a value that was never set.
//
// The table also keeps a current cell for grids that draw it in a scroll view; the
// operations that move it keep it visible by setting the view's scroll bars. A null
// window stands for an unbounded view that is never scrolled.
#pragma once

#include "RectL.h"
#include "TableauCells.h"

#include <QString>
#include <cstdint>

class QAbstractScrollArea;

class CTableau {
public:
    // Colours are 0x00BBGGRR: red in the lowest byte.
    using Colour = std::uint32_t;
    static constexpr Colour kDefaultColour = 0xFFFFFF;

    CTableau() = default;
    virtual ~CTableau() = default;
    CTableau(const CTableau&) = delete;
    CTableau& operator=(const CTableau&) = delete;

    QString GetCellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);

    Colour GetCellColour(int row, int column) const;
    void SetCellColour(int row, int column, Colour colour);

    // With a window, the rectangle is moved left and up by the window's horizontal and
    // vertical scroll-bar positions.
    CRectL GetCellRect(int row, int column, const QAbstractScrollArea* window = nullptr) const;
    void SetCellRect(int row, int column, const CRectL& rect);

    bool GetCellFlag(int row, int column) const;
    void SetCellFlag(int row, int column, bool flag);

    int GetCellLong(int row, int column) const;
    void SetCellLong(int row, int column, int value);

    double GetCellDouble(int row, int column) const;
    void SetCellDouble(int row, int column, double value);

    // Empties all six kinds of cells; the current cell is kept.
    void RemoveAllCells();

    // The first row 0, 1, ... lastRow (row 0 is always looked at) whose text in the
    // column equals the text exactly; -1 when none does or the text is empty.
    int FindRowWithText(const QString& text, int column, int lastRow) const;
    // The number of rows 0 ... lastRow (row 0 always included) whose text in the column
    // equals the text; -1 when the text is empty.
    int CountRowsWithText(const QString& text, int column, int lastRow) const;

    int CurrentRow() const { return m_currentRow; }
    int CurrentColumn() const { return m_currentColumn; }

    // Grid navigation. The first data row and column are the first ones that are not
    // captions; the window is the scroll view that draws the table.
    void SetCurrentCell(int row, int column, int firstDataRow, int firstDataColumn,
                        QAbstractScrollArea* window);
    // True when the new current cell was already fully visible (only the two cells were
    // repainted); false when the window was scrolled or nothing could be done.
    bool MoveCurrentCellLeft(int firstDataRow, int lastRow, int firstDataColumn,
                             QAbstractScrollArea* window);
    bool MoveCurrentCellRight(int firstDataRow, int lastRow, int firstDataColumn, int lastColumn,
                              QAbstractScrollArea* window);
    bool MoveCurrentCellUp(int firstDataRow, int firstDataColumn, int lastColumn,
                           QAbstractScrollArea* window);
    bool MoveCurrentCellDown(int firstDataRow, int lastRow, int firstDataColumn, int lastColumn,
                             QAbstractScrollArea* window);

    // Where a column lies relative to the visible data area: 1 fully visible, 2 reaches
    // beyond the right edge, 3 starts left of the area, 4 zero width, 0 inconsistent
    // geometry (after a message).
    int SpalteIstWieSichtbar(int column, int firstDataRow, int lastRow, int firstDataColumn,
                             QAbstractScrollArea* window);
    // Where a row lies relative to the visible data area: 1 fully visible, 2 starts above
    // the area, 3 reaches beyond the bottom, 4 zero height, 0 inconsistent geometry.
    int ZeileIstWieSichtbar(int row, int firstDataRow, int lastColumn, QAbstractScrollArea* window);

private:
    int m_currentRow = 0;
    int m_currentColumn = 0;
    // Each kind is stored only where it was set.
    tableau::CellLayer<tableau::CellText> m_texts;
    tableau::CellLayer<CRectL> m_rects;
    tableau::CellLayer<double> m_doubles;
    tableau::CellLayer<int> m_longs;
    tableau::CellLayer<Colour> m_colours{kDefaultColour};
    tableau::CellLayer<std::uint8_t> m_flags;   // 0 or 1
};

// The first row 0 ... lastRow whose flag in column 1 is set; clears that flag and returns
// the row, or -1 when no row has it.
int TakeFirstFlaggedRow(CTableau& table, int lastRow);
