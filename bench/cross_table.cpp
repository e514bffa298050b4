// The cross table against plain SQLite doing the same work in one statement, on a database
// of the current structure with 200,000 species records: species names against relevés
// (the relevé number of the linked relevé, copied into the scratch column first) and
// species names against plot numbers (fields of the species table alone). Prints
// "ratio <name> <value>" per pair.
#include "BenchSupport.h"

#include "analyse/listtools/ListTools.h"
#include "dialogs/DialogCrossTableDef.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <cstdio>

namespace {

const int kSpecies = bench::EnvInt("KAVRO_BENCH_SPECIES", 200000);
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

struct Fixture : bench::StructureDatabase {
    Fixture() : StructureDatabase([](const QString& what) { std::fprintf(stderr, "script: %s\n", qPrintable(what)); })
    {
        Fill([](sqlite3* db) {
            bench::RowInsert plot(db, "INSERT INTO Plots(PlotNumber) VALUES(?)");
            bench::RowInsert releve(db, "INSERT INTO Releves(PlotNumber,Date,ReleveNumber) VALUES(?,?,?)");
            for (int p = 0; p < kPlots; ++p) {
                plot.Text(bench::Code("P", p, 4)).Run();
                for (int d = 0; d < kDatesPerPlot; ++d) {
                    const bench::Code number("P", p, 4);
                    releve.Text(number).Text(bench::Code("2019", 101 + d, 4))
                        .Text(bench::Code(std::string(std::string_view(number)) + ".2019", 101 + d, 4)).Run();
                }
            }
            bench::RowInsert name(db, "INSERT INTO WorkNames(SpeciesName) VALUES(?)");
            for (int n = 0; n < kNames; ++n)
                name.Text(bench::Code("Acacia ", n, 3)).Run();
            // The species records in one statement: one statement per record costs a statement
            // journal each, which grows with the table and made the fill grow faster than it.
            // Record i: relevé (i / names) % relevés, name (i * 7) % names, abundance 1 + i % 3.
            bench::RowInsert sp(db,
                                "WITH RECURSIVE n(i) AS (SELECT 0 WHERE ?1>0 UNION ALL SELECT i+1 FROM n WHERE i+1<?1), "
                                "r(i,releve) AS (SELECT i,(i/?2)%(?3*?4) FROM n) "
                                "INSERT INTO Species(PlotNumber,Date,SpeciesName,Abundance) "
                                "SELECT printf('P%04d',releve/?4),printf('2019%04d',101+releve%?4),"
                                "printf('Acacia %03d',(i*7)%?2),printf('%d',1+i%3) FROM r");
            sp.Int(kSpecies).Int(kNames).Int(kPlots).Int(kDatesPerPlot).Run();
        });
        Analyze();
        std::fprintf(stderr, "filled %lld ms\n", Elapsed());
        OpenPlain(true);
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

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("CrossTableLinked_Tool", BM_CrossTableLinked_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTableLinked_Sqlite", BM_CrossTableLinked_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Tool", BM_CrossTable_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Sqlite", BM_CrossTable_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },   // the database is built before any timing
        [](const bench::RatioReporter& r) { r.PrintPairs({"CrossTableLinked", "CrossTable"}, "Tool"); });
}
