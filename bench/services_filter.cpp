// The record-view services against plain SQLite doing the same work, on a database of the
// current structure with 500,000 species records: a standard filter, a sort (the same one again,
// and two alternating ones) and selecting every record. Prints "ratio <name> <value>" per pair.
#include "BenchSupport.h"

#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <cstdio>

namespace {

const int kSpecies = bench::EnvInt("KAVRO_BENCH_SPECIES", 500000);
constexpr int kPlots = 2000;
constexpr int kNames = 5000;
const char* const kFilter = "[SpeciesName] LIKE 'Acacia 1*'";
const char* const kSort = "[SpeciesName] DESC";
// A second sort of the same kind: alternated with the first, every call stores a new sort
// text in the profile.
const char* const kOtherSort = "[SpeciesName] DESC, [Date] DESC";
// The same work in SQLite's own dialect.
const char* const kPlainFilter = "SELECT rowid FROM Species WHERE SpeciesName LIKE 'Acacia 1%' ORDER BY rowid";
const char* const kPlainSort = "SELECT rowid FROM Species ORDER BY SpeciesName DESC, rowid";
const char* const kPlainOtherSort = "SELECT rowid FROM Species ORDER BY SpeciesName DESC, Date DESC, rowid";
const char* const kPlainSelect = "UPDATE Species SET Selection=-1";
const char* const kPlainRow = "SELECT * FROM Species WHERE rowid=?";

struct Fixture : bench::StructureDatabase {
    Fixture()
    {
        std::fprintf(stderr, "created %lld ms\n", Elapsed());
        Fill([](sqlite3* db) {
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber) VALUES(?)");
            for (int i = 0; i < kPlots; ++i)
                plot.Text(bench::Code("P", i, 5)).Run();
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int i = 0; i < kNames; ++i)
                name.Text(bench::Code("Acacia ", i)).Run();
            bench::RowInsert sp(db, "INSERT INTO Species(PlotNumber,Date,SpeciesName) VALUES(?,?,?)");
            for (int i = 0; i < kSpecies; ++i)
                sp.Text(bench::Code("P", i % kPlots, 5)).Text(bench::Code("2019", 101 + i % 28, 4))
                    .Text(bench::Code("Acacia ", (i * 7919LL) % kNames)).Run();
        });
        std::fprintf(stderr, "filled %lld ms\n", Elapsed());
        Analyze();
        // The plain connection enforces the relations as the system's connection does.
        OpenPlain(true);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

// The key list and the first and last rows, as the dynaset reads them.
void PlainKeysAndRows(const char* keysSql)
{
    const std::vector<int64_t> keys = bench::PlainKeys(F().plain, keysSql);
    dao::detail::Statement row(F().plain, kPlainRow);
    for (int64_t k : {keys.front(), keys.back()}) {
        row.Reset();
        row.BindInt64(1, k);
        row.Step();
        benchmark::DoNotOptimize(row.Int64(0));
    }
}

void BM_Filter_Services(benchmark::State& state)
{
    CSpeciesSet set;
    set.Open();
    QString count;
    dao::Bookmark mark = 0;
    for (auto _ : state) {
        if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_FILTER, kFilter, &set, nullptr, &count, &mark))
            state.SkipWithError("filter not applied");
    }
}

// The dynaset alone: the filter's requery and a move to the last record.
void BM_FilterRequery_Dynaset(benchmark::State& state)
{
    CSpeciesSet set;
    set.m_strFilter = kFilter;
    set.Open();
    for (auto _ : state) {
        set.Requery();
        set.MoveLast();
        benchmark::DoNotOptimize(set.m_ID);
    }
}

void BM_Filter_Sqlite(benchmark::State& state)
{
    for (auto _ : state)
        PlainKeysAndRows(kPlainFilter);
}

void BM_Sort_Services(benchmark::State& state)
{
    CSpeciesSet set;
    set.Open();
    QString count;
    dao::Bookmark mark = 0;
    for (auto _ : state) {
        if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, kSort, &set, nullptr, &count, &mark))
            state.SkipWithError("sort not applied");
    }
}

void BM_Sort_Sqlite(benchmark::State& state)
{
    for (auto _ : state)
        PlainKeysAndRows(kPlainSort);
}

void BM_SortChanged_Services(benchmark::State& state)
{
    CSpeciesSet set;
    set.Open();
    QString count;
    dao::Bookmark mark = 0;
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (!CStammDatenFunktionen::BereiteDasErgebnisAuf(CH_SORT, other ? kOtherSort : kSort, &set, nullptr, &count, &mark))
            state.SkipWithError("sort not applied");
    }
}

void BM_SortChanged_Sqlite(benchmark::State& state)
{
    bool other = false;
    for (auto _ : state) {
        other = !other;
        PlainKeysAndRows(other ? kPlainOtherSort : kPlainSort);
    }
}

// Every record unselected, as "Select all" meets a file at first: each side's update then
// writes every record. An update that writes a record's own bytes again leaves its page
// untouched, so the side that came second would write nothing. Not timed.
void ClearSelectionUntimed(benchmark::State& state)
{
    state.PauseTiming();
    dao::detail::ExecRaw(F().plain, "UPDATE Species SET Selection=0");
    state.ResumeTiming();
}

void BM_SelectAll_Services(benchmark::State& state)
{
    CSpeciesSet set;
    set.Open();
    for (auto _ : state) {
        ClearSelectionUntimed(state);
        CStammDatenFunktionen::SetFlagInFilter(true, &set, "Selection", true, nullptr);
    }
}

void BM_SelectAll_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        ClearSelectionUntimed(state);
        dao::detail::ExecRaw(F().plain, "BEGIN");
        dao::detail::ExecRaw(F().plain, kPlainSelect);
        dao::detail::ExecRaw(F().plain, "COMMIT");
        PlainKeysAndRows("SELECT rowid FROM Species ORDER BY rowid");
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const char* name : {"Filter", "Sort", "SelectAll"}) {
        benchmark::RegisterBenchmark((std::string(name) + "_Services").c_str(),
                                     name == std::string("Filter") ? BM_Filter_Services
                                     : name == std::string("Sort") ? BM_Sort_Services
                                                                   : BM_SelectAll_Services)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(name == std::string("SelectAll") ? 3 : 10);
        benchmark::RegisterBenchmark((std::string(name) + "_Sqlite").c_str(),
                                     name == std::string("Filter") ? BM_Filter_Sqlite
                                     : name == std::string("Sort") ? BM_Sort_Sqlite
                                                                   : BM_SelectAll_Sqlite)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(name == std::string("SelectAll") ? 3 : 10);
    }
    benchmark::RegisterBenchmark("FilterRequery_Dynaset", BM_FilterRequery_Dynaset)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("SortChanged_Services", BM_SortChanged_Services)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("SortChanged_Sqlite", BM_SortChanged_Sqlite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the database is built before any timing
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"Filter", "Sort", "SelectAll"}, "Services");
            // What the service adds to the dynaset's own requery.
            if (const auto ratio = r.Ratio("Filter_Services", "FilterRequery_Dynaset"))
                std::printf("ratio FilterOverDynaset %.2f\n", *ratio);
            // For information: each sort stores a new text, so the settings file is written.
            r.PrintPairs({"SortChanged"}, "Services");
        });
}
