// The species view's analyses against plain SQLite doing the same aggregation in one
// statement: the cross table of 2,000 species (work names) versus 5,000 relevés with
// cover sums (both sides write the level key of every record into its scratch text first,
// in one transaction), and the richness of 100 observatories versus 10 years as the command runs
// it (the years of the observatories' records, the computation, the marks cleared at the
// end; the marks are not written, since no one sees them). Prints
// "ratio <name> <value>" per pair. KAVRO_BENCH_RECORDS_PER_RELEVE sets the records of one
// relevé (default 20).
#include "BenchSupport.h"

#include "analyse/statistics/CellMap.h"
#include "analyse/statistics/Statistics.h"
#include "dao/Database.h"
#include "schema/PlotsSet.h"
#include "analyse/commands/AnalysisCommon.h"
#include "speciesanalyses/SpeciesAnalyses.h"
#include "tableau/Tableau.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kNames = 2000;
constexpr int kPlots = 1000;
constexpr int kDates = 5;            // 5,000 relevés
constexpr int kObservatories = 100;  // 10 plots each
const int kPerReleve = bench::EnvInt("KAVRO_BENCH_RECORDS_PER_RELEVE", 20);

const char* const kPlainCrossTable =
    "SELECT PlotNumber, Date, SpeciesName, COUNT(*), SUM(Birdview) FROM Species "
    "GROUP BY PlotNumber, Date, SpeciesName ORDER BY PlotNumber, Date, SpeciesName";
// The level keys of the work names as the tool writes them, in one pass over the records.
const char* const kPlainLevelKeys =
    "UPDATE Species SET TextTemp_1=CASE WHEN SpeciesName IS NULL THEN '' WHEN SpeciesName='' THEN 'zzz' "
    "ELSE SpeciesName END";
// The clearing of those keys when the table is done, as the tool clears them.
const char* const kPlainClearLevelKeys = "UPDATE Species SET TextTemp_1='' WHERE TextTemp_1<>''";
const char* const kPlainRichness =
    "SELECT p.KavObs, substr(s.Date,1,4), COUNT(DISTINCT s.SpeciesName) FROM Species s "
    "JOIN Plots p ON p.PlotNumber=s.PlotNumber GROUP BY p.KavObs, substr(s.Date,1,4)";

std::string NameCode(int n)
{
    return std::string(std::string_view(bench::Code("Genus", n / 20, 3))) + std::string(std::string_view(bench::Code(" ep", n, 4)));
}
bench::Code ObservatoryCode(int o) { return bench::Code("S", o + 1, 3); }
QString Observatory(int o) { return ObservatoryCode(o).ToQString(); }

struct Fixture : bench::StructureDatabase {
    QStringList observatories;
    dao::Database session;

    Fixture()
    {
        for (int o = 0; o < kObservatories; ++o)
            observatories << Observatory(o);
        Fill([](sqlite3* db) {
            bench::RowInsert obs(db, "INSERT INTO Observatories(ObservatoryID) VALUES(?)");
            for (int o = 0; o < kObservatories; ++o)
                obs.Text(ObservatoryCode(o)).Run();
            std::vector<std::string> names;
            for (int n = 0; n < kNames; ++n)
                names.push_back(NameCode(n));
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (const std::string& n : names)
                name.Text(n).Run();
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber,KavObs,KavHa,PlotSize) VALUES(?,?,?,100)");
            bench::RowInsert sp(db, "INSERT INTO Species(PlotNumber,Date,SpeciesName,Birdview) VALUES(?,?,?,?)");
            for (int p = 0; p < kPlots; ++p) {
                const bench::Code number("P", p, 4);
                plot.Text(number).Text(ObservatoryCode(p % kObservatories)).Int(p / kObservatories + 1).Run();
                for (int d = 0; d < kDates; ++d) {
                    const bench::Code date("", 2001 + 2 * d, 4, "0615");
                    for (int k = 0; k < kPerReleve; ++k) {
                        const int n = (p * 37 + d * 11 + k * 101) % kNames;
                        sp.Text(number).Text(date).Text(names[size_t(n)]).Real(double((n + k) % 40) + 0.5).Run();
                    }
                }
            }
        });
        Analyze();
        session.Open(path);
        std::fprintf(stderr, "filled %lld ms (%d species records)\n", Elapsed(), kPlots * kDates * kPerReleve);
        OpenPlain(true);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

void PlainRows(const char* sql)
{
    dao::detail::Statement st(F().plain, sql);
    long rows = 0;
    while (st.Step())
        ++rows;
    benchmark::DoNotOptimize(rows);
}

// Every run of either side starts from a scratch text that holds no key, as in a fresh file.
void ClearLevelKeys(benchmark::State& state)
{
    state.PauseTiming();
    dao::detail::ExecRaw(F().plain, QStringLiteral("UPDATE Species SET TextTemp_1=NULL"));
    state.ResumeTiming();
}

void BM_CrossTable_SpeciesAnalyses(benchmark::State& state)
{
    for (auto _ : state) {
        ClearLevelKeys(state);
        CTableau table;
        int rows = 0, columns = 0;
        if (!speciesanalyses::BuildSpeciesRelevesTable(QString(), 10, 4, true, false, true, true, QString(), table, rows,
                                                       columns))
            state.SkipWithError("cross table not made");
        benchmark::DoNotOptimize(rows + columns);
    }
}

void BM_CrossTable_Sqlite(benchmark::State& state)
{
    // The page cache the tool takes for its write, so that neither side spills changed pages.
    dao::detail::ExecRaw(F().plain, QStringLiteral("PRAGMA cache_size=-524288"));
    for (auto _ : state) {
        ClearLevelKeys(state);
        dao::detail::ExecRaw(F().plain, QStringLiteral("BEGIN"));
        dao::detail::ExecRaw(F().plain, QString::fromLatin1(kPlainLevelKeys));
        dao::detail::ExecRaw(F().plain, QStringLiteral("COMMIT"));
        PlainRows(kPlainCrossTable);
        dao::detail::ExecRaw(F().plain, QStringLiteral("BEGIN"));
        dao::detail::ExecRaw(F().plain, QString::fromLatin1(kPlainClearLevelKeys));
        dao::detail::ExecRaw(F().plain, QStringLiteral("COMMIT"));
    }
    dao::detail::ExecRaw(F().plain, QStringLiteral("PRAGMA cache_size=-2000"));
}

void BM_Richness_SpeciesAnalyses(benchmark::State& state)
{
    for (auto _ : state) {
        speciesanalyses::ScratchColumnsScope scratch(true, false);
        UnwrittenMarksScope unwritten;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        const QStringList years = speciesanalyses::YearsOfObservatories(db, F().observatories, QString());
        CPlotsSet plots;
        CellMap cells;
        if (!RichnessObservatoriesVersusYears(F().observatories, QString(), years, kStatusAll, 0, kPresentationTrue, 11,
                                              kLevelWorkNames, plots, cells, nullptr))
            state.SkipWithError("richness table not complete");
        benchmark::DoNotOptimize(cells.Size());
    }
}

void BM_Richness_Sqlite(benchmark::State& state)
{
    for (auto _ : state)
        PlainRows(kPlainRichness);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("CrossTable_SpeciesAnalyses", BM_CrossTable_SpeciesAnalyses)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("CrossTable_Sqlite", BM_CrossTable_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Richness_SpeciesAnalyses", BM_Richness_SpeciesAnalyses)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Richness_Sqlite", BM_Richness_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },
        [](const bench::RatioReporter& r) { r.PrintPairs({"CrossTable", "Richness"}, "SpeciesAnalyses"); });
}
