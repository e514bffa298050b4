#include "dao/Backup.h"

#include "dao/Error.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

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

void Copy(const QString& source, const QString& target, int busyMs)
{
    Handle src, dst;
    Open(src, source, SQLITE_OPEN_READONLY, busyMs);
    Open(dst, target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs);
    sqlite3_backup* backup = sqlite3_backup_init(dst.db, "main", src.db, "main");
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
        Copy(source, target, busyMs);
        Check(target, busyMs);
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
