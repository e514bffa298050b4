// The cross table of species versus relevés: the level key of every name of the filter is
// found once, written into the records' [TextTemp_1] and kept in memory, then the records
// are read once, grouped by relevé and key, and laid out with the relevés' header cells, the sums per relevé and
// minimum, mean and maximum per key; optionally transposed. The batch version reads its
// requests, each with a filter description of its own, from a control file.

#include "analyse/commands/AnalysisCommon.h"
#include "analyse/commands/BatchControlFile.h"
#include "analyse/listtools/PageCache.h"
#include "DialogCTSpeciesReleves.h"
#include "SpeciesAnalyses.h"

#include "analyse/statistics/Statistics.h"
#include "species/SpeciesFormView.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/StatementInt.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "workspace/Workspace.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

namespace speciesanalyses {

namespace {

constexpr CTableau::Colour kLightBlue = 0xFFF0F0;
constexpr CTableau::Colour kSilver = 0xC0C0C0;
constexpr CTableau::Colour kWhite = 0xFFFFFF;

const char* const kLevelListTexts[] = {"Families level", "Genera level", "Species level", "Intraspecific level",
                                       "Worknames level", "Duration level", "Life form level"};
const char* const kContentListTexts[] = {"Presence/absence", "Frequency values", "Abundance values", "Cover values",
                                         "Cover&abundance"};

QString Where(const QString& filter)
{
    return filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter;
}

// The leading number of a text ("12.5 plants" 12.5); 0 for an empty or other text.
double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    bool digits = false;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.')) {
        digits = digits || t[end].isDigit();
        ++end;
    }
    return digits ? t.left(end).toDouble() : 0.0;
}

// The number a cell's text shows, as QString::toDouble reads it; plain ASCII numbers
// without a detour through Qt's conversion.
double TextValue(const QString& text)
{
    char bytes[64];
    const qsizetype n = text.size();
    if (n == 0 || n >= qsizetype(sizeof bytes))
        return text.toDouble();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-'))
            return text.toDouble();
        bytes[i] = char(c);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(bytes, bytes + n, value);
    return error == std::errc() && end == bytes + n ? value : text.toDouble();
}

// A number as num::Format("%0.2f") writes it, without reading the format for every cell.
QString Fixed2(double value)
{
    if (!std::isfinite(value))
        return num::Format("%0.2f", value);
    char bytes[400];
    char* at = bytes;
    if (std::signbit(value))
        *at++ = '-';
    const auto end = std::to_chars(at, bytes + sizeof bytes, std::fabs(value), std::chars_format::fixed, 2).ptr;
    return QString::fromLatin1(bytes, end - bytes);
}

struct Taxon {
    QString genus, epithet, authorEpithet, subspecies, authorSsp, variety, authorVar, duration, lifeForm;
};

// The first [Taxa] record of every name, by the engine's comparison (letter case aside).
QHash<QString, Taxon> ReadTaxa(dao::Database& db)
{
    QHash<QString, Taxon> taxa;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [SpeciesName],[Genus],[Epithet],[AuthorEpithet],[SubSpecies],[AuthorSsp],[Variety],"
                           "[AuthorVar],[Duration],[LifeForm] FROM [Taxa] ORDER BY [ID]"),
            dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString name = rs.GetFieldValue(0).ToText().toCaseFolded();
        if (taxa.contains(name))
            continue;
        Taxon t;
        QString* fields[] = {&t.genus, &t.epithet, &t.authorEpithet, &t.subspecies, &t.authorSsp,
                             &t.variety, &t.authorVar, &t.duration, &t.lifeForm};
        for (int i = 0; i < 9; ++i)
            *fields[i] = rs.GetFieldValue(i + 1).ToText();
        taxa.insert(name, t);
    }
    rs.Close();
    return taxa;
}

QString KeyOfTaxon(int level, const Taxon& t, bool withAuthors, bool onlyAccepted)
{
    switch (level) {
    case 6: return CStammDatenFunktionen::FamilyOfGenus(t.genus);
    case 7: return t.genus;
    case 8:
        if (onlyAccepted && !IsAcceptedAuthor(t.authorEpithet))
            return QString();
        return CCommonFunctions::ComposeFullTaxonName(true, QString(), t.genus, t.epithet,
                                                      withAuthors ? t.authorEpithet : QString(), QString(), QString(),
                                                      QString(), QString());
    case 9:
        return CCommonFunctions::ComposeFullTaxonName(true, QString(), t.genus, t.epithet,
                                                      withAuthors ? t.authorEpithet : QString(), t.subspecies,
                                                      withAuthors ? t.authorSsp : QString(), t.variety,
                                                      withAuthors ? t.authorVar : QString());
    case 11: return t.duration;
    case 12: return t.lifeForm;
    default: return QString();
    }
}

// The engine's comparison of texts: ASCII letters without regard to case, all else as
// stored (its NOCASE collation), so the keys group and sort as in a statement.
QByteArray EngineFolded(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return bytes;
}

// The level keys of the names while a write of them runs, by the name as the engine
// compares it (ASCII letters folded).
class LevelKeys {
public:
    explicit LevelKeys(const std::vector<std::pair<QString, QString>>& keyOfEachName)
    {
        m_byName.reserve(keyOfEachName.size());
        for (const auto& [name, key] : keyOfEachName)
            m_byName.insert(EngineFolded(name), key.toUtf8());
    }

    // kavro_level_key(name): the key of the name, '' for a null or a name without one.
    static void Function(sqlite3_context* context, int, sqlite3_value** values)
    {
        LevelKeys* self = t_current;
        if (!self || sqlite3_value_type(values[0]) == SQLITE_NULL) {
            sqlite3_result_text(context, "", 0, SQLITE_STATIC);
            return;
        }
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
        const int size = sqlite3_value_bytes(values[0]);
        self->m_folded.resize(size);
        char* out = self->m_folded.data();
        for (int i = 0; i < size; ++i) {
            const char c = bytes[i];
            out[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        const auto it = self->m_byName.constFind(self->m_folded);
        if (it == self->m_byName.cend())
            sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        else
            sqlite3_result_text(context, it->constData(), int(it->size()), SQLITE_STATIC);
    }

    static thread_local LevelKeys* t_current;

private:
    QHash<QByteArray, QByteArray> m_byName;
    QByteArray m_folded;
};

thread_local LevelKeys* LevelKeys::t_current = nullptr;

// The keys kavro_level_key gives while this lives; the function stays on the connection.
class LevelKeyFunction {
public:
    static constexpr const char* kName = "kavro_level_key";

    LevelKeyFunction(sqlite3* db, LevelKeys& keys) : m_before(LevelKeys::t_current)
    {
        sqlite3_create_function_v2(db, kName, 1, SQLITE_UTF8, nullptr, &LevelKeys::Function, nullptr, nullptr, nullptr);
        LevelKeys::t_current = &keys;
    }
    ~LevelKeyFunction() { LevelKeys::t_current = m_before; }
    LevelKeyFunction(const LevelKeyFunction&) = delete;
    LevelKeyFunction& operator=(const LevelKeyFunction&) = delete;

private:
    LevelKeys* m_before;
};


// Writes the level key of every name into [TextTemp_1] of the filter's records, '' for a
// record without name: one statement, each record written once. False after its message.
bool WriteLevelKeys(dao::Database& db, const QString& filter,
                    const std::vector<std::pair<QString, QString>>& keyOfEachName)
{
    LevelKeys keys(keyOfEachName);
    try {
        const LevelKeyFunction function(db.Handle(), keys);
        const listtools::LargerPageCache cache(db);
        db.BeginTrans();
        try {
            // The scratch column's rules are checked once over the table, not per record.
            db.ExecuteUpdate(QStringLiteral("UPDATE [Species] SET [TextTemp_1]=") + QString::fromLatin1(LevelKeyFunction::kName)
                                 + QStringLiteral("([SpeciesName])") + Where(filter),
                             QStringLiteral("[Species]"), {QStringLiteral("[TextTemp_1]")});
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 634543:\n") + e.Description());
        return false;
    }
    return true;
}

// Clears the level keys from [TextTemp_1] of the filter's records when the table is done,
// whatever way it ends: the scratch text is the command's only while it runs.
class LevelKeysCleared {
public:
    LevelKeysCleared(dao::Database& db, const QString& filter) : m_db(db), m_filter(filter) {}
    ~LevelKeysCleared()
    {
        try {
            const listtools::LargerPageCache cache(m_db);
            m_db.BeginTrans();
            try {
                m_db.ExecuteUpdate(QStringLiteral("UPDATE [Species] SET [TextTemp_1]='' WHERE [TextTemp_1]<>''")
                                       + (m_filter.isEmpty() ? QString() : QStringLiteral(" AND (") + m_filter + u')'),
                                   QStringLiteral("[Species]"), {QStringLiteral("[TextTemp_1]")});
                m_db.CommitTrans();
            } catch (...) {
                m_db.Rollback();
                throw;
            }
        } catch (const dao::Error&) {
            // Scratch space: a clearing that fails loses nothing.
        }
    }
    LevelKeysCleared(const LevelKeysCleared&) = delete;
    LevelKeysCleared& operator=(const LevelKeysCleared&) = delete;

private:
    dao::Database& m_db;
    QString m_filter;
};

// The level key of every name of the filter's records ("zzz" for a name without one),
// written into [TextTemp_1] of those records, and the distinct keys in ascending order;
// false after its message. The records are grouped by the keys kept in memory.
bool TaxonLevelKeys(int level, bool withAuthors, bool onlyAccepted, const QString& filter, dao::Database& db,
                    QHash<QByteArray, QString>& keyOfName, QStringList& keys)
{
    try {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT DISTINCT [SpeciesName] FROM [Species]") + Where(filter)
                    + QStringLiteral(" ORDER BY [SpeciesName]"),
                dao::dbReadOnly);
        if (rs.IsEOF()) {
            rs.Close();
            ui::Message(QStringLiteral("Error 634540: No valid records!"));
            return false;
        }
        const QHash<QString, Taxon> taxa = level == 10 ? QHash<QString, Taxon>() : ReadTaxa(db);
        std::vector<std::pair<QString, QString>> keyOfEachName;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const dao::Value value = rs.GetFieldValue(0);
            // A record without name was never given a key.
            if (value.IsNull())
                continue;
            const QString name = value.ToText();
            QString key = name;
            if (level != 10) {
                const auto it = taxa.constFind(name.toCaseFolded());
                key = it == taxa.constEnd() ? QString() : KeyOfTaxon(level, *it, withAuthors, onlyAccepted);
            }
            if (key.isEmpty())
                key = QStringLiteral("zzz");
            keyOfName.insert(EngineFolded(name), key);
            keyOfEachName.emplace_back(name, key);
        }
        rs.Close();
        if (!WriteLevelKeys(db, filter, keyOfEachName))
            return false;
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 634539:\n") + e.Description());
        return false;
    }
    // Distinct and ascending as the engine compares them; of keys that differ only in the
    // case of ASCII letters the first, in name order, stands for all.
    QHash<QByteArray, QString> distinct;
    for (auto it = keyOfName.cbegin(); it != keyOfName.cend(); ++it) {
        const QByteArray folded = EngineFolded(*it);
        if (!distinct.contains(folded))
            distinct.insert(folded, *it);
    }
    std::vector<std::pair<QByteArray, QString>> sorted;
    for (auto it = distinct.cbegin(); it != distinct.cend(); ++it)
        sorted.emplace_back(it.key(), it.value());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [folded, key] : sorted)
        keys << key;
    if (keys.isEmpty()) {
        ui::Message(QStringLiteral("Error 634545: No valid records!"));
        return false;
    }
    return true;
}

void Put(CTableau& t, int row, int column, const QString& text, CTableau::Colour colour, int left, int width)
{
    t.SetCellText(row, column, text);
    t.SetCellColour(row, column, colour);
    t.SetCellRect(row, column, CRectL{left, 16 * row + 16, left + width, 16 * row + 32});
}

struct Cell {
    int count = 0;
    double cover = 0;
    long long abundance = 0;
};

} // namespace

bool CrossTableSpeciesVersusReleves(CSpeciesFormView& view, const QString& filter, int level, int content,
                                    bool plotNumberFirst, bool keysInRows, bool withAuthors, bool onlyAccepted,
                                    const QString& fileName, bool show, const QString& title)
{
    ui::WaitCursor wait;
    CTableau& table = view.KitTableau();
    int rows = 0, columns = 0;
    if (!BuildSpeciesRelevesTable(filter, level, content, plotNumberFirst, keysInRows, withAuthors, onlyAccepted,
                                  title, table, rows, columns))
        return true;
    return ShowOrWrite(view, table, rows, columns, show, fileName);
}

bool BuildSpeciesRelevesTable(const QString& filter, int level, int content, bool plotNumberFirst, bool keysInRows,
                              bool withAuthors, bool onlyAccepted, const QString& title, CTableau& table, int& rows,
                              int& columns)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    QHash<QByteArray, QString> keyOfName;
    QStringList keys;
    const LevelKeysCleared cleared(db, filter);
    if (!TaxonLevelKeys(level, withAuthors, onlyAccepted, filter, db, keyOfName, keys))
        return false;
    const int n = int(keys.size());
    QHash<QByteArray, int> keyIndex;
    for (int k = 0; k < n; ++k)
        keyIndex.insert(EngineFolded(keys[k]), k);

    // Relevés, in the chosen order.
    struct Releve {
        QString plot, date;
    };
    std::vector<Releve> releves;
    QHash<QString, int> releveIndex;
    auto releveKey = [](const QString& plot, const QString& date) { return plot.toCaseFolded() + u'\x1f' + date.toCaseFolded(); };
    try {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT DISTINCT [PlotNumber],[Date] FROM [Species]") + Where(filter)
                    + (plotNumberFirst ? QStringLiteral(" ORDER BY [PlotNumber],[Date]") : QStringLiteral(" ORDER BY [Date],[PlotNumber]")),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // An empty date is one relevé whether it is stored as Null or as empty text.
            Releve r{CCommonFunctions::VariantToText(rs.GetFieldValue(0)), CCommonFunctions::VariantToText(rs.GetFieldValue(1))};
            const QString key = releveKey(r.plot, r.date);
            if (releveIndex.contains(key))
                continue;
            releveIndex.insert(key, int(releves.size()));
            releves.push_back(r);
        }
        rs.Close();
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 620742:\n") + e.Description());
        return false;
    }
    if (releves.empty()) {
        ui::Message(QStringLiteral("Error 620743: No valid records!"));
        return false;
    }
    const int d = int(releves.size());

    // The key of every name of the filter, by the name as the engine compares it.
    QHash<QByteArray, int> keyOfFoldedName;
    keyOfFoldedName.reserve(keyOfName.size());
    for (auto it = keyOfName.cbegin(); it != keyOfName.cend(); ++it) {
        const auto k = keyIndex.constFind(EngineFolded(*it));
        if (k != keyIndex.constEnd())
            keyOfFoldedName.insert(it.key(), *k);
    }

    // The cells and the sums of every relevé, from one reading of the records.
    std::unordered_map<quint64, Cell> cellOf;
    std::vector<Cell> sums(static_cast<size_t>(d));
    try {
        // One statement in the order of the records' keys, as a set of the table walks them;
        // each value as such a set gives it (texts of the text fields, the cover as a number).
        dao::detail::Statement rs(
            db.Handle(), dao::TranslateSql(QStringLiteral("SELECT [PlotNumber],[Date],[SpeciesName],[Birdview],"
                                                          "[Abundance] FROM [Species]")
                                           + Where(filter))
                             + QStringLiteral(" ORDER BY [Species].rowid"));
        auto text = [&rs](int i) { return rs.IsNull(i) ? dao::Value::Null() : dao::Value(rs.Text(i)); };
        sqlite3_stmt* const st = rs.Handle();
        auto bytesOf = [st](int i) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return QByteArrayView(p, p ? sqlite3_column_bytes(st, i) : 0);
        };
        // The records of a relevé mostly follow each other: its index is kept for the next,
        // while the plot number and date read as stored stay the same.
        QByteArray lastPlot, lastDate;
        bool lastPlotNull = false, lastDateNull = false;
        int lastReleve = -1;
        QByteArray folded;   // the name as the engine compares it
        while (rs.Step()) {
            const bool plotNull = rs.IsNull(0), dateNull = rs.IsNull(1);
            const QByteArrayView plotBytes = bytesOf(0), dateBytes = bytesOf(1);
            if (lastReleve == -1 || plotNull != lastPlotNull || dateNull != lastDateNull || plotBytes != lastPlot
                || dateBytes != lastDate) {
                const QString plot = CCommonFunctions::VariantToText(text(0));
                const QString date = CCommonFunctions::VariantToText(text(1));
                const auto r = releveIndex.constFind(releveKey(plot, date));
                lastReleve = r == releveIndex.constEnd() ? -2 : *r;
                lastPlot = plotBytes.toByteArray();
                lastDate = dateBytes.toByteArray();
                lastPlotNull = plotNull;
                lastDateNull = dateNull;
            }
            if (lastReleve < 0)
                continue;
            const double cover = rs.IsNull(3) ? 0.0 : rs.Double(3);
            long long abundance = 0;
            if (!rs.IsNull(4)) {
                const QString abundanceText = rs.Text(4);
                if (!abundanceText.isEmpty())
                    abundance = static_cast<long long>(LeadingNumber(abundanceText));
            }
            Cell& sum = sums[size_t(lastReleve)];
            ++sum.count;
            sum.cover += cover;
            sum.abundance += abundance;
            if (rs.IsNull(2))
                continue;
            // Valid UTF-8 is folded as stored; anything else as its text gives it.
            const QByteArrayView name = bytesOf(2);
            if (name.isValidUtf8()) {
                folded.resize(name.size());
                char* out = folded.data();
                for (qsizetype i = 0; i < name.size(); ++i) {
                    const char c = name[i];
                    out[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
                }
            } else {
                folded = EngineFolded(rs.Text(2));
            }
            const auto k = keyOfFoldedName.constFind(folded);
            if (k == keyOfFoldedName.constEnd())
                continue;
            Cell& c = cellOf[(quint64(quint32(lastReleve)) << 32) | quint32(*k)];
            ++c.count;
            c.cover += cover;
            c.abundance += abundance;
        }
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 634548:\n") + e.Description());
        return false;
    }
    // In the order of relevés and keys; in blocks, so that the cells written to the table
    // give their room back as it grows.
    std::deque<std::pair<std::pair<int, int>, Cell>> cells;
    // Each cell leaves the map as it is taken.
    for (auto it = cellOf.begin(); it != cellOf.end();) {
        const auto node = cellOf.extract(it++);
        cells.push_back({{int(node.key() >> 32), int(quint32(node.key()))}, node.mapped()});
    }
    std::unordered_map<quint64, Cell>().swap(cellOf);
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Header data of the relevés and their plots: the first record of each.
    QHash<QString, QString> releveNumbers;
    QHash<QString, std::array<QString, 3>> plotData;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [PlotNumber],[Date],[ReleveNumber] FROM [Releves] ORDER BY [ID]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString key = releveKey(rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToText());
            if (!releveNumbers.contains(key))
                releveNumbers.insert(key, rs.GetFieldValue(2).ToText());
        }
        rs.Close();
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [PlotNumber],[KavObs],[KavHa],[PlotSize] FROM [Plots] ORDER BY [ID]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString key = rs.GetFieldValue(0).ToText().toCaseFolded();
            if (plotData.contains(key))
                continue;
            plotData.insert(key, {rs.GetFieldValue(1).ToText(),
                                  rs.GetFieldValue(2).IsEmptyOrNull() ? QString() : num::Format("%d", rs.GetFieldValue(2).ToLong()),
                                  rs.GetFieldValue(3).IsEmptyOrNull() ? QString() : num::Format("%g", rs.GetFieldValue(3).ToDouble())});
        }
        rs.Close();
    }

    table.RemoveAllCells();
    const bool pairs = content == 5;
    const int width = pairs ? 2 : 1;
    Put(table, -1, 0, title, kLightBlue, 0, 1000);
    const char* captions[] = {"Plot number", "Date", "Releve number", "Obs ID", "Hectare", "Size"};
    for (int c = 0; c < 6; ++c)
        Put(table, 0, c, QString::fromLatin1(captions[c]), kSilver, 80 * c, 80);
    for (int k = 0; k < n; ++k)
        Put(table, 0, 6 + width * k, keys[k] == QLatin1String("zzz") ? QStringLiteral("-") : keys[k], kSilver, 480 + 100 * k, 100);
    const int sumColumn = 6 + width * n;
    const int sumLeft = 480 + 100 * n;
    if (content >= 2 && content <= 5) {
        Put(table, 0, sumColumn, pairs ? QStringLiteral("Sum cover") : QStringLiteral("Sum"), kSilver, sumLeft, 40);
        if (pairs)
            Put(table, 0, sumColumn + 1, QStringLiteral("Sum abundance"), kSilver, sumLeft + 40, 40);
    }
    auto cellTexts = [content](const Cell& c, QString& first, QString& second) {
        switch (content) {
        case 1: first = QStringLiteral("1"); break;
        case 2: first = QString::number(c.count); break;
        case 3: first = QString::number(c.abundance); break;
        case 4: first = Fixed2(c.cover); break;
        case 5:
            first = Fixed2(c.cover);
            second = QString::number(c.abundance);
            break;
        default: break;
        }
    };
    for (int r = 0; r < d; ++r) {
        const Releve& rel = releves[size_t(r)];
        const int row = r + 1;
        const auto plot = plotData.constFind(rel.plot.toCaseFolded());
        const QString header[] = {rel.plot, rel.date, releveNumbers.value(releveKey(rel.plot, rel.date)),
                                  plot == plotData.constEnd() ? QString() : (*plot)[0],
                                  plot == plotData.constEnd() ? QString() : (*plot)[1],
                                  plot == plotData.constEnd() ? QString() : (*plot)[2]};
        for (int c = 0; c < 6; ++c)
            Put(table, row, c, header[c], kSilver, 80 * c, 80);
        if (content >= 2 && content <= 5) {
            QString first, second;
            cellTexts(sums[size_t(r)], first, second);
            if (pairs) {
                Put(table, row, sumColumn, first, kLightBlue, sumLeft, 50);
                Put(table, row, sumColumn + 1, second, kWhite, sumLeft + 50, 50);
            } else {
                Put(table, row, sumColumn, first, kWhite, sumLeft, 100);
            }
        }
    }
    // Minimum, mean and maximum of every key column over the relevés that have a value,
    // read back from the texts of the cells as they are written.
    struct Figures {
        int count = 0;
        double sum = 0, low = DBL_MAX, high = -DBL_MAX;
        void Add(double v)
        {
            ++count;
            sum += v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    const bool withFigures = content >= 2 && content <= 5;
    std::vector<Figures> figures(withFigures ? static_cast<size_t>(sumColumn - 6) : 0);
    // The key cells: only those of keys that a relevé has.
    {
        QString first, second;
        for (; !cells.empty(); cells.pop_front()) {
            const auto [r, k] = cells.front().first;
            cellTexts(cells.front().second, first, second);
            if (pairs) {
                Put(table, r + 1, 6 + 2 * k, first, kLightBlue, 480 + 100 * k, 50);
                Put(table, r + 1, 7 + 2 * k, second, kWhite, 530 + 100 * k, 50);
            } else {
                Put(table, r + 1, 6 + k, first, kWhite, 480 + 100 * k, 100);
            }
            if (withFigures) {
                figures[size_t(width * k)].Add(TextValue(first));
                if (pairs)
                    figures[size_t(width * k + 1)].Add(TextValue(second));
            }
        }
    }
    if (withFigures) {
        const char* labels[] = {"Min (if present)", "Mean (if present)", "Max (if present)"};
        for (int i = 0; i < 3; ++i) {
            for (int c = 0; c < 5; ++c)
                Put(table, d + 1 + i, c, QString(), kSilver, 80 * c, 80);
            Put(table, d + 1 + i, 5, QString::fromLatin1(labels[i]), kSilver, 400, 80);
        }
        for (int column = 6; column < sumColumn; ++column) {
            const Figures& f = figures[size_t(column - 6)];
            const int k = (column - 6) / width;
            const int left = 480 + 100 * k + (pairs ? 50 * ((column - 6) % 2) : 0);
            const int w = pairs ? 50 : 100;
            Put(table, d + 1, column, f.count ? num::Format("%0.2f", f.low) : QString(), kWhite, left, w);
            Put(table, d + 2, column, f.count ? num::Format("%0.2f", f.sum / f.count) : QStringLiteral("0.00"), kWhite, left, w);
            Put(table, d + 3, column, f.count ? num::Format("%0.2f", f.high) : QString(), kWhite, left, w);
        }
    }
    rows = d + 7;
    columns = pairs ? 2 * n + 8 : n + 7;
    if (keysInRows) {
        CTableau moved;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                moved.SetCellText(c, r, table.GetCellText(r, c));
                moved.SetCellColour(c, r, table.GetCellColour(r, c));
            }
        const QString titleText = table.GetCellText(-1, 0);
        const CTableau::Colour titleColour = table.GetCellColour(-1, 0);
        const CRectL titleRect = table.GetCellRect(-1, 0);
        table.RemoveAllCells();
        std::swap(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                Put(table, r, c, moved.GetCellText(r, c), moved.GetCellColour(r, c), 100 * c, 100);
        table.SetCellText(-1, 0, titleText);
        table.SetCellColour(-1, 0, titleColour);
        table.SetCellRect(-1, 0, titleRect);
    }
    return true;
}

QString CrossTableSummaryText(int level, int content, bool order, bool orientation)
{
    static const char* const levelWords[] = {"families", "genera", "species", "intraspecific", "work names", "duration",
                                             "life form"};
    static const char* const contentWords[] = {"presence", "frequency", "Abundance", "cover", "cover&abundance"};
    QString levelWord, contentWord;
    if (level >= 6 && level <= 12)
        levelWord = QString::fromLatin1(levelWords[level - 6]);
    else
        ui::Message(QStringLiteral("Error 247325: No correct level found"));
    if (content >= 1 && content <= 5)
        contentWord = QString::fromLatin1(contentWords[content - 1]);
    else
        ui::Message(QStringLiteral("Error 247326: No correct cell content found"));
    QString text = levelWord + QStringLiteral(" | ") + contentWord + QStringLiteral(" | ");
    text += orientation ? levelWord + QStringLiteral(" vs. relevés | ") : QStringLiteral("relevés vs. ") + levelWord + QStringLiteral(" | ");
    text += order ? QStringLiteral("plot number - date") : QStringLiteral("date - plot number");
    return text;
}

// --- the dialog version -------------------------------------------------------------------

void OnCrossTableSpeciesRelevesDialog(CSpeciesFormView& view)
{
    const QString section = QStringLiteral("CSpeciesFormViewCTSpeciesReleves");
    CTableau levels, contents;
    for (int i = 0; i < 7; ++i) {
        levels.SetCellText(i, 0, QString::fromLatin1(kLevelListTexts[i]));
        levels.SetCellLong(i, 0, 6 + i);
    }
    for (int i = 0; i < 5; ++i) {
        contents.SetCellText(i, 0, QString::fromLatin1(kContentListTexts[i]));
        contents.SetCellLong(i, 0, 1 + i);
    }
    Profile profile;
    auto flag = [&](const char* key) { return profile.GetString(section, QString::fromLatin1(key), QStringLiteral("true")) == QLatin1String("true") ? 1 : 0; };
    CDialogCTSpeciesReleves dlg(&view);
    dlg.m_strTitle = QStringLiteral("Cross table species versus releves");
    dlg.m_strLabelOne = QStringLiteral("Select a level");
    dlg.m_strLabelTwo = QStringLiteral("Select a cell content");
    dlg.m_pListOne = &levels;
    dlg.m_nListOne = 7;
    dlg.m_pListTwo = &contents;
    dlg.m_nListTwo = 5;
    dlg.m_nFieldOne = profile.GetInt(section, QStringLiteral("FieldOne"), 0);
    dlg.m_nFieldTwo = profile.GetInt(section, QStringLiteral("FieldTwo"), 0);
    dlg.m_bPreview = flag("Preview");
    dlg.m_bCheckOne = flag("Sort");
    dlg.m_bCheckTwo = flag("Orientation");
    dlg.m_bCheckThree = flag("AuthorsInfo");
    dlg.m_bCheckFour = flag("OnlyAccepted");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    auto text = [](int v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    profile.WriteInt(section, QStringLiteral("FieldOne"), dlg.m_nFieldOne);
    profile.WriteInt(section, QStringLiteral("FieldTwo"), dlg.m_nFieldTwo);
    profile.WriteString(section, QStringLiteral("Preview"), text(dlg.m_bPreview));
    profile.WriteString(section, QStringLiteral("Sort"), text(dlg.m_bCheckOne));
    profile.WriteString(section, QStringLiteral("Orientation"), text(dlg.m_bCheckTwo));
    profile.WriteString(section, QStringLiteral("AuthorsInfo"), text(dlg.m_bCheckThree));
    profile.WriteString(section, QStringLiteral("OnlyAccepted"), text(dlg.m_bCheckFour));
    const bool show = dlg.m_bPreview != 0;
    QString fileName;
    if (!show) {
        do {
            fileName = CCommonFunctions::ChooseExportFileName(
                CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("CrossTableExport.txt"),
                QStringLiteral("txt"), section, QString());
            if (fileName == CCommonFunctions::kErrorCase)
                return;
        } while (fileName.isEmpty());
    }
    const int level = levels.GetCellLong(std::clamp(dlg.m_nFieldOne, 0, 6), 0);
    const int content = contents.GetCellLong(std::clamp(dlg.m_nFieldTwo, 0, 4), 0);
    CrossTableSpeciesVersusReleves(view, view.SpeciesSet() ? view.SpeciesSet()->m_strFilter : QString(), level, content,
                                   dlg.m_bCheckOne, dlg.m_bCheckTwo, dlg.m_bCheckThree, dlg.m_bCheckFour, fileName,
                                   show, dlg.m_strSummary);
}

// --- the batch version --------------------------------------------------------------------

namespace {

// The catalog column of a field named by its caption or its column name; false when the
// table has no such field, unless the field is to be taken as written (a text field of that
// name, so that the query names it as the request does).
bool CatalogField(const QString& table, const QString& field, QString& column, int& typeClass, bool asWritten)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 0);
    QString bare = field.trimmed();
    bare.remove(u'[').remove(u']');
    for (int r = 0; r < rows; ++r) {
        QString name = catalog.GetCellText(r, 1);
        name.remove(u'[').remove(u']');
        if (catalog.GetCellText(r, 0) == field.trimmed() || name.compare(bare, Qt::CaseInsensitive) == 0) {
            column = u'[' + name + u']';
            typeClass = catalog.GetCellLong(r, 11);
            return true;
        }
    }
    if (asWritten) {
        column = u'[' + bare + u']';
        typeClass = CCommonFunctions::kTypeText;
        return true;
    }
    ui::Message(QStringLiteral("The field ") + field + QStringLiteral(" is not a field of [") + table + QStringLiteral("]."));
    return false;
}

// The condition of one criterion through the filter builder (values quoted, quotes
// doubled); empty when it cannot be built.
QString CriterionOf(const QString& table, const QString& field, const QString& valueList, bool asWritten = false)
{
    QString column;
    int typeClass = 0;
    if (!CatalogField(table, field, column, typeClass, asWritten))
        return QString();
    const QString c = CCommonFunctions::BuildValueListCriterion(valueList, column, typeClass);
    return c == CCommonFunctions::kErrorCase ? QString() : c;
}

QString BatchFilterToSql(CSpeciesFormView& view, const CTableau& criteria)
{
    const QString kind = criteria.GetCellText(0, 0);
    int n = 0;
    while (!criteria.GetCellText(n + 1, 2).isEmpty() || !criteria.GetCellText(n + 1, 3).isEmpty())
        ++n;
    auto table = [&](int i) {
        QString t = criteria.GetCellText(i, 2);
        return t.remove(u'[').remove(u']');
    };
    if (kind == QLatin1String("Standard")) {
        if (table(1) != QLatin1String("Species")) {
            ui::Message(QStringLiteral("Error 825917: something to do!"));
            return QString();
        }
        QString sql;
        for (int i = 1; i <= n; ++i) {
            // A field [Species] lacks stays in the condition as written: the request's query fails.
            const QString c =
                CriterionOf(QStringLiteral("Species"), criteria.GetCellText(i, 3), criteria.GetCellText(i, 4), true);
            if (c.isEmpty())
                return QString();
            const bool negated = criteria.GetCellText(i, 1) == QLatin1String("NOT");
            sql += QStringLiteral("(") + (negated ? QStringLiteral("NOT(") : QString()) + c + u')' + (negated ? QStringLiteral(")") : QString());
            const QString connection = criteria.GetCellText(i, 5);
            if ((connection == QLatin1String("AND") || connection == QLatin1String("OR")) && i < n)
                sql += u' ' + connection + u' ';
        }
        return sql;
    }
    if (kind == QLatin1String("Extended")) {
        auto condition = [&](int i, QString& tableName) {
            tableName = CDBStructureFunctions::TranslateTableTerm(table(i), 1);
            QString c = CriterionOf(tableName, criteria.GetCellText(i, 3), criteria.GetCellText(i, 4));
            if (!c.isEmpty() && criteria.GetCellText(i, 1) == QLatin1String("NOT"))
                c = QStringLiteral("NOT(") + c + u')';
            return c;
        };
        QString t1, t2;
        const QString c1 = condition(1, t1);
        if (c1.isEmpty())
            return QString();
        const QString connection = criteria.GetCellText(1, 5);
        if (n >= 2 && (connection == QLatin1String("AND") || connection == QLatin1String("OR"))) {
            const QString c2 = condition(2, t2);
            if (c2.isEmpty())
                return QString();
            const QString e = view.Kit().BuildExtendedFilter(u'[' + t1 + u']', c1, u'[' + t2 + u']', c2, connection);
            return e == CCommonFunctions::kErrorCase ? QString() : e;
        }
        const QString e = view.Kit().MarkCondition(u'[' + t1 + u']', c1, QStringLiteral("SelectionTemp"));
        return e == CCommonFunctions::kErrorCase ? QString() : e;
    }
    ui::Message(QStringLiteral("Error 825918: something to do!"));
    return QString();
}

} // namespace

void OnCrossTableSpeciesRelevesBatch(CSpeciesFormView& view)
{
    const QString path = AskControlFile(
        QStringLiteral("Species"), QStringLiteral("ControlRequestSvR"), QStringLiteral("Cross table species vs. relevés"),
        QStringLiteral("This function helps to control requests of cross tables for species versus relevés. "
                       "Whereas the menu item 'Cross table species versus relevés (dialog)' "
                       "allows only the calculation of one set or one kind of data "
                       "this function allows several requests simultaneously. For the purpose "
                       "the parameters can be stored in a csv-file and this file can be called with this "
                       "dialog.\n\nMore see the help.\n"),
        QStringLiteral("CrossTableSpeciesRelevesBatch"), 160);
    if (path.isEmpty())
        return;
    ui::WaitCursor wait;
    enum { kFilter, kLevel, kContent, kOrder, kOrientation, kAuthors, kAcceptance, kFile };
    BatchSpec spec = FileSpec(245300);
    spec.keywords = {QStringLiteral("Filter"), QStringLiteral("Level"), QStringLiteral("CellContent"),
                     QStringLiteral("Order"), QStringLiteral("Orientation"), QStringLiteral("Authors"),
                     QStringLiteral("Acceptance"), QStringLiteral("FileName")};
    for (int k = 0; k < 8; ++k)
        spec.missing.push_back({k, QStringLiteral("Message %1: The keyword '").arg(245315 + k) + spec.keywords[k]
                                       + QStringLiteral("' can't be found.\nPlease, check your file.")});
    BatchFile file;
    if (!ReadBatchControlFile(path, spec, file))
        return;
    struct Request {
        QString filter, fileName;
        int level = -1, content = -1;
        bool order = true, orientation = true, authors = true, acceptance = true;
    };
    std::vector<Request> requests =
        BatchRequests<Request>(file, [&](Request& r, int keyword, const QString& cell) {
            switch (keyword) {
            case kFilter: r.filter = cell; break;
            case kLevel: {
                for (int i = 0; i < 7; ++i)
                    if (cell == QString::fromLatin1(kLevelListTexts[i]))
                        r.level = 6 + i;
                if (r.level < 0)
                    ui::Message(QStringLiteral("Error 245325: No correct level found: ") + cell);
                break;
            }
            case kContent: {
                for (int i = 0; i < 5; ++i)
                    if (cell == QString::fromLatin1(kContentListTexts[i]))
                        r.content = 1 + i;
                if (r.content < 0)
                    ui::Message(QStringLiteral("Error 245326: No correct cell content found: ") + cell);
                break;
            }
            case kOrder: r.order = cell == QLatin1String("true"); break;
            case kOrientation: r.orientation = cell == QLatin1String("true"); break;
            case kAuthors: r.authors = cell == QLatin1String("true"); break;
            case kAcceptance: r.acceptance = cell == QLatin1String("true"); break;
            case kFile: r.fileName = cell; break;
            default: ui::Message(QStringLiteral("Error 245327: No correct offset found!")); break;
            }
        });
    // A table that cannot be made or written is left out and the next request follows; after
    // a file that could not be written the run ends without "Done".
    bool allWritten = true;
    for (const Request& r : requests) {
        CTableau criteria;
        CCommonFunctions::ParseFilterExpression(r.filter, criteria);
        const QString condition = BatchFilterToSql(view, criteria);
        const QString title = CrossTableSummaryText(r.level, r.content, r.order, r.orientation);
        allWritten = CrossTableSpeciesVersusReleves(view, condition, r.level, r.content, r.order, r.orientation,
                                                    r.authors, r.acceptance, BatchOutputPath(r.fileName), false, title)
                     && allWritten;
    }
    if (allWritten)
        ui::Message(QStringLiteral("Done"));
}

} // namespace speciesanalyses
