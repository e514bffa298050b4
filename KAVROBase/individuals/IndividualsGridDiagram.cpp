// Presence and counts of a species in the grid of a relevé's plot (commands 33138 and
// 33139): the user picks a relevé of the filter and a species, and the analysis view
// draws one point per occupied cell over the plot's grid, with the number of
// individuals in the cell when counts were asked for.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/IndividualsSet.h"
#include "tableau/Zelle.h"

#include <optional>

using namespace indgrid;

namespace {

// Two choices, first a relevé and then a species, narrow the individuals of the view's filter to
// one set of records, which is condensed to one row per occupied cell. ShowSpeciesInGrid runs the
// dialogs and queries, CollectOccupiedCells turns the sorted records into rows, and
// BuildGridDiagram copies these rows into the view's table and passes them on. The order matters:
// the collector needs records sorted by cell, and the diagram expects the captions in row -1. A
// cancelled dialog ends the run before the view's table is touched.
const QString kAllSpecies = QStringLiteral("all species");

// The row of the items whose column 0 is the chosen text (the dialog may sort its list).
int RowOfChoice(const CTableau& items, int count, const QString& chosen)
{
    // The search runs upwards, so when the same text stands in several rows, as a relevé with
    // differing marks does, the lowest row wins.
    for (int r = 0; r < count; ++r)
        if (items.GetCellText(r, 0) == chosen)
            return r;
    return -1;
}

} // namespace

void CIndividualsFormView::ShowSpeciesInGrid(bool counts)
{
    if (!m_pSet)
        return;
    const QString filter = m_pSet->m_strFilter;
    // The wait cursor sits in an optional so that it can be dropped before each dialog or message
    // and set again for the next stretch of work.
    std::optional<ui::WaitCursor> wait(std::in_place);
    RunConnection run;

    // The relevés of the filter, once per combination of the individuals' marks.
    CTableau releves;
    int nReleves = 0;
    // This query joins [Releves], so the filter goes in with qualified column names; the later
    // queries read [Individuals] alone and use it as it stands.
    if (!ReadReleveChoice(run.db, QualifiedFilter(filter), "Error 864521:", releves, nReleves))
        return;
    if (nReleves == 0) {
        wait.reset();
        ui::Message(QStringLiteral("There are no species names!"));
        return;
    }

    CDialogOneComboBox pickReleve;
    pickReleve.m_strCaption = counts ? QStringLiteral("Locations and frequencies of a species in the plot's grid")
                                     : QStringLiteral("Presence of a species in the grid");
    pickReleve.m_strInfo = counts
                               ? QStringLiteral("The function delivers a diagram of locations and frequencies of a "
                                                "species within the grid.")
                               : QStringLiteral("The function delivers a diagram where the plants of a species are "
                                                "located in the grid.");
    pickReleve.m_strComboNote = QStringLiteral("Choose a relevé. A filter constrains the list of relevés.");
    pickReleve.m_nComboTop = 50;
    pickReleve.m_pItems = &releves;
    pickReleve.m_nItems = nReleves;
    pickReleve.m_strSection = QStringLiteral("SpeciesInGrid1");
    wait.reset();
    if (pickReleve.DoModal() != ui::Answer::Ok)
        return;
    const int chosen = RowOfChoice(releves, nReleves, pickReleve.m_strSelectedText);
    // A text that matches no row ends the run here; without this test, row -1 would be read for
    // the plot number and date.
    if (chosen < 0)
        return;
    const QString plotNumber = releves.GetCellText(chosen, 1);
    const QString date = releves.GetCellText(chosen, 2);
    wait.emplace();

    // The filter is added to the plot and date again, so individuals of the chosen relevé that the
    // filter excludes appear neither in the species list nor in the diagram.
    const QString releveCriteria =
        "[PlotNumber]=" + dao::QuoteText(plotNumber) + " AND [Date]=" + dao::QuoteText(date) + AndFilter(filter);
    CTableau species;
    species.SetCellText(0, 0, kAllSpecies);
    // Counting starts at 1 because row 0 is taken by the entry for all species; the first name
    // found goes to row 1.
    int nSpecies = 1;
    if (!ReadRows(run.db,
                  "SELECT DISTINCT [SpeciesName] FROM [Individuals] WHERE " + releveCriteria
                      + " ORDER BY [SpeciesName]",
                  "Error 523439:", "Error 526541:", [&](const dao::Recordset& rs) {
                      species.SetCellText(nSpecies++, 0, CCommonFunctions::VariantToText(rs.GetFieldValue(0)));
                  }))
        return;
    // A count still at 1 means that the query added no name and only the entry for all species is
    // there.
    if (nSpecies == 1) {
        wait.reset();
        ui::Message(QStringLiteral("There are no species names!"));
        return;
    }

    CDialogOneComboBox pickSpecies;
    pickSpecies.m_strCaption = QStringLiteral("Species in the grid");
    pickSpecies.m_strInfo = QStringLiteral("Here you can select the species name for which the diagram will be shown.");
    pickSpecies.m_strComboNote = QStringLiteral("Choose a species name. The list shows all species names of the relevé. ");
    pickSpecies.m_nComboTop = 50;
    pickSpecies.m_pItems = &species;
    pickSpecies.m_nItems = nSpecies;
    pickSpecies.m_strSection = QStringLiteral("SpeciesInGrid2");
    wait.reset();
    if (pickSpecies.DoModal() != ui::Answer::Ok)
        return;
    const int speciesRow = RowOfChoice(species, nSpecies, pickSpecies.m_strSelectedText);
    if (speciesRow < 0)
        return;
    const QString speciesText = species.GetCellText(speciesRow, 0);
    wait.emplace();

    CTableau cells;
    int cellRows = 0;
    {
        CIndividualsSet individuals;
        // Row 0 stands for all species and adds no criterion on the name. The test uses the row
        // and not the text, so the wording of that entry can change freely.
        individuals.m_strFilter =
            releveCriteria + (speciesRow == 0 ? QString() : " AND [SpeciesName]=" + dao::QuoteText(speciesText));
        // Abscissa and ordinate must lead the sort, since CollectOccupiedCells starts a new row
        // whenever the cell changes; the consecutive number only orders the plants within a cell.
        individuals.m_strSort = QStringLiteral("[Abscissa], [Ordinate], [ConsecutiveNumber]");
        individuals.Open();
        cellRows = CollectOccupiedCells(individuals, speciesText, counts, cells);
    }

    int alongAbscissa = 1, alongOrdinate = 1;
    const PlotGrid grid = ReadPlotGrid(run.db, plotNumber, "Error 578439:", alongAbscissa, alongOrdinate);
    if (grid != PlotGrid::Found) {
        wait.reset();
        // Only a missing plot gets a message here; after a failed read the run just ends.
        if (grid == PlotGrid::Missing)
            ui::Message(QStringLiteral("There is no plot!"));
        return;
    }
    wait.reset();
    BuildGridDiagram(cells, cellRows, alongAbscissa, alongOrdinate);
}

int CIndividualsFormView::CollectOccupiedCells(dao::Recordset& individuals, const QString& species, bool counts,
                                               CTableau& cells)
{
    cells.SetCellText(-1, 0, QStringLiteral("Abscissa"));
    cells.SetCellText(-1, 1, QStringLiteral("Ordinate"));
    cells.SetCellText(-1, 2, species);
    // Row -1 means that no cell has been started. For records in the cells (1,1), (1,1), (2,1) the
    // loop writes row 0 with count 2 when it meets (2,1), the last flush writes row 1 with count
    // 1, and the result is 2.
    int row = -1;
    int x = 0, y = 0, k = 0;
    auto flush = [&] {
        // The first record also calls flush, before any cell exists; without this test it would
        // overwrite the captions in row -1.
        if (row < 0)
            return;
        cells.SetCellText(row, 0, num::Format("%d", x));
        cells.SetCellText(row, 1, num::Format("%d", y));
        // For mere presence the third column stays empty, although the individuals are counted all
        // the same.
        cells.SetCellText(row, 2, counts ? num::Format("%d", k) : QString());
    };
    // The set is sorted by cell, so the individuals of one cell follow each other.
    for (; !individuals.IsEOF(); individuals.MoveNext()) {
        const int ax = individuals.GetFieldValue(QStringLiteral("[Abscissa]")).ToShort();
        const int oy = individuals.GetFieldValue(QStringLiteral("[Ordinate]")).ToShort();
        if (row < 0 || ax != x || oy != y) {
            flush();
            ++row;
            x = ax;
            y = oy;
            k = 0;
        }
        ++k;
    }
    // The loop writes a cell only when the next one begins, so the last cell is still pending
    // here. For an empty set this does nothing and the function returns 0.
    flush();
    return row + 1;
}

void CIndividualsFormView::BuildGridDiagram(const CTableau& cells, int cellRows, int cellsAlongAbscissa,
                                            int cellsAlongOrdinate)
{
    CTableau& t = *m_pTableau;
    t.RemoveAllCells();
    constexpr int kColumnBounds[] = {0, 100, 200, 300};
    int lastRow = 0, lastColumn = 0;
    // The rows keep their numbers from the collected table, starting with the captions at -1,
    // whose rectangle therefore lies above zero, from y -16 to 0.
    for (int r = -1; r < cellRows; ++r)
        for (int c = 0; c < 3; ++c) {
            Put(t, r, c, cells.GetCellText(r, c), CRectL{kColumnBounds[c], 16 * r, kColumnBounds[c + 1], 16 * r + 16},
                kWhite, c == 0 ? 0 : 2);
            lastRow = std::max(lastRow, r);
            lastColumn = std::max(lastColumn, c);
        }
    // The grid's extents travel as long values of the first two caption cells. They must be set
    // after the loop, because Put also writes a long value into each cell and would replace them.
    t.SetCellLong(-1, 0, cellsAlongAbscissa);
    t.SetCellLong(-1, 1, cellsAlongOrdinate);

    CZelle hint = ResultHint(t, lastRow + 1, lastColumn + 1, 124);
    // The caption row supplies the axis names and the title, so the species text given to
    // CollectOccupiedCells ends up as the heading of the result.
    hint.m_strXCaption = cells.GetCellText(-1, 0);
    hint.m_strYCaption = cells.GetCellText(-1, 1);
    hint.m_strResultTitle = cells.GetCellText(-1, 2);
    ShowInAnalysesView(hint);
}
