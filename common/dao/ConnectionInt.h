// Internal to the data-access layer: the shared connection of one path and the hooks
// between the connection code and the structure code.
#pragma once

#include "Error.h"
#include "StatementCacheInt.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao::detail {

struct Schema;   // the structure read from the metadata tables (SchemaInt.h)

// The bytes of a database file that every connection maps into memory for reading.
inline constexpr long long kMmapSize = 256LL * 1024 * 1024;

struct Connection {
    sqlite3* db = nullptr;
    QString path;             // absolute, as opened
    int refs = 0;             // Database objects sharing it
    bool exclusive = false;
    bool readOnly = false;
    int transDepth = 0;       // nesting of BeginTrans
    int lockFd = -1;          // the lock beside the file
    bool syncAtClose = false; // the engine does not sync; the file is synced once at close
    std::shared_ptr<Schema> schema;
    StatementCache statements;   // finalised before the handle closes
    // Counts the rollbacks of changes (transactions and savepoints); with the engine's
    // count of changed rows it tells a reader whether rows read before may have changed.
    uint64_t undone = 0;
    uint64_t serial = 0;      // unique among the connections of the process
    // Whether a transaction that changed rows was committed since the planner's
    // statistics were last brought up to date; a file only read is never analysed.
    bool committedChanges = false;
    int64_t changesAtLastEnd = 0;   // the engine's count of changed rows at the last commit or rollback
    // Inside the open transaction, the rule triggers of changed tables wait for the next
    // write of rows or the commit (Database::DeferTriggers).
    bool triggersDeferred = false;
    // The engine ended the open transaction itself (a full disk, an I/O error), so every
    // level of it is gone. Until the callers have rolled back its last level nothing is
    // written or committed: each attempt fails with the error that ended it.
    bool transEnded = false;
    int endedNumber = 0;          // that error, once the failing statement has reported it
    QString endedDescription;

    // The engine's count of changes committed by other connections (PRAGMA data_version) and
    // the pager's count of any change of the file (ours included) it was read at; while the
    // pager's count stays, so does the other (see ForeignVersion).
    int64_t foreignVersion = -1;
    uint32_t pagerVersion = 0;
};

// The connection of a handle that Database opened; nullptr for any other handle.
Connection* ConnectionOf(sqlite3* db);
// The connection that Database objects of this process hold open on the file at path;
// nullptr when none.
Connection* OpenConnectionAt(const QString& path);
// Called with each failure of the engine before it is thrown; returns the error to throw.
// Where the failure ended the transaction, the error is kept for the attempts that follow
// and a journal left beside the file is played back at once; an attempt to write meanwhile
// fails with the kept error.
[[nodiscard]] ::dao::Error NoteFailure(sqlite3* db, ::dao::Error error);

// A stamp of the connection's data: equal stamps mean no row was changed, added, removed
// or restored through this connection between them.
struct DataStamp {
    int64_t changes = -1;
    uint64_t undone = 0;
    bool operator==(const DataStamp&) const = default;
};
DataStamp StampOf(const Connection& c);

// Brings the planner's statistics up to date (SQLite's PRAGMA optimize) when the connection
// changed rows since the last time: inside an open transaction as part of it, else only
// where those changes were committed.
void OptimizeIfChanged(Connection& c);
// A committed transaction that changed at least this many rows is a bulk change.
inline constexpr int64_t kBulkChanges = 1000;

// A stamp of the whole file: equal stamps mean that no row and no structure of the file
// changed between them, neither through this connection nor through any other.
struct FileStamp {
    uint64_t connection = 0;
    DataStamp data;
    int64_t dataVersion = -1;     // changes committed by other connections
    int64_t schemaVersion = -1;
    bool operator==(const FileStamp&) const = default;
};
FileStamp FileStampOf(Connection& c);

// The count of changes that other connections (other programs on the file) committed, as of
// the read transaction the caller holds open (a statement between its steps, or a
// transaction that has read): rows read in it carry this count. Costs no statement while
// nothing changed the file.
int64_t ForeignVersion(Connection& c);
// The same, read from the file now: it takes the read lock of the open transaction itself.
int64_t ForeignVersionNow(Connection& c);

// Implemented by the structure code.
// Creates the metadata tables in a new, empty database.
void CreateMetadata(Connection& c);
// Reads the metadata at open; throws Error(kErrNotDatabase) when the file is not ours.
void LoadSchema(Connection& c);
// Defers the triggers of changed tables until the next write of rows or the commit.
void BeginTriggerDeferral(Connection& c);
// Makes the triggers that wait while they are deferred; nothing when none wait.
void FlushTriggers(Connection& c);
// After a part of the transaction was rolled back: triggers made in it are gone again, so
// every table's triggers are compared with the structure at the next flush.
void RecheckDeferredTriggers(Connection& c);
// Ends the deferral of the triggers, with the transaction.
void EndTriggerDeferral(Connection& c);

// Column of a table, as the record sets need it.
struct ColumnMeta {
    QString name;             // as stored
    short type = 0;
    long size = 0;
    long attributes = 0;
    bool allowZeroLength = false;
    bool required = false;
    QString defaultValue;     // the old engine's default expression, verbatim
    short ordinal = 0;
    bool operator==(const ColumnMeta&) const = default;
};

struct TableMeta {
    QString name;             // as stored
    std::vector<ColumnMeta> columns;   // in ordinal order
    // By name, any letter case; nullptr when none.
    const ColumnMeta* Find(const QString& column) const;
    bool operator==(const TableMeta&) const = default;
};

// A table of the connection's schema by name (bare or bracketed, any letter case);
// nullptr when none.
const TableMeta* FindTable(Connection& c, const QString& name);

} // namespace dao::detail
