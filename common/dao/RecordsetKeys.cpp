// The background reader of a record set's keys (see RecordsetKeysInt.h).
#include "RecordsetKeysInt.h"

#include "Error.h"
#include "StatementInt.h"

#include <QFile>
#include <chrono>
#include <sqlite3.h>
#include <utility>

namespace dao::detail {

namespace {

// Guards the hold flag and the writes of each reader's stop and wanted flags. All readers share it
// and the condition below, so every change is announced with notify_all.
std::mutex& HoldMutex()
{
    static std::mutex m;
    return m;
}
std::condition_variable& HoldChanged()
{
    static std::condition_variable c;
    return c;
}
bool g_held = false;
std::atomic<long> g_started{0};

// A statement of the reader's own connection.
struct Prepared {
    sqlite3_stmt* st = nullptr;
    // When preparing fails the destructor does not run, but SQLite leaves the statement null then,
    // so nothing leaks.
    Prepared(sqlite3* db, const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, nullptr);
        if (rc != SQLITE_OK)
            ThrowLast(db, rc);
    }
    ~Prepared() { sqlite3_finalize(st); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
};

// Whether two values of the first sort column lie in one group of its index, as far as a
// plain compare tells (texts without regard to ASCII case, as the text columns compare): a
// false answer only ends a chunk earlier.
bool SameGroup(sqlite3_value* a, sqlite3_value* b)
{
    // The storage class is compared first, so integer 1 and real 1.0 count as two groups.
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b))
        return false;
    switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: return sqlite3_value_double(a) == sqlite3_value_double(b);
    case SQLITE_TEXT: {
        const auto* x = reinterpret_cast<const char*>(sqlite3_value_text(a));
        // The length is asked for after the text, since fetching the text may convert the value
        // and change its byte count.
        const int n = sqlite3_value_bytes(a);
        const auto* y = reinterpret_cast<const char*>(sqlite3_value_text(b));
        return x && y && n == sqlite3_value_bytes(b) && sqlite3_strnicmp(x, y, n) == 0;
    }
    default: return false;
    }
}

void Exec(sqlite3* db, const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        ThrowLast(db, rc);
}

} // namespace

// A mutable setting shared by all readers. Each takes its chunk size once, when its thread starts
// reading, so a later change leaves a running reader alone.
KeyReadSizes& KeyReadTuning()
{
    static KeyReadSizes sizes;
    return sizes;
}

// Reads the big-endian change counter at offset 24 of the database header straight from the file:
// bytes 0, 0, 1, 2 give 258. The caller must hold a shared lock, or a writer may change it right
// after. A failed or short read gives 0.
uint32_t ChangeCounter(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return 0;
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, 4, 24) != SQLITE_OK)
        return 0;
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

// ---------------------------------------------------------------------------------------------
// KeyBoundary

KeyBoundary::~KeyBoundary() { Free(); }

KeyBoundary::KeyBoundary(KeyBoundary&& other) noexcept
    : m_values(std::exchange(other.m_values, {})), m_key(other.m_key)
{
}

KeyBoundary& KeyBoundary::operator=(KeyBoundary&& other) noexcept
{
    // Moving onto itself would otherwise free the values it is meant to keep.
    if (this != &other) {
        Free();
        m_values = std::exchange(other.m_values, {});
        m_key = other.m_key;
    }
    return *this;
}

void KeyBoundary::Free()
{
    for (sqlite3_value* v : m_values)
        sqlite3_value_free(v);
    m_values.clear();
}

bool KeyBoundary::HasNull() const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [](sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; });
}

// The statement must stand on a row with the rowid in column 0 and the sort columns from 1 on, as
// SelectList lays them out.
void KeyBoundary::Take(sqlite3_stmt* st, int sortColumns)
{
    Free();
    m_key = sqlite3_column_int64(st, 0);
    for (int i = 1; i <= sortColumns; ++i) {
        // A column's value lives only until the next step, so the boundary owns a copy, which Free
        // releases.
        sqlite3_value* v = sqlite3_value_dup(sqlite3_column_value(st, i));
        if (!v)
            throw Error(kErrResourceExceeded, QStringLiteral("Out of memory."));
        m_values.push_back(v);
    }
}

// ---------------------------------------------------------------------------------------------
// KeyOrder

namespace {

QString SelectList(const KeyOrder& o)
{
    return QStringLiteral("SELECT rowid,") + o.columns.join(QLatin1Char(','));
}

QString OrderTail(const KeyOrder& o)
{
    return QStringLiteral(" ORDER BY ") + o.orderBy + QStringLiteral(",rowid");
}

} // namespace

QString KeyOrder::FirstSql() const
{
    return SelectList(*this) + QStringLiteral(" FROM ") + table + OrderTail(*this) + QStringLiteral(" LIMIT ?1");
}

// For columns a and b the condition is (a,b,rowid)>(?1,?2,?3), which suits ascending order only.
// The rowid separates rows with equal sort values. A Null in the boundary could make the
// comparison Null and lose rows, so ReadKeysAfter uses FromFirstSql for such a boundary.
QString KeyOrder::AfterSql() const
{
    QString marks;
    for (int i = 1; i <= columns.size() + 1; ++i)
        marks += (i > 1 ? QStringLiteral(",?") : QStringLiteral("?")) + QString::number(i);
    return SelectList(*this) + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE (") + columns.join(QLatin1Char(',')) + QStringLiteral(",rowid)>(")
           + marks + QStringLiteral(")") + OrderTail(*this);
}

// Selects one more column after the sort columns, 1 for rows after the boundary and 0 before. For
// a=5 and b Null it tests (a>?1) OR (a IS ?1 AND b IS NOT NULL) OR (a IS ?1 AND b IS ?2 AND
// rowid>?3), and the walk starts at a>=?1.
QString KeyOrder::FromFirstSql(const std::vector<bool>& nulls) const
{
    // After the boundary: equal up to a column that sorts after the boundary's value (any
    // value sorts after Null, Null after none), or equal in all and a larger key.
    const int k = int(columns.size());
    const auto mark = [](int i) { return QStringLiteral("?") + QString::number(i + 1); };
    QString after;
    QString equal;
    for (int i = 0; i < k; ++i) {
        const QString& c = columns[i];
        const QString greater = nulls[size_t(i)] ? c + QStringLiteral(" IS NOT NULL") : c + QStringLiteral(">") + mark(i);
        after += (after.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("(")
                 + (equal.isEmpty() ? QString() : equal + QStringLiteral(" AND ")) + greater + QStringLiteral(")");
        // IS finds two Nulls equal, where = would give Null and the row would never match.
        equal += (equal.isEmpty() ? QString() : QStringLiteral(" AND ")) + c + QStringLiteral(" IS ") + mark(i);
    }
    after += QStringLiteral(" OR (") + equal + QStringLiteral(" AND rowid>") + mark(k) + QStringLiteral(")");
    // A comparison with a Null in the row can come out Null; coalesce counts that as not yet past.
    // The WHERE is dropped when the first boundary value is Null, as >= Null would match no row.
    return SelectList(*this) + QStringLiteral(",coalesce(") + after + QStringLiteral(",0) FROM ") + table
           + (nulls.front() ? QString() : QStringLiteral(" WHERE ") + columns.front() + QStringLiteral(">=?1"))
           + OrderTail(*this);
}

// ---------------------------------------------------------------------------------------------
// Reading after a boundary

bool ReadKeysAfter(sqlite3* db, const KeyOrder& order, KeyBoundary& boundary, KeyList& keys, size_t limit,
                   const std::atomic<bool>* stop)
{
    // Appends the keys after the boundary. True means it ended early, at the limit or on a stop,
    // with the boundary on the last key appended; false means the rows ran out. A limit of 0 reads
    // to the end.
    const int k = int(order.columns.size());
    const bool skipping = boundary.HasNull();
    std::vector<bool> nulls;
    for (sqlite3_value* v : boundary.Values())
        nulls.push_back(sqlite3_value_type(v) == SQLITE_NULL);
    Prepared p(db, skipping ? order.FromFirstSql(nulls) : order.AfterSql());
    // A Null is left unbound, which SQLite reads as Null, so IS still matches it. The key has
    // number k + 1 in both statements.
    for (int i = 0; i < k; ++i)
        if (!nulls[size_t(i)])
            sqlite3_bind_value(p.st, i + 1, boundary.Values()[size_t(i)]);
    sqlite3_bind_int64(p.st, k + 1, boundary.Key());
    // Rows up to the boundary are those read before.
    bool passed = !skipping;
    size_t read = 0;
    const size_t before = keys.size();
    // Past the limit in a grouped order: the boundary follows each row up to the end of the
    // group.
    bool ending = false;
    const auto take = [&] {
        try {
            boundary.Take(p.st, k);
        } catch (...) {
            // Keys without a matching boundary would be read twice by the next call, so this
            // walk's keys are taken back.
            keys.Truncate(before);
            throw;
        }
    };
    int rc;
    while ((rc = sqlite3_step(p.st)) == SQLITE_ROW) {
        const int64_t key = sqlite3_column_int64(p.st, 0);
        // Once one row lies past the boundary all later ones do, so the flag column is not looked
        // at again.
        if (!passed && !(passed = sqlite3_column_int64(p.st, k + 1) != 0))
            continue;
        // This row is not appended; the next call starts with it. With limit 3 and first column
        // values A A B B B C, five keys are read and C ends the walk.
        if (ending && !SameGroup(boundary.Values().front(), sqlite3_column_value(p.st, 1)))
            return true;
        keys.push_back(key);
        ++read;
        const bool full = limit != 0 && read >= limit;
        // The stop flag is looked at every 1024 rows, and the boundary is taken first so that it
        // agrees with the keys.
        if ((read & 1023) == 0 && stop && stop->load(std::memory_order_relaxed)) {
            take();
            return true;
        }
        if (full) {
            take();
            if (!order.grouped)
                return true;
            ending = true;
        }
    }
    if (rc != SQLITE_DONE) {
        // What this walk read goes again: the boundary stays where it began.
        keys.Truncate(before);
        ThrowLast(db, rc);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// KeyReader

KeyReader::KeyReader(const QString& path, KeyOrder order, KeyList firstKeys, KeyBoundary boundary, uint32_t counter)
    : m_path(path), m_order(std::move(order)), m_counter(counter)
{
    m_result.keys = std::move(firstKeys);
    m_result.boundary = std::move(boundary);
    ++g_started;
    // The thread starts last, as it works on the result at once. Until it is joined, the result
    // belongs to it alone.
    m_thread = std::thread([this] { Run(); });
}

long KeyReader::Started() { return g_started; }

KeyReader::~KeyReader()
{
    {
        std::lock_guard lock(HoldMutex());
        // Set under the mutex, so a reader between testing its condition and falling asleep cannot
        // miss the wake-up.
        m_stop = true;
    }
    HoldChanged().notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// Lifts any hold for this reader and waits until it ends, without cutting the reading short. The
// result is moved out, so a second call has nothing useful to return. If it is not complete, the
// caller reads on from its boundary.
KeyReader::Result KeyReader::Finish()
{
    {
        std::lock_guard lock(HoldMutex());
        m_wanted = true;
    }
    HoldChanged().notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_result);
}

// Applies to all readers at once. One in the middle of a chunk finishes it and waits before the
// next.
void KeyReader::Hold(bool held)
{
    {
        std::lock_guard lock(HoldMutex());
        g_held = held;
    }
    HoldChanged().notify_all();
}

bool KeyReader::WaitWhileHeld()
{
    std::unique_lock lock(HoldMutex());
    // Being wanted or stopped outweighs the hold; otherwise Finish or the destructor would wait
    // forever for a held thread.
    HoldChanged().wait(lock, [this] { return !g_held || m_wanted || m_stop; });
    return !m_stop;
}

void KeyReader::Run()
{
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                            nullptr)
            != SQLITE_OK)
            throw Error(kErrCannotOpen, QStringLiteral("The keys cannot be read."));
        // A writer that waits for the shared lock to go holds new readers off meanwhile: the
        // reader waits for it, up to a minute, unless the set waits for the reader.
        sqlite3_busy_handler(
            db,
            [](void* self, int attempts) -> int {
                const auto* r = static_cast<const KeyReader*>(self);
                // Giving up makes the waiting statement fail, which ends the reader with what it
                // has, so a join is not kept waiting for a lock.
                if (r->m_stop || r->m_wanted || attempts >= 60000)
                    return 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 1;
            },
            this);
        sqlite3_extended_result_codes(db, 1);
        Exec(db, "PRAGMA mmap_size=268435456");
        // At least 1, because a limit of 0 would read all keys under a single lock.
        const size_t chunk = std::max<size_t>(1, KeyReadTuning().chunk);
        for (;;) {
            if (!WaitWhileHeld())
                break;
            // The transaction keeps the shared lock from the counter check through the chunk, so
            // no writer can commit between them. Releasing it after each chunk lets writers in.
            Exec(db, "BEGIN");
            // The first statement step of the chunk takes the shared lock; the counter is read
            // under it.
            Exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1");
            // The file has changed since the first keys were read, and further keys would mix two
            // states of it. The reader stops, leaving the result incomplete.
            if (ChangeCounter(db) != m_counter) {
                Exec(db, "COMMIT");
                break;
            }
            const bool more = ReadKeysAfter(db, m_order, m_result.boundary, m_result.keys, chunk, &m_stop);
            Exec(db, "COMMIT");
            if (!more) {
                // Set only when the rows ran out; a stop, a changed file or an error leaves it
                // unset.
                m_result.complete = true;
                break;
            }
            if (m_stop)
                break;
        }
    } catch (const Error&) {
        // The caller reads the rest itself.
        if (db && !sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Also reached after a failed open, which can still leave a handle to close; a null handle is
    // ignored.
    sqlite3_close_v2(db);
}

} // namespace dao::detail
