/*
 * Replaces the process's malloc family to count heap bytes, times benchmarks against a plain
 * SQLite baseline, and builds the database files they read. RunBenchmarks sets up the Qt
 * application, lets the caller prepare, then passes each result through RatioReporter, which keeps
 * times and heap peaks by benchmark name for the final report. The heap counters are process-wide,
 * so a peak covers whatever was allocated since the last StartHeap. StructureDatabase creates its
 * file first; it is then filled, or replaced by a kept copy, before a plain connection is opened
 * on it.
 */
#include "BenchSupport.h"

#include "dao/ConnectionInt.h"
#include "dao/Database.h"
#include "platform/Profile.h"
#include "platform/ReaderProcess.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

#if !defined(__SANITIZE_ADDRESS__)
#include <cerrno>
#include <malloc.h>

// The allocator entry points of the process, counting the usable size of every block
// around glibc's own allocator.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> g_heapCurrent{0};
std::atomic<long long> g_heapPeak{0};

// A failed exchange reloads peak, so the loop ends once this thread has stored its value or
// another has stored one at least as high. Relaxed order is enough because the counters publish no
// other data.
void HeapAdd(long long bytes)
{
    const long long now = g_heapCurrent.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

// Counts the usable size, not the requested one, because free gets only a pointer and has to
// subtract the same figure.
void* Counted(void* block)
{
    if (block)
        HeapAdd((long long)malloc_usable_size(block));
    return block;
}

} // namespace

extern "C" {
void* malloc(size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
void* memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, size_t alignment, size_t size)
{
    // A power of two shares no bit with its predecessor: 32 & 31 is 0 and passes, 24 & 23 is 16
    // and is refused. Failures come back as the return value, with *out untouched.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = Counted(__libc_memalign(alignment, size));
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}
void free(void* block)
{
    // The size has to be read while the block still exists.
    if (block)
        g_heapCurrent.fetch_sub((long long)malloc_usable_size(block), std::memory_order_relaxed);
    __libc_free(block);
}
void* realloc(void* block, size_t size)
{
    // Read before the call, since the old block may be gone afterwards.
    const long long before = block ? (long long)malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    if (moved) {
        // The old size goes out before the new one comes in, so growing a block from 1 MB to 3 MB
        // raises the count by 2 MB and does not push the peak up by 3.
        g_heapCurrent.fetch_sub(before, std::memory_order_relaxed);
        HeapAdd((long long)malloc_usable_size(moved));
    } else if (block && size == 0) {
        // A null result for a nonzero size is a failed call that leaves the old block alive, so
        // only size 0 is subtracted here.
        g_heapCurrent.fetch_sub(before, std::memory_order_relaxed);   // freed
    }
    return moved;
}
}
#endif

namespace bench {

// A variable that is set but not a number yields 0, not the fallback.
int EnvInt(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

namespace heap {
#if !defined(__SANITIZE_ADDRESS__)
bool Counted() { return true; }
long long Current() { return g_heapCurrent.load(std::memory_order_relaxed); }
long long Peak() { return g_heapPeak.load(std::memory_order_relaxed); }
// The peak restarts from the bytes now live, not from zero, because those blocks stay allocated.
void ResetPeak() { g_heapPeak.store(g_heapCurrent.load(std::memory_order_relaxed), std::memory_order_relaxed); }
#else
// AddressSanitizer brings its own allocator, so nothing is counted; false here makes PeakBytes
// return no value instead of a misleading 0.
bool Counted() { return false; }
long long Current() { return 0; }
long long Peak() { return 0; }
void ResetPeak() {}
#endif
} // namespace heap

RatioReporter::RatioReporter(bool skipFailedRuns)
    : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), m_skipFailedRuns(skipFailedRuns)
{
}

void RatioReporter::StartHeap()
{
    heap::ResetPeak();
    m_heapBase = heap::Current();
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Read before the console output below, whose own allocations could raise the peak.
    const long long peak = heap::Peak() - m_heapBase;
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
        if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !(m_skipFailedRuns && r.error_occurred)) {
            const std::string full = r.benchmark_name();
            // Cutting at the slash pools argument variants and repetitions: "Load_Sqlite/100" is
            // stored as "Load_Sqlite". Without a slash, find gives npos and the whole name stays.
            const std::string name = full.substr(0, full.find('/'));
            // The accumulated time is the total over all iterations, hence the division.
            m_seconds[name].push_back(r.real_accumulated_time / double(r.iterations));
            m_peak[name] = std::max(m_peak[name], peak);
        }
    StartHeap();
}

// Returns the median, sorting a copy so the stored order stays. Times 5, 1, 3 give 3; times 1, 2,
// 4, 9 give (2 + 4) / 2 = 3.
std::optional<double> RatioReporter::Seconds(const std::string& name) const
{
    const auto it = m_seconds.find(name);
    if (it == m_seconds.end() || it->second.empty())
        return std::nullopt;
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

std::optional<long long> RatioReporter::PeakBytes(const std::string& name) const
{
    const auto it = m_peak.find(name);
    if (!heap::Counted() || it == m_peak.end())
        return std::nullopt;
    return it->second;
}

// A result below 1 means ours took less time than the base.
std::optional<double> RatioReporter::Ratio(const std::string& ours, const std::string& base) const
{
    const std::optional<double> a = Seconds(ours);
    const std::optional<double> b = Seconds(base);
    if (!a || !b || *b <= 0)
        return std::nullopt;
    return *a / *b;
}

void RatioReporter::PrintPair(const std::string& printed, const std::string& label, const std::string& ours,
                              const std::string& plain) const
{
    // A ratio exists only if both names have times, so the dereferences below hold. If either
    // benchmark did not run, the pair prints nothing.
    const std::optional<double> ratio = Ratio(ours, plain);
    if (!ratio)
        return;
    std::printf("pair %s %s %.3f ms sqlite %.3f ms\n", printed.c_str(), label.c_str(), *Seconds(ours) * 1e3,
                *Seconds(plain) * 1e3);
    std::printf("ratio %s %.2f\n", printed.c_str(), *ratio);
    const std::optional<long long> a = PeakBytes(ours);
    const std::optional<long long> b = PeakBytes(plain);
    if (a && b)
        std::printf("memory %s %s %.1f MB sqlite %.1f MB ratio %.2f\n", printed.c_str(), label.c_str(), double(*a) / 1e6,
                    double(*b) / 1e6, *b > 0 ? double(*a) / double(*b) : 0.0);
}

void RatioReporter::PrintPairs(std::initializer_list<const char*> names, const std::string& suffix) const
{
    std::string label = suffix;
    // tolower is undefined for negative values other than EOF, which a plain char can hold.
    for (char& c : label)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // With the name "Load" and the suffix "Dao", Load_Dao is set against Load_Sqlite under the
    // label "dao".
    for (const char* name : names)
        PrintPair(name, label, std::string(name) + "_" + suffix, std::string(name) + "_Sqlite");
}

int RunBenchmarks(int argc, char** argv, App app, const std::function<void()>& prepare,
                  const std::function<void(const RatioReporter&)>& report, bool skipFailedRuns)
{
    std::unique_ptr<QCoreApplication> application;
    if (app == App::Widgets) {
        // Has to happen before QApplication is constructed, which picks the platform then. A value
        // already set by the caller wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    reader::Process::SetProgram(QStringLiteral(KAVRO_READER_PROGRAM));
    benchmark::Initialize(&argc, argv);
    prepare();
    RatioReporter reporter(skipFailedRuns);
    // Comes after prepare, so memory still held from preparation belongs to the base and not to
    // the first benchmark.
    reporter.StartHeap();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

// The caller owns the returned handle. Without the create flag, a missing file is not created.
// Foreign key enforcement is a per-connection setting in SQLite, so it is requested here.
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

void AddCellToDigest(QCryptographicHash& digest, const CTableau& table, int row, int column, bool withLong)
{
    const CRectL rect = table.GetCellRect(row, column);
    const QString text = table.GetCellText(row, column);
    // Null and empty text both convert to zero bytes; the marker keeps their digests apart.
    digest.addData(QByteArrayView(text.isNull() ? "N" : "T"));
    digest.addData(text.toUtf8());
    // The separators keep neighbouring numbers distinct: 1,23 and 12,3 would otherwise hash alike.
    QByteArray rest = QByteArray::number(rect.left) + ',' + QByteArray::number(rect.top) + ',' +
                      QByteArray::number(rect.right) + ',' + QByteArray::number(rect.bottom) + ',' +
                      QByteArray::number(table.GetCellColour(row, column));
    if (withLong)
        rest += ',' + QByteArray::number(table.GetCellLong(row, column));
    digest.addData(rest + ';');
}

bool KeepResultWanted() { return !qEnvironmentVariableIsEmpty("KAVRO_BENCH_KEEP_RESULT"); }

void KeepResultLine(const QByteArray& line)
{
    QFile file(qEnvironmentVariable("KAVRO_BENCH_KEEP_RESULT"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line + '\n');
}

void Insert(dao::detail::Statement& st, std::initializer_list<dao::Value> values)
{
    // Resetting first lets one prepared statement serve many rows; parameters are numbered from 1.
    st.Reset();
    int index = 1;
    for (const dao::Value& v : values)
        st.Bind(index++, v);
    st.Step();
}

// Prepares once for many rows. Text, Int and Real each bind the next parameter from left to right
// and can be chained; Run then executes the row. An SQL error in preparing or running ends the
// process, so no benchmark goes on with a partial fill.
RowInsert::RowInsert(sqlite3* db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "fill: %s: %s\n", sql, sqlite3_errmsg(db));
        std::exit(1);
    }
}

RowInsert::~RowInsert() { sqlite3_finalize(m_stmt); }

RowInsert& RowInsert::Text(std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may point into a temporary.
    sqlite3_bind_text(m_stmt, m_next++, text.data(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

RowInsert& RowInsert::Int(long long value)
{
    sqlite3_bind_int64(m_stmt, m_next++, value);
    return *this;
}

RowInsert& RowInsert::Real(double value)
{
    sqlite3_bind_double(m_stmt, m_next++, value);
    return *this;
}

void RowInsert::Run()
{
    if (sqlite3_step(m_stmt) != SQLITE_DONE) {
        std::fprintf(stderr, "fill: %s: %s\n", sqlite3_sql(m_stmt), sqlite3_errmsg(m_db));
        std::exit(1);
    }
    // Resetting keeps the old bindings, so a parameter not bound for the next row repeats its
    // previous value.
    sqlite3_reset(m_stmt);
    m_next = 1;
}

// Prefixes rest with a table n of the integers from 0 to ?1 - 1: 3 gives 0, 1, 2, and 0 gives no
// rows because the seed is filtered too. Parameter 1 is taken, so those in rest start at 2.
std::string Numbers(std::string_view rest)
{
    std::string sql = "WITH RECURSIVE n(i) AS (SELECT 0 WHERE ?1>0 UNION ALL SELECT i+1 FROM n WHERE i+1<?1)";
    sql += rest;
    return sql;
}

void FillFile(const QString& path, const std::function<void(sqlite3*)>& insert)
{
    dao::Database db;
    db.Open(path);
    // A negative cache size is in KiB, not pages.
    dao::detail::ExecRaw(db.Handle(), "PRAGMA cache_size=-524288");   // 512 MB
    // One transaction around the whole fill avoids a commit for each row.
    db.BeginTrans();
    insert(db.Handle());
    db.CommitTrans();
}

// Building an index once over the finished rows costs less than updating it on every insert.
void WithIndexesAfter(sqlite3* db, const char* table, const std::function<void()>& insert)
{
    std::vector<std::pair<QString, QString>> indexes;   // name, statement
    {
        // Indexes behind PRIMARY KEY and UNIQUE constraints have no sql text and cannot be
        // dropped, so they are left out. The list is read to the end before the drops, as SQLite
        // refuses to drop an index while a read is active.
        dao::detail::Statement st(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND "
                                                     "tbl_name='%1' AND sql IS NOT NULL")
                                          .arg(QLatin1StringView(table)));
        while (st.Step())
            indexes.emplace_back(st.Text(0), st.Text(1));
    }
    for (const auto& index : indexes)
        dao::detail::ExecRaw(db, QStringLiteral("DROP INDEX \"%1\"").arg(index.first));
    insert();
    for (const auto& index : indexes)
        dao::detail::ExecRaw(db, index.second);
}

// Joins prefix, zero-padded number and suffix in a fixed buffer, clipping what does not fit.
// Prefix "A", number 42 and 5 digits give "A00042"; the sign is not counted in the width, so -7
// with 3 digits gives "-007".
Code::Code(std::string_view prefix, long long number, int digits, std::string_view suffix)
{
    auto put = [this](std::string_view part) {
        const size_t n = std::min(part.size(), sizeof m_text - size_t(m_size));
        if (n > 0)   // an empty part may have no data pointer at all
            std::memcpy(m_text + m_size, part.data(), n);
        m_size += int(n);
    };
    put(prefix);
    char digitsText[24];
    int n = 0;
    const bool negative = number < 0;
    // Negating in unsigned arithmetic also handles the smallest long long, whose positive
    // counterpart does not fit the signed type.
    unsigned long long rest = negative ? 0ULL - (unsigned long long)number : (unsigned long long)number;
    do {
        digitsText[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    while (n < digits && n < int(sizeof digitsText))
        digitsText[n++] = '0';
    if (negative)
        put("-");
    // The digits were produced lowest first, so they are written out backwards.
    for (int i = n - 1; i >= 0; --i)
        put(std::string_view(&digitsText[i], 1));
    put(suffix);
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
    // The installed host is a member of this object, so it is withdrawn before it is destroyed.
    ui::Install(nullptr);
}

void StructureDatabase::Fill(const std::function<void(sqlite3*)>& insert)
{
    FillFile(path, insert);
}

// Stores the statistics that SQLite's query planner uses; they describe the rows present now, so
// it belongs after the fill.
void StructureDatabase::Analyze()
{
    dao::Database db;
    db.Open(path);
    dao::detail::ExecRaw(db.Handle(), "ANALYZE");
}

namespace {

// An unset or empty variable gives an empty path, which turns both Reuse and Keep into no-ops.
QString FilledPath(const QString& name)
{
    const char* folder = std::getenv("KAVRO_BENCH_FILLED");
    return folder && *folder ? QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".sqlite"))
                             : QString();
}

} // namespace

// False means nothing was copied and the caller has to fill the database itself, after which Keep
// can store it for later runs.
bool StructureDatabase::Reuse(const QString& name)
{
    const QString kept = FilledPath(name);
    if (kept.isEmpty() || !QFile::exists(kept))
        return false;
    // QFile::copy does not overwrite, so the freshly created file has to go first. If the copy
    // then fails, no database is left, hence the exit.
    QFile::remove(path);
    if (!QFile::copy(kept, path)) {
        std::fprintf(stderr, "%s was not copied\n", qPrintable(kept));
        std::exit(1);
    }
    std::fprintf(stderr, "copied %s in %lld ms\n", qPrintable(kept), Elapsed());
    return true;
}

void StructureDatabase::Keep(const QString& name)
{
    const QString kept = FilledPath(name);
    // A file already kept under this name is not replaced; the copy fails and the message is
    // printed.
    if (!kept.isEmpty() && !QFile::copy(path, kept))
        std::fprintf(stderr, "%s was not kept\n", qPrintable(kept));
}

void StructureDatabase::OpenPlain(bool foreignKeys)
{
    // The qualifier is needed because the member of the same name hides the free function.
    plain = bench::OpenPlain(path, foreignKeys);
}

} // namespace bench
