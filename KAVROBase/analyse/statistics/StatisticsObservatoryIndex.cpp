#include "analyse/statistics/StatisticsInt.h"

#include "dao/StatementInt.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace {

enum class Kind { Unknown, Count, Cover, Diversity };

Kind KindOf(const QString& name)
{
    // The index groups count, and so do three names beside them.
    for (const char* n : kObservatoryIndexGroups)
        if (name == QLatin1String(n))
            return Kind::Count;
    if (name == QLatin1String("Species (richness, identified)") || name == QLatin1String("Identification rate")
        || name == QLatin1String("Z-value index"))
        return Kind::Count;
    if (name == QLatin1String("Duration: annual (cover)")
        || name == QLatin1String("Duration: perennial (cover)"))
        return Kind::Cover;
    if (IsDiversityIndexName(name))
        return Kind::Diversity;
    return Kind::Unknown;
}

QString Title(const QString& name, const QString& observatory, const QString& size, bool* known)
{
    *known = true;
    const QString place = QStringLiteral(" in observatory ") + observatory + QStringLiteral(", plot size ")
                          + size + QStringLiteral(" square meters ");
    if (name == QLatin1String("Species (richness, total)"))
        return QStringLiteral("Number of species") + place + QStringLiteral("(all species)");
    if (name == QLatin1String("Species (richness, identified)"))
        return QStringLiteral("Number of species") + place + QStringLiteral("(only identified species)");
    if (name == QLatin1String("Identification rate"))
        return QStringLiteral("Identification rates") + place;
    if (name == QLatin1String("Z-value index")) {
        QString range;
        if (size == QLatin1String("100"))
            range = QStringLiteral(" 100 to 1000 square meters");
        else if (size == QLatin1String("1000"))
            range = QStringLiteral(" 1000 square meters to 1 hectare");
        else if (size == QLatin1String("10000"))
            range = QStringLiteral(" 1 hectare to 1 square kilometre (cumulative)");
        return QStringLiteral("Z-value index in observatory") + observatory + QStringLiteral(", plot size ")
               + size + range;
    }
    switch (KindOf(name)) {
    case Kind::Count:
        return QStringLiteral("Number of species") + place + name;
    case Kind::Cover:
        return QStringLiteral("Cover of species") + place + name;
    case Kind::Diversity:
        return name + QStringLiteral(" in observatory") + observatory + QStringLiteral(", plot size ")
               + size + QStringLiteral(" square meters ");
    case Kind::Unknown:
        break;
    }
    *known = false;
    return QString();
}

QString SizeColumn(const QString& size)
{
    if (size == QLatin1String("100"))
        return QStringLiteral(" 10x 10");
    if (size == QLatin1String("1000"))
        return QStringLiteral(" 20x 50");
    if (size == QLatin1String("10000"))
        return QStringLiteral("100x100");
    return size;
}

void SyntaxErrorMessage(const QString& observatory, const QString& hectare, const QString& size,
                        const QString& description)
{
    ui::Message(QStringLiteral("Message 645658\n") + QStringLiteral("There is a syntax error.\n")
                    + QStringLiteral("ObservatoryID\t: ") + observatory + u'\n'
                    + QStringLiteral("HectareID\t\t: ") + hectare + u'\n'
                    + QStringLiteral("Plot size\t\t: ") + size + u'\n' + u'(' + description + u')'
                    + QStringLiteral("\n\n") + QStringLiteral("The job will be terminated."),
                ui::Buttons::Ok, ui::Icon::Warning);
}

// The plots condition of an observatory, a hectare condition and a size clause.
QString PlotsCondition(const QString& observatory, const QString& hectares, const QString& sizeClause)
{
    return QStringLiteral("[KavObs]=") + dao::QuoteText(observatory) + QStringLiteral(" AND ") + hectares
           + sizeClause;
}

QString NumberText(double value)
{
    return num::Format("%.17g", value);
}

struct PlotRow {
    QString number;
    short rank = 0;
    QString observatory;
    short hectare = 0;
    double size = 0.0;
};

// One species record of the chosen plots in a year of the list.
struct IndexRecord {
    QString name;
    bool nameNull = false;
    dao::Value cover;
    dao::Value abundance;
    int rank = 0;          // of the name in the engine's order of the column
    qint64 id = 0;
};

// The column's NOCASE comparison of two texts without a zero byte: ASCII letters folded,
// all else by its bytes, a text before the longer ones it begins.
int NoCaseCompare(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto fold = [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 'A' && u <= 'Z' ? int(u) + 32 : int(u);
        };
        const int d = fold(a[i]) - fold(b[i]);
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size() > 0) - int(a.size() - b.size() < 0);
}

// The distinct names of records as a grouping by [SpeciesName] gives them: folded as the
// column compares, null apart from the empty text; one original spelling each.
class NameSet {
public:
    void Add(const IndexRecord& r)
    {
        m_names.emplace((r.nameNull ? u'N' : u'T') + stats::FoldCase(r.name), r.name);
    }
    void Add(const NameSet& other) { m_names.insert(other.m_names.begin(), other.m_names.end()); }
    bool IsEmpty() const { return m_names.empty(); }
    size_t Size() const { return m_names.size(); }
    const std::map<QString, QString>& Names() const { return m_names; }

private:
    std::map<QString, QString> m_names;   // by the folded name
};

// CountSpeciesOfIndexGroup at the work-name level over distinct names.
int CountNames(const NameSet& names, bool acceptedOnly, const QString& indexName, stats::NameCounter& counter)
{
    if (names.IsEmpty())
        return 0;
    if (!acceptedOnly && (indexName.isEmpty() || indexName == kTotalGroup))
        return int(names.Size());
    bool known = true;
    const QString criterion = IndexGroupCriterion(indexName, &known);
    const stats::TaxonLookup& taxa = counter.Lookup(criterion);
    int count = 0;
    for (const auto& [key, name] : names.Names()) {
        // The walk over the grouped names passes an empty or null name over.
        if (name.isEmpty())
            continue;
        if (!known)
            ui::Message(QStringLiteral("Error 417896: Invalid species attribute."));
        const std::optional<QString> author = taxa.Find(name);
        if (author && (!acceptedOnly || IsAcceptedAuthor(*author)))
            ++count;
    }
    return count;
}

bool AnnualDuration(const QString& duration)
{
    return duration == QLatin1String("annual") || duration == QLatin1String("ann. occ. per.");
}

bool PerennialDuration(const QString& duration)
{
    return duration == QLatin1String("perennial") || duration == QLatin1String("biennial")
           || duration == QLatin1String("ann. or per.") || duration == QLatin1String("per. occ. ann.");
}

// The year columns of a query over the years: the start of the date for four-digit years,
// else one flag per year.
QString YearColumns(const QStringList& years)
{
    if (stats::FourDigitYears(years))
        return QStringLiteral(",Left([Date],4)");
    QString columns;
    for (const QString& year : years)
        columns += QStringLiteral(",(") + stats::YearCondition(year) + u')';
    return columns;
}

QString YearsWhere(const QStringList& years)
{
    return stats::FourDigitYears(years) ? stats::YearsInList(years) : stats::YearsCondition(years);
}

// The indices of the years the record at the row falls in; its year columns start at first.
template <class Row>
void YearsOfRow(const Row& set, int first, const QStringList& years, std::vector<int>& out)
{
    out.clear();
    if (stats::FourDigitYears(years)) {
        const QString year = set.GetFieldValue(first).ToText();
        for (int j = 0; j < int(years.size()); ++j)
            if (years[j] == year)
                out.push_back(j);
        return;
    }
    for (int j = 0; j < int(years.size()); ++j) {
        const dao::Value inYear = set.GetFieldValue(first + j);
        if (!inYear.IsEmptyOrNull() && inYear.ToDouble() != 0.0)
            out.push_back(j);
    }
}

// The row of a statement, its values as a set of the statement gives them: the texts of
// text fields, the cover as a number, and a computed column by what it holds.
class StatementRow {
public:
    explicit StatementRow(const dao::detail::Statement& st) : m_st(st) {}
    dao::Value Text(int i) const { return m_st.IsNull(i) ? dao::Value::Null() : dao::Value(m_st.Text(i)); }
    dao::Value Number(int i) const { return m_st.IsNull(i) ? dao::Value::Null() : dao::Value(m_st.Double(i)); }
    dao::Value GetFieldValue(int i) const
    {
        switch (m_st.ColumnType(i)) {
        case SQLITE_NULL: return dao::Value::Null();
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = m_st.Int64(i);
            return v >= INT32_MIN && v <= INT32_MAX ? dao::Value(int(v)) : dao::Value(double(v));
        }
        case SQLITE_FLOAT: return dao::Value(m_st.Double(i));
        default: return dao::Value(m_st.Text(i));
        }
    }

private:
    const dao::detail::Statement& m_st;
};

// The plots of the listed hectares and their species records and relevés in the years, read
// in one statement each. A hectare's plots are those its own filter finds.
class HectareData {
public:
    // The plots of the hectares (distinct numbers), each with the text its filter writes.
    HectareData(dao::Database& readOnly, const QString& observatory, const std::vector<double>& hectares,
                const QStringList& numberTexts, const QString& sizeClause)
        : m_plots(hectares.size())
    {
        if (hectares.empty())
            return;
        m_condition = PlotsCondition(observatory, QStringLiteral("[KavHa] IN (") + numberTexts.join(u',') + u')',
                                     sizeClause);
        auto plots = stats::Query(readOnly, QStringLiteral("SELECT [PlotNumber],[KavRank],[KavObs],[KavHa],[PlotSize] "
                                                           "FROM [Plots] WHERE ")
                                                + m_condition + QStringLiteral(" ORDER BY [PlotNumber]"));
        for (; !plots->IsEOF(); plots->MoveNext()) {
            // The engine matched the hectare as a number.
            const dao::Value hectare = plots->GetFieldValue(3);
            const auto kind = hectare.GetKind();
            if (kind != dao::Value::Kind::Short && kind != dao::Value::Kind::Long && kind != dao::Value::Kind::Double)
                continue;
            const auto d = std::find(hectares.begin(), hectares.end(), hectare.ToDouble());
            if (d == hectares.end())
                continue;
            const PlotRow p{plots->GetFieldValue(0).ToText(), plots->GetFieldValue(1).ToShort(),
                            plots->GetFieldValue(2).ToText(), hectare.ToShort(), plots->GetFieldValue(4).ToDouble()};
            m_plots[size_t(d - hectares.begin())].push_back(p);
            m_hectaresOfPlot[stats::FoldCase(p.number)].push_back(int(d - hectares.begin()));
        }
    }

    // The species records (with their covers unless kind counts names) of the plots in the
    // years; their relevés are read when a cell without records first asks for them.
    void LoadRecords(dao::Database& readOnly, const QStringList& years, Kind kind)
    {
        if (m_hectaresOfPlot.isEmpty() || years.isEmpty())
            return;
        m_readOnly = &readOnly;
        m_years = years;

        // The covers are added in the order of [SpeciesName] and [ID] as the engine sorts
        // them; that order is made here, cell by cell, unless a name is no plain text.
        if (!ReadRecords(readOnly, years, kind, false))
            ReadRecords(readOnly, years, kind, true);
    }

    // The quoted numbers of the plots of the distinct hectare d (of all hectares for -1),
    // for an IN list.
    QString PlotNumbers(int d) const
    {
        QStringList quoted;
        for (size_t h = 0; h < m_plots.size(); ++h)
            if (d < 0 || size_t(d) == h)
                for (const PlotRow& p : m_plots[h])
                    quoted << dao::QuoteText(p.number);
        return quoted.join(u',');
    }
    // The condition of the plots of all listed hectares (empty for no hectare).
    const QString& Condition() const { return m_condition; }
    // The plots of the distinct hectare d, in [PlotNumber] order.
    const std::vector<PlotRow>& Plots(int d) const { return m_plots[size_t(d)]; }
    // The species records of the plots of hectare d in year j, in [SpeciesName], [ID] order.
    const std::vector<IndexRecord>& Records(int d, int j) const
    {
        static const std::vector<IndexRecord> none;
        const size_t at = size_t(d) * size_t(m_years.size()) + size_t(j);
        return at < m_records.size() ? m_records[at] : none;
    }
    // A relevé of the plot in year j.
    bool Sampled(const QString& plotNumber, int j)
    {
        if (!m_sampledRead)
            ReadSampled();
        return m_sampled.count({stats::FoldCase(plotNumber), j}) > 0;
    }
    NameSet Names(int d, int j) const
    {
        NameSet names;
        for (const IndexRecord& r : Records(d, j))
            names.Add(r);
        return names;
    }

private:
    // The plot and year of every relevé of the plots in the years.
    void ReadSampled()
    {
        m_sampledRead = true;
        if (!m_readOnly)
            return;
        const QString yearColumns = YearColumns(m_years);
        auto releves = stats::Query(*m_readOnly, QStringLiteral("SELECT [PlotNumber]") + yearColumns
                                                     + QStringLiteral(" FROM [Releves] WHERE [PlotNumber] IN (SELECT "
                                                                      "[PlotNumber] FROM [Plots] WHERE ")
                                                     + m_condition + QStringLiteral(") AND ") + YearsWhere(m_years)
                                                     + QStringLiteral(" GROUP BY [PlotNumber]") + yearColumns);
        std::vector<int> in;
        for (; !releves->IsEOF(); releves->MoveNext()) {
            YearsOfRow(*releves, 1, m_years, in);
            const QString plot = stats::FoldCase(releves->GetFieldValue(0).ToText());
            for (int j : in)
                m_sampled.insert({plot, j});
        }
    }

    // Reads the records of the plots in the years into the cells; false where the names
    // must be sorted by the engine (then nothing is kept).
    bool ReadRecords(dao::Database& readOnly, const QStringList& years, Kind kind, bool sortedByEngine)
    {
        std::vector<int> in;
        m_records.clear();
        // The records of the plots, each read once in one pass (a statement over two tables
        // is read as rows). The counts need the distinct names of a plot and year, which the
        // name sets keep; the covers every record, in the order of the per-cell queries.
        const bool withCovers = kind != Kind::Count;
        const QString yearColumns = YearColumns(years);
        // For the counts the plot numbers are made distinct after a scan of the plots (+):
        // walking the number index would look every plot of the file up. The sorted covers
        // take the plots already found by their numbers, which the record index reaches.
        // The rows are stepped through as they come, without a set that holds them.
        const QString plotsJoin =
            withCovers ? QStringLiteral(" FROM [Species] WHERE [Species].[PlotNumber] IN (") + PlotNumbers(-1)
                             + QStringLiteral(") AND ")
                       : QStringLiteral(" FROM [Species] INNER JOIN (SELECT DISTINCT +[PlotNumber] AS [kavro_plot] "
                                        "FROM [Plots] WHERE ")
                             + m_condition
                             + QStringLiteral(") AS [kavro_plots] ON "
                                              "[Species].[PlotNumber]=[kavro_plots].[kavro_plot] WHERE ");
        dao::detail::Statement species(
            readOnly.Handle(),
            dao::TranslateSql(QStringLiteral("SELECT [Species].[PlotNumber],[SpeciesName]")
                              + (withCovers ? QStringLiteral(",[Birdview],[Abundance],[Species].[ID]") : QString())
                              + yearColumns + plotsJoin + YearsWhere(years)
                              + (withCovers && sortedByEngine ? QStringLiteral(" ORDER BY +[SpeciesName],+[ID]")
                                                              : QString())));
        const StatementRow row(species);
        const int yearsFrom = withCovers ? 5 : 2;
        // The distinct names as stored, each with its text; their rank in the engine's order.
        struct Name {
            QByteArray stored;
            QString text;
        };
        std::vector<Name> names;
        QHash<QByteArray, int> nameOfStored;
        const bool fourDigits = stats::FourDigitYears(years);
        std::vector<QByteArray> yearBytes;
        for (const QString& year : years)
            yearBytes.push_back(year.toUtf8());
        const int Y = int(years.size());
        m_records.assign(m_plots.size() * size_t(Y), {});
        // The hectares of a plot by its number as stored; a number first met is looked up
        // folded, as the join compares it.
        QHash<QByteArray, const std::vector<int>*> hectaresOfStored;
        sqlite3_stmt* const st = species.Handle();
        auto bytesOf = [st](int i) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return QByteArray::fromRawData(p ? p : "", p ? sqlite3_column_bytes(st, i) : 0);
        };
        while (species.Step()) {
            const std::vector<int>* hectares = nullptr;
            if (sqlite3_column_type(st, 0) == SQLITE_TEXT) {
                const QByteArray stored = bytesOf(0);
                const auto known = hectaresOfStored.constFind(stored);
                if (known != hectaresOfStored.constEnd()) {
                    hectares = *known;
                } else {
                    const auto found = m_hectaresOfPlot.constFind(stats::FoldCase(row.Text(0).ToText()));
                    hectares = found == m_hectaresOfPlot.constEnd() ? nullptr : &found.value();
                    hectaresOfStored.insert(QByteArray(stored.constData(), stored.size()), hectares);
                }
            } else {
                const auto found = m_hectaresOfPlot.constFind(stats::FoldCase(row.Text(0).ToText()));
                hectares = found == m_hectaresOfPlot.constEnd() ? nullptr : &found.value();
            }
            if (!hectares)
                continue;
            if (fourDigits && sqlite3_column_type(st, yearsFrom) == SQLITE_TEXT) {
                in.clear();
                const QByteArray year = bytesOf(yearsFrom);
                for (int j = 0; j < Y; ++j)
                    if (yearBytes[size_t(j)] == year)
                        in.push_back(j);
            } else {
                YearsOfRow(row, yearsFrom, years, in);
            }
            if (in.empty())
                continue;
            IndexRecord record;
            const int nameType = sqlite3_column_type(st, 1);
            if (withCovers && !sortedByEngine && nameType != SQLITE_NULL) {
                const QByteArray stored = bytesOf(1);
                // Another kind of value, or a text with a zero byte, sorts as only the engine knows.
                if (nameType != SQLITE_TEXT || stored.contains('\0'))
                    return false;
                auto known = nameOfStored.constFind(stored);
                if (known == nameOfStored.constEnd()) {
                    names.push_back({QByteArray(stored.constData(), stored.size()), row.Text(1).ToText()});
                    known = nameOfStored.insert(names.back().stored, int(names.size()) - 1);
                }
                record.name = names[size_t(*known)].text;
                record.rank = *known;
            } else {
                const dao::Value name = row.Text(1);
                record.name = name.ToText();
                record.nameNull = name.IsNull();
            }
            if (withCovers) {
                record.id = sqlite3_column_int64(st, 4);
                record.cover = row.Number(2);
                // Only the diversity indices read the abundance.
                if (kind == Kind::Diversity)
                    record.abundance = row.Text(3);
            }
            for (int d : *hectares)
                for (int j : in)
                    m_records[size_t(d) * size_t(Y) + size_t(j)].push_back(record);
        }
        if (!withCovers || sortedByEngine)
            return true;
        // The ranks of the names as the column compares them (NOCASE): names that differ only
        // in the case of ASCII letters share one.
        std::vector<int> order(names.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        auto compare = [&names](int a, int b) { return NoCaseCompare(names[size_t(a)].stored, names[size_t(b)].stored); };
        std::sort(order.begin(), order.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
        std::vector<int> rank(names.size());
        for (size_t i = 0; i < order.size(); ++i)
            rank[size_t(order[i])] = i > 0 && compare(order[i - 1], order[i]) == 0 ? rank[size_t(order[i - 1])] : int(i);
        for (std::vector<IndexRecord>& cell : m_records) {
            for (IndexRecord& r : cell)
                r.rank = r.nameNull ? -1 : rank[size_t(r.rank)];
            std::sort(cell.begin(), cell.end(), [](const IndexRecord& a, const IndexRecord& b) {
                return a.rank != b.rank ? a.rank < b.rank : a.id < b.id;
            });
        }
        return true;
    }

    dao::Database* m_readOnly = nullptr;   // set by LoadRecords
    QStringList m_years;
    bool m_sampledRead = false;
    QString m_condition;
    std::vector<std::vector<PlotRow>> m_plots;
    QHash<QString, std::vector<int>> m_hectaresOfPlot;   // by the folded plot number
    std::vector<std::vector<IndexRecord>> m_records;   // by hectare, then year
    std::set<std::pair<QString, int>> m_sampled;
};

// DurationCoverOfRecords over the records of a cell, the durations read in one walk.
double DurationCover(const QString& indexName, const std::vector<IndexRecord>& records,
                     const stats::TaxonLookup& durations)
{
    const bool annual = indexName == QLatin1String("Duration: annual (cover)");
    const bool perennial = indexName == QLatin1String("Duration: perennial (cover)");
    double sum = 0.0;
    if (!annual && !perennial)
        return sum;
    for (const IndexRecord& r : records) {
        const QString duration = durations.Find(r.name).value_or(QStringLiteral("unknown"));
        if (annual ? AnnualDuration(duration) : PerennialDuration(duration))
            sum += r.cover.ToDouble();
    }
    return sum;
}

double DiversityIndex(const QString& indexName, const std::vector<IndexRecord>& records)
{
    std::vector<double> values;
    values.reserve(records.size());
    for (const IndexRecord& r : records)
        values.push_back(DiversityIndexValue(indexName, r.cover, r.abundance));
    return DiversityIndexOfValues(indexName, values);
}

} // namespace

bool ComputeObservatoryIndex(const QString& observatory, bool acceptedOnly,
                             const QString& indexName, const QStringList& hectares,
                             const QStringList& years, CPlotsSet& plots, dao::Recordset* second,
                             CellMap& cells, const QString& sizeText)
{
    // The taxa are read by the look-ups of the names, each in one walk of its own: the set
    // only names the table. The plots are read where a hectare is marked, filtered then;
    // the second set is read by no step of the table. None is opened before.
    CTaxaSet taxa;
    plots.m_strFilter.clear();
    plots.m_strSort = QStringLiteral("[PlotNumber]");
    bool known = true;
    const QString title = Title(indexName, observatory, sizeText, &known);
    if (!known)
        ui::Message(QStringLiteral("Error 210289: Type not specified!"));
    cells.Add(0, 0, title);

    const int Y = int(years.size());
    cells.Add(1, 0, QStringLiteral("Hectare"));
    cells.Add(1, 1, QStringLiteral("Rank"));
    cells.Add(1, 2, QStringLiteral("Plot number"));
    cells.Add(1, 3, QStringLiteral("Size"));
    for (int j = 0; j < Y; ++j)
        cells.Add(1, 4 + j, years[j]);
    QStringList tail{QStringLiteral("mean"), QStringLiteral("min"), QStringLiteral("max")};
    if (KindOf(indexName) != Kind::Diversity)
        tail.prepend(QStringLiteral("all shown years"));
    for (int t = 0; t < int(tail.size()); ++t)
        cells.Add(1, 4 + Y + t, tail[t]);

    dao::Database readOnly;
    stats::OpenReadOnly(readOnly);
    int row = 2;
    bool ok = false;
    auto closeAll = [&] {
        if (plots.IsOpen())
            plots.Close();
        if (second && second->IsOpen())
            second->Close();
    };
    try {
        ok = ObservatoryIndexRows(observatory, row, acceptedOnly, indexName, readOnly, taxa,
                                  hectares, years, plots, cells, sizeText);
    } catch (...) {
        closeAll();
        throw;
    }
    closeAll();
    return ok;
}

bool ObservatoryIndexRows(const QString& observatory, int& row, bool acceptedOnly,
                          const QString& indexName, dao::Database& readOnly, CTaxaSet& taxa,
                          const QStringList& hectares, const QStringList& years,
                          CPlotsSet& plots, CellMap& cells, const QString& sizeText)
{
    stats::MarkedPlotsScope marks;
    const int Y = int(years.size());
    const Kind kind = KindOf(indexName);
    const QString sizeColumn = SizeColumn(sizeText);

    // The hectare numbers up to the first hectare (or size) that is none.
    QString sizeClause;
    bool sizeIsNumber = true;
    if (!sizeText.isEmpty()) {
        const std::optional<double> s = num::ToDouble(sizeText);
        sizeIsNumber = s.has_value();
        if (s)
            sizeClause = QStringLiteral(" AND [PlotSize]=") + NumberText(*s);
    }
    std::vector<double> distinctHectares;   // in list order
    QStringList numbers;                    // as the filters write them
    std::vector<int> distinct;              // of each listed hectare
    int refused = int(hectares.size());
    for (int i = 0; i < int(hectares.size()); ++i) {
        const std::optional<double> ha = num::ToDouble(hectares[i]);
        if (!ha || !sizeIsNumber) {
            refused = i;
            break;
        }
        const auto at = std::find(distinctHectares.begin(), distinctHectares.end(), *ha);
        distinct.push_back(int(at - distinctHectares.begin()));
        if (at == distinctHectares.end()) {
            distinctHectares.push_back(*ha);
            numbers << NumberText(*ha);
        }
    }
    auto filterOf = [&](int i) {
        return PlotsCondition(observatory, QStringLiteral("[KavHa]=") + NumberText(*num::ToDouble(hectares[i])),
                              sizeClause);
    };
    // The marks a stopped or finished run leaves: the species records of the plots of the
    // hectare handled last, as marking hectare by hectare leaves them.
    // The plots are named by their numbers where the hectare has any: those are the plots its
    // filter finds, and the marking reaches them by the number index, not by a scan.
    std::optional<HectareData> data;
    auto markHectare = [&](int i) {
        if (i < 0)
            return;
        const int d = distinct[size_t(i)];
        const bool named = data && !data->Plots(d).empty();
        stats::FilterPlots(plots, named ? QStringLiteral("[PlotNumber] IN (") + data->PlotNumbers(d) + u')'
                                        : filterOf(i));
        MarkSpeciesOfPlots(plots, false);
    };

    try {
        data.emplace(readOnly, observatory, distinctHectares, numbers, sizeClause);
    } catch (const dao::Error& e) {
        SyntaxErrorMessage(observatory, hectares.value(0), sizeText, e.Description());
        return false;
    }
    data->LoadRecords(readOnly, years, kind);
    stats::NameCounter counter(taxa);
    std::optional<stats::TaxonLookup> durations;
    if (kind == Kind::Cover)
        durations.emplace(taxa, QString(), QStringLiteral("[Duration]"));

    for (int i = 0; i < int(hectares.size()); ++i) {
        const QString& hectare = hectares[i];
        if (i == refused) {
            markHectare(i - 1);
            SyntaxErrorMessage(observatory, hectare, sizeText,
                               QStringLiteral("the hectare identifier or the plot size is not a number"));
            return false;
        }
        const int d = distinct[size_t(i)];
        // A further plot of the same size is asked about before the hectare is marked, so
        // that Cancel leaves the marks as they were.
        const std::vector<PlotRow>& found = data->Plots(d);
        for (size_t k = 1; k < found.size(); ++k) {
            const PlotRow& p = found[k];
            const QString text = QStringLiteral("Error 938933: Constellation:\n") + QStringLiteral("ObsID: ")
                                 + p.observatory + u'\n' + QStringLiteral("HecID: ")
                                 + num::Format("%d", p.hectare) + u'\n' + QStringLiteral("Size: ")
                                 + num::Format("%f", p.size) + u'\n' + QStringLiteral("isn't unique.\n")
                                 + QStringLiteral("Plot number: ") + found[k - 1].number + u'\n'
                                 + QStringLiteral("Please check the data.\n")
                                 + QStringLiteral("[Ok] Go on.  ") + QStringLiteral("[Cancel] Stop.\n");
            if (ui::Message(text, ui::Buttons::OkCancel) == ui::Answer::Cancel) {
                markHectare(i - 1);
                return false;
            }
        }
        QString rank = QStringLiteral("-");
        QString plotNumber = QStringLiteral("-");
        if (!found.empty()) {
            rank = num::Format("%d", found.back().rank);
            plotNumber = found.back().number;
        }

        cells.Add(row, 0, hectare);
        cells.Add(row, 1, rank);
        cells.Add(row, 2, plotNumber);
        cells.Add(row, 3, sizeColumn);
        if (kind == Kind::Unknown) {
            markHectare(i);
            ui::Message(QStringLiteral("Error 210802: Case unknown"));
            return false;
        }
        NameSet allYears;
        for (int j = 0; j < Y; ++j) {
            const std::vector<IndexRecord>& records = data->Records(d, j);
            QString cell;
            if (!records.empty()) {
                if (kind == Kind::Count) {
                    const NameSet names = data->Names(d, j);
                    allYears.Add(names);
                    cell = num::Format("%d", CountNames(names, acceptedOnly, indexName, counter));
                } else if (kind == Kind::Cover) {
                    cell = num::Format("%0.2f", DurationCover(indexName, records, *durations));
                } else {
                    cell = num::Format("%0.4f", DiversityIndex(indexName, records));
                }
            } else {
                // Without a plot there is no relevé of it.
                const bool sampled = !found.empty() && data->Sampled(plotNumber, j);
                if (kind == Kind::Count)
                    cell = sampled ? QStringLiteral("0") : QStringLiteral("-1");
                else if (!sampled)
                    cell = QStringLiteral("-1.0000");
                else if (indexName.startsWith(QLatin1String("Evenness")))
                    cell = QStringLiteral("1.0000");
                else
                    cell = QStringLiteral("0.0000");
            }
            cells.Add(row, 4 + j, cell);
        }
        if (kind == Kind::Count) {
            if (Y == 0) {
                markHectare(i);
                return false;
            }
            cells.Add(row, 4 + Y, num::Format("%d", CountNames(allYears, acceptedOnly, indexName, counter)));
        }
        ++row;
    }
    if (kind != Kind::Count) {
        markHectare(int(hectares.size()) - 1);
        return true;
    }

    // The row over all shown hectares; the marks: the plots of all listed hectares and
    // their species records.
    const QString all = data->Condition().isEmpty() ? QStringLiteral("False") : data->Condition();
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            stats::FilterPlots(plots, all);
            MarkSpeciesOfPlots(plots, false);
            db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=False WHERE "
                                      "[SelectionTemp]<>False OR [SelectionTemp] Is Null"));
            if (!data->Condition().isEmpty())
                db.Execute(QStringLiteral("UPDATE [Plots] SET [SelectionTemp]=True WHERE ") + data->Condition());
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
        // The species marks are those of the plots condition still: the plots' own marks
        // are not part of it.
        stats::SetWrittenMarks(db, all);
    }
    // The set holds the plots of all hectares, which are those marked now: it is not read again.
    plots.m_strFilter = QStringLiteral("[SelectionTemp]=true");
    cells.Add(row, 0, QStringLiteral("all shown hectares"));
    cells.Add(row, 3, sizeColumn);
    NameSet everything;
    for (int j = 0; j < Y; ++j) {
        NameSet names;
        for (int d = 0; d < int(distinctHectares.size()); ++d)
            names.Add(data->Names(d, j));
        everything.Add(names);
        cells.Add(row, 4 + j, num::Format("%d", CountNames(names, acceptedOnly, indexName, counter)));
    }
    if (Y == 0) {
        ui::Message(QStringLiteral("Message 741258: No entries matching the criteria."));
        return false;
    }
    cells.Add(row, 4 + Y, num::Format("%d", CountNames(everything, acceptedOnly, indexName, counter)));
    return true;
}

double DurationCoverOfRecords(const QString& indexName, dao::Recordset& records, CTaxaSet& taxa)
{
    const bool annual = indexName == QLatin1String("Duration: annual (cover)");
    const bool perennial = indexName == QLatin1String("Duration: perennial (cover)");
    if (!annual && !perennial)
        return 0.0;
    double sum = 0.0;
    if (!stats::HasRecords(records))
        return sum;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString name = records.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
        const QString duration = taxa.FindFirst(TaxonCriterion(name, QString()))
                                     ? taxa.m_Duration
                                     : QStringLiteral("unknown");
        if (annual ? AnnualDuration(duration) : PerennialDuration(duration))
            sum += records.GetFieldValue(QStringLiteral("[Birdview]")).ToDouble();
    }
    return sum;
}
