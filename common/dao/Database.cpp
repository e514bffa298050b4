// Opening, creating and closing database files; the shared connection of a path; statements
// and transactions.
#include "Database.h"

#include "ConnectionInt.h"
#include "RecordsetRowidsInt.h"
#include "NoCase.h"
#include "SchemaInt.h"
#include "DialectInt.h"
#include "LockInt.h"
#include "StatementInt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

// The name of the updated table in the checks of ExecuteUpdate.
const QString kUpdatedRow = QStringLiteral("kavro_row");

QString& CurrentPath()
{
    static QString path = QString::fromLatin1(kNoDatabase);
    return path;
}

// One connection per absolute path in this process.
std::map<QString, detail::Connection*>& Registry()
{
    static std::map<QString, detail::Connection*> registry;
    return registry;
}

// The connections by handle, for the failures that statements report.
std::mutex g_handlesMutex;
std::unordered_map<sqlite3*, detail::Connection*> g_handles;

void RegisterHandle(detail::Connection& c, bool add)
{
    const std::lock_guard<std::mutex> lock(g_handlesMutex);
    if (add)
        g_handles[c.db] = &c;
    else
        g_handles.erase(c.db);
}

QString AbsolutePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

void CloseHandle(detail::Connection& c)
{
    c.statements.Clear();
    if (c.db) {
        RegisterHandle(c, false);
        sqlite3_close_v2(c.db);
        c.db = nullptr;
    }
    detail::ReleaseLock(c);
}

// Settings of every connection.
void Configure(detail::Connection& c)
{
    sqlite3_busy_timeout(c.db, 5000);
    sqlite3_extended_result_codes(c.db, 1);
    detail::ExecRaw(c.db, QStringLiteral("PRAGMA foreign_keys=ON"));
    // Reading a page of the file here turns a file that is not SQLite into SQLITE_NOTADB.
    {
        detail::Statement st(c.db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        while (st.Step()) {
        }
    }
    // Pages are read through a memory map: walks by key and repeated reads of one table
    // cost no system call and no copy per page. The journal stays the rollback journal.
    detail::ExecRaw(c.db, QStringLiteral("PRAGMA mmap_size=") + QString::number(detail::kMmapSize));
    detail::RegisterFunctions(c.db);
    detail::RegisterRowids(c.db);
    RegisterHandle(c, true);
    sqlite3_rollback_hook(
        c.db,
        [](void* connection) {
            auto* conn = static_cast<detail::Connection*>(connection);
            // Our own ROLLBACK ends the last level too, and clears this with it.
            if (conn->transDepth > 0)
                conn->transEnded = true;
            ++conn->undone;
            conn->changesAtLastEnd = sqlite3_total_changes64(conn->db);
        },
        &c);
    sqlite3_commit_hook(
        c.db,
        [](void* connection) {
            auto* conn = static_cast<detail::Connection*>(connection);
            // A write outside the transaction that the callers still hold open.
            if (conn->transEnded)
                return 1;
            const int64_t changes = sqlite3_total_changes64(conn->db);
            if (changes != conn->changesAtLastEnd)
                conn->committedChanges = true;
            conn->changesAtLastEnd = changes;
            return 0;
        },
        &c);
}

// Writes a closed file's data to the disk.
void SyncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        throw Error(kErrGeneric, QStringLiteral("The file '%1' could not be written to the disk: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(err))));
}

detail::Connection* NewConnection(const QString& abs, bool create, bool exclusive, bool syncAtClose = false)
{
    static uint64_t serials = 0;
    auto c = std::make_unique<detail::Connection>();
    c->serial = ++serials;
    c->path = abs;
    c->exclusive = exclusive;
    // A file the user may not change is opened read-only, so nothing writes it.
    c->readOnly = !create && !MayWrite(abs);
    detail::AcquireLock(*c, exclusive);   // throws kErrInUse
    int flags = (c->readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray utf8 = abs.toUtf8();
    int rc = sqlite3_open_v2(utf8.constData(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK && !create && !c->readOnly) {
        sqlite3_close_v2(c->db);
        c->db = nullptr;
        rc = sqlite3_open_v2(utf8.constData(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                             nullptr);
        c->readOnly = true;
    }
    try {
        if (rc != SQLITE_OK)
            detail::ThrowLast(c->db, rc);
        // The engine opens a file it cannot write read-only by itself.
        if (sqlite3_db_readonly(c->db, "main") == 1)
            c->readOnly = true;
        Configure(*c);
        if (syncAtClose) {
            detail::ExecRaw(c->db, QStringLiteral("PRAGMA synchronous=OFF"));
            c->syncAtClose = true;
        }
        if (create) {
            detail::CreateMetadata(*c);
        }
        detail::LoadSchema(*c);
    } catch (const Error& e) {
        CloseHandle(*c);
        if (e.Number() == kErrNotDatabase)
            throw Error(kErrNotDatabase,
                        QStringLiteral("Unrecognized database format '%1'.").arg(abs));
        throw;
    }
    return c.release();
}

} // namespace

namespace detail {

Connection* ConnectionOf(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_handlesMutex);
    const auto it = g_handles.find(db);
    return it == g_handles.end() ? nullptr : it->second;
}

Connection* OpenConnectionAt(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String(kNoDatabase))
        return nullptr;
    const auto it = Registry().find(AbsolutePath(path));
    return it == Registry().end() ? nullptr : it->second;
}

namespace {

// The error that ended the connection's transaction.
Error EndedError(const Connection& c)
{
    return c.endedNumber ? Error(c.endedNumber, c.endedDescription)
                         : Error(kErrGeneric, QStringLiteral("The database engine ended the transaction."));
}

} // namespace

Error NoteFailure(sqlite3* db, Error error)
{
    Connection* c = ConnectionOf(db);
    if (!c || !c->transEnded)
        return error;
    if (sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_COMMITHOOK)
        return EndedError(*c);
    if (c->endedNumber == 0) {
        c->endedNumber = error.Number();
        c->endedDescription = error.Description();
        // A journal that the engine could not play back stays beside the file until the next
        // read; reading now, with the failed statement reset, puts the file back at once.
        sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    }
    return error;
}

namespace {

// Refuses to go on inside a transaction that the engine ended.
void RequireNotEnded(const Connection& c)
{
    if (c.transEnded)
        throw EndedError(c);
}

void ClearEnded(Connection& c)
{
    c.transEnded = false;
    c.endedNumber = 0;
    c.endedDescription.clear();
}

} // namespace

DataStamp StampOf(const Connection& c)
{
    return DataStamp{int64_t(sqlite3_total_changes64(c.db)), c.undone};
}

FileStamp FileStampOf(Connection& c)
{
    FileStamp stamp;
    stamp.connection = c.serial;
    stamp.data = StampOf(c);
    for (const char* pragma : {"PRAGMA data_version", "PRAGMA schema_version"}) {
        auto st = c.statements.Acquire(c.db, QString::fromLatin1(pragma));
        const int64_t v = st->Step() ? int64_t(st->Int64(0)) : -1;
        (pragma[7] == 'd' ? stamp.dataVersion : stamp.schemaVersion) = v;
    }
    return stamp;
}

int64_t ForeignVersionNow(Connection& c)
{
    {
        auto st = c.statements.Acquire(c.db, QStringLiteral("PRAGMA data_version"));
        c.foreignVersion = st->Step() ? int64_t(st->Int64(0)) : -1;
    }
    unsigned int pager = 0;
    c.pagerVersion = sqlite3_file_control(c.db, "main", SQLITE_FCNTL_DATA_VERSION, &pager) == SQLITE_OK
                         ? pager
                         : 0;
    return c.foreignVersion;
}

int64_t ForeignVersion(Connection& c)
{
    // The pager's count is current while a read transaction is open; it moves with every
    // change of the file, so an unchanged count means an unchanged foreign count.
    unsigned int pager = 0;
    if (c.foreignVersion < 0 || sqlite3_file_control(c.db, "main", SQLITE_FCNTL_DATA_VERSION, &pager) != SQLITE_OK
        || pager == 0 || pager != c.pagerVersion)
        return ForeignVersionNow(c);
    return c.foreignVersion;
}

void OptimizeIfChanged(Connection& c)
{
    if (!c.db || c.readOnly)
        return;
    const bool inTrans = c.transDepth > 0;
    if (inTrans) {
        if (!c.committedChanges && sqlite3_total_changes64(c.db) == c.changesAtLastEnd)
            return;
        // The statistics are written with the transaction's changes, after its triggers.
        FlushTriggers(c);
    } else if (!c.committedChanges || !sqlite3_get_autocommit(c.db)) {
        return;
    }
    // A bounded sample of each index is enough for the planner to tell a key index from a
    // name or date index, and keeps this quick on large tables.
    try {
        ExecRaw(c.db, QStringLiteral("PRAGMA analysis_limit=1000"));
        ExecRaw(c.db, QStringLiteral("PRAGMA main.optimize"));   // never an attached file
        ExecRaw(c.db, QStringLiteral("PRAGMA analysis_limit=0"));
    } catch (const Error&) {
        // Statistics are advice to the planner; a file that refuses them keeps working. A
        // failure that ended the open transaction is the transaction's.
        if (inTrans && sqlite3_get_autocommit(c.db))
            throw;
    }
    c.committedChanges = false;
    c.changesAtLastEnd = sqlite3_total_changes64(c.db);
}

} // namespace detail

bool MayWrite(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    struct stat fileStat {}, folderStat {};
    if (::stat(file.constData(), &fileStat) != 0 || ::stat(folder.constData(), &folderStat) != 0)
        return false;
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    return (fileStat.st_mode & anyWrite) && (folderStat.st_mode & anyWrite)
           && ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

QString CurrentDatabasePath() { return CurrentPath(); }
void SetCurrentDatabasePath(const QString& path) { CurrentPath() = path; }

Database::Database() = default;
Database::~Database()
{
    try {
        Close();
    } catch (...) {
    }
}

void Database::Open(const QString& path, bool exclusive, bool readOnly)
{
    Close();
    if (path.isEmpty() || path == QLatin1String(kNoDatabase))
        throw Error(kErrCannotOpen, QStringLiteral("Could not find file '%1'.").arg(path));
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(kErrCannotOpen, QStringLiteral("Could not find file '%1'.").arg(path));
    if (!info.isFile())
        throw Error(kErrNotDatabase, QStringLiteral("Unrecognized database format '%1'.").arg(path));
    const QString abs = AbsolutePath(path);
    auto& reg = Registry();
    auto it = reg.find(abs);
    detail::Connection* c = nullptr;
    if (it != reg.end()) {
        c = it->second;
        if (exclusive)
            throw Error(kErrInUse,
                        QStringLiteral("Could not use '%1'; file already in use.").arg(path));
    } else {
        c = NewConnection(abs, false, exclusive);
        reg[abs] = c;
    }
    ++c->refs;
    m_conn = c;
    m_readOnly = readOnly || c->readOnly;
    m_recordsAffected = 0;
    m_ownTrans = 0;
}

void Database::Create(const QString& path, bool syncAtClose)
{
    Close();
    if (path.isEmpty() || path == QLatin1String(kNoDatabase))
        throw Error(kErrCannotOpen, QStringLiteral("Not a valid file name: '%1'.").arg(path));
    if (QFileInfo::exists(path))
        throw Error(kErrDatabaseExists, QStringLiteral("Database already exists: '%1'.").arg(path));
    const QString abs = AbsolutePath(path);
    if (!QFileInfo(abs).absoluteDir().exists())
        throw Error(kErrCannotOpen, QStringLiteral("The folder of '%1' does not exist.").arg(path));
    detail::Connection* c = nullptr;
    try {
        c = NewConnection(abs, true, false, syncAtClose);
    } catch (...) {
        QFile::remove(abs);
        throw;
    }
    Registry()[abs] = c;
    ++c->refs;
    m_conn = c;
    m_readOnly = false;
    m_recordsAffected = 0;
    m_ownTrans = 0;
}

void Database::Close()
{
    if (!m_conn)
        return;
    detail::Connection* c = m_conn;
    // Transactions this object left open are rolled back.
    while (m_ownTrans > 0 && c->transDepth > 0) {
        try {
            Rollback();
        } catch (...) {
            break;
        }
    }
    m_conn = nullptr;
    m_ownTrans = 0;
    if (--c->refs > 0)
        return;
    if (c->transDepth > 0 && c->db) {
        detail::EndTriggerDeferral(*c);
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        c->transDepth = 0;
        detail::ClearEnded(*c);
    }
    detail::OptimizeIfChanged(*c);
    Registry().erase(c->path);
    CloseHandle(*c);
    const bool sync = c->syncAtClose;
    const QString path = c->path;
    delete c;
    if (sync)
        SyncFile(path);
}

bool Database::IsOpen() const { return m_conn != nullptr; }
QString Database::GetName() const { return m_conn ? m_conn->path : QString(); }
bool Database::CanUpdate() const { return m_conn && !m_readOnly; }

detail::Connection& Database::Conn() const
{
    if (!m_conn)
        throw Error(kErrGeneric, QStringLiteral("The database is not open."));
    return *m_conn;
}

sqlite3* Database::Handle() const { return Conn().db; }

void Database::Execute(const QString& sql, int options)
{
    (void)options;   // every statement is atomic: it fails as a whole
    detail::Connection& c = Conn();
    const QString translated = TranslateSql(sql);
    auto lease = c.statements.Acquire(c.db, translated);
    detail::Statement& st = *lease;
    if (!sqlite3_stmt_readonly(st.Handle()) && m_readOnly)
        throw Error(kErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    if (st.ColumnCount() > 0 && sqlite3_stmt_readonly(st.Handle()))
        throw Error(kErrCannotExecuteSelect, QStringLiteral("Cannot execute a select query."));
    if (c.triggersDeferred && !sqlite3_stmt_readonly(st.Handle()))
        detail::FlushTriggers(c);
    try {
        while (st.Step()) {
        }
    } catch (...) {
        // Some failures (disk full, I/O) end the whole transaction; its levels stay open
        // until the callers roll them back (Rollback).
        m_recordsAffected = 0;
        throw;
    }
    m_recordsAffected = long(sqlite3_changes(c.db));
}

void Database::ExecuteUpdate(const QString& sql, const QString& table, const QStringList& fields)
{
    detail::Connection& c = Conn();
    const detail::Table* t = c.schema && !m_readOnly ? c.schema->Find(table) : nullptr;
    const QString broken = t ? detail::UpdateRulesBroken(*c.schema, *t, fields, kUpdatedRow) : QString();
    if (broken.isNull())
        Execute(sql);
    else
        ExecuteUpdateUntriggered(sql, table, fields, broken);
}

void Database::ExecuteUpdate(const QString& sql, const QString& table, const QString& field,
                             const std::vector<QByteArray>& texts)
{
    detail::Connection& c = Conn();
    const detail::Table* t = c.schema && !m_readOnly ? c.schema->Find(table) : nullptr;
    const QString broken = t ? detail::ValueRulesBroken(*c.schema, *t, field, kUpdatedRow) : QString();
    if (broken.isNull()) {
        ExecuteUpdate(sql, table, QStringList{field});
        return;
    }
    if (!broken.isEmpty()) {
        detail::Statement st(c.db, QStringLiteral("SELECT 1 FROM (SELECT ?1 AS %1) AS %2 WHERE %3")
                                       .arg(detail::Ident(detail::StripBrackets(field)),
                                            detail::Ident(kUpdatedRow), broken));
        for (const QByteArray& text : texts) {
            sqlite3_bind_text(st.Handle(), 1, text.constData(), int(text.size()), SQLITE_STATIC);
            if (st.Step()) {   // a text the rules refuse: the rows decide
                st.Reset();
                ExecuteUpdateUntriggered(sql, table, {field}, broken);
                return;
            }
            st.Reset();
        }
    }
    ExecuteUpdateUntriggered(sql, table, {field}, QString());
}

void Database::ExecuteUpdateUntriggered(const QString& sql, const QString& table, const QStringList& fields,
                                        const QString& broken)
{
    detail::Connection& c = Conn();
    detail::FlushTriggers(c);
    const detail::Table written = *c.schema->Find(table);
    detail::ExecRaw(c.db, QStringLiteral("SAVEPOINT kavro_update"));
    bool done = false;
    try {
        detail::DropUpdateTriggers(c.db, written, fields);
        Execute(sql);
        const long affected = m_recordsAffected;
        // A statement that wrote no row can have broken none.
        if (!broken.isEmpty() && affected > 0) {
            detail::Statement st(c.db, QStringLiteral("SELECT 1 FROM %1 AS %2 WHERE %3 LIMIT 1")
                                           .arg(detail::Ident(written.name), detail::Ident(kUpdatedRow), broken));
            done = !st.Step();
        } else {
            done = true;
        }
        if (done) {
            detail::RegenerateTriggers(c.db, *c.schema, {written.name});
            detail::ExecRaw(c.db, QStringLiteral("RELEASE kavro_update"));
            m_recordsAffected = affected;
            return;
        }
    } catch (const Error&) {
        if (sqlite3_get_autocommit(c.db))
            throw;   // the whole transaction has ended
    }
    detail::ExecRaw(c.db, QStringLiteral("ROLLBACK TO kavro_update"));
    detail::ExecRaw(c.db, QStringLiteral("RELEASE kavro_update"));
    Execute(sql);
}

long Database::GetRecordsAffected() const { return m_recordsAffected; }

void Database::BeginTrans()
{
    detail::Connection& c = Conn();
    detail::RequireNotEnded(c);
    if (c.transDepth == 0) {
        detail::ExecRaw(c.db, QStringLiteral("BEGIN"));
    } else {
        // What a rollback to the savepoint forgets is only what waits after it.
        if (c.triggersDeferred)
            detail::FlushRestatements(c.db);
        detail::ExecRaw(c.db, QStringLiteral("SAVEPOINT kavro_t%1").arg(c.transDepth));
    }
    ++c.transDepth;
    ++m_ownTrans;
}

namespace {

void RequireTransaction(const detail::Connection& c)
{
    if (c.transDepth == 0)
        throw Error(kErrNoTransaction, QStringLiteral("You tried to commit or rollback a "
                                                      "transaction without first beginning a "
                                                      "transaction."));
}

} // namespace

void Database::DeferTriggers()
{
    detail::Connection& c = Conn();
    RequireTransaction(c);
    detail::BeginTriggerDeferral(c);
}

void Database::OptimizeIfChanged()
{
    detail::OptimizeIfChanged(Conn());
}

void Database::SetPageCache(int kibibytes)
{
    // The temporary tables of rebuilds (a smaller table's rows on their way back) stay in the
    // cache too, instead of going through a temporary file page by page.
    for (const char* schema : {"main", "temp"})
        detail::ExecRaw(Conn().db, QStringLiteral("PRAGMA %1.cache_size=%2").arg(QLatin1StringView(schema)).arg(-qint64(kibibytes)));
}

void Database::CommitTrans()
{
    detail::Connection& c = Conn();
    RequireTransaction(c);
    detail::RequireNotEnded(c);
    const int64_t changesBefore = c.changesAtLastEnd;
    if (c.transDepth == 1) {
        detail::FlushTriggers(c);
        detail::ExecRaw(c.db, QStringLiteral("COMMIT"));
        detail::EndTriggerDeferral(c);
    } else {
        detail::ExecRaw(c.db, QStringLiteral("RELEASE kavro_t%1").arg(c.transDepth - 1));
    }
    --c.transDepth;
    if (m_ownTrans > 0)
        --m_ownTrans;
    // After a bulk change the planner's statistics are brought up to date at once, so the
    // next statements (and other SQLite tools) take the key indexes.
    if (c.transDepth == 0 && sqlite3_total_changes64(c.db) - changesBefore >= detail::kBulkChanges)
        detail::OptimizeIfChanged(c);
}

void Database::Rollback()
{
    detail::Connection& c = Conn();
    RequireTransaction(c);
    if (c.transDepth == 1) {
        detail::EndTriggerDeferral(c);
        if (!sqlite3_get_autocommit(c.db))
            detail::ExecRaw(c.db, QStringLiteral("ROLLBACK"));
        detail::ClearEnded(c);
    } else if (c.transEnded) {
        // The engine rolled every level back already: this one only ends.
        detail::ForgetRestatements(c.db);
    } else {
        const QString name = QStringLiteral("kavro_t%1").arg(c.transDepth - 1);
        detail::ForgetRestatements(c.db);
        detail::ExecRaw(c.db, QStringLiteral("ROLLBACK TO ") + name);
        detail::ExecRaw(c.db, QStringLiteral("RELEASE ") + name);
    }
    ++c.undone;
    --c.transDepth;
    if (m_ownTrans > 0)
        --m_ownTrans;
    // A structure change inside the rolled-back part is gone from the file too.
    detail::LoadSchema(c);
    detail::RecheckDeferredTriggers(c);
}

QString QuoteText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString NoCaseKey(const QString& text)
{
    QString key = text;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

} // namespace dao
