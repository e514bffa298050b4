// One database file. Every Database object that opens the same path in one process shares
// one SQLite connection (counted), so what one record set writes the others see after a
// requery. Statements are written in the old engine's SQL dialect and translated once.
#pragma once

#include "Error.h"
#include "StructureInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {

// The file extension of this system's database files.
inline constexpr const char* kDatabaseExtension = ".sqlite";

// The program's current database path ("no database" when none); record sets opened
// without a database object open this path.
QString CurrentDatabasePath();
void SetCurrentDatabasePath(const QString& path);
inline constexpr const char* kNoDatabase = "no database";

// Whether the user may change the existing file at the path: the file and its folder (which
// takes the journal of every change) are writable, and neither is marked read-only (a mode
// without write permission holds for the administrator too). Other files open read-only.
bool MayWrite(const QString& path);

namespace detail { struct Connection; }

class Database {
public:
    Database();
    ~Database();                                  // closes
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file of this system. Never creates a file. Fails with
    // kErrCannotOpen (no such file), kErrNotDatabase (not a database of ours) or kErrInUse
    // (exclusive wanted while another connection holds the file, or held exclusively). A file
    // the user may not change (MayWrite) opens read-only and is never written.
    void Open(const QString& path, bool exclusive = false, bool readOnly = false);
    // Creates a new, empty database file; fails when the file exists. With syncAtClose the
    // engine does not wait for the disk after each transaction: the file is written to the
    // disk once, when the last Database object on it closes (Close throws when it cannot be).
    // For a file that no one else uses until it is whole, such as one renamed into place.
    void Create(const QString& path, bool syncAtClose = false);
    void Close();
    bool IsOpen() const;
    QString GetName() const;                      // the path as opened
    bool CanUpdate() const;                       // false when opened read-only

    // Runs exactly one statement of the dialect; anything after it is refused.
    void Execute(const QString& sql, int options = dbFailOnError);
    long GetRecordsAffected() const;
    // Runs an UPDATE of the table that writes the given fields as Execute does, where the
    // rules of the fields' update triggers are checked once over the table after it (when it
    // wrote a row), not for each row: where a row breaks one, or a key that related records
    // keep is written, the change is undone and Execute runs the statement, with the error of
    // the row.
    void ExecuteUpdate(const QString& sql, const QString& table, const QStringList& fields);
    // The same for an UPDATE of one field whose every written value is one of the given texts
    // (UTF-8): where the field's rules read its value alone, they are checked on the texts
    // before it and not over the table after it.
    void ExecuteUpdate(const QString& sql, const QString& table, const QString& field,
                       const std::vector<QByteArray>& texts);

    // Transactions on the shared connection; they nest.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // Inside a transaction, until it ends: the triggers that enforce the field rules and
    // relations of a changed table are made once, before the next write of rows through
    // this layer or the commit, instead of after each structure change.
    void DeferTriggers();
    // Brings the planner's statistics up to date where rows were changed since the last time,
    // as the last close of the file does. Inside a transaction the statistics are part of it
    // (written after its deferred triggers; the commit then writes no statistics of its
    // own); outside one only committed changes count.
    void OptimizeIfChanged();

    // The page cache of the file's connection and of its temporary tables, in KiB each
    // (SQLite's cache_size), for a connection that holds the file alone and writes much of it
    // in one transaction.
    void SetPageCache(int kibibytes);

    // Structure: tables (user tables only, in name order) and relations.
    int GetTableDefCount() const;
    TableDefInfo GetTableDefInfo(int index) const;
    QStringList TableNames() const;
    void DeleteTableDef(const QString& name);     // removes the table with its data
    int GetRelationCount() const;
    RelationInfo GetRelationInfo(int index) const;
    void CreateRelation(const RelationInfo& relation);   // fails 3281 on orphan child rows
    // Creates the relations in one change, all or none, rebuilding each child table once.
    // Fails as CreateRelation at the first relation that cannot be created; `failed`, when
    // given, receives its index.
    void CreateRelations(const std::vector<RelationInfo>& relations, size_t* failed = nullptr);
    void DeleteRelation(const QString& name);

    // For the layer's own classes.
    detail::Connection& Conn() const;
    sqlite3* Handle() const;

private:
    // ExecuteUpdate without the triggers of the fields, then the check of `broken` over the
    // table where rows were written (an empty condition: no check).
    void ExecuteUpdateUntriggered(const QString& sql, const QString& table, const QStringList& fields,
                                  const QString& broken);

    detail::Connection* m_conn = nullptr;
    bool m_readOnly = false;
    long m_recordsAffected = 0;
    int m_ownTrans = 0;         // transactions begun through this object, still open
};

// Translates a statement or criterion of the old dialect into SQLite's.
QString TranslateSql(const QString& dialectSql);
QString TranslateCriterion(const QString& dialectCriterion);

// A text value quoted for SQL, every single quote doubled: O'Hara -> 'O''Hara'.
QString QuoteText(const QString& text);

} // namespace dao
