#include "MergePlan.h"

#include "dao/Database.h"
#include "dao/StatementInt.h"

#include <QFileInfo>
#include <QHash>

namespace merge {

namespace {

const QString kSchema = QStringLiteral("kavro_merge_source");

QString Bare(const QString& name)
{
    if (name.startsWith(u'[') && name.endsWith(u']'))
        return name.mid(1, name.size() - 2);
    return name;
}

QString Ident(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString Column(const char* alias, const QString& field)
{
    return QString::fromLatin1(alias) + u'.' + Ident(field);
}

// The blanks that QString::trimmed() removes.
QString Blanks()
{
    static const QString list = [] {
        QStringList codes;
        for (int c : {9, 10, 11, 12, 13, 32, 0x85, 0xA0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                      0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000})
            codes << QString::number(c);
        return QStringLiteral("char(") + codes.join(u',') + u')';
    }();
    return list;
}

bool IsInteger(short type) { return type == dao::dbByte || type == dao::dbInteger || type == dao::dbLong; }
bool IsReal(short type) { return type == dao::dbSingle || type == dao::dbDouble || type == dao::dbCurrency; }

// The values that the record sets read and write back unchanged, so that copying them by
// SQL stores what the record-by-record merge would; empty for a type it does not know.
QString Exact(const QString& v, short type)
{
    if (type == dao::dbText || type == dao::dbMemo)
        return QStringLiteral("typeof(%1) IN ('text','null')").arg(v);
    if (type == dao::dbBoolean)
        return QStringLiteral("(%1 IS NULL OR (typeof(%1)='integer' AND %1 IN (-1,0)))").arg(v);
    if (type == dao::dbByte || type == dao::dbInteger)
        return QStringLiteral("(%1 IS NULL OR (typeof(%1)='integer' AND %1 BETWEEN -32768 AND 32767))").arg(v);
    if (type == dao::dbLong)
        return QStringLiteral("(%1 IS NULL OR (typeof(%1)='integer' AND %1 BETWEEN -2147483648 AND 2147483647))")
            .arg(v);
    if (IsReal(type))
        return QStringLiteral("typeof(%1) IN ('integer','real','null')").arg(v);
    return QString();
}

// Source and goal hold the same value, which the merge keeps as it is: the same storage,
// the same bytes, and no blanks around a text.
QString Same(const QString& field)
{
    const QString s = Column("s", field);
    const QString g = Column("g", field);
    return QStringLiteral("(%1 IS %2 COLLATE BINARY AND typeof(%1)=typeof(%2) AND (typeof(%2)<>'text' OR "
                          "%2=trim(%2,%3) COLLATE BINARY))")
        .arg(s, g, Blanks());
}

QString Table(const char* schema, const QString& table)
{
    return QString::fromLatin1(schema) + u'.' + Ident(table);
}

bool Exists(sqlite3* db, const QString& sql)
{
    dao::detail::Statement st(db, QStringLiteral("SELECT EXISTS (") + sql + u')');
    return st.Step() && st.Int64(0) != 0;
}

bool SourceAttached(dao::Database& goal, const dao::Database& source)
{
    dao::detail::Statement st(goal.Handle(), QStringLiteral("SELECT file FROM pragma_database_list WHERE name=?"));
    st.BindText(1, kSchema);
    if (!st.Step())
        return false;
    return QFileInfo(st.Text(0)).canonicalFilePath() == QFileInfo(source.GetName()).canonicalFilePath();
}

} // namespace

AttachedSource::AttachedSource(dao::Database& goal, const QString& sourcePath) : m_goal(goal)
{
    try {
        dao::detail::Statement st(goal.Handle(), QStringLiteral("ATTACH DATABASE ? AS ") + kSchema);
        st.BindText(1, QFileInfo(sourcePath).absoluteFilePath());
        st.Step();
        m_attached = true;
    } catch (const dao::Error&) {
    }
}

AttachedSource::~AttachedSource()
{
    if (!m_attached)
        return;
    try {
        dao::detail::ExecRaw(m_goal.Handle(), QStringLiteral("DETACH DATABASE ") + kSchema);
    } catch (const dao::Error&) {
    }
}

std::optional<TablePlan> PlanTable(dao::Database& goal, const dao::Database& source, const dao::Recordset& sourceSet,
                                   const std::vector<FieldRule>& fields, const QString& table,
                                   const QStringList& keys)
{
    if (!sourceSet.m_strFilter.isEmpty() || !sourceSet.m_strSort.isEmpty() || !SourceAttached(goal, source))
        return std::nullopt;
    sqlite3* db = goal.Handle();
    const QByteArray schema = kSchema.toLatin1();
    const QString src = Table(schema.constData(), table);
    const QString dst = Table("main", table);

    QStringList keyNull, match, partition, badKeys;
    for (const QString& key : keys) {
        const QString bare = Bare(key);
        const FieldRule* rule = nullptr;
        for (const FieldRule& f : fields)
            if (f.name.compare(bare, Qt::CaseInsensitive) == 0)
                rule = &f;
        if (!rule)
            return std::nullopt;
        const short type = rule->type;
        // Keys are found as the record merge finds them only where both files hold them in
        // the storage their type reads back from.
        const QString k = Ident(rule->name);
        const QString exact = type == dao::dbText || type == dao::dbMemo
                                  ? QStringLiteral("typeof(%1) IN ('text','null')").arg(k)
                              : IsInteger(type) ? QStringLiteral("typeof(%1) IN ('integer','null')").arg(k)
                              : IsReal(type)    ? QStringLiteral("typeof(%1) IN ('integer','real','null')").arg(k)
                                                : QString();
        if (exact.isEmpty())
            return std::nullopt;
        badKeys << QStringLiteral("SELECT 1 FROM %1 WHERE NOT (%2)").arg(dst, exact)
                << QStringLiteral("SELECT 1 FROM %1 WHERE NOT (%2)").arg(src, exact);
        keyNull << Column("s", rule->name) + QStringLiteral(" IS NULL");
        match << Column("g", rule->name) + u'=' + Column("s", rule->name);
        partition << Column("s", rule->name);
    }
    for (const QString& bad : badKeys)
        if (Exists(db, bad))
            return std::nullopt;

    QStringList same{match.join(QStringLiteral(" AND "))};
    QStringList fits;
    for (const FieldRule& f : fields) {
        if (f.compared)
            same << Same(f.name);
        if (f.appended) {
            const QString exact = Exact(Column("s", f.name), f.type);
            fits << (exact.isEmpty() ? QStringLiteral("0") : exact);
        }
    }
    const QString isNull = keyNull.join(QStringLiteral(" OR "));
    const QString sql =
        QStringLiteral("SELECT s.rowid, %1, count(*) OVER (PARTITION BY %2), "
                       "CASE WHEN %1 THEN 0 ELSE (SELECT count(*) FROM %3 AS g WHERE %4) END, "
                       "CASE WHEN %1 THEN 0 ELSE EXISTS (SELECT 1 FROM %3 AS g WHERE %5) END, %6 "
                       "FROM %7 AS s ORDER BY s.rowid")
            .arg(isNull, partition.join(u','), dst, match.join(QStringLiteral(" AND ")),
                 same.join(QStringLiteral(" AND ")), fits.isEmpty() ? QStringLiteral("1") : fits.join(QStringLiteral(" AND ")), src);

    TablePlan plan;
    bool appendsByRecord = false;
    {
        dao::detail::Statement st(db, sql);
        while (st.Step()) {
            plan.rowids.push_back(st.Int64(0));
            const bool nullKey = st.Int64(1) != 0;
            const long long twins = st.Int64(2);
            const long long found = st.Int64(3);
            Planned kind = Planned::ByRecord;
            if (!nullKey && twins == 1 && found == 0) {
                kind = Planned::Append;
                appendsByRecord = appendsByRecord || st.Int64(5) == 0;
            } else if (!nullKey && twins == 1 && found == 1 && st.Int64(4) != 0) {
                kind = Planned::Same;
            } else if (!nullKey && found == 0) {
                // The record merge appends the first of these: the counters of the goal are
                // given in the source's order only if it appends all.
                appendsByRecord = true;
            }
            plan.kinds.push_back(kind);
        }
    }
    if (long(plan.rowids.size()) != sourceSet.GetRecordCount())
        return std::nullopt;
    for (Planned& kind : plan.kinds) {
        if (kind == Planned::Append && appendsByRecord)
            kind = Planned::ByRecord;
        if (kind == Planned::Append)
            ++plan.appends;
    }
    return plan;
}

void AppendPlanned(dao::Database& goal, const std::vector<FieldRule>& fields, const QString& table,
                   const TablePlan& plan)
{
    if (plan.appends == 0)
        return;
    sqlite3* db = goal.Handle();
    // A field left Null takes the column's default, as a new record that leaves it unset.
    QHash<QString, QString> defaults;
    {
        dao::detail::Statement st(db, QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?) "
                                                     "WHERE dflt_value IS NOT NULL"));
        st.BindText(1, table);
        while (st.Step())
            defaults.insert(st.Text(0).toLower(), st.Text(1));
    }
    QStringList targets, values;
    for (const FieldRule& f : fields) {
        if (!f.appended)
            continue;
        targets << Ident(f.name);
        const auto d = defaults.constFind(f.name.toLower());
        values << (d == defaults.constEnd() ? Column("s", f.name)
                                            : QStringLiteral("coalesce(%1,%2)").arg(Column("s", f.name), *d));
    }
    dao::detail::ExecRaw(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kavro_merge_rows(id INTEGER PRIMARY KEY)"));
    dao::detail::ExecRaw(db, QStringLiteral("DELETE FROM temp.kavro_merge_rows"));
    {
        dao::detail::Statement ins(db, QStringLiteral("INSERT INTO temp.kavro_merge_rows(id) VALUES(?)"));
        for (size_t i = 0; i < plan.rowids.size(); ++i) {
            if (plan.kinds[i] != Planned::Append)
                continue;
            ins.BindInt64(1, plan.rowids[i]);
            ins.Step();
            ins.Reset();
        }
    }
    const QByteArray schema = kSchema.toLatin1();
    dao::detail::ExecRaw(db, QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4 AS s WHERE s.rowid IN "
                                            "(SELECT id FROM temp.kavro_merge_rows) ORDER BY s.rowid")
                                 .arg(Table("main", table), targets.join(u','), values.join(u','),
                                      Table(schema.constData(), table)));
    dao::detail::ExecRaw(db, QStringLiteral("DELETE FROM temp.kavro_merge_rows"));
}

} // namespace merge
