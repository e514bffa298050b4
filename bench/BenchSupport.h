// What the benchmarks share: the reporter that prints "pair ..." and "ratio ..." lines, the
// main program around the registered benchmarks, a new database of the current structure
// in a temporary folder, and plain-SQLite helpers.
#pragma once

#include "dao/StatementInt.h"
#include "dao/Value.h"
#include "platform/ScriptedHost.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

class CTableau;

namespace bench {

// The integer in the environment variable, or fallback when it is not set.
int EnvInt(const char* name, int fallback);

// The bytes the program holds on the heap (malloc and new; not SQLite's mapped file
// pages), counted by the benchmarks' own allocator entry points. Not counted in builds
// with the address sanitizer, which owns those entry points.
namespace heap {
bool Counted();
long long Current();
// The most held since the last ResetPeak.
long long Peak();
void ResetPeak();
} // namespace heap

// Remembers the time per iteration of every run, by its name before any '/' (the median
// of the repetitions), and the peak heap above the level at which the benchmark began.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal, so that piped lines start with their words.
    explicit RatioReporter(bool skipFailedRuns = false);
    void ReportRuns(const std::vector<Run>& runs) override;
    // Starts the heap measure of the next benchmark.
    void StartHeap();

    // Seconds of ours over seconds of base, when both ran and base took any time.
    std::optional<double> Ratio(const std::string& ours, const std::string& base) const;
    // The median seconds per iteration of the run's repetitions.
    std::optional<double> Seconds(const std::string& name) const;
    // Peak heap bytes of the run above its starting level.
    std::optional<long long> PeakBytes(const std::string& name) const;
    // "pair <printed> <label> <ms> ms sqlite <ms> ms", "ratio <printed> <ours/plain>" and,
    // where the heap is counted, "memory <printed> <label> <MB> MB sqlite <MB> MB ratio <x>".
    void PrintPair(const std::string& printed, const std::string& label, const std::string& ours,
                   const std::string& plain) const;
    // PrintPair for every name: <name>_<suffix> against <name>_Sqlite, labelled by the
    // suffix in lower case.
    void PrintPairs(std::initializer_list<const char*> names, const std::string& suffix) const;

private:
    std::map<std::string, std::vector<double>> m_seconds;
    std::map<std::string, long long> m_peak;
    long long m_heapBase = 0;
    bool m_skipFailedRuns;
};

enum class App {
    Core,      // QCoreApplication
    Widgets,   // QApplication, offscreen unless QT_QPA_PLATFORM names a platform
};

// The main program of a benchmark: creates the application, parses the benchmark flags,
// calls prepare() (fixtures are built before any timing), runs the registered benchmarks
// and hands their times to report().
int RunBenchmarks(int argc, char** argv, App app, const std::function<void()>& prepare,
                  const std::function<void(const RatioReporter&)>& report, bool skipFailedRuns = false);

// A connection of its own to the database, with SQLite's own LIKE; optionally enforcing
// the relations as the system's connection does.
sqlite3* OpenPlain(const QString& path, bool foreignKeys);

// The first column of every row of the statement, as a key list.
std::vector<int64_t> PlainKeys(sqlite3* db, const char* sql);

// Adds one cell of a result table to a digest: its text (null or not), its rectangle and its
// colour, and its integer where asked.
void AddCellToDigest(QCryptographicHash& digest, const CTableau& table, int row, int column, bool withLong);
// Whether KAVRO_BENCH_KEEP_RESULT names a file; KeepResultLine appends a line to it.
bool KeepResultWanted();
void KeepResultLine(const QByteArray& line);

// Resets the statement, binds the values in order and runs it.
void Insert(dao::detail::Statement& st, std::initializer_list<dao::Value> values);

// The prepared insert of a fill: the values of a row are bound in order, then Run()
// writes the row and readies the statement for the next. A failing row ends the program
// with SQLite's message.
class RowInsert {
public:
    RowInsert(sqlite3* db, const char* sql);
    ~RowInsert();
    RowInsert(const RowInsert&) = delete;
    RowInsert& operator=(const RowInsert&) = delete;

    RowInsert& Text(std::string_view text);
    RowInsert& Int(long long value);
    RowInsert& Real(double value);
    void Run();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_next = 1;
};

// A fill statement over the numbers 0 .. ?1-1 (none for ?1 <= 0) as n(i): the common table
// expression, then the rest of the statement ("INSERT ... SELECT ... FROM n").
std::string Numbers(std::string_view rest);

// Runs insert on a connection of the system to the file inside one transaction, with a page
// cache that holds the tables' indexes while they grow.
void FillFile(const QString& path, const std::function<void(sqlite3*)>& insert);

// Runs insert with the table's own indexes dropped and makes them again after it: each then
// grows in the order of its key, not at random places of an index larger than the page cache.
void WithIndexesAfter(sqlite3* db, const char* table, const std::function<void()>& insert);

// A key text of the data: prefix, the number with at least the given digits (zeros in
// front) and suffix, written without a format ("P", 7, 4 gives "P0007").
class Code {
public:
    Code(std::string_view prefix, long long number, int digits = 0, std::string_view suffix = {});
    operator std::string_view() const { return {m_text, size_t(m_size)}; }
    QString ToQString() const { return QString::fromLatin1(m_text, m_size); }

private:
    char m_text[96];
    int m_size = 0;
};

// A new database of the current structure in a temporary folder, made the current
// database, with a scripted host installed and the profiles kept in the folder.
struct StructureDatabase {
    QTemporaryDir dir;
    QString path;
    ui::ScriptedHost host;
    sqlite3* plain = nullptr;   // set by OpenPlain
    QElapsedTimer clock;        // started before the database was created

    explicit StructureDatabase(ui::ScriptedHost::FailureHandler onFailure = {});
    ~StructureDatabase();
    StructureDatabase(const StructureDatabase&) = delete;
    StructureDatabase& operator=(const StructureDatabase&) = delete;

    // FillFile of this database.
    void Fill(const std::function<void(sqlite3*)>& insert);
    void Analyze();
    // With KAVRO_BENCH_FILLED=<folder>, a file filled once is kept there as <name>.sqlite and
    // copied in place of the next fill of that name: Reuse copies it where one is kept (and
    // says whether it did), Keep keeps the file just filled.
    bool Reuse(const QString& name);
    void Keep(const QString& name);
    void OpenPlain(bool foreignKeys);
    long long Elapsed() const { return (long long)clock.elapsed(); }
};

} // namespace bench
