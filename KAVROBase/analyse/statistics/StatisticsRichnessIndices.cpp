/*
 * Fills the richness tables of one observatory over the years, either with one row per index or
 * with box-plot rows per index. The outer functions pass a callback to RunOverYears, which
 * supplies the row index, the database and the taxa. The callback selects the observatory's plots,
 * sets up the progress, reads the records once and then goes through the ticked pairs of group and
 * level. The selection has to come first because the records are read by its marks. A row that
 * returns false ends the run.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <array>
#include <map>

namespace {

// The ticked groups and levels in the order of their flags, with the numbers needed to plan the
// progress. Work names are kept out of L because they are not combined with each group, but
// counted for the total group alone.
struct Pairs {
    std::vector<QString> groups;
    std::vector<int> levels;
    int G = 0;
    int L = 0;  // levels other than work names
    int W = 0;  // work names ticked
};

// Flags are read by position. A short vector leaves the remaining levels unticked, and entries
// after the eighth are ignored.
Pairs TickedPairs(const std::vector<int>& groupFlags, const std::vector<int>& levelFlags)
{
    Pairs p;
    p.groups = stats::TickedIndexGroups(groupFlags);
    for (size_t i = 0; i < levelFlags.size() && i < 8; ++i) {
        if (!levelFlags[i])
            continue;
        p.levels.push_back(kLevelOfFlag[i]);
        // W is 0 or 1 and is used as a number of rows in the progress maximum.
        if (kLevelOfFlag[i] == kLevelWorkNames)
            p.W = 1;
        else
            ++p.L;
    }
    p.G = int(p.groups.size());
    return p;
}

// Selects and marks the observatory's plots of the size; false (after its message) when
// it has none or the marking failed.
template <class Row>
bool ForEachPair(const Pairs& pairs, Row row)
{
    // Groups form the outer loop, so the rows of one group stay together. Three groups including
    // the total, with work names and two other levels, give 3 * 2 + 1 = 7 rows.
    for (const QString& group : pairs.groups) {
        for (int level : pairs.levels) {
            // This condition must agree with the formula G * L + W used for the progress maximum.
            if (level == kLevelWorkNames && group != kTotalGroup)
                continue;
            // The first false from a row skips all remaining pairs and is passed up to the caller.
            if (!row(group, level))
                return false;
        }
    }
    return true;
}

} // namespace

// The callback captures the arguments by reference, so it may run only while this call is active.
bool RichnessIndicesVersusYears(const QString& observatory, const QString& observatoryLabel,
                                const QStringList& years, const std::vector<int>& groupFlags,
                                const std::vector<int>& levelFlags, int status, int sizeCode,
                                int presentation, CPlotsSet& plots, CellMap& cells, CView* view)
{
    return stats::RunOverYears(QStringLiteral("Index"), years, presentation == kPresentationTrue, plots,
                               cells, [&](int& row, dao::Database& readOnly, CTaxaSet& taxa) {
                                   return CountRichnessIndicesOfObservatory(
                                       row, readOnly, taxa, plots, observatory, observatoryLabel, years,
                                       groupFlags, levelFlags, status, sizeCode, presentation, cells, view);
                               });
}

// Takes no presentation, as box-plot rows have a single form.
bool RichnessIndicesBoxWhiskerVersusYears(const QString& observatory,
                                          const QString& observatoryLabel,
                                          const QStringList& years,
                                          const std::vector<int>& groupFlags,
                                          const std::vector<int>& levelFlags, int status,
                                          int sizeCode, CPlotsSet& plots, CellMap& cells,
                                          CView* view)
{
    return stats::RunOverYears(QStringLiteral("Index"), years, false, plots, cells,
                               [&](int& row, dao::Database& readOnly, CTaxaSet& taxa) {
                                   return CountRichnessBoxWhiskerOfObservatory(
                                       row, readOnly, taxa, plots, observatory, observatoryLabel, years,
                                       groupFlags, levelFlags, status, sizeCode, cells, view);
                               });
}

bool CountRichnessIndicesOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                       CPlotsSet& plots, const QString& observatory,
                                       const QString& observatoryLabel, const QStringList& years,
                                       const std::vector<int>& groupFlags,
                                       const std::vector<int>& levelFlags, int status,
                                       int sizeCode, int presentation, CellMap& cells,
                                       CView* /*view*/)
{
    // Declared ahead of the selection so that it lives until the last row is counted.
    stats::MarkedPlotsScope marks;
    // On failure nothing has been added to the cells here and the row index is unchanged.
    if (!stats::SelectObservatory(plots, observatory, sizeCode, false))
        return false;
    const Pairs pairs = TickedPairs(groupFlags, levelFlags);
    // One item is planned per year and one for all years together, for each row. Ten years and 7
    // rows give 11 * 7 = 77 items; a percentage counts all names and accepted names separately,
    // which makes 154.
    int maximum = int(years.size() + 1) * (pairs.G * pairs.L + pairs.W);
    if (status == kStatusPercentAccepted)
        maximum *= 2;
    stats::ProgressRun run = stats::ProgressRun::OfObservatory(QStringLiteral("Richness per observatory"), observatoryLabel, maximum);
    // The state belongs to run, which therefore has to outlive the loop over the pairs.
    ProgressState& progress = run.progress;
    // Every row counts the same records: their names are read once.
    const std::map<QString, QStringList> namesOfYears = stats::NamesOfYears(readOnly, years);
    QStringList allNames;
    // Only the true presentation has an all-years column. Otherwise the list stays empty, and the
    // row function does not look at it.
    if (presentation == kPresentationTrue) {
        // Grouping by name lists a species once, however many marked records it has. The query
        // depends on the marks set by the selection above.
        auto all = stats::Query(readOnly, QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ") + stats::Marked()
                                              + QStringLiteral(" GROUP BY +[SpeciesName]"));
        for (; !all->IsEOF(); all->MoveNext())
            allNames << all->GetFieldValue(0).ToText();
    }
    // One counter serves all rows, since each row works on the same names.
    stats::NameCounter counter(taxa);
    return ForEachPair(pairs, [&](const QString& group, int level) {
        // Label mode 1 names each row after its index, because the observatory is the same for the
        // whole table.
        return stats::CountRichnessRowOfNames(1, group, level, status, presentation, row, readOnly, counter,
                                              observatory, years, &namesOfYears, &allNames, cells, progress);
    });
}

// Same sequence as the function above, but the values are counted per plot and year instead of per
// year, so the records are kept grouped that way.
bool CountRichnessBoxWhiskerOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                          CPlotsSet& plots, const QString& observatory,
                                          const QString& observatoryLabel,
                                          const QStringList& years,
                                          const std::vector<int>& groupFlags,
                                          const std::vector<int>& levelFlags, int status,
                                          int sizeCode, CellMap& cells, CView* /*view*/)
{
    stats::MarkedPlotsScope marks;
    if (!stats::SelectObservatory(plots, observatory, sizeCode, false))
        return false;
    const Pairs pairs = TickedPairs(groupFlags, levelFlags);
    // The number of rows times the number of plots: 7 rows and 40 plots give 280 items.
    const int maximum = (pairs.G * pairs.L + pairs.W) * stats::DistinctPlotsOfYears(readOnly, years);
    stats::ProgressRun run = stats::ProgressRun::OfObservatory(QStringLiteral("Richness indices box-plots per observatory"), observatoryLabel, maximum);
    ProgressState& progress = run.progress;
    // Every row counts the same records: they are read once.
    const stats::PlotYearRecords records(readOnly, plots, years);
    stats::NameCounter counter(taxa);
    return ForEachPair(pairs, [&](const QString& group, int level) {
        return stats::CountRichnessBoxWhiskerRowsOf(group, level, status, row, counter, observatory, years, records,
                                                    cells, progress);
    });
}

// Entry for a single index, with the plots given as a recordset. It reads the records on each
// call, so for several indices it is cheaper to build them once and call the function below
// directly.
bool CountRichnessBoxWhiskerRows(const QString& group, int level, int status, int& row,
                                 dao::Database& readOnly, CTaxaSet& taxa,
                                 const QString& observatory, const QStringList& years,
                                 dao::Recordset& plots, CellMap& cells, ProgressState& progress)
{
    const stats::PlotYearRecords records(readOnly, plots, years);
    stats::NameCounter counter(taxa);
    return stats::CountRichnessBoxWhiskerRowsOf(group, level, status, row, counter, observatory, years, records, cells,
                                                progress);
}

// Handles one pair of group and level. It only checks the pair, builds the labels and supplies the
// value of a plot in a year; BoxWhiskerRowsOverYears gets the row index by reference and does the
// rest.
bool stats::CountRichnessBoxWhiskerRowsOf(const QString& group, int level, int status, int& row, NameCounter& counter,
                                          const QString& observatory, const QStringList& years,
                                          const PlotYearRecords& records, CellMap& cells, ProgressState& progress)
{
    const QString word = TaxonLevelWord(level);
    // An empty word means that the level has no label. The pair is refused before any cell is
    // written, and the false also ends the loop over the remaining pairs.
    if (word.isEmpty()) {
        ui::Message(QStringLiteral("Error 658428: Case not considered"), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    const QString suffix = IndexGroupSuffix(group);
    if (suffix.isEmpty()) {
        ui::Message(QStringLiteral("Error 658421: Case not considered"), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    const QString indexLabel = word + suffix;
    const QString textOne =
        observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(observatory);
    return BoxWhiskerRowsOverYears(
        indexLabel, years, records, row, cells, progress,
        [&](const std::vector<stats::CoverRecord>& ofPlotYear, const QString& textTwo) -> std::optional<double> {
            // One entry per record, so a name recorded twice on the plot in that year is passed
            // twice.
            QStringList names;
            for (const stats::CoverRecord& r : ofPlotYear)
                names << r.name;
            const int value = counter.ForProcessStatus(status, group, level, names, progress, textOne, textTwo);
            // The -1 of a percentage without any name counted is no value.
            if (value < 0)
                return std::nullopt;
            // A count of 0 stays a value: a plot that has records but no taxon of the group takes
            // part with 0.
            return double(value);
        },
        [](int k) { return (k == 3 || k == 4) ? "%0.1f" : "%0.0f"; }, false);
}
