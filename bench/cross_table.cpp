// The cross table against plain SQLite doing the same work in one statement, on a database
// of the current structure with 200,000 species records: species names against relevés
// (the relevé number of the linked relevé, copied into the scratch column first) and
// species names against plot numbers (fields of the species table alone). Prints
// "ratio <name> <value>" per pair.
#include "analyse/ListTools.h"
#include "dao/Database.h"
#include "dao/StatementInt.h"
#include "dialogs/DialogCrossTableDef.h"
#include "platform/Profile.h"
#include "platform/ScriptedHost.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

const int kSpecies = qEnvironmentVariableIsSet("KAVRO_BENCH_SPECIES") ? qEnvironmentVariableIntValue("KAVRO_BENCH_SPECIES") : 200000;
constexpr int kNames = 200;
constexpr int kPlots = 250;
constexpr int kDatesPerPlot = 4;     // 1,000 relevés

// The same tables in SQLite's own dialect: every pair with its number of records and the
// value of one of them.
const char* const kPlainLinked =
    "SELECT s.SpeciesName, r.ReleveNumber, COUNT(*), MIN(s.Abundance) FROM Species s "
    "LEFT JOIN Releves r ON r.PlotNumber=s.PlotNumber AND r.Date=s.Date GROUP BY s.SpeciesName, r.ReleveNumber";
const char* const kPlainOwn =
    "SELECT SpeciesName, PlotNumber, COUNT(*), MIN(Abundance) FROM Species GROUP BY SpeciesName, PlotNumber";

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
        host.SetFailureHandler([](const QString& what) { std::fprintf(stderr, "script: %s\n", qPrintable(what)); });
        Profile::SetLocationForTests(dir.filePath("profile"));
        path = dir.filePath("bench.sqlite");
        if (!CDBStructureFunctions::CreateNewDatabase(path, true))
            std::fprintf(stderr, "the database was not created\n");
        dao::SetCurrentDatabasePath(path);
        dao::Database db;
        db.Open(path);
        db.BeginTrans();
        {
            dao::detail::Statement plot(db.Handle(), "INSERT INTO Plots(PlotNumber) VALUES(?)");
            dao::detail::Statement releve(db.Handle(), "INSERT INTO Releves(PlotNumber,Date,ReleveNumber) VALUES(?,?,?)");
            for (int p = 0; p < kPlots; ++p) {
                plot.Reset();
                plot.BindText(1, QString::asprintf("P%04d", p));
                plot.Step();
                for (int d = 0; d < kDatesPerPlot; ++d) {
                    releve.Reset();
                    releve.BindText(1, QString::asprintf("P%04d", p));
                    releve.BindText(2, QString::asprintf("2019%04d", 101 + d));
                    releve.BindText(3, QString::asprintf("P%04d.2019%04d", p, 101 + d));
                    releve.Step();
                }
            }
            dao::detail::Statement name(db.Handle(), "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int n = 0; n < kNames; ++n) {
                name.Reset();
                name.BindText(1, QString::asprintf("Acacia %03d", n));
                name.Step();
            }
            dao::detail::Statement sp(db.Handle(),
                                      "INSERT INTO Species(PlotNumber,Date,SpeciesName,Abundance) VALUES(?,?,?,?)");
            for (int i = 0; i < kSpecies; ++i) {
                const int releve = (i / kNames) % (kPlots * kDatesPerPlot);
                sp.Reset();
                sp.BindText(1, QString::asprintf("P%04d", releve / kDatesPerPlot));
                sp.BindText(2, QString::asprintf("2019%04d", 101 + releve % kDatesPerPlot));
                sp.BindText(3, QString::asprintf("Acacia %03d", (i * 7) % kNames));
                sp.BindText(4, QString::asprintf("%d", 1 + i % 3));
                sp.Step();
            }
        }
        db.CommitTrans();
        dao::detail::ExecRaw(db.Handle(), "ANALYZE");
        std::fprintf(stderr, "filled %lld ms\n", (long long)clock.elapsed());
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

int FieldIndex(const QString& table, const QString& field)
{
    CTableau catalog;
    const int rows = CDBStructureFunctions::FieldCatalogByTable(table, catalog, 1);
    for (int r = 0; r < rows; ++r)
        if (catalog.GetCellText(r, 1) == field)
            return r;
    return 0;
}

void RunCrossTable(benchmark::State& state, const QString& columnTable, const QString& columnField)
{
    const int row = FieldIndex("Species", "[SpeciesName]");
    const int column = FieldIndex(columnTable, columnField);
    const int cell = FieldIndex("Species", "[Abundance]");
    for (auto _ : state) {
        F().host.ExpectDialog("CDialogCrossTableDef", [&](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCrossTableDef&>(base);
            d.m_strTable = {QStringLiteral("Species"), columnTable, QStringLiteral("Species")};
            d.m_nFieldIndex = {row, column, cell};
            d.m_bPreview = 1;
            return ui::Answer::Ok;
        });
        CTableau table;
        CZelle hint;
        if (!CreateCrossTable(3, QString(), F().path, table, hint, false))
            state.SkipWithError("no cross table");
        benchmark::DoNotOptimize(hint.m_nRows);
    }
}

void RunPlain(benchmark::State& state, const char* sql)
{
    for (auto _ : state) {
        dao::detail::Statement st(F().plain, sql);
        long long cells = 0;
        while (st.Step())
            cells += st.Int64(2);
        benchmark::DoNotOptimize(cells);
    }
}

void BM_CrossTableLinked_Tool(benchmark::State& state) { RunCrossTable(state, "Releves", "[ReleveNumber]"); }
void BM_CrossTableLinked_Sqlite(benchmark::State& state) { RunPlain(state, kPlainLinked); }
void BM_CrossTable_Tool(benchmark::State& state) { RunCrossTable(state, "Species", "[PlotNumber]"); }
void BM_CrossTable_Sqlite(benchmark::State& state) { RunPlain(state, kPlainOwn); }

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
    benchmark::RegisterBenchmark("CrossTableLinked_Tool", BM_CrossTableLinked_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTableLinked_Sqlite", BM_CrossTableLinked_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Tool", BM_CrossTable_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Sqlite", BM_CrossTable_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    F();   // the database is built before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"CrossTableLinked", "CrossTable"}) {
        const auto tool = reporter.seconds.find(std::string(name) + "_Tool");
        const auto plain = reporter.seconds.find(std::string(name) + "_Sqlite");
        if (tool == reporter.seconds.end() || plain == reporter.seconds.end() || plain->second <= 0)
            continue;
        std::printf("pair %s tool %.3f ms sqlite %.3f ms\n", name, tool->second * 1e3, plain->second * 1e3);
        std::printf("ratio %s %.2f\n", name, tool->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
