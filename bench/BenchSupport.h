// What the benchmarks share: the reporter that prints "pair ..." and "ratio ..." lines, the
// main program around the registered benchmarks, a new database of the current structure
// in a temporary folder, and plain-SQLite helpers.
#pragma once

#include "dao/StatementInt.h"
#include "dao/Value.h"
#include "platform/ScriptedHost.h"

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
#include <vector>

namespace bench {

// The integer in the environment variable, or fallback when it is not set.
int EnvInt(const char* name, int fallback);

// Remembers the time per iteration of every run, by its name before any '/'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool skipFailedRuns = false) : m_skipFailedRuns(skipFailedRuns) {}
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds of ours over seconds of base, when both ran and base took any time.
    std::optional<double> Ratio(const std::string& ours, const std::string& base) const;
    // "pair <printed> <label> <ms> ms sqlite <ms> ms" and "ratio <printed> <ours/plain>".
    void PrintPair(const std::string& printed, const std::string& label, const std::string& ours,
                   const std::string& plain) const;
    // PrintPair for every name: <name>_<suffix> against <name>_Sqlite, labelled by the
    // suffix in lower case.
    void PrintPairs(std::initializer_list<const char*> names, const std::string& suffix) const;

private:
    std::map<std::string, double> m_seconds;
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

// Resets the statement, binds the values in order and runs it.
void Insert(dao::detail::Statement& st, std::initializer_list<dao::Value> values);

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

    // Runs insert on a connection of the system inside one transaction.
    void Fill(const std::function<void(sqlite3*)>& insert);
    void Analyze();
    void OpenPlain(bool foreignKeys);
    long long Elapsed() const { return (long long)clock.elapsed(); }
};

} // namespace bench
