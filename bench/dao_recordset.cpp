// The dynaset against plain SQLite doing the same work with prepared statements, on a table
// of 1,000,000 rows with an indexed text column: open, random reads, find, a walk of the
// whole set and adding records. Prints "ratio <name> <value>" per pair.
#include "BenchSupport.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"

#include <QTemporaryDir>
#include <random>

namespace {

// Each benchmark runs twice, once through a dao recordset and once through hand-written statements
// on a second connection to the same file, and the reporter pairs the two times by name. F()
// builds the one shared Fixture on its first call, which main makes before any timing. The fixture
// fixes what both sides must agree on: the random positions to read and the plot number to find. A
// position counts from 0 in the filtered and sorted set, so the plain side uses it directly as an
// index into its key list. Only the AddNew pair writes, and only to the table Added, so the other
// benchmarks find Plots unchanged in whatever order they run.
const int kRows = bench::EnvInt("KAVRO_BENCH_ROWS", 1000000);
constexpr int kReads = 10000;
constexpr int kAdds = 100000;
// The dynaset takes * as its wildcard where the plain statements write %. KavObs runs from S0 to
// S19, so S1 and S10 to S19 match: 11 of every 20 rows, or 550,000 of 1,000,000.
const char* const kFilter = "[KavObs] LIKE 'S1*'";
const char* const kSort = "[PlotNumber]";
// The same work in SQLite's own dialect, with the best plan (scan, then sort).
const char* const kPlainKeys =
    "SELECT rowid FROM Plots WHERE KavObs LIKE 'S1%' ORDER BY +PlotNumber, rowid";
const char* const kPlainRow = "SELECT ID, PlotNumber, KavObs, PlotSize FROM Plots WHERE rowid=?";

class PlotsSet : public dao::Recordset {
public:
    explicit PlotsSet(dao::Database* db) : Recordset(db) {}
    int32_t m_ID = 0;
    QString m_PlotNumber;
    QString m_KavObs;
    double m_PlotSize = 0;
    // Used when Open is given no source. BM_AddNew_Dao passes [Added] instead, which works with
    // the same members because both tables have the same columns.
    QString GetDefaultSQL() const override { return "[Plots]"; }

protected:
    // These four fields are also the columns of kPlainRow. A field added here must be added there,
    // in ReadPlain and in the walk statement, or the two sides no longer do equal work.
    void DoFieldExchange(dao::FieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[PlotNumber]", m_PlotNumber);
        fx.Text("[KavObs]", m_KavObs);
        fx.Double("[PlotSize]", m_PlotSize);
    }
};

struct Fixture {
    // Declared before db and so destroyed after it: the database object is gone before the folder
    // with its file is removed.
    QTemporaryDir dir;
    QString path;
    dao::Database db;
    std::vector<long> positions;   // random positions for the reads
    QString nearEnd;               // a plot number near the end of the sorted set
    sqlite3* plain = nullptr;      // a connection of its own, with SQLite's own LIKE

    Fixture()
    {
        path = dir.filePath("bench.sqlite");
        db.Create(path);
        for (const char* name : {"Plots", "Added"}) {
            dao::TableDef td(db);
            td.Create(name);
            dao::FieldInfo id;
            id.name = "ID";
            id.type = dao::dbLong;
            id.size = 4;
            id.attributes = dao::dbFixedField | dao::dbAutoIncrField;
            td.CreateField(id);
            dao::FieldInfo plot;
            plot.name = "PlotNumber";
            plot.type = dao::dbText;
            plot.size = 20;
            plot.ordinalPosition = 1;
            td.CreateField(plot);
            // The copy takes over the text type; name, size and position are then set anew.
            dao::FieldInfo obs = plot;
            obs.name = "KavObs";
            obs.size = 10;
            obs.ordinalPosition = 2;
            td.CreateField(obs);
            dao::FieldInfo size;
            size.name = "PlotSize";
            size.type = dao::dbDouble;
            size.size = 8;
            size.attributes = dao::dbFixedField;
            size.defaultValue = "0";
            size.ordinalPosition = 3;
            td.CreateField(size);
            dao::IndexInfo pk;
            pk.name = "PrimaryKey";
            pk.fields = {{"ID", false}};
            pk.primary = pk.unique = true;
            td.CreateIndex(pk);
            dao::IndexInfo byPlot;
            byPlot.name = "PlotNumber";
            byPlot.fields = {{"PlotNumber", false}};
            td.CreateIndex(byPlot);
            td.Append();
        }
        // The fixed seed gives the same plot numbers in every run. They are drawn from 10,000,000
        // values, so some occur more than once.
        std::mt19937 rng(42);
        // One transaction for the whole fill spares a commit per row. It must be committed before
        // the plain connection can see the rows.
        db.BeginTrans();
        {
            bench::RowInsert ins(db.Handle(), "INSERT INTO Plots(PlotNumber,KavObs,PlotSize) VALUES(?,?,?)");
            for (int i = 0; i < kRows; ++i)
                ins.Text(bench::Code("P", rng() % 10000000, 7)).Text(bench::Code("S", i % 20)).Real(double(i % 1000) / 10.0).Run();
        }
        db.CommitTrans();
        dao::detail::ExecRaw(db.Handle(), "ANALYZE");
        PlotsSet rs(&db);
        rs.m_strFilter = kFilter;
        rs.m_strSort = kSort;
        rs.Open();
        // The tenth record from the end, position 549,990 of 550,000. At least ten rows must match
        // the filter, which takes KAVRO_BENCH_ROWS of 19 or more.
        rs.SetAbsolutePosition(rs.GetRecordCount() - 10);
        nearEnd = rs.m_PlotNumber;
        std::uniform_int_distribution<long> pick(0, rs.GetRecordCount() - 1);
        for (int i = 0; i < kReads; ++i)
            positions.push_back(pick(rng));
        plain = bench::OpenPlain(path, false);
    }
    ~Fixture() { sqlite3_close_v2(plain); }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

struct PlainRow {
    int32_t id = 0;
    QString plot, obs;
    double size = 0;
};

// Leaves out as it was when no row has the key. The first Reset is needed because SQLite refuses
// to bind to a statement still being stepped; the last one ends the read, so that none stays open
// between calls.
void ReadPlain(dao::detail::Statement& row, int64_t key, PlainRow& out)
{
    row.Reset();
    row.BindInt64(1, key);
    if (row.Step()) {
        out.id = int32_t(row.Int64(0));
        out.plot = row.Text(1);
        out.obs = row.Text(2);
        out.size = row.Double(3);
    }
    row.Reset();
}

// Open with filter and sort, then MoveLast.
void BM_Open_Dao(benchmark::State& state)
{
    for (auto _ : state) {
        PlotsSet rs(&F().db);
        rs.m_strFilter = kFilter;
        rs.m_strSort = kSort;
        rs.Open();
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.m_ID);
    }
}

void BM_Open_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<int64_t> keys = bench::PlainKeys(F().plain, kPlainKeys);
        dao::detail::Statement row(F().plain, kPlainRow);
        PlainRow r;
        // The first and the last row stand for the records the dynaset loads in Open and MoveLast.
        // front() and back() need at least one matching row.
        ReadPlain(row, keys.front(), r);
        ReadPlain(row, keys.back(), r);
        benchmark::DoNotOptimize(r.id);
    }
}

void BM_Reads_Dao(benchmark::State& state)
{
    PlotsSet rs(&F().db);
    rs.m_strFilter = kFilter;
    rs.m_strSort = kSort;
    rs.Open();
    // The set is opened outside the loop, so an iteration times only the 10,000 jumps. The plain
    // side likewise fetches its key list beforehand.
    for (auto _ : state) {
        for (long p : F().positions) {
            rs.SetAbsolutePosition(p);
            benchmark::DoNotOptimize(rs.m_PlotSize);
        }
    }
}

void BM_Reads_Sqlite(benchmark::State& state)
{
    const std::vector<int64_t> keys = bench::PlainKeys(F().plain, kPlainKeys);
    dao::detail::Statement row(F().plain, kPlainRow);
    PlainRow r;
    for (auto _ : state) {
        for (long p : F().positions) {
            ReadPlain(row, keys[size_t(p)], r);
            benchmark::DoNotOptimize(r.size);
        }
    }
}

void BM_Find_Dao(benchmark::State& state)
{
    PlotsSet rs(&F().db);
    rs.m_strFilter = kFilter;
    rs.m_strSort = kSort;
    rs.Open();
    const QString criterion = "[PlotNumber]=" + dao::QuoteText(F().nearEnd);
    for (auto _ : state) {
        // Puts every search at the same start, since the one before left the set near its end.
        rs.MoveFirst();
        if (!rs.FindFirst(criterion))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.m_ID);
    }
}

// The same search in plain SQLite: the matching keys by the index, their place in the key
// list, the row.
void BM_Find_Sqlite(benchmark::State& state)
{
    const std::vector<int64_t> keys = bench::PlainKeys(F().plain, kPlainKeys);
    dao::detail::Statement row(F().plain, kPlainRow);
    PlainRow r;
    for (auto _ : state) {
        dao::detail::Statement match(F().plain, "SELECT rowid FROM Plots WHERE PlotNumber=?");
        match.BindText(1, F().nearEnd);
        std::vector<int64_t> found;
        while (match.Step())
            found.push_back(match.Int64(0));
        // The size of the list means "not found yet" and also stops the loop below. Rows with the
        // same plot number but outside the filter are in found but not in keys, so they never
        // match. nearEnd comes from the filtered set, so a place is found, after about 549,991
        // keys at the default size.
        size_t at = keys.size();
        for (size_t i = 0; i < keys.size() && at == keys.size(); ++i)
            if (std::find(found.begin(), found.end(), keys[i]) != found.end())
                at = i;
        ReadPlain(row, keys[at], r);
        benchmark::DoNotOptimize(r.id);
    }
}

// Open with filter and sort and walk every record to EOF, reading the members.
void BM_Walk_Dao(benchmark::State& state)
{
    for (auto _ : state) {
        PlotsSet rs(&F().db);
        rs.m_strFilter = kFilter;
        rs.m_strSort = kSort;
        rs.Open();
        double sum = 0;
        // Starts without MoveFirst, as Open already stands on the first record.
        for (; !rs.IsEOF(); rs.MoveNext())
            sum += rs.m_PlotSize + double(rs.m_PlotNumber.size());
        benchmark::DoNotOptimize(sum);
    }
}

// The same walk as one plain statement stepped to its end.
void BM_Walk_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        // The plus sign before PlotNumber keeps SQLite from using that column's index for the
        // order, which would mean looking up each row separately; it sorts the scanned rows
        // instead.
        dao::detail::Statement st(F().plain,
                                  "SELECT ID, PlotNumber, KavObs, PlotSize FROM Plots WHERE KavObs LIKE 'S1%' "
                                  "ORDER BY +PlotNumber, rowid");
        PlainRow r;
        double sum = 0;
        while (st.Step()) {
            // All four columns are read although the sum needs two, because the dynaset fills all
            // its members too.
            r.id = int32_t(st.Int64(0));
            r.plot = st.Text(1);
            r.obs = st.Text(2);
            r.size = st.Double(3);
            sum += r.size + double(r.plot.size());
        }
        benchmark::DoNotOptimize(sum);
    }
}

void ClearAdded()
{
    // Runs on the dao connection for both sides and commits by itself. The plain connection must
    // have no transaction open at this point, or the two would compete for the write lock.
    dao::detail::ExecRaw(F().db.Handle(), "DELETE FROM Added");
}

void BM_AddNew_Dao(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the table and opening the set are not timed, but the transaction and its commit
        // are, as on the plain side. Starting empty gives every iteration the same index growth.
        ClearAdded();
        PlotsSet rs(&F().db);
        rs.Open(dao::dbOpenDynaset, "[Added]");
        state.ResumeTiming();
        F().db.BeginTrans();
        for (int i = 0; i < kAdds; ++i) {
            rs.AddNew();
            rs.m_PlotNumber = QString::asprintf("N%07d", i);
            rs.m_KavObs = "S1";
            rs.m_PlotSize = i * 0.5;
            rs.Update();
        }
        F().db.CommitTrans();
    }
}

void BM_AddNew_Sqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ClearAdded();
        state.ResumeTiming();
        dao::detail::ExecRaw(F().plain, "BEGIN");
        {
            dao::detail::Statement ins(F().plain,
                                       "INSERT INTO Added(PlotNumber,KavObs,PlotSize) VALUES(?,?,?)");
            for (int i = 0; i < kAdds; ++i) {
                ins.Reset();
                ins.BindText(1, QString::asprintf("N%07d", i));
                ins.BindText(2, "S1");
                ins.Bind(3, dao::Value(i * 0.5));
                ins.Step();
            }
        }
        dao::detail::ExecRaw(F().plain, "COMMIT");
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("Open_Dao", BM_Open_Dao)->Unit(benchmark::kMillisecond)->MinTime(2);
    benchmark::RegisterBenchmark("Open_Sqlite", BM_Open_Sqlite)->Unit(benchmark::kMillisecond)->MinTime(2);
    benchmark::RegisterBenchmark("Reads_Dao", BM_Reads_Dao)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Reads_Sqlite", BM_Reads_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Find_Dao", BM_Find_Dao)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Find_Sqlite", BM_Find_Sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Walk_Dao", BM_Walk_Dao)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Walk_Sqlite", BM_Walk_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("AddNew_Dao", BM_AddNew_Dao)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("AddNew_Sqlite", BM_AddNew_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    // PrintPairs looks the times up as <name>_Dao and <name>_Sqlite, so the names listed here must
    // match the registered ones.
    return bench::RunBenchmarks(
        argc, argv, bench::App::Core, [] { F(); },   // the table is built before any timing
        [](const bench::RatioReporter& r) { r.PrintPairs({"Open", "Reads", "Find", "Walk", "AddNew"}, "Dao"); });
}
