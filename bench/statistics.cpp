// The observatory statistics against plain SQLite doing the same aggregation in one
// statement, on 100 observatories x 100 hectares (one 100 m² plot each) x 10 years of
// species records: the richness table of all observatories versus years and the
// cover-index table of one observatory. Prints "ratio <name> <value>" per pair.
// KAVRO_BENCH_SPECIES_PER_PLOT_YEAR sets the records of one plot in one year (default 5).
#include "analyse/Statistics.h"
#include "dao/Database.h"
#include "dao/StatementInt.h"
#include "platform/Profile.h"
#include "platform/ScriptedHost.h"
#include "schema/DBStructureFunctions.h"
#include "schema/PlotsSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

constexpr int kObservatories = 100;
constexpr int kHectares = 100;
constexpr int kYears = 10;
constexpr int kNames = 300;
const int kPerPlotYear = qEnvironmentVariableIsSet("KAVRO_BENCH_SPECIES_PER_PLOT_YEAR")
                             ? qEnvironmentVariableIntValue("KAVRO_BENCH_SPECIES_PER_PLOT_YEAR")
                             : 5;
const char* const kLifeForms[] = {"Pnan", "Cnan", "H", "G", "T"};

QString ObservatoryId(int o) { return QString::asprintf("S%03d", o + 1); }
QString PlotNumber(int o, int h) { return QString::asprintf("S%03d-%03d", o + 1, h + 1); }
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

struct Fixture {
    QTemporaryDir dir;
    QString path;
    ui::ScriptedHost host;
    sqlite3* plain = nullptr;
    QStringList observatories;
    QStringList years;

    Fixture()
    {
        QElapsedTimer clock;
        clock.start();
        ui::Install(&host);
        Profile::SetLocationForTests(dir.filePath("profile"));
        path = dir.filePath("bench.sqlite");
        if (!CDBStructureFunctions::CreateNewDatabase(path, true))
            std::fprintf(stderr, "the database was not created\n");
        dao::SetCurrentDatabasePath(path);
        for (int o = 0; o < kObservatories; ++o)
            observatories << ObservatoryId(o);
        for (int y = 0; y < kYears; ++y)
            years << Year(y);

        dao::Database db;
        db.Open(path);
        db.BeginTrans();
        {
            dao::detail::Statement obs(db.Handle(), "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,?)");
            for (int o = 0; o < kObservatories; ++o) {
                obs.Reset();
                obs.BindText(1, ObservatoryId(o));
                obs.BindText(2, QString::asprintf("Observatory %d", o + 1));
                obs.Step();
            }
            dao::detail::Statement name(db.Handle(), "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            dao::detail::Statement taxon(db.Handle(),
                                         "INSERT INTO Taxa(SpeciesName,Genus,Epithet,AuthorEpithet,LifeForm) VALUES(?,?,?,?,?)");
            for (int n = 0; n < kNames; ++n) {
                const QString genus = QString::asprintf("Genus%02d", n / 10);
                const QString epithet = QString::asprintf("ep%03d", n);
                name.Reset();
                name.BindText(1, genus + ' ' + epithet);
                name.Step();
                taxon.Reset();
                taxon.BindText(1, genus + ' ' + epithet);
                taxon.BindText(2, genus);
                taxon.BindText(3, epithet);
                taxon.BindText(4, n % 7 ? QStringLiteral("L.") : QStringLiteral("Pseudo-Species"));
                taxon.BindText(5, QString::fromLatin1(kLifeForms[n % 5]));
                taxon.Step();
            }
            dao::detail::Statement plot(db.Handle(),
                                        "INSERT INTO Plots(PlotNumber,KavObs,KavHa,KavRank,PlotSize) VALUES(?,?,?,?,100)");
            dao::detail::Statement sp(db.Handle(),
                                      "INSERT INTO Species(PlotNumber,Date,SpeciesName,Birdview) VALUES(?,?,?,?)");
            for (int o = 0; o < kObservatories; ++o) {
                for (int h = 0; h < kHectares; ++h) {
                    plot.Reset();
                    plot.BindText(1, PlotNumber(o, h));
                    plot.BindText(2, ObservatoryId(o));
                    plot.BindInt64(3, h + 1);
                    plot.BindInt64(4, h % 20 + 1);
                    plot.Step();
                    for (int y = 0; y < kYears; ++y) {
                        for (int k = 0; k < kPerPlotYear; ++k) {
                            const int n = (o * 31 + h * 17 + y * 7 + k * 53) % kNames;
                            sp.Reset();
                            sp.BindText(1, PlotNumber(o, h));
                            sp.BindText(2, Year(y) + QStringLiteral("0615"));
                            sp.BindText(3, QString::asprintf("Genus%02d ep%03d", n / 10, n));
                            sp.Bind(4, dao::Value(double((n * 13 + k) % 60) + 0.5));
                            sp.Step();
                        }
                    }
                }
            }
        }
        db.CommitTrans();
        dao::detail::ExecRaw(db.Handle(), "ANALYZE");
        std::fprintf(stderr, "filled %lld ms (%d species records)\n", (long long)clock.elapsed(),
                     kObservatories * kHectares * kYears * kPerPlotYear);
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

void PlainRows(const char* sql)
{
    dao::detail::Statement st(F().plain, sql);
    long rows = 0;
    while (st.Step())
        ++rows;
    benchmark::DoNotOptimize(rows);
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

void BM_Richness_Sqlite(benchmark::State& state)
{
    for (auto _ : state)
        PlainRows(kPlainRichness);
}

void BM_CoverIndex_Statistics(benchmark::State& state)
{
    std::vector<int> groups(15, 0);
    groups[0] = 1;
    for (auto _ : state) {
        CPlotsSet plots;
        CellMap cells;
        if (!CoverIndicesVersusYears("S050", "S050 Observatory 50", F().years, groups, kStatusAll, 3, plots,
                                     cells, nullptr))
            state.SkipWithError("cover-index table not complete");
        benchmark::DoNotOptimize(cells.Size());
    }
}

void BM_CoverIndex_Sqlite(benchmark::State& state)
{
    for (auto _ : state)
        PlainRows(kPlainCover);
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("Richness_Statistics", BM_Richness_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Richness_Sqlite", BM_Richness_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CoverIndex_Statistics", BM_CoverIndex_Statistics)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("CoverIndex_Sqlite", BM_CoverIndex_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    F();   // the database is built before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"Richness", "CoverIndex"}) {
        const auto ours = reporter.seconds.find(std::string(name) + "_Statistics");
        const auto plain = reporter.seconds.find(std::string(name) + "_Sqlite");
        if (ours == reporter.seconds.end() || plain == reporter.seconds.end() || plain->second <= 0)
            continue;
        std::printf("pair %s statistics %.3f ms sqlite %.3f ms\n", name, ours->second * 1e3, plain->second * 1e3);
        std::printf("ratio %s %.2f\n", name, ours->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
