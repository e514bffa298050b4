#include "CatalogConformity.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "schema/Catalog.h"
#include "schema/CatalogDefinition.h"
#include "schema/DBStructureFunctions.h"
#include "schema/FieldDefault.h"

#include <QSet>

#include <functional>
#include <optional>
#include <vector>

namespace update {

namespace {

bool Same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Bracketed(const QString& name)
{
    return u'[' + name + u']';
}

// Runs the change in a nested transaction; true when it held.
bool Attempt(dao::Database& db, const std::function<void()>& change)
{
    db.BeginTrans();
    try {
        change();
        db.CommitTrans();
        return true;
    } catch (const dao::Error&) {
        db.Rollback();
        return false;
    }
}

// The field of that name (any letter case), or none.
std::optional<dao::FieldInfo> FieldOf(const dao::TableDef& td, const QString& name)
{
    try {
        return td.GetFieldInfo(name);
    } catch (const dao::Error&) {
        return std::nullopt;
    }
}

std::vector<dao::IndexInfo> IndexesOf(const dao::TableDef& td)
{
    std::vector<dao::IndexInfo> out;
    for (int i = 0; i < td.GetIndexCount(); ++i)
        out.push_back(td.GetIndexInfo(i));
    return out;
}

bool IndexesField(const dao::IndexInfo& ix, const QString& field)
{
    return ix.fields.size() == 1 && Same(ix.fields.front().name, field);
}

bool SameProperties(const dao::IndexInfo& a, const dao::IndexInfo& b)
{
    return a.primary == b.primary && a.unique == b.unique && a.required == b.required
           && a.ignoreNulls == b.ignoreNulls && a.clustered == b.clustered
           && a.fields.front().descending == b.fields.front().descending;
}

bool IsText(const dao::FieldInfo& f)
{
    return f.type == dao::dbText || f.type == dao::dbMemo;
}

// Whether some row holds a value the definition refuses.
bool HasRefusedValues(dao::Database& db, const QString& table, const dao::FieldInfo& f)
{
    QStringList refused;
    if (f.required)
        refused << Bracketed(f.name) + QStringLiteral(" IS NULL");
    if (!f.allowZeroLength && IsText(f))
        refused << Bracketed(f.name) + QStringLiteral("=''");
    if (refused.isEmpty())
        return false;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Bracketed(table), refused.join(QStringLiteral(" OR "))),
            dao::dbReadOnly);
    return rs.GetFieldValue(0).ToLong() > 0;
}

// `filled`: the field's refused values were given its default with the other fields' of the
// table (FillBeforeConforming), so its rows are not written again here.
void ConformField(dao::Database& db, dao::TableDef& td, const QString& table, const dao::FieldInfo& now,
                  dao::FieldInfo target, bool filled)
{
    target.name = now.name;
    target.ordinalPosition = now.ordinalPosition;
    const std::optional<dao::Value> data = schema::DefaultData(target);
    if (data && !data->IsNull() && !filled) {
        const QString literal = schema::SqlLiteral(*data);
        if (target.required && !now.required)
            db.Execute(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %2 IS NULL")
                           .arg(Bracketed(table), Bracketed(now.name), literal));
        if (!target.allowZeroLength && now.allowZeroLength && IsText(now))
            db.Execute(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %2=''")
                           .arg(Bracketed(table), Bracketed(now.name), literal));
    }
    if (HasRefusedValues(db, table, target))
        throw dao::Error(target.required ? dao::kErrRequired : dao::kErrZeroLength,
                         QStringLiteral("Values the definition refuses."));
    td.AlterField(now.name, target);
}

// The values that the catalog's rules will refuse (Null in a field it makes required, an
// empty text where it forbids them) take their field's default, for all the fields of the
// table in one statement. Where the rows refuse that, nothing is changed here and each
// field is filled on its own as it is conformed. The names (in lower case) of the fields
// filled here.
QSet<QString> FillBeforeConforming(dao::Database& db, const dao::TableDef& td, const schema::TableInfo& table)
{
    QStringList sets, where;
    QSet<QString> written;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const schema::FieldRow& row = table.fields[i];
        if (row.IsComputed())
            continue;
        const dao::FieldInfo target = schema::FieldDefinition(row, short(i));
        const std::optional<dao::FieldInfo> now = FieldOf(td, target.name);
        if (!now || now->type != target.type || now->size != target.size)
            continue;
        const std::optional<dao::Value> data = schema::DefaultData(target);
        if (!data || data->IsNull())
            continue;
        const QString column = Bracketed(now->name);
        QStringList refused;
        if (target.required && !now->required)
            refused << column + QStringLiteral(" IS NULL");
        if (!target.allowZeroLength && now->allowZeroLength && IsText(*now))
            refused << column + QStringLiteral("=''");
        if (refused.isEmpty())
            continue;
        const QString condition = refused.join(QStringLiteral(" OR "));
        const QString value =
            QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(condition, schema::SqlLiteral(*data), column);
        sets << column + u'=' + value;
        where << condition;
        written.insert(now->name.toLower());
    }
    if (sets.isEmpty())
        return {};
    const bool done = Attempt(db, [&] {
        db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(Bracketed(table.Name()), sets.join(u','), where.join(QStringLiteral(" OR "))),
                   dao::dbFailOnError);
    });
    return done ? written : QSet<QString>{};
}

QSet<QString> FillBeforeConforming(dao::Database& db, const schema::TableInfo& table)
{
    dao::TableDef td(db);
    td.Open(table.Name());
    return FillBeforeConforming(db, td, table);
}

// Whether ConformField writes rows for the field (a fill of the values its rules will refuse).
bool WritesRows(const dao::FieldInfo& now, const dao::FieldInfo& target, bool filled)
{
    const std::optional<dao::Value> data = schema::DefaultData(target);
    if (!data || data->IsNull() || filled)
        return false;
    return (target.required && !now.required) || (!target.allowZeroLength && now.allowZeroLength && IsText(now));
}

// Whether ConformField changes the field from `now` to the catalog's `target`: the same type
// and size, and another attribute, zero-length rule, required flag or (but for a counter)
// default. A counter keeps its default in `target`.
bool ChangesInPlace(const dao::FieldInfo& now, dao::FieldInfo& target)
{
    const bool counter = (target.attributes & dao::dbAutoIncrField) != 0;
    if (now.type != target.type || now.size != target.size
        || (now.attributes == target.attributes && now.allowZeroLength == target.allowZeroLength
            && now.required == target.required && (counter || now.defaultValue == target.defaultValue)))
        return false;
    if (counter)
        target.defaultValue = now.defaultValue;
    return true;
}

// The fields of the table that ConformField changes, as ConformFields finds them, in one
// structure change (one rebuild of the table): true where that held. It applies where every
// field of the table that the catalog changes goes to ConformField and none of them writes
// rows, so that nothing but reads comes between the changes one after the other; where one
// of them is refused, nothing is changed here.
bool ConformFieldsTogether(dao::Database& db, dao::TableDef& td, const schema::TableInfo& table,
                           const QSet<QString>& filled)
{
    const QString name = table.Name();
    std::vector<std::pair<dao::FieldInfo, dao::FieldInfo>> changes;   // now, target
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const schema::FieldRow& row = table.fields[i];
        if (row.IsComputed())
            continue;
        dao::FieldInfo target = schema::FieldDefinition(row, short(i));
        const bool counter = (target.attributes & dao::dbAutoIncrField) != 0;
        const std::optional<dao::FieldInfo> now = FieldOf(td, target.name);
        if (!now) {
            if (counter)
                return false;
            continue;
        }
        if (ChangesInPlace(*now, target)) {
            target.name = now->name;
            target.ordinalPosition = now->ordinalPosition;
            if (WritesRows(*now, target, filled.contains(now->name.toLower())))
                return false;
            changes.emplace_back(*now, target);
        }
    }
    if (changes.size() < 2)
        return false;
    return Attempt(db, [&] {
        std::vector<dao::FieldInfo> targets;
        for (const auto& [now, target] : changes) {
            if (HasRefusedValues(db, name, target))
                throw dao::Error(target.required ? dao::kErrRequired : dao::kErrZeroLength,
                                 QStringLiteral("Values the definition refuses."));
            targets.push_back(target);
        }
        if (!td.AlterFields(targets))
            throw dao::Error(3219, QStringLiteral("Invalid operation."));
    });
}

// `filled`: what FillBeforeConforming gave for the table.
void ConformFields(dao::Database& db, const schema::TableInfo& table, const QSet<QString>& filled, QStringList& kept)
{
    const QString name = table.Name();
    dao::TableDef td(db);
    td.Open(name);
    if (ConformFieldsTogether(db, td, table, filled)) {
        td.Close();
        return;
    }
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const schema::FieldRow& row = table.fields[i];
        if (row.IsComputed())
            continue;
        dao::FieldInfo target = schema::FieldDefinition(row, short(i));
        const bool counter = (target.attributes & dao::dbAutoIncrField) != 0;
        const std::optional<dao::FieldInfo> now = FieldOf(td, target.name);
        bool held = true;
        if (!now) {
            // Only the counter is added: it numbers the rows there.
            if (counter)
                held = Attempt(db, [&] { td.CreateField(target); });
        } else if (ChangesInPlace(*now, target)) {
            held = Attempt(db, [&] {
                ConformField(db, td, name, *now, target, filled.contains(now->name.toLower()));
            });
        }
        if (!held)
            kept << name + u'.' + target.name;
    }
    td.Close();
}

void ConformIndexes(dao::Database& db, const schema::TableInfo& table, QStringList& kept)
{
    const QString name = table.Name();
    dao::TableDef td(db);
    td.Open(name);
    auto fieldPresent = [&](const QString& field) { return FieldOf(td, field).has_value(); };
    // The primary keys last, so that a key the catalog gives another field is gone first.
    for (const bool primaryPass : {false, true}) {
        for (const schema::IndexRow& row : table.indexes) {
            if (row.primary != primaryPass || row.fieldCount != 1 || !fieldPresent(row.Field()))
                continue;
            const dao::IndexInfo target = schema::IndexDefinition(row);
            std::optional<dao::IndexInfo> now;
            for (const dao::IndexInfo& ix : IndexesOf(td))
                if (IndexesField(ix, row.Field()))
                    now = ix;
            if (now && SameProperties(*now, target))
                continue;
            bool nameTaken = false;
            for (const dao::IndexInfo& ix : IndexesOf(td))
                nameTaken = nameTaken || (Same(ix.name, target.name) && !(now && Same(ix.name, now->name)));
            if (nameTaken) {
                kept << name + u'.' + row.Field();
                continue;
            }
            const bool held = Attempt(db, [&] {
                // A unique stand-in keeps the relations on the field covered meanwhile.
                dao::IndexInfo standIn = target;
                standIn.name = QStringLiteral("Conforming") + row.Field();
                standIn.primary = false;
                const bool needsStandIn = now && (now->unique || now->primary) && target.unique;
                if (needsStandIn)
                    td.CreateIndex(standIn);
                if (now)
                    td.DeleteIndex(now->name);
                td.CreateIndex(target);
                if (needsStandIn)
                    td.DeleteIndex(standIn.name);
            });
            if (!held)
                kept << name + u'.' + row.Field();
        }
    }
    // Plain indexes the catalog does not hold on their field.
    for (const dao::IndexInfo& ix : IndexesOf(td)) {
        if (ix.primary || ix.unique || ix.fields.empty())
            continue;
        bool catalogued = false;
        for (const schema::IndexRow& row : table.indexes)
            catalogued = catalogued || Same(row.Field(), ix.fields.front().name) || Same(row.Name(), ix.name);
        if (!catalogued && !Attempt(db, [&] { td.DeleteIndex(ix.name); }))
            kept << name + u'.' + ix.fields.front().name;
    }
    td.Close();
}

// Rows carried from older layouts may hold Null in a field that a step created required
// (the old engine let such rows stand and refused their next write): each gets the field's
// default. One statement for the table; where the rows refuse it, one for each field, and a
// field whose rows still refuse it keeps its Nulls.
void FillRequiredNulls(dao::Database& db, const QString& table)
{
    struct Fill {
        QString column;
        QString literal;
    };
    std::vector<Fill> fills;
    {
        dao::TableDef td(db);
        td.Open(table);
        for (int i = 0; i < td.GetFieldCount(); ++i) {
            const dao::FieldInfo f = td.GetFieldInfo(i);
            if (!f.required || (f.attributes & dao::dbAutoIncrField))
                continue;
            const std::optional<dao::Value> data = schema::DefaultData(f);
            if (data && !data->IsNull())
                fills.push_back({Bracketed(f.name), schema::SqlLiteral(*data)});
        }
        td.Close();
    }
    if (fills.empty())
        return;
    QStringList nulls;
    for (const Fill& f : fills)
        nulls << f.column + QStringLiteral(" IS NULL");
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot,
                QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                    .arg(Bracketed(table), nulls.join(QStringLiteral(" OR "))),
                dao::dbReadOnly);
        if (rs.GetFieldValue(0).ToLong() == 0)
            return;
    }
    QStringList sets;
    for (const Fill& f : fills)
        sets << QStringLiteral("%1=coalesce(%1,%2)").arg(f.column, f.literal);
    const bool whole = Attempt(db, [&] {
        db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(Bracketed(table), sets.join(u','), nulls.join(QStringLiteral(" OR "))),
                   dao::dbFailOnError);
    });
    if (whole)
        return;
    for (const Fill& f : fills)
        Attempt(db, [&] {
            db.Execute(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %2 IS NULL").arg(Bracketed(table), f.column, f.literal),
                       dao::dbFailOnError);
        });
}

} // namespace

QStringList ConformToCatalog(dao::Database& db)
{
    // Rows are written before the structure changes and after them, each time for all the
    // tables: a write of rows makes the triggers that the structure changes before it left to
    // be made, so that one write between changes of each table would make them again and again.
    QStringList kept;
    std::vector<std::pair<const schema::TableInfo*, QSet<QString>>> present;
    for (const schema::TableInfo* table : schema::Tables())
        if (CDBStructureFunctions::TableExists(db, table->Name()))
            present.emplace_back(table, FillBeforeConforming(db, *table));
    for (const auto& [table, filled] : present) {
        ConformFields(db, *table, filled, kept);
        ConformIndexes(db, *table, kept);
    }
    const QStringList tables = db.TableNames();
    for (const QString& table : tables)
        FillRequiredNulls(db, table);
    // Fields created at a position among the others are stored after them until a rebuild:
    // each table is stored in the order its structure lists.
    for (const QString& table : tables) {
        dao::TableDef td(db);
        td.Open(table);
        td.StoreInFieldOrder();
        td.Close();
    }
    return kept;
}

} // namespace update
