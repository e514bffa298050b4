// The diversity-index cross tables per observatory (species richness of every hectare
// and year, with the all-years column, the all-hectares row and the statistics; the cover
// of the annual species of every hectare and year) against plain SQLite doing the same
// aggregation in one grouped statement, on 100 observatories x 100 hectares (one 100 m²
// plot each) x 10 years x 5 species records (500,000), every third name an annual taxon.
// KAVRO_BENCH_OBSERVATORIES sets how many observatories' tables are made (default 100);
// the database always holds all of them. The plain side writes the marks the tables leave,
// observatory by observatory, before its statement. Prints "ratio <name> <value>".
#include "BenchSupport.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"
#include "dao/Database.h"
#include "plots/PlotsFormView.h"
#include "schema/PlotsSet.h"
#include "schema/SpeciesSet.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kObservatories = 100;
constexpr int kHectares = 100;
constexpr int kYears = 10;
constexpr int kNames = 300;
constexpr int kPerPlotYear = 5;
const int kTables = bench::EnvInt("KAVRO_BENCH_OBSERVATORIES", kObservatories);

QString ObservatoryId(int o) { return QString::asprintf("%d", o + 1); }
QString Year(int y) { return QString::number(2001 + y); }

// Per hectare and year, per hectare over all years, per year over all hectares and over
// everything, of the first kTables observatories.
const char* const kPlainIndex =
    "WITH r AS (SELECT p.KavObs AS o, p.KavHa AS h, substr(s.Date,1,4) AS y, s.SpeciesName AS n FROM Species s "
    "JOIN Plots p ON p.PlotNumber=s.PlotNumber WHERE p.PlotSize=100 AND CAST(p.KavObs AS INTEGER)<=?1) "
    "SELECT o, h, y, COUNT(DISTINCT n) FROM r GROUP BY o, h, y UNION ALL "
    "SELECT o, h, NULL, COUNT(DISTINCT n) FROM r GROUP BY o, h UNION ALL "
    "SELECT o, NULL, y, COUNT(DISTINCT n) FROM r GROUP BY o, y UNION ALL "
    "SELECT o, NULL, NULL, COUNT(DISTINCT n) FROM r GROUP BY o";

// The cover of the annual species per hectare and year of the first kTables observatories.
const char* const kPlainCover =
    "SELECT p.KavObs, p.KavHa, substr(s.Date,1,4), SUM(s.Birdview) FROM Species s "
    "JOIN Plots p ON p.PlotNumber=s.PlotNumber JOIN Taxa t ON t.SpeciesName=s.SpeciesName "
    "WHERE p.PlotSize=100 AND CAST(p.KavObs AS INTEGER)<=?1 AND t.Duration IN ('annual','ann. occ. per.') "
    "GROUP BY 1, 2, 3";

struct Fixture : bench::StructureDatabase {
    QStringList hectares;
    QStringList years;
    dao::Database session;   // the open document's connection, as in the program

    Fixture()
    {
        for (int h = 0; h < kHectares; ++h)
            hectares << QString::number(h);
        for (int y = 0; y < kYears; ++y)
            years << Year(y);
        Fill([](sqlite3* db) {
            bench::RowInsert obs(db, "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,?)");
            for (int o = 0; o < kObservatories; ++o)
                obs.Text(bench::Code("", o + 1)).Text(bench::Code("Observatory ", o + 1)).Run();
            std::vector<std::string> names;
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            bench::RowInsert taxon(db, "INSERT INTO Taxa(SpeciesName,Duration) VALUES(?,?)");
            for (int n = 0; n < kNames; ++n) {
                names.emplace_back(bench::Code("Genus", n / 10, 2, bench::Code(" ep", n, 3)));
                name.Text(names.back()).Run();
                taxon.Text(names.back()).Text(n % 3 == 0 ? "annual" : "perennial").Run();
            }
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber,KavObs,KavHa,KavRank,PlotSize) VALUES(?,?,?,?,100)");
            bench::RowInsert rel(db, "INSERT INTO Releves(PlotNumber,Date,ReleveNumber) VALUES(?,?,?)");
            bench::RowInsert sp(db, "INSERT INTO Species(PlotNumber,Date,SpeciesName,Birdview) VALUES(?,?,?,?)");
            for (int o = 0; o < kObservatories; ++o) {
                const bench::Code id("", o + 1);
                for (int h = 0; h < kHectares; ++h) {
                    const bench::Code number("O", o + 1, 3, bench::Code("-", h, 3));
                    plot.Text(number).Text(id).Int(h).Int(h % 20 + 1).Run();
                    const std::string dotted = std::string(std::string_view(number)) + '.';
                    for (int y = 0; y < kYears; ++y) {
                        const bench::Code date("", 2001 + y, 0, "0615");
                        rel.Text(number).Text(date).Text(bench::Code(dotted, 2001 + y, 0, "0615")).Run();
                        for (int k = 0; k < kPerPlotYear; ++k) {
                            const int n = (o * 31 + h * 17 + y * 7 + k * 53) % kNames;
                            sp.Text(number).Text(date).Text(names[size_t(n)]).Real(double((n * 13 + k) % 60) + 0.5).Run();
                        }
                    }
                }
            }
        });
        Analyze();
        session.Open(path);
        std::fprintf(stderr, "filled %lld ms (%d species records, %d tables)\n", Elapsed(),
                     kObservatories * kHectares * kYears * kPerPlotYear, kTables);
        OpenPlain(true);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

// The tables of one index for the first kTables observatories, with their statistics.
void IndexTables(benchmark::State& state, const QString& index)
{
    for (auto _ : state) {
        size_t cells = 0;
        for (int o = 0; o < kTables; ++o) {
            CPlotsSet plots;
            CSpeciesSet species;
            CellMap raw, result;
            if (!ComputeObservatoryIndex(ObservatoryId(o), false, index, F().hectares, F().years, plots, &species,
                                         raw, QStringLiteral("100"))) {
                state.SkipWithError("index table not complete");
                break;
            }
            CPlotsFormView::AddIndexStatistics(raw, result);
            cells += result.Size();
        }
        benchmark::DoNotOptimize(cells);
    }
}

// The marks each table leaves, written per observatory in one transaction as the tables
// do: the species records of the observatory's 100 m² plots of every hectare (the index
// table) or of the last one (the cover table), the previous observatory's cleared.
void PlainMarks(const char* hectares)
{
    const std::string plots = std::string("SELECT PlotNumber FROM Plots WHERE KavObs=?1 AND PlotSize=100") + hectares;
    dao::detail::Statement clear(F().plain, "UPDATE Species SET SelectionTemp=0 WHERE SelectionTemp<>0 AND PlotNumber IN ("
                                                + QString::fromStdString(plots) + ')');
    dao::detail::Statement mark(F().plain, "UPDATE Species SET SelectionTemp=-1 WHERE SelectionTemp<>-1 AND PlotNumber IN ("
                                               + QString::fromStdString(plots) + ')');
    for (int o = 0; o < kTables; ++o) {
        dao::detail::ExecRaw(F().plain, "BEGIN");
        clear.BindText(1, ObservatoryId((o + kTables - 1) % kTables));
        clear.Step();
        clear.Reset();
        mark.BindText(1, ObservatoryId(o));
        mark.Step();
        mark.Reset();
        dao::detail::ExecRaw(F().plain, "COMMIT");
    }
}

void PlainStatement(benchmark::State& state, const char* sql, const char* markedHectares)
{
    for (auto _ : state) {
        PlainMarks(markedHectares);
        dao::detail::Statement st(F().plain, sql);
        sqlite3_bind_int(st.Handle(), 1, kTables);
        long rows = 0;
        while (st.Step())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("IndexTable_Observatory", IndexTables, QStringLiteral("Species (richness, total)"))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("IndexTable_Sqlite", PlainStatement, kPlainIndex, "")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("CoverTable_Observatory", IndexTables, QStringLiteral("Duration: annual (cover)"))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("CoverTable_Sqlite", PlainStatement, kPlainCover, " AND KavHa=99")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the database is built before any timing
        [](const bench::RatioReporter& r) { r.PrintPairs({"IndexTable", "CoverTable"}, "Observatory"); });
}
