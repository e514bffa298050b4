#include "analyse/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

#include "dao/StatementInt.h"

#include <QHash>
#include <map>
#include <set>

namespace {

// The distinct names of a set of records, by the engine's comparison without regard to
// case. A name met in two spellings makes the set ambiguous: which one the engine's
// grouping shows is its own choice, so such a set is read by the engine.
class NameSet {
public:
    // A name under its key (KeyOf).
    void Add(const QString& key, const QString& text)
    {
        const auto at = m_names.constFind(key);
        if (at == m_names.constEnd())
            m_names.insert(key, text);
        else if (at.value() != text)
            m_ambiguous = true;
    }
    // The key of a name; null: the Null name, which the engine groups apart from the empty one.
    static QString KeyOf(const QString& text, bool null)
    {
        return null ? QStringLiteral("N") : u'T' + stats::FoldCase(text);
    }
    void Add(const NameSet& other)
    {
        m_ambiguous = m_ambiguous || other.m_ambiguous;
        for (auto at = other.m_names.cbegin(); at != other.m_names.cend(); ++at)
            Add(at.key(), at.value());
    }
    bool Ambiguous() const { return m_ambiguous; }
    // The names in the order of their keys.
    QStringList Names() const
    {
        QStringList keys = m_names.keys();
        keys.sort();
        QStringList names;
        names.reserve(keys.size());
        for (const QString& key : keys)
            names << m_names.value(key);
        return names;
    }

private:
    QHash<QString, QString> m_names;   // by key: spelling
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
    // The lists CountRichnessRowOfNames takes; false when a set must be read by the engine.
    bool Lists(const QStringList& years, std::map<QString, QStringList>& namesOfYears, QStringList& allNames) const
    {
        if (all.Ambiguous())
            return false;
        for (const QString& year : years) {
            const auto names = ofYears.find(year);
            if (names == ofYears.end())
                continue;
            if (names->second.Ambiguous())
                return false;
            namesOfYears[year] = names->second.Names();
        }
        allNames = all.Names();
        return true;
    }
};

// The names of the records of every observatory's plots of the size, in one grouped join:
// by the folded identifier. Years are the first four characters of the dates.
std::map<QString, RowNames> NamesOfObservatories(dao::Database& readOnly, const QStringList& observatories,
                                                 const QString& sizeClause)
{
    std::map<QString, RowNames> rows;
    if (observatories.isEmpty())
        return rows;
    QStringList quoted;
    for (const QString& observatory : observatories)
        quoted << dao::QuoteText(observatory);
    // Each spelling of a name apart, so that two spellings of one name are seen.
    dao::detail::Statement q(
        readOnly.Handle(),
        dao::TranslateSql(
            QStringLiteral("SELECT [Plots].[KavObs],substr([Species].[Date],1,4),[Species].[SpeciesName] FROM [Species] "
                           "INNER JOIN [Plots] ON [Species].[PlotNumber]=[Plots].[PlotNumber] WHERE [Plots].[KavObs] IN (")
            + quoted.join(u',') + u')' + sizeClause
            + QStringLiteral(" GROUP BY [Plots].[KavObs],substr([Species].[Date],1,4),"
                             "[Species].[SpeciesName] COLLATE BINARY")));
    QString observatory;
    RowNames* row = nullptr;
    QHash<QString, QString> keys;   // by spelling
    const QString nullKey = NameSet::KeyOf(QString(), true);
    while (q.Step()) {
        const QString text = q.Text(0);
        if (!row || text != observatory) {
            observatory = text;
            row = &rows[stats::FoldCase(text)];
        }
        const QString name = q.Text(2);
        const bool null = q.IsNull(2);
        QString nameKey = nullKey;
        if (!null) {
            auto key = keys.constFind(name);
            if (key == keys.constEnd())
                key = keys.insert(name, NameSet::KeyOf(name, false));
            nameKey = key.value();
        }
        if (!q.IsNull(1))
            row->ofYears[q.Text(1)].Add(nameKey, name);
        row->all.Add(nameKey, name);
    }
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
    stats::RunDialog dialog(QStringLiteral("Richness of observatories"),
                            QStringLiteral("X ") + extraText, num::Format("max item %d", maximum));
    ProgressState progress;
    stats::StartProgress(progress, maximum, dialog.Get());

    bool known = true;
    const QString clause = PlotSizeClause(sizeCode, &known);
    auto tellUnknownSize = [&] {
        if (!known)
            ui::Message(QStringLiteral("Error 266576: case unknown"));
    };
    // Four-digit years: the names of every observatory and year from one grouped join;
    // other years, and a set with a name in two spellings, from the queries of each row.
    const bool setBased = stats::FourDigitYears(years);
    const std::map<QString, RowNames> names =
        setBased ? NamesOfObservatories(readOnly, observatories, clause) : std::map<QString, RowNames>();
    stats::NameCounter counter(taxa);
    auto countRow = [&](const QString& observatory, const RowNames* ofRow) {
        std::map<QString, QStringList> namesOfYears;
        QStringList allNames;
        const bool given = ofRow && ofRow->Lists(years, namesOfYears, allNames);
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
    const QString last =
        observatories.isEmpty() ? QString() : stats::ObservatoryFilter(observatories.last(), clause);
    QString marked = QStringLiteral("False");
    if (!setBased) {
        QStringList quoted;
        for (const QString& observatory : observatories)
            quoted << dao::QuoteText(observatory);
        if (!quoted.isEmpty())
            marked = QStringLiteral("[KavObs] IN (") + quoted.join(u',') + u')' + clause;
    } else if (!withRecords.isEmpty()) {
        marked = QStringLiteral("[KavObs] IN (") + withRecords.join(u',') + u')' + clause;
    }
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
