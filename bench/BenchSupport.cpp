#include "BenchSupport.h"

#include "dao/ConnectionInt.h"
#include "dao/Database.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"

#include <QApplication>
#include <QCoreApplication>
#include <cctype>
#include <cstdio>
#include <memory>

namespace bench {

int EnvInt(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
        if (r.iterations > 0 && !(m_skipFailedRuns && r.error_occurred)) {
            const std::string name = r.benchmark_name();
            m_seconds[name.substr(0, name.find('/'))] = r.real_accumulated_time / double(r.iterations);
        }
}

std::optional<double> RatioReporter::Ratio(const std::string& ours, const std::string& base) const
{
    const auto a = m_seconds.find(ours);
    const auto b = m_seconds.find(base);
    if (a == m_seconds.end() || b == m_seconds.end() || b->second <= 0)
        return std::nullopt;
    return a->second / b->second;
}

void RatioReporter::PrintPair(const std::string& printed, const std::string& label, const std::string& ours,
                              const std::string& plain) const
{
    const std::optional<double> ratio = Ratio(ours, plain);
    if (!ratio)
        return;
    std::printf("pair %s %s %.3f ms sqlite %.3f ms\n", printed.c_str(), label.c_str(), m_seconds.at(ours) * 1e3,
                m_seconds.at(plain) * 1e3);
    std::printf("ratio %s %.2f\n", printed.c_str(), *ratio);
}

void RatioReporter::PrintPairs(std::initializer_list<const char*> names, const std::string& suffix) const
{
    std::string label = suffix;
    for (char& c : label)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : names)
        PrintPair(name, label, std::string(name) + "_" + suffix, std::string(name) + "_Sqlite");
}

int RunBenchmarks(int argc, char** argv, App app, const std::function<void()>& prepare,
                  const std::function<void(const RatioReporter&)>& report, bool skipFailedRuns)
{
    std::unique_ptr<QCoreApplication> application;
    if (app == App::Widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    prepare();
    RatioReporter reporter(skipFailedRuns);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

sqlite3* OpenPlain(const QString& path, bool foreignKeys)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (foreignKeys)
        dao::detail::ExecRaw(db, "PRAGMA foreign_keys=ON");
    // The page settings of the system's own connections, so that both sides read alike.
    dao::detail::ExecRaw(db, QStringLiteral("PRAGMA mmap_size=") + QString::number(dao::detail::kMmapSize));
    return db;
}

std::vector<int64_t> PlainKeys(sqlite3* db, const char* sql)
{
    std::vector<int64_t> keys;
    dao::detail::Statement st(db, sql);
    while (st.Step())
        keys.push_back(st.Int64(0));
    return keys;
}

void Insert(dao::detail::Statement& st, std::initializer_list<dao::Value> values)
{
    st.Reset();
    int index = 1;
    for (const dao::Value& v : values)
        st.Bind(index++, v);
    st.Step();
}

StructureDatabase::StructureDatabase(ui::ScriptedHost::FailureHandler onFailure)
{
    clock.start();
    ui::Install(&host);
    if (onFailure)
        host.SetFailureHandler(std::move(onFailure));
    Profile::SetLocationForTests(dir.filePath("profile"));
    path = dir.filePath("bench.sqlite");
    if (!CDBStructureFunctions::CreateNewDatabase(path, true))
        std::fprintf(stderr, "the database was not created\n");
    dao::SetCurrentDatabasePath(path);
}

StructureDatabase::~StructureDatabase()
{
    sqlite3_close_v2(plain);
    ui::Install(nullptr);
}

void StructureDatabase::Fill(const std::function<void(sqlite3*)>& insert)
{
    dao::Database db;
    db.Open(path);
    db.BeginTrans();
    insert(db.Handle());
    db.CommitTrans();
}

void StructureDatabase::Analyze()
{
    dao::Database db;
    db.Open(path);
    dao::detail::ExecRaw(db.Handle(), "ANALYZE");
}

void StructureDatabase::OpenPlain(bool foreignKeys)
{
    plain = bench::OpenPlain(path, foreignKeys);
}

} // namespace bench
