#include "StructureCheck.h"

#include "CheckLog.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <sqlite3.h>

namespace check {

namespace {

bool SameField(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Bracketed(const QString& name)
{
    return u'[' + name + u']';
}

long Number(const CTableau& t, int row, int column)
{
    return t.GetCellText(row, column).trimmed().toLong();
}

QString FlagText(long value)
{
    switch (value) {
    case 1: return QStringLiteral("TRUE");
    case 0: return QStringLiteral("FALSE");
    default: return QStringLiteral("Invalid value");
    }
}

QString IndexFlagText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString ShownDefault(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("empty") : value;
}

QString PropertyLine(const char* property, const QString& actual, const QString& expected,
                     const char* is = "' is '")
{
    return QStringLiteral("\tProperty '") + QLatin1StringView(property) + QLatin1StringView(is)
           + actual + QStringLiteral("' but should be '") + expected + QStringLiteral("'\n");
}

// --- The file's own SQLite objects, which other SQLite tools can change behind the
// structure tables' back. SQLite's own objects (sqlite_*) are not looked at as tables.

// Runs a query with text parameters; each row's columns as texts.
std::vector<QStringList> Query(sqlite3* db, const char* sql, const QStringList& parameters = {})
{
    std::vector<QStringList> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return rows;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray utf8 = parameters[i].toUtf8();
        sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    return rows;
}

bool FileHasTable(dao::Database& db, const QString& table)
{
    return !Query(db.Handle(),
                  "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"
                  " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                  {table})
                .empty();
}

bool FileHasColumn(dao::Database& db, const QString& table, const QString& column)
{
    return !Query(db.Handle(), "SELECT 1 FROM pragma_table_info(?1) WHERE name=?2 COLLATE NOCASE",
                  {table, column})
                .empty();
}

// The file's indexes of a table whose first column is the field, with their uniqueness; the
// table's integer primary key (its row number) counts as a unique index named after it.
std::vector<std::pair<QString, bool>> FileIndexesOn(dao::Database& db, const QString& table,
                                                    const QString& field)
{
    std::vector<std::pair<QString, bool>> found;
    for (const QStringList& r : Query(db.Handle(),
                                      "SELECT l.name, l.\"unique\" FROM pragma_index_list(?1) l"
                                      " WHERE (SELECT i.name FROM pragma_index_info(l.name) i"
                                      " ORDER BY i.seqno LIMIT 1) = ?2 COLLATE NOCASE",
                                      {table, field})) {
        QString name = r.value(0);
        const QString own = QStringLiteral("kavro_ix_") + table + u'.';
        if (name.startsWith(own, Qt::CaseInsensitive))
            name = name.mid(own.size());
        found.emplace_back(name, r.value(1) == QLatin1StringView("1"));
    }
    const auto keys = Query(db.Handle(), "SELECT name, type FROM pragma_table_info(?1) WHERE pk > 0",
                            {table});
    if (keys.size() == 1 && SameField(keys.front().value(0), field)
        && keys.front().value(1).compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) == 0)
        found.emplace_back(keys.front().value(0), true);
    return found;
}

// Whether the file enforces the relation: a foreign key of the foreign table on the
// primary table's field with the relation's cascades, and triggers of the foreign table
// that look for the record of the primary table on insert and on update.
bool FileEnforcesRelation(dao::Database& db, const schema::RelationInfo& relation,
                          const schema::RelationFieldInfo& pair)
{
    const QString update = (relation.attributes & dao::dbRelationUpdateCascade)
                               ? QStringLiteral("CASCADE") : QString();
    const QString remove = (relation.attributes & dao::dbRelationDeleteCascade)
                               ? QStringLiteral("CASCADE") : QString();
    bool keyFound = false;
    for (const QStringList& r : Query(db.Handle(),
                                      "SELECT \"table\", \"from\", \"to\", on_update, on_delete"
                                      " FROM pragma_foreign_key_list(?1)",
                                      {relation.foreignTable})) {
        const auto cascades = [](const QString& action, const QString& wanted) {
            const bool cascade = action.compare(QLatin1StringView("CASCADE"), Qt::CaseInsensitive) == 0;
            return cascade == !wanted.isEmpty();
        };
        if (SameField(r.value(0), relation.table) && SameField(r.value(1), pair.foreignName)
            && SameField(r.value(2), pair.name) && cascades(r.value(3), update)
            && cascades(r.value(4), remove)) {
            keyFound = true;
            break;
        }
    }
    if (!keyFound)
        return false;
    const QString primary = u'"' + QString(relation.table).replace(u'"', QStringLiteral("\"\"")) + u'"';
    const QString value = QStringLiteral("NEW.\"") + QString(pair.foreignName).replace(u'"', QStringLiteral("\"\""))
                          + u'"';
    bool onInsert = false;
    bool onUpdate = false;
    for (const QStringList& r : Query(db.Handle(),
                                      "SELECT sql FROM sqlite_master WHERE type='trigger'"
                                      " AND tbl_name=?1 COLLATE NOCASE",
                                      {relation.foreignTable})) {
        const QString& sql = r.value(0);
        if (!sql.contains(primary, Qt::CaseInsensitive) || !sql.contains(value, Qt::CaseInsensitive))
            continue;
        const QString head = sql.left(sql.indexOf(QLatin1StringView(" BEGIN "), 0, Qt::CaseInsensitive));
        onInsert = onInsert || head.contains(QLatin1StringView(" INSERT "), Qt::CaseInsensitive);
        onUpdate = onUpdate || head.contains(QLatin1StringView(" UPDATE "), Qt::CaseInsensitive);
    }
    return onInsert && onUpdate;
}

// The file's column of a catalog field that the structure tables describe.
void compareFileColumn(dao::TableDef& tableDef, const QString& field, int& errorCount, QString& log)
{
    if (FileHasColumn(tableDef.GetDatabase(), tableDef.GetName(), field))
        return;
    log += entry::MissingField(tableDef.GetName(), field,
                               QStringLiteral("The table of the database file has no column of "
                                              "this name."));
    ++errorCount;
}

// The file's index of a field of the index catalog (row k) whose index the structure tables
// describe as the catalog wants it.
void compareFileIndex(dao::TableDef& tableDef, const QString& field, const CTableau& indexCatalog,
                      int row, int& errorCount, QString& log)
{
    const QString table = tableDef.GetName();
    const bool unique = indexCatalog.GetCellFlag(row, 5) || indexCatalog.GetCellFlag(row, 4);
    const auto indexes = FileIndexesOn(tableDef.GetDatabase(), table, field);
    if (indexes.empty()) {
        log += entry::MissingIndex(table, field);
        ++errorCount;
        return;
    }
    for (const auto& ix : indexes)
        if (ix.second == unique)
            return;
    log += entry::Index(table, indexes.front().first, field,
                        QStringLiteral("\tProperty 'Unique values' is '")
                            + IndexFlagText(indexes.front().second)
                            + QStringLiteral("' but should be '") + IndexFlagText(unique)
                            + QStringLiteral("'\n"));
    ++errorCount;
}

} // namespace

StructureCheckResult CheckDatabaseStructure(const QString& databasePath)
{
    StructureCheckResult result;
    dao::Database db;
    try {
        db.Open(databasePath, /*exclusive=*/true, /*readOnly=*/true);
    } catch (const dao::Error& e) {
        result.aborted = true;
        result.entries = entry::DatabaseOpen(databasePath, e.Description());
        result.messages << result.entries;
        return result;
    }

    QStringList tables;
    std::vector<schema::RelationInfo> relations;
    std::vector<schema::RelationFieldInfo> relationFields;
    if (checkTablesPresent(db, tables, result.errorCount, result.entries)
        && compareRelations(db, relations, relationFields, result.errorCount, result.entries)) {
        for (const QString& name : tables) {
            CTabDef tableDef(db);
            try {
                tableDef.Open(Bracketed(name));
            } catch (const dao::Error& e) {
                const QString text = entry::TableDefinition(name, e.Description());
                result.entries += text;
                result.messages << text;
                break;
            }
            const bool good = compareTableFields(tableDef, result.errorCount, result.entries);
            tableDef.Close();
            if (!good)
                break;
        }
    }
    db.Close();
    return result;
}

bool checkTablesPresent(dao::Database& db, QStringList& tableList, int& errorCount, QString& log)
{
    CDBStructureFunctions::AllTableNames(tableList);
    bool allThere = true;
    for (const QString& name : tableList) {
        if (CDBStructureFunctions::TableExists(db, name) && FileHasTable(db, name))
            continue;
        log += entry::MissingTable(name);
        ++errorCount;
        allThere = false;
    }
    return allThere;
}

bool compareRelations(dao::Database& db, std::vector<schema::RelationInfo>& relations,
                      std::vector<schema::RelationFieldInfo>& relationFields, int& errorCount,
                      QString& log)
{
    if (CDBStructureFunctions::ExpectedRelations(relations, relationFields) <= 0)
        return false;
    const int count = db.GetRelationCount();
    if (count == 0) {
        log += entry::NoRelations(int(relations.size()));
        errorCount += int(relations.size());
        return false;
    }
    std::vector<dao::RelationInfo> present;
    present.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        present.push_back(db.GetRelationInfo(i));

    for (size_t i = 0; i < relations.size(); ++i) {
        const schema::RelationInfo& want = relations[i];
        const schema::RelationFieldInfo& pair = relationFields[i];
        const dao::RelationInfo* match = nullptr;
        for (const dao::RelationInfo& r : present) {
            if (r.table == want.table && r.foreignTable == want.foreignTable && !r.fields.empty()
                && SameField(r.fields.front().name, pair.name)
                && SameField(r.fields.front().foreignName, pair.foreignName)) {
                match = &r;
                break;
            }
        }
        if (!match) {
            ++errorCount;
            log += entry::MissingRelation(want.name, want.table, want.foreignTable, pair.name,
                                          pair.foreignName);
            continue;
        }
        if (match->attributes != want.attributes) {
            ++errorCount;
            log += entry::RelationAttributes(match->name, match->attributes, want.attributes);
        } else if (!(want.attributes & dao::dbRelationDontEnforce)
                   && !FileEnforcesRelation(db, want, pair)) {
            // Described, but the file's foreign key or trigger is gone.
            ++errorCount;
            log += entry::MissingRelation(want.name, want.table, want.foreignTable, pair.name,
                                          pair.foreignName);
        }
        if (int(match->fields.size()) != want.numberOfFields) {
            ++errorCount;
            log += entry::RelationFieldCount(match->name, int(match->fields.size()),
                                             want.numberOfFields);
        }
    }
    return true;
}

bool compareTableFields(dao::TableDef& tableDef, int& errorCount, QString& log)
{
    const QString table = tableDef.GetName();
    CTableau fields;
    CTableau indexes;
    const int fieldRows = CDBStructureFunctions::FieldCatalogByTable(table, fields, 3);
    const int indexRows = CDBStructureFunctions::IndexCatalogByTable(table, indexes);
    bool result = true;
    for (int r = 0; r < fieldRows; ++r) {
        const QString name = fields.GetCellText(r, 1);
        const QString bare = name.mid(1, name.size() - 2);
        QString comparison;
        bool described = true;
        try {
            const dao::FieldInfo info = tableDef.GetFieldInfo(name);
            comparison = compareFieldProperties(fields, r, info, errorCount);
        } catch (const dao::Error& e) {
            log += entry::MissingField(table, bare, e.Description());
            ++errorCount;
            described = false;
        }
        if (!comparison.isEmpty() && comparison != name) {
            log += entry::Field(table, comparison);
            ++errorCount;
        }
        // What the structure tables describe must be in the file too.
        if (described)
            compareFileColumn(tableDef, bare, errorCount, log);
        for (int k = 0; k < indexRows; ++k) {
            if (Bracketed(indexes.GetCellText(k, 1)) != name)
                continue;
            const int before = errorCount;
            result = compareFieldIndex(tableDef, indexes.GetCellText(k, 1), indexes, k,
                                       errorCount, log);
            if (described && errorCount == before)
                compareFileIndex(tableDef, indexes.GetCellText(k, 1), indexes, k, errorCount, log);
            break;
        }
    }
    return result;
}

QString compareFieldProperties(const CTableau& catalog, int row, const dao::FieldInfo& field,
                               int& errorCount)
{
    const bool isID = field.name == QLatin1StringView("ID");
    QString lines;

    const long type = Number(catalog, row, 2);
    if (field.type != type)
        lines += PropertyLine("Type", fieldTypeName(field.type), fieldTypeName(type));

    if (field.size != Number(catalog, row, 3))
        lines += PropertyLine("Size", QString::number(field.size), catalog.GetCellText(row, 3));

    const long attributes = isID ? 17 : Number(catalog, row, 4);
    if (field.attributes != attributes)
        lines += PropertyLine("Attribute", fieldAttributeName(field.attributes),
                              fieldAttributeName(attributes), "' is'");

    const long zeroLength = Number(catalog, row, 5);
    const long actualZeroLength = field.allowZeroLength ? 1 : 0;
    if (actualZeroLength != zeroLength)
        lines += PropertyLine("ZeroLengthAllowed", FlagText(actualZeroLength), FlagText(zeroLength));

    const QString defaultValue = isID ? QString() : catalog.GetCellText(row, 6);
    if (field.defaultValue != defaultValue) {
        lines += PropertyLine("DefaultValue", ShownDefault(field.defaultValue),
                              ShownDefault(defaultValue));
        ++errorCount;
    }

    const long required = Number(catalog, row, 7);
    const long actualRequired = field.required ? 1 : 0;
    if (actualRequired != required)
        lines += PropertyLine("InputRequired", FlagText(actualRequired), FlagText(required));
    if (required != 0 && required != 1)
        ++errorCount;

    const QString name = Bracketed(field.name);
    return lines.isEmpty() ? name : name + u'\n' + lines;
}

bool compareFieldIndex(dao::TableDef& tableDef, const QString& fieldName,
                       const CTableau& catalog, int row, int& errorCount, QString& log)
{
    const QString table = tableDef.GetName();
    const int count = tableDef.GetIndexCount();
    if (count == 0) {
        log += entry::NoIndex(table, fieldName);
        ++errorCount;
        return true;
    }
    bool result = true;
    QString lastField;
    for (int i = 0; i < count; ++i) {
        dao::IndexInfo index;
        try {
            index = tableDef.GetIndexInfo(i);
            lastField = index.fields.empty() ? QString() : index.fields.front().name;
        } catch (const dao::Error& e) {
            log += entry::IndexInformation(table, lastField, e.Description());
            ++errorCount;
            result = false;
        }
        if (!result || index.fields.empty() || !SameField(index.fields.front().name, fieldName))
            continue;
        struct Flag {
            const char* property;
            bool actual;
            bool expected;
        };
        const Flag flags[] = {
            {"Descending order", index.fields.front().descending, catalog.GetCellFlag(row, 2)},
            {"Primary key", index.primary, catalog.GetCellFlag(row, 4)},
            {"Unique values", index.unique, catalog.GetCellFlag(row, 5)},
            {"Clustered", index.clustered, catalog.GetCellFlag(row, 6)},
            {"Ignore nulls", index.ignoreNulls, catalog.GetCellFlag(row, 7)},
            {"Required", index.required, catalog.GetCellFlag(row, 8)},
        };
        QString lines;
        for (const Flag& f : flags) {
            if (f.actual == f.expected)
                continue;
            lines += QStringLiteral("\tProperty '") + QLatin1StringView(f.property)
                     + QStringLiteral("' is '") + IndexFlagText(f.actual)
                     + QStringLiteral("' but should be '") + IndexFlagText(f.expected)
                     + QStringLiteral("'\n");
            ++errorCount;
        }
        if (!lines.isEmpty())
            log += entry::Index(table, index.name, fieldName, lines);
        return result;
    }
    log += entry::MissingIndex(table, fieldName);
    ++errorCount;
    return result;
}

} // namespace check
