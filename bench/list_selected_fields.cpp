// List selected fields over 200,000 species records with three linked tables (plots,
// relevés, observatories) beside the same join as one statement in plain SQLite, whose
// rows are read column by column. Prints "ratio <name> <value>". With
// KAVRO_BENCH_KEEP_RESULT=<path> every run of the tool appends a digest of its table (texts,
// rectangles, colours and integers of every cell) to the file, so that the results of two
// builds can be compared.
#include "BenchSupport.h"

#include "analyse/listtools/DialogTupleOfFields.h"
#include "analyse/listtools/ListSelectedFields.h"
#include "schema/SpeciesSet.h"
#include "tableau/Tableau.h"

#include <cstdio>
#include <vector>

namespace {

const int kSpecies = bench::EnvInt("KAVRO_BENCH_SPECIES", 200000);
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

struct Fixture : bench::StructureDatabase {
    Fixture()
    {
        Fill([](sqlite3* db) {
            bench::RowInsert obs(db, "INSERT INTO Observatories(ObservatoryID,ObservatoryName) VALUES(?,?)");
            for (int i = 0; i < kObservatories; ++i)
                obs.Text(bench::Code("O", i, 2)).Text(bench::Code("Observatory ", i)).Run();
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber,KavObs,PlotSize) VALUES(?,?,?)");
            for (int i = 0; i < kPlots; ++i)
                plot.Text(bench::Code("P", i, 5)).Text(bench::Code("O", i % kObservatories, 2)).Int(100 * (1 + i % 3)).Run();
            // One relevé per plot and date that a species record names.
            bench::RowInsert rel(db, "INSERT INTO Releves(ReleveNumber,PlotNumber,Date) VALUES(?,?,?)");
            std::vector<bool> named(size_t(kPlots) * kDates);
            for (int i = 0; i < kPlots * kDates && i < kSpecies; ++i) {
                const size_t pair = size_t(i % kPlots) * kDates + size_t(i % kDates);
                if (named[pair])
                    continue;
                named[pair] = true;
                rel.Text(bench::Code("R", i, 6)).Text(bench::Code("P", i % kPlots, 5)).Text(bench::Code("2019", 101 + i % kDates, 4)).Run();
            }
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int i = 0; i < kNames; ++i)
                name.Text(bench::Code("Acacia ", i)).Run();
            bench::RowInsert sp(db, "INSERT INTO Species(PlotNumber,Date,SpeciesName) VALUES(?,?,?)");
            for (int i = 0; i < kSpecies; ++i)
                sp.Text(bench::Code("P", i % kPlots, 5)).Text(bench::Code("2019", 101 + i % kDates, 4))
                    .Text(bench::Code("Acacia ", (i * 7919LL) % kNames)).Run();
        });
        Analyze();
        std::fprintf(stderr, "filled %lld ms\n", Elapsed());
        OpenPlain(false);
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

void KeepResult(const CTableau& table, long rows)
{
    if (!bench::KeepResultWanted())
        return;
    QCryptographicHash cells(QCryptographicHash::Sha1);
    for (long r = -1; r <= rows + 1; ++r)
        for (int c = 0; c < 5; ++c)
            bench::AddCellToDigest(cells, table, int(r), c, true);
    bench::KeepResultLine("ListSelectedFields rows " + QByteArray::number(qlonglong(rows)) + " cells " +
                          cells.result().toHex());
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
        state.PauseTiming();
        KeepResult(result, rows);
        state.ResumeTiming();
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

} // namespace

int main(int argc, char** argv)
{
    // As many iterations on each side, so that a slow one weighs alike.
    benchmark::RegisterBenchmark("List_Tool", BM_List_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("List_Sqlite", BM_List_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the database is built before any timing
        [](const bench::RatioReporter& r) { r.PrintPair("ListSelectedFields", "tool", "List_Tool", "List_Sqlite"); },
        true);   // a run that did not list every record gives no ratio
}
