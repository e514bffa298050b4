#include "StepSupport.h"

#include "Toolkit.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "schema/DBStructureFunctions.h"
#include "platform/Host.h"
#include "schema/TabDef.h"
#include "tableau/Tableau.h"

#include <QRegularExpression>

namespace update::steps {

namespace {

QString Bracketed(const QString& name)
{
    return name.startsWith(u'[') ? name : u'[' + name + u']';
}

QString Bare(const QString& name)
{
    return name.startsWith(u'[') && name.endsWith(u']') ? name.mid(1, name.size() - 2) : name;
}

// "[ID] 12" of each record the statement selects (its first column is [ID]).
QStringList RecordIds(dao::Database& db, const QString& sql)
{
    QStringList ids;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, sql, dao::dbReadOnly);
    for (; !rs.IsEOF(); rs.MoveNext())
        ids << QStringLiteral("record [ID] ") + rs.GetFieldValue(0).ToText();
    return ids;
}

} // namespace

bool TableHasField(dao::Database& db, const QString& table, const QString& field)
{
    CTabDef td(db);
    td.Open(table);
    return CDBStructureFunctions::FieldExists(td, field);
}

void DeleteFieldsIfExist(dao::Database& db, const QString& table, std::initializer_list<const char*> fields)
{
    CTabDef td(db);
    td.Open(table);
    QStringList present;
    for (const char* f : fields)
        if (CDBStructureFunctions::FieldExists(td, QString::fromLatin1(f)))
            present << QString::fromLatin1(f);
    td.DeleteFields(present);
    td.Close();
}

void DeleteIndexesOnField(CTabDef& td, const QString& field)
{
    QStringList names;
    for (int i = 0; i < td.GetIndexCount(); ++i) {
        const dao::IndexInfo ix = td.GetIndexInfo(i);
        if (!ix.fields.empty() && ix.fields.front().name == field)
            names << ix.name;
    }
    for (const QString& name : names) {
        try {
            td.DeleteIndex(name);
        } catch (const dao::Error&) {
        }
    }
}

bool HasIndexOn(CTabDef& td, const QString& field)
{
    for (int i = 0; i < td.GetIndexCount(); ++i) {
        const dao::IndexInfo ix = td.GetIndexInfo(i);
        if (!ix.fields.empty() && ix.fields.front().name == field)
            return true;
    }
    return false;
}

bool HasRelation(dao::Database& db, const QString& table, const QString& foreignTable)
{
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo r = db.GetRelationInfo(i);
        if (r.table == table && r.foreignTable == foreignTable)
            return true;
    }
    return false;
}

dao::IndexInfo Index(const QString& name, const QString& field, bool primary, bool unique, bool required)
{
    dao::IndexInfo ix;
    ix.name = name;
    ix.fields = {{field, false}};
    ix.primary = primary;
    ix.unique = unique || primary;
    ix.required = required || primary;
    return ix;
}

void CreateTableFromCatalogRows(dao::Database& db, const QString& name, CTableau& fields, int lastField,
                                CTableau& indexes, int lastIndex, bool positionsFromCatalog,
                                bool indexNamedByField)
{
    CTabDef td(db);
    td.Create(name);
    for (int row = 0; row <= lastField; ++row)
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(
            Bare(fields.GetCellText(row, 1)), short(fields.GetCellText(row, 2).toInt()),
            fields.GetCellText(row, 3).toLong(), fields.GetCellText(row, 4).toLong(),
            fields.GetCellText(row, 5).toInt() != 0, fields.GetCellText(row, 6),
            fields.GetCellText(row, 7).toInt() != 0,
            positionsFromCatalog ? short(fields.GetCellLong(row, 12)) : short(0)));
    td.Append();
    for (int row = 0; row <= lastIndex; ++row) {
        dao::IndexInfo ix;
        ix.name = indexes.GetCellText(row, indexNamedByField ? 1 : 0);
        ix.fields = {{Bare(indexes.GetCellText(row, 1)), indexes.GetCellFlag(row, 2)}};
        ix.primary = indexes.GetCellFlag(row, 4);
        ix.unique = indexes.GetCellFlag(row, 5);
        ix.clustered = indexes.GetCellFlag(row, 6);
        ix.ignoreNulls = indexes.GetCellFlag(row, 7);
        ix.required = indexes.GetCellFlag(row, 8);
        td.CreateIndex(ix);
    }
    td.Close();
}

bool Guarded(const QString& prefix, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const dao::Error& e) {
        ui::Message(prefix + e.Description());
        return false;
    }
}

void Fail(const char* step, const QString& text)
{
    throw StepFailure(QString::fromLatin1(step) + QStringLiteral(": ") + text);
}

dao::FieldInfo ToFieldInfo(const FieldSpec& s)
{
    return CDBStructureFunctions::MakeFieldInfo(QString::fromLatin1(s.name), s.type, s.size,
                                                s.attributes, s.allowZeroLength,
                                                QString::fromUtf8(s.defaultValue), s.required, s.position);
}

void CreateFields(CTabDef& td, std::initializer_list<FieldSpec> fields)
{
    std::vector<dao::FieldInfo> infos;
    for (const FieldSpec& f : fields)
        infos.push_back(ToFieldInfo(f));
    td.CreateFields(infos);
}

void CreateFieldsIfMissing(CTabDef& td, std::initializer_list<FieldSpec> fields)
{
    // The missing fields, each once, as createFieldIfMissing one after the other finds them.
    std::vector<dao::FieldInfo> missing;
    for (const FieldSpec& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        if (CDBStructureFunctions::FieldExists(td, name))
            continue;
        bool taken = false;
        for (const dao::FieldInfo& m : missing)
            taken = taken || m.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            missing.push_back(CDBStructureFunctions::MakeFieldInfo(name, f.type, f.size, f.attributes,
                                                                   f.allowZeroLength, QString::fromUtf8(f.defaultValue),
                                                                   f.required, f.position));
    }
    td.CreateFields(missing);
}

void AddFieldsIfMissing(dao::Database& db, const QString& table,
                        std::initializer_list<FieldSpec> fields)
{
    CTabDef td(db);
    td.Open(table);
    CreateFieldsIfMissing(td, fields);
    td.Close();
}

void CreateTable(dao::Database& db, const QString& name, std::initializer_list<FieldSpec> fields)
{
    CTabDef td(db);
    td.Create(name);
    CreateFields(td, fields);
    td.Append();
    td.Close();
}

void CreateTableFromCatalog(dao::Database& db, const QString& name, FieldCatalog catalog,
                            bool idIndex)
{
    CTableau rows;
    const int last = catalog(rows, 0);
    CTabDef td(db);
    td.Create(name);
    for (int row = 0; row <= last; ++row)
        td.CreateField(CDBStructureFunctions::MakeFieldInfo(
            Bare(rows.GetCellText(row, 1)), short(rows.GetCellText(row, 2).toInt()),
            rows.GetCellText(row, 3).toLong(), rows.GetCellText(row, 4).toLong(),
            rows.GetCellText(row, 5).toInt() != 0, rows.GetCellText(row, 6),
            rows.GetCellText(row, 7).toInt() != 0, 0));
    if (idIndex) {
        dao::IndexInfo ix;
        makeIndexInfo(ix, QStringLiteral("ID"), true, true);
        td.CreateIndex(ix);
    }
    td.Append();
    td.Close();
}

void CreateIndexChecked(const char* step, CTabDef& td, const QString& field, bool primary,
                        bool unique, bool required)
{
    const QString table = Bracketed(td.GetName());
    const QString column = Bracketed(field);
    dao::Database& db = td.GetDatabase();
    const bool hasId = CDBStructureFunctions::FieldExists(td, QStringLiteral("ID"));
    // The records of a condition: their [ID]s, or their number where the table has none.
    auto records = [&](const QString& condition) {
        if (!hasId) {
            dao::Recordset n(&db);
            n.Open(dao::dbOpenDynaset,
                   QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition,
                   dao::dbReadOnly);
            const long count = n.GetFieldValue(0).ToLong();
            return count > 0 ? QStringList{QStringLiteral("%1 records").arg(count)} : QStringList{};
        }
        return RecordIds(db, QStringLiteral("SELECT [ID] FROM ") + table + QStringLiteral(" WHERE ")
                                 + condition + QStringLiteral(" ORDER BY [ID]"));
    };
    if (primary || unique || required) {
        QStringList problems;
        if (primary || required)
            for (const QString& id : records(column + QStringLiteral(" IS NULL")))
                problems << QStringLiteral("%1 without %2").arg(id, column);
        if (primary || unique) {
            dao::Recordset dup(&db);
            dup.Open(dao::dbOpenDynaset,
                     QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                         + QStringLiteral(" WHERE ") + column + QStringLiteral(" IS NOT NULL GROUP BY ")
                         + column + QStringLiteral(" HAVING COUNT(*) > 1"),
                     dao::dbReadOnly);
            for (; !dup.IsEOF(); dup.MoveNext()) {
                const QString value = dup.GetFieldValue(0).ToText();
                problems << QStringLiteral("%1 with the same %2 '%3'")
                                .arg(records(column + QStringLiteral("=") + Quoted(value)).join(QStringLiteral(", ")),
                                     column, value);
            }
        }
        if (!problems.isEmpty())
            Fail(step, QStringLiteral("the unique index %1 of %2 cannot be made:\n").arg(column, table)
                           + ListLines(problems));
    }
    dao::IndexInfo ix;
    makeIndexInfo(ix, Bare(field), primary, unique);
    ix.required = required;
    td.CreateIndex(ix);
}

void CreateIndexChecked(const char* step, dao::Database& db, const QString& table,
                        const QString& field, bool primary, bool unique, bool required)
{
    CTabDef td(db);
    td.Open(table);
    CreateIndexChecked(step, td, field, primary, unique, required);
    td.Close();
}

dao::RelationInfo Relation(const QString& name, const QString& table,
                           const QString& foreignTable, const QString& field,
                           const QString& foreignField)
{
    dao::RelationInfo r;
    r.name = name;
    r.table = table;
    r.foreignTable = foreignTable;
    r.attributes = dao::dbRelationUpdateCascade | dao::dbRelationDeleteCascade;
    r.fields = {{field, foreignField}};
    return r;
}

void EnsureUniqueKey(const char* step, dao::Database& db, const QString& table, const QString& field)
{
    CTabDef td(db);
    td.Open(table);
    QString sameName;
    for (int i = 0; i < td.GetIndexCount(); ++i) {
        const dao::IndexInfo ix = td.GetIndexInfo(i);
        if (ix.fields.size() == 1 && ix.fields.front().name.compare(Bare(field), Qt::CaseInsensitive) == 0) {
            if (ix.unique || ix.primary)
                return;
            if (ix.name.compare(Bare(field), Qt::CaseInsensitive) == 0)
                sameName = ix.name;
        }
    }
    if (!sameName.isEmpty())
        td.DeleteIndex(sameName);
    CreateIndexChecked(step, td, Bare(field), false, true);
    td.Close();
}

void CreateRelationChecked(const char* step, dao::Database& db, const dao::RelationInfo& r)
{
    EnsureUniqueKey(step, db, r.table, r.fields.front().name);
    const QString parent = Bracketed(r.table);
    const QString child = Bracketed(r.foreignTable);
    const QString key = Bracketed(r.fields.front().name);
    const QString fk = Bracketed(r.fields.front().foreignName);
    const bool hasId = TableHasField(db, r.foreignTable, QStringLiteral("ID"));
    dao::Recordset orphans(&db);
    orphans.Open(dao::dbOpenDynaset,
                 QStringLiteral("SELECT ") + (hasId ? QStringLiteral("[ID], ") : QString()) + fk
                     + QStringLiteral(" FROM ") + child + QStringLiteral(" WHERE ") + fk
                     + QStringLiteral(" IS NOT NULL AND ") + fk + QStringLiteral(" NOT IN (SELECT ")
                     + key + QStringLiteral(" FROM ") + parent + QStringLiteral(" WHERE ") + key
                     + QStringLiteral(" IS NOT NULL)")
                     + (hasId ? QStringLiteral(" ORDER BY [ID]") : QString()),
                 dao::dbReadOnly);
    QStringList lines;
    for (; !orphans.IsEOF(); orphans.MoveNext()) {
        const QString value = orphans.GetFieldValue(hasId ? 1 : 0).ToText();
        lines << (hasId ? QStringLiteral("record [ID] %1 holds '%2'")
                              .arg(orphans.GetFieldValue(0).ToText(), value)
                        : QStringLiteral("a record holds '%1'").arg(value));
    }
    if (!lines.isEmpty())
        Fail(step, QStringLiteral("the relation '%1' cannot be made: %2 of %3 names values "
                                  "that %4 of %5 does not hold:\n")
                       .arg(r.name, fk, child, key, parent)
                       + ListLines(lines));
    db.CreateRelation(r);
}

void Redefine(const char* step, dao::Database& db, const QString& table, const QString& field,
              const QString& newName, short type, long size, long attributes, bool allowZeroLength,
              const QString& defaultValue, bool required, short position)
{
    try {
        CDBStructureFunctions::ChangeFieldDefinition(db, table, field, newName, type, size, attributes,
                                                     allowZeroLength, defaultValue, required, position);
        return;
    } catch (const dao::Error& e) {
        QStringList lines;
        if (type == dao::dbText && size > 0 && TableHasField(db, table, QStringLiteral("ID"))
            && TableHasField(db, table, Bare(field))) {
            dao::Recordset rs(&db);
            rs.Open(dao::dbOpenDynaset,
                    QStringLiteral("SELECT [ID], %1 FROM %2 WHERE LENGTH(%1) > %3 ORDER BY [ID]")
                        .arg(Bracketed(field), Bracketed(Bare(table)))
                        .arg(size),
                    dao::dbReadOnly);
            for (; !rs.IsEOF(); rs.MoveNext())
                lines << QStringLiteral("record [ID] %1 holds '%2'")
                             .arg(rs.GetFieldValue(0).ToText(), rs.GetFieldValue(1).ToText());
        }
        Fail(step, QStringLiteral("the field %1 of %2 cannot be redefined")
                       .arg(Bracketed(field), Bracketed(Bare(table)))
                   + (lines.isEmpty() ? QStringLiteral(":\n") + e.Description()
                                      : QStringLiteral(" with %1 characters:\n").arg(size) + ListLines(lines)));
    }
}

void Redefine(const char* step, dao::Database& db, const QString& table,
              const std::vector<CDBStructureFunctions::FieldRedefinition>& fields)
{
    if (fields.size() > 1 && CDBStructureFunctions::ChangeFieldDefinitions(db, table, fields))
        return;
    for (const CDBStructureFunctions::FieldRedefinition& f : fields)
        Redefine(step, db, table, f.fieldName, f.newFieldName, f.type, f.size, f.attributes, f.allowZeroLength,
                 f.defaultValue, f.required, f.ordinalPosition);
}

bool RedefineIfPresent(const char* step, dao::Database& db, const QString& table, const QString& field,
                       const QString& newName, short type, long size, long attributes, bool allowZeroLength,
                       const QString& defaultValue, bool required, short position)
{
    if (!TableHasField(db, table, field))
        return false;
    Redefine(step, db, table, field, newName, type, size, attributes, allowZeroLength, defaultValue, required,
             position);
    return true;
}

void ForEachRecord(const char* step, dao::Database& db, const QString& sql,
                   const std::function<void(dao::Recordset& rs)>& visit)
{
    static const QRegularExpression fromTable(QStringLiteral("FROM\\s+(\\[[^\\]]+\\]|\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = fromTable.match(sql);
    const QString table = m.hasMatch() ? Bracketed(m.captured(1)) : sql;
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, sql);
    long number = 0;
    const bool hasId = rs.HasField(QStringLiteral("ID"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ++number;
        try {
            visit(rs);
        } catch (const dao::Error& e) {
            const QString which = hasId ? QStringLiteral("[ID] ") + rs.GetFieldValue(QStringLiteral("ID")).ToText()
                                        : QStringLiteral("number %1").arg(number);
            Fail(step, QStringLiteral("the record %1 of %2 cannot be changed:\n").arg(which, table)
                           + e.Description());
        }
    }
    rs.Close();
}

bool ReadsAsText(short type)
{
    switch (type) {
    case dao::dbBoolean: case dao::dbByte: case dao::dbInteger: case dao::dbLong:
    case dao::dbSingle: case dao::dbDouble: case dao::dbCurrency:
        return false;
    default:
        return true;
    }
}

std::vector<short> FieldTypes(dao::Database& db, const char* table, std::initializer_list<const char*> fields)
{
    std::vector<short> types;
    CTabDef td(db);
    td.Open(QString::fromLatin1(table));
    for (const char* f : fields)
        types.push_back(CDBStructureFunctions::FieldExists(td, QString::fromLatin1(f))
                            ? td.GetFieldInfo(QString::fromLatin1(f)).type
                            : short(0));
    return types;
}

void SetBasedOrWalk(dao::Database& db, bool setBased, const std::function<void()>& statements,
                    const std::function<void()>& walk)
{
    if (setBased) {
        db.BeginTrans();
        try {
            statements();
            db.CommitTrans();
            return;
        } catch (const dao::Error&) {
            db.Rollback();
        }
    }
    walk();
}

void Execute(dao::Database& db, std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        db.Execute(QString::fromUtf8(sql), dao::dbFailOnError);
}

QString AsText(const dao::Value& v)
{
    return v.GetKind() == dao::Value::Kind::Text ? v.ToText() : QString();
}

QString TrimmedLeft(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

QString Quoted(const QString& text)
{
    return dao::QuoteText(text);
}

bool AddTermIfMissing(dao::Database& db, const char* table, const char* field, const char* term)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM [%1]").arg(QLatin1StringView(table)));
    const QString column = QStringLiteral("[%1]").arg(QLatin1StringView(field));
    if (rs.FindFirst(column + u'=' + Quoted(QString::fromUtf8(term))))
        return false;
    rs.AddNew();
    rs.SetFieldValue(column, QString::fromUtf8(term));
    rs.Update();
    return true;
}

bool HasRecords(dao::Database& db, const QString& table)
{
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenDynaset, QStringLiteral("SELECT * FROM ") + Bracketed(table), dao::dbReadOnly);
    return !rs.IsEOF();
}

namespace {

const char* const kRunTheCheck = "Please run the KAVROCheck tool after the update has finished. "
                                 "If there is something wrong please call the support.";

} // namespace

void TellFieldExists(int number, const QString& table, const QString& field, bool exclamation)
{
    ui::Message(QStringLiteral("Message %1: KAVROUpdate tried to insert a new field [%2.%3], but such a field "
                               "already exists. ")
                        .arg(number)
                        .arg(table, field)
                    + QLatin1StringView(kRunTheCheck),
                ui::Buttons::Ok, exclamation ? ui::Icon::Warning : ui::Icon::None);
}

void TellTableExists(int number, const QString& table)
{
    ui::Message(QStringLiteral("Message %1: KAVROUpdate tried to insert a new table '%2', but such a table already "
                               "exists. ")
                    .arg(number)
                    .arg(table)
                + QLatin1StringView(kRunTheCheck));
}

void TellTableMissing(int number, const QString& table)
{
    ui::Message(QStringLiteral("Message %1: KAVROUpdate tried to use table '%2', but such a table does not exist. ")
                    .arg(number)
                    .arg(table)
                + QLatin1StringView(kRunTheCheck));
}

bool GuardedSql(int number, dao::Database& db, const QString& sql)
{
    return Guarded(QStringLiteral("Error %1: SQL-Execute has caused an error:\n").arg(number),
                   [&] { db.Execute(sql, dao::dbFailOnError); });
}

bool GuardedRelation(const char* step, const QString& prefix, dao::Database& db, const dao::RelationInfo& r)
{
    // Rows the relation cannot hold are the guarded case itself: the engine's refusal is
    // shown after the step's own number.
    EnsureUniqueKey(step, db, r.table, r.fields.front().name);
    return Guarded(prefix, [&] { db.CreateRelation(r); });
}

void CompleteTable(const char* step, dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                   const std::vector<TableIndexSpec>& indexes)
{
    CTabDef td(db);
    td.Open(table);
    QStringList wrong;
    for (const FieldSpec& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        if (!CDBStructureFunctions::FieldExists(td, name)) {
            td.CreateField(ToFieldInfo(f));
            continue;
        }
        const dao::FieldInfo have = td.GetFieldInfo(name);
        if (have.type != f.type || (f.type == dao::dbText && have.size < f.size))
            wrong << QStringLiteral("[%1] is of type %2 size %3, not of type %4 size %5")
                         .arg(name)
                         .arg(have.type)
                         .arg(have.size)
                         .arg(f.type)
                         .arg(f.size);
    }
    if (!wrong.isEmpty())
        Fail(step, QStringLiteral("the table [%1] exists with fields that differ:\n").arg(table) + wrong.join(u'\n'));
    for (const TableIndexSpec& ix : indexes)
        if (!HasIndexOn(td, QString::fromLatin1(ix.field)))
            CreateIndexChecked(step, td, QString::fromLatin1(ix.field), ix.primary, ix.unique, ix.required);
    td.Close();
}

bool CreateTableWithIndexes(dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                            const std::vector<TableIndexSpec>& indexes)
{
    CTabDef td(db);
    td.Create(table);
    for (const FieldSpec& f : fields)
        td.CreateField(ToFieldInfo(f));
    td.Append();
    for (const TableIndexSpec& ix : indexes)
        if (!createIndexIfMissing(td, QString::fromLatin1(ix.field), false, 1, ix.primary, ix.unique, false, false,
                                  false, ix.required))
            return false;
    td.Close();
    return true;
}

bool RelationUnlessPresent(const char* step, const QString& prefix, dao::Database& db, const dao::RelationInfo& r)
{
    for (int i = 0; i < db.GetRelationCount(); ++i) {
        const dao::RelationInfo have = db.GetRelationInfo(i);
        if (have.table == r.table && have.foreignTable == r.foreignTable && !have.fields.empty()
            && have.fields.front().foreignName.compare(r.fields.front().foreignName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return GuardedRelation(step, prefix, db, r);
}

bool MakeRecordsTable(const char* step, dao::Database& db, const QString& table, const std::vector<FieldSpec>& fields,
                      int existsMessage, const QString& plotsPrefix, const QString& workNamesPrefix)
{
    const std::vector<TableIndexSpec> indexes = {{"ID", true, true, true},
                                                 {"PlotNumber", false, false, false},
                                                 {"Date", false, false, false},
                                                 {"SpeciesName", false, false, false}};
    if (CDBStructureFunctions::TableExists(db, table)) {
        // Taken as it is where it holds what the step makes; what it lacks is completed.
        TellTableExists(existsMessage, table);
        CompleteTable(step, db, table, fields, indexes);
    } else if (!CreateTableWithIndexes(db, table, fields, indexes)) {
        return false;
    }
    return RelationUnlessPresent(step, plotsPrefix, db,
                                 Relation(QStringLiteral("PlotsTo") + table, QStringLiteral("Plots"), table,
                                          QStringLiteral("PlotNumber"), QStringLiteral("PlotNumber")))
           && RelationUnlessPresent(step, workNamesPrefix, db,
                                    Relation(QStringLiteral("WorkNamesTo") + table, QStringLiteral("WorkNames"), table,
                                             QStringLiteral("SpeciesName"), QStringLiteral("SpeciesName")));
}

QString ListLines(const QStringList& lines)
{
    QStringList shown = lines.mid(0, kListedRecords);
    if (lines.size() > kListedRecords)
        shown << QStringLiteral("... and %1 more").arg(lines.size() - kListedRecords);
    return shown.join(u'\n');
}

} // namespace update::steps
