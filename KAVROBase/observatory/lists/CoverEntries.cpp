// The check of cover entries: for every plot of the plots view's filter, the share of its
// species records (all dates) whose total cover [Birdview] is above 0.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "analyse/view/AnalyseView.h"
#include "plots/PlotsFormView.h"

#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

namespace observatory::lists {

namespace {

// The size label of a plot: the three standard plots by size and length, else the size.
QString SizeLabel(double size, double length)
{
    if (size == 100.0 && length == 10.0)
        return QStringLiteral("10x10");
    if (size == 1000.0 && length == 20.0)
        return QStringLiteral("20x50");
    if (size == 10000.0 && length == 100.0)
        return QStringLiteral("100x100");
    return QString::asprintf("%0.2f", size);
}

void PutCell(CTableau& t, int row, int column, const QString& text)
{
    const CRectL header{65 * column, 16, 65 * column + 65, 32};
    const int down = row == 1 ? 0 : 16 * (row - 1);
    t.SetCellRect(row, column, CRectL{header.left, header.top + down, header.right, header.bottom + down});
    t.SetCellColour(row, column, 0xFFFFFF);
    t.SetCellLong(row, column, column == 0 ? 0 : 2);
    t.SetCellText(row, column, text);
}

} // namespace

void CheckDegreeOfCoverInput(CPlotsFormView& view)
{
    ui::WaitCursor wait;
    CSpeciesSet species;
    species.Open();
    CTableau& table = ResultTable(view);
    table.RemoveAllCells();
    const char* headers[] = {"PlotNr", "Obs.", "Hec.", "Size", "%Entries"};
    for (int c = 0; c < 5; ++c)
        PutCell(table, 1, c, QString::fromLatin1(headers[c]));
    table.SetCellText(0, 0, QStringLiteral("Degree of Cover: state of input"));
    table.SetCellColour(0, 0, 0xC0C0C0);
    table.SetCellRect(0, 0, CRectL{0, 0, table.GetCellRect(1, 4).right, 16});
    table.SetCellLong(0, 0, 0);

    CPlotsSet plots;
    plots.m_strFilter = view.PlotsSet() ? view.PlotsSet()->m_strFilter : QString();
    plots.Open();
    if (plots.IsEOF()) {
        plots.Close();
        species.Close();
        return;
    }
    int row = 2;
    for (; !plots.IsEOF(); plots.MoveNext(), ++row) {
        PutCell(table, row, 0, plots.m_PlotNumber);
        PutCell(table, row, 1, plots.m_KavObs);
        PutCell(table, row, 2, QString::number(plots.m_KavHa));
        PutCell(table, row, 3, SizeLabel(plots.m_PlotSize, plots.m_PlotLength));
        const double share =
            CoverEntryPercentage(QStringLiteral("[PlotNumber]=") + dao::QuoteText(plots.m_PlotNumber), species);
        PutCell(table, row, 4, QString::asprintf("%0.2f", share).replace(u'.', u','));
    }
    plots.Close();
    species.Close();
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = row;
    hint.m_nColumns = 5;
    hint.m_nCode = 321;
    CPlotsFormView::ShowInAnalysesView(hint, &view, view.GetDocument());
}

} // namespace observatory::lists
