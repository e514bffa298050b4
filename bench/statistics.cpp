// The observatory statistics against plain SQLite doing the same aggregation in one
// statement, on 100 observatories x 100 hectares (one 100 m² plot each) x 10 years of
// species records: the richness table of all observatories versus years and the
// cover-index table of one observatory. Prints "ratio <name> <value>" per pair: the
// functions as they stand, leaving their marks in [SelectionTemp] ("statistics"), and as
// the species view's commands run them, which clear the marks when they end and so
// write none ("commands": the selection read through the plots, the clearing timed).
// Each cover-index run starts from the marks the richness table leaves (the records of
// every observatory's 100 m² plots); its plain side writes the same marks as the function
// (only the observatory's records marked) before it aggregates, and the richness table's
// plain side writes the marks of its plots; the commands' plain sides clear the marks.
// KAVRO_BENCH_SPECIES_PER_PLOT_YEAR sets the records of one plot in one year (default 5).
#include "BenchSupport.h"

#include "analyse/statistics/Statistics.h"
#include "dao/Database.h"
#include "schema/PlotsSet.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kObservatories = 100;
constexpr int kHectares = 100;
constexpr int kYears = 10;
constexpr int kNames = 300;
const int kPerPlotYear = bench::EnvInt("KAVRO_BENCH_SPECIES_PER_PLOT_YEAR", 5);
const char* const kLifeForms[] = {"Pnan", "Cnan", "H", "G", "T"};

bench::Code ObservatoryCode(int o) { return bench::Code("S", o + 1, 3); }
QString Year(int y) { return QString::number(2001 + y); }

// The per-year richness of every observatory's 100 m² plots.
const char* const kPlainRichness =
    "SELECT p.KavObs, substr(s.Date,1,4), COUNT(DISTINCT s.SpeciesName) FROM Species s "
    "JOIN Plots p ON p.PlotNumber=s.PlotNumber WHERE p.PlotSize>99.9 AND p.PlotSize<100.1 "
    "GROUP BY p.KavObs, substr(s.Date,1,4)";
// The per-plot and per-year cover of one observatory.
const char* const kPlainCover =
    "SELECT s.PlotNumber, substr(s.Date,1,4), SUM(s.Birdview) FROM Species s "
    "JOIN Plots p ON p.PlotNumber=s.PlotNumber WHERE p.KavObs='S050' AND p.PlotSize>99.9 "
    "AND p.PlotSize<100.1 GROUP BY s.PlotNumber, substr(s.Date,1,4)";

// The marks the richness table leaves: the records of every observatory's 100 m² plots.
const char* const kPlainRichnessMarks =
    "UPDATE Species SET SelectionTemp=-1 WHERE SelectionTemp<>-1 AND PlotNumber IN (SELECT PlotNumber FROM Plots "
    "WHERE KavObs IS NOT NULL AND PlotSize>99.9 AND PlotSize<100.1)";
// The commands' clearing at their end.
const char* const kPlainClearMarks = "UPDATE Species SET SelectionTemp=0 WHERE SelectionTemp<>0 OR SelectionTemp IS NULL";

// The marks the cover index leaves: the records of the observatory's 100 m² plots.
const char* const kPlainCoverUnmark =
    "UPDATE Species SET SelectionTemp=0 WHERE SelectionTemp<>0 AND PlotNumber NOT IN (SELECT PlotNumber FROM Plots "
    "WHERE KavObs='S050' AND PlotSize>99.9 AND PlotSize<100.1)";
const char* const kPlainCoverMark =
    "UPDATE Species SET SelectionTemp=-1 WHERE SelectionTemp<>-1 AND PlotNumber IN (SELECT PlotNumber FROM Plots "
    "WHERE KavObs='S050' AND PlotSize>99.9 AND PlotSize<100.1)";

struct Fixture : bench::StructureDatabase {
    QStringList observatories;
    QStringList years;
    dao::Database session;   // the open document's connection, as in the program

    Fixture()
    {
        for (int o = 0; o < kObservatories; ++o)
            observatories << ObservatoryCode(o).ToQString();
        for (int y = 0; y < kYears; ++y)
            years << Year(y);
        Fill([](sqlite3* db) {
            bench::RowInsert obs(db, "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,?)");
            for (int o = 0; o < kObservatories; ++o)
                obs.Text(ObservatoryCode(o)).Text(bench::Code("Observatory ", o + 1)).Run();
            std::vector<std::string> names;
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            bench::RowInsert taxon(db, "INSERT INTO Taxa(SpeciesName,Genus,Epithet,AuthorEpithet,LifeForm) VALUES(?,?,?,?,?)");
            for (int n = 0; n < kNames; ++n) {
                const bench::Code genus("Genus", n / 10, 2);
                const bench::Code epithet("ep", n, 3);
                names.push_back(std::string(std::string_view(genus)) + ' ' + std::string(std::string_view(epithet)));
                name.Text(names.back()).Run();
                taxon.Text(names.back()).Text(genus).Text(epithet).Text(n % 7 ? "L." : "Pseudo-Species")
                    .Text(kLifeForms[n % 5]).Run();
            }
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber,KavObs,KavHa,KavRank,PlotSize) VALUES(?,?,?,?,100)");
            bench::RowInsert sp(db, "INSERT INTO Species(PlotNumber,Date,SpeciesName,Birdview) VALUES(?,?,?,?)");
            for (int o = 0; o < kObservatories; ++o) {
                const bench::Code observatory = ObservatoryCode(o);
                for (int h = 0; h < kHectares; ++h) {
                    const bench::Code number("", h + 1, 3);
                    const std::string plotNumber = std::string(std::string_view(observatory)) + '-' +
                                                   std::string(std::string_view(number));
                    plot.Text(plotNumber).Text(observatory).Int(h + 1).Int(h % 20 + 1).Run();
                    for (int y = 0; y < kYears; ++y) {
                        const bench::Code date("", 2001 + y, 4, "0615");
                        for (int k = 0; k < kPerPlotYear; ++k) {
                            const int n = (o * 31 + h * 17 + y * 7 + k * 53) % kNames;
                            sp.Text(plotNumber).Text(date).Text(names[size_t(n)]).Real(double((n * 13 + k) % 60) + 0.5)
                                .Run();
                        }
                    }
                }
            }
        });
        Analyze();
        session.Open(path);
        std::fprintf(stderr, "filled %lld ms (%d species records)\n", Elapsed(),
                     kObservatories * kHectares * kYears * kPerPlotYear);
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

// The marks as the richness table of all observatories leaves them, known to the functions.
void MarkAsRichness()
{
    QStringList quoted;
    for (const QString& o : F().observatories)
        quoted << dao::QuoteText(o);
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[KavObs] IN (") + quoted.join(u',') + u')' + PlotSizeClause(3);
    plots.m_strSort = QStringLiteral("[PlotNumber]");
    plots.Open();
    MarkSpeciesOfPlots(plots, true);
}

void BM_Richness_Statistics(benchmark::State& state)
{
    for (auto _ : state) {
        CPlotsSet plots;
        CellMap cells;
        if (!RichnessObservatoriesVersusYears(F().observatories, QString(), F().years, kStatusAll, 3,
                                              kPresentationTrue, 11, kLevelWorkNames, plots, cells, nullptr))
            state.SkipWithError("richness table not complete");
        benchmark::DoNotOptimize(cells.Size());
    }
}

void BM_RichnessCommand_Statistics(benchmark::State& state)
{
    for (auto _ : state) {
        UnwrittenMarksScope unwritten;
        CPlotsSet plots;
        CellMap cells;
        if (!RichnessObservatoriesVersusYears(F().observatories, QString(), F().years, kStatusAll, 3,
                                              kPresentationTrue, 11, kLevelWorkNames, plots, cells, nullptr))
            state.SkipWithError("richness table not complete");
        ClearSpeciesSelection();
        benchmark::DoNotOptimize(cells.Size());
    }
}

void PlainInTransaction(std::initializer_list<const char*> statements)
{
    dao::detail::ExecRaw(F().plain, "BEGIN");
    for (const char* sql : statements)
        dao::detail::ExecRaw(F().plain, sql);
    dao::detail::ExecRaw(F().plain, "COMMIT");
}

// The file without marks, as the commands and the richness table meet it; not timed.
void ClearPlainMarksUntimed(benchmark::State& state)
{
    state.PauseTiming();
    dao::detail::ExecRaw(F().plain, kPlainClearMarks);
    state.ResumeTiming();
}

// From a file without marks, as the function meets it: the marks written, then the counts.
void BM_Richness_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        ClearPlainMarksUntimed(state);
        PlainInTransaction({kPlainRichnessMarks});
        PlainRows(kPlainRichness);
    }
}

// From a file without marks, as the commands meet it: the aggregation, then the clearing
// the commands end with (they write no marks).
void BM_Command_Sqlite(benchmark::State& state, const char* aggregation)
{
    for (auto _ : state) {
        ClearPlainMarksUntimed(state);
        PlainRows(aggregation);
        PlainInTransaction({kPlainClearMarks});
    }
}

void BM_CoverIndex_Statistics(benchmark::State& state)
{
    std::vector<int> groups(15, 0);
    groups[0] = 1;
    for (auto _ : state) {
        state.PauseTiming();
        MarkAsRichness();
        state.ResumeTiming();
        CPlotsSet plots;
        CellMap cells;
        if (!CoverIndicesVersusYears("S050", "S050 Observatory 50", F().years, groups, kStatusAll, 3, plots,
                                     cells, nullptr))
            state.SkipWithError("cover-index table not complete");
        benchmark::DoNotOptimize(cells.Size());
    }
}

void BM_CoverIndexCommand_Statistics(benchmark::State& state)
{
    std::vector<int> groups(15, 0);
    groups[0] = 1;
    for (auto _ : state) {
        UnwrittenMarksScope unwritten;
        CPlotsSet plots;
        CellMap cells;
        if (!CoverIndicesVersusYears("S050", "S050 Observatory 50", F().years, groups, kStatusAll, 3, plots,
                                     cells, nullptr))
            state.SkipWithError("cover-index table not complete");
        ClearSpeciesSelection();
        benchmark::DoNotOptimize(cells.Size());
    }
}

// The marks written as the function leaves them, in one transaction, then the aggregation.
void BM_CoverIndex_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        MarkAsRichness();
        state.ResumeTiming();
        PlainInTransaction({kPlainCoverUnmark, kPlainCoverMark});
        PlainRows(kPlainCover);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The commands first, on a file without marks; the functions as they stand then leave
    // theirs, and the cover index clears the richness marks in its first run.
    benchmark::RegisterBenchmark("RichnessCommand_Statistics", BM_RichnessCommand_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("CoverIndexCommand_Statistics", BM_CoverIndexCommand_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Richness_Statistics", BM_Richness_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Richness_Sqlite", BM_Richness_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CoverIndex_Statistics", BM_CoverIndex_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("CoverIndex_Sqlite", BM_CoverIndex_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("RichnessCommand_Sqlite", BM_Command_Sqlite, kPlainRichness)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("CoverIndexCommand_Sqlite", BM_Command_Sqlite, kPlainCover)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the database is built before any timing
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"Richness", "CoverIndex"}, "Statistics");
            for (const char* name : {"RichnessCommand", "CoverIndexCommand"})
                r.PrintPair(name, "commands", std::string(name) + "_Statistics", std::string(name) + "_Sqlite");
        });
}
