// The record-view services against plain SQLite doing the same work, on a database of the
// current structure with 500,000 species records: a standard filter, a sort and selecting
// every record. Prints "ratio <name> <value>" per pair.
#include "dao/Database.h"
#include "dao/StatementInt.h"
#include "platform/Profile.h"
#include "platform/ScriptedHost.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

const int kSpecies = qEnvironmentVariableIsSet("KAVRO_BENCH_SPECIES") ? qEnvironmentVariableIntValue("KAVRO_BENCH_SPECIES") : 500000;
constexpr int kPlots = 2000;
constexpr int kNames = 5000;
const char* const kFilter = "[SpeciesName] LIKE 'Acacia 1*'";
const char* const kSort = "[SpeciesName] DESC";
// The same work in SQLite's own dialect.
const char* const kPlainFilter = "SELECT rowid FROM Species WHERE SpeciesName LIKE 'Acacia 1%' ORDER BY rowid";
const char* const kPlainSort = "SELECT rowid FROM Species ORDER BY SpeciesName DESC, rowid";
const char* const kPlainSelect = "UPDATE Species SET Selection=-1";
const char* const kPlainRow = "SELECT * FROM Species WHERE rowid=?";

struct Fixture {
    QTemporaryDir dir;
    QString path;
    ui::ScriptedHost host;
    sqlite3* plain = nullptr;

    Fixture()
    {
        QElapsedTimer clock;
        clock.start();
        ui::Install(&host);
        Profile::SetLocationForTests(dir.filePath("profile"));
        path = dir.filePath("bench.sqlite");
        if (!CDBStructureFunctions::CreateNewDatabase(path, true))
            std::fprintf(stderr, "the database was not created\n");
        std::fprintf(stderr, "created %lld ms\n", (long long)clock.elapsed());
        dao::SetCurrentDatabasePath(path);
        dao::Database db;
        db.Open(path);
        db.BeginTrans();
        {
            dao::detail::Statement plot(db.Handle(), "INSERT INTO Plots(PlotNumber) VALUES(?)");
            for (int i = 0; i < kPlots; ++i) {
                plot.Reset();
                plot.BindText(1, QString::asprintf("P%05d", i));
                plot.Step();
            }
            dao::detail::Statement name(db.Handle(), "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int i = 0; i < kNames; ++i) {
                name.Reset();
                name.BindText(1, QString::asprintf("Acacia %d", i));
                name.Step();
            }
            dao::detail::Statement sp(db.Handle(), "INSERT INTO Species(PlotNumber,Date,SpeciesName) VALUES(?,?,?)");
            for (int i = 0; i < kSpecies; ++i) {
                sp.Reset();
                sp.BindText(1, QString::asprintf("P%05d", i % kPlots));
                sp.BindText(2, QString::asprintf("2019%04d", 101 + i % 28));
                sp.BindText(3, QString::asprintf("Acacia %d", (i * 7919) % kNames));
                sp.Step();
            }
        }
        db.CommitTrans();
        std::fprintf(stderr, "filled %lld ms\n", (long long)clock.elapsed());
        dao::detail::ExecRaw(db.Handle(), "ANALYZE");
        // The plain connection enforces the relations as the system's connection does.
        sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
        dao::detail::ExecRaw(plain, "PRAGMA foreign_keys=ON");
    }
    ~Fixture()
    {
        sqlite3_close_v2(plain);
        ui::Install(nullptr);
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
    std::vector<int64_t> keys;
    {
        dao::detail::Statement st(F().plain, keysSql);
        while (st.Step())
            keys.push_back(st.Int64(0));
    }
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

void BM_SelectAll_Services(benchmark::State& state)
{
    CSpeciesSet set;
    set.Open();
    for (auto _ : state)
        CStammDatenFunktionen::SetFlagInFilter(true, &set, "Selection", true, nullptr);
}

void BM_SelectAll_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        dao::detail::ExecRaw(F().plain, "BEGIN");
        dao::detail::ExecRaw(F().plain, kPlainSelect);
        dao::detail::ExecRaw(F().plain, "COMMIT");
        PlainKeysAndRows("SELECT rowid FROM Species ORDER BY rowid");
    }
}

// Remembers the time per iteration of every run to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0) {
                const std::string name = r.benchmark_name();
                seconds[name.substr(0, name.find('/'))] = r.real_accumulated_time / double(r.iterations);
            }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    benchmark::Initialize(&argc, argv);
    F();   // the database is built before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"Filter", "Sort", "SelectAll"}) {
        const auto services = reporter.seconds.find(std::string(name) + "_Services");
        const auto plain = reporter.seconds.find(std::string(name) + "_Sqlite");
        if (services == reporter.seconds.end() || plain == reporter.seconds.end() || plain->second <= 0)
            continue;
        std::printf("pair %s services %.3f ms sqlite %.3f ms\n", name, services->second * 1e3, plain->second * 1e3);
        std::printf("ratio %s %.2f\n", name, services->second / plain->second);
    }
    // What the service adds to the dynaset's own requery.
    const auto services = reporter.seconds.find("Filter_Services");
    const auto dynaset = reporter.seconds.find("FilterRequery_Dynaset");
    if (services != reporter.seconds.end() && dynaset != reporter.seconds.end() && dynaset->second > 0)
        std::printf("ratio FilterOverDynaset %.2f\n", services->second / dynaset->second);
    benchmark::Shutdown();
    return 0;
}
