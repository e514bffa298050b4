// The relevé import of 50,000 relevés (10,000 plots, five dates each) from a ';' text file
// against plain SQLite inserting the same rows with one prepared statement in one
// transaction. The import reads through the shared reader, looks every relevé up by its
// plot number and date and its number for uniqueness, and writes through the record set,
// so its cost per row is a few indexed look-ups beside the insert. Prints
// "ratio ReleveImport <value>". KAVRO_BENCH_RELEVES sets the number of rows.
#include "BenchSupport.h"

#include "releves/tools/RelevesImport.h"

#include "dao/Database.h"
#include "platform/Ansi.h"
#include "services/StammDatenFunktionen.h"

#include <QFile>
#include <cstdio>
#include <string>

namespace {

const int kReleves = bench::EnvInt("KAVRO_BENCH_RELEVES", 50000);
constexpr int kDates = 5;

struct Fixture : bench::StructureDatabase {
    QString file;

    Fixture()
    {
        CStammDatenFunktionen::EnsureDefaultRecords();
        const int plots = (kReleves + kDates - 1) / kDates;
        Fill([plots](sqlite3* db) {
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber) VALUES(?)");
            for (int p = 0; p < plots; ++p)
                plot.Text(bench::Code("P", p, 5)).Run();
        });
        Analyze();
        file = dir.filePath("releves.txt");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("Plot number;Date;Releve number;Notes\r\n");
        std::string line;
        for (int i = 0; i < kReleves; ++i) {
            const bench::Code p("P", i / kDates, 5), d("", 2001 + i % kDates, 4, "0615");
            line.assign(std::string_view(p)).append(";").append(std::string_view(d)).append(";");
            line.append(std::string_view(p)).append(".").append(std::string_view(d)).append(";imported\r\n");
            f.write(line.data(), qint64(line.size()));
        }
        f.close();
        std::fprintf(stderr, "filled %lld ms (%d plots, %d relevé rows)\n", Elapsed(), plots, kReleves);
        OpenPlain(true);
    }

    void ClearReleves()
    {
        char* error = nullptr;
        sqlite3_exec(plain, "DELETE FROM Releves", nullptr, nullptr, &error);
        sqlite3_free(error);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

void BM_ReleveImport_Import(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        F().ClearReleves();
        state.ResumeTiming();
        CCommonFunctions::ImportSource source;
        source.kind = CCommonFunctions::kImportText;
        source.path = F().file;
        source.text = std::make_unique<AnsiReader>(F().file);
        source.text->Open();
        const releve_import::Result r = releve_import::ImportRows(CCommonFunctions::kImportText, 4, source);
        if (r.inserted != kReleves)
            state.SkipWithError("not every relevé was imported");
    }
}

void BM_ReleveImport_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        F().ClearReleves();
        state.ResumeTiming();
        QFile f(F().file);
        f.open(QIODevice::ReadOnly);
        f.readLine();
        sqlite3_exec(F().plain, "BEGIN", nullptr, nullptr, nullptr);
        {
            dao::detail::Statement insert(F().plain,
                                          "INSERT INTO Releves(PlotNumber,Date,ReleveNumber,Notes) VALUES(?,?,?,?)");
            while (!f.atEnd()) {
                const QStringList cells = QString::fromLatin1(f.readLine()).trimmed().split(u';');
                bench::Insert(insert, {cells[0], cells[1], cells[2], cells[3]});
            }
        }
        sqlite3_exec(F().plain, "COMMIT", nullptr, nullptr, nullptr);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ReleveImport_Import", BM_ReleveImport_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("ReleveImport_Sqlite", BM_ReleveImport_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },
        [](const bench::RatioReporter& r) { r.PrintPairs({"ReleveImport"}, "Import"); });
}
