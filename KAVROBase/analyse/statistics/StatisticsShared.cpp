/*
 * Keeps track of which species records a statistics run has selected and builds the SQL that
 * reads, marks and clears them, next to the labels, year conditions and progress display the runs
 * share. The selection sits in globals: the current plots condition, whether it is written to
 * [SelectionTemp], and which marks the database file is known to hold. A run opens a
 * MarkedPlotsScope, selects plots by MarkSpeciesOfPlots or SelectWithoutMarks, and then builds its
 * queries, because Marked() renders the globals as they are at that moment. Writing marks follows
 * an order: build the clearing statement, forget the known marks, write, commit, then record the
 * new ones.
 */
#include "analyse/statistics/StatisticsInt.h"

#include "analyse/listtools/ProgressStep.h"
#include "dialogs/DialogWorkInProcess.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/TaxaSet.h"

#include "dao/ConnectionInt.h"

#include <QProgressBar>
#include <optional>

// --- codes and labels -------------------------------------------------------------------

const char* const kObservatoryIndexGroups[15] = {
    "Species (richness, total)",
    "Duration: annual (richness)",
    "Duration: perennial (richness)",
    "Life form: Phanerophyte",
    "Life form: Chamaephyte",
    "Life form: Geophyte",
    "Life form: Hemicryptophyte",
    "Life form: Therophyte",
    "Life form: Therophyte perennial",
    "Life form: diverse",
    "Leaf consistency: succulent",
    "Leaf consistency: subsucculent",
    "Leaf consistency: succulent+subsucculent",
    "Shoot consistency: succulent (all)",
    "All succulent species leaf and shoot consistency (all kinds)",
};

// The position is the flag's number: flag 0 means phyla and flag 7 work names, so the order must
// match that of the flags.
const int kLevelOfFlag[8] = {kLevelPhyla,  kLevelClasses, kLevelOrders,        kLevelFamilies,
                             kLevelGenera, kLevelSpecies, kLevelIntraspecific, kLevelWorkNames};

// An unknown level gives an empty word and no message.
QString TaxonLevelWord(int level)
{
    switch (level) {
    case kLevelWorkNames: return QStringLiteral("Work names");
    case kLevelIntraspecific: return QStringLiteral("Intraspecific");
    case kLevelSpecies: return QStringLiteral("Species");
    case kLevelGenera: return QStringLiteral("Genera");
    case kLevelFamilies: return QStringLiteral("Families");
    case kLevelOrders: return QStringLiteral("Orders");
    case kLevelClasses: return QStringLiteral("Classes");
    case kLevelPhyla: return QStringLiteral("Phyla");
    default: return QString();
    }
}

// The group text itself is the key and must match a table entry in full: "Life form: Geophyte"
// gives " (Geophytes)". The leading space lets the suffix be appended directly to a title; an
// unknown group adds nothing.
QString IndexGroupSuffix(const QString& group)
{
    static const struct { const char* group; const char* suffix; } kSuffixes[] = {
        {"Species (richness, total)", " (all)"},
        {"Life form: Phanerophyte", " (Phanerophytes)"},
        {"Life form: Chamaephyte", " (Chamaephytes)"},
        {"Life form: Geophyte", " (Geophytes)"},
        {"Life form: Hemicryptophyte", " (Hemicryptophytes)"},
        {"Life form: Therophyte", " (Therophytes)"},
        {"Life form: Therophyte perennial", " (Therophytes perennial)"},
        {"Life form: diverse", " (life forms diverse)"},
        {"Duration: annual (richness)", " (annuals)"},
        {"Duration: perennial (richness)", " (perennials)"},
        {"Leaf consistency: succulent", " (Leaf consistency: succulent)"},
        {"Leaf consistency: subsucculent", " (Leaf consistency: subsucculent)"},
        {"Leaf consistency: succulent+subsucculent", " (Leaf consistency: succulent+subsucculent)"},
        {"Shoot consistency: succulent (all)", " (Shoot consistency: succulent (all))"},
        {"All succulent species leaf and shoot consistency (all kinds)",
         " (All succulent species leaf and shoot consistency)"},
    };
    for (const auto& s : kSuffixes)
        if (group == QLatin1String(s.group))
            return QString::fromLatin1(s.suffix);
    return QString();
}

// The order here is not that of kObservatoryIndexGroups: the durations follow the life forms, and
// "Life form: diverse" has no code. An index into one list must not be used for the other.
QString IndexGroupOfAttributeCode(int code)
{
    static const char* const kGroups[] = {
        "Species (richness, total)",
        "Life form: Phanerophyte",
        "Life form: Chamaephyte",
        "Life form: Geophyte",
        "Life form: Hemicryptophyte",
        "Life form: Therophyte",
        "Life form: Therophyte perennial",
        "Duration: annual (richness)",
        "Duration: perennial (richness)",
        "Leaf consistency: succulent",
        "Leaf consistency: subsucculent",
        "Leaf consistency: succulent+subsucculent",
        "Shoot consistency: succulent (all)",
        "All succulent species leaf and shoot consistency (all kinds)",
    };
    // The fourteen entries belong to codes 11 to 24: code 14 reads entry 3, the geophytes. Adding
    // an entry means moving the upper bound as well.
    if (code < 11 || code > 24)
        return QString();
    return QString::fromLatin1(kGroups[code - 11]);
}

// The clause begins with AND, to be appended to an existing condition. Code 0 is known and sets no
// limit; an unknown code also gives an empty clause, so the known flag is the one way to tell them
// apart.
QString PlotSizeClause(int sizeCode, bool* known)
{
    if (known)
        *known = sizeCode >= 0 && sizeCode <= 4;
    // Each size is a narrow window and not an equality, so a plot of 99.95 still counts as 100.
    switch (sizeCode) {
    case 1: return QStringLiteral(" AND [PlotSize]>0.9 AND [PlotSize]<1.1");
    case 2: return QStringLiteral(" AND [PlotSize]>9.9 AND [PlotSize]<10.1");
    case 3: return QStringLiteral(" AND [PlotSize]>99.9 AND [PlotSize]<100.1");
    case 4: return QStringLiteral(" AND [PlotSize]>999.9 AND [PlotSize]<1000.1");
    default: return QString();
    }
}

// --- progress ---------------------------------------------------------------------------

bool ProgressState::Step(double fraction, const QString& textOne, const QString& textTwo)
{
    // A run without items yet must not hand an infinite share to the bar.
    if (!(fraction >= 0.0 && fraction <= 1.0))
        fraction = fraction > 1.0 ? 1.0 : 0.0;
    // The fraction now lies within 0 and 1; a NaN fails both comparisons and has become 0. The
    // answer is also kept in goOn, which the counting functions test after their loops.
    goOn = UpdateProgressDialog(startTime, fraction, currentItem, maximum, &lastRemaining, textOne,
                                textTwo, dialog);
    return goOn;
}

// --- selection --------------------------------------------------------------------------

namespace {

// The plots condition behind the current marks; see stats::Marked.
QString g_markedPlots;
// Open MarkedPlotsScope objects. While there are none, no plots condition is kept.
int g_markedPlotsScopes = 0;
// The records of g_markedPlots stand for the marks without being marked.
bool g_marksUnwritten = false;
// Open UnwrittenMarksScope objects.
int g_unwrittenMarksScopes = 0;

// Touches just the records that need it. Null has its own test because a comparison with Null is
// not true.
const QString kClearSelection = QStringLiteral(
    "UPDATE [Species] SET [SelectionTemp]=False WHERE [SelectionTemp]<>False OR [SelectionTemp] Is Null");

// The marks of the species records as the statistics wrote them last: exactly the records
// of the plots of a condition ("False": none), as long as the file's stamp is the one taken
// after the writing. Any change of the file, by anyone, makes them unknown.
struct KnownMarks {
    QString path;
    dao::detail::FileStamp stamp;
    // Compared as text: two wordings of the same selection count as different, which costs a
    // rewrite but no wrong result.
    QString plots;
};
// Outlasts the scopes, so a later run can reuse the marks of an earlier one.
std::optional<KnownMarks> g_knownMarks;

// Belongs before any writing of marks: if the writing fails, nothing claims to know what the file
// holds.
void ForgetKnownMarks()
{
    g_knownMarks.reset();
}

// Belongs after the commit, because the stamp is taken here and has to include the writing itself.
void SetKnownMarks(dao::Database& db, const QString& plotsCondition)
{
    g_knownMarks = KnownMarks{db.GetName(), dao::detail::FileStampOf(db.Conn()), plotsCondition};
}

// The plots condition of the file's marks, when they are known.
std::optional<QString> KnownMarksOf(dao::Database& db)
{
    // Another file or another stamp means the marks are unknown, and callers fall back to the
    // wider clearing.
    if (!g_knownMarks || g_knownMarks->path != db.GetName()
        || !(g_knownMarks->stamp == dao::detail::FileStampOf(db.Conn())))
        return std::nullopt;
    return g_knownMarks->plots;
}

// The condition is put in parentheses because it may contain OR. Records that already have the
// value are skipped; a Null mark stays Null, which the readers' test for True treats as unmarked.
QString MarksOfPlotsSql(bool value, const QString& plotsCondition)
{
    return QStringLiteral("UPDATE [Species] SET [SelectionTemp]=") + (value ? QStringLiteral("True") : QStringLiteral("False"))
           + QStringLiteral(" WHERE [PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE (") + plotsCondition
           + QStringLiteral(")) AND [SelectionTemp]<>") + (value ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace

// Removes the marks from the whole file. The run's condition is dropped first, so that unless the
// marks are known the clearing covers the whole table.
void ClearSpeciesSelection()
{
    stats::SetMarkedPlots(QString());
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // Built before the known marks are forgotten, because they can shorten the statement or make
    // it unnecessary.
    const QString clear = stats::ClearSelectionSql(db);
    ForgetKnownMarks();
    if (!clear.isEmpty())
        db.Execute(clear);
    // From here the file is known to hold no marks, so the next clearing has nothing to execute as
    // long as the file is unchanged.
    SetKnownMarks(db, QStringLiteral("False"));
}

// While one of these is open inside a MarkedPlotsScope, MarkSpeciesOfPlots selects [Plots] sets
// without writing to the file. The counter allows nesting.
UnwrittenMarksScope::UnwrittenMarksScope()
{
    ++g_unwrittenMarksScopes;
}

UnwrittenMarksScope::~UnwrittenMarksScope()
{
    --g_unwrittenMarksScopes;
}

bool UnwrittenMarksScope::Active()
{
    return g_unwrittenMarksScopes > 0;
}

// Selects the records of the plots in the cheapest way that applies: by condition alone when the
// marks may stay unwritten, by reusing marks the file already holds, or by clearing and writing
// them in one transaction.
bool MarkSpeciesOfPlots(dao::Recordset& plots, bool report)
{
    // Only a set on [Plots] can be described by its filter. Any other set is marked plot by plot
    // and not remembered.
    const bool ofPlots = plots.GetDefaultSQL() == QLatin1String("[Plots]");
    // An open set without records becomes False and a blank filter True, so the condition is never
    // empty. A closed set is judged by its filter alone.
    const QString condition = plots.IsOpen() && !stats::HasRecords(plots) ? QStringLiteral("False")
                              : plots.m_strFilter.trimmed().isEmpty() ? QStringLiteral("True")
                                                                      : plots.m_strFilter;
    // Marks no one will see: the plots stand for them.
    if (ofPlots && UnwrittenMarksScope::Active() && stats::SelectWithoutMarks(condition))
        return true;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    // The same plots marked again: the marks are those already written.
    if (ofPlots && KnownMarksOf(db) == condition) {
        // The file is right already, but the run may still hold another condition or an unwritten
        // selection; this replaces both.
        stats::SetMarkedPlots(condition);
        return true;
    }
    // Has to come before the next two calls, which discard what it reads. Marks of the plots about
    // to be marked are left in place.
    const QString clear = stats::ClearSelectionSql(db, ofPlots ? condition : QString());
    stats::SetMarkedPlots(QString());
    ForgetKnownMarks();
    // Clearing and marking succeed or fail together, so a failure brings the former marks back.
    // They then count as unknown, and the next clearing is a wide one.
    db.BeginTrans();
    try {
        if (!clear.isEmpty())
            db.Execute(clear);
        stats::MarkSpeciesOfEachPlot(db, plots);
        db.CommitTrans();
        // For other sets the condition stays empty, and Marked() then tests [SelectionTemp] alone.
        if (ofPlots) {
            stats::SetMarkedPlots(condition);
            SetKnownMarks(db, condition);
        }
    } catch (const dao::Error& e) {
        db.Rollback();
        // Without report the error goes on to the caller after the rollback; with it the user gets
        // a message and the caller false.
        if (!report)
            throw;
        ui::Message(QStringLiteral("Error 861238: Query failed.\n") + e.Description());
        return false;
    }
    return true;
}

namespace stats {

void OpenReadOnly(dao::Database& db)
{
    db.Open(dao::CurrentDatabasePath(), false, true);
}

// The set works on db through a pointer, so db must outlive it.
std::unique_ptr<dao::Recordset> Query(dao::Database& db, const QString& sql)
{
    auto set = std::make_unique<dao::Recordset>(&db);
    set->Open(dao::dbOpenDynaset, sql, dao::dbReadOnly);
    return set;
}

// Both ends at once mean an empty set. EOF alone would also be true after a walk to the end.
bool HasRecords(const dao::Recordset& set)
{
    return !(set.IsBOF() && set.IsEOF());
}

// Flags match the groups by position: {1,0,0,1} gives the total richness and the phanerophytes.
// Flags beyond the fifteenth are ignored, and a shorter list is fine.
std::vector<QString> TickedIndexGroups(const std::vector<int>& groupFlags)
{
    std::vector<QString> groups;
    for (size_t i = 0; i < groupFlags.size() && i < 15; ++i)
        if (groupFlags[i])
            groups.push_back(QString::fromLatin1(kObservatoryIndexGroups[i]));
    return groups;
}

// Prepares what a count over years needs, writes the heading row and passes control to count,
// which starts at row 1. Plots is opened with no filter and closed on every way out.
bool RunOverYears(const QString& corner, const QStringList& years, bool withTotals,
                  dao::Recordset& plots, CellMap& cells,
                  const std::function<bool(int& row, dao::Database& readOnly, CTaxaSet& taxa)>& count)
{
    FilterPlots(plots, QString());
    CTaxaSet taxa;
    taxa.Open();
    dao::Database readOnly;
    OpenReadOnly(readOnly);
    const int Y = int(years.size());
    cells.Add(0, 0, corner);
    for (int j = 0; j < Y; ++j)
        cells.Add(0, j + 1, years[j]);
    // With three years the totals take columns 4 to 7, after the corner in 0 and the years in 1 to
    // 3.
    if (withTotals) {
        cells.Add(0, Y + 1, QStringLiteral("all years"));
        cells.Add(0, Y + 2, QStringLiteral("min"));
        cells.Add(0, Y + 3, QStringLiteral("mean"));
        cells.Add(0, Y + 4, QStringLiteral("max"));
    }
    int row = 1;
    bool ok = false;
    // The caller owns plots, so it is closed here before the exception goes on; the taxa and the
    // connection end with their scope.
    try {
        ok = count(row, readOnly, taxa);
    } catch (...) {
        plots.Close();
        throw;
    }
    plots.Close();
    return ok;
}

// Adds marks and removes none. Clearing earlier marks and holding the transaction are the caller's
// part.
void MarkSpeciesOfEachPlot(dao::Database& db, dao::Recordset& plots)
{
    if (!HasRecords(plots))
        return;
    // The plots of a [Plots] set are its filter's: their records are marked in one statement.
    if (plots.GetDefaultSQL() == QLatin1String("[Plots]")) {
        const QString filter = plots.m_strFilter.trimmed();
        // Records already marked are not written again. The test for Null is needed because
        // Null<>True is not true.
        db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber] IN "
                                  "(SELECT [PlotNumber] FROM [Plots]")
                   + (filter.isEmpty() ? QString() : QStringLiteral(" WHERE (") + filter + u')')
                   + QStringLiteral(") AND ([SelectionTemp]<>True OR [SelectionTemp] Is Null)"));
        return;
    }
    for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext()) {
        const QString number = plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText();
        db.Execute(QStringLiteral("UPDATE [Species] SET [SelectionTemp]=True WHERE [PlotNumber]=")
                   + dao::QuoteText(number));
    }
}

// Matches by the beginning of the date, so "1998" finds "1998-05-01" and "199" finds the dates of
// ten years.
QString YearCondition(const QString& year)
{
    return QStringLiteral("[Date] Like ") + dao::QuoteText(year + u'*');
}

// Tells the run that the marks in the file are those of this condition. Outside a scope the
// condition is dropped, as nothing would reset it later.
void SetMarkedPlots(const QString& plotsCondition)
{
    g_markedPlots = g_markedPlotsScopes > 0 ? plotsCondition : QString();
    g_marksUnwritten = false;
}

// Returns false outside a scope, and the caller then has to write real marks. After success,
// queries must select through Marked(): PlotYearSql tests [SelectionTemp] itself and does not see
// this selection.
bool SelectWithoutMarks(const QString& plotsCondition)
{
    if (g_markedPlotsScopes == 0)
        return false;
    g_markedPlots = plotsCondition.trimmed().isEmpty() ? QStringLiteral("True") : plotsCondition;
    g_marksUnwritten = true;
    return true;
}

// Just the outermost scope starts afresh; an inner one shares the selection already made.
MarkedPlotsScope::MarkedPlotsScope()
{
    if (g_markedPlotsScopes++ == 0) {
        g_markedPlots.clear();
        g_marksUnwritten = false;
    }
}

// The last scope to close clears the selection, so no condition leaks into the next run.
MarkedPlotsScope::~MarkedPlotsScope()
{
    if (--g_markedPlotsScopes == 0) {
        g_markedPlots.clear();
        g_marksUnwritten = false;
    }
}

QString Marked()
{
    // The marks in the file do not belong to this selection, so the plots condition takes their
    // place entirely.
    if (g_marksUnwritten)
        return g_markedPlots == QLatin1String("True")
                   ? QStringLiteral("True")
                   : QStringLiteral("[PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE (") + g_markedPlots
                         + QStringLiteral("))");
    QString condition = QStringLiteral("[SelectionTemp]=True");
    // The plots condition goes with the mark and lets the engine search by plot number; True would
    // add nothing.
    if (!g_markedPlots.isEmpty() && g_markedPlots != QLatin1String("True"))
        condition += QStringLiteral(" AND [PlotNumber] IN (SELECT [PlotNumber] FROM [Plots] WHERE (")
                     + g_markedPlots + QStringLiteral("))");
    return condition;
}

// Gives the statement that removes earlier marks, as narrow as current knowledge allows, or an
// empty text when there are none. Records without a plot number are named separately in the keep
// condition, since NOT IN is not true for Null and their marks would remain.
QString ClearSelectionSql(dao::Database& db, const QString& keepPlots)
{
    // The records of the plots to be marked next keep their marks: they are not written twice.
    const QString keep = keepPlots.isEmpty()
                             ? QString()
                             : QStringLiteral(" AND ([PlotNumber] Is Null OR NOT ([PlotNumber] IN (SELECT [PlotNumber] FROM "
                                              "[Plots] WHERE (")
                                   + keepPlots + QStringLiteral(") AND [PlotNumber] Is Not Null)))");
    // Same test as kClearSelection, but in parentheses, so that the appended AND applies to both
    // sides of the OR.
    const QString all = QStringLiteral("UPDATE [Species] SET [SelectionTemp]=False WHERE ([SelectionTemp]<>False OR "
                                       "[SelectionTemp] Is Null)");
    // Marks known from their writing: only the records of their plots hold any.
    if (const std::optional<QString> known = KnownMarksOf(db)) {
        if (*known == QLatin1String("False"))
            return QString();
        if (*known != QLatin1String("True"))
            return MarksOfPlotsSql(false, *known) + keep;
        return keep.isEmpty() ? kClearSelection : all + keep;
    }
    // Within a run, after the first clearing, only the plots marked last hold marks.
    if (g_marksUnwritten || g_markedPlots.isEmpty() || g_markedPlots == QLatin1String("True"))
        return keep.isEmpty() ? kClearSelection : all + keep;
    // Reached only when the run's condition describes marks that were really written; an unwritten
    // selection says nothing about the file and takes the full clearing above.
    return MarksOfPlotsSql(false, g_markedPlots) + keep;
}

void ForgetWrittenMarks()
{
    ForgetKnownMarks();
}

// Call after the commit, with the condition whose plots were marked, or "False" when none were.
void SetWrittenMarks(dao::Database& db, const QString& plotsCondition)
{
    SetKnownMarks(db, plotsCondition);
}

QString MarkedOfYear(const QString& year)
{
    return Marked() + QStringLiteral(" AND ") + YearCondition(year);
}

// The unary + on grouping and sort terms keeps the planner from walking a whole name
// index and looking every row up; the marked rows are few, sorting them is cheap.
QString NamesOfYearSql(const QString& year)
{
    // Grouping gives each name once and the sort puts them in order, as the counters expect.
    return QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ") + MarkedOfYear(year)
           + QStringLiteral(" GROUP BY +[SpeciesName] ORDER BY +[SpeciesName]");
}

// Needs marks that are written in the file. Sorting by ID after the name gives records of one name
// a fixed order.
QString PlotYearSql(const QString& columns, const QString& plotNumber, const QString& year)
{
    // The plot number alone reaches the few records: no condition on the marked plots.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM [Species] WHERE [PlotNumber]=")
           + dao::QuoteText(plotNumber) + QStringLiteral(" AND [SelectionTemp]=True AND ") + YearCondition(year)
           + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]");
}

// Adds up the plots of each year, so a plot recorded in two years counts twice: P1 in 1998 and
// 1999 and P2 in 1999 give 3.
int DistinctPlotsOfYears(dao::Database& readOnly, const QStringList& years)
{
    int sum = 0;
    if (FourDigitYears(years)) {
        // One grouped query: the distinct plot numbers of every year are its rows.
        if (years.isEmpty())
            return 0;
        auto q = Query(readOnly, QStringLiteral("SELECT Left([Date],4) AS [Year],[PlotNumber] FROM [Species] WHERE ")
                                     + Marked() + QStringLiteral(" AND ") + YearsInList(years)
                                     + QStringLiteral(" GROUP BY Left([Date],4),+[PlotNumber]"));
        // Each row is one plot in one year and counts as often as that year is listed, as the loop
        // below would count it.
        for (; !q->IsEOF(); q->MoveNext())
            sum += int(years.count(q->GetFieldValue(0).ToText()));
        return sum;
    }
    for (const QString& year : years) {
        auto q = Query(readOnly, QStringLiteral("SELECT [PlotNumber] FROM [Species] WHERE ")
                                     + MarkedOfYear(year) + QStringLiteral(" GROUP BY +[PlotNumber]"));
        if (HasRecords(*q)) {
            // A DAO dynaset counts the records visited so far, so the count is complete only at
            // the last one. Moving there needs a record, hence the test.
            q->MoveLast();
            sum += int(q->GetRecordCount());
        }
    }
    return sum;
}

RunDialog::RunDialog(const QString& title, const QString& lineOne, const QString& maxItemsText)
    : m_dialog(std::make_unique<CDialogWorkInProcess>())
{
    // The texts are set before the dialog is created, and UpdateData(false) then carries the
    // members to the controls.
    m_dialog->m_strCaption = title;
    m_dialog->m_strLineOne = lineOne;
    m_dialog->m_strBottomRight = maxItemsText;
    m_dialog->Create();
    if (m_dialog->m_progress)
        m_dialog->m_progress->setValue(0);
    m_dialog->UpdateData(false);
}

// Defined here because the unique_ptr needs the complete dialog type to delete it.
RunDialog::~RunDialog() = default;

// Returns -1, the value the counts also give for a stopped run.
int ImpossibleCase()
{
    ui::Message(QStringLiteral("Error 659875: impossible case."), ui::Buttons::Ok, ui::Icon::Error);
    return -1;
}

ProgressRun::ProgressRun(const QString& title, const QString& lineOne, const QString& maxItemsText, int maximum)
    : dialog(title, lineOne, maxItemsText)
{
    // The progress keeps a plain pointer to the dialog that this object owns, so it must not be
    // used after the run ends.
    StartProgress(progress, maximum, dialog.Get());
}

ProgressRun ProgressRun::OfObservatory(const QString& title, const QString& observatoryLabel, int maximum)
{
    return ProgressRun(title, QStringLiteral("Observatory ") + observatoryLabel,
                       num::Format("max items %d", maximum), maximum);
}

void StartProgress(ProgressState& progress, int maximum, CDialogWorkInProcess* dialog)
{
    progress.startTime = ProgressClock();
    // Counts advance the item before they work, so the first one is item 0.
    progress.currentItem = -1;
    progress.maximum = maximum;
    progress.lastRemaining = kNoRemainingTime;
    progress.dialog = dialog;
    progress.goOn = true;
}

// The size clause brings its own AND, so an empty one leaves the observatory alone as the
// condition.
QString ObservatoryFilter(const QString& observatory, const QString& sizeClause)
{
    return QStringLiteral("[KavObs]=") + dao::QuoteText(observatory) + sizeClause;
}

// A new filter takes effect only when the set is read again, hence the requery of a set already
// open. The sort fixes the order of the plots.
void FilterPlots(dao::Recordset& plots, const QString& filter)
{
    plots.m_strFilter = filter;
    plots.m_strSort = QStringLiteral("[PlotNumber]");
    if (plots.IsOpen())
        plots.Requery();
    else
        plots.Open();
}

// Filters plots to one observatory and size and selects their species records. An unknown size is
// reported, and the selection then goes on with no limit on size.
bool SelectObservatory(dao::Recordset& plots, const QString& observatory, int sizeCode,
                       bool zeroUnknown)
{
    bool known = true;
    const QString clause = PlotSizeClause(sizeCode, &known);
    if (!known || (zeroUnknown && sizeCode == 0))
        ui::Message(QStringLiteral("Error 268977: case unknown"));
    FilterPlots(plots, ObservatoryFilter(observatory, clause));
    if (!HasRecords(plots)) {
        ui::Message(QStringLiteral("Message 986426: No record found."), ui::Buttons::Ok,
                    ui::Icon::Information);
        // Leaves before any marking, so the earlier selection stays as it was although plots
        // already has the new filter.
        return false;
    }
    return MarkSpeciesOfPlots(plots, true);
}

} // namespace stats
