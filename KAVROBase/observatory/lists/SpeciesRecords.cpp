// Records in [Species] per plot of the plots view's filter and per work name of the
// work-names filter, both under the species views' filter, with sum, mean, minimum and
// maximum.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "analyse/statistics/CellMap.h"
#include "doc/KAVROBaseDoc.h"
#include "plots/PlotsFormView.h"

#include "workspace/Workspace.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "schema/WorkNamesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <climits>

namespace observatory::lists {

namespace {

// The rows of one count: the name of each row of the set and its count term.
void FillCounts(CSpeciesSet& species, dao::Recordset& rows, CellMap& cells, const QString& title, const QString& first,
                const QString& second, const std::function<std::pair<QString, QString>()>& current)
{
    const QString filter = species.m_strFilter;
    species.Open();
    rows.Open();
    cells.Add(-1, 0, title);
    cells.Add(0, 0, first);
    cells.Add(0, 1, second);
    int k = 0;
    long long sum = 0;
    int smallest = INT_MAX, largest = INT_MIN;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        ++k;
        const auto [name, term] = current();
        cells.Add(k, 0, name);
        const QString countFilter = filter.isEmpty() ? term : QStringLiteral("(") + filter + QStringLiteral(") AND ") + term;
        const int count = CCommonFunctions::CountFilteredRecords(countFilter, species);
        cells.Add(k, 1, QString::asprintf("%d", count));
        sum += count;
        smallest = std::min(smallest, count);
        largest = std::max(largest, count);
    }
    rows.Close();
    species.m_strFilter = filter;
    species.Close();
    cells.Add(k + 1, 0, QStringLiteral("Sum"));
    cells.Add(k + 1, 1, QString::asprintf("%lld", sum));
    cells.Add(k + 2, 0, QStringLiteral("Mean"));
    cells.Add(k + 2, 1, QString::asprintf("%0.2f", k > 0 ? double(sum) / k : 0.0));
    cells.Add(k + 3, 0, QStringLiteral("Minimum"));
    // Without rows the extremes are 0, as the mean is.
    cells.Add(k + 3, 1, QString::asprintf("%d", k > 0 ? smallest : 0));
    cells.Add(k + 4, 0, QStringLiteral("Maximum"));
    cells.Add(k + 4, 1, QString::asprintf("%d", k > 0 ? largest : 0));
}

struct Variant {
    bool perPlot;
    const char* title;
    const char* section;
    const char* fileName;
};

void CountRecords(CPlotsFormView& view, const Variant& v)
{
    auto* doc = dynamic_cast<CKAVROBaseDoc*>(view.GetDocument());
    const QString speciesFilter = doc ? doc->m_SpeciesSet.m_strFilter : QString();
    const QString namesFilter = doc ? doc->m_WorkNamesSet.m_strFilter : QString();
    const QString namesSort = doc ? doc->m_WorkNamesSet.m_strSort : QString();
    long rowCount = 0;
    if (v.perPlot) {
        rowCount = view.PlotsSet() ? view.PlotsSet()->GetRecordCount() : 0;
    } else {
        CWorkNamesSet names;
        names.m_strFilter = namesFilter;
        names.m_strSort = namesSort;
        names.Open();
        if (names.IsEOF()) {
            names.Close();
            ui::Message(QStringLiteral("There are no records in the database table [Worknames].\nThe process will be stopped."));
            return;
        }
        names.MoveLast();
        rowCount = names.GetRecordCount();
        names.Close();
    }
    long speciesCount = 0;
    {
        CSpeciesSet species;
        species.m_strFilter = speciesFilter;
        species.Open();
        if (species.IsEOF()) {
            species.Close();
            ui::Message(QStringLiteral("There are no records in the database table [Species].\nThe process will be stopped."));
            return;
        }
        species.MoveLast();
        speciesCount = species.GetRecordCount();
        species.Close();
    }
    const QString section = QString::fromLatin1(v.section);
    Profile profile;
    CDialogInfo dlg;
    dlg.m_strCaption = QString::fromLatin1(v.title);
    dlg.m_bShowPreview = true;
    dlg.m_bPreview = ProfileFlag(profile, section, QStringLiteral("Preview"), QStringLiteral("true"));
    QStringList lines;
    lines << QString();
    if (v.perPlot) {
        lines << QStringLiteral("The function counts for each plot the records in [Species].") << QStringLiteral("There are")
              << QStringLiteral("\t%1\tplots in [Plots] (seen with the current filter in [Plots])").arg(rowCount)
              << QStringLiteral("\t%1\trecords in [Species] (seen with the current filter in [Species]).").arg(speciesCount);
    } else {
        lines << QStringLiteral("The function counts for each species the records in [Species].") << QStringLiteral("There are")
              << QStringLiteral("\t%1\tspecies in table [Work names]").arg(rowCount)
              << QStringLiteral("\t%1\trecords in [Species] seen with the current filter).").arg(speciesCount);
    }
    lines << QString() << QStringLiteral("The process can take a little moment.") << QStringLiteral("Do you really want this now?");
    dlg.m_strInfo = lines.join(u'\n');
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = dlg.m_bPreview != 0;
    profile.WriteString(section, QStringLiteral("Preview"), TrueFalse(preview));
    QString fileName;
    if (!AskFileUnlessPreview(preview, section, QString::fromLatin1(v.fileName), fileName))
        return;
    ui::WaitCursor wait;
    CSpeciesSet species;
    species.m_strFilter = speciesFilter;
    CellMap cells;
    if (v.perPlot) {
        CPlotsSet plots;
        if (view.PlotsSet()) {
            plots.m_strFilter = view.PlotsSet()->m_strFilter;
            plots.m_strSort = view.PlotsSet()->m_strSort;
        }
        FillSpeciesRecordsPerPlot(species, plots, cells);
    } else {
        CWorkNamesSet names;
        names.m_strFilter = namesFilter;
        names.m_strSort = namesSort;
        FillSpeciesRecordsPerSpeciesName(species, names, cells);
    }
    CTableau& table = ResultTable(view);
    CZelle hint;
    CPlotsFormView::FillTableauFromCellMap(table, hint, cells, 321, v.perPlot ? std::vector<int>{100, 200} : std::vector<int>{200, 300}, false);
    ShowOrWrite(hint, preview, fileName, &view, view.GetDocument(), v.perPlot);
}

} // namespace

void FillSpeciesRecordsPerPlot(CSpeciesSet& species, CPlotsSet& plots, CellMap& cells)
{
    FillCounts(species, plots, cells, QStringLiteral("Number of species per plot"), QStringLiteral("Plot number"),
               QStringLiteral("Number of species"), [&plots] {
                   return std::pair{plots.m_PlotNumber, QStringLiteral("[PlotNumber]=") + dao::QuoteText(plots.m_PlotNumber)};
               });
}

void FillSpeciesRecordsPerSpeciesName(CSpeciesSet& species, CWorkNamesSet& names, CellMap& cells)
{
    FillCounts(species, names, cells, QStringLiteral("Number of releves with species presence"),
               QStringLiteral("Species name"), QStringLiteral("Number of releves"), [&names] {
                   // An empty work name counts the records whose name is Null or the empty text.
                   const QString term = names.m_SpeciesName.isEmpty()
                                            ? QStringLiteral("([SpeciesName] IS NULL OR [SpeciesName]='')")
                                            : QStringLiteral("[SpeciesName]=") + dao::QuoteText(names.m_SpeciesName);
                   return std::pair{names.m_SpeciesName, term};
               });
}

void CountSpeciesRecordsPerPlot(CPlotsFormView& view)
{
    CountRecords(view, {true, "Records per plot in [Species]", "SpeciesRecordsPerPlot", "SpeciesRecordsPerPlot.txt"});
}

void CountSpeciesRecordsPerSpeciesName(CPlotsFormView& view)
{
    CountRecords(view, {false, "Records in [Species] per species name", "NumberOfRelevesPerSpecies", "RelevesPerSpecies.txt"});
}

} // namespace observatory::lists
