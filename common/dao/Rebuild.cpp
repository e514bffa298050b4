// The frame of every structure change, and the one routine that rebuilds a table for the
// changes that ALTER TABLE cannot make.
#include "SchemaInt.h"
#include "StatementInt.h"
#include "Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dao::detail {

namespace {

bool ForeignKeysOn(sqlite3* db)
{
    int on = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &on);
    return on != 0;
}

void SetForeignKeys(sqlite3* db, bool on)
{
    // Unlike the pragma, this also works inside a transaction.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, on ? 1 : 0, nullptr);
}

qint64 Sequence(sqlite3* db, const QString& table)
{
    Statement exists(db, QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type='table' AND name='sqlite_sequence'"));
    if (!exists.Step())
        return 0;
    Statement st(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=? COLLATE NOCASE"));
    st.BindText(1, table);
    return st.Step() ? st.Int64(0) : 0;
}

void Restate(sqlite3* db, const std::vector<std::pair<QString, QString>>& restated, int versions);

// The statements waiting to be written, by connection, in the order they were given; only
// connections that defer them have an entry.
std::mutex g_waitingMutex;
std::unordered_map<sqlite3*, std::vector<std::pair<QString, QString>>> g_waiting;

std::vector<std::pair<QString, QString>>* Waiting(sqlite3* db)
{
    const auto it = g_waiting.find(db);
    return it == g_waiting.end() ? nullptr : &it->second;
}

size_t WaitingCount(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    const auto* waiting = Waiting(db);
    return waiting ? waiting->size() : 0;
}

// Forgets what waits beyond the first `count`: a rolled-back change gave it.
void ForgetWaitingAfter(sqlite3* db, size_t count)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    if (auto* waiting = Waiting(db); waiting && waiting->size() > count)
        waiting->resize(count);
}

// The statement waiting for the table, if any.
std::optional<QString> WaitingSql(sqlite3* db, const QString& table)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    if (const auto* waiting = Waiting(db))
        for (auto it = waiting->rbegin(); it != waiting->rend(); ++it)
            if (it->first.compare(table, Qt::CaseInsensitive) == 0)
                return it->second;
    return std::nullopt;
}

// Queues the statements where the connection defers them; false, with nothing queued, where
// it does not.
bool AddWaiting(sqlite3* db, const std::vector<std::pair<QString, QString>>& restated)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    auto* waiting = Waiting(db);
    if (!waiting)
        return false;
    waiting->insert(waiting->end(), restated.begin(), restated.end());
    return true;
}

} // namespace

void DeferRestatements(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    g_waiting.try_emplace(db);
}

void FlushRestatements(sqlite3* db)
{
    std::vector<std::pair<QString, QString>> restated;
    {
        const std::lock_guard<std::mutex> lock(g_waitingMutex);
        auto* waiting = Waiting(db);
        if (!waiting || waiting->empty())
            return;
        restated.swap(*waiting);
    }
    // Each table takes its last statement; the version counts every restatement.
    const int versions = int(restated.size());
    std::vector<std::pair<QString, QString>> last;
    for (auto it = restated.rbegin(); it != restated.rend(); ++it)
        if (std::none_of(last.begin(), last.end(), [&](const auto& e) { return e.first.compare(it->first, Qt::CaseInsensitive) == 0; }))
            last.push_back(*it);
    std::reverse(last.begin(), last.end());
    try {
        Restate(db, last, versions);
    } catch (...) {
        const std::lock_guard<std::mutex> lock(g_waitingMutex);
        if (auto* waiting = Waiting(db))
            waiting->insert(waiting->begin(), restated.begin(), restated.end());
        throw;
    }
}

void ForgetRestatements(sqlite3* db)
{
    ForgetWaitingAfter(db, 0);
}

void EndRestatements(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_waitingMutex);
    g_waiting.erase(db);
}

// Runs the writes to the stored statements of the schema and counts the schema's version up
// by `versions`: the next statement reads the whole schema again, once for all of them.
void WriteSchema(sqlite3* db, int versions, const std::function<void()>& write)
{
    Statement version(db, QStringLiteral("PRAGMA schema_version"));
    const qint64 schemaVersion = version.Step() ? version.Int64(0) : 0;
    version.Reset();
    ExecRaw(db, QStringLiteral("PRAGMA writable_schema=ON"));
    try {
        write();
        ExecRaw(db, QStringLiteral("PRAGMA schema_version=%1").arg(schemaVersion + versions));
    } catch (...) {
        ExecRaw(db, QStringLiteral("PRAGMA writable_schema=RESET"));
        throw;
    }
    ExecRaw(db, QStringLiteral("PRAGMA writable_schema=RESET"));
}

void RequireWritable(const Connection& c)
{
    if (c.readOnly)
        throw Error(kErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

void RequireCanUpdate(const Database& db)
{
    if (!db.CanUpdate())
        throw Error(kErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

StructureChange::StructureChange(Connection& c, bool relationsOnly) : m_c(c)
{
    RequireWritable(c);
    if (!relationsOnly)
        FlushRestatements(c.db);
    m_waiting = WaitingCount(c.db);
    m_before = c.schema ? c.schema : ReadSchema(c.db);
    m_fkWasOn = ForeignKeysOn(c.db);
    ExecRaw(c.db, QStringLiteral("SAVEPOINT kavro_structure"));
    SetForeignKeys(c.db, false);
}

StructureChange::~StructureChange()
{
    if (m_done)
        return;
    try {
        ExecRaw(m_c.db, QStringLiteral("ROLLBACK TO kavro_structure"));
        ExecRaw(m_c.db, QStringLiteral("RELEASE kavro_structure"));
    } catch (...) {
    }
    ++m_c.undone;
    ForgetWaitingAfter(m_c.db, m_waiting);
    SetForeignKeys(m_c.db, m_fkWasOn);
    try {
        m_c.schema = ReadSchema(m_c.db);
    } catch (...) {
        m_c.schema = m_before;
    }
}

void StructureChange::Commit(const QStringList& checkTables)
{
    if (m_fkWasOn) {
        for (const QString& t : checkTables) {
            Statement st(m_c.db, QStringLiteral("PRAGMA foreign_key_check(%1)").arg(Ident(t)));
            if (st.Step())
                throw Error(kErrRelatedRecordRequired,
                            QStringLiteral("You cannot add or change a record because a related "
                                           "record is required in table '%1'.").arg(st.Text(2)));
        }
    }
    ExecRaw(m_c.db, QStringLiteral("RELEASE kavro_structure"));
    m_done = true;
    SetForeignKeys(m_c.db, m_fkWasOn);
    if (!m_after) {
        m_c.schema = ReadSchema(m_c.db);
        return;
    }
#ifndef NDEBUG
    // The structure kept in memory must read as the metadata now hold it.
    if (!(*m_after == *ReadSchema(m_c.db)))
        qFatal("The structure kept after a change differs from the metadata");
#endif
    m_c.schema = std::move(m_after);
}

Schema& StructureChange::After()
{
    if (!m_after)
        m_after = CopySchema(*m_before);
    return *m_after;
}

namespace {

// Up to this many rows, a rebuild carries the rows through a temporary table and back rather
// than making the new table under another name: that one takes the name with one reading of the
// whole schema (some 18 ms on a file of the current structure), about what copying a thousand
// rows of a wide table once more costs.
constexpr qint64 kRowsCopiedTwice = 1000;

// The number of rows of the table, counted up to the limit (limit + 1 when there are more).
qint64 RowsUpTo(sqlite3* db, const QString& table, qint64 limit)
{
    Statement st(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT %2)")
                         .arg(Ident(table)).arg(limit + 1));
    return st.Step() ? st.Int64(0) : 0;
}

// While it lives, the pages that dropping a table frees in the schema ("main", "temp") are
// not overwritten with zeros where that would cost writing them: for a table whose rows live
// on in another, there is nothing to wipe.
class CopyDropped {
public:
    CopyDropped(sqlite3* db, const char* schema, bool active) : m_db(db), m_schema(QString::fromLatin1(schema))
    {
        if (!active)
            return;
        Statement st(db, QStringLiteral("PRAGMA %1.secure_delete").arg(m_schema));
        m_was = st.Step() ? int(st.Int64(0)) : 0;
        st.Reset();
        if (m_was == 1)
            ExecRaw(db, QStringLiteral("PRAGMA %1.secure_delete=FAST").arg(m_schema));
    }
    ~CopyDropped()
    {
        if (m_was != 1)
            return;
        try {
            ExecRaw(m_db, QStringLiteral("PRAGMA %1.secure_delete=1").arg(m_schema));
        } catch (...) {
        }
    }
    CopyDropped(const CopyDropped&) = delete;
    CopyDropped& operator=(const CopyDropped&) = delete;

private:
    sqlite3* m_db;
    QString m_schema;
    int m_was = 0;
};

// Whether every column of the table is carried into the new one by a source expression.
bool EveryColumnCarried(const Table& from, const QStringList& sources)
{
    for (const ColumnMeta& c : from.columns) {
        bool carried = false;
        for (const QString& src : sources)
            carried = carried || src.contains(Ident(c.name), Qt::CaseInsensitive);
        if (!carried)
            return false;
    }
    return true;
}

std::atomic<bool> g_indexesCarried{true};
std::atomic<bool> g_swapped{true};
std::atomic<bool> g_smallTablesMadeAnew{true};

// The affinity SQLite gives a column of the declared type.
char Affinity(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return 'i';
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return 't';
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return 'b';
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return 'r';
    return 'n';
}

// A SQLite index that a rebuild carries over to the new table instead of making it again.
struct CarriedIndex {
    QString name;
    qint64 rootPage = 0;
    QString onTemp;    // its statement on the new table under its first name
    QString onTable;   // and under the table's own
};

// The leading indexes of the new definition whose keys the copy leaves as they are: the same
// index of the same table, each key field copied as it is under the same affinity and collation,
// and the SQLite index stored as made for the old table. The rows keep their rowids, so such
// an index holds exactly the entries it would be made with. The others are made after the
// copy in their order, behind these.
std::vector<CarriedIndex> CarriedIndexes(sqlite3* db, const Table& from, const Table& to, const QStringList& sources,
                                         const QString& temp)
{
    std::vector<CarriedIndex> carried;
    if (!g_indexesCarried.load() || from.name.compare(to.name, Qt::CaseInsensitive) != 0)
        return carried;
    QHash<QString, QString> storedTypes;
    {
        Statement types(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
        types.BindText(1, from.name);
        while (types.Step())
            storedTypes.insert(types.Text(0).toLower(), types.Text(1));
    }
    Statement stored(db, QStringLiteral("SELECT sql, rootpage FROM sqlite_master WHERE type='index' AND name=? AND tbl_name=?"));
    Statement keys(db, QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?) WHERE key ORDER BY seqno"));
    for (const IndexInfo& ix : to.indexes) {
        const QString sql = CreateIndexSql(to, ix, to.name);
        if (sql.isEmpty())
            continue;   // the rowid
        const IndexInfo* old = from.FindIndex(ix.name);
        if (!old || CreateIndexSql(from, *old, from.name) != sql)
            break;
        const QString name = SqliteIndexName(to.name, ix.name);
        stored.Reset();
        stored.BindText(1, name);
        stored.BindText(2, from.name);
        if (!stored.Step() || stored.Text(0) != sql)
            break;
        const qint64 rootPage = stored.Int64(1);
        keys.Reset();
        keys.BindText(1, name);
        bool same = true;
        size_t key = 0;
        for (; same && keys.Step(); ++key) {
            const ColumnMeta* was = key < ix.fields.size() ? from.Find(ix.fields[key].name) : nullptr;
            const ColumnMeta* now = key < ix.fields.size() ? to.Find(ix.fields[key].name) : nullptr;
            const qsizetype at = now ? now - to.columns.data() : sources.size();
            const QLatin1String collation = now && IsText(now->type) ? QLatin1String("NOCASE") : QLatin1String("BINARY");
            same = was && now && at < sources.size() && sources[at] == Ident(was->name)
                   && !(was->attributes & dbAutoIncrField) && keys.Text(0).compare(was->name, Qt::CaseInsensitive) == 0
                   && Affinity(storedTypes.value(was->name.toLower())) == Affinity(DeclaredType(*now))
                   && keys.Text(1).compare(collation, Qt::CaseInsensitive) == 0;
        }
        if (!same || key != ix.fields.size())
            break;
        carried.push_back({name, rootPage, CreateIndexSql(to, ix, temp), sql});
    }
    return carried;
}

bool IsCarried(const std::vector<CarriedIndex>& carried, const QString& name)
{
    return std::any_of(carried.begin(), carried.end(), [&](const CarriedIndex& c) { return c.name == name; });
}

// Inside WriteSchema: the entries of the carried indexes move behind those there are, for the
// table `table`, each under its statement on that table.
void ReenterIndexes(sqlite3* db, const std::vector<CarriedIndex>& carried, const QString& table, bool onTemp)
{
    Statement drop(db, QStringLiteral("DELETE FROM sqlite_master WHERE type='index' AND name=?"));
    Statement add(db, QStringLiteral("INSERT INTO sqlite_master(type,name,tbl_name,rootpage,sql) VALUES('index',?,?,?,?)"));
    for (const CarriedIndex& ix : carried) {
        drop.Reset();
        drop.BindText(1, ix.name);
        drop.Step();
        add.Reset();
        add.BindText(1, ix.name);
        add.BindText(2, table);
        add.BindInt64(3, ix.rootPage);
        add.BindText(4, onTemp ? ix.onTemp : ix.onTable);
        add.Step();
    }
}

// Hands the carried indexes of the old table to the new one made as `temp`: their entries
// move behind its own, where making them would put them, and dropping the old table leaves
// them.
void HandOver(sqlite3* db, const std::vector<CarriedIndex>& carried, const QString& temp)
{
    WriteSchema(db, 1, [&] { ReenterIndexes(db, carried, temp, true); });
}

bool TakeName(sqlite3* db, const QString& temp, const Table& to, const std::vector<RelationInfo>& relations,
              const std::vector<CarriedIndex>& carried);

// Puts the table made as `temp` in the place of the old one of the same name in one reading of
// the schema: the new table takes the name and the carried indexes as TakeName and HandOver
// give them, the old one takes a name of its own with the indexes that are not carried, and is
// dropped, as are its statistics and its counter's sequence, as dropping it under its name
// would. False, with nothing changed, where the old table has a trigger or an index of a
// constraint, or the new one an entry besides its own.
bool SwapIn(sqlite3* db, const QString& temp, const Table& to, const std::vector<RelationInfo>& relations,
            const std::vector<CarriedIndex>& carried, bool copied)
{
    const QString old = QStringLiteral("kavro_dropped_") + to.name;
    QStringList dropped;   // the indexes that are not carried
    {
        Statement others(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name=? COLLATE NOCASE"
                                            " AND type<>'table' UNION ALL SELECT 'new', name, sql FROM sqlite_master"
                                            " WHERE tbl_name=? COLLATE NOCASE AND type<>'table' UNION ALL SELECT 'temp',"
                                            " name, sql FROM temp.sqlite_master WHERE type='trigger' UNION ALL SELECT"
                                            " 'name', name, NULL FROM sqlite_master WHERE name=? COLLATE NOCASE"));
        others.BindText(1, to.name);
        others.BindText(2, temp);
        others.BindText(3, old);
        while (others.Step()) {
            if (others.Text(0) != QLatin1StringView("index") || others.IsNull(2))
                return false;
            if (!IsCarried(carried, others.Text(1)))
                dropped << others.Text(1);
        }
    }
    QStringList statistics;
    {
        Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name GLOB 'sqlite_stat[1-4]'"));
        while (st.Step())
            statistics << st.Text(0);
    }
    const CopyDropped freed(db, "main", copied);
    for (const QString& index : dropped)
        ExecRaw(db, QStringLiteral("DROP INDEX %1").arg(Ident(index)));
    WriteSchema(db, 1, [&] {
        Statement table(db, QStringLiteral("UPDATE sqlite_master SET name=?, tbl_name=?, sql=? WHERE type='table' AND name=?"));
        table.BindText(1, old);
        table.BindText(2, old);
        table.BindText(3, QStringLiteral("CREATE TABLE %1(x)").arg(Ident(old)));
        table.BindText(4, to.name);
        table.Step();
        table.Reset();
        table.BindText(1, to.name);
        table.BindText(2, to.name);
        table.BindText(3, CreateTableSql(to, to.name, relations));
        table.BindText(4, temp);
        table.Step();
        ReenterIndexes(db, carried, to.name, false);
    });
    for (const QString& stat : statistics)
        ExecRaw(db, QStringLiteral("DELETE FROM main.%1 WHERE tbl=%2").arg(stat, Literal(to.name)));
    if (to.Counter()) {
        ExecRaw(db, QStringLiteral("DELETE FROM sqlite_sequence WHERE name=%1").arg(Literal(to.name)));
        ExecRaw(db, QStringLiteral("UPDATE sqlite_sequence SET name=%1 WHERE name=%2").arg(Literal(to.name), Literal(temp)));
    }
    ExecRaw(db, QStringLiteral("DROP TABLE %1").arg(Ident(old)));
    return true;
}

// Makes the table `from` of `rows` rows anew as `to` by the statement `create`: the values of
// the rows (the expressions `exprs` over the old table, for the columns `targets`) wait as they
// are in a temporary table without column types, then go into the new one. Dropping and
// creating a table reads only its own entries of the schema again.
void CopyThroughTemp(sqlite3* db, const QString& from, const QString& to, const QString& create,
                     const QStringList& targets, const QStringList& exprs, bool copied, qint64 rows)
{
    if (rows == 0) {
        // No rows to carry over.
        ExecRaw(db, QStringLiteral("DROP TABLE %1").arg(Ident(from)));
        ExecRaw(db, create);
        return;
    }
    const QString held = QStringLiteral("temp.kavro_rebuild_rows");
    QStringList columns;
    for (int i = 0; i < targets.size(); ++i)
        columns << QStringLiteral("c%1").arg(i);
    ExecRaw(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(held));
    ExecRaw(db, QStringLiteral("CREATE TABLE %1(%2)").arg(held, columns.join(QLatin1Char(','))));
    ExecRaw(db, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3").arg(held, exprs.join(QLatin1Char(',')), Ident(from)));
    {
        const CopyDropped dropped(db, "main", copied);
        ExecRaw(db, QStringLiteral("DROP TABLE %1").arg(Ident(from)));
    }
    ExecRaw(db, create);
    ExecRaw(db, QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4")
                    .arg(Ident(to), targets.join(QLatin1Char(',')), columns.join(QLatin1Char(',')), held));
    const CopyDropped dropped(db, "temp", true);
    ExecRaw(db, QStringLiteral("DROP TABLE %1").arg(held));
}

// A counter never reuses a number, also after its table was made anew.
void KeepSequence(sqlite3* db, const QString& table, qint64 sequence)
{
    if (sequence <= 0)
        return;
    ExecRaw(db, QStringLiteral("UPDATE sqlite_sequence SET seq=max(seq,%1) WHERE name=%2").arg(sequence).arg(Literal(table)));
    if (Sequence(db, table) < sequence)
        ExecRaw(db, QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES(%1,%2)").arg(Literal(table)).arg(sequence));
}

// Makes the SQLite table `to` from `from` under the new definition, with its indexes; the
// triggers that refer to either are already dropped.
void Recreate(sqlite3* db, const Schema& after, const Table& from, const Table& to,
              const QStringList& sources)
{
    // A table whose every value goes into the new one is a copy once the rows are carried.
    const bool copied = EveryColumnCarried(from, sources);
    const qint64 sequence = Sequence(db, from.name);
    // The rows, with their rowids where the table has no counter of its own.
    QStringList targets, exprs;
    if (!to.Counter()) {
        targets << QStringLiteral("rowid");
        exprs << QStringLiteral("rowid");
    }
    for (int i = 0; i < int(to.columns.size()); ++i) {
        targets << Ident(to.columns[size_t(i)].name);
        const QString src = i < sources.size() ? sources[i] : QString();
        exprs << (src.isEmpty() ? QStringLiteral("NULL") : src);
    }
    const qint64 rows = RowsUpTo(db, from.name, kRowsCopiedTwice);
    std::vector<CarriedIndex> carried;
    if (rows <= kRowsCopiedTwice) {
        CopyThroughTemp(db, from.name, to.name, CreateTableSql(to, to.name, after.relations), targets, exprs, copied,
                        rows);
    } else {
        const QString temp = QStringLiteral("kavro_rebuild_") + to.name;
        ExecRaw(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(Ident(temp)));
        ExecRaw(db, CreateTableSql(to, temp, after.relations));
        ExecRaw(db, QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4")
                        .arg(Ident(temp), targets.join(QLatin1Char(',')),
                             exprs.join(QLatin1Char(',')), Ident(from.name)));
        carried = CarriedIndexes(db, from, to, sources, temp);
        const bool swapped = g_swapped.load() && from.name.compare(to.name, Qt::CaseInsensitive) == 0
            && SwapIn(db, temp, to, after.relations, carried, copied);
        if (!swapped && !carried.empty())
            HandOver(db, carried, temp);
        if (!swapped) {
            const CopyDropped dropped(db, "main", copied);
            ExecRaw(db, QStringLiteral("DROP TABLE %1").arg(Ident(from.name)));
        }
        // The new table takes the name in its stored statement, as the rename would write it,
        // where it has no index of its own but the carried ones; the schema is then read once,
        // where a rename parses all of it twice.
        if (!swapped && !TakeName(db, temp, to, after.relations, carried)) {
            // The triggers of related tables name the table and stay: the rename must neither
            // rewrite nor check them while the table is away.
            ExecRaw(db, QStringLiteral("PRAGMA legacy_alter_table=ON"));
            try {
                ExecRaw(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Ident(temp), Ident(to.name)));
            } catch (...) {
                ExecRaw(db, QStringLiteral("PRAGMA legacy_alter_table=OFF"));
                throw;
            }
            ExecRaw(db, QStringLiteral("PRAGMA legacy_alter_table=OFF"));
        }
    }

    if (to.Counter())
        KeepSequence(db, to.name, sequence);
    for (const IndexInfo& ix : to.indexes)
        if (!IsCarried(carried, SqliteIndexName(to.name, ix.name)))
            CreateIndex(db, to, ix);
}

// Whether the stored statement of the table makes the table the definition describes, its
// columns in the same order, as made or with columns added since (ALTER TABLE ADD COLUMN writes
// ", " before the column's definition, ahead of the foreign keys).
bool StoredAsDefined(const QString& sql, const Table& t, const std::vector<RelationInfo>& relations)
{
    const QString expected = CreateTableSql(t, t.name, relations);
    if (sql == expected)
        return true;
    const QString head = QStringLiteral("CREATE TABLE %1(").arg(Ident(t.name));
    if (!sql.startsWith(head) || !expected.startsWith(head))
        return false;
    qsizetype at = head.size();
    qsizetype expectedAt = head.size();
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (i > 0) {
            if (sql.mid(at, 2) == QLatin1String(", "))
                at += 2;
            else if (sql.mid(at, 1) == QLatin1String(","))
                at += 1;
            else
                return false;
            expectedAt += 1;
        }
        const QString column = ColumnDefinition(t.columns[i]);
        if (QStringView(sql).mid(at, column.size()) != column)
            return false;
        at += column.size();
        expectedAt += column.size();
    }
    return QStringView(sql).mid(at) == QStringView(expected).mid(expectedAt);
}

// The CREATE TABLE statement the file stores for the table; empty where it has none.
QString StoredTableSql(sqlite3* db, const QString& table)
{
    if (std::optional<QString> waiting = WaitingSql(db, table))
        return *waiting;
    Statement stored(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    stored.BindText(1, table);
    return stored.Step() ? stored.Text(0) : QString();
}

// Puts new statements in the place of the stored ones of tables, as SQLite's own ALTER TABLE
// writes them, and counts the schema's version up by `versions`.
void Restate(sqlite3* db, const std::vector<std::pair<QString, QString>>& restated, int versions)
{
    if (restated.empty())
        return;
    WriteSchema(db, versions, [&] {
        Statement st(db, QStringLiteral("UPDATE sqlite_master SET sql=? WHERE type='table' AND name=? COLLATE NOCASE"));
        for (const auto& [name, sql] : restated) {
            st.Reset();
            st.BindText(1, sql);
            st.BindText(2, name);
            st.Step();
        }
    });
}

// Gives the table made as `temp` the name of `to` in its stored statement and in
// sqlite_sequence, as ALTER TABLE RENAME would; false, with nothing changed, where the table
// has an entry of the schema besides its own (an index of a constraint).
bool TakeName(sqlite3* db, const QString& temp, const Table& to, const std::vector<RelationInfo>& relations,
              const std::vector<CarriedIndex>& carried)
{
    {
        Statement others(db, QStringLiteral("SELECT name FROM sqlite_master WHERE tbl_name=? COLLATE NOCASE AND type<>'table'"
                                            " UNION ALL SELECT NULL FROM sqlite_master WHERE name=? COLLATE NOCASE"));
        others.BindText(1, temp);
        others.BindText(2, to.name);
        while (others.Step())
            if (!IsCarried(carried, others.Text(0)))
                return false;
    }
    WriteSchema(db, 1, [&] {
        Statement st(db, QStringLiteral("UPDATE sqlite_master SET name=?, tbl_name=?, sql=? WHERE type='table' AND name=?"));
        st.BindText(1, to.name);
        st.BindText(2, to.name);
        st.BindText(3, CreateTableSql(to, to.name, relations));
        st.BindText(4, temp);
        st.Step();
        Statement index(db, QStringLiteral("UPDATE sqlite_master SET tbl_name=?, sql=? WHERE type='index' AND name=?"));
        for (const CarriedIndex& ix : carried) {
            index.Reset();
            index.BindText(1, to.name);
            index.BindText(2, ix.onTable);
            index.BindText(3, ix.name);
            index.Step();
        }
    });
    if (to.Counter())
        ExecRaw(db, QStringLiteral("UPDATE sqlite_sequence SET name=%1 WHERE name=%2").arg(Literal(to.name), Literal(temp)));
    return true;
}

// The format number of the file's header as the disk holds it (0 where it cannot be read).
// ALTER TABLE ADD COLUMN raises it to 3 at most, and nothing lowers it but a new file.
int StoredFileFormat(sqlite3* db)
{
    const char* path = sqlite3_db_filename(db, "main");
    if (!path || !*path)
        return 0;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith("SQLite format 3"))
        return 0;
    return (uchar(header[44]) << 24) | (uchar(header[45]) << 16) | (uchar(header[46]) << 8) | uchar(header[47]);
}

} // namespace

bool SetRebuiltTablesSwapped(bool swapped)
{
    return g_swapped.exchange(swapped);
}

bool SetIndexesCarried(bool carried)
{
    return g_indexesCarried.exchange(carried);
}

bool SetSmallTablesMadeAnew(bool madeAnew)
{
    return g_smallTablesMadeAnew.exchange(madeAnew);
}

namespace {

// A database in memory where SQLite's own ALTER TABLE writes the statements a change of the
// file would store.
class Scratch {
public:
    Scratch()
    {
        if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
    }
    ~Scratch() { sqlite3_close_v2(m_db); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    sqlite3* Db() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// The indexes of the table that have a stored statement, by name, in their order.
std::vector<std::pair<QString, QString>> StoredIndexes(sqlite3* db, const QString& table)
{
    std::vector<std::pair<QString, QString>> indexes;
    Statement stored(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND tbl_name=? COLLATE NOCASE"
                                        " AND sql IS NOT NULL ORDER BY rowid"));
    stored.BindText(1, table);
    while (stored.Step())
        indexes.emplace_back(stored.Text(0), stored.Text(1));
    return indexes;
}

// The stored statement of the table with the columns added to its end as SQLite's own ALTER
// TABLE ADD COLUMN, one after the other, writes it: ADD COLUMN runs on the table alone in a
// database in memory. Empty where the file's format is older than SQLite's current one or
// ADD COLUMN refuses a column; ALTER TABLE on the file then gives the error.
QString AddedColumnsSql(sqlite3* db, const QString& table, const std::vector<ColumnMeta>& columns)
{
    if (columns.empty() || StoredFileFormat(db) < 4)
        return QString();
    const QString stored = StoredTableSql(db, table);
    const Scratch scratch;
    if (stored.isEmpty() || !scratch.Db())
        return QString();
    try {
        ExecRaw(scratch.Db(), QStringLiteral("PRAGMA foreign_keys=OFF"));
        ExecRaw(scratch.Db(), stored);
        for (const ColumnMeta& col : columns)
            ExecRaw(scratch.Db(), QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Ident(table), ColumnDefinition(col)));
        return StoredTableSql(scratch.Db(), table);
    } catch (const Error&) {
        return QString();
    }
}

// Up to this many rows, a table that gets columns or a new name is made anew rather than
// altered: ALTER TABLE reads the whole schema again (some 18 ms on a file of the current
// structure, and three times for RENAME), where copying a few rows twice takes well under one.
constexpr qint64 kRowsMadeAnew = 1000;

// The number of rows of a table that may be made anew: one of few rows, with a rowid, whose
// dropping drops no trigger but the structure's own (where `alone`, also nothing else in the
// schema may name it: no view, no trigger but the structure's own, none of which reads or
// writes it). -1 where it may not.
qint64 RowsMadeAnew(sqlite3* db, const QString& table, bool alone)
{
    if (!g_smallTablesMadeAnew.load())
        return -1;
    const qint64 rows = RowsUpTo(db, table, kRowsMadeAnew);
    if (rows > kRowsMadeAnew)
        return -1;
    {
        Statement others(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE (type='trigger' AND ((substr(name,1,9)<>'kavro_tr_'"
                                            " AND (?1 OR tbl_name=?2 COLLATE NOCASE)) OR (?1 AND (instr(lower(sql), lower(?3)) > 0"
                                            " OR instr(lower(sql), lower(?4)) > 0))))"
                                            " OR (?1 AND type='view')"
                                            " UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('trigger','view')"));
        others.BindInt64(1, alone ? 1 : 0);
        others.BindText(2, table);
        others.BindText(3, QStringLiteral("FROM ") + Ident(table));
        others.BindText(4, QStringLiteral("UPDATE ") + Ident(table));
        if (others.Step())
            return -1;
    }
    try {
        Statement rowid(db, QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(Ident(table)));
    } catch (const Error&) {
        return -1;   // a table without rowid
    }
    Statement named(db, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE lower(name) IN ('rowid','oid','_rowid_')"));
    named.BindText(1, table);
    return named.Step() ? -1 : rows;   // a column in the rowid's place
}

// The rowid and the stored columns of the table, in their stored order.
QStringList StoredColumns(sqlite3* db, const QString& table)
{
    QStringList columns{QStringLiteral("rowid")};
    Statement stored(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    stored.BindText(1, table);
    while (stored.Step())
        columns << Ident(stored.Text(0));
    return columns;
}

// Makes the table `from` of `rows` rows anew as `to` by the statement `create`, with the rows
// (`exprs` over the old table for the columns `targets`), the indexes and the counter's sequence.
void MakeAnew(sqlite3* db, const QString& from, const QString& to, const QString& create, const QStringList& targets,
              const QStringList& exprs, qint64 rows, const QStringList& indexes)
{
    const qint64 sequence = Sequence(db, from);
    // Dropping the table deletes SQLite's statistics of it, which ALTER TABLE leaves as they are.
    QStringList statistics;
    {
        Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name IN ('sqlite_stat1','sqlite_stat4')"));
        while (st.Step())
            statistics << st.Text(0);
    }
    for (const QString& stat : statistics) {
        ExecRaw(db, QStringLiteral("DROP TABLE IF EXISTS temp.kavro_held_%1").arg(stat));
        ExecRaw(db, QStringLiteral("CREATE TABLE temp.kavro_held_%1 AS SELECT * FROM main.%1 WHERE tbl=%2 COLLATE NOCASE").arg(stat, Literal(from)));
    }
    CopyThroughTemp(db, from, to, create, targets, exprs, true, rows);
    for (const QString& index : indexes)
        ExecRaw(db, index);
    KeepSequence(db, to, sequence);
    for (const QString& stat : statistics) {
        ExecRaw(db, QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.kavro_held_%1").arg(stat));
        ExecRaw(db, QStringLiteral("DROP TABLE temp.kavro_held_%1").arg(stat));
    }
}

// MakeAnew under a savepoint of its own: false, with nothing changed, where SQLite refuses to
// drop the table (a statement still reads it) or another step fails.
bool MadeAnew(sqlite3* db, const QString& from, const QString& to, const QString& create, const QStringList& targets,
              const QStringList& exprs, qint64 rows, const QStringList& indexes,
              const std::vector<std::pair<QString, QString>>& restated = {})
{
    ExecRaw(db, QStringLiteral("SAVEPOINT kavro_made_anew"));
    try {
        MakeAnew(db, from, to, create, targets, exprs, rows, indexes);
        Restate(db, restated, 1);
    } catch (const Error&) {
        if (sqlite3_get_autocommit(db))
            throw;   // the whole transaction has ended
        ExecRaw(db, QStringLiteral("ROLLBACK TO kavro_made_anew"));
        ExecRaw(db, QStringLiteral("RELEASE kavro_made_anew"));
        return false;
    }
    ExecRaw(db, QStringLiteral("RELEASE kavro_made_anew"));
    return true;
}

} // namespace

bool AddColumnsAtOnce(sqlite3* db, const QString& table, const std::vector<ColumnMeta>& columns)
{
    if (columns.size() < 2)
        return false;
    const QString sql = AddedColumnsSql(db, table, columns);
    if (sql.isEmpty())
        return false;
    Restate(db, {{table, sql}}, int(columns.size()));
    return true;
}

bool AddColumnsByCopy(sqlite3* db, const QString& table, const std::vector<ColumnMeta>& columns)
{
    const qint64 rows = RowsMadeAnew(db, table, false);
    if (rows < 0)
        return false;
    const QString sql = AddedColumnsSql(db, table, columns);
    if (sql.isEmpty())
        return false;
    QStringList targets = StoredColumns(db, table);
    QStringList exprs = targets;
    // The rows already there hold Null in the new columns; their defaults are for new records.
    for (const ColumnMeta& col : columns) {
        targets << Ident(col.name);
        exprs << QStringLiteral("NULL");
    }
    QStringList indexes;
    for (const auto& index : StoredIndexes(db, table))
        indexes << index.second;
    return MadeAnew(db, table, table, sql, targets, exprs, rows, indexes);
}

bool RenameByCopy(sqlite3* db, const QString& from, const QString& to)
{
    if (from.compare(to, Qt::CaseInsensitive) == 0)
        return false;
    const qint64 rows = RowsMadeAnew(db, from, true);
    if (rows < 0)
        return false;
    // SQLite's own RENAME, in a database in memory holding the tables and the table's indexes,
    // writes the statements: the table's under its new name, those of the tables whose foreign
    // keys lead to it, and its indexes'.
    std::vector<std::pair<QString, QString>> tables;   // name, statement
    {
        Statement stored(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND sql IS NOT NULL"
                                            " AND substr(name,1,7)<>'sqlite_' ORDER BY rowid"));
        while (stored.Step())
            tables.emplace_back(stored.Text(0), stored.Text(1));
    }
    const std::vector<std::pair<QString, QString>> indexes = StoredIndexes(db, from);
    const Scratch scratch;
    if (!scratch.Db())
        return false;
    QString created;
    QStringList madeIndexes;
    std::vector<std::pair<QString, QString>> restated;
    try {
        ExecRaw(scratch.Db(), QStringLiteral("PRAGMA foreign_keys=OFF"));
        for (const auto& entry : tables)
            ExecRaw(scratch.Db(), entry.second);
        for (const auto& entry : indexes)
            ExecRaw(scratch.Db(), entry.second);
        ExecRaw(scratch.Db(), QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Ident(from), Ident(to)));
        Statement sql(scratch.Db(), QStringLiteral("SELECT sql FROM sqlite_master WHERE name=?"));
        auto storedAs = [&](const QString& name) {
            sql.Reset();
            sql.BindText(1, name);
            return sql.Step() ? sql.Text(0) : QString();
        };
        for (const auto& [name, statement] : tables) {
            if (name.compare(from, Qt::CaseInsensitive) == 0)
                created = storedAs(to);
            else if (const QString now = storedAs(name); now != statement)
                restated.emplace_back(name, now);
        }
        for (const auto& entry : indexes)
            madeIndexes << storedAs(entry.first);
    } catch (const Error&) {
        return false;
    }
    if (created.isEmpty() || madeIndexes.contains(QString()))
        return false;
    const QStringList columns = StoredColumns(db, from);
    return MadeAnew(db, from, to, created, columns, columns, rows, madeIndexes, restated);
}

namespace {

void AddRelated(QStringList& list, const Schema& s, const QString& table)
{
    if (!list.contains(table, Qt::CaseInsensitive))
        list << table;
    for (const QString& n : RelatedTables(s, table))
        if (!list.contains(n, Qt::CaseInsensitive))
            list << n;
}

} // namespace

void RebuildTable(sqlite3* db, const Schema& before, const Schema& after, const Table& from,
                  const Table& to, const QStringList& sources)
{
    // The table's own triggers go with it; those of related tables are made anew only where
    // the new structure changes their text.
    QStringList retrigger{to.name};
    AddRelated(retrigger, before, from.name);
    AddRelated(retrigger, after, to.name);
    DropTriggers(db, from.name);
    Recreate(db, after, from, to, sources);
    RegenerateTriggers(db, after, retrigger);
}

bool DropColumnsInPlace(sqlite3* db, const Schema& before, const Schema& after, const Table& from,
                        const Table& to, const QStringList& columns)
{
    for (const QString& name : columns) {
        const ColumnMeta* col = from.Find(name);
        if (!col || (col->attributes & dbAutoIncrField))
            return false;
    }
    if (columns.isEmpty() || RowsUpTo(db, from.name, kRowsCopiedTwice) <= kRowsCopiedTwice)
        return false;
    if (StoredTableSql(db, from.name) != CreateTableSql(from, from.name, before.relations))
        return false;
    QStringList retrigger{to.name};
    AddRelated(retrigger, before, from.name);
    AddRelated(retrigger, after, to.name);
    // The table's triggers name its columns: they go first, and are made anew at the end.
    DropTriggers(db, from.name);
    ExecRaw(db, QStringLiteral("SAVEPOINT kavro_drop_columns"));
    bool dropped = false;
    try {
        for (const QString& name : columns)
            ExecRaw(db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Ident(from.name), Ident(from.Find(name)->name)));
        dropped = StoredTableSql(db, to.name) == CreateTableSql(to, to.name, after.relations);
    } catch (const Error&) {
        dropped = false;
    }
    if (!dropped)
        ExecRaw(db, QStringLiteral("ROLLBACK TO kavro_drop_columns"));
    ExecRaw(db, QStringLiteral("RELEASE kavro_drop_columns"));
    if (!dropped)
        return false;
    // The counter's entry of sqlite_sequence moves to the end, where a rebuild puts it.
    if (const ColumnMeta* counter = to.Counter()) {
        Statement entry(db, QStringLiteral("SELECT rowid FROM sqlite_sequence WHERE name=?"));
        entry.BindText(1, to.name);
        if (entry.Step()) {
            const qint64 rowid = entry.Int64(0);
            entry.Reset();
            ExecRaw(db, QStringLiteral("INSERT INTO sqlite_sequence(name, seq) SELECT name, max(seq, ifnull((SELECT max(%1) FROM %2), 0))"
                                       " FROM sqlite_sequence WHERE rowid=%3")
                            .arg(Ident(counter->name), Ident(to.name)).arg(rowid));
            ExecRaw(db, QStringLiteral("DELETE FROM sqlite_sequence WHERE rowid=%1").arg(rowid));
        }
    }
    RegenerateTriggers(db, after, retrigger);
    return true;
}

// Up to this many rows, making a renamed table's indexes again costs less than the one reading
// of the whole schema that giving them their new names in place takes (some 18 ms on a file of
// the current structure; an index of 200,000 rows takes some 90 ms to make).
constexpr qint64 kRowsIndexedAnew = 20000;

void RenameGeneratedIndexes(sqlite3* db, const QString& oldName, const Table& t)
{
    // The generated indexes the table took along, by name: their statement and root page.
    QHash<QString, std::pair<QString, qint64>> stored;
    QStringList storedNames;
    {
        Statement st(db, QStringLiteral("SELECT name, sql, rootpage FROM sqlite_master WHERE type='index'"
                                        " AND tbl_name=? COLLATE NOCASE AND substr(name,1,9)='kavro_ix_' ORDER BY rowid"));
        st.BindText(1, t.name);
        while (st.Step()) {
            stored.insert(st.Text(0), {st.Text(1), st.Int64(2)});
            storedNames << st.Text(0);
        }
    }
    // The leading indexes of the definition stored as it makes them but for the name keep
    // their entries of the b-tree; the rows are the same, so are the entries.
    Table asOld = t;
    asOld.name = oldName;
    struct Renamed {
        QString was;
        qint64 rootPage;
        QString name;
        QString sql;
    };
    std::vector<Renamed> carried;
    const bool carry = g_indexesCarried.load() && RowsUpTo(db, t.name, kRowsIndexedAnew) > kRowsIndexedAnew;
    size_t next = 0;
    for (; carry && next < t.indexes.size(); ++next) {
        const IndexInfo& ix = t.indexes[next];
        const QString sql = CreateIndexSql(t, ix, t.name);
        if (sql.isEmpty())
            continue;   // the rowid
        const QString was = SqliteIndexName(oldName, ix.name);
        const auto it = stored.constFind(was);
        if (it == stored.constEnd() || it->first != CreateIndexSql(asOld, ix, t.name))
            break;
        carried.push_back({was, it->second, SqliteIndexName(t.name, ix.name), sql});
    }
    // The others go as DROP INDEX drops them, statistics included, and are made anew in their
    // order behind the carried ones, as making all of them would order them.
    QStringList statistics;
    {
        Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name GLOB 'sqlite_stat[1-4]'"));
        while (st.Step())
            statistics << st.Text(0);
    }
    for (const QString& name : storedNames)
        if (std::none_of(carried.begin(), carried.end(), [&](const Renamed& r) { return r.was == name; }))
            ExecRaw(db, QStringLiteral("DROP INDEX %1").arg(Ident(name)));
    if (!carried.empty()) {
        for (const QString& stat : statistics)
            for (const Renamed& ix : carried)
                ExecRaw(db, QStringLiteral("DELETE FROM main.%1 WHERE idx=%2").arg(stat, Literal(ix.was)));
        WriteSchema(db, 2 * int(carried.size()), [&] {
            Statement drop(db, QStringLiteral("DELETE FROM sqlite_master WHERE type='index' AND name=?"));
            Statement add(db, QStringLiteral("INSERT INTO sqlite_master(type,name,tbl_name,rootpage,sql) VALUES('index',?,?,?,?)"));
            for (const Renamed& ix : carried) {
                drop.Reset();
                drop.BindText(1, ix.was);
                drop.Step();
                add.Reset();
                add.BindText(1, ix.name);
                add.BindText(2, t.name);
                add.BindInt64(3, ix.rootPage);
                add.BindText(4, ix.sql);
                add.Step();
            }
        });
    }
    for (; next < t.indexes.size(); ++next)
        CreateIndex(db, t, t.indexes[next]);
}

bool StoredAsDefined(sqlite3* db, const Schema& s, const Table& t)
{
    const QString stored = StoredTableSql(db, t.name);
    return !stored.isEmpty() && StoredAsDefined(stored, t, s.relations);
}

QStringList RebuildTables(sqlite3* db, const Schema& before, const Schema& after, const QStringList& tables,
                          bool later)
{
    QStringList retrigger;
    for (const QString& t : tables) {
        AddRelated(retrigger, before, t);
        AddRelated(retrigger, after, t);
    }
    // Only the foreign keys of the tables change. A table stored as its definition reads
    // (its columns as the metadata orders them) takes the new statement in place, which
    // SQLite's file format allows without touching a row or an index; any other is rebuilt.
    QStringList rebuild;
    std::vector<std::pair<QString, QString>> restated;   // table, new statement
    for (const QString& name : tables) {
        const Table* t = after.Find(name);
        const Table* was = before.Find(name);
        if (!t)
            continue;
        if (was && StoredAsDefined(db, before, *was))
            restated.emplace_back(t->name, CreateTableSql(*t, t->name, after.relations));
        else
            rebuild << t->name;
    }
    if (!later || restated.empty() || !AddWaiting(db, restated))
        Restate(db, restated, 1);
    for (const QString& name : rebuild)
        DropTriggers(db, name);
    for (const QString& name : rebuild) {
        const Table* t = after.Find(name);
        QStringList sources;
        for (const ColumnMeta& c : t->columns)
            sources << Ident(c.name);
        Recreate(db, after, *t, *t, sources);
    }
    RegenerateTriggers(db, after, retrigger);
    return rebuild;
}

} // namespace dao::detail
