#include "analyse/statistics/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

#include "dao/StatementInt.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The names read in one run: an id for every spelling and, for each, the rank of its key
// in the engine's order without regard to case (the Null name apart, first).
class NameTable {
public:
    // The id of the name in the statement's column.
    int Id(sqlite3_stmt* st, int column)
    {
        if (sqlite3_column_type(st, column) == SQLITE_NULL) {
            if (m_null < 0)
                m_null = Add(QString(), QStringLiteral("N"));
            return m_null;
        }
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        const std::string_view text(bytes ? bytes : "", size_t(sqlite3_column_bytes(st, column)));
        const auto at = m_byBytes.find(text);
        if (at != m_byBytes.end())
            return at->second;
        const QString spelling = QString::fromUtf8(text.data(), qsizetype(text.size()));
        const int id = Add(spelling, u'T' + stats::FoldCase(spelling));
        m_byBytes.emplace(std::string(text), id);
        return id;
    }
    // Ranks the keys; before any RankOf.
    void Rank()
    {
        std::vector<int> order(m_keyText.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = int(k);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return m_keyText[size_t(a)] < m_keyText[size_t(b)]; });
        m_rank.assign(order.size(), 0);
        for (size_t r = 0; r < order.size(); ++r)
            m_rank[size_t(order[r])] = int(r);
    }
    int RankOf(int id) const { return m_rank[size_t(m_keyOf[size_t(id)])]; }
    const QString& Spelling(int id) const { return m_spelling[size_t(id)]; }

private:
    int Add(const QString& spelling, const QString& key)
    {
        const auto known = m_keys.constFind(key);
        int keyId = 0;
        if (known == m_keys.constEnd()) {
            keyId = int(m_keyText.size());
            m_keys.insert(key, keyId);
            m_keyText.push_back(key);
        } else {
            keyId = known.value();
        }
        m_spelling.push_back(spelling);
        m_keyOf.push_back(keyId);
        return int(m_spelling.size()) - 1;
    }

    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, int, BytesHash, std::equal_to<>> m_byBytes;
    int m_null = -1;
    std::vector<QString> m_spelling;   // by id
    std::vector<int> m_keyOf;          // by id
    QHash<QString, int> m_keys;        // by key
    std::vector<QString> m_keyText;    // by key id
    std::vector<int> m_rank;           // by key id
};

// The distinct names of a set of records, by the engine's comparison without regard to
// case. A name met in two spellings makes the set ambiguous: which one the engine's
// grouping shows is its own choice, so such a set is read by the engine.
class NameSet {
public:
    void Add(int id) { m_ids.push_back(id); }
    void Add(const NameSet& other) { m_ids.insert(m_ids.end(), other.m_ids.begin(), other.m_ids.end()); }
    // Sorts the names by key and drops repeated ones; after NameTable::Rank.
    void Finish(const NameTable& table)
    {
        std::sort(m_ids.begin(), m_ids.end(), [&](int a, int b) {
            const int ra = table.RankOf(a), rb = table.RankOf(b);
            return ra != rb ? ra < rb : a < b;
        });
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
        for (size_t k = 1; k < m_ids.size(); ++k)
            m_ambiguous = m_ambiguous || table.RankOf(m_ids[k]) == table.RankOf(m_ids[k - 1]);
    }
    bool Ambiguous() const { return m_ambiguous; }
    // The names in the order of their keys.
    QStringList Names(const NameTable& table) const
    {
        QStringList names;
        names.reserve(qsizetype(m_ids.size()));
        for (int id : m_ids)
            names << table.Spelling(id);
        return names;
    }

private:
    std::vector<int> m_ids;
    bool m_ambiguous = false;
};

// The names of one row's records: per year and over all years.
struct RowNames {
    std::map<QString, NameSet> ofYears;
    NameSet all;

    void Add(const RowNames& other)
    {
        for (const auto& [year, names] : other.ofYears)
            ofYears[year].Add(names);
        all.Add(other.all);
    }
    void Finish(const NameTable& table)
    {
        for (auto& entry : ofYears)
            entry.second.Finish(table);
        all.Finish(table);
    }
    // The lists CountRichnessRowOfNames takes; false when a set must be read by the engine.
    bool Lists(const NameTable& table, const QStringList& years, std::map<QString, QStringList>& namesOfYears,
               QStringList& allNames) const
    {
        if (all.Ambiguous())
            return false;
        for (const QString& year : years) {
            const auto names = ofYears.find(year);
            if (names == ofYears.end())
                continue;
            if (names->second.Ambiguous())
                return false;
            namesOfYears[year] = names->second.Names(table);
        }
        allNames = all.Names(table);
        return true;
    }
};

// The names of the records of every observatory's plots of the size, in one join:
// by the folded identifier, each set finished. Years are the first four characters of the
// dates.
std::map<QString, RowNames> NamesOfObservatories(dao::Database& readOnly, const QStringList& observatories,
                                                 const QString& sizeClause, NameTable& table)
{
    std::map<QString, RowNames> rows;
    if (observatories.isEmpty())
        return rows;
    QStringList quoted;
    for (const QString& observatory : observatories)
        quoted << dao::QuoteText(observatory);
    // Every record, not grouped: each spelling of a name is kept apart, so that two
    // spellings of one name are seen, and the sets are made distinct here.
    dao::detail::Statement q(
        readOnly.Handle(),
        dao::TranslateSql(
            QStringLiteral("SELECT [Plots].[KavObs],substr([Species].[Date],1,4),[Species].[SpeciesName] FROM [Species] "
                           "INNER JOIN [Plots] ON [Species].[PlotNumber]=[Plots].[PlotNumber] WHERE [Plots].[KavObs] IN (")
            + quoted.join(u',') + u')' + sizeClause));
    sqlite3_stmt* st = q.Handle();
    auto bytesOf = [st](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        return std::string_view(bytes ? bytes : "", size_t(sqlite3_column_bytes(st, column)));
    };
    // The rows come by plot: the observatory and the year are looked up when they change.
    struct Current {
        RowNames* row = nullptr;
        std::vector<std::pair<std::string, NameSet*>> years;   // of the row, by the year's bytes
    };
    std::map<std::string, Current> byObservatory;   // by the identifier's bytes
    std::string observatory, year;
    Current* current = nullptr;
    NameSet* ofYear = nullptr;
    while (q.Step()) {
        if (!current || bytesOf(0) != observatory) {
            observatory = std::string(bytesOf(0));
            Current& c = byObservatory[observatory];
            if (!c.row)
                c.row = &rows[stats::FoldCase(q.Text(0))];
            current = &c;
            ofYear = nullptr;
        }
        const bool noYear = sqlite3_column_type(st, 1) == SQLITE_NULL;
        if (!noYear && (!ofYear || bytesOf(1) != year)) {
            year = std::string(bytesOf(1));
            ofYear = nullptr;
            for (const auto& [bytes, names] : current->years)
                if (bytes == year)
                    ofYear = names;
            if (!ofYear) {
                ofYear = &current->row->ofYears[q.Text(1)];
                current->years.emplace_back(year, ofYear);
            }
        }
        const int id = table.Id(st, 2);
        if (!noYear)
            ofYear->Add(id);
        current->row->all.Add(id);
    }
    table.Rank();
    for (auto& entry : rows)
        entry.second.Finish(table);
    return rows;
}

} // namespace

bool RichnessObservatoriesVersusYears(const QStringList& observatories, const QString& extraText,
                                      const QStringList& years, int status, int sizeCode,
                                      int presentation, int attributeCode, int level,
                                      CPlotsSet& plots, CellMap& cells, CView* view)
{
    return stats::RunOverYears(QStringLiteral("Observ"), years, presentation == kPresentationTrue, plots,
                               cells, [&](int& row, dao::Database& readOnly, CTaxaSet& taxa) {
                                   return CountRichnessOfObservatories(
                                       row, readOnly, taxa, plots, observatories, extraText, status,
                                       sizeCode, presentation, attributeCode, level, years, cells, view);
                               });
}

bool CountRichnessOfObservatories(int& row, dao::Database& readOnly, CTaxaSet& taxa,
                                  CPlotsSet& plots, const QStringList& observatories,
                                  const QString& extraText, int status, int sizeCode,
                                  int presentation, int attributeCode, int level,
                                  const QStringList& years, CellMap& cells, CView* /*view*/)
{
    stats::MarkedPlotsScope marks;
    const QString group = IndexGroupOfAttributeCode(attributeCode);
    if (group.isEmpty()) {
        ui::Message(QStringLiteral("Error 861237: case unknown"));
        return false;
    }
    const int maximum = int((observatories.size() + 1) * (years.size() + 1));
    stats::ProgressRun run(QStringLiteral("Richness of observatories"), QStringLiteral("X ") + extraText,
                           num::Format("max item %d", maximum), maximum);
    ProgressState& progress = run.progress;

    bool known = true;
    const QString clause = PlotSizeClause(sizeCode, &known);
    auto tellUnknownSize = [&] {
        if (!known)
            ui::Message(QStringLiteral("Error 266576: case unknown"));
    };
    // Four-digit years: the names of every observatory and year from one join;
    // other years, and a set with a name in two spellings, from the queries of each row.
    const bool setBased = stats::FourDigitYears(years);
    NameTable table;
    const std::map<QString, RowNames> names =
        setBased ? NamesOfObservatories(readOnly, observatories, clause, table) : std::map<QString, RowNames>();
    stats::NameCounter counter(taxa);
    auto countRow = [&](const QString& observatory, const RowNames* ofRow) {
        std::map<QString, QStringList> namesOfYears;
        QStringList allNames;
        const bool given = ofRow && ofRow->Lists(table, years, namesOfYears, allNames);
        return stats::CountRichnessRowOfNames(0, group, level, status, presentation, row, readOnly, counter,
                                              observatory, years, given ? &namesOfYears : nullptr,
                                              given ? &allNames : nullptr, cells, progress);
    };
    const RowNames none;

    // Pass 1: one row per observatory. Only the union's marks outlast the run: the rows
    // read the observatory's records by its plots without marking them.
    for (const QString& observatory : observatories) {
        tellUnknownSize();
        stats::SelectWithoutMarks(stats::ObservatoryFilter(observatory, clause));
        const auto ofRow = names.find(stats::FoldCase(observatory));
        if (!countRow(observatory, !setBased ? nullptr : ofRow == names.end() ? &none : &ofRow->second))
            return false;
    }

    // Pass 2: the union of all observatories' records, marked unless no one sees the marks.
    // The records of the union that are marked already keep their marks; only the others
    // are written.
    RowNames ofUnion;
    std::set<QString> inUnion;
    QStringList withRecords;
    for (const QString& observatory : observatories) {
        tellUnknownSize();
        const auto ofRow = names.find(stats::FoldCase(observatory));
        if (inUnion.insert(stats::FoldCase(observatory)).second && ofRow != names.end()) {
            ofUnion.Add(ofRow->second);
            withRecords << dao::QuoteText(observatory);
        }
    }
    ofUnion.Finish(table);
    const QString last =
        observatories.isEmpty() ? QString() : stats::ObservatoryFilter(observatories.last(), clause);
    QStringList quoted;
    if (!setBased)
        for (const QString& observatory : observatories)
            quoted << dao::QuoteText(observatory);
    const QStringList& ofMarks = setBased ? withRecords : quoted;
    const QString marked = ofMarks.isEmpty() ? QStringLiteral("False")
                                             : QStringLiteral("[KavObs] IN (") + ofMarks.join(u',') + u')' + clause;
    if (UnwrittenMarksScope::Active()) {
        stats::SelectWithoutMarks(marked);
    } else {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            const QString clear = stats::ClearSelectionSql(db, marked);
            stats::SetMarkedPlots(QString());
            stats::ForgetWrittenMarks();
            if (!clear.isEmpty())
                db.Execute(clear);
            if (marked != QLatin1String("False")) {
                stats::FilterPlots(plots, marked);
                stats::MarkSpeciesOfEachPlot(db, plots);
            }
            db.CommitTrans();
            stats::SetMarkedPlots(marked);
            stats::SetWrittenMarks(db, marked);
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(QStringLiteral("Error 861238: Query failed.\n") + e.Description());
            return false;
        }
    }
    // The plots of the last observatory stay the set's filter.
    if (!last.isEmpty())
        plots.m_strFilter = last;
    return countRow(QStringLiteral("all observatories"), setBased ? &ofUnion : nullptr);
}
