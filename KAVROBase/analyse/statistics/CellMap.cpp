#include "analyse/statistics/CellMap.h"

#include "tableau/Tableau.h"

#include <algorithm>

QString CellMap::Text(int row, int column) const
{
    auto it = m_cells.find({row, column});
    return it == m_cells.end() ? QString() : it->second;
}

void FillAnalyseTableFromCellMap(const CellMap& map, const std::vector<int>* boundaries,
                                 CTableau& table, int& rows, int& columns)
{
    table.RemoveAllCells();
    int lastRow = 0;
    int lastColumn = 0;
    const bool placed = boundaries && !boundaries->empty();
    for (const auto& [position, text] : map.Cells()) {
        const auto [row, column] = position;
        table.SetCellText(row, column, text);
        table.SetCellColour(row, column, CTableau::kDefaultColour);
        if (placed) {
            // A column beyond the list is outside the callers' contract: it is drawn
            // with zero width at the last edge rather than read past the list.
            const int last = static_cast<int>(boundaries->size()) - 1;
            auto edge = [&](int c) { return (*boundaries)[std::clamp(c, 0, last)]; };
            const int left = column > 0 ? edge(column - 1) : 0;
            const int right = column >= 0 ? edge(column) : 0;
            table.SetCellRect(row, column,
                              CRectL{left, row * kCellMapRowHeight, right,
                                     row * kCellMapRowHeight + kCellMapRowHeight});
            table.SetCellLong(row, column, column == 0 ? 0 : 2);
        }
        lastRow = std::max(lastRow, row);
        lastColumn = std::max(lastColumn, column);
    }
    rows = lastRow + 1;
    columns = lastColumn + 1;
}

std::vector<int> ColumnBoundaries(int columns, int firstWidth, int otherWidth)
{
    std::vector<int> edges;
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        right += c == 0 ? firstWidth : otherWidth;
        edges.push_back(right);
    }
    return edges;
}
