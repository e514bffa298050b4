// The species import of a ';' text file of 200,000 records (2,000 plots, 5 dates, 20
// species a relevé) into a database that holds the plots, relevés and work names, beside
// plain SQLite inserting the same rows with one prepared statement in one transaction.
// Each run imports into a fresh copy of the filled database. Prints "ratio import
// <ours/plain>". KAVRO_BENCH_IMPORT_RECORDS sets the number of records (default 200000).
#include "BenchSupport.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "speciesanalyses/exchange/SpeciesExchange.h"

#include <QFile>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kPlots = 2000;
constexpr int kDates = 5;
const int kRecords = bench::EnvInt("KAVRO_BENCH_IMPORT_RECORDS", 200000);
// Integer division, so the real record count is a multiple of 10,000: 200,000 gives 20 a relevé,
// 25,000 gives 2 (20,000 records), and anything under 10,000 still gives 1.
const int kPerReleve = std::max(1, kRecords / (kPlots * kDates));

bench::Code PlotCode(int p) { return bench::Code("P", p, 4); }
bench::Code DateCode(int d) { return bench::Code("", 2001 + d, 4, "0615"); }
std::string NameCode(int n)
{
    return std::string(std::string_view(bench::Code("Genus", n % 50, 2))) + std::string(std::string_view(bench::Code(" ep", n, 3)));
}
QString Plot(int p) { return PlotCode(p).ToQString(); }
QString Date(int d) { return DateCode(d).ToQString(); }
QString Name(int n) { return QString::fromStdString(NameCode(n)); }

struct Row {
    QString plot, date, name;
    double cover;
};

// The one source of the records for both sides: the fixture writes them to the text file, the
// plain side binds them directly.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (int p = 0; p < kPlots; ++p)
        for (int d = 0; d < kDates; ++d)
            for (int k = 0; k < kPerReleve; ++k)
                rows.push_back({Plot(p), Date(d), Name((p * 7 + d * 3 + k * 31) % 1000 + k * 1000), double(k % 40) + 0.5});
    return rows;
}

// Species stays empty here; its records go only into the text file, while the plots, relevés and
// work names they refer to are already in the database.
struct Fixture : bench::StructureDatabase {
    QString text;       // the import file
    QString filled;     // a copy of the filled database, restored before each run

    Fixture()
    {
        Fill([](sqlite3* db) {
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber) VALUES(?)");
            bench::RowInsert releve(db, "INSERT INTO Releves(PlotNumber,Date,ReleveNumber) VALUES(?,?,?)");
            for (int p = 0; p < kPlots; ++p) {
                const bench::Code number = PlotCode(p);
                const std::string prefix = std::string(std::string_view(number)) + '.';
                plot.Text(number).Run();
                // The relevé number joins plot and date with a dot: plot 1999 on the first date
                // gives P1999.20010615.
                for (int d = 0; d < kDates; ++d)
                    releve.Text(number).Text(DateCode(d)).Text(bench::Code(prefix, 2001 + d, 4, "0615")).Run();
            }
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int n = 0; n < 1000 * kPerReleve; ++n)
                name.Text(NameCode(n)).Run();
        });
        Analyze();
        // Copied after Analyze, so every restored database carries the same planner statistics.
        filled = path + ".filled";
        QFile::copy(path, filled);
        text = dir.filePath("species.txt");
        AnsiWriter writer(text);
        writer.Open();
        writer.WriteLine(QStringLiteral("Plot number;Date;Species name;Cover total"));
        for (const Row& r : Rows())
            writer.WriteLine(r.plot + u';' + r.date + u';' + r.name + u';' + QString::number(r.cover));
        writer.Close();
        std::fprintf(stderr, "filled %lld ms (%d species records)\n", Elapsed(), kPlots * kDates * kPerReleve);
    }
    void Restore()
    {
        // QFile::copy does not overwrite an existing file, so the used database has to go first.
        // No connection a run opened itself should still be open here.
        QFile::remove(path);
        QFile::copy(filled, path);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

void BM_Import_SpeciesImport(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        F().Restore();
        state.ResumeTiming();
        // Opening and reading the text file counts towards the import's time.
        CCommonFunctions::ImportSource source;
        source.kind = CCommonFunctions::kImportText;
        source.path = F().text;
        source.text = std::make_unique<AnsiReader>(F().text);
        source.text->Open();
        QString protocol;
        const speciesanalyses::exchange::ImportCounts counts =
            speciesanalyses::exchange::ImportSpeciesRows(CCommonFunctions::kImportText, 4, source, protocol);
        if (counts.stopped || counts.inserted != kPlots * kDates * kPerReleve)
            state.SkipWithError("import incomplete");
    }
}

void BM_Import_Sqlite(benchmark::State& state)
{
    // Built once before the loop, so the plain side's time holds no text parsing or row
    // generation.
    const std::vector<Row> rows = Rows();
    for (auto _ : state) {
        state.PauseTiming();
        F().Restore();
        // Opened anew in each run because Restore replaces the file beneath it; true turns on
        // enforcement of the relations, as for the importer.
        sqlite3* db = bench::OpenPlain(F().path, true);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        {
            dao::detail::Statement st(
                db, "INSERT INTO Species(PlotNumber,Date,SpeciesName,FieldName,Birdview) VALUES(?,?,?,?,?)");
            for (const Row& r : rows)
                bench::Insert(st, {r.plot, r.date, r.name, r.name, r.cover});
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The part before the underscore pairs the two benchmarks and the part after it names the
    // side, so these names must agree with the PrintPairs call below.
    benchmark::RegisterBenchmark("Import_SpeciesImport", BM_Import_SpeciesImport)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Import_Sqlite", BM_Import_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(1);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },
        [](const bench::RatioReporter& r) { r.PrintPairs({"Import"}, "SpeciesImport"); });
}
