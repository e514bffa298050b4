// Merging a source database into a target (10,000 plots and 200,000 species records each,
// half of the source's in both) through the merge tool's engine, its backups of both files
// included, beside plain SQLite doing the same comparison through ATTACH after plain copies
// of both files: the missing records appended, the differing fields of the shared ones
// looked for, with an index on the species records' key built for it. Each run merges into
// a fresh copy of the target. Beside it the backup of the target alone, against the
// machine's copy of the file (read, written, synced).
// MergeItself is the engine's merge without its backups (the pair checked, the question
// database, the tables) against the faster of the two plain sides without their copies.
// Prints "ratio Merge <ours/plain>", "ratio Backup <ours/plain>", "ratio MergePlotIndex" and
// "ratio MergeItself". With KAVRO_BENCH_KEEP_RESULT=<path> every run of MergeItself appends to
// the path a line for the merged target and one for its question database, with the SHA-1 of
// each table's rows (every value's storage and bytes, in the order of the rowid).
#include "BenchSupport.h"

#include "dao/Backup.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "merge/CommandSupport.h"
#include "merge/MergeJob.h"
#include "services/StammDatenFunktionen.h"

#include <QCryptographicHash>
#include <QFile>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

struct Fixture {
    bench::StructureDatabase target;
    QString source;
    QString work;
    QString question;
    int plots = 0;         // of the target
    int sourcePlots = 0;
    int perPlot = 0;
    int species = 0;       // of the target

    // The records the merge appends: half of the source's.
    long Appended() const { return long(sourcePlots / 2) * (1 + perPlot); }

    Fixture()
    {
        plots = bench::EnvInt("KAVRO_BENCH_MERGE_PLOTS", 10000);
        sourcePlots = bench::EnvInt("KAVRO_BENCH_MERGE_SOURCE_PLOTS", plots) / 2 * 2;
        perPlot = bench::EnvInt("KAVRO_BENCH_MERGE_RECORDS_PER_PLOT", 20);
        species = plots * perPlot;
        CStammDatenFunktionen::EnsureDefaultRecords();
        source = target.dir.filePath("source.sqlite");
        QFile::copy(target.path, source);
        // The target holds plots 0 .. n-1, the source n-m/2 .. n+m/2-1; each plot its records,
        // record s of a plot the name "Species s" and the abundance s % 5. One statement per
        // table, the species records' indexes made after them.
        const auto fill = [&](const QString& path, int first, int count) {
            bench::FillFile(path, [&](sqlite3* db) {
                bench::RowInsert name(db, bench::Numbers(" INSERT INTO WorkNames (SpeciesName) SELECT 'Species '||i FROM n")
                                              .c_str());
                name.Int(perPlot).Run();
                bench::RowInsert plot(db, bench::Numbers(" INSERT INTO Plots (PlotNumber, Altitude, LatiDecimalDegreeCenterPoint) "
                                                         "SELECT printf('P%06d',?2+i),(?2+i)%2000,-12.5+(?2+i)*1e-4 FROM n")
                                              .c_str());
                plot.Int(count).Int(first).Run();
                bench::RowInsert rec(db, bench::Numbers(" INSERT INTO Species (PlotNumber, Date, SpeciesName, Abundance) "
                                                        "SELECT printf('P%06d',?2+i/?3),'20200601','Species '||(i%?3),"
                                                        "printf('%d',(i%?3)%5) FROM n")
                                             .c_str());
                bench::WithIndexesAfter(db, "Species",
                                        [&] { rec.Int(static_cast<long long>(count) * perPlot).Int(first).Int(perPlot).Run(); });
            });
        };
        const QString kept = QStringLiteral("merge_target_%1_%2").arg(plots).arg(perPlot);
        if (!target.Reuse(kept)) {
            fill(target.path, 0, plots);
            target.Keep(kept);
        }
        fill(source, plots - sourcePlots / 2, sourcePlots);
        std::fprintf(stderr, "filled %lld ms\n", target.Elapsed());
        work = target.dir.filePath("work.sqlite");
        target.host.SetFailureHandler([](const QString& what) { std::fprintf(stderr, "%s\n", qPrintable(what)); });
    }

    // A fresh copy of the target to merge into.
    void FreshWork()
    {
        QFile::remove(work);
        QFile::copy(target.path, work);
        RemoveCopies();
    }
    void RemoveCopies()
    {
        for (const char* f : {"workBackup1.sqlite", "work_DBQuestion.sqlite", "sourceBackup1.sqlite",
                              "workCopy.sqlite", "sourceCopy.sqlite", "backup.sqlite"})
            QFile::remove(target.dir.filePath(f));
    }
};

// The machine's copy of a file: read and written in blocks, then synced to disk.
bool CopyFile(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = in >= 0 && out >= 0;
    const size_t size = size_t(8) << 20;
    const auto buffer = std::make_unique<char[]>(size);
    for (ssize_t n; ok && (n = ::read(in, buffer.get(), size)) != 0;) {
        ok = n > 0;
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer.get() + done, size_t(n - done));
            ok = w > 0;
            done += w;
        }
    }
    ok = ok && ::fdatasync(out) == 0;
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    return ok;
}

// "<label> <table> <rows> <sha1> ..." for every table of the file.
void KeepResult(const char* label, const QString& path)
{
    if (!bench::KeepResultWanted())
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        bench::KeepResultLine(QByteArray(label) + " not opened");
        sqlite3_close(db);
        return;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QByteArray line(label);
    for (const std::string& table : tables) {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        long long rows = 0;
        std::string name = table;
        for (size_t at = 0; (at = name.find('"', at)) != std::string::npos; at += 2)
            name.insert(at, 1, '"');
        const std::string sql = "SELECT * FROM \"" + name + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            line += ' ' + QByteArray::fromStdString(table) + " unread";
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const int type = sqlite3_column_type(st, c);
                const char kind = char('0' + type);
                digest.addData(QByteArrayView(&kind, 1));
                if (type == SQLITE_NULL)
                    continue;
                if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                    // The exact value, not its text of 15 digits.
                    const sqlite3_int64 i = sqlite3_column_int64(st, c);
                    const double d = sqlite3_column_double(st, c);
                    if (type == SQLITE_INTEGER)
                        digest.addData(QByteArrayView(reinterpret_cast<const char*>(&i), sizeof i));
                    else
                        digest.addData(QByteArrayView(reinterpret_cast<const char*>(&d), sizeof d));
                    continue;
                }
                const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(st, c) : sqlite3_column_text(st, c);
                const int n = sqlite3_column_bytes(st, c);
                digest.addData(QByteArrayView(static_cast<const char*>(bytes), n));
                digest.addData(QByteArrayView("\x1f", 1));
            }
            digest.addData(QByteArrayView("\x1e", 1));
        }
        sqlite3_finalize(st);
        line += ' ' + QByteArray::fromStdString(table) + ' ' + QByteArray::number(rows) + ' ' + digest.result().toHex();
    }
    sqlite3_close(db);
    bench::KeepResultLine(line);
}

Fixture& F()
{
    static Fixture f;
    return f;
}

merge::MergeJob Job()
{
    merge::MergeJob job;
    job.title = "Merge";
    job.text = "Merge?";
    job.tables = merge::TableDefs({"Plots", "Species"});
    job.backupSource = true;
    return job;
}

void CheckAppended(benchmark::State& state, const merge::JobCounts& counts)
{
    long appended = 0;
    for (const auto& [table, c] : counts)
        appended += c.appended;
    if (appended != F().Appended())
        state.SkipWithError("the merge appended the wrong number of records");
}

void BM_Merge_Engine(benchmark::State& state)
{
    const merge::MergeJob job = Job();
    for (auto _ : state) {
        state.PauseTiming();
        F().FreshWork();
        F().target.host.ExpectDialog("CDialogInfo", [](ui::DialogBase&) { return ui::Answer::Ok; });
        state.ResumeTiming();
        merge::JobCounts counts;
        if (merge::RunMergeJob(job, F().source, F().work, nullptr, &counts) != merge::JobResult::Done)
            state.SkipWithError("the merge failed");
        CheckAppended(state, counts);
    }
}

// The same merge without the backups of both files.
void BM_MergeItself_Engine(benchmark::State& state)
{
    const merge::MergeJob job = Job();
    for (auto _ : state) {
        state.PauseTiming();
        F().FreshWork();
        state.ResumeTiming();
        merge::JobCounts counts;
        merge::AddedCounts added;
        if (!merge::AcceptablePair(F().source, F().work)
            || merge::MergeJobTables(job, F().source, F().work, nullptr, counts, added) != merge::JobResult::Done)
            state.SkipWithError("the merge failed");
        CheckAppended(state, counts);
        state.PauseTiming();
        KeepResult("target", F().work);
        KeepResult("question", F().target.dir.filePath("work_DBQuestion.sqlite"));
        state.ResumeTiming();
    }
}

// The merge's comparison in plain SQL after plain copies of both files: the source attached,
// the records the target lacks appended, and the shared records whose compared fields differ
// read by one statement per table. With keyIndex a (PlotNumber, Date, SpeciesName) index is
// built first and finds each key; without it each source record is looked up through the
// target's own [PlotNumber] index (INDEXED BY), as plain SQLite needs no other index.
// Without copies the files are not copied first.
void RunPlainMerge(benchmark::State& state, bool keyIndex, bool copies = true)
{
    const std::string by = keyIndex ? std::string() : std::string(" INDEXED BY \"kavro_ix_Species.PlotNumber\"");
    for (auto _ : state) {
        state.PauseTiming();
        F().FreshWork();
        dao::Database db;
        db.Open(F().work);
        sqlite3* h = db.Handle();
        // Every field but the counter and the scratch marks, as the merge compares them.
        std::string differ = "SELECT s.rowid FROM src.Species s JOIN main.Species g" + by + " ON g.PlotNumber = s.PlotNumber "
                             "AND g.Date = s.Date AND g.SpeciesName = s.SpeciesName AND g.rowid <= " +
                             std::to_string(F().species) + " WHERE 0";
        {
            dao::detail::Statement st(h, "SELECT name FROM pragma_table_info('Species') WHERE name NOT IN "
                                         "('ID','SelectionTemp','SelectionTemp_2','TextTemp_1','TextTemp_2',"
                                         "'Selection','NumericOrder')");
            while (st.Step()) {
                std::string c(1, '"');
                c.append(st.Text(0).toStdString()).push_back('"');
                differ += " OR s." + c + " IS NOT g." + c + " COLLATE BINARY";
            }
        }
        state.ResumeTiming();
        if (copies
            && (!CopyFile(F().work, F().target.dir.filePath("workCopy.sqlite"))
                || !CopyFile(F().source, F().target.dir.filePath("sourceCopy.sqlite"))))
            state.SkipWithError("a copy failed");
        if (keyIndex)
            sqlite3_exec(h, "CREATE INDEX SpeciesKey ON Species (PlotNumber, Date, SpeciesName)", nullptr, nullptr,
                         nullptr);
        const std::string attach = "ATTACH DATABASE '" + F().source.toStdString() + "' AS src";
        sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(h,
                     "INSERT INTO main.Plots (PlotNumber, Altitude, LatiDecimalDegreeCenterPoint) "
                     "SELECT PlotNumber, Altitude, LatiDecimalDegreeCenterPoint FROM src.Plots s WHERE NOT EXISTS "
                     "(SELECT 1 FROM main.Plots g WHERE g.PlotNumber = s.PlotNumber) ORDER BY s.rowid",
                     nullptr, nullptr, nullptr);
        const std::string append = "INSERT INTO main.Species (PlotNumber, Date, SpeciesName, Abundance) "
                                   "SELECT PlotNumber, Date, SpeciesName, Abundance FROM src.Species s WHERE NOT EXISTS "
                                   "(SELECT 1 FROM main.Species g" + by + " WHERE g.PlotNumber = s.PlotNumber AND "
                                   "g.Date = s.Date AND g.SpeciesName = s.SpeciesName) ORDER BY s.rowid";
        sqlite3_exec(h, append.c_str(), nullptr, nullptr, nullptr);
        const long changes = sqlite3_total_changes(h);
        const std::vector<int64_t> differing = bench::PlainKeys(h, differ.c_str());
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "DETACH DATABASE src", nullptr, nullptr, nullptr);
        if (changes < F().Appended() || !differing.empty())
            state.SkipWithError("plain SQLite appended too few rows or found differing ones");
        state.PauseTiming();
        db.Close();   // the layer's own work at close is not plain SQLite's
        state.ResumeTiming();
    }
}

void BM_Merge_Sqlite(benchmark::State& state) { RunPlainMerge(state, true); }
void BM_Merge_SqlitePlotIndex(benchmark::State& state) { RunPlainMerge(state, false); }
void BM_MergeItself_SqliteKeyIndex(benchmark::State& state) { RunPlainMerge(state, true, false); }
void BM_MergeItself_SqlitePlotIndex(benchmark::State& state) { RunPlainMerge(state, false, false); }

void BM_Backup_Engine(benchmark::State& state)
{
    const QString copy = F().target.dir.filePath("backup.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        F().RemoveCopies();
        state.ResumeTiming();
        try {
            dao::BackupDatabase(F().target.path, copy);
        } catch (const dao::Error& e) {
            state.SkipWithError(qPrintable(e.Description()));
        }
    }
}

void BM_Backup_Sqlite(benchmark::State& state)
{
    const QString copy = F().target.dir.filePath("backup.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        F().RemoveCopies();
        state.ResumeTiming();
        if (!CopyFile(F().target.path, copy))
            state.SkipWithError("the copy failed");
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("Merge_Engine", BM_Merge_Engine)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Merge_Sqlite", BM_Merge_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Merge_SqlitePlotIndex", BM_Merge_SqlitePlotIndex)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("MergeItself_Engine", BM_MergeItself_Engine)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("MergeItself_SqliteKeyIndex", BM_MergeItself_SqliteKeyIndex)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("MergeItself_SqlitePlotIndex", BM_MergeItself_SqlitePlotIndex)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Backup_Engine", BM_Backup_Engine)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Backup_Sqlite", BM_Backup_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"Merge", "Backup"}, "Engine");
            r.PrintPair("MergePlotIndex", "engine", "Merge_Engine", "Merge_SqlitePlotIndex");
            // Against the faster plain side without copies.
            const std::optional<double> key = r.Seconds("MergeItself_SqliteKeyIndex");
            const std::optional<double> plot = r.Seconds("MergeItself_SqlitePlotIndex");
            if (key || plot) {
                const bool byKey = key && (!plot || *key <= *plot);
                std::printf("check MergeItself against the plain side by the %s index\n", byKey ? "key" : "plot number");
                r.PrintPair("MergeItself", "engine", "MergeItself_Engine",
                            byKey ? "MergeItself_SqliteKeyIndex" : "MergeItself_SqlitePlotIndex");
            }
        });
}
