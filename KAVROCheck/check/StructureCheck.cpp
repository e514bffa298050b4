#include "StructureCheck.h"

#include "CheckLog.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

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
        if (CDBStructureFunctions::TableExists(db, name))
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
        QString comparison;
        try {
            const dao::FieldInfo info = tableDef.GetFieldInfo(name);
            comparison = compareFieldProperties(fields, r, info, errorCount);
        } catch (const dao::Error& e) {
            log += entry::MissingField(table, name.mid(1, name.size() - 2), e.Description());
            ++errorCount;
        }
        if (!comparison.isEmpty() && comparison != name) {
            log += entry::Field(table, comparison);
            ++errorCount;
        }
        for (int k = 0; k < indexRows; ++k) {
            if (Bracketed(indexes.GetCellText(k, 1)) != name)
                continue;
            result = compareFieldIndex(tableDef, indexes.GetCellText(k, 1), indexes, k,
                                       errorCount, log);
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
