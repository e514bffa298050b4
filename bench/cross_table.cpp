// The cross table against plain SQLite doing the same work in one statement, on a database
// of the current structure with 200,000 species records: species names against relevés
// (the relevé number of the linked relevé, copied into the scratch column first) and
// species names against plot numbers (fields of the species table alone). A file of its
// own, shaped as the largest collections are (ten records a plot, one relevé a plot,
// 2,000 observatories, a name for every 2,000 records), gives the table of species names
// against the observatories of the records' plots (CrossTableFile; at 20,000,000 records
// 10,000 x 2,000 cells). Each file is filled only when one of its benchmarks runs.
// The first run of the linked and whole-file tables, the one that writes the scratch column,
// is also measured against a plain side that makes the same write in one UPDATE and then the
// grouped count, with the same scratch texts and cells checked (the *FirstSameWrite pairs).
// Prints "ratio <name> <value>" per pair.
//
// With KAVRO_BENCH_KEEP_RESULT=<path> every run of the tool appends to the file a digest of
// its table (texts, rectangles and colours of every cell) and of the scratch columns, so
// that the results of two builds can be compared.
#include "BenchSupport.h"

#include "analyse/listtools/ListTools.h"
#include "dao/Database.h"
#include "dialogs/DialogCrossTableDef.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QElapsedTimer>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

const int kSpecies = bench::EnvInt("KAVRO_BENCH_SPECIES", 200000);
constexpr int kNames = 200;
constexpr int kPlots = 250;
constexpr int kDatesPerPlot = 4;     // 1,000 relevés

// The file of the whole-file table.
constexpr int kFileRecordsPerPlot = 10;
constexpr int kFileObservatories = 2000;
constexpr int kFileRecordsPerName = 2000;

// The same tables in SQLite's own dialect: every pair with its number of records and the
// value of one of them. The joins read the species table as it lies (NOT INDEXED): walking
// the name index for the groups looks every record up and is slower than a scan and a sort.
const char* const kPlainLinked =
    "SELECT s.SpeciesName, r.ReleveNumber, COUNT(*), MIN(s.Abundance) FROM Species s NOT INDEXED "
    "LEFT JOIN Releves r ON r.PlotNumber=s.PlotNumber AND r.Date=s.Date GROUP BY s.SpeciesName, r.ReleveNumber";
const char* const kPlainOwn =
    "SELECT SpeciesName, PlotNumber, COUNT(*), MIN(Abundance) FROM Species GROUP BY SpeciesName, PlotNumber";
const char* const kPlainFile =
    "SELECT s.SpeciesName, p.KavObs, COUNT(*), MIN(s.Abundance) FROM Species s NOT INDEXED "
    "LEFT JOIN Plots p ON p.PlotNumber=s.PlotNumber GROUP BY s.SpeciesName, p.KavObs";

// The write of a first run in one plain UPDATE: every species record takes the linked text of
// its key (the first linked record's, '' for a null text), the text of a missing record where no
// linked record has the key, and '' where a key value is null. Then the grouped count over the
// scratch column, the species table alone, read as it lies.
const char* const kSameWriteFile =
    "UPDATE Species SET TextTemp_2=CASE WHEN PlotNumber IS NULL THEN '' ELSE COALESCE("
    "(SELECT COALESCE(p.KavObs,'') FROM Plots p WHERE p.PlotNumber=Species.PlotNumber),'value not in [Plots]') END";
const char* const kSameWriteLinked =
    "UPDATE Species SET TextTemp_2=CASE WHEN PlotNumber IS NULL OR Date IS NULL THEN '' ELSE COALESCE("
    "(SELECT COALESCE(r.ReleveNumber,'') FROM Releves r WHERE r.PlotNumber=Species.PlotNumber AND r.Date=Species.Date),"
    "'value not in [Releves]') END";
const char* const kSameWriteGrouped =
    "SELECT SpeciesName, TextTemp_2, COUNT(*), MIN(Abundance) FROM Species NOT INDEXED GROUP BY SpeciesName, TextTemp_2";
// The scratch column as a fresh file holds it, set back before every run that is to write.
const char* const kScratchFresh = "UPDATE Species SET TextTemp_2=NULL";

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
            bench::RowInsert sp(db, bench::Numbers(", r(i,releve) AS (SELECT i,(i/?2)%(?3*?4) FROM n) "
                                                   "INSERT INTO Species(PlotNumber,Date,SpeciesName,Abundance) "
                                                   "SELECT printf('P%04d',releve/?4),printf('2019%04d',101+releve%?4),"
                                                   "printf('Acacia %03d',(i*7)%?2),printf('%d',1+i%3) FROM r")
                                        .c_str());
            sp.Int(kSpecies).Int(kNames).Int(kPlots).Int(kDatesPerPlot).Run();
        });
        Analyze();
        std::fprintf(stderr, "filled %lld ms\n", Elapsed());
        OpenPlain(true);
    }
};

// Plots of ten records each, one relevé a plot, the plots spread over the observatories.
struct FileFixture : bench::StructureDatabase {
    FileFixture() : StructureDatabase([](const QString& what) { std::fprintf(stderr, "script: %s\n", qPrintable(what)); })
    {
        const int plots = std::max(1, kSpecies / kFileRecordsPerPlot);
        const int names = std::max(100, kSpecies / kFileRecordsPerName);
        const QString kept = QStringLiteral("cross_table_file_%1").arg(kSpecies);
        if (Reuse(kept)) {
            OpenPlain(true);
            return;
        }
        Fill([plots, names](sqlite3* db) {
            bench::RowInsert observatory(db, bench::Numbers(" INSERT INTO Observatories(ObservatoryID,ObservatoryName) "
                                                            "SELECT printf('O%04d',i),printf('Observatory %d',i) FROM n")
                                                 .c_str());
            observatory.Int(kFileObservatories).Run();
            bench::RowInsert plot(db, bench::Numbers(" INSERT INTO Plots(PlotNumber,KavObs) "
                                                     "SELECT printf('P%07d',i),printf('O%04d',i%?2) FROM n")
                                          .c_str());
            plot.Int(plots).Int(kFileObservatories).Run();
            bench::RowInsert releve(db,
                                    "INSERT INTO Releves(PlotNumber,Date,ReleveNumber) "
                                    "SELECT PlotNumber,'20190101',PlotNumber||'.20190101' FROM Plots");
            releve.Run();
            bench::RowInsert name(db, bench::Numbers(" INSERT INTO WorkNames(SpeciesName) SELECT printf('Acacia %05d',i) FROM n")
                                          .c_str());
            name.Int(names).Run();
            // Record i: plot i / 10, name (i * 7919) % names, abundance 1 + i % 3.
            bench::RowInsert sp(db, bench::Numbers(" INSERT INTO Species(PlotNumber,Date,SpeciesName,Abundance) "
                                                   "SELECT printf('P%07d',i/?3),'20190101',printf('Acacia %05d',(i*7919)%?2),"
                                                   "printf('%d',1+i%3) FROM n")
                                        .c_str());
            bench::WithIndexesAfter(db, "Species", [&] { sp.Int(kSpecies).Int(names).Int(kFileRecordsPerPlot).Run(); });
        });
        Analyze();
        std::fprintf(stderr, "filled %lld ms\n", Elapsed());
        Keep(kept);
        OpenPlain(true);
    }
};

// Whether a benchmark of the name runs under the filter of the command line.
bool Runs(const char* name)
{
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all" || filter == ".")
        return true;
    const bool negative = filter[0] == '-';
    if (negative)
        filter.erase(0, 1);
    return std::regex_search(name, std::regex(filter)) != negative;
}

// The time of the first iteration of each repetition of a tool's benchmark, by pair name: the
// run that writes the scratch column, the one a user's single cross table pays.
std::map<std::string, std::vector<double>> g_firstSeconds;

// "pair <name>First tool <ms> ms sqlite <ms> ms" and "ratio <name>First <x>": the first run of
// the first repetition (the later ones find the scratch column written) against the plain
// side's time per iteration.
void PrintFirstPair(const bench::RatioReporter& r, const std::string& name)
{
    auto it = g_firstSeconds.find(name);
    const std::optional<double> plain = r.Seconds(name + "_Sqlite");
    if (it == g_firstSeconds.end() || it->second.empty() || !plain || *plain <= 0)
        return;
    const double ours = it->second.front();
    std::printf("pair %sFirst tool %.3f ms sqlite %.3f ms\n", name.c_str(), ours * 1e3, *plain * 1e3);
    std::printf("ratio %sFirst %.2f\n", name.c_str(), ours / *plain);
}

std::optional<Fixture> g_fixture;
std::optional<FileFixture> g_fileFixture;

Fixture& F()
{
    if (!g_fixture)
        g_fixture.emplace();
    return *g_fixture;
}

FileFixture& FileF()
{
    if (!g_fileFixture)
        g_fileFixture.emplace();
    return *g_fileFixture;
}

// The digest of the scratch columns of every species record, by rowid.
QByteArray ScratchDigest(sqlite3* plain)
{
    QCryptographicHash scratch(QCryptographicHash::Sha1);
    dao::detail::Statement st(plain, "SELECT rowid, quote(TextTemp_1), quote(TextTemp_2) FROM Species ORDER BY rowid");
    while (st.Step())
        scratch.addData((QByteArray::number(st.Int64(0)) + '|' + st.Text(1).toUtf8() + '|' + st.Text(2).toUtf8() + ';'));
    return scratch.result();
}

// The cells of a table that show a value, without their order: their number and two sums of
// a hash of each cell's "row head|column head|text" (a list of the cells would outweigh the
// table at 20,000,000 records).
struct CellDigest {
    uint64_t count = 0;
    uint64_t sum = 0;
    uint64_t mixed = 0;

    void Add(std::string_view row, std::string_view column, std::string_view text)
    {
        uint64_t h = 14695981039346656037ull;   // FNV-1a
        for (const std::string_view part : {row, std::string_view("\x1f"), column, std::string_view("\x1f"), text})
            for (const char c : part)
                h = (h ^ uint8_t(c)) * 1099511628211ull;
        uint64_t z = h + 0x9e3779b97f4a7c15ull;   // and a second mix of it
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        ++count;
        sum += h;
        mixed += z ^ (z >> 31);
    }
    bool operator==(const CellDigest&) const = default;
};

CellDigest CellsOf(const CTableau& table, const CZelle& hint)
{
    CellDigest cells;
    std::vector<QByteArray> columns;
    for (int c = 1; c < hint.m_nColumns; ++c)
        columns.push_back(table.GetCellText(0, c).toUtf8());
    const auto view = [](const QByteArray& bytes) { return std::string_view(bytes.constData(), size_t(bytes.size())); };
    for (int r = 1; r < hint.m_nRows; ++r) {
        const QByteArray row = table.GetCellText(r, 0).toUtf8();
        for (int c = 1; c < hint.m_nColumns; ++c) {
            const QString text = table.GetCellText(r, c);
            if (!text.isEmpty())
                cells.Add(view(row), view(columns[size_t(c - 1)]), view(text.toUtf8()));
        }
    }
    return cells;
}

// The same of the plain grouped count: a cell of several records shows "!" and their number,
// a cell of one its value.
CellDigest CellsOf(sqlite3* plain)
{
    CellDigest cells;
    dao::detail::Statement st(plain, kSameWriteGrouped);
    sqlite3_stmt* const h = st.Handle();
    const auto text = [h](int i) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(h, i));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(h, i))) : std::string_view();
    };
    while (st.Step()) {
        const long long count = st.Int64(2);
        const std::string many = '!' + std::to_string(count);
        cells.Add(text(0), text(1), count > 1 ? std::string_view(many) : text(3));
    }
    return cells;
}

// What the first, writing run of a same-write pair left: the plain side must end alike.
struct WrittenResult {
    QByteArray scratch;
    CellDigest cells;
};
std::map<std::string, WrittenResult> g_written;

// Appends the digest of the table and of the scratch columns of the species records.
void KeepResult(const char* name, const CTableau& table, const CZelle& hint, sqlite3* plain)
{
    if (!bench::KeepResultWanted())
        return;
    QCryptographicHash cells(QCryptographicHash::Sha1);
    for (int r = -1; r < hint.m_nRows; ++r)
        for (int c = 0; c < hint.m_nColumns; ++c)
            bench::AddCellToDigest(cells, table, r, c, false);
    bench::KeepResultLine(QByteArray(name) + " rows " + QByteArray::number(hint.m_nRows) + " columns " +
                          QByteArray::number(hint.m_nColumns) + " cells " + cells.result().toHex() + " scratch " +
                          ScratchDigest(plain).toHex());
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

// With writeEach, the scratch column is set back as a fresh file holds it before every run
// (outside the timing), so that every run is a first run that writes every record; what the
// run left is kept for the plain side's check.
void RunCrossTable(benchmark::State& state, bench::StructureDatabase& f, const char* name, const QString& columnTable,
                   const QString& columnField, bool writeEach = false)
{
    const int row = FieldIndex("Species", "[SpeciesName]");
    const int column = FieldIndex(columnTable, columnField);
    const int cell = FieldIndex("Species", "[Abundance]");
    // Each file has its own host and is the current database while its table is made.
    ui::Install(&f.host);
    dao::SetCurrentDatabasePath(f.path);
    int iteration = 0;
    for (auto _ : state) {
        if (writeEach) {
            state.PauseTiming();
            dao::detail::ExecRaw(f.plain, QString::fromLatin1(kScratchFresh));
            state.ResumeTiming();
        }
        QElapsedTimer clock;
        clock.start();
        f.host.ExpectDialog("CDialogCrossTableDef", [&](ui::DialogBase& base) {
            auto& d = static_cast<CDialogCrossTableDef&>(base);
            d.m_strTable = {QStringLiteral("Species"), columnTable, QStringLiteral("Species")};
            d.m_nFieldIndex = {row, column, cell};
            d.m_bPreview = 1;
            return ui::Answer::Ok;
        });
        CTableau table;
        CZelle hint;
        if (!CreateCrossTable(3, QString(), f.path, table, hint, false))
            state.SkipWithError("no cross table");
        benchmark::DoNotOptimize(hint.m_nRows);
        state.PauseTiming();
        // The first run of a fresh file writes the scratch column of every record, the others none.
        if (iteration == 0 && !writeEach)
            g_firstSeconds[name].push_back(double(clock.nsecsElapsed()) / 1e9);
        std::fprintf(stderr, "iteration %s %d %lld ms\n", name, ++iteration, (long long)clock.elapsed());
        KeepResult(name, table, hint, f.plain);
        if (writeEach)
            g_written[name] = {ScratchDigest(f.plain), CellsOf(table, hint)};
        state.ResumeTiming();
    }
}

void RunPlain(benchmark::State& state, sqlite3* plain, const char* sql)
{
    for (auto _ : state) {
        dao::detail::Statement st(plain, sql);
        long long cells = 0;
        while (st.Step())
            cells += st.Int64(2);
        benchmark::DoNotOptimize(cells);
    }
}

// The plain side of a same-write pair: from the scratch column of a fresh file (set back
// outside the timing), the UPDATE in one transaction with the tool's page cache, then the
// grouped count; its scratch columns and cells must equal those of the tool's writing run.
void RunPlainSameWrite(benchmark::State& state, sqlite3* plain, const char* name, const char* update)
{
    for (auto _ : state) {
        state.PauseTiming();
        dao::detail::ExecRaw(plain, QString::fromLatin1(kScratchFresh));
        const int64_t cacheBefore = bench::PlainKeys(plain, "PRAGMA cache_size").front();
        dao::detail::ExecRaw(plain, QStringLiteral("PRAGMA cache_size=-524288"));
        state.ResumeTiming();
        dao::detail::ExecRaw(plain, QStringLiteral("BEGIN"));
        dao::detail::ExecRaw(plain, QString::fromLatin1(update));
        dao::detail::ExecRaw(plain, QStringLiteral("COMMIT"));
        {
            dao::detail::Statement st(plain, kSameWriteGrouped);
            long long records = 0;
            while (st.Step())
                records += st.Int64(2);
            benchmark::DoNotOptimize(records);
        }
        state.PauseTiming();
        dao::detail::ExecRaw(plain, QStringLiteral("PRAGMA cache_size=") + QString::number(cacheBefore));
        // The grouped count again, for the check.
        const CellDigest cells = CellsOf(plain);
        const auto it = g_written.find(name);
        const bool scratch = it != g_written.end() && it->second.scratch == ScratchDigest(plain);
        const bool same = it != g_written.end() && it->second.cells == cells;
        std::fprintf(stderr, "check %s scratch %s cells %s (%llu cells)\n", name, scratch ? "equal" : "differ",
                     same ? "equal" : "differ", (unsigned long long)cells.count);
        state.ResumeTiming();
        if (!scratch || !same) {
            state.SkipWithError("plain SQLite wrote other scratch texts or counted other cells than the tool");
            break;
        }
    }
}

void BM_CrossTableLinked_Tool(benchmark::State& state)
{
    RunCrossTable(state, F(), "CrossTableLinked", "Releves", "[ReleveNumber]");
}
void BM_CrossTableLinked_Sqlite(benchmark::State& state) { RunPlain(state, F().plain, kPlainLinked); }
void BM_CrossTable_Tool(benchmark::State& state) { RunCrossTable(state, F(), "CrossTable", "Species", "[PlotNumber]"); }
void BM_CrossTable_Sqlite(benchmark::State& state) { RunPlain(state, F().plain, kPlainOwn); }
void BM_CrossTableFile_Tool(benchmark::State& state)
{
    RunCrossTable(state, FileF(), "CrossTableFile", "Plots", "[KavObs]");
}
void BM_CrossTableFile_Sqlite(benchmark::State& state) { RunPlain(state, FileF().plain, kPlainFile); }
void BM_CrossTableLinkedFirstSameWrite_Tool(benchmark::State& state)
{
    RunCrossTable(state, F(), "CrossTableLinkedFirstSameWrite", "Releves", "[ReleveNumber]", true);
}
void BM_CrossTableLinkedFirstSameWrite_Sqlite(benchmark::State& state)
{
    RunPlainSameWrite(state, F().plain, "CrossTableLinkedFirstSameWrite", kSameWriteLinked);
}
void BM_CrossTableFileFirstSameWrite_Tool(benchmark::State& state)
{
    RunCrossTable(state, FileF(), "CrossTableFileFirstSameWrite", "Plots", "[KavObs]", true);
}
void BM_CrossTableFileFirstSameWrite_Sqlite(benchmark::State& state)
{
    RunPlainSameWrite(state, FileF().plain, "CrossTableFileFirstSameWrite", kSameWriteFile);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("CrossTableLinked_Tool", BM_CrossTableLinked_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTableLinked_Sqlite", BM_CrossTableLinked_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Tool", BM_CrossTable_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTable_Sqlite", BM_CrossTable_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTableFile_Tool", BM_CrossTableFile_Tool)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("CrossTableFile_Sqlite", BM_CrossTableFile_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    // After the pairs above, which begin from the fresh file: each run here sets the scratch
    // column back first and writes every record.
    benchmark::RegisterBenchmark("CrossTableLinkedFirstSameWrite_Tool", BM_CrossTableLinkedFirstSameWrite_Tool)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CrossTableLinkedFirstSameWrite_Sqlite", BM_CrossTableLinkedFirstSameWrite_Sqlite)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CrossTableFileFirstSameWrite_Tool", BM_CrossTableFileFirstSameWrite_Tool)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CrossTableFileFirstSameWrite_Sqlite", BM_CrossTableFileFirstSameWrite_Sqlite)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets,
        [] {   // the databases are built before any timing, each only where it is used
            if (Runs("CrossTableLinked_Tool") || Runs("CrossTableLinked_Sqlite") || Runs("CrossTable_Tool") ||
                Runs("CrossTable_Sqlite") || Runs("CrossTableLinkedFirstSameWrite_Tool") ||
                Runs("CrossTableLinkedFirstSameWrite_Sqlite"))
                F();
            if (Runs("CrossTableFile_Tool") || Runs("CrossTableFile_Sqlite") || Runs("CrossTableFileFirstSameWrite_Tool") ||
                Runs("CrossTableFileFirstSameWrite_Sqlite"))
                FileF();
        },
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"CrossTableLinked", "CrossTable", "CrossTableFile", "CrossTableLinkedFirstSameWrite",
                          "CrossTableFileFirstSameWrite"},
                         "Tool");
            PrintFirstPair(r, "CrossTableLinked");
            PrintFirstPair(r, "CrossTableFile");
        });
}
