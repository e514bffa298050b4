/*
 * Counts the taxa of an index group at a taxon level and writes such counts as one table row over
 * the years. One set of functions walks a recordset of names with a CTaxaSet; the row functions
 * instead hand lists of names to a NameCounter. Both share a ProgressState, which holds the
 * position in the whole run and, through goOn, the request to stop. A stopped count is dropped,
 * and the row index moves on only when a row is complete.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

double Share(const ProgressState& p, double done)
{
    return p.maximum > 0 ? done / double(p.maximum) : 0.0;
}

} // namespace

// Returns the count, 0 for an empty recordset, or -1 when the run was stopped, so callers must not
// treat each result as a number of taxa. The recordset has to allow moving backwards, because it
// is run to its end and then rewound.
int CountSpeciesOfIndexGroupWithProgress(bool acceptedOnly, const QString& group, int level,
                                         dao::Recordset& names, CTaxaSet& taxa,
                                         ProgressState& progress, const QString& textOne,
                                         const QString& textTwo)
{
    // Leaving here keeps n above 0 for the division in the progress callback.
    if (!stats::HasRecords(names))
        return 0;
    names.MoveLast();
    const long n = names.GetRecordCount();
    names.MoveFirst();
    // Without a filter on status, level or group each record counts, so the record count is
    // already the result and no name is looked at. A name occurring twice in the recordset counts
    // twice here.
    if (!acceptedOnly && level == kLevelWorkNames && (group.isEmpty() || group == kTotalGroup)) {
        if (!progress.Step(Share(progress, progress.currentItem), textOne, textTwo))
            return -1;
        return int(n);
    }
    int count = 0;
    // The callback adds the part of the current item that is done: with currentItem 4, record 50
    // of 200 reports 4.25 items.
    stats::CountIndexGroupRecords(acceptedOnly, group, level, names, taxa, count, [&](long k) {
        return progress.Step(Share(progress, double(k) / double(n) + progress.currentItem), textOne,
                             textTwo);
    });
    return progress.goOn ? count : -1;
}

// Each pass over the names takes one progress item, so a percentage takes two; whoever sets the
// maximum has to plan for that.
int CountTaxaForProcessStatus(int status, const QString& group, int level, dao::Recordset& names,
                              CTaxaSet& taxa, ProgressState& progress, const QString& textOne,
                              const QString& textTwo)
{
    switch (status) {
    case kStatusAll:
    case kStatusAccepted:
        ++progress.currentItem;
        return CountSpeciesOfIndexGroupWithProgress(status == kStatusAccepted, group, level, names,
                                                    taxa, progress, textOne, textTwo);
    case kStatusPercentAccepted: {
        ++progress.currentItem;
        const int all = CountSpeciesOfIndexGroupWithProgress(false, group, level, names, taxa,
                                                             progress, textOne, textTwo);
        ++progress.currentItem;
        if (!progress.goOn)
            return -1;
        // The second pass can use the same recordset because the called function rewinds it before
        // counting.
        const int accepted = CountSpeciesOfIndexGroupWithProgress(true, group, level, names, taxa,
                                                                  progress, textOne, textTwo);
        if (!progress.goOn)
            return -1;
        return stats::PercentAccepted(accepted, all);
    }
    default:
        return stats::ImpossibleCase();
    }
}

// Counts a single row with its own counter. The two null pointers make the called function query
// the names itself; callers with many rows read them once and pass them in.
bool CountRichnessRowVersusYears(int labelMode, const QString& group, int level, int status,
                                 int presentation, int& row, dao::Database& readOnly,
                                 CTaxaSet& taxa, const QString& observatory,
                                 const QStringList& years, CellMap& cells,
                                 ProgressState& progress)
{
    stats::NameCounter counter(taxa);
    return stats::CountRichnessRowOfNames(labelMode, group, level, status, presentation, row, readOnly, counter,
                                          observatory, years, nullptr, nullptr, cells, progress);
}

// On success the row is written and the index advanced by one. On false the index keeps its value,
// though the label may already be in the cells. Either names pointer may be null, and the missing
// names are then queried.
bool stats::CountRichnessRowOfNames(int labelMode, const QString& group, int level, int status, int presentation,
                                    int& row, dao::Database& readOnly, NameCounter& counter,
                                    const QString& observatory, const QStringList& years,
                                    const std::map<QString, QStringList>* namesOfYears, const QStringList* allNames,
                                    CellMap& cells, ProgressState& progress)
{
    const QString word = TaxonLevelWord(level);
    if (word.isEmpty()) {
        ui::Message(QStringLiteral("Error 897651: Case not considered"), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    const QString suffix = IndexGroupSuffix(group);
    if (suffix.isEmpty()) {
        ui::Message(QStringLiteral("Error 897652: Case not considered"), ui::Buttons::Ok,
                    ui::Icon::Information);
        return false;
    }
    const QString indexLabel = word + suffix;

    QString rowLabel;
    QString textOne;
    // Mode 1 is for tables whose rows are indices, the other modes for tables whose rows are
    // observatories.
    if (labelMode == 1) {
        rowLabel = indexLabel;
    } else if (observatory == QLatin1String("all observatories")) {
        rowLabel = observatory;
        textOne = rowLabel;
    } else if (observatory.isEmpty()) {
        ui::Message(QStringLiteral("Error 459756: something to do!"));
    } else {
        rowLabel = observatory + u' ' + CStammDatenFunktionen::ObservatoryNameOrError(observatory);
        textOne = rowLabel;
    }
    cells.Add(row, 0, rowLabel);

    // Yearly values; a year without records has none. The -1 of a percentage without any
    // name counted is shown but takes no part in the minimum, mean and maximum.
    const int Y = int(years.size());
    // An empty optional keeps a year without records apart from a year whose count is 0: the first
    // leaves its cell empty, the second is a real value.
    std::vector<std::optional<int>> values(static_cast<size_t>(Y));
    int minimum = INT_MAX;
    int maximum = INT_MIN;
    long long sum = 0;
    int counted = 0;
    const std::map<QString, QStringList> queried =
        namesOfYears ? std::map<QString, QStringList>() : stats::NamesOfYears(readOnly, years);
    // Refers to the caller's map or to the local one, without copying either.
    const std::map<QString, QStringList>& ofYears = namesOfYears ? *namesOfYears : queried;
    for (int j = 0; j < Y; ++j) {
        const QString textTwo = indexLabel + QStringLiteral(" year ") + years[j];
        const auto names = ofYears.find(years[j]);
        if (names != ofYears.end()) {
            const int value =
                counter.ForProcessStatus(status, group, level, names->second, progress, textOne, textTwo);
            values[size_t(j)] = value;
            // Values of 12, 0 and -1 give minimum 0, maximum 12 and a mean of 6.0 over two counted
            // years.
            if (value >= 0) {
                minimum = std::min(minimum, value);
                maximum = std::max(maximum, value);
                sum += value;
                ++counted;
            }
        }
        // Stopping here leaves the year cells unwritten, since they are filled only after the
        // loop.
        if (!progress.goOn)
            return false;
    }

    if (presentation == kPresentationTrue) {
        QStringList queriedAll;
        if (!allNames) {
            auto all = stats::Query(readOnly, QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ")
                                                  + stats::Marked() + QStringLiteral(" GROUP BY +[SpeciesName]"));
            for (; !all->IsEOF(); all->MoveNext())
                queriedAll << all->GetFieldValue(0).ToText();
        }
        const QStringList& all = allNames ? *allNames : queriedAll;
        // Counted from the list of all names, not summed from the years: a species found in three
        // years is in that list once.
        const int allYears = all.isEmpty()
                                 ? -1
                                 : counter.ForProcessStatus(status, group, level, all, progress, textOne,
                                                            indexLabel + QStringLiteral(" all years"));
        for (int j = 0; j < Y; ++j)
            if (values[size_t(j)])
                cells.Add(row, j + 1, num::Format("%d", *values[size_t(j)]));
        const double mean = counted > 0 ? double(sum) / double(counted) : -1.0;
        // Four summary columns follow the years: all years, minimum, mean and maximum. With 10
        // years they are columns 11 to 14.
        cells.Add(row, Y + 1, num::Format("%d", allYears));
        cells.Add(row, Y + 2, num::Format("%d", minimum));
        cells.Add(row, Y + 3, num::Format("%0.1f", mean));
        cells.Add(row, Y + 4, num::Format("%d", maximum));
        if (!progress.goOn)
            return false;
    } else if (presentation == kPresentationNormalized) {
        // With every counted year at 0 there is no scale: those cells stay empty.
        for (int j = 0; j < Y; ++j) {
            if (!values[size_t(j)])
                continue;
            // Each year is shown as a percentage of the highest year: 30 with a maximum of 40
            // gives 75.0. A negative value is shown unscaled.
            const int value = *values[size_t(j)];
            QString text;
            if (value < 0)
                text = num::Format("%d", value);
            else if (maximum > 0)
                text = num::Format("%0.1f", double(value) * 100.0 / double(maximum));
            cells.Add(row, j + 1, text);
        }
    }
    ++row;
    return true;
}
