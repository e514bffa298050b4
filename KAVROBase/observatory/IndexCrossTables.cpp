// The diversity-index cross tables of one observatory: hectares (or ranks) versus years
// for one kind of data, computed by the statistics' observatory index table, with the
// mean, minimum and maximum of every row, year column and the whole table.

#include "ObservatoryAnalyses.h"

#include "plots/PlotsFormView.h"
#include "analyse/commands/BatchControlFile.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace observatory;

namespace {

// Count, sum, minimum and maximum of the values >= 0 that were added.
struct Figures {
    int count = 0;
    double sum = 0.0;
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
    void Add(double v)
    {
        if (v < 0)
            return;
        ++count;
        sum += v;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    QString Mean() const { return count ? num::Format("%0.4f", sum / count) : QStringLiteral("-1.0000"); }
    QString Min() const { return count ? num::Format("%0.4f", min) : QStringLiteral("-1.0000"); }
    QString Max() const { return count ? num::Format("%0.4f", max) : QStringLiteral("-1.0000"); }
};

int LargestRow(const CellMap& map)
{
    int r = 0;
    for (const auto& [position, text] : map.Cells())
        r = std::max(r, position.first);
    return r;
}

int LargestColumn(const CellMap& map)
{
    int c = 0;
    for (const auto& [position, text] : map.Cells())
        c = std::max(c, position.second);
    return c;
}

bool HasAllYearsColumn(const CellMap& map, int lastColumn)
{
    for (int c = 0; c <= lastColumn; ++c)
        if (map.Text(1, c) == QLatin1String("all shown years"))
            return true;
    return false;
}

// The three statistics rows below row R: labels, empty columns 1 to 3, the column figures
// of the year columns and the overall figures in the three statistics columns.
void StatisticsRows(CellMap& result, int R, int C, const std::vector<Figures>& columns, int firstYear,
                    const Figures& overall)
{
    const char* labels[] = {"mean", "min", "max"};
    for (int k = 0; k < 3; ++k) {
        result.Add(R + 1 + k, 0, QString::fromLatin1(labels[k]));
        for (int c = 1; c <= 3; ++c)
            result.Add(R + 1 + k, c, QString());
    }
    for (size_t j = 0; j < columns.size(); ++j) {
        const int c = firstYear + int(j);
        result.Add(R + 1, c, columns[j].Mean());
        result.Add(R + 2, c, columns[j].Min());
        result.Add(R + 3, c, columns[j].Max());
    }
    result.Add(R + 1, C - 2, overall.Mean());
    result.Add(R + 2, C - 1, overall.Min());
    result.Add(R + 3, C, overall.Max());
}

void RowFigures(CellMap& result, int r, int C, const Figures& row)
{
    result.Add(r, C - 2, row.Mean());
    result.Add(r, C - 1, row.Min());
    result.Add(r, C, row.Max());
}

// The raw table of a cover kind in the layout of the index kinds: its rows carry no
// value over all years, so the "all shown years" header goes and the statistics move
// one column left; every hectare row then enters the statistics.
CellMap WithoutAllYearsHeader(const CellMap& raw)
{
    const int C = LargestColumn(raw);
    int at = -1;
    for (int c = 0; c <= C; ++c)
        if (raw.Text(1, c) == QLatin1String("all shown years"))
            at = c;
    if (at < 0)
        return raw;
    CellMap out;
    for (const auto& [position, text] : raw.Cells()) {
        const auto [r, c] = position;
        if (r == 1 && c == at)
            continue;
        out.Add(r, r == 1 && c > at ? c - 1 : c, text);
    }
    return out;
}

// Column edges: the four first columns, one per year, then the tail of the layout.
std::vector<int> IndexEdges(int years, bool withAllYears)
{
    std::vector<int> edges = {90, 120, 180, 230};
    for (int k = 0; k < years; ++k)
        edges.push_back(280 + 60 * k);
    const int x = 280 + 60 * years;
    if (withAllYears)
        edges.insert(edges.end(), {x + 20, x + 70, x + 120, x + 170});
    else
        edges.insert(edges.end(), {x - 10, x + 40, x + 90});
    return edges;
}

void NotANumber(const QString& what, const QString& text)
{
    ui::Message(QStringLiteral("The ") + what + QStringLiteral(" \"") + text
                    + QStringLiteral("\" is not a number.\nThe job will be terminated."),
                ui::Buttons::Ok, ui::Icon::Warning);
}

QString NumberText(double v)
{
    return num::Format("%.17g", v);
}

} // namespace

// --- statistics ---

void CPlotsFormView::AddIndexStatistics(const CellMap& raw, CellMap& result)
{
    const int R = LargestRow(raw);
    const int C = LargestColumn(raw);
    const bool allYears = HasAllYearsColumn(raw, C);
    result.Add(0, 0, raw.Text(0, 0));
    for (int c = 0; c <= C; ++c)
        result.Add(1, c, raw.Text(1, c));
    const int lastYear = allYears ? C - 4 : C - 3;
    const int lastHectare = allYears ? R - 1 : R;
    std::vector<Figures> columns(size_t(std::max(0, lastYear - 3)));
    Figures overall;
    for (int r = 2; r <= R; ++r) {
        for (int c = 0; c <= 3; ++c)
            result.Add(r, c, raw.Text(r, c));
        Figures row;
        for (int c = 4; c <= lastYear; ++c) {
            const QString text = raw.Text(r, c);
            result.Add(r, c, text);
            const double v = num::LeadingDouble(text);
            row.Add(v);
            if (r <= lastHectare) {
                columns[size_t(c - 4)].Add(v);
                overall.Add(v);
            }
        }
        if (allYears)
            result.Add(r, C - 3, raw.Text(r, C - 3));
        RowFigures(result, r, C, row);
    }
    StatisticsRows(result, std::max(R, 1), C, columns, 4, overall);
}

void CPlotsFormView::Calculate_IdentRatesOrZ_Values(const QString& kindOfData, const CellMap& a, const CellMap& b,
                                                    CellMap& result)
{
    const bool z = kindOfData == QLatin1String("Z-value index");
    const bool rate = kindOfData == QLatin1String("Identification rate");
    if (!z && !rate)
        ui::Message(QStringLiteral("Error 201289: Wrong kind of data in function Calculate_IdentRatesOrZ_Values"));
    const char* format = z ? "%0.4f" : "%0.2f";
    const int R = LargestRow(a);
    const int C = LargestColumn(a);
    result.Add(0, 0, a.Text(0, 0));
    for (int c = 0; c <= C; ++c)
        result.Add(1, c, a.Text(1, c));
    // The value of a cell, unrounded; -1 where it has none.
    auto value = [&](int r, int c) {
        const double x = num::LeadingDouble(a.Text(r, c));
        const double y = num::LeadingDouble(b.Text(r, c));
        if (z)
            return x > 0 && y > 0 ? (std::log(y) - std::log(x)) / std::log(10.0) : -1.0;
        return x > 0 ? y * 100 / x : -1.0;
    };
    std::vector<Figures> columns(size_t(std::max(0, C - 7)));
    Figures overall;
    for (int r = 2; r <= R; ++r) {
        for (int c = 0; c <= 3; ++c)
            result.Add(r, c, a.Text(r, c));
        Figures row;
        for (int c = 4; c <= C - 4; ++c) {
            const double v = value(r, c);
            const QString text = z || rate ? num::Format(format, v) : QString();
            result.Add(r, c, text);
            if (text.isEmpty())
                continue;
            row.Add(v);
            // The column figures take the values as written.
            if (r <= R - 1) {
                columns[size_t(c - 4)].Add(num::LeadingDouble(text));
                overall.Add(num::LeadingDouble(text));
            }
        }
        if (C >= 7)
            result.Add(r, C - 3, z || rate ? num::Format(format, value(r, C - 3)) : QString());
        RowFigures(result, r, C, row);
    }
    StatisticsRows(result, std::max(R, 1), C, columns, 4, overall);
}

// --- one request ---

bool CPlotsFormView::IndicesPerObservatory(const QString& observatory, bool hectares, const QString& hectareList,
                                           const QString& yearList, const QString& plotSize,
                                           const QString& kindOfData, bool listOfRecords, bool toView,
                                           const QString& fileName)
{
    ui::WaitCursor wait;
    const QString size = plotSize;
    std::optional<double> sizeValue;
    if (!size.isEmpty()) {
        sizeValue = num::ToDouble(size);
        if (!sizeValue) {
            NotANumber(QStringLiteral("plot size"), plotSize);
            return true;
        }
    }
    const QString obs = dao::QuoteText(observatory);
    QStringList hectareIds;
    QStringList years;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        std::vector<std::pair<QString, QString>> items;
        if (!ParseRanges(hectareList, items))
            return true;
        const QString column = hectares ? QStringLiteral("[KavHa]") : QStringLiteral("[KavRank]");
        for (const auto& [lower, upper] : items) {
            if (lower == upper) {
                hectareIds << lower;
                continue;
            }
            const std::optional<double> from = num::ToDouble(lower);
            const std::optional<double> to = num::ToDouble(upper);
            if (!from || !to) {
                NotANumber(hectares ? QStringLiteral("hectare") : QStringLiteral("rank"), !from ? lower : upper);
                return true;
            }
            QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM [Plots] WHERE [KavObs]=") + obs
                          + QStringLiteral(" AND ") + column + QStringLiteral(">=") + NumberText(*from)
                          + QStringLiteral(" AND ") + column + QStringLiteral("<=") + NumberText(*to);
            if (sizeValue)
                sql += QStringLiteral(" AND [PlotSize]=") + NumberText(*sizeValue);
            sql += QStringLiteral(" GROUP BY [KavObs],") + column + QStringLiteral(" ORDER BY ") + column;
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot, sql, dao::dbReadOnly);
            for (; !rs.IsEOF(); rs.MoveNext())
                hectareIds << num::Format("%d", rs.GetFieldValue(0).ToLong());
            rs.Close();
        }
        if (!hectares) {
            CPlotsSet plots;
            plots.m_strFilter = QStringLiteral("[KavObs]=") + obs;
            plots.m_strSort = QStringLiteral("[KavRank]");
            plots.Open();
            for (QString& entry : hectareIds) {
                const std::optional<double> rank = num::ToDouble(entry);
                if (rank && plots.FindFirst(QStringLiteral("[KavRank]=") + NumberText(*rank)))
                    entry = num::Format("%d", plots.m_KavHa);
            }
            plots.Close();
        }
        if (!ParseRanges(yearList, items))
            return true;
        for (const auto& [lower, upper] : items) {
            if (lower == upper) {
                if (!years.contains(lower))
                    years << lower;
                continue;
            }
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT [Species].[Date] FROM [Species] INNER JOIN [Plots] ON "
                                   "[Species].[PlotNumber]=[Plots].[PlotNumber] WHERE [Plots].[KavObs]=")
                        + obs + QStringLiteral(" AND [Species].[Date]>=") + dao::QuoteText(lower.left(4))
                        + QStringLiteral(" AND [Species].[Date]<") + dao::QuoteText(upper.left(4) + "9999")
                        + QStringLiteral(" GROUP BY [Plots].[KavObs],[Species].[Date] ORDER BY [Species].[Date]"),
                    dao::dbReadOnly);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString year = rs.GetFieldValue(0).ToText().left(4);
                if (!years.contains(year))
                    years << year;
            }
            rs.Close();
        }
    }

    CellMap result;
    const IndexGroup group = GroupOfKind(kindOfData);
    // The counting kinds need a year; without one the computation would end without a word.
    if (years.isEmpty() && group == IndexGroup::Count) {
        ui::Message(QStringLiteral("Message 741258: No entries matching the criteria."));
        return true;
    }
    auto compute = [&](bool identified, CellMap& cells, const QString& sizeText) {
        CPlotsSet plots;
        CSpeciesSet species;
        return ComputeObservatoryIndex(observatory, identified, kindOfData, hectareIds, years, plots, &species, cells,
                                       sizeText);
    };
    if (group == IndexGroup::Index || kindOfData == QLatin1String("Species (richness, total)")) {
        CellMap raw;
        if (!compute(false, raw, size))
            return true;
        AddIndexStatistics(raw, result);
    } else if (kindOfData == QLatin1String("Identification rate")) {
        CellMap a, b;
        if (!compute(false, a, size) || !compute(true, b, size))
            return true;
        Calculate_IdentRatesOrZ_Values(kindOfData, a, b, result);
    } else if (kindOfData == QLatin1String("Z-value index")) {
        CellMap a, b;
        if (!compute(false, a, size))
            return true;
        if (size == QLatin1String("10000")) {
            ui::Message(QStringLiteral("Error 329189: under construction!"));
            return true;
        }
        if ((size == QLatin1String("100") || size == QLatin1String("1000")) && !compute(false, b, size + u'0'))
            return true;
        Calculate_IdentRatesOrZ_Values(kindOfData, a, b, result);
    } else if (group == IndexGroup::Cover) {
        CellMap raw;
        if (!compute(true, raw, size))
            return true;
        AddIndexStatistics(WithoutAllYearsHeader(raw), result);
    } else if (group == IndexGroup::Count) {
        CellMap raw;
        if (!compute(true, raw, size))
            return true;
        AddIndexStatistics(raw, result);
    }

    const std::vector<int> edges = IndexEdges(int(years.size()), group == IndexGroup::Count);
    if (listOfRecords) {
        ShowIndexCellsAsRecordList(result, observatory, 321, size);
        return true;
    }
    return OutputIndexCrossTable(result, 321, edges, toView, fileName);
}

// --- output ---

bool CPlotsFormView::OutputIndexCrossTable(const CellMap& result, int layout, const std::vector<int>& edges,
                                           bool toView, const QString& fileName)
{
    CZelle hint;
    FillTableauFromCellMap(*m_pTableau, hint, result, layout, edges, true);
    if (toView) {
        ShowInAnalysesView(hint, this, GetDocument());
        return true;
    }
    return CCommonFunctions::WriteTableauToFile(*m_pTableau, hint.m_nRows, hint.m_nColumns,
                                         speciesanalyses::BatchOutputPath(fileName), QStringLiteral(";"), true, true);
}

void CPlotsFormView::ShowIndexCellsAsRecordList(const CellMap& result, const QString& observatory, int layout,
                                                const QString& plotSize)
{
    CTableau& table = *m_pTableau;
    table.RemoveAllCells();
    int line = 0;
    for (const auto& [position, text] : result.Cells()) {
        const auto [r, c] = position;
        if (r <= 1 || c <= 0)
            continue;
        const QString cells[] = {observatory, result.Text(r, 0), plotSize, result.Text(1, c), text};
        for (int k = 0; k < 5; ++k) {
            table.SetCellText(line, k + 1, cells[k]);
            table.SetCellRect(line, k + 1, CRectL{50 * k, 16 * line, 50 * k + 50, 16 * line + 16});
            table.SetCellColour(line, k + 1, CTableau::kDefaultColour);
        }
        ++line;
    }
    CZelle hint;
    hint.m_pTableau = &table;
    hint.m_nRows = line;
    hint.m_nColumns = 6;
    hint.m_nCode = layout;
    ShowInAnalysesView(hint, this, GetDocument());
}
