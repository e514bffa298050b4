// The ecological statistics of the species, relevé and plots views: box-and-whisker
// figures, diversity indices over records, index groups and taxon levels, richness and
// cover analyses per observatory and year, the observatory index table, life-form
// classes and the count lists of observatories and ranked plots, plot sizes versus
// years. The analyses write their cells into a CellMap owned by the caller, which turns
// it into the result table (FillAnalyseTableFromCellMap) and hands it over.
//
// Topics, one .cpp each: BoxWhisker, Diversity, IndexGroups, Richness (shared core),
// RichnessObservatories, RichnessIndices (rows and box-and-whisker rows), CoverIndices,
// ObservatoryIndex, LifeForms, CountLists (counts, covers and increase), PlotSizes.
//
// Every analysis reads its records in a defined order (the plots by [PlotNumber], the
// species records of a plot by [SpeciesName] then [ID]), so no result depends on the
// engine's row order. The observatory analyses leave their last selection marked in
// [SelectionTemp].
#pragma once

#include "analyse/statistics/CellMap.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

class CDialogWorkInProcess;
class CPlotsSet;
class CTaxaSet;
class CView;

namespace dao {
class Database;
class Recordset;
class Value;
}

// --- box and whisker ------------------------------------------------------------------

// The eight figures of a box-and-whisker plot of the values (sorted ascending in place,
// also when refused). Fewer than four values: "Error 645831: ..." (information icon),
// false and nothing written. Quartiles: halves for an even count, 0.25/0.75 weights for
// an odd one; whiskers are the outermost values within 1.5 box lengths.
bool BoxWhiskerParameters(std::vector<double>& values, double& minimum, double& lowerWhisker,
                          double& lowerQuartile, double& median, double& mean,
                          double& upperQuartile, double& upperWhisker, double& maximum);
// The median of an ascending list of two or more values.
double MedianOfSortedList(std::span<const double> sorted);

// The labels of the eight figures, in the order of BoxWhiskerParameters.
extern const char* const kBoxWhiskerLabels[8];

// --- diversity indices over records ---------------------------------------------------

// One of "Shannon|Simpson|Evenness index cover based|abundance based" over the records of
// the open set ([Birdview] or the leading number of [Abundance] of each record, in the
// set's order); -1 for any other name (compared exactly) without reading the set.
double DiversityIndexOfRecords(const QString& indexName, dao::Recordset& set);
bool IsDiversityIndexName(const QString& indexName);
// The value one record adds to the named index: its [Birdview] for the cover-based names,
// else the leading number of its [Abundance].
double DiversityIndexValue(const QString& indexName, const dao::Value& birdview, const dao::Value& abundance);
// The named index over the values of the records, in their order; -1 for another name.
double DiversityIndexOfValues(const QString& indexName, const std::vector<double>& values);

// --- index groups and taxon levels ----------------------------------------------------

enum TaxonLevel : int {
    kLevelWorkNames = 25,
    kLevelIntraspecific = 26,
    kLevelSpecies = 27,
    kLevelGenera = 28,
    kLevelFamilies = 29,
    kLevelOrders = 30,
    kLevelClasses = 31,
    kLevelPhyla = 32,
};

inline const QString kTotalGroup = QStringLiteral("Species (richness, total)");

// The criterion text (" AND (...)", or empty) of an index group; known is false for a
// name outside the list (whose criterion is then empty).
QString IndexGroupCriterion(const QString& group, bool* known = nullptr);
// [AuthorEpithet] trimmed is neither empty nor "Pseudo-Species".
bool IsAcceptedAuthor(const QString& authorEpithet);
// The [Taxa] criterion of one species name within a group.
QString TaxonCriterion(const QString& speciesName, const QString& groupCriterion);

// The number of taxa of the level among the names of the set (equal names adjacent).
int CountSpeciesOfIndexGroup(bool acceptedOnly, const QString& group, int level,
                             dao::Recordset& names, CTaxaSet& taxa);
// count + 1 when the name's taxon at the level is new (then appended to seen).
int CountDistinctTaxonAtLevel(int level, const QString& genus, const QString& epithet,
                              QStringList& seen, int count);

// --- richness: option codes, progress, selection --------------------------------------

enum RichnessCode : int {
    kStatusAll = 8,
    kStatusAccepted = 9,
    kStatusPercentAccepted = 10,
    kPresentationTrue = 33,
    kPresentationNormalized = 34,
};

// The level word ("Work names" ... "Phyla"); empty for another code.
QString TaxonLevelWord(int level);
// The group suffix (" (all)", " (Geophytes)", ...); empty for a name outside the list.
QString IndexGroupSuffix(const QString& group);
// The group name of a taxon-attribute code 11 to 24; empty for another code.
QString IndexGroupOfAttributeCode(int code);
// The size clause of plot-size codes 1 to 4 (" AND [PlotSize]>0.9 AND [PlotSize]<1.1",
// ...); empty for 0 and for any other code (known false for a code outside 0 to 4).
QString PlotSizeClause(int sizeCode, bool* known = nullptr);
// The 15 index groups of the per-observatory analyses, in the order of their flags.
extern const char* const kObservatoryIndexGroups[15];
// The taxon levels of the level flags, phyla first.
extern const int kLevelOfFlag[8];

// The progress of one run, owned by its driver.
struct ProgressState {
    std::int64_t startTime = 0;
    int currentItem = -1;
    int maximum = 0;
    double lastRemaining = 0;
    CDialogWorkInProcess* dialog = nullptr;
    bool goOn = true;

    // One progress step; false (and goOn false) when the user asked to stop.
    bool Step(double fraction, const QString& textOne, const QString& textTwo);
};

// Marks the species records of the plots of the set (which must be open): [SelectionTemp]
// cleared in all species records, then set for each plot's records, in one transaction.
// A failure rolls back, shows "Error 861238: Query failed.\n" + the engine's text when
// report is set (else passes the error on) and gives false.
bool MarkSpeciesOfPlots(dao::Recordset& plots, bool report);
// Clears [SelectionTemp] in all species records.
void ClearSpeciesSelection();
// Within the scope the analyses leave [SelectionTemp] as it is: they read the records of
// the plots they select through those plots instead of marking them. For callers that
// clear the marks when they are done, so that no one sees the marks of the run.
class UnwrittenMarksScope {
public:
    UnwrittenMarksScope();
    ~UnwrittenMarksScope();
    UnwrittenMarksScope(const UnwrittenMarksScope&) = delete;
    UnwrittenMarksScope& operator=(const UnwrittenMarksScope&) = delete;
    static bool Active();
};

// The count of one cell: 8 all species, 9 accepted species, 10 the percentage of accepted
// species (-1 when none is counted under 8); -1 after a stop or for another code.
int CountTaxaForProcessStatus(int status, const QString& group, int level, dao::Recordset& names,
                              CTaxaSet& taxa, ProgressState& progress, const QString& textOne,
                              const QString& textTwo);
// CountSpeciesOfIndexGroup with progress steps; -1 when stopped.
int CountSpeciesOfIndexGroupWithProgress(bool acceptedOnly, const QString& group, int level,
                                         dao::Recordset& names, CTaxaSet& taxa,
                                         ProgressState& progress, const QString& textOne,
                                         const QString& textTwo);

// One row of counts per year of the marked records: label mode 0 the observatory, 1 the
// index label; presentation 33 adds all years, min, mean and max, 34 gives percentages of
// the row's largest count.
bool CountRichnessRowVersusYears(int labelMode, const QString& group, int level, int status,
                                 int presentation, int& row, dao::Database& readOnly,
                                 CTaxaSet& taxa, const QString& observatory,
                                 const QStringList& years, CellMap& cells,
                                 ProgressState& progress);

// --- richness of observatories versus years -------------------------------------------

bool RichnessObservatoriesVersusYears(const QStringList& observatories, const QString& extraText,
                                      const QStringList& years, int status, int sizeCode,
                                      int presentation, int attributeCode, int level,
                                      CPlotsSet& plots, CellMap& cells, CView* view);
bool CountRichnessOfObservatories(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                  CPlotsSet& plots, const QStringList& observatories,
                                  const QString& extraText, int status, int sizeCode,
                                  int presentation, int attributeCode, int level,
                                  const QStringList& years, CellMap& cells, CView* view);

// --- richness indices versus years of one observatory ---------------------------------

// groupFlags: 15 entries in the order of kObservatoryIndexGroups; levelFlags: 8 entries
// in the order of kLevelOfFlag. Nonzero means ticked.
bool RichnessIndicesVersusYears(const QString& observatory, const QString& observatoryLabel,
                                const QStringList& years, const std::vector<int>& groupFlags,
                                const std::vector<int>& levelFlags, int status, int sizeCode,
                                int presentation, CPlotsSet& plots, CellMap& cells, CView* view);
bool RichnessIndicesBoxWhiskerVersusYears(const QString& observatory,
                                          const QString& observatoryLabel,
                                          const QStringList& years,
                                          const std::vector<int>& groupFlags,
                                          const std::vector<int>& levelFlags, int status,
                                          int sizeCode, CPlotsSet& plots, CellMap& cells,
                                          CView* view);
bool CountRichnessIndicesOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                       CPlotsSet& plots, const QString& observatory,
                                       const QString& observatoryLabel, const QStringList& years,
                                       const std::vector<int>& groupFlags,
                                       const std::vector<int>& levelFlags, int status,
                                       int sizeCode, int presentation, CellMap& cells,
                                       CView* view);
bool CountRichnessBoxWhiskerOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                          CPlotsSet& plots, const QString& observatory,
                                          const QString& observatoryLabel,
                                          const QStringList& years,
                                          const std::vector<int>& groupFlags,
                                          const std::vector<int>& levelFlags, int status,
                                          int sizeCode, CellMap& cells, CView* view);
// Nine rows (label and the eight figures per year) of the per-plot counts of one group
// at one level; plots is open on the observatory's plots.
bool CountRichnessBoxWhiskerRows(const QString& group, int level, int status, int& row,
                                 dao::Database& readOnly, CTaxaSet& taxa,
                                 const QString& observatory, const QStringList& years,
                                 dao::Recordset& plots, CellMap& cells, ProgressState& progress);

// --- cover indices versus years of one observatory ------------------------------------

bool CoverIndicesVersusYears(const QString& observatory, const QString& observatoryLabel,
                             const QStringList& years, const std::vector<int>& groupFlags,
                             int status, int sizeCode, CPlotsSet& plots, CellMap& cells,
                             CView* view);
bool CoverIndicesBoxWhiskerOfObservatory(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                         CPlotsSet& plots, const QString& observatory,
                                         const QString& observatoryLabel,
                                         const QStringList& years,
                                         const std::vector<int>& groupFlags, int status,
                                         int sizeCode, CellMap& cells, CView* view);
bool CoverIndexBoxWhiskerRows(const QString& group, int status, int& row, dao::Database& readOnly,
                              CTaxaSet& taxa, const QString& observatory,
                              const QStringList& years, dao::Recordset& plots, CellMap& cells,
                              ProgressState& progress);
// The cover of one plot-year (8 all species, 9 accepted); -1 after a stop or another code.
double CoverForProcessStatus(int status, const QString& group, dao::Recordset& records,
                             CTaxaSet& taxa, ProgressState& progress, const QString& textOne,
                             const QString& textTwo);
// The sum of [Birdview] of the group's records ([SpeciesName], [Birdview]); -1 when stopped.
double CoverOfIndexGroupWithProgress(bool acceptedOnly, const QString& group,
                                     dao::Recordset& records, CTaxaSet& taxa,
                                     ProgressState& progress, const QString& textOne,
                                     const QString& textTwo);

// --- index table per observatory, hectare and year ------------------------------------

// One named index for each hectare (rows) and year (columns); the count indices add the
// all-years column and the row over all hectares. sizeText: square metres, or empty.
// second: a record set of the caller that is opened and closed here (may be null).
bool ComputeObservatoryIndex(const QString& observatory, bool acceptedOnly,
                             const QString& indexName, const QStringList& hectares,
                             const QStringList& years, CPlotsSet& plots, dao::Recordset* second,
                             CellMap& cells, const QString& sizeText);
bool ObservatoryIndexRows(const QString& observatory, int& row, bool acceptedOnly,
                          const QString& indexName, dao::Database& readOnly, CTaxaSet& taxa,
                          const QStringList& hectares, const QStringList& years,
                          CPlotsSet& plots, CellMap& cells, const QString& sizeText);
// The cover of the annual or perennial species of the records ([SpeciesName], [Birdview]).
double DurationCoverOfRecords(const QString& indexName, dao::Recordset& records, CTaxaSet& taxa);

// --- life-form classes of the count lists ---------------------------------------------

// Class codes 1 P, 2 C, 3 H, 4 G, 5 T, 6 leaf succulents, 7 shoot succulents, 8 leaf or
// shoot succulents, 9 P or C, 10 T, H or G.
bool TaxonInLifeFormClass(int classCode, const QString& lifeForm, const QString& leafConsistency,
                          const QString& shootConsistency);
int CountSpeciesOfLifeFormClass(dao::Recordset& names, CTaxaSet& taxa, int classCode);
double AddCoverIfInLifeFormClass(double sum, dao::Recordset& records, CTaxaSet& taxa,
                                 int classCode);
// The largest class cover of one date (records ordered by [Date]).
double MaxCoverOfLifeFormClass(dao::Recordset& records, CTaxaSet& taxa, int classCode);

// --- count lists of observatories and ranked plots ------------------------------------

// Returns the first free column, 2 + the number of observatories.
int ListSpeciesCountsByObservatory(const QStringList& observatories, CPlotsSet& plots,
                                   CellMap& cells);
void ListSpeciesCountsAndCoversByRankedPlots(int sizeCode, const QStringList& observatories,
                                             CPlotsSet& plots, CellMap& cells);
// False when the year span is refused (more than 50 steps, or to-year before from-year).
bool ListSpeciesIncreaseByRankedPlots(int sizeCode, int fromYear, int toYear,
                                      const QStringList& observatories, CPlotsSet& plots,
                                      CellMap& cells);

// --- plot sizes versus years ----------------------------------------------------------

bool CrossTablePlotSizesVersusYears(const QStringList& observatories, const QStringList& years,
                                    CellMap& cells);
