#include "StructureCheck.h"

#include "CheckLog.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include "dao/Declarations.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>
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

// The file's indexes of a table whose first column is the field, with their uniqueness and
// the collation of that column; the table's integer primary key (its row number) counts as a
// unique index named after it.
struct FileIndex {
    QString name;
    bool unique = false;
    QString collation;
};

std::vector<FileIndex> FileIndexesOn(dao::Database& db, const QString& table, const QString& field)
{
    std::vector<FileIndex> found;
    for (const QStringList& r : Query(db.Handle(),
                                      "SELECT l.name, l.\"unique\", (SELECT i.coll FROM pragma_index_xinfo(l.name) i"
                                      " WHERE i.seqno = 0) FROM pragma_index_list(?1) l"
                                      " WHERE (SELECT i.name FROM pragma_index_info(l.name) i"
                                      " ORDER BY i.seqno LIMIT 1) = ?2 COLLATE NOCASE",
                                      {table, field})) {
        QString name = r.value(0);
        const QString own = QStringLiteral("kavro_ix_") + table + u'.';
        if (name.startsWith(own, Qt::CaseInsensitive))
            name = name.mid(own.size());
        found.push_back({name, r.value(1) == QLatin1StringView("1"), r.value(2).toUpper()});
    }
    const auto keys = Query(db.Handle(), "SELECT name, type FROM pragma_table_info(?1) WHERE pk > 0",
                            {table});
    if (keys.size() == 1 && SameField(keys.front().value(0), field)
        && keys.front().value(1).compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) == 0)
        found.push_back({keys.front().value(0), true, QStringLiteral("BINARY")});
    return found;
}

// The rules of the file's triggers and of the layer's for each table, and the file's
// columns, read once a step.
class FileDeclarations {
public:
    explicit FileDeclarations(dao::Database& db) : m_db(db) {}
    // The file's declaration of the table's column; nullptr when it has none.
    const dao::ColumnDeclaration* Column(const QString& table, const QString& column)
    {
        if (m_columnsOf != table) {
            m_columnsOf = table;
            m_columns = dao::FileColumns(m_db, table);
        }
        for (const auto& [name, declaration] : m_columns)
            if (SameField(name, column))
                return &declaration;
        return nullptr;
    }
    const std::vector<dao::TriggerRule>& Described(const QString& table)
    {
        return Get(m_described, table, dao::DescribedTriggerRules);
    }
    const std::vector<dao::TriggerRule>& InFile(const QString& table)
    {
        return Get(m_file, table, dao::FileTriggerRules);
    }
    // The rules of one number for one field of the table, as the layer makes them (`file`
    // false) or as the file holds them.
    const std::vector<dao::TriggerRule>& Of(const QString& table, const QString& field, int number, bool file)
    {
        if (m_byFieldOf != table) {
            m_byFieldOf = table;
            for (auto* map : {&m_byField[0], &m_byField[1]})
                map->clear();
            for (int side = 0; side < 2; ++side)
                for (const dao::TriggerRule& r : side ? InFile(table) : Described(table))
                    m_byField[side][Key(r.field, r.number)].push_back(r);
        }
        static const std::vector<dao::TriggerRule> none;
        const auto it = m_byField[file ? 1 : 0].constFind(Key(field, number));
        return it == m_byField[file ? 1 : 0].constEnd() ? none : *it;
    }

private:
    using Map = std::map<QString, std::vector<dao::TriggerRule>>;
    const std::vector<dao::TriggerRule>& Get(Map& map, const QString& table,
                                             std::vector<dao::TriggerRule> (*read)(dao::Database&, const QString&))
    {
        const QString key = table.toLower();
        auto it = map.find(key);
        if (it == map.end())
            it = map.emplace(key, read(m_db, table)).first;
        return it->second;
    }
    dao::Database& m_db;
    Map m_described;
    Map m_file;
    static QString Key(const QString& field, int number) { return field.toLower() + u'#' + QString::number(number); }
    QString m_byFieldOf;
    QHash<QString, std::vector<dao::TriggerRule>> m_byField[2];
    QString m_columnsOf;
    std::vector<std::pair<QString, dao::ColumnDeclaration>> m_columns;
};

bool Contains(const std::vector<dao::TriggerRule>& rules, const dao::TriggerRule& rule)
{
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

// An identifier as the layer's trigger conditions hold it, in lower case.
QString QuotedLower(const QString& name)
{
    return u'"' + name.toLower().replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Whether the file enforces the relation: a foreign key of the foreign table on the
// primary table's field, and every rule of the triggers that the layer makes for it (the
// record of the primary table looked for on writes of the foreign table, the related records
// on changes of the primary one where nothing cascades). `fileAttributes` takes the
// relation's attributes with the cascades that the file's foreign key declares.
bool FileEnforcesRelation(dao::Database& db, FileDeclarations& rules, const schema::RelationInfo& relation,
                          const schema::RelationFieldInfo& pair, long& fileAttributes)
{
    constexpr long cascades = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
    bool keyFound = false;
    for (const QStringList& r : Query(db.Handle(),
                                      "SELECT \"table\", \"from\", \"to\", on_update, on_delete"
                                      " FROM pragma_foreign_key_list(?1)",
                                      {relation.foreignTable})) {
        if (!SameField(r.value(0), relation.table) || !SameField(r.value(1), pair.foreignName)
            || !SameField(r.value(2), pair.name))
            continue;
        const auto cascade = [](const QString& action) {
            return action.compare(QLatin1StringView("CASCADE"), Qt::CaseInsensitive) == 0;
        };
        fileAttributes = (relation.attributes & ~cascades)
                         | (cascade(r.value(3)) ? long(dao::dbRelationUpdateCascade) : 0L)
                         | (cascade(r.value(4)) ? long(dao::dbRelationDeleteCascade) : 0L);
        keyFound = true;
        if (fileAttributes == relation.attributes)
            break;
    }
    if (!keyFound)
        return false;
    // The layer's rules of this relation, told apart from those of the tables' other
    // relations by the table they look in and the field they read.
    const QString parentLookUp = QStringLiteral("from ") + QuotedLower(relation.table) + QStringLiteral(" where ");
    const QString childLookUp = QStringLiteral("from ") + QuotedLower(relation.foreignTable) + QStringLiteral(" where ")
                                + QuotedLower(pair.foreignName) + QStringLiteral(" = old.");
    bool any = false;
    for (const dao::TriggerRule& r : rules.Described(relation.foreignTable)) {
        if (r.number != 3201 || !SameField(r.field, pair.foreignName) || !r.condition.contains(parentLookUp))
            continue;
        any = true;
        if (!Contains(rules.InFile(relation.foreignTable), r))
            return false;
    }
    for (const dao::TriggerRule& r : rules.Described(relation.table)) {
        if (r.number != 3200 || !SameField(r.field, pair.name) || !r.condition.contains(childLookUp))
            continue;
        if (!Contains(rules.InFile(relation.table), r))
            return false;
    }
    return any;
}

// The rules of one kind for one field, as the layer makes them and as the file holds them;
// `reported` when they differ in a way the field's property shows: a rule the layer makes is
// missing or changed, or the file has such rules where the layer makes none.
struct FieldRules {
    std::vector<dao::TriggerRule> described;
    std::vector<dao::TriggerRule> file;
    bool reported = false;
    bool enforced = false;   // the layer makes them
    // The file's rule of the event where every event of the layer's has one; nullptr otherwise.
    const dao::TriggerRule* FileRuleEverywhere() const
    {
        const dao::TriggerRule* first = nullptr;
        for (const dao::TriggerRule& d : described) {
            const auto it = std::find_if(file.begin(), file.end(),
                                         [&](const dao::TriggerRule& f) { return f.event == d.event; });
            if (it == file.end())
                return nullptr;
            first = first ? first : &*it;
        }
        return first ? first : (file.empty() ? nullptr : &file.front());
    }
};

FieldRules RulesOf(FileDeclarations& rules, const QString& table, const QString& field, int number)
{
    FieldRules r;
    r.described = rules.Of(table, field, number, false);
    r.file = rules.Of(table, field, number, true);
    r.enforced = !r.described.empty();
    for (const dao::TriggerRule& d : r.described)
        r.reported = r.reported || !Contains(r.file, d);
    r.reported = r.reported || (!r.enforced && !r.file.empty());
    return r;
}

// The field type whose range the file's range rule checks; 0 for none.
short TypeOfRange(const dao::TriggerRule* rule)
{
    static const QRegularExpression bounds(QStringLiteral("< (-?\\d+) or .* > (-?\\d+)\\)$"));
    const auto m = rule ? bounds.match(rule->condition) : QRegularExpressionMatch();
    if (!m.hasMatch())
        return 0;
    const qint64 lo = m.captured(1).toLongLong();
    const qint64 hi = m.captured(2).toLongLong();
    if (lo == 0 && hi == 255)
        return dao::dbByte;
    if (lo == -32768 && hi == 32767)
        return dao::dbInteger;
    if (lo == -2147483648LL && hi == 2147483647LL)
        return dao::dbLong;
    return 0;
}

// The size that the file's size rule checks; 0 for none.
long SizeOfRule(const dao::TriggerRule* rule)
{
    static const QRegularExpression limit(QStringLiteral("> (\\d+)$"));
    const auto m = rule ? limit.match(rule->condition) : QRegularExpressionMatch();
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

// A default as SQLite holds it, shown as the old engine's: a text without its quotes.
QString ShownSqlDefault(const QString& value)
{
    if (value.size() >= 2 && value.front() == u'\'' && value.back() == u'\'')
        return value.mid(1, value.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return value;
}

// The lines of the properties that the file's own declarations of a field give otherwise than
// the catalog (row r) wants them: its column (declared type, collation, NOT NULL, default,
// counter) and the rules of its triggers. Properties whose line the structure tables gave
// already (`described`) are left out. False when the table of the file has no such column.
bool compareFileField(dao::TableDef& tableDef, FileDeclarations& rules, const dao::FieldInfo& field,
                      const CTableau& catalog, int row, const QString& described, QString& lines,
                      int& errorCount)
{
    const QString table = tableDef.GetName();
    const dao::ColumnDeclaration* inFile = rules.Column(table, field.name);
    if (!inFile)
        return false;
    const dao::ColumnDeclaration& file = *inFile;
    const dao::ColumnDeclaration wanted = dao::DeclaredColumn(field);
    const auto open = [&](const char* property) {
        return !described.contains(QStringLiteral("\tProperty '") + QLatin1StringView(property) + u'\'');
    };
    const bool isID = field.name == QLatin1StringView("ID");
    const long type = Number(catalog, row, 2);

    // Type: the declared type, then the range its rule checks.
    short fileType = 0, wantedType = 0;
    long fileSize = 0, wantedSize = 0;
    dao::TypeOfDeclared(file.type, fileType, fileSize);
    dao::TypeOfDeclared(wanted.type, wantedType, wantedSize);
    bool typeShown = !open("Type");
    if (!typeShown && fileType != wantedType) {
        lines += PropertyLine("Type", fieldTypeName(fileType), fieldTypeName(type));
        typeShown = true;
    }
    const FieldRules range = RulesOf(rules, table, field.name, 3349);
    if (!typeShown && range.reported) {
        lines += PropertyLine("Type", fieldTypeName(TypeOfRange(range.FileRuleEverywhere())), fieldTypeName(type));
        typeShown = true;
    }

    // Size: the declared text size, then the length its rule checks.
    if (open("Size") && !typeShown) {
        const FieldRules size = RulesOf(rules, table, field.name, 3163);
        if (fileSize != wantedSize)
            lines += PropertyLine("Size", QString::number(fileSize), catalog.GetCellText(row, 3));
        else if (size.reported)
            lines += PropertyLine("Size", QString::number(SizeOfRule(size.FileRuleEverywhere())),
                                  catalog.GetCellText(row, 3));
    }

    // Attribute: the counter.
    const long attributes = isID ? 17 : Number(catalog, row, 4);
    if (open("Attribute") && file.autoIncrement != wanted.autoIncrement)
        lines += PropertyLine("Attribute", fieldAttributeName(attributes ^ dao::dbAutoIncrField),
                              fieldAttributeName(attributes), "' is'");

    // ZeroLengthAllowed: the rule that refuses an empty text.
    const FieldRules zeroLength = RulesOf(rules, table, field.name, 3315);
    if (open("ZeroLengthAllowed") && zeroLength.reported)
        lines += PropertyLine("ZeroLengthAllowed", FlagText(zeroLength.enforced ? 1 : 0),
                              FlagText(zeroLength.enforced ? 0 : 1));

    // DefaultValue: the column's DEFAULT.
    // Two declarations that read as the same value (DEFAULT '' and none) are no difference.
    const QString fileDefault = ShownSqlDefault(file.defaultValue);
    const QString wantedDefault = isID ? QString() : catalog.GetCellText(row, 6);
    if (open("DefaultValue") && file.defaultValue != wanted.defaultValue && fileDefault != wantedDefault) {
        lines += PropertyLine("DefaultValue", ShownDefault(fileDefault), ShownDefault(wantedDefault));
        ++errorCount;
    }

    // InputRequired: the rule that refuses Null, and NOT NULL where Null is allowed.
    const FieldRules required = RulesOf(rules, table, field.name, 3314);
    if (open("InputRequired")) {
        if (required.reported)
            lines += PropertyLine("InputRequired", FlagText(required.enforced ? 0 : 1),
                                  FlagText(required.enforced ? 1 : 0));
        else if (file.notNull && !required.enforced && !isID)
            lines += PropertyLine("InputRequired", FlagText(1), FlagText(0));
    }

    // The collation of a text column, which makes '=', unique indexes and sorts ignore case.
    if (file.collation.compare(wanted.collation, Qt::CaseInsensitive) != 0)
        lines += PropertyLine("CollatingOrder", file.collation, wanted.collation);
    return true;
}

// The file's index of a field of the index catalog (row k) whose index the structure tables
// describe as the catalog wants it: its uniqueness, and the rule of the triggers that refuses
// Null in the field of a primary or required index.
void compareFileIndex(dao::TableDef& tableDef, FileDeclarations& rules, const QString& field,
                      const CTableau& indexCatalog, int row, int& errorCount, QString& log)
{
    const QString table = tableDef.GetName();
    const bool unique = indexCatalog.GetCellFlag(row, 5) || indexCatalog.GetCellFlag(row, 4);
    const auto indexes = FileIndexesOn(tableDef.GetDatabase(), table, field);
    if (indexes.empty()) {
        log += entry::MissingIndex(table, field);
        ++errorCount;
        return;
    }
    QString lines;
    const auto same = std::find_if(indexes.begin(), indexes.end(), [&](const FileIndex& ix) { return ix.unique == unique; });
    const FileIndex& index = same == indexes.end() ? indexes.front() : *same;
    if (same == indexes.end()) {
        lines += QStringLiteral("\tProperty 'Unique values' is '") + IndexFlagText(index.unique)
                 + QStringLiteral("' but should be '") + IndexFlagText(unique) + QStringLiteral("'\n");
        ++errorCount;
    }
    const FieldRules required = RulesOf(rules, table, field, 3058);
    if (required.reported) {
        lines += QStringLiteral("\tProperty 'Required' is '") + IndexFlagText(!required.enforced)
                 + QStringLiteral("' but should be '") + IndexFlagText(required.enforced) + QStringLiteral("'\n");
        ++errorCount;
    }
    // Its collation, which decides whether 'Red' and 'RED' are one value to it.
    const QString collation = dao::DeclaredColumn(tableDef.GetFieldInfo(field)).collation;
    if (index.collation.compare(collation, Qt::CaseInsensitive) != 0) {
        lines += QStringLiteral("\tProperty 'CollatingOrder' is '") + index.collation
                 + QStringLiteral("' but should be '") + collation + QStringLiteral("'\n");
        ++errorCount;
    }
    if (!lines.isEmpty())
        log += entry::Index(table, index.name, field, lines);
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
    // Every missing table is reported and counted; any of them ends the run after the list.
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
    FileDeclarations rules(db);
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
        } else if (!(want.attributes & dao::dbRelationDontEnforce)) {
            long fileAttributes = want.attributes;
            if (!FileEnforcesRelation(db, rules, want, pair, fileAttributes)) {
                // Described, but the file's foreign key or trigger is gone.
                ++errorCount;
                log += entry::MissingRelation(want.name, want.table, want.foreignTable, pair.name,
                                              pair.foreignName);
            } else if (fileAttributes != want.attributes) {
                // The file's foreign key cascades otherwise than described.
                ++errorCount;
                log += entry::RelationAttributes(match->name, fileAttributes, want.attributes);
            }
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
    FileDeclarations rules(tableDef.GetDatabase());
    bool result = true;
    for (int r = 0; r < fieldRows; ++r) {
        const QString name = fields.GetCellText(r, 1);
        const QString bare = name.mid(1, name.size() - 2);
        QString comparison;
        bool described = true;
        bool inFile = true;
        try {
            const dao::FieldInfo info = tableDef.GetFieldInfo(name);
            comparison = compareFieldProperties(fields, r, info, errorCount);
            // What the structure tables describe must be declared in the file as they say.
            QString lines;
            inFile = compareFileField(tableDef, rules, info, fields, r, comparison, lines, errorCount);
            if (!lines.isEmpty())
                comparison += (comparison.contains(u'\n') ? QString() : QStringLiteral("\n")) + lines;
        } catch (const dao::Error& e) {
            log += entry::MissingField(table, bare, e.Description());
            ++errorCount;
            described = false;
        }
        if (!comparison.isEmpty() && comparison != name) {
            log += entry::Field(table, comparison);
            ++errorCount;
        }
        if (described && !inFile) {
            log += entry::MissingField(table, bare,
                                       QStringLiteral("The table of the database file has no column of "
                                                      "this name."));
            ++errorCount;
        }
        for (int k = 0; k < indexRows; ++k) {
            if (Bracketed(indexes.GetCellText(k, 1)) != name)
                continue;
            const int before = errorCount;
            result = compareFieldIndex(tableDef, indexes.GetCellText(k, 1), indexes, k,
                                       errorCount, log);
            if (described && errorCount == before)
                compareFileIndex(tableDef, rules, indexes.GetCellText(k, 1), indexes, k, errorCount, log);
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
