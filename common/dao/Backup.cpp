#include "dao/Backup.h"

#include "dao/ConnectionInt.h"
#include "dao/Error.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace dao {

namespace {

struct Handle {
    sqlite3* db = nullptr;
    ~Handle()
    {
        if (db)
            sqlite3_close_v2(db);
    }
};

[[noreturn]] void Fail(int rc, const QString& message)
{
    throw ErrorFromEngine(rc, message);
}

QString Message(sqlite3* db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

void Open(Handle& h, const QString& path, int flags, int busyMs)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &h.db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, Message(h.db, rc));
    sqlite3_busy_timeout(h.db, busyMs);
    sqlite3_extended_result_codes(h.db, 1);
}

// The handle the copy reads the source through: the connection that a Database of this
// process holds open on the file, so that no second handle opens or closes the file under the
// locks of its connections; a handle of its own where none is open, or where that connection
// is writing (its uncommitted pages may lie in the file already: a handle of its own reads
// what was committed). A shared connection waits for a writer's lock as long as a handle of
// its own would, during the copy only.
class Source {
public:
    Source(const QString& path, int busyMs)
    {
        detail::Connection* c = detail::OpenConnectionAt(path);
        if (c && c->db && sqlite3_txn_state(c->db, "main") != SQLITE_TXN_WRITE) {
            m_db = c->db;
            m_shared = true;
            sqlite3_busy_timeout(m_db, busyMs);
        } else {
            Open(m_own, path, SQLITE_OPEN_READONLY, busyMs);
            m_db = m_own.db;
        }
    }
    ~Source()
    {
        if (m_shared)
            sqlite3_busy_timeout(m_db, 0);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    sqlite3* Db() const { return m_db; }

private:
    Handle m_own;
    sqlite3* m_db = nullptr;
    bool m_shared = false;
};

// A read transaction on the source where it has none open (a connection shared with the
// program may be inside one: its lock then holds for the copy); leaving ends it.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : m_db(db), m_own(sqlite3_get_autocommit(db) != 0) {}
    ~ReadTransaction()
    {
        if (m_own && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    bool Own() const { return m_own; }
    void End() { m_own = false; }

private:
    sqlite3* m_db;
    bool m_own;
};

// Through SQLite's online backup: pages as the engine reads them.
void CopyOnline(sqlite3* src, const QString& target, int busyMs)
{
    Handle dst;
    Open(dst, target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs);
    sqlite3_backup* backup = sqlite3_backup_init(dst.db, "main", src, "main");
    if (!backup)
        Fail(sqlite3_errcode(dst.db), Message(dst.db, sqlite3_errcode(dst.db)));
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        // The failing side tells why; a lock held by another writer is the source's.
        const int code = sqlite3_errcode(dst.db);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            Fail(rc, QStringLiteral("The database is locked by another program that is writing to it."));
        Fail(rc, code != SQLITE_OK ? Message(dst.db, code) : QString::fromUtf8(sqlite3_errstr(rc)));
    }
}

// A statement's first value as a number; throws the engine's error.
int64_t Number(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, Message(db, rc));
    rc = sqlite3_step(st);
    const int64_t value = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    const int reset = sqlite3_reset(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW)
        Fail(reset != SQLITE_OK ? reset : rc, Message(db, reset != SQLITE_OK ? reset : rc));
    return value;
}

void Run(sqlite3* db, const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, Message(db, rc));
}

[[noreturn]] void FailLocked(int rc)
{
    Fail(rc, QStringLiteral("The database is locked by another program that is writing to it."));
}

[[noreturn]] void FailWrite(int err)
{
    if (err == ENOSPC || err == EFBIG || err == EDQUOT)
        Fail(SQLITE_FULL, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)));
    Fail(SQLITE_IOERR, QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR)) + QStringLiteral(": ")
                           + QString::fromLocal8Bit(std::strerror(err)));
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The pages of a database in the rollback journal's mode, copied as they lie in the file
// within one read transaction of the source (no writer can commit or spill pages meanwhile),
// read through the source connection's own file, so that no second descriptor of this
// process opens or closes the file under the locks of its other connections. Returns the
// copied page count and page size; false, with nothing written, where the source keeps
// pages outside its file (a write-ahead log).
bool CopyPages(sqlite3* source, const QString& target, int busyMs, int64_t& pages, int64_t& pageSize)
{
    ReadTransaction transaction(source);
    if (transaction.Own())
        Run(source, "BEGIN");
    int64_t schemaObjects = 0;
    {
        // The first read takes the shared lock, held until the end of the transaction.
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(source, "SELECT count(*) FROM sqlite_schema", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            schemaObjects = sqlite3_column_int64(st, 0);
            rc = rc == SQLITE_ROW ? SQLITE_OK : sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            FailLocked(rc);
        if (rc != SQLITE_OK)
            Fail(rc, Message(source, rc));
    }
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(source, "PRAGMA journal_mode", -1, &st, nullptr);
        const bool wal = st && sqlite3_step(st) == SQLITE_ROW
                         && qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal") == 0;
        sqlite3_finalize(st);
        if (wal)
            return false;
    }
    pageSize = Number(source, "PRAGMA page_size");
    pages = Number(source, "PRAGMA page_count");
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;

    Descriptor out;
    out.fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out.fd < 0)
        Fail(SQLITE_CANTOPEN, QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN)) + QStringLiteral(": ")
                                  + QString::fromLocal8Bit(std::strerror(errno)));
    const int64_t total = pages * pageSize;
    const int64_t blockPages = std::max<int64_t>(1, (int64_t(8) << 20) / pageSize);
    const auto buffer = std::make_unique<char[]>(size_t(blockPages * pageSize));
    for (int64_t at = 0; at < total;) {
        const int n = int(std::min<int64_t>(blockPages * pageSize, total - at));
        const int rc = file->pMethods->xRead(file, buffer.get(), n, at);
        if (rc != SQLITE_OK)
            Fail(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        for (int done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer.get() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                FailWrite(w < 0 ? errno : ENOSPC);
            done += int(w);
        }
        at += n;
    }
    if (::fdatasync(out.fd) != 0)
        FailWrite(errno);
    const int fd = std::exchange(out.fd, -1);
    if (::close(fd) != 0)
        FailWrite(errno);
    if (transaction.Own()) {
        Run(source, "COMMIT");
        transaction.End();
    }
    // The copy is checked as a whole where it costs no second read of its pages: it opens
    // as a database of the same size whose structure reads as the source's did.
    Handle copy;
    Open(copy, target, SQLITE_OPEN_READONLY, busyMs);
    if (Number(copy.db, "PRAGMA page_count") != pages || Number(copy.db, "PRAGMA page_size") != pageSize
        || Number(copy.db, "SELECT count(*) FROM sqlite_schema") != schemaObjects)
        Fail(SQLITE_CORRUPT, QStringLiteral("The copy fails its check: it differs from the database in size "
                                            "or structure."));
    return true;
}

void Check(const QString& target, int busyMs)
{
    Handle h;
    Open(h, target, SQLITE_OPEN_READONLY, busyMs);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h.db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, Message(h.db, rc));
    QString result;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!result.isEmpty())
            result += u'\n';
        result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        Fail(rc, Message(h.db, rc));
    if (result != QLatin1String("ok"))
        Fail(SQLITE_CORRUPT, QStringLiteral("The copy fails its check: ") + result);
}

} // namespace

void BackupDatabase(const QString& source, const QString& target, int busyMs)
{
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        Fail(SQLITE_CANTOPEN, QStringLiteral("The file '%1' exists already.").arg(target));
    try {
        int64_t pages = 0, pageSize = 0;
        const Source src(source, busyMs);
        if (!CopyPages(src.Db(), target, busyMs, pages, pageSize)) {
            CopyOnline(src.Db(), target, busyMs);
            Check(target, busyMs);
        }
    } catch (...) {
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        throw;
    }
}

bool RemoveUnfinishedCopy(const QString& target)
{
    const QString journal = target + QStringLiteral("-journal");
    if (QFileInfo::exists(target)) {
        // A copy in progress holds the target's write lock; without a wait, the exclusive
        // lock is refused then. Any other answer (a half-written or empty file) means no one
        // writes it.
        Handle h;
        if (sqlite3_open_v2(target.toUtf8().constData(), &h.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            == SQLITE_OK) {
            const int rc = sqlite3_exec(h.db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
                return false;
            sqlite3_exec(h.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(h.db);
        h.db = nullptr;
        if (!QFile::remove(target))
            return false;
    }
    QFile::remove(journal);
    return !QFileInfo::exists(target);
}

} // namespace dao
