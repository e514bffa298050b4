// SQL generated from the metadata: declared types, defaults, CREATE TABLE and indexes.
#include "SchemaInt.h"
#include "StatementInt.h"

#include <QLocale>
#include <cmath>

namespace dao::detail {

bool IsText(short type) { return type == dbText || type == dbMemo; }

namespace {

bool IsIntegral(short type)
{
    return type == dbByte || type == dbInteger || type == dbLong || type == dbBoolean;
}

// A default written as a quoted text: "--" or '--' -> --, doubled quotes made single.
bool Unquote(const QString& text, QString& inner)
{
    if (text.size() < 2)
        return false;
    const QChar q = text.front();
    if ((q != QLatin1Char('"') && q != QLatin1Char('\'')) || text.back() != q)
        return false;
    inner = text.mid(1, text.size() - 2);
    inner.replace(QString(2, q), QString(q));
    return true;
}

QString Number(double v, short type)
{
    if (IsIntegral(type) || type == dbCurrency) {
        if (type != dbCurrency || v == std::floor(v))
            return QString::number(qint64(std::llround(v)));
    }
    return QString::number(v, 'g', 17);
}

} // namespace

QString DeclaredType(const ColumnMeta& col)
{
    switch (col.type) {
    case dbBoolean: return QStringLiteral("BOOLEAN");
    case dbByte: return QStringLiteral("TINYINT");
    case dbInteger: return QStringLiteral("SMALLINT");
    case dbLong: return QStringLiteral("INTEGER");
    case dbCurrency: return QStringLiteral("CURRENCY");
    case dbSingle: return QStringLiteral("FLOAT");
    case dbDouble: return QStringLiteral("DOUBLE");
    case dbDate: return QStringLiteral("DATETIME");
    case dbText: return QStringLiteral("TEXT(%1)").arg(col.size);
    case dbLongBinary: return QStringLiteral("LONGBLOB");
    case dbMemo: return QStringLiteral("LONGTEXT");
    case dbGUID: return QStringLiteral("GUID");
    default: return QStringLiteral("NUMERIC");
    }
}

QString SqlDefault(const ColumnMeta& col)
{
    const QString text = col.defaultValue.trimmed();
    if (text.isEmpty() || (col.attributes & dbAutoIncrField) || col.type == dbLongBinary)
        return QString();
    QString inner;
    const bool quoted = Unquote(text, inner);
    if (!quoted)
        inner = text;
    // Texts: a quoted default is the text between the quotes; an unquoted one ("unknown",
    // "0") is taken literally, as the old engine stored it.
    if (IsText(col.type) || col.type == dbDate || col.type == dbGUID)
        return Literal(inner);
    if (col.type == dbBoolean) {
        const QString b = inner.trimmed().toLower();
        if (b == QLatin1String("true") || b == QLatin1String("yes") || b == QLatin1String("on"))
            return QStringLiteral("-1");
        if (b == QLatin1String("false") || b == QLatin1String("no") || b == QLatin1String("off"))
            return QStringLiteral("0");
        bool ok = false;
        const double v = QLocale::c().toDouble(b, &ok);
        return ok ? (v != 0 ? QStringLiteral("-1") : QStringLiteral("0")) : QString();
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(inner.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return QString();   // an expression the layer does not evaluate: no default
    return Number(v, col.type);
}

QString ColumnDefinition(const ColumnMeta& col)
{
    QString def = Ident(col.name) + QLatin1Char(' ') + DeclaredType(col);
    if (col.attributes & dbAutoIncrField)
        return def + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    if (IsText(col.type))
        def += QStringLiteral(" COLLATE NOCASE");
    const QString d = SqlDefault(col);
    if (!d.isEmpty())
        def += QStringLiteral(" DEFAULT ") + d;
    return def;
}

QString CreateTableSql(const Table& t, const QString& sqliteName,
                       const std::vector<RelationInfo>& relations)
{
    QStringList parts;
    for (const ColumnMeta& col : t.columns)
        parts << ColumnDefinition(col);
    for (const RelationInfo& r : relations) {
        if (r.foreignTable.compare(t.name, Qt::CaseInsensitive) != 0
            || (r.attributes & dbRelationDontEnforce) || r.fields.empty())
            continue;
        QStringList own, parent;
        for (const RelationFieldInfo& f : r.fields) {
            own << Ident(f.foreignName);
            parent << Ident(f.name);
        }
        parts << QStringLiteral("CONSTRAINT %1 FOREIGN KEY(%2) REFERENCES %3(%4) ON UPDATE %5 ON DELETE %6")
                     .arg(Ident(r.name), own.join(QLatin1Char(',')), Ident(r.table),
                          parent.join(QLatin1Char(',')),
                          (r.attributes & dbRelationUpdateCascade) ? QStringLiteral("CASCADE")
                                                                   : QStringLiteral("RESTRICT"),
                          (r.attributes & dbRelationDeleteCascade) ? QStringLiteral("CASCADE")
                                                                   : QStringLiteral("RESTRICT"));
    }
    return QStringLiteral("CREATE TABLE %1(%2)").arg(Ident(sqliteName), parts.join(QLatin1Char(',')));
}

QString SqliteIndexName(const QString& table, const QString& index)
{
    return QStringLiteral("kavro_ix_") + table + QLatin1Char('.') + index;   // '.' is in no name
}

QString CreateIndexSql(const Table& t, const IndexInfo& index, const QString& sqliteTable)
{
    // The counter is the table's rowid: its primary index needs no SQLite index.
    const ColumnMeta* counter = t.Counter();
    if (counter && index.fields.size() == 1
        && index.fields.front().name.compare(counter->name, Qt::CaseInsensitive) == 0)
        return QString();
    QStringList cols;
    for (const IndexFieldInfo& f : index.fields)
        cols << Ident(f.name) + (f.descending ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("CREATE %1INDEX %2 ON %3(%4)")
        .arg((index.unique || index.primary) ? QStringLiteral("UNIQUE ") : QString(),
             Ident(SqliteIndexName(t.name, index.name)), Ident(sqliteTable), cols.join(QLatin1Char(',')));
}

void CreateIndex(sqlite3* db, const Table& t, const IndexInfo& index)
{
    const QString sql = CreateIndexSql(t, index, t.name);
    if (!sql.isEmpty())
        ExecRaw(db, sql);
}

void CreateIndexes(sqlite3* db, const Table& t)
{
    for (const IndexInfo& ix : t.indexes)
        CreateIndex(db, t, ix);
}

void DropIndex(sqlite3* db, const Table& t, const IndexInfo& index)
{
    ExecRaw(db, QStringLiteral("DROP INDEX IF EXISTS %1").arg(Ident(SqliteIndexName(t.name, index.name))));
}

namespace {

void DropGenerated(sqlite3* db, const QString& type, const QString& table, const QString& prefix)
{
    QStringList names;
    {
        Statement st(db, QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type=? AND tbl_name=? COLLATE NOCASE"
            " AND substr(name,1,?)=?"));
        st.BindText(1, type);
        st.BindText(2, table);
        st.BindInt64(3, prefix.size());
        st.BindText(4, prefix);
        while (st.Step())
            names << st.Text(0);
    }
    for (const QString& n : names)
        ExecRaw(db, QStringLiteral("DROP %1 IF EXISTS %2").arg(type.toUpper(), Ident(n)));
}

} // namespace

void DropTriggers(sqlite3* db, const QString& table)
{
    DropGenerated(db, QStringLiteral("trigger"), table, QStringLiteral("kavro_tr_"));
}

} // namespace dao::detail
