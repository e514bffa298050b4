// The whole update chain (with its backup copy) on a database of the oldest layout holding
// 10,000 plots and 200,000 species records, beside plain SQLite's copy of the old file and
// of the same rows into the five tables the chain fills (plots, relevés, species records,
// work names, taxa) of a new database of the current structure through ATTACH; the row counts
// of both are compared. Each run works on a fresh
// copy. KAVRO_BENCH_UPDATE_PLOTS sets the number of plots (20 species records each).
// A second plain side also makes, after that copy, each rewrite of a whole table that the
// chain's steps make, every step's in a transaction of its own.
// Prints "ratio UpdateChain <ours/plain>", "ratio UpdateChainSameRewrites <ours/plain>" and the
// peak memory of the process.
#include "BenchSupport.h"

#include "OldestLayout.h"
#include "UpdateChain.h"

#include "dao/Database.h"
#include "schema/StructureVersion.h"
#include "services/StammDatenFunktionen.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kPerPlot = 20;

struct Fixture {
    bench::StructureDatabase target;   // the new database the plain copy fills
    QString oldest;
    QString work;
    QString plainWork;
    int plots = 0;

    Fixture()
    {
        plots = bench::EnvInt("KAVRO_BENCH_UPDATE_PLOTS", 10000);
        target.host.SetFailureHandler([](const QString& what) { std::fprintf(stderr, "%s\n", qPrintable(what)); });
        oldest = target.dir.filePath("oldest.sqlite");
        test::BuildOldestLayout(oldest);
        dao::Database db;
        db.Open(oldest);
        // One prepared statement per table, all in one transaction.
        db.BeginTrans();
        std::vector<std::string> species;
        for (int s = 0; s < kPerPlot; ++s)
            species.emplace_back(bench::Code("Bench species ", s));
        {
            bench::RowInsert name(db.Handle(), "INSERT INTO WorkNames (Name) VALUES (?)");
            for (const std::string& n : species)
                name.Text(n).Run();
            bench::RowInsert taxon(db.Handle(), "INSERT INTO Species (SpeciesName, Family) VALUES (?, 'Poaceae')");
            for (const std::string& n : species)
                taxon.Text(n).Run();
        }
        {
            bench::RowInsert plot(db.Handle(),
                                  "INSERT INTO PlotMain (PNR, Date, LandscapeCode, SlopePositionCode, Locality, "
                                  "Altitude, LatiDecimalDegreeCenterPoint) VALUES (?, ?, 'savanna', 'top', ?, ?, ?)");
            for (int p = 0; p < plots; ++p) {
                plot.Text(bench::Code("B", p, 6)).Text(bench::Code("2003", 101 + p % 28, 4))
                    .Text(bench::Code("Locality ", p % 97)).Int(p % 2000).Real(-19.5 + p * 1e-4).Run();
            }
        }
        {
            bench::RowInsert rec(db.Handle(),
                                 "INSERT INTO CollMain (PNR, Date, SpeciesName, Abundance) VALUES (?, ?, ?, ?)");
            static const char* const abundance[] = {"0", "1", "2", "3", "4"};
            for (int p = 0; p < plots; ++p) {
                const bench::Code number("B", p, 6);
                const bench::Code date("2003", 101 + p % 28, 4);
                for (int s = 0; s < kPerPlot; ++s)
                    rec.Text(number).Text(date).Text(species[size_t(s)]).Text(abundance[s % 5]).Run();
            }
        }
        db.CommitTrans();
        db.Close();
        work = target.dir.filePath("work.sqlite");
        plainWork = target.dir.filePath("plain.sqlite");
    }

    // A fresh copy of the oldest database, without the backups of earlier runs.
    void FreshWork()
    {
        QFile::remove(work);
        QFile::copy(oldest, work);
        for (const QString& f : QDir(target.dir.path()).entryList({"workBackup*"}))
            QFile::remove(target.dir.filePath(f));
    }
};

// Runs the statement; a failure is printed.
void Exec(sqlite3* h, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &message) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, message ? message : "");
    sqlite3_free(message);
}

// With KAVRO_BENCH_STEP_TIMES set, the time of every step of the chain goes to stderr:
// from one progress line of the chain to the next.
double CpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The bytes the process has written so far, in MB (wchar of /proc/self/io; 0 where there is none).
double WrittenMb()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar: "))
            return line.mid(7).toDouble() / 1e6;
    return 0;
}

struct StepClock {
    QElapsedTimer timer;
    QString step;
    double cpu = 0;
    double written = 0;
    void Mark(const QString& text)
    {
        if (!text.isEmpty() && (!text.startsWith(QLatin1String("..update from ")) || text.contains(u'\n')))
            return;   // the backup, or a step's own progress
        if (!step.isEmpty())
            std::fprintf(stderr, "step %s %.1f ms (CPU %.1f ms, written %.1f MB)\n", qPrintable(step),
                         double(timer.nsecsElapsed()) / 1e6, CpuMs() - cpu, WrittenMb() - written);
        step = text.mid(2, text.size() - 4);
        cpu = CpuMs();
        written = WrittenMb();
        timer.start();
    }
};

Fixture& F()
{
    static Fixture f;
    return f;
}

// The tables the chain fills, with the rows the chain's result holds (counted after its run).
const char* const kWrittenTables[] = {"Plots", "Releves", "Species", "WorkNames", "Taxa"};
std::vector<int64_t> g_chainRows;

std::vector<int64_t> RowsOf(sqlite3* h)
{
    std::vector<int64_t> rows;
    for (const char* table : kWrittenTables) {
        const std::vector<int64_t> n = bench::PlainKeys(h, (std::string("SELECT COUNT(*) FROM ") + table).c_str());
        rows.push_back(n.empty() ? -1 : n.front());
    }
    return rows;
}

void BM_UpdateChain_Steps(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        F().FreshWork();
        update::Progress progress;
        StepClock clock;
        if (std::getenv("KAVRO_BENCH_STEP_TIMES"))
            progress.show = [&clock](const QString& text) { clock.Mark(text); };
        state.ResumeTiming();
        const update::ChainResult r = update::runUpdateChain(F().work, progress);
        if (r.outcome != update::ChainResult::Outcome::Done) {
            state.SkipWithError(("the chain failed at " + r.failedFrom + ": " + r.reason).toStdString().c_str());
            break;
        }
        clock.Mark(QString());
        state.PauseTiming();
        {
            sqlite3* h = bench::OpenPlain(F().work, false);
            g_chainRows = RowsOf(h);
            sqlite3_close_v2(h);
        }
        state.ResumeTiming();
        // KAVRO_BENCH_KEEP_RESULT: the updated file is copied there, for comparing runs.
        if (const char* keep = std::getenv("KAVRO_BENCH_KEEP_RESULT")) {
            QFile::remove(QString::fromLocal8Bit(keep));
            QFile::copy(F().work, QString::fromLocal8Bit(keep));
        }
    }
}

// The rewrites of whole tables that the chain's steps make, step by step, as plain SQL on the
// tables of the current structure (P the plots, R the relevés, S the species records):
// "R" rebuilds the table (copied into a new table of the same definition, the old one dropped,
// the copy renamed, its indexes and triggers made again), "U" writes every row (an UPDATE of
// the whole table that changes a value in each row), "D" drops a column (one added just
// before: SQLite writes every row again), "I<field>" makes the species records' index of the
// field again. Each step is one transaction.
struct StepRewrites {
    const char* from;
    const char* rewrites;
};
const StepRewrites kStepRewrites[] = {
    {"20030617", "RP UP RP UP UP UP DP RP UP"},
    {"20050126", "UP"},
    {"20050315", "RP UP UP RP UP RP RS"},
    {"20060523", "US"},
    {"20060630", "US RP"},
    {"20070106", "DP DP RS"},
    {"20070107", "RS IS:CollectionNumber"},
    {"20070108", "UP"},
    {"20070809", "UP US UR"},
    {"20070822", "RP"},
    {"20071024", "RS"},
    {"20071129", "RS"},
    {"20071206", "US"},
    {"20071221", "UP UP"},
    {"20080428", "US"},
    {"20080606", "RP UP RP UP UR UR RP UP DP DP"},
    {"20080702", "RR"},
    {"20080703", "RP UP RP RR UP RP UP"},
    {"20090206", "RR"},
    {"20100112", "IS:Date"},
    {"20100819", "RR"},
    {"20110124", "RP RR RS IS:PlotNumber"},
    {"20110201", "UP UP"},
    {"20111005", "RP"},
    {"20121129", "UR UR DP"},
    {"20130805", "RR RR"},
    {"20151117", "RP"},
    {"20160628", "UP UR"},
    {"20180511", "RP"},
    {"20200110", "RP RP UP US RP RR IS:SpeciesName RS"},
};

const char* TableOf(char letter)
{
    return letter == 'P' ? "Plots" : letter == 'R' ? "Releves" : "Species";
}

std::vector<std::string> SchemaSql(sqlite3* h, const char* table, const char* type)
{
    std::vector<std::string> sql;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT sql FROM sqlite_master WHERE tbl_name=?1 AND type=?2 AND sql IS NOT NULL ORDER BY rowid",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW)
        sql.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return sql;
}

void Rebuild(sqlite3* h, const char* table)
{
    const std::string quoted = std::string("\"") + table + '"';
    const std::string copy = std::string("\"kavro_copy_") + table + '"';
    const std::vector<std::string> tables = SchemaSql(h, table, "table");
    if (tables.empty() || tables.front().find(quoted) == std::string::npos) {
        std::fprintf(stderr, "no table %s to rebuild\n", table);
        return;
    }
    std::string create = tables.front();
    create.replace(create.find(quoted), quoted.size(), copy);
    const std::vector<std::string> indexes = SchemaSql(h, table, "index");
    const std::vector<std::string> triggers = SchemaSql(h, table, "trigger");
    Exec(h, create.c_str());
    Exec(h, ("INSERT INTO " + copy + " SELECT * FROM " + quoted).c_str());
    Exec(h, ("DROP TABLE " + quoted).c_str());
    // The triggers of related tables name the table: the rename must not check them while it is away.
    Exec(h, "PRAGMA legacy_alter_table=ON");
    Exec(h, ("ALTER TABLE " + copy + " RENAME TO " + quoted).c_str());
    Exec(h, "PRAGMA legacy_alter_table=OFF");
    for (const std::string& sql : indexes)
        Exec(h, sql.c_str());
    for (const std::string& sql : triggers)
        Exec(h, sql.c_str());
}

void Rewrite(sqlite3* h, const std::string& what)
{
    const std::string table = TableOf(what[1]);
    switch (what[0]) {
    case 'R': Rebuild(h, table.c_str()); break;
    // Every row written with a value that changes: a cell whose bytes stay as they were
    // leaves its page untouched, where the chain's step writes the row.
    case 'U': Exec(h, ("UPDATE \"" + table + "\" SET \"Selection\"=CASE WHEN \"Selection\" THEN 0 ELSE -1 END").c_str()); break;
    case 'D':
        Exec(h, ("ALTER TABLE \"" + table + "\" ADD COLUMN \"kavro_dropped\" TEXT").c_str());
        Exec(h, ("ALTER TABLE \"" + table + "\" DROP COLUMN \"kavro_dropped\"").c_str());
        break;
    case 'I': {
        // An index the current structure has is made again; one it has not (a later step of the
        // chain drops it) is made and dropped.
        const std::string name = "kavro_ix_" + table + '.' + what.substr(3);
        const std::string index = '"' + name + '"';
        const bool kept = !bench::PlainKeys(h, ("SELECT 1 FROM sqlite_master WHERE type='index' AND name='" + name + "'").c_str())
                               .empty();
        if (kept)
            Exec(h, ("DROP INDEX " + index).c_str());
        Exec(h, ("CREATE INDEX " + index + " ON \"" + table + "\"(\"" + what.substr(3) + "\")").c_str());
        if (!kept)
            Exec(h, ("DROP INDEX " + index).c_str());
        break;
    }
    default: std::fprintf(stderr, "unknown rewrite %s\n", what.c_str());
    }
}

// One step of the chain as plain SQL, in a transaction of its own as the chain's: the version
// mark made "invalid", the step's rewrites of whole tables, the step's version mark. The chain
// commits each of its steps; so does this side, and both wait for the disk as often.
void PlainStep(sqlite3* h, const update::ChainStep& step)
{
    const auto mark = [h](const char* version) {
        Exec(h, (std::string("UPDATE \"Settings\" SET \"Content\"='") + version + "' WHERE \"Kind\"='DBSTRUCTURE'").c_str());
    };
    Exec(h, "BEGIN");
    mark(schema::kInvalidStructure);
    for (const StepRewrites& r : kStepRewrites)
        if (std::string_view(r.from) == step.from)
            for (const QString& what : QString::fromLatin1(r.rewrites).split(u' '))
                Rewrite(h, what.toStdString());
    mark(step.to);
    Exec(h, "COMMIT");
}

// The same five tables as the chain writes them, after a backup copy of the old file: every
// plot (its number trimmed) with one relevé, every species record, the work names and the taxa.
// With rewrites, then every step of the chain in a transaction of its own (PlainStep), with
// the page cache and the wipe of freed pages of the chain's connection.
void RunPlain(benchmark::State& state, bool rewrites)
{
    for (const StepRewrites& r : kStepRewrites)
        if (std::none_of(update::Chain().begin(), update::Chain().end(),
                         [&r](const update::ChainStep& step) { return std::string_view(r.from) == step.from; })) {
            state.SkipWithError((std::string("no step of the chain from ") + r.from).c_str());
            return;
        }
    const QString backup = F().target.dir.filePath("plainBackup.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(F().plainWork);
        QFile::remove(backup);
        QFile::copy(F().target.path, F().plainWork);
        sqlite3* h = bench::OpenPlain(F().plainWork, false);
        if (rewrites) {
            Exec(h, "PRAGMA cache_size=-131072");
            Exec(h, "PRAGMA secure_delete=FAST");
        }
        state.ResumeTiming();
        QFile::copy(F().oldest, backup);
        const std::string attach = "ATTACH DATABASE '" + F().oldest.toStdString() + "' AS src";
        sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        Exec(h, "INSERT OR IGNORE INTO main.WorkNames (SpeciesName) SELECT Name FROM src.WorkNames "
                "UNION SELECT SpeciesName FROM src.CollMain WHERE SpeciesName IS NOT NULL "
                "UNION SELECT SpeciesName FROM src.Species WHERE SpeciesName IS NOT NULL");
        Exec(h, "INSERT OR IGNORE INTO main.Taxa (SpeciesName, Genus, Epithet) SELECT SpeciesName, "
                "substr(SpeciesName, 1, instr(SpeciesName || ' ', ' ') - 1), "
                "substr(SpeciesName, instr(SpeciesName || ' ', ' ') + 1) FROM src.Species");
        Exec(h, "INSERT OR IGNORE INTO main.Plots (PlotNumber, Date, Locality, Altitude, LatiDecimalDegreeCenterPoint) "
                "SELECT TRIM(PNR), Date, Locality, Altitude, LatiDecimalDegreeCenterPoint FROM src.PlotMain");
        Exec(h, "INSERT OR IGNORE INTO main.Releves (PlotNumber, Date, ReleveNumber) "
                "SELECT TRIM(PNR), Date, TRIM(PNR) || '.' || COALESCE(Date, '') FROM src.PlotMain");
        Exec(h, "INSERT INTO main.Species (PlotNumber, Date, SpeciesName, Abundance) "
                "SELECT TRIM(PNR), Date, SpeciesName, Abundance FROM src.CollMain");
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "DETACH DATABASE src", nullptr, nullptr, nullptr);
        if (rewrites)
            for (const update::ChainStep& step : update::Chain())
                PlainStep(h, step);
        state.PauseTiming();
        const std::vector<int64_t> rows = RowsOf(h);
        sqlite3_close_v2(h);
        bool same = !g_chainRows.empty();
        for (size_t t = 0; t < rows.size(); ++t) {
            std::fprintf(stderr, "check %s chain %lld plain %lld\n", kWrittenTables[t],
                         (long long)(g_chainRows.empty() ? -1 : g_chainRows[t]), (long long)rows[t]);
            same = same && g_chainRows[t] == rows[t];
        }
        state.ResumeTiming();
        if (!same) {
            state.SkipWithError("plain SQLite wrote other row counts than the chain");
            break;
        }
    }
}

void BM_UpdateChain_Sqlite(benchmark::State& state) { RunPlain(state, false); }
void BM_UpdateChainSameRewrites_Sqlite(benchmark::State& state) { RunPlain(state, true); }

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("UpdateChain_Steps", BM_UpdateChain_Steps)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("UpdateChain_Sqlite", BM_UpdateChain_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("UpdateChainSameRewrites_Sqlite", BM_UpdateChainSameRewrites_Sqlite)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    return bench::RunBenchmarks(
        argc, argv, bench::App::Widgets, [] { F(); },
        [](const bench::RatioReporter& r) {
            r.PrintPairs({"UpdateChain"}, "Steps");
            r.PrintPair("UpdateChainSameRewrites", "steps", "UpdateChain_Steps", "UpdateChainSameRewrites_Sqlite");
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("peak memory %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
        });
}
