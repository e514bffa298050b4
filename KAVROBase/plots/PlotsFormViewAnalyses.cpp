// The analysis output of the plots form: the cell map into the one result table, the
// hand-over to the analysis view, and the handlers of the analysis commands (their
// engines live in KAVROBase/observatory/).
#include "PlotsFormView.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/view/SendResult.h"

#include "platform/Host.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <algorithm>

bool CPlotsFormView::FillTableauFromCellMap(CTableau& table, CZelle& hint, const CellMap& cells, int layout,
                                            const std::vector<int>& edges, bool titleFirst)
{
    ui::WaitCursor wait;
    table.RemoveAllCells();
    // Both start below every cell, so an empty map gives an empty table.
    int lastRow = -1;
    int lastColumn = -1;
    // A column without an edge takes the last edge (zero width) rather than reading past
    // the list.
    auto edge = [&](int c) {
        if (edges.empty())
            return 0;
        return edges[static_cast<size_t>(std::clamp(c, 0, static_cast<int>(edges.size()) - 1))];
    };
    for (const auto& [position, text] : cells.Cells()) {
        const int r = titleFirst ? position.first - 1 : position.first;
        const int c = position.second;
        if (r == -1) {
            table.SetCellRect(r, c, CRectL{0, 0, 1500, 16});
            table.SetCellLong(r, c, 0);
        } else {
            table.SetCellRect(r, c, CRectL{c > 0 ? edge(c - 1) : 0, 16 * r + 16, edge(c), 16 * r + 32});
            table.SetCellLong(r, c, c >= 1 ? 2 : 0);
        }
        table.SetCellText(r, c, text);
        table.SetCellColour(r, c, CTableau::kDefaultColour);
        lastRow = std::max(lastRow, r);
        lastColumn = std::max(lastColumn, c);
    }
    hint.m_nRows = lastRow + 1;
    hint.m_nColumns = lastColumn + 1;
    hint.m_pTableau = &table;
    hint.m_nCode = layout;
    if (layout == 124) {
        hint.m_nLayoutOne = 0;
        hint.m_nLayoutTwo = 0;
        hint.m_strResultTitle = QStringLiteral("Plots");
        hint.m_strXCaption = table.GetCellText(-1, 0);
        hint.m_strYCaption = table.GetCellText(-1, 1);
    }
    return true;
}

void CPlotsFormView::ShowInAnalysesView(CZelle& hint, CView* sender, CDocument* document)
{
    SendResultToAnalyseView(&hint, document, sender);
}

void CPlotsFormView::RegisterAnalysisCommands()
{
    // Commands without a handler here stay disabled.
    OnCommand(33364, [this] { OnIndicesPerObservatoryDialog(); });
    OnCommand(33444, [this] { OnIndicesPerObservatoryBatch(); });
    OnCommand(33352, [this] { OnObservatoryGrid(); });
    OnCommand(33490, [this] { OnNumberOfItemsDialog(); });
    OnCommand(33491, [this] { OnNumberOfItemsBatch(); });
}
