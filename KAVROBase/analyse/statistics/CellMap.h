// The cells of an analysis before they become a result table: each cell is a position
// (row, column) with a text, added in whatever order the analysis finds its values.
#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

class CTableau;

class CellMap {
public:
    // One cell per position: adding a position again replaces its text.
    void Add(int row, int column, const QString& text) { m_cells[{row, column}] = text; }
    bool Has(int row, int column) const { return m_cells.count({row, column}) != 0; }
    // The text of a cell; empty when the map does not hold it.
    QString Text(int row, int column) const;
    bool IsEmpty() const { return m_cells.empty(); }
    size_t Size() const { return m_cells.size(); }
    void Clear() { m_cells.clear(); }

    const std::map<std::pair<int, int>, QString>& Cells() const { return m_cells; }

private:
    std::map<std::pair<int, int>, QString> m_cells;
};

// Row height of the placed table, pixels.
inline constexpr int kCellMapRowHeight = 18;

// Turns the cell map into the tableau (emptied first): every cell gets its text and a
// white colour; with column boundaries (entry j is the right edge of column j) also its
// rectangle (rows of 18 pixels) and its alignment code in the long map (0 left in column
// 0, 2 right elsewhere). Without boundaries rectangles stay empty and no code is set.
// rows and columns receive the largest row and column plus one (1 and 1 when empty).
void FillAnalyseTableFromCellMap(const CellMap& map, const std::vector<int>* boundaries,
                                 CTableau& table, int& rows, int& columns);

// Boundaries of a first column of the given width followed by columns of another width.
std::vector<int> ColumnBoundaries(int columns, int firstWidth, int otherWidth);
