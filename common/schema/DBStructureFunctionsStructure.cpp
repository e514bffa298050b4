// Structure operations on an open database: tables, fields, relations and indexes.
#include "DBStructureFunctions.h"

#include "FieldDefault.h"
#include "TabDef.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"

CTabDef::~CTabDef() = default;

namespace {

int FindTable(dao::Database& db, const QString& tableName)
{
    const int count = db.GetTableDefCount();
    for (int i = 0; i < count; ++i)
        if (db.GetTableDefInfo(i).name == tableName)
            return i;
    return -1;
}

QString Bracketed(const QString& name)
{
    return u'[' + name + u']';
}

} // namespace

bool CDBStructureFunctions::TableExists(dao::Database& db, const QString& tableName)
{
    return FindTable(db, tableName) >= 0;
}

bool CDBStructureFunctions::FieldExists(dao::TableDef& tableDef, const QString& fieldName)
{
    try {
        tableDef.GetFieldInfo(fieldName);
        return true;
    } catch (const dao::Error&) {
        return false;
    }
}

bool CDBStructureFunctions::DeleteTable(dao::Database& db, const QString& tableName)
{
    const int i = FindTable(db, tableName);
    if (i < 0)
        return false;
    db.DeleteTableDef(db.GetTableDefInfo(i).name);
    return true;
}

bool CDBStructureFunctions::DeleteRelation(dao::Database& db, const QString& tableName,
                                           const QString& foreignTableName)
{
    const int count = db.GetRelationCount();
    for (int i = 0; i < count; ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        if (r.table != tableName || r.foreignTable != foreignTableName)
            continue;
        try {
            db.DeleteRelation(r.name);
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 273491: The relation between ") + tableName
                        + QStringLiteral(" and ") + foreignTableName
                        + QStringLiteral(" can't be deleted.\nReason:\n") + e.Description());
            return false;
        }
        return true;
    }
    return true;
}

bool CDBStructureFunctions::DeleteRelationsOfTable(dao::Database& db, const QString& tableName)
{
    int count = db.GetRelationCount();
    for (int i = 0; i < count;) {
        dao::RelationInfo r;
        try {
            r = db.GetRelationInfo(i);
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 203898:\n") + e.Description());
            return false;
        }
        if (r.table != tableName && r.foreignTable != tableName) {
            ++i;
            continue;
        }
        try {
            db.DeleteRelation(r.name);
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 204898:\n") + e.Description());
            return false;
        }
        --count;
    }
    return true;
}

bool CDBStructureFunctions::DeleteAllIndexes(dao::TableDef& tableDef)
{
    try {
        while (tableDef.GetIndexCount() > 0)
            tableDef.DeleteIndex(tableDef.GetIndexInfo(0).name);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 292839:\n") + e.Description());
        return false;
    }
    return true;
}

dao::FieldInfo CDBStructureFunctions::MakeFieldInfo(const QString& name, short type, long size,
                                                    long attributes, bool allowZeroLength,
                                                    const QString& defaultValue, bool required,
                                                    short ordinalPosition)
{
    dao::FieldInfo f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.attributes = attributes;
    f.allowZeroLength = allowZeroLength;
    f.defaultValue = defaultValue;
    f.required = required;
    f.ordinalPosition = ordinalPosition;
    return f;
}

void CDBStructureFunctions::ChangeFieldDefinition(dao::Database& db, const QString& tableName,
                                                  const QString& fieldName,
                                                  const QString& newFieldName, short type,
                                                  long size, long attributes,
                                                  bool allowZeroLength,
                                                  const QString& defaultValue, bool required,
                                                  short ordinalPosition)
{
    const QString temp = QStringLiteral("Temp");
    const dao::FieldInfo tempField = MakeFieldInfo(temp, type, size, attributes, allowZeroLength,
                                                   defaultValue, required, 0);
    // The data the default stands for: a quoted text default is written without its quotes.
    const std::optional<dao::Value> data = schema::DefaultData(tempField);
    if (!data)
        throw dao::Error(dao::kErrDataType,
                         QStringLiteral("The default value %1 does not fit the field '%2.%3'.")
                             .arg(defaultValue, tableName, newFieldName));
    const QString fill = schema::SqlLiteral(*data);
    const QString table = Bracketed(tableName);
    const QString old = Bracketed(fieldName);

    db.BeginTrans();
    try {
        {
            CTabDef test(db);
            test.Open(tableName);
            if (!FieldExists(test, temp))
                test.CreateField(tempField);
            test.Close();
        }
        // Empty texts and Nulls take the default; every other value is carried as it is.
        db.Execute(QStringLiteral("UPDATE %1 SET [Temp] = CASE WHEN %2 IS NULL OR %2 = '' "
                                  "THEN %3 ELSE %2 END")
                       .arg(table, old, fill));
        dao::TableDef td(db);
        td.Open(tableName);
        td.DeleteField(fieldName);
        td.CreateField(MakeFieldInfo(newFieldName, type, size, attributes, allowZeroLength,
                                     defaultValue, required, ordinalPosition));
        db.Execute(QStringLiteral("UPDATE %1 SET %2 = [Temp]").arg(table, Bracketed(newFieldName)));
        td.DeleteField(temp);
        td.Close();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
