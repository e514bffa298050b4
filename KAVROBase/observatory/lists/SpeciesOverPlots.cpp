// The cross table of species over the plots of the plots view's filter: presence ("1" or
// "0") or the cover of a species on each plot; and the generic cross table of the plots.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/listtools/ListTools.h"
#include "plots/PlotsFormView.h"

#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dialogs/DialogSelect.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/WorkNamesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QHash>

namespace observatory::lists {

namespace {

// The names of one item: a single name as it stands, a range "a:b" the work names from a
// to b (both included, as the database compares texts) in their order.
void AddItemNames(const QString& from, const QString& to, QStringList& species)
{
    if (from == to) {
        species << from;
        return;
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    kit::ForEachRow(
        db,
        QStringLiteral("SELECT [SpeciesName] FROM [WorkNames] WHERE [SpeciesName]>=%1 AND [SpeciesName]<=%2 "
                       "GROUP BY [SpeciesName] ORDER BY [SpeciesName]")
            .arg(dao::QuoteText(from), dao::QuoteText(to)),
        [&](const dao::Recordset& rs) { species << rs.GetFieldValue(0).ToText(); });
    db.Close();
}

int CollectCells(const QString& sort, const QString& filter, const QStringList& species, CellMap& cells,
                 bool plotNumberInColumn, bool cover)
{
    const auto put = [&](int s, int p, const QString& text) {
        if (plotNumberInColumn)
            cells.Add(s, p, text);
        else
            cells.Add(p, s, text);
    };
    cells.Add(0, 0, plotNumberInColumn ? QStringLiteral("Species|PlotNo") : QStringLiteral("PlotNo|Species"));
    for (int s = 0; s < species.size(); ++s)
        put(s + 1, 0, species[s]);
    QStringList plotNumbers;
    {
        CPlotsSet plots;
        plots.m_strFilter = filter;
        plots.m_strSort = sort;
        plots.Open();
        for (; !plots.IsEOF(); plots.MoveNext()) {
            plotNumbers << plots.m_PlotNumber;
            put(0, int(plotNumbers.size()), plots.m_PlotNumber);
        }
        plots.Close();
    }
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    for (int s = 0; s < species.size(); ++s) {
        // The first record (by [ID]) of the species on each plot.
        QHash<QString, double> first;
        kit::ForEachRow(
            db,
            QStringLiteral("SELECT [PlotNumber],[Birdview] FROM [Species] WHERE [SpeciesName]=%1 ORDER BY [ID]")
                .arg(dao::QuoteText(species[s])),
            [&](const dao::Recordset& rs) {
                const QString plot = rs.GetFieldValue(0).ToText().toCaseFolded();
                if (!first.contains(plot))
                    first.insert(plot, rs.GetFieldValue(1).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(1).ToDouble());
            });
        for (int p = 0; p < plotNumbers.size(); ++p) {
            const auto found = first.constFind(plotNumbers[p].toCaseFolded());
            QString text = QStringLiteral("0");
            if (found != first.constEnd())
                text = cover ? CRechenFunktionen::FormatDouble(*found, 2, QString()) : QStringLiteral("1");
            put(s + 1, p + 1, text);
        }
    }
    db.Close();
    return int(plotNumbers.size()) + 1;
}

} // namespace

int CollectPresenceCells(const QString& sort, const QString& filter, const QStringList& species, CellMap& cells,
                         bool plotNumberInColumn)
{
    return CollectCells(sort, filter, species, cells, plotNumberInColumn, false);
}

int CollectCoverCells(const QString& sort, const QString& filter, const QStringList& species, CellMap& cells,
                      bool plotNumberInColumn)
{
    return CollectCells(sort, filter, species, cells, plotNumberInColumn, true);
}

void OnCrossTableSpeciesPlots(CPlotsFormView& view)
{
    const QString section = QStringLiteral("Select");
    CTableau names;
    int nameCount = 0;
    if (!WorkNamesPickList(names, nameCount))
        return;
    Profile profile;
    CDialogSelect dlg;
    dlg.m_strCaption = QStringLiteral("Cross table");
    dlg.m_nHelpContext = -1;
    dlg.m_pSpecies = &names;
    dlg.m_nSpecies = nameCount;
    dlg.m_strSpeciesName = profile.GetString(section, QStringLiteral("ComboBoxOne"), QString());
    const QString fromFile = profile.GetString(section, QStringLiteral("CheckInputFromFile"), QString());
    dlg.m_bInputFromFile = fromFile == QLatin1String("true") || fromFile.isEmpty();
    dlg.m_strFileName = profile.GetString(section, QStringLiteral("FileOne"), QStringLiteral("SpeciesNames.txt"));
    dlg.m_nColumnWidth = profile.GetInt(section, QStringLiteral("Width"), 20);
    dlg.m_bPlotNumberInColumn = profile.GetInt(section, QStringLiteral("CheckOrientierung"), 1) != 0;
    dlg.m_bShowCover = 0;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const bool cover = dlg.m_bShowCover != 0;
    const bool plotNumberInColumn = dlg.m_bPlotNumberInColumn != 0;
    const int width = dlg.m_nColumnWidth + (cover ? 20 : 0);
    profile.WriteInt(section, QStringLiteral("Width"), dlg.m_nColumnWidth);
    profile.WriteInt(section, QStringLiteral("CheckOrientierung"), plotNumberInColumn ? 1 : 0);

    QStringList species;
    if (!dlg.m_bInputFromFile) {
        profile.WriteString(section, QStringLiteral("CheckInputFromFile"), QStringLiteral("false"));
        profile.WriteString(section, QStringLiteral("ComboBoxOne"), dlg.m_strSpeciesName);
        if (dlg.m_strSpeciesName.isEmpty()) {
            ui::Message(QStringLiteral("No entry!"));
            return;
        }
        QString rest = dlg.m_strSpeciesName;
        CTableau item;
        int row = 0;
        if (CCommonFunctions::ParseNextRange(rest, row, item))
            AddItemNames(item.GetCellText(1, 0), item.GetCellText(1, 1), species);
    } else {
        profile.WriteString(section, QStringLiteral("CheckInputFromFile"), QStringLiteral("true"));
        profile.WriteString(section, QStringLiteral("FileOne"), dlg.m_strFileName);
        const ListFileResult read = ReadListFile(dlg.m_strFileName, 109, [&](const QString& line) {
            if (line.isEmpty())
                return;
            QString rest = line;
            CTableau items;
            int row = 0;
            while (!rest.isEmpty()) {
                const int before = row;
                if (CCommonFunctions::ParseNextRange(rest, row, items) && row > before)
                    AddItemNames(items.GetCellText(row, 0), items.GetCellText(row, 1), species);
            }
        });
        if (read == ListFileResult::Missing) {
            ui::Message(QStringLiteral("Error: ") + dlg.m_strFileName + QStringLiteral("-file is missing!"), ui::Buttons::Ok,
                        ui::Icon::None, QStringLiteral("Input error"));
            return;
        }
        if (read == ListFileResult::LineTooLong)
            return;
    }

    const QString filter = view.PlotsSet() ? view.PlotsSet()->m_strFilter : QString();
    const QString sort = view.PlotsSet() ? view.PlotsSet()->m_strSort : QString();
    CellMap cells;
    const int plotsPlusOne = cover ? CollectCoverCells(sort, filter, species, cells, plotNumberInColumn)
                                   : CollectPresenceCells(sort, filter, species, cells, plotNumberInColumn);
    std::vector<int> edges{plotNumberInColumn ? 200 : 80};
    const int further = plotNumberInColumn ? plotsPlusOne : int(species.size());
    for (int i = 0; i < further; ++i)
        edges.push_back(edges.back() + width);
    CTableau& table = ResultTable(view);
    CZelle hint;
    CPlotsFormView::FillTableauFromCellMap(table, hint, cells, 321, edges, false);
    CPlotsFormView::ShowInAnalysesView(hint, &view, view.GetDocument());
}

void OnCreateCrossTable(CPlotsFormView& view)
{
    CZelle hint;
    const QString filter = view.PlotsSet() ? view.PlotsSet()->m_strFilter : QString();
    if (!CreateCrossTable(1, filter, dao::CurrentDatabasePath(), ResultTable(view), hint, false))
        return;
    if (hint.m_bShowResult)
        CPlotsFormView::ShowInAnalysesView(hint, &view, view.GetDocument());
}

} // namespace observatory::lists
