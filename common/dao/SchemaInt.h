// Internal to the data-access layer: the structure of a database as the metadata tables
// hold it, and the operations that write it and generate the SQLite objects from it.
//
// The metadata tables are the source of truth. Every user table is an SQLite table of the
// same name; its indexes and triggers are named "kavro_..." and are generated from the
// metadata, as are the foreign keys of its CREATE TABLE statement.
#pragma once

#include "ConnectionInt.h"
#include "StructureInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {
class Database;
}

namespace dao::detail {

struct Table : TableMeta {
    long attributes = 0;
    std::vector<IndexInfo> indexes;   // in creation order

    // By name, any letter case; nullptr when none.
    const IndexInfo* FindIndex(const QString& index) const;
    ColumnMeta* FindColumn(const QString& column);
    // The auto-increment column (mapped to INTEGER PRIMARY KEY AUTOINCREMENT); nullptr when none.
    const ColumnMeta* Counter() const;
    // Brings the columns into their listing order: by ordinal position, then creation order.
    void SortColumns();
    bool operator==(const Table&) const = default;
};

struct Schema {
    std::vector<Table> tables;             // in name order, without regard to case
    std::vector<RelationInfo> relations;   // in creation order

    const Table* Find(const QString& table) const;
    const RelationInfo* FindRelation(const QString& name) const;
    // Puts the definition in place of the table named `replaced` (t's own name when empty),
    // or adds it, as the metadata would read after WriteTableMeta.
    void Put(const Table& t, const QString& replaced = QString());
    void Remove(const QString& table);
    bool operator==(const Schema&) const = default;
};

// A name without its surrounding brackets: "[Plots]" -> "Plots".
QString StripBrackets(const QString& name);
// An SQL identifier in double quotes, inner double quotes doubled.
QString Ident(const QString& name);
// An SQL text literal, single quotes doubled.
QString Literal(const QString& text);

// Checks a table, field, index or relation name as the old engine did (3125).
void RequireValidName(const QString& name);
// Field descriptions to and from the metadata form. The counter takes no default.
ColumnMeta ColumnFromInfo(const FieldInfo& f);
FieldInfo InfoFromColumn(const ColumnMeta& c);
bool IsValidType(short type);
[[noreturn]] void ThrowNotFound(const QString& item);

// Reads the metadata of the connection into a new Schema (without touching c.schema).
std::shared_ptr<Schema> ReadSchema(sqlite3* db);
// A copy of the schema, for the structure a change is about to write.
std::shared_ptr<Schema> CopySchema(const Schema& s);

// Metadata rows of one table (written anew) and of all relations.
void WriteTableMeta(sqlite3* db, const Table& t);
void DeleteTableMeta(sqlite3* db, const QString& table);
void WriteRelationsMeta(sqlite3* db, const std::vector<RelationInfo>& relations);

// Whether fields of the type hold texts, which compare without regard to case.
bool IsText(short type);
// The declared SQLite type of a field ("TEXT(50)", "SMALLINT", ...).
QString DeclaredType(const ColumnMeta& col);
// The SQLite DEFAULT value for an old default expression; empty when there is none.
QString SqlDefault(const ColumnMeta& col);
// One column definition of CREATE TABLE (or ALTER TABLE ADD COLUMN).
QString ColumnDefinition(const ColumnMeta& col);
// CREATE TABLE for a table under the given SQLite name, with its foreign keys.
QString CreateTableSql(const Table& t, const QString& sqliteName,
                       const std::vector<RelationInfo>& relations);

// SQLite objects generated from the metadata.
void CreateIndexes(sqlite3* db, const Table& t);
void CreateIndex(sqlite3* db, const Table& t, const IndexInfo& index);
// CREATE INDEX for the index of the table, on the SQLite table of the given name (the SQLite
// index keeps its name); empty for the primary index of a counter, which is the rowid.
QString CreateIndexSql(const Table& t, const IndexInfo& index, const QString& sqliteTable);
void DropIndex(sqlite3* db, const Table& t, const IndexInfo& index);
QString SqliteIndexName(const QString& table, const QString& index);

// The field rules that the triggers enforce (size, required, zero length, range) as one
// SQL condition over the table's stored column, true for a value they refuse; empty when
// the field has none.
QString FieldRulesBroken(const Table& t, const ColumnMeta& col);
// What the update triggers of the given columns refuse, as one SQL condition over the
// table's stored values (the table named `alias` in the statement), true for a row that
// breaks a rule; empty when they refuse nothing. A null text where one of them checks the
// value before the write (a key that related records keep), which no condition afterwards
// can tell.
QString UpdateRulesBroken(const Schema& s, const Table& t, const QStringList& columns, const QString& alias);
// The same for one column where its rules read its value alone (no relation holds it); a
// null text where they read more or the column is unknown.
QString ValueRulesBroken(const Schema& s, const Table& t, const QString& column, const QString& alias);
// Drops the update triggers of the given columns; RegenerateTriggers makes them again.
void DropUpdateTriggers(sqlite3* db, const Table& t, const QStringList& columns);
// The statements of the triggers that the table gets under the schema, in their order.
QStringList GeneratedTriggerSql(const Schema& s, const Table& t);
// Triggers that enforce the field rules and the relations of a table on every write.
void CreateTriggers(sqlite3* db, const Schema& s, const Table& t);
void DropTriggers(sqlite3* db, const QString& table);
// Drops and creates the triggers of every given table that the schema holds.
void RegenerateTriggers(sqlite3* db, const Schema& s, const QStringList& tables);
// From this many triggers made by one call on, their entries go into the schema directly, in
// the order and with the version CREATE and DROP TRIGGER would give them, and the schema is
// read once; returns the count it replaces (64 unless set).
size_t SetTriggersWrittenAtOnce(size_t count);
// Whether a large table's rebuild keeps the SQLite indexes whose keys the copy leaves as they
// are, rather than making them again; returns the setting it replaces (true unless set).
bool SetIndexesCarried(bool carried);
// Whether a large table's rebuild puts the new table in the place of the old one before the
// old one is dropped, rather than after; returns the setting it replaces (true unless set).
bool SetRebuiltTablesSwapped(bool swapped);
// Whether a table of few rows that gets columns or a new name is made anew rather than altered
// by ALTER TABLE; returns the setting it replaces (true unless set).
bool SetSmallTablesMadeAnew(bool madeAnew);
// While deferred, the two above only drop the triggers that are out of date and note their
// tables; FlushDeferredTriggers makes the noted tables' triggers from the schema. A long
// run of structure changes to one table so makes its triggers once.
void DeferTriggers(sqlite3* db);
void FlushDeferredTriggers(sqlite3* db, const Schema& s);
// Ends the deferral; what is still noted is forgotten (the caller flushed or rolled back).
void EndDeferredTriggers(sqlite3* db);

// Tables related to one table (as primary or foreign table), the table itself excluded.
QStringList RelatedTables(const Schema& s, const QString& table);

// Rebuilds a table under its new definition, which the metadata already holds (and `after`
// describes): a new SQLite table is created, the rows are copied (entry i of `sources` is the
// SQL expression over the old table for column i of `to`, empty for Null), the old table is
// dropped and the new one takes its name; its indexes and foreign keys, and the triggers of
// the table and of the tables related to it before or after, are generated anew. Runs inside
// a StructureChange.
void RebuildTable(sqlite3* db, const Schema& before, const Schema& after, const Table& from,
                  const Table& to, const QStringList& sources);
// Deletes the columns of a large table whose stored statement is its definition's own in
// place (ALTER TABLE DROP COLUMN: each row is rewritten, the table and its indexes stay), where
// the statement then reads as the new definition `to`; the triggers are made anew as
// RebuildTable makes them. False, with the table and its rows unchanged, where it does not
// apply; the caller then rebuilds the table.
bool DropColumnsInPlace(sqlite3* db, const Schema& before, const Schema& after, const Table& from,
                        const Table& to, const QStringList& columns);
// Adds the columns to the end of the table as ALTER TABLE ADD COLUMN one after the other
// would, its stored statement and the schema's version alike, with one reading of the whole
// schema for all of them. False, with nothing changed, for fewer than two columns or where
// it does not apply; the caller then adds them one by one.
bool AddColumnsAtOnce(sqlite3* db, const QString& table, const std::vector<ColumnMeta>& columns);
// Adds the columns to a table of few rows as AddColumnsAtOnce would, the rows already there
// holding Null in them, by making the table anew under that statement with its rows, indexes
// and counter: dropping and creating a table reads only its own entries of the schema again.
// Its triggers go with it; the caller makes them anew. False, with nothing changed, for a table
// with more rows, triggers not made by the structure, where AddColumnsAtOnce would not apply, or
// where SQLite refuses to drop the table (a statement still reads it).
bool AddColumnsByCopy(sqlite3* db, const QString& table, const std::vector<ColumnMeta>& columns);
// Renames a table of few rows as ALTER TABLE RENAME would, by making it anew under the
// statement SQLite's RENAME writes, with its rows, indexes and counter, and restating the
// tables whose foreign keys lead to it as RENAME writes them. False, with nothing changed,
// where the new name differs in letter case only, the table has more rows or no rowid, or a
// view or a trigger (but the structure's own of other tables) names it or might, or a
// statement still reads it.
bool RenameByCopy(sqlite3* db, const QString& from, const QString& to);
// After the table `oldName` became `t` under ALTER TABLE RENAME with its generated indexes
// (SQLite writes the new table name into their statements), gives them the names and
// statements of `t`'s definition: the leading ones stored as the definition makes them keep
// their entries under the new name, the others are dropped and made anew, in the order and
// with the statistics that dropping all of them and making the definition's would give.
void RenameGeneratedIndexes(sqlite3* db, const QString& oldName, const Table& t);
// Whether the stored statement of the table reads as its definition under the schema's
// relations (with columns added since it was made): a change of its foreign keys alone then
// restates it in place, where another table is rebuilt.
bool StoredAsDefined(sqlite3* db, const Schema& s, const Table& t);
// Runs the writes to the stored statements of the schema (under writable_schema) and counts
// the schema's version up by `versions`: the next statement reads the whole schema again,
// once for all of them.
void WriteSchema(sqlite3* db, int versions, const std::function<void()>& write);
// Rebuilds several tables whose definitions did not change (their foreign keys did), each
// with its rows; the triggers of all of them and of their related tables are generated once.
// Returns the tables whose rows were copied; the others took their new statement in place,
// which waits with the deferred triggers where `later` is set (DeferRestatements).
QStringList RebuildTables(sqlite3* db, const Schema& before, const Schema& after, const QStringList& tables,
                          bool later = false);
// While the triggers are deferred, the new statements that relation changes give tables in
// place wait too: a run of relation changes then reads the whole schema once. They are
// written before the next write of rows, structure change other than of relations, savepoint
// or commit (FlushRestatements); the stored statement a change reads is the waiting one.
void DeferRestatements(sqlite3* db);
void FlushRestatements(sqlite3* db);
// Forgets what waits, keeping the deferral: a savepoint that began after the last flush was
// rolled back.
void ForgetRestatements(sqlite3* db);
// Ends the deferral; what still waits is forgotten (the caller flushed or rolled back).
void EndRestatements(sqlite3* db);

// One structure change: a savepoint around it, the connection's schema taken from the change
// at the end (reread where the change gave none); on failure everything is rolled back and
// the schema reread. Foreign keys are switched off while it runs and checked before it is
// released.
class StructureChange {
public:
    // A change of relations alone leaves the restatements waiting before it as they are.
    explicit StructureChange(Connection& c, bool relationsOnly = false);
    ~StructureChange();                    // rolls back unless committed
    StructureChange(const StructureChange&) = delete;
    StructureChange& operator=(const StructureChange&) = delete;

    // Checks the foreign keys of the given tables (3201 when a row has no parent), releases
    // the savepoint and reloads the schema.
    void Commit(const QStringList& checkTables = {});
    const Schema& Before() const { return *m_before; }
    // The structure the change writes into the metadata, which becomes the connection's
    // schema at the commit: a copy of Before() to change, and the one changed so far.
    Schema& After();
    sqlite3* Db() const { return m_c.db; }

private:
    Connection& m_c;
    std::shared_ptr<Schema> m_before;
    std::shared_ptr<Schema> m_after;
    bool m_done = false;
    bool m_fkWasOn = false;
    size_t m_waiting = 0;   // restatements waiting when the change began
};

// Refuses a structure change on a connection or database object opened read-only.
void RequireWritable(const Connection& c);
void RequireCanUpdate(const Database& db);

} // namespace dao::detail
