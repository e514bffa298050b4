// Triggers generated from the metadata. They enforce, on every write including SQL
// statements, what SQLite does not hold itself: text sizes, required fields, zero-length
// texts, the ranges of the small integer types, required indexes, and the relations with
// the old engine's errors. Each raises "KAVRO#<number>#<description>".
//
// Inserts and updates are checked after the row is written: the abort undoes the whole
// statement all the same, and SQLite need not read every column of an updated row a second
// time, as it does after a trigger that runs before the write. Keys of primary tables whose
// related records restrict their change are checked before it.
#include "SchemaInt.h"
#include "StatementInt.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace dao::detail {

namespace {

struct Check {
    QString condition;
    int number;
    QString description;
};

QString Raise(const Check& c)
{
    return QStringLiteral("WHEN ") + c.condition + QStringLiteral(" THEN RAISE(ABORT, ")
           + Literal(QStringLiteral("KAVRO#") + QString::number(c.number) + u'#' + c.description) + u')';
}

QString FieldLabel(const Table& t, const QString& field)
{
    return QStringLiteral("'%1.%2'").arg(t.name, field);
}

// The rules of one column, over the value `v` (NEW.column in a trigger).
void FieldChecks(const Table& t, const ColumnMeta& col, std::vector<Check>& out, const QString& v)
{
    if (col.attributes & dbAutoIncrField)
        return;
    const QString label = FieldLabel(t, col.name);
    if (col.required)
        out.push_back({v + QStringLiteral(" IS NULL"), 3314,
                       QStringLiteral("The field %1 cannot contain a Null value because the "
                                      "Required property for this field is set to True. Enter a "
                                      "value in this field.").arg(label)});
    if ((col.type == dbText || col.type == dbMemo) && !col.allowZeroLength)
        out.push_back({v + QStringLiteral(" = ''"), 3315,
                       QStringLiteral("Field %1 cannot be a zero-length string.").arg(label)});
    if (col.type == dbText && col.size > 0)
        out.push_back({QStringLiteral("length(%1) > %2").arg(v).arg(col.size), 3163,
                       QStringLiteral("The field %1 is too small to accept the amount of data you "
                                      "attempted to add. Try inserting or pasting less data.")
                           .arg(label)});
    qint64 lo = 0, hi = 0;
    switch (col.type) {
    case dbByte: lo = 0; hi = 255; break;
    case dbInteger: lo = -32768; hi = 32767; break;
    case dbLong: lo = -2147483648LL; hi = 2147483647LL; break;
    default: return;
    }
    out.push_back({QStringLiteral("typeof(%1) IN ('integer','real') AND (%1 < %2 OR %1 > %3)")
                       .arg(v).arg(lo).arg(hi),
                   3349, QStringLiteral("Numeric field overflow in field %1.").arg(label)});
}

// Fields of required and primary indexes must not be Null.
void IndexChecks(const Table& t, const ColumnMeta& col, std::vector<Check>& out)
{
    if (col.attributes & dbAutoIncrField)
        return;
    for (const IndexInfo& ix : t.indexes) {
        if (!ix.required && !ix.primary)
            continue;
        for (const IndexFieldInfo& f : ix.fields) {
            if (f.name.compare(col.name, Qt::CaseInsensitive) == 0) {
                out.push_back({QStringLiteral("NEW.%1 IS NULL").arg(Ident(col.name)), 3058,
                               QStringLiteral("Index or primary key cannot contain a Null value.")});
                return;
            }
        }
    }
}

bool Enforced(const RelationInfo& r)
{
    return !(r.attributes & dbRelationDontEnforce) && !r.fields.empty();
}

bool HasField(const RelationInfo& r, const QString& field, bool foreignSide)
{
    for (const RelationFieldInfo& f : r.fields)
        if ((foreignSide ? f.foreignName : f.name).compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A record of the foreign table needs its record in the primary table.
Check ParentRequired(const RelationInfo& r)
{
    QStringList notNull, match;
    for (const RelationFieldInfo& f : r.fields) {
        notNull << QStringLiteral("NEW.%1 IS NOT NULL").arg(Ident(f.foreignName));
        match << QStringLiteral("%1 = NEW.%2").arg(Ident(f.name), Ident(f.foreignName));
    }
    return {QStringLiteral("%1 AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3)")
                .arg(notNull.join(QStringLiteral(" AND ")), Ident(r.table),
                     match.join(QStringLiteral(" AND "))),
            3201,
            QStringLiteral("You cannot add or change a record because a related record is "
                           "required in table '%1'.").arg(r.table)};
}

// A record of the primary table with related records, where the relation does not cascade.
Check ChildrenExist(const RelationInfo& r, bool update)
{
    QStringList match, changed;
    for (const RelationFieldInfo& f : r.fields) {
        match << QStringLiteral("%1 = OLD.%2").arg(Ident(f.foreignName), Ident(f.name));
        changed << QStringLiteral("NEW.%1 IS NOT OLD.%1").arg(Ident(f.name));
    }
    QString cond = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)")
                       .arg(Ident(r.foreignTable), match.join(QStringLiteral(" AND ")));
    if (update)
        cond = QLatin1Char('(') + changed.join(QStringLiteral(" OR ")) + QStringLiteral(") AND ") + cond;
    return {cond, 3200,
            QStringLiteral("The record cannot be deleted or changed because table '%1' includes "
                           "related records.").arg(r.foreignTable)};
}

struct TriggerText {
    QString name;
    QString sql;
    bool operator==(const TriggerText&) const = default;
};

void AddTrigger(std::vector<TriggerText>& out, const QString& name, const QString& event, const Table& t,
                const std::vector<Check>& checks)
{
    if (checks.empty())
        return;
    QString sql = QStringLiteral("CREATE TRIGGER ") + Ident(name) + u' ' + event + QStringLiteral(" ON ")
                  + Ident(t.name) + QStringLiteral(" BEGIN SELECT CASE");
    for (const Check& c : checks)
        sql += u' ' + Raise(c);
    sql += QStringLiteral(" END; END");
    out.push_back({name, sql});
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The triggers of a table, in the order they are created, from the relations it takes part in.
std::vector<TriggerText> TriggerTexts(const std::vector<RelationInfo>& relations, const Table& t)
{
    std::vector<TriggerText> out;
    const QString prefix = QStringLiteral("kavro_tr_") + t.name + QLatin1Char('.');

    // Insert: every rule of every column, then the relations to primary tables.
    std::vector<Check> insert;
    for (const ColumnMeta& col : t.columns) {
        FieldChecks(t, col, insert, QStringLiteral("NEW.") + Ident(col.name));
        IndexChecks(t, col, insert);
    }
    for (const RelationInfo& r : relations)
        if (Enforced(r) && Same(r.foreignTable, t.name))
            insert.push_back(ParentRequired(r));
    AddTrigger(out, prefix + QStringLiteral("i"), QStringLiteral("AFTER INSERT"), t, insert);

    // Update: the rules of a column whenever it is written.
    int n = 0;
    for (const ColumnMeta& col : t.columns) {
        std::vector<Check> update;
        FieldChecks(t, col, update, QStringLiteral("NEW.") + Ident(col.name));
        IndexChecks(t, col, update);
        bool restricts = false;
        for (const RelationInfo& r : relations) {
            if (!Enforced(r))
                continue;
            if (Same(r.foreignTable, t.name) && HasField(r, col.name, true))
                update.push_back(ParentRequired(r));
            if (Same(r.table, t.name) && HasField(r, col.name, false)
                && !(r.attributes & dbRelationUpdateCascade)) {
                update.push_back(ChildrenExist(r, true));
                restricts = true;
            }
        }
        // A key that related records keep is checked before the write, ahead of the
        // engine's own refusal of the change.
        AddTrigger(out, prefix + QStringLiteral("u%1").arg(n++),
                   (restricts ? QStringLiteral("BEFORE UPDATE OF %1") : QStringLiteral("AFTER UPDATE OF %1"))
                       .arg(Ident(col.name)),
                   t, update);
    }

    // Delete: records of primary tables whose relations do not cascade.
    std::vector<Check> del;
    for (const RelationInfo& r : relations)
        if (Enforced(r) && Same(r.table, t.name) && !(r.attributes & dbRelationDeleteCascade))
            del.push_back(ChildrenExist(r, false));
    AddTrigger(out, prefix + QStringLiteral("d"), QStringLiteral("BEFORE DELETE"), t, del);
    return out;
}

// The triggers of a table depend on its definition and on the relations it takes part in
// alone: the last texts made for each table are kept with those inputs and given again while
// they read the same. A structure change remakes the triggers of many tables whose
// definitions stay as they were.
struct MadeTriggers {
    Table table;
    std::vector<RelationInfo> relations;
    std::shared_ptr<const std::vector<TriggerText>> texts;
};

std::shared_ptr<const std::vector<TriggerText>> CachedTriggerTexts(const Schema& s, const Table& t)
{
    static std::mutex mutex;
    static QHash<QString, MadeTriggers> made;
    std::vector<RelationInfo> relations;
    for (const RelationInfo& r : s.relations)
        if (Same(r.table, t.name) || Same(r.foreignTable, t.name))
            relations.push_back(r);
    const QString key = t.name.toLower();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = made.constFind(key);
        if (it != made.constEnd() && it->table == t && it->relations == relations)
            return it->texts;
    }
    auto texts = std::make_shared<const std::vector<TriggerText>>(TriggerTexts(relations, t));
    const std::lock_guard<std::mutex> lock(mutex);
    made.insert(key, MadeTriggers{t, std::move(relations), texts});
    return texts;
}

// From this many triggers made in one remake on, their entries are written into the schema
// directly.
std::atomic<size_t> g_writtenAtOnce{64};

// The handles whose triggers are made at the next write instead of at each structure
// change, with the tables waiting for theirs.
std::mutex g_deferredMutex;
std::unordered_map<sqlite3*, QStringList> g_deferred;

// The pending list of the handle while its triggers are deferred; nullptr otherwise.
QStringList* Deferred(sqlite3* db)
{
    const auto it = g_deferred.find(db);
    return it == g_deferred.end() ? nullptr : &it->second;
}

void AddPending(QStringList& pending, const QString& table)
{
    if (!pending.contains(table, Qt::CaseInsensitive))
        pending << table;
}

void Regenerate(sqlite3* db, const Schema& s, const QStringList& tables, QStringList* pending);

} // namespace

QStringList GeneratedTriggerSql(const Schema& s, const Table& t)
{
    QStringList sql;
    for (const TriggerText& tr : *CachedTriggerTexts(s, t))
        sql << tr.sql;
    return sql;
}

QString FieldRulesBroken(const Table& t, const ColumnMeta& col)
{
    std::vector<Check> checks;
    FieldChecks(t, col, checks, Ident(col.name));
    QStringList conditions;
    for (const Check& c : checks)
        conditions << QLatin1Char('(') + c.condition + QLatin1Char(')');
    return conditions.join(QStringLiteral(" OR "));
}

namespace {

// The column's index in the table, which numbers its update trigger; -1 when it has none.
int ColumnIndex(const Table& t, const QString& column)
{
    const QString name = StripBrackets(column);
    for (size_t i = 0; i < t.columns.size(); ++i)
        if (Same(t.columns[i].name, name))
            return int(i);
    return -1;
}

} // namespace

QString UpdateRulesBroken(const Schema& s, const Table& t, const QStringList& columns, const QString& alias)
{
    const QString row = Ident(alias) + QLatin1Char('.');
    QStringList conditions;
    for (const QString& name : columns) {
        const int at = ColumnIndex(t, name);
        if (at < 0)
            return QString();
        const ColumnMeta& col = t.columns[size_t(at)];
        std::vector<Check> checks;
        FieldChecks(t, col, checks, row + Ident(col.name));
        if (!(col.attributes & dbAutoIncrField)) {
            std::vector<Check> index;
            IndexChecks(t, col, index);
            if (!index.empty())
                checks.push_back({row + Ident(col.name) + QStringLiteral(" IS NULL"), 0, QString()});
        }
        for (const RelationInfo& r : s.relations) {
            if (!Enforced(r))
                continue;
            if (Same(r.table, t.name) && HasField(r, col.name, false) && !(r.attributes & dbRelationUpdateCascade))
                return QString();
            if (Same(r.foreignTable, t.name) && HasField(r, col.name, true)) {
                QStringList notNull, match;
                for (const RelationFieldInfo& f : r.fields) {
                    notNull << row + Ident(f.foreignName) + QStringLiteral(" IS NOT NULL");
                    match << QStringLiteral("%1.%2 = %3%4").arg(Ident(r.table), Ident(f.name), row, Ident(f.foreignName));
                }
                checks.push_back({QStringLiteral("%1 AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3)")
                                      .arg(notNull.join(QStringLiteral(" AND ")), Ident(r.table),
                                           match.join(QStringLiteral(" AND "))),
                                  0, QString()});
            }
        }
        for (const Check& c : checks)
            conditions << QLatin1Char('(') + c.condition + QLatin1Char(')');
    }
    return conditions.isEmpty() ? QStringLiteral("") : conditions.join(QStringLiteral(" OR "));
}

QString ValueRulesBroken(const Schema& s, const Table& t, const QString& column, const QString& alias)
{
    const int at = ColumnIndex(t, column);
    if (at < 0)
        return QString();
    const QString name = t.columns[size_t(at)].name;
    for (const RelationInfo& r : s.relations)
        if (Enforced(r) && ((Same(r.table, t.name) && HasField(r, name, false))
                            || (Same(r.foreignTable, t.name) && HasField(r, name, true))))
            return QString();
    return UpdateRulesBroken(s, t, {column}, alias);
}

void DropUpdateTriggers(sqlite3* db, const Table& t, const QStringList& columns)
{
    for (const QString& name : columns)
        if (const int at = ColumnIndex(t, name); at >= 0)
            ExecRaw(db, QStringLiteral("DROP TRIGGER IF EXISTS %1")
                            .arg(Ident(QStringLiteral("kavro_tr_") + t.name + QStringLiteral(".u%1").arg(at))));
}

void CreateTriggers(sqlite3* db, const Schema& s, const Table& t)
{
    {
        const std::lock_guard<std::mutex> lock(g_deferredMutex);
        if (QStringList* pending = Deferred(db)) {
            AddPending(*pending, t.name);
            return;
        }
    }
    for (const TriggerText& tr : *CachedTriggerTexts(s, t))
        ExecRaw(db, tr.sql);
}

size_t SetTriggersWrittenAtOnce(size_t count)
{
    return g_writtenAtOnce.exchange(count);
}

void RegenerateTriggers(sqlite3* db, const Schema& s, const QStringList& tables)
{
    if (tables.isEmpty())
        return;
    const std::lock_guard<std::mutex> lock(g_deferredMutex);
    Regenerate(db, s, tables, Deferred(db));
}

void DeferTriggers(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_deferredMutex);
    g_deferred.try_emplace(db);
}

void FlushDeferredTriggers(sqlite3* db, const Schema& s)
{
    const std::lock_guard<std::mutex> lock(g_deferredMutex);
    QStringList* pending = Deferred(db);
    if (!pending || pending->isEmpty())
        return;
    const QStringList tables = *pending;
    Regenerate(db, s, tables, nullptr);
    pending->clear();
}

void EndDeferredTriggers(sqlite3* db)
{
    const std::lock_guard<std::mutex> lock(g_deferredMutex);
    g_deferred.erase(db);
}

namespace {

// With a pending list, a table whose triggers are out of date loses them and waits in the
// list; the triggers that read as they would be made stay.
void Regenerate(sqlite3* db, const Schema& s, const QStringList& tables, QStringList* pending)
{
    // The generated triggers of the given tables, by table, in the order they were made. A
    // table keeps the leading triggers that read as they would be made and loses the rest:
    // each CREATE and DROP scans the whole schema, and the triggers of a table fire in the
    // order of their making. Names with other than ASCII letters are matched here below, as
    // SQLite folds the case of ASCII letters only.
    QHash<QString, std::vector<TriggerText>> present;
    {
        QStringList names;
        for (const QString& name : tables)
            names << Literal(name);
        Statement st(db, QStringLiteral("SELECT tbl_name, name, sql FROM sqlite_master WHERE type='trigger'"
                                        " AND substr(name,1,9)='kavro_tr_' AND (tbl_name COLLATE NOCASE IN (%1)"
                                        " OR length(tbl_name) <> length(CAST(tbl_name AS BLOB))) ORDER BY rowid")
                             .arg(names.join(QLatin1Char(','))));
        while (st.Step())
            present[st.Text(0).toLower()].push_back({st.Text(1), st.Text(2)});
    }
    // The drops and creations in their order; tables are remade one after the other.
    struct Work {
        bool create;
        QString name;
        QString table;
        QString sql;
    };
    std::vector<Work> work;
    for (const QString& name : tables) {
        const auto it = present.constFind(name.toLower());
        const Table* t = s.Find(name);
        const std::vector<TriggerText> none;
        const std::shared_ptr<const std::vector<TriggerText>> made = t ? CachedTriggerTexts(s, *t) : nullptr;
        const std::vector<TriggerText>& wanted = made ? *made : none;
        const std::vector<TriggerText>& there = it == present.constEnd() ? none : *it;
        size_t kept = 0;
        while (kept < there.size() && kept < wanted.size() && there[kept] == wanted[kept])
            ++kept;
        if (kept == there.size() && kept == wanted.size())
            continue;
        for (size_t i = kept; i < there.size(); ++i)
            work.push_back({false, there[i].name, QString(), QString()});
        if (pending && kept < wanted.size()) {
            AddPending(*pending, name);
        } else {
            for (size_t i = kept; i < wanted.size(); ++i)
                work.push_back({true, wanted[i].name, t->name, wanted[i].sql});
        }
        present.remove(name.toLower());
    }
    if (work.empty())
        return;
    // Each CREATE TRIGGER parses its statement twice and scans the schema for it, about a
    // quarter of a millisecond, where reading the whole schema again takes some 18 ms on a
    // file of the current structure. Past about sixty triggers, writing the entries as the
    // statements would write them, in the same order, and reading the schema once costs less.
    const auto creations = size_t(std::count_if(work.begin(), work.end(), [](const Work& w) { return w.create; }));
    if (creations < g_writtenAtOnce.load()) {
        for (const Work& w : work)
            ExecRaw(db, w.create ? w.sql : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(Ident(w.name)));
        return;
    }
    WriteSchema(db, int(work.size()), [&] {
        Statement drop(db, QStringLiteral("DELETE FROM sqlite_master WHERE type='trigger' AND name=?"));
        Statement create(db, QStringLiteral("INSERT INTO sqlite_master(type,name,tbl_name,rootpage,sql)"
                                            " VALUES('trigger',?,?,0,?)"));
        for (const Work& w : work) {
            Statement& st = w.create ? create : drop;
            st.Reset();
            st.BindText(1, w.name);
            if (w.create) {
                st.BindText(2, w.table);
                st.BindText(3, w.sql);
            }
            st.Step();
        }
    });
}

} // namespace

void BeginTriggerDeferral(Connection& c)
{
    if (c.triggersDeferred)
        return;
    DeferTriggers(c.db);
    DeferRestatements(c.db);
    c.triggersDeferred = true;
}

void FlushTriggers(Connection& c)
{
    if (!c.triggersDeferred)
        return;
    FlushRestatements(c.db);
    if (c.schema)
        FlushDeferredTriggers(c.db, *c.schema);
}

void RecheckDeferredTriggers(Connection& c)
{
    if (!c.triggersDeferred || !c.schema)
        return;
    const std::lock_guard<std::mutex> lock(g_deferredMutex);
    if (QStringList* pending = Deferred(c.db))
        for (const Table& t : c.schema->tables)
            AddPending(*pending, t.name);
}

void EndTriggerDeferral(Connection& c)
{
    if (!c.triggersDeferred)
        return;
    EndDeferredTriggers(c.db);
    EndRestatements(c.db);
    c.triggersDeferred = false;
}

} // namespace dao::detail
