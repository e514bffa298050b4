// List selected fields over 200,000 species records with three linked tables (plots,
// relevés, observatories) beside the same join as one statement in plain SQLite, whose
// rows are read column by column. Prints "ratio <name> <value>".
#include "analyse/DialogTupleOfFields.h"
#include "analyse/ListSelectedFields.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/StatementInt.h"
#include "platform/Profile.h"
#include "platform/ScriptedHost.h"
#include "schema/DBStructureFunctions.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

const int kSpecies = qEnvironmentVariableIsSet("KAVRO_BENCH_SPECIES") ? qEnvironmentVariableIntValue("KAVRO_BENCH_SPECIES") : 200000;
constexpr int kPlots = 2000;
constexpr int kDates = 28;
constexpr int kNames = 5000;
constexpr int kObservatories = 10;

const char* const kPlainList =
    "SELECT Species.SpeciesName, Plots.PlotSize, Releves.ReleveNumber, Observatories.ObservatoryName "
    "FROM Species, Plots, Releves, Observatories "
    "WHERE Plots.PlotNumber=Species.PlotNumber AND Releves.PlotNumber=Species.PlotNumber "
    "AND Releves.Date=Species.Date AND Plots.KavObs=Observatories.ObservatoryID "
    "ORDER BY Species.SpeciesName, Plots.PlotSize, Releves.ReleveNumber, Observatories.ObservatoryName";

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
        dao::SetCurrentDatabasePath(path);
        dao::Database db;
        db.Open(path);
        db.BeginTrans();
        {
            dao::detail::Statement obs(db.Handle(),
                                       "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,?)");
            for (int i = 0; i < kObservatories; ++i) {
                obs.Reset();
                obs.BindText(1, QString::asprintf("O%02d", i));
                obs.BindText(2, QString::asprintf("Observatory %d", i));
                obs.Step();
            }
            dao::detail::Statement plot(db.Handle(),
                                        "INSERT INTO Plots(PlotNumber,KavObs,PlotSize) VALUES(?,?,?)");
            for (int i = 0; i < kPlots; ++i) {
                plot.Reset();
                plot.BindText(1, QString::asprintf("P%05d", i));
                plot.BindText(2, QString::asprintf("O%02d", i % kObservatories));
                plot.BindText(3, QString::number(100 * (1 + i % 3)));
                plot.Step();
            }
            // One relevé per plot and date that a species record names.
            dao::detail::Statement rel(db.Handle(),
                                       "INSERT INTO Releves(ReleveNumber,PlotNumber,Date) VALUES(?,?,?)");
            QSet<QString> pairs;
            for (int i = 0; i < kPlots * kDates && i < kSpecies; ++i) {
                const QString pair = QString::asprintf("%d/%d", i % kPlots, i % kDates);
                if (pairs.contains(pair))
                    continue;
                pairs.insert(pair);
                rel.Reset();
                rel.BindText(1, QString::asprintf("R%06d", i));
                rel.BindText(2, QString::asprintf("P%05d", i % kPlots));
                rel.BindText(3, QString::asprintf("2019%04d", 101 + i % kDates));
                rel.Step();
            }
            dao::detail::Statement name(db.Handle(), "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int i = 0; i < kNames; ++i) {
                name.Reset();
                name.BindText(1, QString::asprintf("Acacia %d", i));
                name.Step();
            }
            dao::detail::Statement sp(db.Handle(),
                                      "INSERT INTO Species(PlotNumber,Date,SpeciesName) VALUES(?,?,?)");
            for (int i = 0; i < kSpecies; ++i) {
                sp.Reset();
                sp.BindText(1, QString::asprintf("P%05d", i % kPlots));
                sp.BindText(2, QString::asprintf("2019%04d", 101 + i % kDates));
                sp.BindText(3, QString::asprintf("Acacia %d", (i * 7919) % kNames));
                sp.Step();
            }
        }
        db.CommitTrans();
        dao::detail::ExecRaw(db.Handle(), "ANALYZE");
        std::fprintf(stderr, "filled %lld ms\n", (long long)clock.elapsed());
        sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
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

CDialogTupleOfFields::FieldRow Field(const char* table, const char* caption)
{
    CDialogTupleOfFields::FieldRow row;
    row.table = table;
    row.field = caption;
    return row;
}

void BM_List_Tool(benchmark::State& state)
{
    CSpeciesSet set;
    long rows = 0;
    for (auto _ : state) {
        CTableau result;
        F().host.ExpectDialog("CDialogTupleOfFields", [](ui::DialogBase& d) {
            auto& dlg = static_cast<CDialogTupleOfFields&>(d);
            dlg.m_aRows = {Field("[Species]", "Species name"), Field("[Plots]", "Plot size"),
                           Field("[Releves]", "Releve number"),
                           Field("[Observatories]", "Observatory name")};
            dlg.m_nPreview = 1;   // no file: the table is handed on (no analysis view here)
            return ui::Answer::Ok;
        });
        ListSelectedFields(set, result, nullptr, nullptr);
        rows = 0;
        while (!result.GetCellText(rows + 1, 0).isEmpty())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kSpecies)
        state.SkipWithError("not every species record was listed");
    state.counters["rows"] = double(rows);
}

void BM_List_Sqlite(benchmark::State& state)
{
    long rows = 0;
    for (auto _ : state) {
        QStringList texts;
        rows = 0;
        dao::detail::Statement st(F().plain, kPlainList);
        while (st.Step()) {
            for (int c = 0; c < 4; ++c)
                texts << st.Text(c);
            ++rows;
        }
        benchmark::DoNotOptimize(texts);
    }
    state.counters["rows"] = double(rows);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0 && !r.error_occurred) {
                const std::string name = r.benchmark_name();
                seconds[name.substr(0, name.find('/'))] = r.real_accumulated_time / double(r.iterations);
            }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("List_Tool", BM_List_Tool)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("List_Sqlite", BM_List_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    F();   // the database is built before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto tool = reporter.seconds.find("List_Tool");
    const auto plain = reporter.seconds.find("List_Sqlite");
    if (tool != reporter.seconds.end() && plain != reporter.seconds.end() && plain->second > 0) {
        std::printf("pair ListSelectedFields tool %.3f ms sqlite %.3f ms\n", tool->second * 1e3,
                    plain->second * 1e3);
        std::printf("ratio ListSelectedFields %.2f\n", tool->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
