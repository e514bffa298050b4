/*
 * Copies an Access file into a new database: tables with their fields, indexes and rows first,
 * then the relations. CopyAccessDatabase drives the run and calls CopyTable for each table, which
 * uses FieldOf for the definitions and Literal for the values. Read errors are thrown as
 * dao::Error and end in the one handler that deletes the half-built file. Single values and
 * indexes that cannot be read do not stop the copy; they are gathered in two lists over all tables
 * and become the notice.
 */
#include "AccessCopy.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/TableDef.h"
#include "platform/AccessReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace update {

namespace {

using Type = AccessColumn::Type;

dao::FieldInfo FieldOf(const AccessColumn& c, short position)
{
    dao::FieldInfo f;
    f.name = c.name;
    f.ordinalPosition = position;
    f.attributes = c.fixedSize ? dao::dbFixedField : dao::dbVariableField;
    f.required = c.required;
    f.allowZeroLength = c.allowZeroLength;
    f.defaultValue = c.defaultValue;
    // Some types are merged: Decimal is stored as a double, Binary and OleObject both as long
    // binary, and a type the reader reports as Other as memo text. Literal switches on the same
    // source types, so a change here needs a matching one there.
    switch (c.type) {
    case Type::Boolean: f.type = dao::dbBoolean; break;
    case Type::Byte: f.type = dao::dbByte; break;
    case Type::Integer: f.type = dao::dbInteger; break;
    case Type::Long: f.type = dao::dbLong; break;
    case Type::Currency: f.type = dao::dbCurrency; break;
    case Type::Single: f.type = dao::dbSingle; break;
    case Type::Double:
    case Type::Decimal: f.type = dao::dbDouble; break;
    case Type::DateTime: f.type = dao::dbDate; break;
    case Type::Text: f.type = dao::dbText; break;
    case Type::ReplicationId: f.type = dao::dbGUID; break;
    case Type::Binary:
    case Type::OleObject: f.type = dao::dbLongBinary; break;
    case Type::Memo:
    case Type::Other: f.type = dao::dbMemo; break;
    }
    // Only text keeps the length of its source column; the other types take the default size of
    // the new type.
    f.size = f.type == dao::dbText ? c.length : dao::DefaultSizeOf(f.type);
    if (f.type == dao::dbText || f.type == dao::dbMemo)
        f.attributes = dao::dbVariableField;
    else
        f.attributes = dao::dbFixedField;
    // Only a Long can count up by itself here; an automatic column of another type comes over as a
    // plain field with its values.
    if (c.autoNumber && f.type == dao::dbLong)
        f.attributes |= dao::dbAutoIncrField;
    return f;
}

// A value of the reader as an SQL literal of the field's type.
QString Literal(const QVariant& v, const AccessColumn& c, const dao::FieldInfo& f)
{
    if (v.isNull()) {
        // A required text that allows zero length takes one for a value that could not be
        // read, so that its row still comes over.
        if ((f.type == dao::dbText || f.type == dao::dbMemo) && f.required && f.allowZeroLength)
            return QStringLiteral("''");
        return QStringLiteral("NULL");
    }
    switch (c.type) {
    // True is written as -1, the value Access itself uses.
    case Type::Boolean: return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return QString::number(v.toLongLong());
    // Nine significant digits are enough to get the same float back, and 17 the same double: the
    // float nearest to 0.1 is written as 0.100000001. Fewer digits could change stored values.
    case Type::Single: return QString::number(double(v.toFloat()), 'g', 9);
    case Type::Double:
    case Type::Currency:
    case Type::Decimal: return QString::number(v.toDouble(), 'g', 17);
    case Type::DateTime: {
        // A date that cannot be converted becomes NULL, so that one bad value does not spoil the
        // whole statement.
        const QDateTime d = v.toDateTime();
        return d.isValid() ? dao::QuoteText(d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                           : QStringLiteral("NULL");
    }
    case Type::Binary:
    case Type::OleObject: {
        const QByteArray bytes = v.toByteArray();
        // The bytes 01 and FF are written as X'01ff'.
        return QStringLiteral("X'") + QString::fromLatin1(bytes.toHex()) + u'\'';
    }
    default: return dao::QuoteText(v.toString());
    }
}

// The brackets let names with blanks or reserved words pass as identifiers.
QString Bracketed(const QString& name)
{
    return u'[' + name + u']';
}

// Copies one table; each field with values the reader could not read adds a line to
// `unread`, each index it could not read one to `lostIndexes`.
void CopyTable(AccessDatabase& access, dao::Database& db, const QString& table,
               QStringList& unread, QStringList& lostIndexes)
{
    QVector<AccessColumn> columns;
    QVector<AccessRow> rows;
    // Throwing leaves the whole copy, not just this table; the handler in CopyAccessDatabase turns
    // it into the error text.
    if (!access.ReadTable(table, columns, rows))
        throw dao::Error(dao::kErrGeneric, access.ErrorText());
    // UnreadValues takes no table name, so it is asked straight after ReadTable, while this table
    // is the last one read.
    const QVector<int> lost = access.UnreadValues();
    for (int i = 0; i < lost.size() && i < columns.size(); ++i) {
        if (lost[i] > 0)
            unread << QStringLiteral("Table [%1], field [%2]: %3 %4")
                          .arg(table, columns[i].name)
                          .arg(lost[i])
                          .arg(lost[i] == 1 ? QStringLiteral("value") : QStringLiteral("values"));
    }
    QVector<AccessIndex> indexes;
    if (!access.Indexes(table, indexes))
        throw dao::Error(dao::kErrGeneric, access.ErrorText());

    std::vector<dao::FieldInfo> fields;
    dao::TableDef td(db);
    td.Create(table);
    for (int i = 0; i < columns.size(); ++i) {
        // The list stays parallel to columns, because the row loop below looks up both by the same
        // index.
        fields.push_back(FieldOf(columns[i], short(i)));
        td.CreateField(fields.back());
    }
    for (const AccessIndex& a : indexes) {
        if (a.foreign)
            continue;   // a relationship's own index comes with the relationship
        if (a.columns.isEmpty()) {
            lostIndexes << QStringLiteral("Table [%1], index [%2]").arg(table, a.name);
            continue;
        }
        dao::IndexInfo ix;
        ix.name = a.name;
        // value(k) gives false, that is ascending, when the list of directions is shorter than the
        // list of columns.
        for (int k = 0; k < a.columns.size(); ++k)
            ix.fields.push_back({a.columns[k], a.descending.value(k)});
        ix.primary = a.primary;
        ix.unique = a.unique;
        ix.ignoreNulls = a.ignoreNulls;
        ix.required = a.required;
        td.CreateIndex(ix);
    }
    // The table must be in the database before the first INSERT. Its indexes are in place by then
    // too, so the rows are held to them as they arrive.
    td.Append();

    QStringList names;
    for (const AccessColumn& c : columns)
        names << Bracketed(c.name);
    const QString head = QStringLiteral("INSERT INTO ") + Bracketed(table) + QStringLiteral(" (")
                         + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
    for (const AccessRow& row : rows) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << Literal(row.value(i), columns[i], fields[size_t(i)]);
        db.Execute(head + values.join(QStringLiteral(", ")) + u')');
    }
}

} // namespace

// Empty when both lists are empty, which PrepareChosenFile takes to mean that nothing was lost.
QString UnreadNotice(const QStringList& fields, const QStringList& indexes)
{
    QString notice;
    if (!fields.isEmpty())
        notice = QStringLiteral("Not every value of the Access database could be read. These fields "
                                "hold values that are empty (Null) in the copy:\n")
                 + fields.join(u'\n') + u'\n';
    if (!indexes.isEmpty())
        notice += QStringLiteral("Not every index of the Access database could be read. These indexes "
                                 "are not in the copy:\n")
                  + indexes.join(u'\n') + u'\n';
    return notice;
}

// Goes by the file name alone and ignores case, so Plots.MDB counts; the file is not opened.
bool IsAccessFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1StringView("mdb") || suffix == QLatin1StringView("accdb");
}

// Only the last suffix is replaced: my.plots.mdb gives the base my.plots. If that name with the
// database extension is taken, my.plots_2 is tried, then my.plots_3 and so on.
QString CopyTargetFor(const QString& accessPath)
{
    const QFileInfo info(accessPath);
    const QString base = info.dir().filePath(info.completeBaseName());
    QString target = base + QString::fromLatin1(dao::kDatabaseExtension);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("_%1").arg(n) + QString::fromLatin1(dao::kDatabaseExtension);
    return target;
}

// On false, error is set, notice is empty if given, and nothing has been put under the target
// name. On true, error is left as it was and notice tells of any losses.
bool CopyAccessDatabase(const QString& accessPath, const QString& target, QString& error,
                        QString* notice)
{
    if (notice)
        notice->clear();
    QStringList unread, lostIndexes;
    AccessDatabase access;
    if (!access.Open(accessPath)) {
        error = access.ErrorText();
        return false;
    }
    if (QFileInfo::exists(target)) {
        error = QStringLiteral("The file %1 exists already.").arg(target);
        return false;
    }
    // Built under a work name and given its name when complete.
    const QString work = target + QStringLiteral(".part");
    // Clears what an interrupted run may have left under the work name.
    QFile::remove(work);
    try {
        // The database object lives inside the try block, so it is destroyed before the handler
        // deletes its file.
        dao::Database db;
        db.Create(work);
        db.BeginTrans();
        for (const QString& table : access.TableNames())
            CopyTable(access, db, table, unread, lostIndexes);
        QVector<AccessRelation> relations;
        if (!access.Relations(relations))
            throw dao::Error(dao::kErrGeneric, access.ErrorText());
        std::vector<dao::RelationInfo> made;
        for (const AccessRelation& a : relations) {
            dao::RelationInfo r;
            r.name = a.name;
            r.table = a.table;
            r.foreignTable = a.foreignTable;
            // Only these four flags are carried over; any other bit of the Access relation is
            // dropped.
            r.attributes = a.attributes & (dao::dbRelationUnique | dao::dbRelationDontEnforce
                                           | dao::dbRelationUpdateCascade
                                           | dao::dbRelationDeleteCascade);
            for (int k = 0; k < a.columns.size(); ++k)
                r.fields.push_back({a.columns[k], a.foreignColumns.value(k)});
            made.push_back(r);
        }
        // The relations come after all rows, so the tables can be filled in any order without a
        // row pointing to a record that is not there yet.
        if (!made.empty())
            db.CreateRelations(made);
        db.CommitTrans();
        // Closed before the renaming, since Windows does not let an open file be renamed freely.
        db.Close();
    } catch (const dao::Error& e) {
        QFile::remove(work);
        error = e.Description();
        return false;
    }
    // QFile::rename does not overwrite, so a file that appeared under the target name during the
    // copy is kept and the call fails.
    if (!QFile::rename(work, target)) {
        QFile::remove(work);
        error = QStringLiteral("The file %1 cannot be written.").arg(target);
        return false;
    }
    if (notice)
        *notice = UnreadNotice(unread, lostIndexes);
    return true;
}

} // namespace update
