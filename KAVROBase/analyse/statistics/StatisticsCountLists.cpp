#include "analyse/statistics/StatisticsInt.h"

#include "platform/Host.h"
#include "platform/Num.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <array>
#include <optional>

namespace {

QString NamesSql()
{
    return QStringLiteral("SELECT [SpeciesName] FROM [Species] WHERE ") + stats::Marked()
           + QStringLiteral(" GROUP BY +[SpeciesName] ORDER BY +[SpeciesName]");
}

QString CoversSql()
{
    return QStringLiteral("SELECT [SpeciesName],[Date],[Birdview] FROM [Species] WHERE ") + stats::Marked()
           + QStringLiteral(" ORDER BY +[Date],+[SpeciesName],+[ID]");
}

// Accepted species and the counts of the classes 1 to 8 of the marked records.
std::array<int, 9> CountMarked(dao::Database& readOnly, CTaxaSet& taxa)
{
    std::array<int, 9> c{};
    auto names = stats::Query(readOnly, NamesSql());
    if (stats::HasRecords(*names)) {
        c[0] = CountSpeciesOfIndexGroup(true, QString(), kLevelWorkNames, *names, taxa);
        for (int k = 1; k <= 8; ++k)
            c[size_t(k)] = CountSpeciesOfLifeFormClass(*names, taxa, k);
    }
    return c;
}

// The count rows: accepted, P+C, T+H+G, P, C, H, G, T, leaf, shoot, leaf or shoot.
std::array<int, 11> CountRows(const std::array<int, 9>& c)
{
    return {c[0], c[1] + c[2], c[5] + c[4] + c[3], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]};
}

const char* const kCountLabels[11] = {
    "#Species", "#(P+C)", "#(T+H+G)", "#P", "#C", "#H", "#G", "#T",
    "#(leaf c.=succ.)", "#(shoot c.=succ.)", "#(l. or s.)c.=succ.)",
};
const char* const kCoverLabels[10] = {
    "max cover(P+C)", "max cover(T+H+G)", "max cover(P)", "max cover(C)", "max cover(H)",
    "max cover(G)", "max cover(T)", "max cover(leaf c.=succ.)", "max cover(shoot c.=succ.)",
    "max cover(l. or s.)c.=succ.)",
};
// The classes of the cover rows, in row order.
constexpr int kCoverClasses[10] = {9, 10, 1, 2, 3, 4, 5, 6, 7, 8};

double ExactSize(int sizeCode)
{
    switch (sizeCode) {
    case 1: return 1.0;
    case 2: return 10.0;
    case 3: return 100.0;
    case 4: return 1000.0;
    default: return 0.0;
    }
}

struct Run {
    CTaxaSet taxa;
    dao::Database readOnly;
    CPlotsSet& plots;

    explicit Run(CPlotsSet& p) : plots(p)
    {
        stats::FilterPlots(plots, QString());
        taxa.Open();
        stats::OpenReadOnly(readOnly);
    }
    ~Run()
    {
        if (plots.IsOpen())
            plots.Close();
    }
};

} // namespace

int ListSpeciesCountsByObservatory(const QStringList& observatories, CPlotsSet& plots,
                                   CellMap& cells)
{
    stats::MarkedPlotsScope marks;
    Run run(plots);
    cells.Add(0, 0, QStringLiteral("Observ"));
    for (int r = 0; r < 11; ++r)
        cells.Add(r + 1, 0, QString::fromLatin1(kCountLabels[r]));
    int column = 2;
    for (const QString& observatory : observatories) {
        cells.Add(0, column, observatory + u' ' + CStammDatenFunktionen::ObservatoryName(observatory));
        stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, QString()));
        MarkSpeciesOfPlots(plots, false);
        const auto rows = CountRows(CountMarked(run.readOnly, run.taxa));
        for (int r = 0; r < 11; ++r)
            cells.Add(r + 1, column, num::Format("%d", rows[size_t(r)]));
        ++column;
    }
    return 2 + int(observatories.size());
}

void ListSpeciesCountsAndCoversByRankedPlots(int sizeCode, const QStringList& observatories,
                                             CPlotsSet& plots, CellMap& cells)
{
    stats::MarkedPlotsScope marks;
    Run run(plots);
    int b = 0;
    for (const QString& observatory : observatories) {
        cells.Add(b, 0, QStringLiteral("Observ"));
        cells.Add(b + 1, 0, QStringLiteral("Rank"));
        for (int r = 0; r < 11; ++r)
            cells.Add(b + 2 + r, 0, QString::fromLatin1(kCountLabels[r]));
        for (int r = 0; r < 10; ++r)
            cells.Add(b + 13 + r, 0, QString::fromLatin1(kCoverLabels[r]));
        cells.Add(b + 23, 0, QStringLiteral("----"));
        cells.Add(b, 2, observatory + u' ' + CStammDatenFunktionen::ObservatoryName(observatory));

        for (int rank = 1; rank <= 20; ++rank) {
            const int column = rank + 1;
            stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, QString())
                                          + QStringLiteral(" AND [PlotSize]=")
                                          + num::Format("%0.1f", ExactSize(sizeCode))
                                          + QStringLiteral(" AND [KavRank]=") + num::Format("%d", rank));
            cells.Add(b + 1, column, num::Format("%d", rank));
            std::array<int, 9> counts{};
            std::array<double, 10> covers;
            covers.fill(-1.0);
            if (stats::HasRecords(plots)) {
                MarkSpeciesOfPlots(plots, false);
                counts = CountMarked(run.readOnly, run.taxa);
                covers.fill(0.0);
                auto records = stats::Query(run.readOnly, CoversSql());
                if (stats::HasRecords(*records))
                    for (int r = 0; r < 10; ++r)
                        covers[size_t(r)] = MaxCoverOfLifeFormClass(*records, run.taxa, kCoverClasses[r]);
            }
            const auto rows = CountRows(counts);
            for (int r = 0; r < 11; ++r)
                cells.Add(b + 2 + r, column, num::Format("%d", rows[size_t(r)]));
            for (int r = 0; r < 10; ++r)
                cells.Add(b + 13 + r, column, num::Format("%f", covers[size_t(r)]));
        }
        b += 24;
    }
}

namespace {


std::pair<int, int> CountPAndCSpeciesOfYear(dao::Database& readOnly, CTaxaSet& taxa, int year)
{
    auto names = stats::Query(readOnly, QStringLiteral("SELECT [SpeciesName],[Date] FROM [Species] WHERE ")
                                            + stats::MarkedOfYear(num::Format("%d", year))
                                            + QStringLiteral(" ORDER BY +[SpeciesName],+[ID]"));
    if (!stats::HasRecords(*names))
        return {-1, -1};
    return {CountSpeciesOfLifeFormClass(*names, taxa, 1), CountSpeciesOfLifeFormClass(*names, taxa, 2)};
}

std::pair<double, double> MaxCoverPAndCOfYear(dao::Database& readOnly, CTaxaSet& taxa, int year)
{
    auto records = stats::Query(readOnly, QStringLiteral("SELECT [SpeciesName],[Date],[Birdview] FROM [Species] WHERE ")
                                              + stats::MarkedOfYear(num::Format("%d", year))
                                              + QStringLiteral(" ORDER BY +[Date],+[SpeciesName],+[ID]"));
    if (!stats::HasRecords(*records))
        return {-1.0, -1.0};
    return {MaxCoverOfLifeFormClass(*records, taxa, 1), MaxCoverOfLifeFormClass(*records, taxa, 2)};
}

// A step without value is an empty cell, and so is any value of -1000 or less (the value
// that marks a step without value).
QString CountText(const std::optional<long long>& v)
{
    return v && *v > -1000 ? num::Format("%d", *v) : QString();
}

QString CoverText(const std::optional<double>& v)
{
    return v && *v > -1000.0 ? num::Format("%f", *v) : QString();
}

bool FillRankedPlotIncrease(int sizeCode, int fromYear, int toYear, const QString& observatory,
                            int rankRow, CPlotsSet& plots, dao::Database& readOnly, CTaxaSet& taxa,
                            CellMap& cells)
{
    const long long steps = (long long)toYear - fromYear;
    if (steps > 50) {
        ui::Message(QStringLiteral("Error 203989: Sorry, there are too many years in the time span.\n"
                                   "KAVROBase can momentarily work with maximal 50 years."));
        return false;
    }
    if (toYear < fromYear) {
        ui::Message(QStringLiteral("Error 205989: Sorry, the from year has to be lesser than the to-year.\n"
                                   "Please check your input."));
        return false;
    }
    const int N = int(steps);
    for (int rank = 1; rank <= 20; ++rank) {
        const int column = rank + 1;
        stats::FilterPlots(plots, stats::ObservatoryFilter(observatory, PlotSizeClause(sizeCode))
                                      + QStringLiteral(" AND [KavRank]=") + num::Format("%d", rank));
        std::vector<std::optional<long long>> countSteps(static_cast<size_t>(N));
        std::vector<std::optional<double>> coverSteps(static_cast<size_t>(N));
        std::optional<long long> countSum;
        std::optional<double> coverSum;
        if (stats::HasRecords(plots)) {
            MarkSpeciesOfPlots(plots, false);
            countSum = 0;
            auto [pp, cp] = CountPAndCSpeciesOfYear(readOnly, taxa, fromYear);
            for (int i = 0; i < N; ++i) {
                const auto [pc, cc] = CountPAndCSpeciesOfYear(readOnly, taxa, fromYear + i + 1);
                if (pc >= 0 && pp >= 0 && cc >= 0 && cp >= 0) {
                    countSteps[size_t(i)] = (pc + cc) - (pp + cp);
                    *countSum += *countSteps[size_t(i)];
                }
                pp = pc;
                cp = cc;
            }
            coverSum = 0.0;
            auto [pv, cv] = MaxCoverPAndCOfYear(readOnly, taxa, fromYear);
            for (int i = 0; i < N; ++i) {
                const auto [pn, cn] = MaxCoverPAndCOfYear(readOnly, taxa, fromYear + i + 1);
                if (pn >= 0.0 && pv >= 0.0 && cn >= 0.0 && cv >= 0.0) {
                    coverSteps[size_t(i)] = (pn + cn) - (pv + cv);
                    *coverSum += *coverSteps[size_t(i)];
                }
                pv = pn;
                cv = cn;
            }
        }
        cells.Add(rankRow, column, num::Format("%d", rank));
        for (int i = 0; i < N; ++i)
            cells.Add(rankRow + 1 + i, column, CountText(countSteps[size_t(i)]));
        cells.Add(rankRow + 1 + N, column, CountText(countSum));
        for (int i = 0; i < N; ++i)
            cells.Add(rankRow + 2 + N + i, column, CoverText(coverSteps[size_t(i)]));
        cells.Add(rankRow + 2 + 2 * N, column, CoverText(coverSum));
    }
    return true;
}

} // namespace

bool ListSpeciesIncreaseByRankedPlots(int sizeCode, int fromYear, int toYear,
                                      const QStringList& observatories, CPlotsSet& plots,
                                      CellMap& cells)
{
    stats::MarkedPlotsScope marks;
    Run run(plots);
    const int N = std::max(0, toYear - fromYear);
    int b = 0;
    for (const QString& observatory : observatories) {
        cells.Add(b, 0, QStringLiteral("Observatory: ") + observatory + u' '
                            + CStammDatenFunktionen::ObservatoryName(observatory));
        cells.Add(b + 1, 0, QStringLiteral("Rank"));
        if (N <= 50) {
            for (int i = 0; i < N; ++i) {
                const int y = fromYear + i;
                cells.Add(b + 2 + i, 0, num::Format("#(P+C)Increase%dto%d", y, y + 1));
                cells.Add(b + 3 + N + i, 0, num::Format("cover(P+C)Increase%dto%d", y, y + 1));
            }
            cells.Add(b + 2 + N, 0, QStringLiteral("#(P+C)Increase sum"));
            cells.Add(b + 3 + 2 * N, 0, QStringLiteral("cover(P+C)Increase sum"));
        }
        if (!FillRankedPlotIncrease(sizeCode, fromYear, toYear, observatory, b + 1, plots,
                                    run.readOnly, run.taxa, cells))
            return false;
        b += 2 * N + 5;
    }
    return true;
}
