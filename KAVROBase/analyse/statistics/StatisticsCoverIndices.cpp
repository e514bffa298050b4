/*
 * Sums plant cover per plot and year for index groups and writes the sums as box-and-whisker rows
 * with one column per year. Control runs from the table entry to one observatory, whose species
 * records are marked and then read once, and on to each ticked group, whose plot-year values are
 * condensed into eight figures per year. Row counter, cells and progress state are passed by
 * reference down this chain. Marking must come before reading, since the queries see marked
 * records alone. The last two functions form such a sum straight from a recordset.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <array>

bool CoverIndicesVersusYears(const QString& observatory, const QString& observatoryLabel,
                             const QStringList& years, const std::vector<int>& groupFlags,
                             int status, int sizeCode, CPlotsSet& plots, CellMap& cells,
                             CView* view)
{
    return stats::RunOverYears(QStringLiteral("Index"), years, false, plots, cells,
                               [&](int& row, dao::Database& readOnly, CTaxaSet& taxa) {
                                   return CoverIndicesBoxWhiskerOfObservatory(
                                       row, readOnly, taxa, plots, observatory, observatoryLabel, years,
                                       groupFlags, status, sizeCode, cells, view);
                               });
}

bool CoverIndicesBoxWhiskerOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                         CPlotsSet& plots, const QString& observatory,
                                         const QString& observatoryLabel,
                                         const QStringList& years,
                                         const std::vector<int>& groupFlags, int status,
                                         int sizeCode, CellMap& cells, CView* /*view*/)
{
    // Has to exist before the observatory is selected and until the last query has run, as the
    // plots condition of the marks is kept only within such a scope.
    stats::MarkedPlotsScope marks;
    // Here a size code of 0 is unknown too.
    if (!stats::SelectObservatory(plots, observatory, sizeCode, true))
        return false;

    const std::vector<QString> groups = stats::TickedIndexGroups(groupFlags);
    // Taken after the marking, because it counts marked records. 3 groups over two years with 10
    // and 12 plots make 3 * 22 = 66 items. With no group ticked it is 0, no row is written and the
    // result is still true.
    const int maximum = int(groups.size()) * stats::DistinctPlotsOfYears(readOnly, years);
    stats::ProgressRun run = stats::ProgressRun::OfObservatory(QStringLiteral("Cover indices per observatory"), observatoryLabel, maximum);
    ProgressState& progress = run.progress;
    // Every group sums the same records: they are read once.
    const stats::PlotYearRecords records(readOnly, plots, years);
    stats::NameCounter counter(taxa);
    for (const QString& group : groups)
        if (!stats::CoverIndexBoxWhiskerRowsOf(group, status, row, counter, observatory, years, records, cells,
                                               progress))
            return false;
    return true;
}

bool CoverIndexBoxWhiskerRows(const QString& group, int status, int& row, dao::Database& readOnly,
                              CTaxaSet& taxa, const QString& observatory,
                              const QStringList& years, dao::Recordset& plots, CellMap& cells,
                              ProgressState& progress)
{
    // Reads the records for this one group, so the caller must have marked the species records of
    // the plots beforehand.
    const stats::PlotYearRecords records(readOnly, plots, years);
    stats::NameCounter counter(taxa);
    return stats::CoverIndexBoxWhiskerRowsOf(group, status, row, counter, observatory, years, records, cells,
                                             progress);
}

bool stats::CoverIndexBoxWhiskerRowsOf(const QString& group, int status, int& row, NameCounter& counter,
                                       const QString& observatory, const QStringList& years,
                                       const PlotYearRecords& records, CellMap& cells, ProgressState& progress)
{
    const QString label = IndexGroupSuffix(group);
    if (label.isEmpty()) {
        ui::Message(QStringLiteral("Error 897652: Case not considered"), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    const QString textOne =
        observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(observatory);
    // The final true makes a single year with too few plots end the run: no row of this group is
    // written, while rows of earlier groups stay in the cells.
    return BoxWhiskerRowsOverYears(
        label, years, records, row, cells, progress,
        [&](const std::vector<CoverRecord>& ofPlotYear, const QString& textTwo) -> std::optional<double> {
            return stats::CoverOfRecordsForProcessStatus(status, group, ofPlotYear, counter, progress, textOne,
                                                         textTwo);
        },
        [](int) { return "%0.1f"; }, true);
}

bool stats::BoxWhiskerRowsOverYears(
    const QString& label, const QStringList& years, const PlotYearRecords& records, int& row, CellMap& cells,
    ProgressState& progress,
    const std::function<std::optional<double>(const std::vector<CoverRecord>&, const QString& textTwo)>& valueOf,
    const std::function<const char*(int k)>& formatOf, bool tooFewEndsRun)
{
    const int Y = int(years.size());
    // The figures of all years are worked out before the first cell is written, so a false return
    // leaves the cells and the row counter as they were.
    std::vector<std::array<double, 8>> figures(static_cast<size_t>(Y));
    std::vector<bool> valid(static_cast<size_t>(Y), false);
    for (int j = 0; j < Y; ++j) {
        const QString textTwo = label + QStringLiteral(" year ") + years[j];
        std::vector<double> values;
        for (size_t p = 0; p < records.PlotCount(); ++p) {
            // A plot without records in the year is left out, not taken as 0: of five plots with
            // two lacking records at most three values remain, which is too few.
            if (const auto* ofPlotYear = records.Of(p, j))
                if (const std::optional<double> value = valueOf(*ofPlotYear, textTwo))
                    values.push_back(*value);
            // Tested after each plot and before the figures are worked out, so a value handed back
            // on cancelling never enters them.
            if (!progress.goOn)
                return false;
        }
        // A year with fewer than four plots ends the whole run or leaves its cells empty,
        // after the message.
        auto& f = figures[size_t(j)];
        valid[size_t(j)] = BoxWhiskerParameters(values, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        if (!valid[size_t(j)] && tooFewEndsRun)
            return false;
    }
    cells.Add(row, 0, label);
    for (int j = 0; j < Y; ++j)
        cells.Add(row, j + 1, QString());
    // The counter moves on before each figure row and once more at the end. From row 1 the label
    // stands in 1, the figures in 2 to 9, and the next group begins at 10.
    for (int k = 0; k < 8; ++k) {
        ++row;
        cells.Add(row, 0, QString::fromLatin1(kBoxWhiskerLabels[k]));
        for (int j = 0; j < Y; ++j)
            cells.Add(row, j + 1,
                      valid[size_t(j)] ? num::Format(formatOf(k), figures[size_t(j)][size_t(k)]) : QString());
    }
    ++row;
    return true;
}

double CoverForProcessStatus(int status, const QString& group, dao::Recordset& records,
                             CTaxaSet& taxa, ProgressState& progress, const QString& textOne,
                             const QString& textTwo)
{
    if (status != kStatusAll && status != kStatusAccepted)
        return stats::ImpossibleCase();
    // A started progress state holds -1, so the first plot-year becomes item 0 and the bar begins
    // empty.
    ++progress.currentItem;
    const double cover = CoverOfIndexGroupWithProgress(status == kStatusAccepted, group, records,
                                                       taxa, progress, textOne, textTwo);
    return progress.goOn ? cover : -1.0;
}

double CoverOfIndexGroupWithProgress(bool acceptedOnly, const QString& group,
                                     dao::Recordset& records, CTaxaSet& taxa,
                                     ProgressState& progress, const QString& textOne,
                                     const QString& textTwo)
{
    if (!stats::HasRecords(records))
        return 0.0;
    // DAO gives the full record count only once the last record has been visited; n divides the
    // progress share below.
    records.MoveLast();
    const long n = records.GetRecordCount();
    auto share = [&](double done) {
        return progress.maximum > 0 ? done / double(progress.maximum) : 0.0;
    };
    auto coverOf = [&]() {
        const dao::Value v = records.GetFieldValue(QStringLiteral("[Birdview]"));
        return v.IsEmptyOrNull() ? std::optional<double>() : std::optional<double>(v.ToDouble());
    };
    double sum = 0.0;
    // The total over all taxa needs no lookup: every record adds its cover, repeated names
    // included, and progress moves one step for the whole plot-year.
    if (!acceptedOnly && (group.isEmpty() || group == kTotalGroup)) {
        if (!progress.Step(share(progress.currentItem), textOne, textTwo))
            return -1.0;
        for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
            sum += coverOf().value_or(0.0);
        return sum;
    }
    bool known = true;
    const QString criterion = IndexGroupCriterion(group, &known);
    QString previous;
    long k = 0;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        ++k;
        const std::optional<double> cover = coverOf();
        // A record without cover gets an empty name and so does not use up the name of its
        // species: a missing cover followed by 3.0 for the same species still adds 3.0.
        const QString name =
            cover ? records.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText() : QString();
        // Only neighbours are compared, so the records must be ordered by name. Two adjacent
        // records of one species with covers 5 and 3 add just the 5.
        if (name != previous) {
            previous = name;
            if (!known)
                ui::Message(QStringLiteral("Error 417896: Invalid species attribute."));
            if (taxa.FindFirst(TaxonCriterion(name, criterion))
                && (!acceptedOnly || IsAcceptedAuthor(taxa.m_AuthorEpithet)))
                sum += cover.value_or(0.0);
        }
        // The part done of the current item is added to the items before it: record 5 of 10 in
        // item 3 with a maximum of 20 gives 3.5 / 20 = 0.175.
        if (!progress.Step(share(double(k) / double(n) + progress.currentItem), textOne, textTwo))
            return -1.0;
    }
    return sum;
}
