// Species abundance and richness per grid cell (commands 33496 and 33497): for one relevé
// chosen from the filter, or for all relevés of the relevé view's filter, every cell of
// the plot's grid with the number of individuals of each species (abundance) or the
// number of species (richness). The individuals of a relevé are counted by one grouped
// query; the numbers are those of one count per cell and species.
#include "IndividualsFormView.h"
#include "IndividualsGridInt.h"

#include "dialogs/DialogOneComboBox.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/RelevesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <map>
#include <optional>
#include <vector>

using namespace indgrid;

namespace {

// One routine produces both lists, and the two ListKind constants with their column tables supply
// all that differs in wording, file names, error prefixes and width. ListSpeciesPerGridCell
// determines the relevés first, either the one picked or those of the relevé view's filter, and
// then handles each alike: it reads the plot's grid, counts the individuals by stored cell number
// and walks through the whole grid, so that empty cells are listed too. The rows gather in the
// view's table, which at the end goes to the analysis view or to a file.
struct ListKind {
    const char* section;
    const char* fileName;
    const char* caption;
    const char* info;
    const char* oneTitle;
    const char* filterTitle;
    const char* noReleveList;   // the relevé list of the individuals' filter is empty
    // These prefixes tell the user which query failed; openCell serves for both opening and
    // reading the counts.
    const char* openReleves, *openFiltered, *openSpecies, *openPlot, *openCell;
    // Must equal the number of entries in the matching column table and must not exceed 7, the
    // size of the text arrays that PutRow reads from.
    int columns;
};

// The values are assigned by position, so a new member of ListKind has to be added at the same
// place in both constants.
const ListKind kAbundance = {
    "ListSpeciesAbundanceInGrid", "SpeciesAbundanceInGrid.txt", "List of species abundance within the plot's grid",
    "The function delivers a list with columns of locations and abundance of species within the grid.",
    "Frequencies of species in relevé: ", "Species abundance in relevés like filter of view [Releves]: ",
    "There are no species names!", "Error 125974:", "Error 523440:", "Error 456974:", "Error 524540:",
    "Error 456974:", 7,
};
const ListKind kRichness = {
    "ListSpeciesRichnessInGrid", "SpeciesRichnessInGrid.txt", "List of species richness within the plot's grid",
    "The function delivers a list with columns of locations and species richness within the grid.",
    "Species richness in relevé: ", "Species richness in relevés like filter of view [Releves]: ",
    "There are no relevés!", "Error 523539:", "Error 523540:", "Error 456974:", "Error 533439:", "Error 623439:", 6,
};

struct Releve {
    QString number, plot, date;
};

struct Column {
    const char* header;
    int left, right;
};
// The first five columns are the same as in the richness table, which allows the list loop to fill
// texts 0 to 4 once for both kinds.
const Column kAbundanceColumns[] = {{"Plot number", 10, 80}, {"Date", 80, 160},   {"Abscissa", 160, 210},
                                    {"Ordinate", 210, 260},  {"CellNo", 260, 310}, {"Species name", 310, 610},
                                    {"Abundance", 610, 670}};
const Column kRichnessColumns[] = {{"Plot number", 10, 80}, {"Date", 80, 160},   {"Abscissa", 160, 210},
                                   {"Ordinate", 210, 260},  {"CellNo", 260, 310}, {"Richness", 310, 360}};

// Row r of the list: the header at y 30-46, each further row 16 lower.
void PutRow(CTableau& t, int row, const Column* columns, int count, const QString* texts)
{
    // Row 3, for example, covers y 78 to 94. The caller's arrays must hold at least count entries.
    for (int c = 0; c < count; ++c)
        Put(t, row, c, texts[c], CRectL{columns[c].left, 30 + 16 * row, columns[c].right, 46 + 16 * row});
}

} // namespace

void CIndividualsFormView::ListSpeciesPerGridCell(bool abundance)
{
    if (!m_pSet)
        return;
    const ListKind& kind = abundance ? kAbundance : kRichness;
    const QString section = QString::fromUtf8(kind.section);
    const Column* columns = abundance ? kAbundanceColumns : kRichnessColumns;
    std::optional<ui::WaitCursor> wait(std::in_place);
    RunConnection run;
    // Drops the wait cursor before the message appears; it works on the caller's optional, which
    // stays empty afterwards.
    auto message = [&wait](const QString& text) {
        wait.reset();
        ui::Message(text);
    };

    // The relevés with individuals of the filter, when the filter names only their keys
    // and marks.
    std::vector<Releve> list;
    CTableau items;
    int count = 0;
    if (!ReadReleveChoice(run.db, QualifiedKeyFilter(m_pSet->m_strFilter), kind.openReleves, items, count))
        return;
    for (int i = 0; i < count; ++i)
        list.push_back({items.GetCellText(i, 0), items.GetCellText(i, 1), items.GetCellText(i, 2)});
    // This ends the command before the dialog, so the option for the relevé view's filter can only
    // be reached when the individuals offer at least one relevé.
    if (list.empty()) {
        message(QString::fromUtf8(kind.noReleveList));
        return;
    }

    CDialogOneComboBox dlg;
    dlg.m_strCaption = QString::fromUtf8(kind.caption);
    dlg.m_strInfo = QString::fromUtf8(kind.info);
    dlg.m_strComboNote = QStringLiteral("Choose a relevé. A filter constrains the list of relevés.");
    dlg.m_nComboTop = 50;
    dlg.m_pItems = &items;
    dlg.m_nItems = int(list.size());
    dlg.m_bShowPreview = 1;
    dlg.m_bShowCheckOne = 1;
    dlg.m_strCheckOne = QStringLiteral("Relevés like filter of view [Releves]");
    dlg.m_strSection = section;
    wait.reset();
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    const bool filtered = dlg.m_bCheckOne != 0;
    QString fileName;
    // An empty name brings the question up again, and the error value leaves the command while the
    // view's table still holds its former content.
    while (!preview && fileName.isEmpty()) {
        fileName = CCommonFunctions::ChooseExportFileName(
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QString::fromUtf8(kind.fileName),
            QStringLiteral("txt"), section, QStringLiteral("FileName"));
        if (fileName == CCommonFunctions::kErrorCase)
            return;
    }
    wait.emplace();

    QString title;
    if (!filtered) {
        Releve chosen;
        // The dialog gives back only the relevé number. A relevé can stand in the list several
        // times with different marks, and the first match is enough, since only its number, plot
        // and date are used.
        for (const Releve& r : list)
            if (r.number == dlg.m_strSelectedText) {
                chosen = r;
                break;
            }
        // An empty plot number means that nothing matched the selected text, and the command ends
        // without a message.
        if (chosen.plot.isEmpty())
            return;
        // The list shrinks to the chosen relevé so that the loop below serves one relevé and many
        // alike.
        list = {chosen};
        title = QString::fromUtf8(kind.oneTitle) + chosen.number;
    } else {
        const QString releveFilter = CStammDatenFunktionen::StoredFilter(QStringLiteral("CRelevesSet"));
        // The list still holds the relevés offered in the dialog and must be emptied, or they
        // would be listed in addition to the filtered ones.
        list.clear();
        // An empty stored filter is replaced by the constant 1, which is true for each record, so
        // that the WHERE clause stays valid and all relevés are read.
        if (!ReadRows(run.db,
                      "SELECT * FROM [Releves] WHERE " + (releveFilter.isEmpty() ? QStringLiteral("1") : releveFilter)
                          + " ORDER BY [ReleveNumber]",
                      kind.openFiltered, "Error 526541:", [&](const dao::Recordset& rs) {
                          list.push_back({CCommonFunctions::VariantToText(rs.GetFieldValue(QStringLiteral("[ReleveNumber]"))),
                                          CCommonFunctions::VariantToText(rs.GetFieldValue(QStringLiteral("[PlotNumber]"))),
                                          CCommonFunctions::VariantToText(rs.GetFieldValue(QStringLiteral("[Date]")))});
                      }))
            return;
        if (list.empty()) {
            message(QStringLiteral("There are no relevés!"));
            return;
        }
        CRelevesSet described;
        title = QString::fromUtf8(kind.filterTitle) + CStammDatenFunktionen::FilterDescription(&described, 1);
    }

    CTableau& t = *m_pTableau;
    t.RemoveAllCells();
    // The title stands in row -1, above the header in row 0, and is not included in the row counts
    // passed on below.
    Put(t, -1, 0, title, CRectL{10, 10, 590, 30});
    QString headers[7];
    for (int c = 0; c < kind.columns; ++c)
        headers[c] = QString::fromLatin1(columns[c].header);
    PutRow(t, 0, columns, kind.columns, headers);
    // Holds the number of the last row written. It is raised before each use, so the first data
    // row is 1, and it runs on across the relevés.
    int row = 0;

    for (const Releve& r : list) {
        // The criterion consists of plot and date only. The filter of the individuals view helps
        // to offer relevés but does not restrict what is counted here.
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(r.plot, r.date, QStringLiteral("[Date]"));
        // Stays empty for richness, where the condition below skips the query, because the number
        // of species comes from the counts alone.
        std::vector<QString> species;
        if (abundance
            && !ReadRows(run.db,
                         "SELECT DISTINCT [SpeciesName] FROM [Individuals] WHERE " + criterion
                             + " ORDER BY [SpeciesName]",
                         kind.openSpecies, "Error 526541:", [&](const dao::Recordset& rs) {
                             species.push_back(CCommonFunctions::VariantToText(rs.GetFieldValue(0)));
                         }))
            return;

        int nx = 1, ny = 1;
        const PlotGrid grid = ReadPlotGrid(run.db, r.plot, kind.openPlot, nx, ny);
        // A plot that is missing or cannot be read ends the whole list, not just the part for this
        // relevé.
        if (grid != PlotGrid::Found) {
            if (grid == PlotGrid::Missing)
                message(QStringLiteral("There is no plot!"));
            return;
        }

        // Individuals per cell and species name, as the database compares names.
        std::map<int, std::map<QString, long>> counts;
        if (!ReadRows(run.db,
                      "SELECT [CellNumber],[SpeciesName],COUNT(*) FROM [Individuals] WHERE " + criterion
                          + " GROUP BY [CellNumber],[SpeciesName]",
                      kind.openCell, kind.openCell, [&](const dao::Recordset& rs) {
                          // The outer key is the cell number stored in the record, the inner one
                          // the species key. A cell without individuals gets no entry.
                          counts[rs.GetFieldValue(0).ToLong()][NoCaseKey(rs.GetFieldValue(1))] +=
                              rs.GetFieldValue(2).ToLong();
                      }))
            return;

        // Both coordinates start at 1, and each cell is visited. A grid of 4 by 3 cells gives 12
        // rows of richness; with five species in the relevé, the abundance list has 60.
        for (int y = 1; y <= ny; ++y)
            for (int x = 1; x <= nx; ++x) {
                const int n = ComputeCellNumber(x, y, nx);
                // The computed number is looked up among the stored ones. Individuals are
                // therefore placed by their [CellNumber], not by abscissa and ordinate, and a
                // stored number that the grid does not produce appears in no row.
                const auto cell = counts.find(n);
                QString texts[7] = {r.plot, r.date, num::Format("%d", x), num::Format("%d", y), num::Format("%d", n)};
                if (!abundance) {
                    // Each name is one entry of the inner map whatever its count, so three plants
                    // of one species and one of another give a richness of 2.
                    texts[5] = num::Format("%d", cell == counts.end() ? 0 : int(cell->second.size()));
                    PutRow(t, ++row, columns, kind.columns, texts);
                    continue;
                }
                // A relevé without individuals lists its cells with no species.
                if (species.empty()) {
                    // The name in column 5 stays empty, and one row per cell keeps the grid
                    // complete.
                    texts[6] = QStringLiteral("0");
                    PutRow(t, ++row, columns, kind.columns, texts);
                    continue;
                }
                // The names are those of the whole relevé, so a species missing from this cell
                // still gets a row, with abundance 0.
                for (const QString& s : species) {
                    long k = 0;
                    if (cell != counts.end()) {
                        // The name must pass through the same key function as the counts, or a
                        // different spelling in upper and lower case would yield 0.
                        const auto it = cell->second.find(NoCaseKey(dao::Value(s)));
                        k = it == cell->second.end() ? 0 : it->second;
                    }
                    texts[5] = s;
                    texts[6] = num::Format("%d", int(k));
                    PutRow(t, ++row, columns, kind.columns, texts);
                }
            }
    }

    // The header is row 0, so the count is one more than the last row number.
    CZelle hint = ResultHint(t, row + 1, kind.columns);
    wait.reset();
    if (preview)
        ShowInAnalysesView(hint);
    else
        CCommonFunctions::WriteTableauToFile(t, row + 1, kind.columns, fileName, QStringLiteral(";"), false, true);
}
