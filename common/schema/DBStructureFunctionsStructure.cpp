// Structure operations on an open database: tables, fields, relations and indexes.
#include "DBStructureFunctions.h"

#include "FieldDefault.h"
#include "TabDef.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Host.h"

#include <optional>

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

QString Unbracketed(const QString& name)
{
    return name.startsWith(u'[') && name.endsWith(u']') ? name.mid(1, name.size() - 2) : name;
}

// The new definition of a field, with the value that empty texts take: the data of the new
// default (a quoted text default without its quotes), or the empty text where that default
// is empty and the field allows it; Null values take it only where the field is required,
// else they stay Null. No value where the default does not fit the new definition.
struct NewDefinition {
    dao::FieldInfo field;
    dao::FieldInfo probe;             // the same definition under the work field's name
    std::optional<dao::Value> data;   // the default's data
    bool emptyText = false;

    NewDefinition(const CDBStructureFunctions::FieldRedefinition& r)
        : field(CDBStructureFunctions::MakeFieldInfo(r.newFieldName, r.type, r.size, r.attributes, r.allowZeroLength,
                                                     r.defaultValue, r.required, r.ordinalPosition)),
          probe(CDBStructureFunctions::MakeFieldInfo(QStringLiteral("Temp"), r.type, r.size, r.attributes,
                                                     r.allowZeroLength, r.defaultValue, r.required, 0)),
          data(schema::DefaultData(probe))
    {
        const bool textual = r.type == dao::dbText || r.type == dao::dbMemo;
        emptyText = data && data->IsNull() && textual && r.allowZeroLength;
    }
    dao::Value Fill() const { return emptyText ? dao::Value(QString()) : *data; }
    dao::Value NullFill() const { return field.required ? Fill() : dao::Value(); }
};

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
    const QString bare = Unbracketed(tableName);
    const NewDefinition made({fieldName, newFieldName, type, size, attributes, allowZeroLength, defaultValue,
                              required, ordinalPosition});
    if (!made.data)
        throw dao::Error(dao::kErrDataType,
                         QStringLiteral("The default value %1 does not fit the field '%2.%3'.")
                             .arg(defaultValue, bare, newFieldName));
    const QString table = Bracketed(bare);
    const QString old = Bracketed(fieldName);

    db.BeginTrans();
    try {
        dao::TableDef td(db);
        td.Open(bare);
        td.GetFieldInfo(fieldName);   // a missing field fails here, before any change
        // A field "Temp" that an earlier run left over is the work field as it is, and goes
        // at the end. Otherwise a work field of a name the table does not hold.
        QString temp = QStringLiteral("Temp");
        const bool leftover = fieldName.compare(temp, Qt::CaseInsensitive) != 0
                              && newFieldName.compare(temp, Qt::CaseInsensitive) != 0
                              && FieldExists(td, temp);
        if (!leftover)
            for (int n = 1; FieldExists(td, temp); ++n)
                temp = QStringLiteral("Temp%1").arg(n);
        // Empty values take the default (an empty text default gives the empty text where
        // the field allows it); Null ones where the field is required.
        const QString fillEmpty = schema::SqlLiteral(made.Fill());
        const QString fillNull = schema::SqlLiteral(made.NullFill());
        // In one rebuild where every value fits; otherwise through a work field, which
        // names the value that does not.
        if (!leftover && newFieldName.compare(temp, Qt::CaseInsensitive) != 0) {
            db.BeginTrans();
            bool replaced = false;
            try {
                replaced = td.ReplaceField(fieldName, made.field, made.Fill(), made.NullFill());
            } catch (const dao::Error&) {
            }
            if (replaced) {
                db.CommitTrans();
                td.Close();
                db.CommitTrans();
                return;
            }
            db.Rollback();
        }
        if (!leftover) {
            dao::FieldInfo tempField = made.probe;
            tempField.name = temp;
            td.CreateField(tempField);
        }

        // The work field has the new definition, so every value is checked against it here,
        // while the old field is still there.
        db.Execute(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %3 IS NULL THEN %4 WHEN %3 = '' THEN %5 "
                                  "ELSE %3 END")
                       .arg(table, Bracketed(temp), old, fillNull, fillEmpty));
        // SQLite keeps a text that is no number as text: a number type refuses it. The work
        // field of this run has the new definition, so its values are checked while the old
        // field is still there; a left-over one keeps its own, so the new field is checked.
        auto refuseWhatIsNoNumber = [&](const QString& checked, const QString& shown) {
            switch (type) {
            case dao::dbBoolean: case dao::dbByte: case dao::dbInteger: case dao::dbLong:
            case dao::dbCurrency: case dao::dbSingle: case dao::dbDouble: {
                dao::Recordset bad(&db);
                bad.Open(dao::dbOpenDynaset,
                         QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NOT NULL AND "
                                        "typeof(%3) NOT IN ('integer','real')")
                             .arg(shown, table, checked),
                         dao::dbReadOnly);
                if (!bad.IsEOF())
                    throw dao::Error(dao::kErrConversion,
                                     QStringLiteral("Data type conversion error: the value '%1' of "
                                                    "'%2.%3' does not fit the new definition.")
                                         .arg(bad.GetFieldValue(0).ToText(), bare, fieldName));
                break;
            }
            default:
                break;
            }
        };
        if (!leftover)
            refuseWhatIsNoNumber(Bracketed(temp), old);
        td.DeleteField(fieldName);
        td.CreateField(made.field);
        db.Execute(QStringLiteral("UPDATE %1 SET %2 = %3")
                       .arg(table, Bracketed(newFieldName), Bracketed(temp)));
        if (leftover)
            refuseWhatIsNoNumber(Bracketed(newFieldName), Bracketed(temp));
        td.DeleteField(temp);
        td.Close();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

bool CDBStructureFunctions::ChangeFieldDefinitions(dao::Database& db, const QString& tableName,
                                                   const std::vector<FieldRedefinition>& fields)
{
    std::vector<dao::TableDef::Replacement> replacements;
    for (const FieldRedefinition& f : fields) {
        const NewDefinition made(f);
        // A new name of a work field's, or a default that does not fit, goes its own way.
        if (!made.data || f.newFieldName.startsWith(QLatin1String("Temp"), Qt::CaseInsensitive))
            return false;
        replacements.push_back({f.fieldName, made.field, made.Fill(), made.NullFill()});
    }
    db.BeginTrans();
    bool replaced = false;
    try {
        // A missing field is refused there.
        dao::TableDef td(db);
        td.Open(Unbracketed(tableName));
        // A left-over field "Temp" goes with the redefinitions one by one.
        replaced = !FieldExists(td, QStringLiteral("Temp")) && td.ReplaceFields(replacements);
        td.Close();
    } catch (const dao::Error&) {
        replaced = false;
    }
    if (replaced)
        db.CommitTrans();
    else
        db.Rollback();
    return replaced;
}
