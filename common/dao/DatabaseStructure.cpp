// The structure operations of a database: its tables and relations.
#include "Database.h"

#include "ConnectionInt.h"
#include "SchemaInt.h"
#include "StatementInt.h"

#include <algorithm>

namespace dao {

using detail::Ident;
using detail::Schema;
using detail::Table;

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

const Schema& SchemaOf(const Database& db)
{
    const detail::Connection& c = db.Conn();
    if (!c.schema)
        throw Error(kErrGeneric, QStringLiteral("The database is not open."));
    return *c.schema;
}

// Whether every field of the relation, on the primary or the foreign side, is among the
// index's first `count` fields.
bool LeadsWith(const IndexInfo& ix, size_t count, const std::vector<RelationFieldInfo>& fields, bool foreignSide)
{
    for (const RelationFieldInfo& f : fields) {
        bool found = false;
        for (size_t i = 0; i < count && i < ix.fields.size(); ++i)
            found = found || Same(ix.fields[i].name, foreignSide ? f.foreignName : f.name);
        if (!found)
            return false;
    }
    return true;
}

bool HasUniqueIndexOn(const Table& t, const std::vector<RelationFieldInfo>& fields)
{
    for (const IndexInfo& ix : t.indexes)
        if ((ix.unique || ix.primary) && ix.fields.size() == fields.size()
            && LeadsWith(ix, ix.fields.size(), fields, false))
            return true;
    return false;
}

} // namespace

int Database::GetTableDefCount() const { return int(SchemaOf(*this).tables.size()); }

TableDefInfo Database::GetTableDefInfo(int index) const
{
    const Schema& s = SchemaOf(*this);
    if (index < 0 || index >= int(s.tables.size()))
        detail::ThrowNotFound(QString::number(index));
    const Table& t = s.tables[size_t(index)];
    TableDefInfo info;
    info.name = t.name;
    info.attributes = t.attributes;
    return info;
}

QStringList Database::TableNames() const
{
    QStringList names;
    for (const Table& t : SchemaOf(*this).tables)
        names << t.name;
    return names;
}

void Database::DeleteTableDef(const QString& name)
{
    detail::RequireCanUpdate(*this);
    const Schema& s = SchemaOf(*this);
    const Table* t = s.Find(name);
    if (!t)
        detail::ThrowNotFound(name);
    for (const RelationInfo& r : s.relations)
        if (Same(r.table, t->name) || Same(r.foreignTable, t->name))
            throw Error(kErrRelationChildWithoutParent,
                        QStringLiteral("Cannot delete this index or table. It is either the "
                                       "current index or is used in a relationship."));
    const QString stored = t->name;
    detail::StructureChange change(Conn());
    detail::DropTriggers(change.Db(), stored);
    // Foreign keys are off during the change: dropping deletes no related rows.
    detail::ExecRaw(change.Db(), QStringLiteral("DROP TABLE %1").arg(Ident(stored)));
    detail::DeleteTableMeta(change.Db(), stored);
    change.After().Remove(stored);
    change.Commit();
}

int Database::GetRelationCount() const { return int(SchemaOf(*this).relations.size()); }

RelationInfo Database::GetRelationInfo(int index) const
{
    const Schema& s = SchemaOf(*this);
    if (index < 0 || index >= int(s.relations.size()))
        detail::ThrowNotFound(QString::number(index));
    return s.relations[size_t(index)];
}

namespace {

// Checks a new relation against the schema and the relations already taken, and gives it
// with the stored names of its tables and fields.
RelationInfo CheckedRelation(const Schema& s, const std::vector<RelationInfo>& taken,
                             const RelationInfo& relation)
{
    RelationInfo r = relation;
    r.name = detail::StripBrackets(relation.name);
    detail::RequireValidName(r.name);
    for (const RelationInfo& other : taken)
        if (Same(other.name, r.name))
            throw Error(3012, QStringLiteral("Relationship '%1' already exists.").arg(r.name));
    const Table* parent = s.Find(relation.table);
    const Table* child = s.Find(relation.foreignTable);
    if (!parent || !child)
        detail::ThrowNotFound(parent ? relation.foreignTable : relation.table);
    r.table = parent->name;
    r.foreignTable = child->name;
    if (r.fields.empty())
        throw Error(3366, QStringLiteral("Cannot append a relation with no fields defined."));
    for (RelationFieldInfo& f : r.fields) {
        const detail::ColumnMeta* pc = parent->Find(f.name);
        const detail::ColumnMeta* cc = child->Find(f.foreignName);
        if (!pc || !cc)
            detail::ThrowNotFound(pc ? f.foreignName : f.name);
        if (pc->type != cc->type)
            throw Error(3368, QStringLiteral("Relationship must be on the same number of fields "
                                             "with the same data types."));
        f.name = pc->name;
        f.foreignName = cc->name;
    }
    if (!(r.attributes & dbRelationDontEnforce) && !HasUniqueIndexOn(*parent, r.fields))
        throw Error(3173, QStringLiteral("No unique index found for the referenced field of the "
                                         "primary table."));
    return r;
}

// Whether an index of the foreign table leads with the relation's fields, in any order.
bool IndexLeadsWith(const Table& t, const std::vector<RelationFieldInfo>& fields)
{
    return std::any_of(t.indexes.begin(), t.indexes.end(), [&](const IndexInfo& ix) {
        return ix.fields.size() >= fields.size() && LeadsWith(ix, fields.size(), fields, true);
    });
}

// The collation SQLite compares the stored column by; empty where it cannot tell.
QString ColumnCollation(sqlite3* db, const QString& table, const QString& column)
{
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(), column.toUtf8().constData(), nullptr,
                                      &collation, nullptr, nullptr, nullptr) != SQLITE_OK || !collation)
        return QString();
    return QString::fromUtf8(collation);
}

// Child rows without a parent refuse an enforced relation. Where an index of the child leads
// with its fields and each compares as its parent field does, every distinct value is looked
// up once rather than every row's.
void RequireNoOrphans(sqlite3* db, const Table& child, const RelationInfo& r)
{
    QStringList notNull, match, values, byValue;
    bool distinct = IndexLeadsWith(child, r.fields);
    for (size_t i = 0; i < r.fields.size(); ++i) {
        const RelationFieldInfo& f = r.fields[i];
        notNull << QStringLiteral("c.%1 IS NOT NULL").arg(Ident(f.foreignName));
        match << QStringLiteral("p.%1 = c.%2").arg(Ident(f.name), Ident(f.foreignName));
        values << QStringLiteral("c.%1 AS v%2").arg(Ident(f.foreignName)).arg(i);
        byValue << QStringLiteral("p.%1 = d.v%2").arg(Ident(f.name)).arg(i);
        if (distinct) {
            const QString collation = ColumnCollation(db, r.foreignTable, f.foreignName);
            distinct = !collation.isEmpty()
                && collation.compare(ColumnCollation(db, r.table, f.name), Qt::CaseInsensitive) == 0;
        }
    }
    const QString sql = distinct
        ? QStringLiteral("SELECT 1 FROM (SELECT DISTINCT %1 FROM %2 AS c WHERE %3) AS d"
                         " WHERE NOT EXISTS (SELECT 1 FROM %4 AS p WHERE %5) LIMIT 1")
              .arg(values.join(QLatin1Char(',')), Ident(r.foreignTable), notNull.join(QStringLiteral(" AND ")),
                   Ident(r.table), byValue.join(QStringLiteral(" AND ")))
        : QStringLiteral("SELECT 1 FROM %1 AS c WHERE %2 AND NOT EXISTS (SELECT 1 FROM %3 AS p WHERE %4) LIMIT 1")
              .arg(Ident(r.foreignTable), notNull.join(QStringLiteral(" AND ")), Ident(r.table),
                   match.join(QStringLiteral(" AND ")));
    detail::Statement st(db, sql);
    if (st.Step())
        throw Error(kErrRelationChildWithoutParent,
                    QStringLiteral("Cannot create this relationship and enforce referential "
                                   "integrity. Data in the table '%1' violates referential "
                                   "integrity rules: a record has no related record in table "
                                   "'%2'.").arg(r.foreignTable, r.table));
}

} // namespace

void Database::CreateRelation(const RelationInfo& relation)
{
    CreateRelations({relation});
}

void Database::CreateRelations(const std::vector<RelationInfo>& relations, size_t* failed)
{
    if (failed)
        *failed = 0;
    detail::RequireCanUpdate(*this);
    const Schema& s = SchemaOf(*this);
    if (relations.empty())
        return;
    std::vector<RelationInfo> all = s.relations;
    QStringList rebuild;   // child tables of enforced relations, each once
    std::vector<size_t> firstOf;
    detail::StructureChange change(Conn(), true);
    sqlite3* db = change.Db();
    for (size_t i = 0; i < relations.size(); ++i) {
        if (failed)
            *failed = i;
        const RelationInfo r = CheckedRelation(s, all, relations[i]);
        if (!(r.attributes & dbRelationDontEnforce)) {
            RequireNoOrphans(db, *s.Find(r.foreignTable), r);
            if (!rebuild.contains(r.foreignTable, Qt::CaseInsensitive)) {
                rebuild << r.foreignTable;
                firstOf.push_back(i);
            }
        }
        all.push_back(r);
    }
    // What fails from here on is put down to the first relation of a rebuilt table.
    if (failed && !firstOf.empty())
        *failed = firstOf.front();
    detail::WriteRelationsMeta(db, all);
    change.After().relations = all;
    // A relation that is not enforced has no foreign key and no trigger. The new ones are
    // checked above; a table whose rows stay where they are breaks no other.
    QStringList copied;
    if (!rebuild.isEmpty())
        copied = detail::RebuildTables(db, change.Before(), change.After(), rebuild, true);
    change.Commit(copied);
}

void Database::DeleteRelation(const QString& name)
{
    detail::RequireCanUpdate(*this);
    const Schema& s = SchemaOf(*this);
    const RelationInfo* found = s.FindRelation(detail::StripBrackets(name));
    if (!found)
        detail::ThrowNotFound(name);
    const RelationInfo r = *found;
    std::vector<RelationInfo> relations;
    for (const RelationInfo& other : s.relations)
        if (!Same(other.name, r.name))
            relations.push_back(other);
    const Table* child = s.Find(r.foreignTable);
    const Table childTable = child ? *child : Table();

    detail::StructureChange change(Conn(), true);
    sqlite3* db = change.Db();
    detail::WriteRelationsMeta(db, relations);
    change.After().relations = relations;
    if (child && !(r.attributes & dbRelationDontEnforce))
        detail::RebuildTables(db, change.Before(), change.After(), {childTable.name}, true);
    else
        detail::RegenerateTriggers(db, change.After(), {r.table, r.foreignTable});
    change.Commit();
}

} // namespace dao
