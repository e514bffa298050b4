// Helpers shared by the statistics topics: the read-only connection, the counting
// queries on it, the progress dialog of a run and the selection of an observatory.
#pragma once

#include "analyse/statistics/Statistics.h"

#include "dao/Database.h"
#include "dao/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CDialogWorkInProcess;

namespace stats {

// A second connection on the current database path, read-only.
void OpenReadOnly(dao::Database& db);

// A read-only query on the connection; closed when the pointer goes.
std::unique_ptr<dao::Recordset> Query(dao::Database& db, const QString& sql);
bool HasRecords(const dao::Recordset& set);

// "[Date] Like '<year>*'", the year quoted.
QString YearCondition(const QString& year);
// The condition of the marked species records: [SelectionTemp] true and, when the marks
// were set by the statistics from a plots condition, their plot numbers among those
// plots, so that the query reaches them through the plot-number index.
QString Marked();
// The plots condition of the marks set last (empty: unknown). It is kept only within a
// MarkedPlotsScope: outside one the marks may have been set by anyone.
void SetMarkedPlots(const QString& plotsCondition);
// Within a MarkedPlotsScope: the records of the plots condition are taken as marked without
// writing the marks (a selection no one sees after the run); false outside a scope. The
// next marking clears all marks.
bool SelectWithoutMarks(const QString& plotsCondition);

// The statement that clears the marks of all species records on the connection: where the
// marks are known (written by the statistics, the file unchanged since, or within a run)
// only those of the plots marked last; empty when no record is marked. The records of the
// plots of keepPlots (a plots condition) are left as they are, for marking next.
QString ClearSelectionSql(dao::Database& db, const QString& keepPlots = QString());
// The marks written on the connection are exactly those of the records of the plots
// condition ("False": none), as of now; forgotten: unknown.
void SetWrittenMarks(dao::Database& db, const QString& plotsCondition);
void ForgetWrittenMarks();

// The index groups whose flag (in the order of kObservatoryIndexGroups) is nonzero.
std::vector<QString> TickedIndexGroups(const std::vector<int>& groupFlags);

// The entry of a table of years: clears the plots filter, opens [Taxa] and the read-only
// connection, writes the header row (corner, the years and, withTotals, "all years", "min",
// "mean", "max") and runs count from row 1. The plots are closed afterwards, also when
// count throws.
bool RunOverYears(const QString& corner, const QStringList& years, bool withTotals,
                  dao::Recordset& plots, CellMap& cells,
                  const std::function<bool(int& row, dao::Database& readOnly, CTaxaSet& taxa)>& count);

// Marks, on the connection, the species records of every plot of the set from its first
// (none when it is empty).
void MarkSpeciesOfEachPlot(dao::Database& db, dao::Recordset& plots);

// The run of a function that marks the records itself and counts them.
class MarkedPlotsScope {
public:
    MarkedPlotsScope();
    ~MarkedPlotsScope();
    MarkedPlotsScope(const MarkedPlotsScope&) = delete;
    MarkedPlotsScope& operator=(const MarkedPlotsScope&) = delete;
};
// The condition of the marked species records of a year.
QString MarkedOfYear(const QString& year);
// SELECT [SpeciesName] of the marked records of the year, grouped and ordered by name.
QString NamesOfYearSql(const QString& year);
// The marked records of one plot in one year, with the columns given, ordered by
// [SpeciesName] and [ID] so that equal names are adjacent.
QString PlotYearSql(const QString& columns, const QString& plotNumber, const QString& year);
// The number of distinct plot numbers among the marked records of each year, summed.
int DistinctPlotsOfYears(dao::Database& readOnly, const QStringList& years);

// The modeless progress dialog of a run: created and shown with its title, first line
// and "max items %d", its bar at 0; destroyed with the object.
class RunDialog {
public:
    RunDialog(const QString& title, const QString& lineOne, const QString& maxItemsText);
    ~RunDialog();
    RunDialog(const RunDialog&) = delete;
    RunDialog& operator=(const RunDialog&) = delete;
    CDialogWorkInProcess* Get() const { return m_dialog.get(); }

private:
    std::unique_ptr<CDialogWorkInProcess> m_dialog;
};

// The counting walk of the index groups over the records of the set from its first: a
// name equal to the one before is passed over, the others are looked up in [Taxa] with
// the group's criterion (and the accepted-only test) and counted as distinct taxa of the
// level into count. After each record k = 1 ... n, step(k) when given; false stops.
void CountIndexGroupRecords(bool acceptedOnly, const QString& group, int level,
                            dao::Recordset& names, CTaxaSet& taxa, int& count,
                            const std::function<bool(long)>& step);

// The accepted taxa as a rounded percentage of all; -1 without any.
inline int PercentAccepted(int accepted, int all)
{
    return all > 0 ? int(double(accepted) * 100.0 / double(all) + 0.5) : -1;
}
// "Error 659875: impossible case." told for a count of a kind there is none of; -1.
int ImpossibleCase();

// Starts the progress state of a run: start time, current item -1, the maximum.
void StartProgress(ProgressState& progress, int maximum, CDialogWorkInProcess* dialog);

// A run's progress dialog (as RunDialog gives it) with its progress state started at the
// maximum.
struct ProgressRun {
    ProgressRun(const QString& title, const QString& lineOne, const QString& maxItemsText, int maximum);
    // The run over one observatory: "Observatory <label>", "max items <maximum>".
    static ProgressRun OfObservatory(const QString& title, const QString& observatoryLabel, int maximum);

    RunDialog dialog;
    ProgressState progress;
};

// The plots filter of an observatory: [KavObs] equal to the identifier followed by a size
// clause (may be empty).
QString ObservatoryFilter(const QString& observatory, const QString& sizeClause);
// Sets the plots filter and sort ([PlotNumber]) and requeries (opens when closed).
void FilterPlots(dao::Recordset& plots, const QString& filter);
// Filters the plots to the observatory's plots of the size code and marks their species
// records. An unknown size code (and, where zeroUnknown, code 0) is told and taken as no
// size; no plot found is told; false then and after a failed marking.
bool SelectObservatory(dao::Recordset& plots, const QString& observatory, int sizeCode,
                       bool zeroUnknown);

// The genus and epithet of a species name, without messages.
void SplitGenusEpithet(const QString& name, QString& genus, QString& epithet);

// --- set-based helpers: one statement for all plots and years in place of one per cell ---

// A text folded as the engine's comparison without regard to case folds it (ASCII letters).
QString FoldCase(const QString& text);

// "([Date] Like '<y1>*' OR ...)" over the years ("False" for none).
QString YearsCondition(const QStringList& years);
// Every year four digits: then a record's year is the start of its date.
bool FourDigitYears(const QStringList& years);
// The same condition for four-digit years, by the start of the date: "Left([Date],4) IN (...)".
QString YearsInList(const QStringList& years);

// The first taxon of the taxa set, in its order, with a species name and meeting a group
// criterion (as IndexGroupCriterion gives it): what FindFirst of TaxonCriterion finds,
// read for all names in one walk.
class TaxonLookup {
public:
    // column: the field Find gives.
    TaxonLookup(CTaxaSet& taxa, const QString& groupCriterion,
                const QString& column = QStringLiteral("[AuthorEpithet]"));
    // The author epithet (or column) of the taxon found; no value when none is found.
    std::optional<QString> Find(const QString& speciesName) const;

private:
    QHash<QString, QString> m_authors;   // by the folded species name
};

// The distinct names of the marked records of each year, in one grouped query: per year
// the names NamesOfYearSql gives, in its order (no entry for a year without records).
std::map<QString, QStringList> NamesOfYears(dao::Database& readOnly, const QStringList& years);

// The counts of CountTaxaForProcessStatus and CountSpeciesOfIndexGroupWithProgress over a
// list of distinct names, the taxa looked up in one walk per group and flag.
// One species record of a plot-year: its name and its total cover when that is a number.
struct CoverRecord {
    QString name;
    std::optional<double> cover;
};

// The marked species records of the plots of a set (walked from its first) in the years,
// read in one query and kept per plot and year in the order of PlotYearSql.
class PlotYearRecords {
public:
    PlotYearRecords(dao::Database& readOnly, dao::Recordset& plots, const QStringList& years);
    size_t PlotCount() const { return m_plots; }
    // The records of the plot (index in the set's order) in the year (index); null when none.
    const std::vector<CoverRecord>* Of(size_t plot, int year) const;

private:
    size_t m_plots = 0;
    std::map<std::pair<size_t, int>, std::vector<CoverRecord>> m_records;
};

class NameCounter {
public:
    explicit NameCounter(CTaxaSet& taxa) : m_taxa(taxa) {}
    int ForProcessStatus(int status, const QString& group, int level, const QStringList& names,
                         ProgressState& progress, const QString& textOne, const QString& textTwo);
    int OfIndexGroupWithProgress(bool acceptedOnly, const QString& group, int level,
                                 const QStringList& names, ProgressState& progress,
                                 const QString& textOne, const QString& textTwo);
    const TaxonLookup& Lookup(const QString& criterion);

private:
    CTaxaSet& m_taxa;
    std::map<QString, std::unique_ptr<TaxonLookup>> m_lookups;   // by criterion
};

// CountRichnessRowVersusYears with the names given: per year (no entry for a year without
// records) and over all years, each as NamesOfYears and the all-years query give them; a
// null list is queried on the marked records.
bool CountRichnessRowOfNames(int labelMode, const QString& group, int level, int status, int presentation,
                             int& row, dao::Database& readOnly, NameCounter& counter, const QString& observatory,
                             const QStringList& years, const std::map<QString, QStringList>* namesOfYears,
                             const QStringList* allNames, CellMap& cells, ProgressState& progress);

// The box-and-whisker rows of one index over the years from `row` on: the label with empty
// year cells, then the eight figures of each year, figure k written with formatOf(k).
// valueOf gives the value of a plot's records in a year, none where nothing counts. A year
// with fewer than four plots shows the message; with tooFewEndsRun the call then returns
// false with nothing written, otherwise that year's cells stay empty. False also when the
// progress was cancelled.
bool BoxWhiskerRowsOverYears(
    const QString& label, const QStringList& years, const PlotYearRecords& records, int& row, CellMap& cells,
    ProgressState& progress,
    const std::function<std::optional<double>(const std::vector<CoverRecord>&, const QString& textTwo)>& valueOf,
    const std::function<const char*(int k)>& formatOf, bool tooFewEndsRun);

// CountRichnessBoxWhiskerRows and CoverIndexBoxWhiskerRows over the records read already.
bool CountRichnessBoxWhiskerRowsOf(const QString& group, int level, int status, int& row, NameCounter& counter,
                                   const QString& observatory, const QStringList& years,
                                   const PlotYearRecords& records, CellMap& cells, ProgressState& progress);
bool CoverIndexBoxWhiskerRowsOf(const QString& group, int status, int& row, NameCounter& counter,
                                const QString& observatory, const QStringList& years, const PlotYearRecords& records,
                                CellMap& cells, ProgressState& progress);

// CoverForProcessStatus and CoverOfIndexGroupWithProgress over the records of one
// plot-year in the order of PlotYearSql.
double CoverOfRecordsForProcessStatus(int status, const QString& group, const std::vector<CoverRecord>& records,
                                      NameCounter& counter, ProgressState& progress, const QString& textOne,
                                      const QString& textTwo);

} // namespace stats
