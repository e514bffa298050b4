// Set-based helpers of the statistics: the records of all plots and years of a run in one
// statement each, the taxa of a group in one walk.
#include "analyse/statistics/StatisticsInt.h"

#include "dao/NoCase.h"
#include "platform/Host.h"
#include "schema/TaxaSet.h"

#include <algorithm>

namespace stats {

// Lookups in this file key names and plot numbers by this text, so spellings that differ only in
// case meet in one entry. Fold on insert and on search alike, or the search misses.
QString FoldCase(const QString& text)
{
    return dao::NoCaseKey(text);
}

// An empty list passes too, so callers deal with emptiness themselves. "1998" passes; "199" does
// not, and such lists go through YearCondition's pattern instead.
bool FourDigitYears(const QStringList& years)
{
    return std::all_of(years.begin(), years.end(), [](const QString& year) {
        return year.size() == 4 && std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); });
    });
}

// Compares the first four characters of the date as a whole, so it fits just the lists
// FourDigitYears accepts; a prefix such as "199" would not match "1998-05-01".
QString YearsInList(const QStringList& years)
{
    // "IN ()" names no year; False selects nothing and still joins with AND in a longer WHERE.
    if (years.isEmpty())
        return QStringLiteral("False");
    QStringList quoted;
    for (const QString& year : years)
        quoted << dao::QuoteText(year);
    return QStringLiteral("Left([Date],4) IN (") + quoted.join(u',') + u')';
}

QString YearsCondition(const QStringList& years)
{
    if (years.isEmpty())
        return QStringLiteral("False");
    QStringList terms;
    for (const QString& year : years)
        terms << YearCondition(year);
    // The outer parentheses hold the OR terms together when a caller appends " AND ...".
    return u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// Reads the group's taxa once into a map from folded name to the text of the column, so that Find
// needs no query per name.
TaxonLookup::TaxonLookup(CTaxaSet& taxa, const QString& groupCriterion, const QString& column)
{
    // The criterion comes as " AND (...)"; the set's own filter and order stay.
    QString criterion = groupCriterion.trimmed();
    // A filter cannot begin with AND: " AND (x)" is trimmed to "AND (x)" and cut to "(x)".
    if (criterion.startsWith(QLatin1String("AND "), Qt::CaseInsensitive))
        criterion = criterion.mid(4);
    dao::Recordset set(taxa.GetDatabase());
    const QString own = taxa.m_strFilter.trimmed();
    // Each part gets its own parentheses, so an OR inside one cannot reach into the other.
    if (!own.isEmpty() && !criterion.isEmpty())
        set.m_strFilter = u'(' + own + QStringLiteral(") AND (") + criterion + u')';
    else
        set.m_strFilter = own.isEmpty() ? criterion : own;
    // The order matters beyond display: of several taxa with one folded name, the first in this
    // order is kept.
    set.m_strSort = taxa.m_strSort;
    set.Open(dao::dbOpenDynaset, QStringLiteral("SELECT [SpeciesName],") + column + QStringLiteral(" FROM [Taxa]"),
             dao::dbReadOnly);
    for (; !set.IsEOF(); set.MoveNext()) {
        const dao::Value name = set.GetFieldValue(0);
        if (name.GetKind() == dao::Value::Kind::Null)
            continue;   // equal to no name
        const QString key = FoldCase(name.ToText());
        // Later taxa with the same folded name are passed over, so the first one's text answers
        // for all of them.
        if (!m_authors.contains(key))
            m_authors.insert(key, set.GetFieldValue(1).ToText());
    }
}

// No value means the name is not among the group's taxa; an empty text means the taxon is there
// but its column is empty. Callers must keep the two apart.
std::optional<QString> TaxonLookup::Find(const QString& speciesName) const
{
    const auto it = m_authors.constFind(FoldCase(speciesName));
    if (it == m_authors.constEnd())
        return std::nullopt;
    return it.value();
}

// Gives the names of the selected records by year. The selection has to be set beforehand, because
// the SQL takes it from Marked() at this moment. A year without records gets no entry.
std::map<QString, QStringList> NamesOfYears(dao::Database& readOnly, const QStringList& years)
{
    std::map<QString, QStringList> names;
    if (years.isEmpty())
        return names;
    // Years other than four digits are queried one by one.
    if (!FourDigitYears(years)) {
        for (const QString& y : years) {
            auto q = Query(readOnly, NamesOfYearSql(y));
            for (; !q->IsEOF(); q->MoveNext())
                names[y] << q->GetFieldValue(0).ToText();
        }
        return names;
    }
    // Grouping by year and name yields a name once per year, and the sort fills each list in name
    // order, which OfIndexGroupWithProgress needs to recognise repeated names by their neighbour.
    auto q = Query(readOnly, QStringLiteral("SELECT Left([Date],4) AS [Year],[SpeciesName] FROM [Species] WHERE ")
                                 + Marked() + QStringLiteral(" AND ") + YearsInList(years)
                                 + QStringLiteral(" GROUP BY Left([Date],4),+[SpeciesName]"
                                                  " ORDER BY Left([Date],4),+[SpeciesName]"));
    for (; !q->IsEOF(); q->MoveNext())
        names[q->GetFieldValue(0).ToText()] << q->GetFieldValue(1).ToText();
    return names;
}

// Reads the records of the selected plots in one statement and files them under the plot's
// position in the set and the year's position in the list. The walk leaves the plots set at its
// end.
PlotYearRecords::PlotYearRecords(dao::Database& readOnly, dao::Recordset& plots, const QStringList& years)
{
    QHash<QString, size_t> plotOf;
    if (!HasRecords(plots))
        return;
    // Positions count from 0 in the order of the set: the third plot is 2, the number Of expects.
    for (plots.MoveFirst(); !plots.IsEOF(); plots.MoveNext())
        plotOf.insert(FoldCase(plots.GetFieldValue(QStringLiteral("[PlotNumber]")).ToText()), m_plots++);
    // Four-digit years: the year of a record is the start of its date, one column. Other
    // years: one flag per year, the record meets that year's condition.
    const bool fourDigits = FourDigitYears(years);
    QString columns;
    if (fourDigits) {
        columns = QStringLiteral(",Left([Date],4)");
    } else {
        for (const QString& year : years)
            columns += QStringLiteral(",(") + YearCondition(year) + u')';
    }
    QHash<QString, int> yearOf;
    for (int j = 0; j < int(years.size()); ++j)
        if (!yearOf.contains(years[j]))
            yearOf.insert(years[j], j);
    // Sorting by name and then ID puts records of one name next to each other in each bucket;
    // CoverOfRecordsForProcessStatus compares neighbours and depends on it.
    auto q = Query(readOnly, QStringLiteral("SELECT [PlotNumber],[SpeciesName],[Birdview]") + columns
                                 + QStringLiteral(" FROM [Species] WHERE ")
                                 + (fourDigits ? YearsInList(years) : YearsCondition(years))
                                 + QStringLiteral(" AND ") + Marked()
                                 + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]"));
    const int Y = int(years.size());
    for (; !q->IsEOF(); q->MoveNext()) {
        // The selection may cover plots that are not in the given set; their records are dropped.
        const auto plot = plotOf.constFind(FoldCase(q->GetFieldValue(0).ToText()));
        if (plot == plotOf.constEnd())
            continue;
        const dao::Value cover = q->GetFieldValue(2);
        // A missing cover stays without a value instead of becoming 0, since the cover sum treats
        // the two differently.
        const CoverRecord record{q->GetFieldValue(1).ToText(), cover.IsEmptyOrNull()
                                                                   ? std::optional<double>()
                                                                   : std::optional<double>(cover.ToDouble())};
        if (fourDigits) {
            const QString year = q->GetFieldValue(3).ToText();
            // The loop does not stop at the first match: a year listed twice receives the record
            // in both positions.
            for (int j = 0; j < Y; ++j)
                if (years[j] == year)
                    m_records[{plot.value(), j}].push_back(record);
            continue;
        }
        // The flags start at column 3, after plot, name and cover. One record can meet several
        // years: "1998-05-01" belongs to both "199" and "1998".
        for (int j = 0; j < Y; ++j) {
            const dao::Value inYear = q->GetFieldValue(3 + j);
            if (!inYear.IsEmptyOrNull() && inYear.ToDouble() != 0.0)
                m_records[{plot.value(), j}].push_back(record);
        }
    }
}

// Null stands for no records of that plot and year. The vector stays owned by this object.
const std::vector<CoverRecord>* PlotYearRecords::Of(size_t plot, int year) const
{
    const auto it = m_records.find({plot, year});
    return it == m_records.end() ? nullptr : &it->second;
}

// Builds the lookup at the first use of a criterion and keeps it for later calls. It lives behind
// a pointer, so the returned reference holds when further slots are added. A later change of the
// taxa set's filter does not reach a lookup already built.
const TaxonLookup& NameCounter::Lookup(const QString& criterion)
{
    auto& slot = m_lookups[criterion];
    if (!slot)
        slot = std::make_unique<TaxonLookup>(m_taxa, criterion);
    return *slot;
}

namespace {

// With maximum 4, 1.5 items done give 0.375; a maximum of 0 gives 0 instead of a division by zero.
double Share(const ProgressState& p, double done)
{
    return p.maximum > 0 ? done / double(p.maximum) : 0.0;
}

} // namespace

// Counts the distinct taxa of the group at the level, or returns -1 once the run is stopped. Equal
// names must be adjacent. Empty input returns 0 without a progress step.
int NameCounter::OfIndexGroupWithProgress(bool acceptedOnly, const QString& group, int level,
                                          const QStringList& names, ProgressState& progress,
                                          const QString& textOne, const QString& textTwo)
{
    if (names.isEmpty())
        return 0;
    const long n = long(names.size());
    // All work names of the total group need no lookup: the length of the list is the count, so
    // the names must be distinct already. Names missing from the taxa count here, while the walk
    // below leaves them out.
    if (!acceptedOnly && level == kLevelWorkNames && (group.isEmpty() || group == kTotalGroup)) {
        if (!progress.Step(Share(progress, progress.currentItem), textOne, textTwo))
            return -1;
        return int(n);
    }
    bool known = true;
    const QString criterion = IndexGroupCriterion(group, &known);
    const TaxonLookup& taxa = Lookup(criterion);
    QStringList seen;
    QString previous;
    int count = 0;
    for (long k = 1; k <= n; ++k) {
        const QString& name = names[k - 1];
        if (name != previous) {
            previous = name;
            if (!known)
                ui::Message(QStringLiteral("Error 417896: Invalid species attribute."));
            const std::optional<QString> author = taxa.Find(name);
            if (author && (!acceptedOnly || IsAcceptedAuthor(*author))) {
                QString genus, epithet;
                SplitGenusEpithet(name, genus, epithet);
                // The count so far goes in and the new one comes back, while seen carries over
                // from name to name.
                count = CountDistinctTaxonAtLevel(level, genus, epithet, seen, count);
            }
        }
        // Item 2 of 10 at name 5 of 20 gives (2 + 0.25) / 10 = 0.225.
        if (!progress.Step(Share(progress, double(k) / double(n) + progress.currentItem), textOne, textTwo))
            break;
    }
    // A stopped walk holds a partial count, so -1 replaces it.
    return progress.goOn ? count : -1;
}

// The percentage runs the count twice and takes two progress items; the other two cases take one.
int NameCounter::ForProcessStatus(int status, const QString& group, int level, const QStringList& names,
                                  ProgressState& progress, const QString& textOne, const QString& textTwo)
{
    switch (status) {
    case kStatusAll:
    case kStatusAccepted:
        ++progress.currentItem;
        return OfIndexGroupWithProgress(status == kStatusAccepted, group, level, names, progress, textOne,
                                        textTwo);
    case kStatusPercentAccepted: {
        ++progress.currentItem;
        const int all = OfIndexGroupWithProgress(false, group, level, names, progress, textOne, textTwo);
        ++progress.currentItem;
        // The run's own flag is tested, so a stopped first count never enters the percentage.
        if (!progress.goOn)
            return -1;
        const int accepted = OfIndexGroupWithProgress(true, group, level, names, progress, textOne, textTwo);
        if (!progress.goOn)
            return -1;
        return stats::PercentAccepted(accepted, all);
    }
    default:
        return stats::ImpossibleCase();
    }
}

// Adds up the covers of one plot and year, or returns -1 when stopped. The item is advanced before
// the test for empty records, so empty cells move the progress too.
double CoverOfRecordsForProcessStatus(int status, const QString& group, const std::vector<CoverRecord>& records,
                                      NameCounter& counter, ProgressState& progress, const QString& textOne,
                                      const QString& textTwo)
{
    if (status != kStatusAll && status != kStatusAccepted)
        return stats::ImpossibleCase();
    ++progress.currentItem;
    const bool acceptedOnly = status == kStatusAccepted;
    if (records.empty())
        return progress.goOn ? 0.0 : -1.0;
    const long n = long(records.size());
    double sum = 0.0;
    // Without a restriction by group or author each record's cover is added, repeated names
    // included.
    if (!acceptedOnly && (group.isEmpty() || group == kTotalGroup)) {
        if (!progress.Step(Share(progress, progress.currentItem), textOne, textTwo))
            return -1.0;
        for (const CoverRecord& r : records)
            sum += r.cover.value_or(0.0);
        return sum;
    }
    bool known = true;
    const QString criterion = IndexGroupCriterion(group, &known);
    const TaxonLookup& taxa = counter.Lookup(criterion);
    QString previous;
    for (long k = 1; k <= n; ++k) {
        const CoverRecord& r = records[size_t(k - 1)];
        // A record without cover is treated as nameless and ends the current run of equal names.
        const QString name = r.cover ? r.name : QString();
        if (name != previous) {
            previous = name;
            if (!known)
                ui::Message(QStringLiteral("Error 417896: Invalid species attribute."));
            const std::optional<QString> author = taxa.Find(name);
            // A run of equal names adds the cover of its first record: A 5, A 3, B 2 give 7 here,
            // against 10 in the sum above.
            if (author && (!acceptedOnly || IsAcceptedAuthor(*author)))
                sum += r.cover.value_or(0.0);
        }
        if (!progress.Step(Share(progress, double(k) / double(n) + progress.currentItem), textOne, textTwo))
            return -1.0;
    }
    return sum;
}

} // namespace stats
