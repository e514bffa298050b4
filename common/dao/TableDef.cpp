// Table definitions: creating a table from collected fields and indexes, reading one back,
// and changing fields and indexes of an existing table.
#include "TableDef.h"

#include "SchemaInt.h"
#include "StatementInt.h"

#include <algorithm>
#include <exception>

namespace dao {

using detail::ColumnMeta;
using detail::Ident;
using detail::StructureChange;
using detail::RequireCanUpdate;
using detail::Table;

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

const QString kDuplicateKeyText = QStringLiteral(
    "The changes you requested to the table were not successful because they would create "
    "duplicate values in the index, primary key, or relationship. Change the data in the field "
    "or fields that contain duplicate data, remove the index, or redefine the index to permit "
    "duplicate entries and try again.");

// Checks a new field against the fields already there.
ColumnMeta CheckedColumn(const Table& t, const FieldInfo& f, const QString& ignore = QString())
{
    ColumnMeta c = detail::ColumnFromInfo(f);
    detail::RequireValidName(c.name);
    if (!detail::IsValidType(c.type))
        throw Error(3259, QStringLiteral("Invalid field data type."));
    for (const ColumnMeta& other : t.columns)
        if (Same(other.name, c.name) && !Same(other.name, ignore))
            throw Error(3191, QStringLiteral("Cannot define field more than once."));
    if (c.attributes & dbAutoIncrField) {
        if (c.type != dbLong)
            throw Error(3259, QStringLiteral("Invalid field data type."));
        const ColumnMeta* counter = t.Counter();
        if (counter && !Same(counter->name, ignore))
            throw Error(3259, QStringLiteral("A table can have only one AutoNumber field."));
    }
    return c;
}

// Checks a new index against the table; returns it with the stored field names.
IndexInfo CheckedIndex(const Table& t, const IndexInfo& in)
{
    IndexInfo ix = in;
    ix.name = detail::StripBrackets(in.name);
    detail::RequireValidName(ix.name);
    if (t.FindIndex(ix.name))
        throw Error(3284, QStringLiteral("Index already exists."));
    if (ix.fields.empty())
        throw Error(3264, QStringLiteral("No field defined--cannot append Index."));
    for (IndexFieldInfo& f : ix.fields) {
        const ColumnMeta* c = t.Find(f.name);
        if (!c)
            throw Error(kErrNameNotFound,
                        QStringLiteral("'%1' is not a field of the table '%2'.")
                            .arg(detail::StripBrackets(f.name), t.name));
        f.name = c->name;
    }
    if (ix.primary)
        for (const IndexInfo& other : t.indexes)
            if (other.primary)
                throw Error(3283, QStringLiteral("Primary key already exists."));
    return ix;
}

bool IndexUsesField(const IndexInfo& ix, const QString& field)
{
    for (const IndexFieldInfo& f : ix.fields)
        if (Same(f.name, field))
            return true;
    return false;
}

bool RelationUsesField(const RelationInfo& r, const QString& table, const QString& field)
{
    for (const RelationFieldInfo& f : r.fields)
        if ((Same(r.table, table) && Same(f.name, field))
            || (Same(r.foreignTable, table) && Same(f.foreignName, field)))
            return true;
    return false;
}

// An index that a relation needs: the one unique index on the primary table's key.
bool IndexNeededByRelation(const detail::Schema& s, const Table& t, const IndexInfo& ix)
{
    if (!ix.unique && !ix.primary)
        return false;
    auto covers = [](const IndexInfo& i, const RelationInfo& r) {
        if (i.fields.size() != r.fields.size())
            return false;
        for (const RelationFieldInfo& f : r.fields)
            if (!IndexUsesField(i, f.name))
                return false;
        return true;
    };
    for (const RelationInfo& r : s.relations) {
        if (!Same(r.table, t.name) || (r.attributes & dbRelationDontEnforce) || !covers(ix, r))
            continue;
        int others = 0;
        for (const IndexInfo& other : t.indexes)
            if (&other != &ix && (other.unique || other.primary) && covers(other, r))
                ++others;
        // The counter's primary index is its rowid and serves as well.
        if (others == 0)
            return true;
    }
    return false;
}


// The table without the fields, each refused as DeleteField refuses it under the relations.
Table WithoutFields(const Table& old, const std::vector<RelationInfo>& relations, const QStringList& names)
{
    Table t = old;
    for (const QString& name : names) {
        const ColumnMeta* c = t.Find(name);
        if (!c)
            detail::ThrowNotFound(name);
        for (const IndexInfo& ix : old.indexes)
            if (IndexUsesField(ix, c->name))
                throw Error(3280, QStringLiteral("Cannot delete a field that is part of an index or "
                                                 "is needed by the system."));
        for (const RelationInfo& r : relations)
            if (RelationUsesField(r, old.name, c->name))
                throw Error(3303, QStringLiteral("Cannot delete or change field '%1'. It is part of "
                                                 "one or more relationships.").arg(c->name));
        t.columns.erase(t.columns.begin() + (c - t.columns.data()));
        if (t.columns.empty())
            throw Error(3264, QStringLiteral("No field defined--cannot append TableDef or Index."));
    }
    return t;
}

// Each column of the table carried as it is.
QStringList ColumnsOf(const Table& t)
{
    QStringList sources;
    for (const ColumnMeta& col : t.columns)
        sources << Ident(col.name);
    return sources;
}

// Creates the SQLite index, turning duplicate values into the old engine's error.
void CreateSqliteIndex(sqlite3* db, const Table& t, const IndexInfo& ix)
{
    try {
        detail::CreateIndex(db, t, ix);
    } catch (const Error&) {
        if (sqlite3_errcode(db) == SQLITE_CONSTRAINT)
            throw Error(kErrDuplicateKey, kDuplicateKeyText);
        throw;
    }
}

// The SQL expression that carries a value of column `from` into the definition `to`.
QString Conversion(const ColumnMeta& from, const ColumnMeta& to)
{
    const QString v = Ident(from.name);
    if (to.type == from.type && (to.type != dbText || to.size >= from.size))
        return v;
    switch (to.type) {
    case dbText:
        return QStringLiteral("substr(CAST(%1 AS TEXT),1,%2)").arg(v).arg(to.size);
    case dbMemo:
        return QStringLiteral("CAST(%1 AS TEXT)").arg(v);
    case dbBoolean:
        return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %1<>0 THEN -1 ELSE 0 END").arg(v);
    case dbByte:
    case dbInteger:
    case dbLong:
        if (from.type == dbSingle || from.type == dbDouble || from.type == dbCurrency)
            return QStringLiteral("CAST(round(%1) AS INTEGER)").arg(v);
        return v;
    default:
        return v;
    }
}

} // namespace

struct TableDef::Impl {
    bool open = false;
    bool isNew = false;
    Table def;          // the new table's collected definition; for an open one its name
};

TableDef::TableDef(Database& db) : m_db(db), m_impl(std::make_unique<Impl>()) {}
TableDef::~TableDef() = default;

namespace {

const Table& Current(Database& db, const QString& name)
{
    const detail::Connection& c = db.Conn();
    const Table* t = c.schema ? c.schema->Find(name) : nullptr;
    if (!t)
        detail::ThrowNotFound(name);
    return *t;
}

} // namespace

void TableDef::Open(const QString& name)
{
    const Table& t = Current(m_db, name);
    m_impl->def = Table();
    m_impl->def.name = t.name;
    m_impl->open = true;
    m_impl->isNew = false;
}

void TableDef::Create(const QString& name, long attributes)
{
    m_impl->def = Table();
    m_impl->def.name = detail::StripBrackets(name);
    m_impl->def.attributes = attributes;
    m_impl->open = true;
    m_impl->isNew = true;
}

void TableDef::Append()
{
    if (!m_impl->open || !m_impl->isNew)
        throw Error(3219, QStringLiteral("Invalid operation."));
    Table t = m_impl->def;
    detail::RequireValidName(t.name);
    detail::Connection& c = m_db.Conn();
    if (c.schema && c.schema->Find(t.name))
        throw Error(kErrObjectExists, QStringLiteral("Table '%1' already exists.").arg(t.name));
    if (t.columns.empty())
        throw Error(3264, QStringLiteral("No field defined--cannot append TableDef or Index."));
    RequireCanUpdate(m_db);
    t.SortColumns();
    StructureChange change(c);
    sqlite3* db = change.Db();
    detail::WriteTableMeta(db, t);
    detail::ExecRaw(db, detail::CreateTableSql(t, t.name, change.Before().relations));
    for (const IndexInfo& ix : t.indexes)
        CreateSqliteIndex(db, t, ix);
    detail::Schema& after = change.After();
    after.Put(t);
    detail::CreateTriggers(db, after, *after.Find(t.name));
    change.Commit();
    m_impl->isNew = false;
    m_impl->def = Table();
    m_impl->def.name = t.name;
}

void TableDef::Close()
{
    m_impl->open = false;
    m_impl->isNew = false;
    m_impl->def = Table();
}

bool TableDef::IsOpen() const { return m_impl->open; }

QString TableDef::GetName() const
{
    if (m_impl->open && !m_impl->isNew)
        return Current(m_db, m_impl->def.name).name;
    return m_impl->def.name;
}

long TableDef::GetRecordCount() const
{
    if (!m_impl->open || m_impl->isNew)
        return 0;
    const Table& t = Current(m_db, m_impl->def.name);
    detail::Statement st(m_db.Handle(), QStringLiteral("SELECT count(*) FROM %1").arg(Ident(t.name)));
    return st.Step() ? long(st.Int64(0)) : 0;
}

int TableDef::GetFieldCount() const
{
    if (!m_impl->open)
        return 0;
    if (m_impl->isNew)
        return int(m_impl->def.columns.size());
    return int(Current(m_db, m_impl->def.name).columns.size());
}

FieldInfo TableDef::GetFieldInfo(int index) const
{
    const Table& t = m_impl->isNew ? m_impl->def : Current(m_db, m_impl->def.name);
    if (!m_impl->open || index < 0 || index >= int(t.columns.size()))
        detail::ThrowNotFound(QString::number(index));
    return detail::InfoFromColumn(t.columns[size_t(index)]);
}

FieldInfo TableDef::GetFieldInfo(const QString& name) const
{
    const Table& t = m_impl->isNew ? m_impl->def : Current(m_db, m_impl->def.name);
    const ColumnMeta* c = m_impl->open ? t.Find(name) : nullptr;
    if (!c)
        detail::ThrowNotFound(name);
    return detail::InfoFromColumn(*c);
}

int TableDef::GetIndexCount() const
{
    if (!m_impl->open)
        return 0;
    if (m_impl->isNew)
        return int(m_impl->def.indexes.size());
    return int(Current(m_db, m_impl->def.name).indexes.size());
}

IndexInfo TableDef::GetIndexInfo(int index) const
{
    const Table& t = m_impl->isNew ? m_impl->def : Current(m_db, m_impl->def.name);
    if (!m_impl->open || index < 0 || index >= int(t.indexes.size()))
        detail::ThrowNotFound(QString::number(index));
    return t.indexes[size_t(index)];
}

IndexInfo TableDef::GetIndexInfo(const QString& name) const
{
    const Table& t = m_impl->isNew ? m_impl->def : Current(m_db, m_impl->def.name);
    const IndexInfo* ix = m_impl->open ? t.FindIndex(name) : nullptr;
    if (!ix)
        detail::ThrowNotFound(name);
    return *ix;
}

void TableDef::CreateField(const FieldInfo& field)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    if (m_impl->isNew) {
        m_impl->def.columns.push_back(CheckedColumn(m_impl->def, field));
        return;
    }
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    const ColumnMeta col = CheckedColumn(old, field);
    Table t = old;
    t.columns.push_back(col);
    t.SortColumns();

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    detail::WriteTableMeta(db, t);
    detail::Schema& after = change.After();
    after.Put(t);
    if (col.attributes & dbAutoIncrField) {
        // A counter becomes the rowid: the table is rebuilt, the rows keep their numbers.
        QStringList sources;
        for (const ColumnMeta& c : t.columns)
            sources << (Same(c.name, col.name) ? QStringLiteral("rowid") : Ident(c.name));
        detail::RebuildTable(db, change.Before(), after, old, t, sources);
    } else {
        if (!detail::AddColumnsByCopy(db, t.name, {col})) {
            detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                    .arg(Ident(t.name), detail::ColumnDefinition(col)));
            // The rows already there hold Null; the default is for new records.
            if (!detail::SqlDefault(col).isEmpty())
                detail::ExecRaw(db, QStringLiteral("UPDATE %1 SET %2=NULL")
                                        .arg(Ident(t.name), Ident(col.name)));
        }
        detail::RegenerateTriggers(db, after, {t.name});
    }
    change.Commit();
}

void TableDef::CreateFields(const std::vector<FieldInfo>& fields)
{
    bool counter = false;
    for (const FieldInfo& f : fields)
        counter = counter || (f.attributes & dbAutoIncrField);
    // A counter rebuilds the table: each field then goes on its own.
    if (!m_impl->open || m_impl->isNew || counter || fields.size() < 2) {
        for (const FieldInfo& f : fields)
            CreateField(f);
        return;
    }
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    Table t = old;
    std::vector<ColumnMeta> added;
    std::exception_ptr refused;
    for (const FieldInfo& f : fields) {
        try {
            added.push_back(CheckedColumn(t, f));
        } catch (const Error&) {
            refused = std::current_exception();
            break;
        }
        t.columns.push_back(added.back());
        t.SortColumns();
    }
    if (added.empty())
        std::rethrow_exception(refused);
    try {
        StructureChange change(m_db.Conn());
        sqlite3* db = change.Db();
        detail::WriteTableMeta(db, t);
        detail::Schema& after = change.After();
        after.Put(t);
        const bool copied = detail::AddColumnsByCopy(db, t.name, added);
        const bool atOnce = copied || detail::AddColumnsAtOnce(db, t.name, added);
        QStringList nulls;
        for (const ColumnMeta& col : added) {
            if (!atOnce)
                detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                        .arg(Ident(t.name), detail::ColumnDefinition(col)));
            if (!copied && !detail::SqlDefault(col).isEmpty())
                nulls << Ident(col.name) + QStringLiteral("=NULL");
        }
        // The rows already there hold Null; the defaults are for new records.
        if (!nulls.isEmpty())
            detail::ExecRaw(db, QStringLiteral("UPDATE %1 SET %2").arg(Ident(t.name), nulls.join(QLatin1Char(','))));
        detail::RegenerateTriggers(db, after, {t.name});
        change.Commit();
    } catch (const Error&) {
        // Rolled back: one by one, each field fails or stays as CreateField leaves it.
        for (const FieldInfo& f : fields)
            CreateField(f);
        return;
    }
    if (refused)
        std::rethrow_exception(refused);
}

void TableDef::DeleteField(const QString& name)
{
    DeleteFields({name});
}

void TableDef::DeleteFields(const QStringList& names)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    Table& collected = m_impl->def;
    if (m_impl->isNew) {
        for (const QString& name : names) {
            const ColumnMeta* c = collected.Find(name);
            if (!c)
                detail::ThrowNotFound(name);
            collected.columns.erase(collected.columns.begin() + (c - collected.columns.data()));
        }
        return;
    }
    if (names.isEmpty())
        return;
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    const Table t = WithoutFields(old, m_db.Conn().schema->relations, names);

    StructureChange change(m_db.Conn());
    detail::WriteTableMeta(change.Db(), t);
    detail::Schema& after = change.After();
    after.Put(t);
    if (!detail::DropColumnsInPlace(change.Db(), change.Before(), after, old, t, names))
        detail::RebuildTable(change.Db(), change.Before(), after, old, t, ColumnsOf(t));
    change.Commit();
}

void TableDef::DeleteRelationsAndFields(const QStringList& relations, const QStringList& names)
{
    if (!m_impl->open || m_impl->isNew)
        throw Error(3219, QStringLiteral("Invalid operation."));
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    std::vector<RelationInfo> kept = m_db.Conn().schema->relations;
    QStringList parents;
    bool enforced = false;
    for (const QString& name : relations) {
        const QString bare = detail::StripBrackets(name);
        auto it = std::find_if(kept.begin(), kept.end(), [&](const RelationInfo& r) { return Same(r.name, bare); });
        if (it == kept.end())
            detail::ThrowNotFound(name);
        if (!Same(it->foreignTable, old.name))
            throw Error(3219, QStringLiteral("Invalid operation."));
        enforced = enforced || !(it->attributes & dbRelationDontEnforce);
        parents << it->table;
        kept.erase(it);
    }
    const Table t = names.isEmpty() ? old : WithoutFields(old, kept, names);

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    detail::WriteRelationsMeta(db, kept);
    detail::Schema& after = change.After();
    after.relations = kept;
    if (!names.isEmpty())
        detail::WriteTableMeta(db, t);
    if (enforced && !names.isEmpty() && !detail::StoredAsDefined(db, change.Before(), old)) {
        // The relations' change rebuilds the table: the fields go in the same rebuild.
        after.Put(t);
        detail::RebuildTable(db, change.Before(), after, old, t, ColumnsOf(t));
        change.Commit();
        return;
    }
    if (enforced)
        detail::RebuildTables(db, change.Before(), after, {old.name});
    else
        detail::RegenerateTriggers(db, after, parents << old.name);
    if (!names.isEmpty()) {
        const detail::Schema unrelated = after;
        after.Put(t);
        if (!detail::DropColumnsInPlace(db, unrelated, after, old, t, names))
            detail::RebuildTable(db, unrelated, after, old, t, ColumnsOf(t));
    }
    change.Commit();
}

bool TableDef::StoreInFieldOrder()
{
    if (!m_impl->open || m_impl->isNew)
        throw Error(3219, QStringLiteral("Invalid operation."));
    RequireCanUpdate(m_db);
    const Table t = Current(m_db, m_impl->def.name);
    QStringList stored;
    {
        detail::Statement columns(m_db.Conn().db, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        columns.BindText(1, t.name);
        while (columns.Step())
            stored << columns.Text(0);
    }
    QStringList defined;
    for (const ColumnMeta& c : t.columns)
        defined << c.name;
    if (stored.size() != defined.size())
        return false;
    bool same = true;
    for (qsizetype i = 0; i < stored.size() && same; ++i)
        same = Same(stored[i], defined[i]);
    if (same)
        return false;
    StructureChange change(m_db.Conn());
    detail::Schema& after = change.After();
    after.Put(t);
    detail::RebuildTable(change.Db(), change.Before(), after, t, t, ColumnsOf(t));
    change.Commit();
    return true;
}

void TableDef::AlterField(const QString& name, const FieldInfo& newDefinition)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    if (m_impl->isNew) {
        Table& t = m_impl->def;
        ColumnMeta* c = t.FindColumn(name);
        if (!c)
            detail::ThrowNotFound(name);
        *c = CheckedColumn(t, newDefinition, c->name);
        return;
    }
    RequireCanUpdate(m_db);
    const detail::Schema& schema = *m_db.Conn().schema;
    const Table old = Current(m_db, m_impl->def.name);
    const ColumnMeta* found = old.Find(name);
    if (!found)
        detail::ThrowNotFound(name);
    const ColumnMeta from = *found;
    const ColumnMeta to = CheckedColumn(old, newDefinition, from.name);
    const bool renamed = to.name != from.name;
    bool related = false;
    for (const RelationInfo& r : schema.relations)
        related = related || RelationUsesField(r, old.name, from.name);
    if (related && to.type != from.type)
        throw Error(3303, QStringLiteral("Cannot delete or change field '%1'. It is part of one "
                                         "or more relationships.").arg(from.name));

    Table t = old;
    for (ColumnMeta& c : t.columns)
        if (Same(c.name, from.name))
            c = to;
    t.SortColumns();
    for (IndexInfo& ix : t.indexes)
        for (IndexFieldInfo& f : ix.fields)
            if (Same(f.name, from.name))
                f.name = to.name;
    std::vector<RelationInfo> relations = schema.relations;
    for (RelationInfo& r : relations)
        for (RelationFieldInfo& f : r.fields) {
            if (Same(r.table, old.name) && Same(f.name, from.name))
                f.name = to.name;
            if (Same(r.foreignTable, old.name) && Same(f.foreignName, from.name))
                f.foreignName = to.name;
        }
    const bool rebuild = to.type != from.type || to.size != from.size
                         || detail::SqlDefault(to) != detail::SqlDefault(from)
                         || (to.attributes & dbAutoIncrField) != (from.attributes & dbAutoIncrField);

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    QStringList retrigger{old.name};
    retrigger << detail::RelatedTables(change.Before(), old.name);
    if (renamed) {
        // Renamed in place first, so that SQLite carries the name into the indexes and the
        // foreign keys of related tables; a change of letter case goes through a spare name.
        for (const QString& n : retrigger)
            detail::DropTriggers(db, n);
        QString current = from.name;
        if (Same(from.name, to.name)) {
            const QString spare = QStringLiteral("kavro_rename_") + to.name;
            detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                                    .arg(Ident(old.name), Ident(current), Ident(spare)));
            current = spare;
        }
        detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                                .arg(Ident(old.name), Ident(current), Ident(to.name)));
    }
    detail::WriteTableMeta(db, t);
    detail::WriteRelationsMeta(db, relations);
    detail::Schema& after = change.After();
    after.Put(t);
    after.relations = relations;
    if (rebuild) {
        Table renamedOld = old;
        for (ColumnMeta& c : renamedOld.columns)
            if (Same(c.name, from.name))
                c.name = to.name;
        QStringList sources;
        for (const ColumnMeta& c : t.columns) {
            const ColumnMeta* src = renamedOld.Find(c.name);
            if (Same(c.name, to.name)) {
                ColumnMeta fromNow = from;
                fromNow.name = to.name;
                sources << ((to.attributes & dbAutoIncrField) && !(from.attributes & dbAutoIncrField)
                                ? QStringLiteral("rowid")
                                : Conversion(fromNow, to));
            } else {
                sources << (src ? Ident(src->name) : QString());
            }
        }
        detail::RebuildTable(db, change.Before(), after, renamedOld, t, sources);
    } else {
        detail::RegenerateTriggers(db, after, retrigger);
    }
    // Rows without a parent can only come from values of a related field that the change alters.
    const bool valuesKept = !rebuild
                            || (to.type == from.type && (to.type != dbText || to.size >= from.size)
                                && (to.attributes & dbAutoIncrField) == (from.attributes & dbAutoIncrField));
    change.Commit(related && !valuesKept ? retrigger : QStringList());
}

bool TableDef::AlterFields(const std::vector<FieldInfo>& newDefinitions)
{
    if (!m_impl->open || m_impl->isNew)
        throw Error(3219, QStringLiteral("Invalid operation."));
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    Table t = old;
    bool rebuild = false;
    for (const FieldInfo& d : newDefinitions) {
        const ColumnMeta* found = t.Find(d.name);
        if (!found)
            detail::ThrowNotFound(d.name);
        const ColumnMeta from = *found;
        const ColumnMeta to = CheckedColumn(t, d, from.name);
        if (to.name != from.name || to.type != from.type || to.size != from.size
            || (to.attributes & dbAutoIncrField) != (from.attributes & dbAutoIncrField))
            return false;
        for (ColumnMeta& c : t.columns)
            if (Same(c.name, from.name))
                c = to;
        t.SortColumns();
        rebuild = rebuild || detail::SqlDefault(to) != detail::SqlDefault(from);
    }
    if (newDefinitions.empty())
        return true;
    const std::vector<RelationInfo> relations = m_db.Conn().schema->relations;

    // The values stay as they are: each field keeps its type and size.
    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    QStringList retrigger{old.name};
    retrigger << detail::RelatedTables(change.Before(), old.name);
    detail::WriteTableMeta(db, t);
    detail::WriteRelationsMeta(db, relations);
    detail::Schema& after = change.After();
    after.Put(t);
    after.relations = relations;
    if (rebuild)
        detail::RebuildTable(db, change.Before(), after, old, t, ColumnsOf(t));
    else
        detail::RegenerateTriggers(db, after, retrigger);
    change.Commit();
    return true;
}

namespace {

// A value as an SQL literal.
QString ValueLiteral(const Value& v)
{
    switch (v.GetKind()) {
    case Value::Kind::Bool: return v.ToBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case Value::Kind::Short:
    case Value::Kind::Long: return QString::number(v.ToLong());
    case Value::Kind::Double: return QString::number(v.ToDouble(), 'g', 17);
    case Value::Kind::Text: return detail::Literal(v.ToText());
    default: return QStringLiteral("NULL");
    }
}

bool IsNumeric(short type)
{
    switch (type) {
    case dbBoolean: case dbByte: case dbInteger: case dbLong:
    case dbCurrency: case dbSingle: case dbDouble:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TableDef::ReplaceField(const QString& name, const FieldInfo& newDefinition, const Value& fill,
                            const Value& nullFill)
{
    return ReplaceFields({{name, newDefinition, fill, nullFill}});
}

bool TableDef::ReplaceFields(const std::vector<Replacement>& replacements)
{
    if (!m_impl->open || m_impl->isNew)
        throw Error(3219, QStringLiteral("Invalid operation."));
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    Table t = old;
    // The new fields, each with its value over the old table's field.
    std::vector<std::pair<ColumnMeta, QString>> made;
    auto madeAs = [&made](const QString& column) -> const QString* {
        for (const auto& [col, value] : made)
            if (Same(col.name, column))
                return &value;
        return nullptr;
    };
    for (const Replacement& r : replacements) {
        const ColumnMeta* found = t.Find(r.name);
        if (!found)
            detail::ThrowNotFound(r.name);
        const ColumnMeta from = *found;
        if (madeAs(from.name))
            return false;
        for (const IndexInfo& ix : t.indexes)
            if (IndexUsesField(ix, from.name))
                return false;
        for (const RelationInfo& rel : m_db.Conn().schema->relations)
            if (RelationUsesField(rel, old.name, from.name))
                return false;
        t.columns.erase(t.columns.begin() + (found - t.columns.data()));
        if (t.columns.empty())
            return false;
        const ColumnMeta to = CheckedColumn(t, r.definition);
        if (to.attributes & dbAutoIncrField)
            return false;
        t.columns.push_back(to);
        t.SortColumns();
        made.emplace_back(to, QStringLiteral("CASE WHEN %1 IS NULL THEN %2 WHEN %1 = '' THEN %3 ELSE %1 END")
                                  .arg(Ident(from.name), ValueLiteral(r.nullFill), ValueLiteral(r.fill)));
    }
    if (made.empty())
        return true;

    QStringList sources;
    for (const ColumnMeta& c : t.columns) {
        const QString* value = madeAs(c.name);
        sources << (value ? *value : Ident(c.name));
    }

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    detail::WriteTableMeta(db, t);
    detail::Schema& after = change.After();
    after.Put(t);
    detail::RebuildTable(db, change.Before(), after, old, t, sources);
    for (const auto& [to, value] : made) {
        QString broken = detail::FieldRulesBroken(t, to);
        if (IsNumeric(to.type))
            broken = (broken.isEmpty() ? QString() : broken + QStringLiteral(" OR "))
                     + QStringLiteral("(%1 IS NOT NULL AND typeof(%1) NOT IN ('integer','real'))").arg(Ident(to.name));
        if (!broken.isEmpty()) {
            detail::Statement st(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(Ident(t.name), broken));
            if (st.Step())
                return false;   // the change rolls back
        }
    }
    change.Commit();
    return true;
}

void TableDef::SetName(const QString& newName)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    const QString name = detail::StripBrackets(newName);
    detail::RequireValidName(name);
    if (m_impl->isNew) {
        m_impl->def.name = name;
        return;
    }
    RequireCanUpdate(m_db);
    const detail::Schema& schema = *m_db.Conn().schema;
    const Table old = Current(m_db, m_impl->def.name);
    if (old.name == name)
        return;
    if (const Table* other = schema.Find(name); other && !Same(other->name, old.name))
        throw Error(kErrObjectExists, QStringLiteral("Table '%1' already exists.").arg(name));

    Table t = old;
    t.name = name;
    std::vector<RelationInfo> relations = schema.relations;
    for (RelationInfo& r : relations) {
        if (Same(r.table, old.name))
            r.table = name;
        if (Same(r.foreignTable, old.name))
            r.foreignTable = name;
    }

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    QStringList retrigger = detail::RelatedTables(change.Before(), old.name);
    detail::DropTriggers(db, old.name);
    for (const QString& n : retrigger)
        detail::DropTriggers(db, n);
    QString current = old.name;
    if (Same(old.name, name)) {
        const QString spare = QStringLiteral("kavro_rename_") + name;
        detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Ident(current), Ident(spare)));
        current = spare;
    }
    if (!detail::RenameByCopy(db, current, name))
        detail::ExecRaw(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Ident(current), Ident(name)));
    detail::DeleteTableMeta(db, old.name);
    detail::WriteTableMeta(db, t);
    detail::WriteRelationsMeta(db, relations);
    detail::RenameGeneratedIndexes(db, old.name, t);
    retrigger << name;
    detail::Schema& after = change.After();
    after.Put(t, old.name);
    after.relations = relations;
    detail::RegenerateTriggers(db, after, retrigger);
    change.Commit();
    m_impl->def.name = name;
}

void TableDef::CreateIndex(const IndexInfo& index)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    if (m_impl->isNew) {
        m_impl->def.indexes.push_back(CheckedIndex(m_impl->def, index));
        return;
    }
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    const IndexInfo ix = CheckedIndex(old, index);
    Table t = old;
    t.indexes.push_back(ix);

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    if (ix.primary) {
        QStringList nulls;
        for (const IndexFieldInfo& f : ix.fields)
            nulls << Ident(f.name) + QStringLiteral(" IS NULL");
        detail::Statement st(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                     .arg(Ident(t.name), nulls.join(QStringLiteral(" OR "))));
        if (st.Step())
            throw Error(3058, QStringLiteral("Index or primary key cannot contain a Null value."));
    }
    CreateSqliteIndex(db, t, ix);
    detail::WriteTableMeta(db, t);
    detail::Schema& after = change.After();
    after.Put(t);
    detail::RegenerateTriggers(db, after, {t.name});
    change.Commit();
}

void TableDef::DeleteIndex(const QString& name)
{
    if (!m_impl->open)
        throw Error(3219, QStringLiteral("Invalid operation."));
    if (m_impl->isNew) {
        Table& t = m_impl->def;
        const IndexInfo* ix = t.FindIndex(name);
        if (!ix)
            detail::ThrowNotFound(name);
        t.indexes.erase(t.indexes.begin() + (ix - t.indexes.data()));
        return;
    }
    RequireCanUpdate(m_db);
    const Table old = Current(m_db, m_impl->def.name);
    const IndexInfo* ix = old.FindIndex(name);
    if (!ix)
        detail::ThrowNotFound(name);
    if (IndexNeededByRelation(*m_db.Conn().schema, old, *ix))
        throw Error(kErrRelationChildWithoutParent,
                    QStringLiteral("Cannot delete this index or table. It is either the current "
                                   "index or is used in a relationship."));
    Table t = old;
    t.indexes.erase(t.indexes.begin() + (ix - old.indexes.data()));

    StructureChange change(m_db.Conn());
    sqlite3* db = change.Db();
    detail::DropIndex(db, old, *ix);
    detail::WriteTableMeta(db, t);
    detail::Schema& after = change.After();
    after.Put(t);
    detail::RegenerateTriggers(db, after, {t.name});
    change.Commit();
}

} // namespace dao
