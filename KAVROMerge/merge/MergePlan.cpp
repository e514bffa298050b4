#include "MergePlan.h"

#include "dao/Database.h"
#include "dao/StatementInt.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <functional>

namespace merge {

namespace {

const QString kSchema = QStringLiteral("kavro_merge_source");
// The keys of a table being planned, in the connection's temporary schema.
const QString kGoalKeys = QStringLiteral("kavro_merge_goal_keys");
const QString kSourceKeys = QStringLiteral("kavro_merge_source_keys");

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

bool IsInteger(short type) { return type == dao::dbByte || type == dao::dbInteger || type == dao::dbLong; }
bool IsReal(short type) { return type == dao::dbSingle || type == dao::dbDouble || type == dao::dbCurrency; }

// The kind of value a field's type reads and writes back unchanged, for kavro_merge_fits:
// 'T' text, 'B' boolean, 'S' byte or integer, 'L' long, 'R' a number with a fraction, '0'
// a type it does not know.
char ExactKind(short type)
{
    if (type == dao::dbText || type == dao::dbMemo)
        return 'T';
    if (type == dao::dbBoolean)
        return 'B';
    if (type == dao::dbByte || type == dao::dbInteger)
        return 'S';
    if (type == dao::dbLong)
        return 'L';
    if (IsReal(type))
        return 'R';
    return '0';
}

bool FitsKind(char kind, sqlite3_value* v)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return kind != '0';
    switch (kind) {
    case 'T': return type == SQLITE_TEXT;
    case 'B': return type == SQLITE_INTEGER && (sqlite3_value_int64(v) == -1 || sqlite3_value_int64(v) == 0);
    case 'S': return type == SQLITE_INTEGER && sqlite3_value_int64(v) >= -32768 && sqlite3_value_int64(v) <= 32767;
    case 'L':
        return type == SQLITE_INTEGER && sqlite3_value_int64(v) >= -2147483648LL
               && sqlite3_value_int64(v) <= 2147483647LL;
    case 'R': return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    default: return false;
    }
}

// kavro_merge_fits(kinds, v1, v2, ...): 1 where every value is of the kind its letter names,
// so that copying it by SQL stores what the record sets would.
void FitsFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const char* kinds = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    bool fits = kinds && n == argc - 1;
    for (int i = 1; fits && i < argc; ++i)
        fits = FitsKind(kinds[i - 1], argv[i]);
    sqlite3_result_int(ctx, fits ? 1 : 0);
}

// The blanks that QString::trimmed() removes.
bool IsBlank(uint32_t c)
{
    return QChar::isSpace(char32_t(c));
}

// The code point of the UTF-8 sequence at p (n bytes); 0xFFFFFFFF where it is not one.
uint32_t CodePoint(const unsigned char* p, int n)
{
    if (n <= 0)
        return 0xFFFFFFFF;
    const unsigned char b = p[0];
    int length = 0;
    uint32_t c = 0;
    if (b < 0x80)
        return b;
    if ((b & 0xE0) == 0xC0) {
        length = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        c = b & 0x07;
    } else {
        return 0xFFFFFFFF;
    }
    if (n != length)
        return 0xFFFFFFFF;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        c = (c << 6) | (p[i] & 0x3F);
    }
    return c;
}

// A text with a blank at its start or its end.
bool HasOuterBlank(const unsigned char* text, int n)
{
    if (n == 0)
        return false;
    int first = 1;
    while (first < n && first < 4 && (text[first] & 0xC0) == 0x80)
        ++first;
    if (IsBlank(CodePoint(text, first)))
        return true;
    int last = n - 1;
    while (last > 0 && n - last < 4 && (text[last] & 0xC0) == 0x80)
        --last;
    return IsBlank(CodePoint(text + last, n - last));
}

// Source and goal hold the same value, which the merge keeps as it is: the same storage
// (not a blob), the same bytes, and no blanks around a text.
bool SameValue(sqlite3_value* s, sqlite3_value* g)
{
    const int type = sqlite3_value_type(s);
    if (type != sqlite3_value_type(g))
        return false;
    switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(s) == sqlite3_value_int64(g);
    case SQLITE_FLOAT: return sqlite3_value_double(s) == sqlite3_value_double(g);
    case SQLITE_TEXT: {
        const unsigned char* a = sqlite3_value_text(s);
        const int n = sqlite3_value_bytes(s);
        const unsigned char* b = sqlite3_value_text(g);
        return n == sqlite3_value_bytes(g) && (n == 0 || std::memcmp(a, b, size_t(n)) == 0) && !HasOuterBlank(b, n);
    }
    default:
        // A blob reads back converted: the record merge decides.
        return false;
    }
}

// kavro_merge_same(s1, g1, s2, g2, ...): 1 where every pair holds the same value.
void SameFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    bool same = argc % 2 == 0;
    for (int i = 0; same && i + 1 < argc; i += 2)
        same = SameValue(argv[i], argv[i + 1]);
    sqlite3_result_int(ctx, same ? 1 : 0);
}

// Calls of the function over the arguments, at most as many in each as the connection takes,
// joined by AND; a call's arguments start with the prefix. The group keeps pairs together.
QString Calls(sqlite3* db, const char* function, const QStringList& args, int group,
              const std::function<QString(int from, int to)>& prefix)
{
    const int limit = sqlite3_limit(db, SQLITE_LIMIT_FUNCTION_ARG, -1) - (prefix ? 1 : 0);
    const int per = std::max(group, limit / group * group);
    QStringList calls;
    for (int from = 0; from < int(args.size()); from += per) {
        const int to = std::min(int(args.size()), from + per);
        QStringList part = args.mid(from, to - from);
        if (prefix)
            part.prepend(prefix(from, to));
        calls << QString::fromLatin1(function) + u'(' + part.join(u',') + u')';
    }
    return calls.isEmpty() ? QStringLiteral("1") : calls.join(QStringLiteral(" AND "));
}

// The declared type and collation of a column, for a key table that compares as the
// column does; empty where the engine does not tell them.
std::optional<QString> ColumnDeclaration(sqlite3* db, const char* schema, const QString& table, const QString& column)
{
    const char* type = nullptr;
    const char* collation = nullptr;
    const QByteArray t = table.toUtf8();
    const QByteArray c = column.toUtf8();
    if (sqlite3_table_column_metadata(db, schema, t.constData(), c.constData(), &type, &collation, nullptr, nullptr,
                                      nullptr)
            != SQLITE_OK
        || !collation)
        return std::nullopt;
    return QString::fromUtf8(type ? type : "") + QStringLiteral(" COLLATE ") + Ident(QString::fromUtf8(collation));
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

// An index of the goal table that finds a value of the column as the column compares it: its
// first column, with the column's collation, and no partial index. Empty where there is none.
QString FirstColumnIndex(sqlite3* db, const QString& table, const QString& column)
{
    const char* collation = nullptr;
    const QByteArray t = table.toUtf8();
    const QByteArray c = column.toUtf8();
    if (sqlite3_table_column_metadata(db, "main", t.constData(), c.constData(), nullptr, &collation, nullptr, nullptr,
                                      nullptr)
            != SQLITE_OK
        || !collation)
        return QString();
    dao::detail::Statement st(db, QStringLiteral("SELECT il.name FROM pragma_index_list(?1,'main') AS il "
                                                 "JOIN pragma_index_xinfo(il.name,'main') AS x ON x.seqno=0 "
                                                 "WHERE il.partial=0 AND x.name=?2 COLLATE NOCASE "
                                                 "AND x.coll=?3 COLLATE NOCASE ORDER BY il.name"));
    st.BindText(1, table);
    st.BindText(2, column);
    st.BindText(3, QString::fromUtf8(collation));
    return st.Step() ? st.Text(0) : QString();
}

// Every value of the goal column that is not Null is held in the storage its type reads
// back from. Texts and numbers with a fraction are told by the least and the greatest value
// (Nulls sort first, numbers before texts, blobs last), which an index of the column gives at
// once; whole numbers need every value.
bool GoalColumnExact(sqlite3* db, const QString& table, const QString& column, short type)
{
    const QString from = QStringLiteral(" FROM ") + table;
    const QString c = Ident(column);
    if (IsInteger(type))
        return !Exists(db, QStringLiteral("SELECT 1") + from + QStringLiteral(" WHERE %1 IS NOT NULL AND typeof(%1)<>'integer'").arg(c));
    const auto kinds = [&](const char* end) {
        dao::detail::Statement st(db, QStringLiteral("SELECT typeof(%1(%2))").arg(QLatin1String(end), c) + from);
        const QString kind = st.Step() ? st.Text(0) : QString();
        if (kind == QLatin1String("null"))
            return true;
        if (type == dao::dbText || type == dao::dbMemo)
            return kind == QLatin1String("text");
        return kind == QLatin1String("integer") || kind == QLatin1String("real");
    };
    return kinds("min") && kinds("max");
}

bool SourceAttached(dao::Database& goal, const dao::Database& source)
{
    dao::detail::Statement st(goal.Handle(), QStringLiteral("SELECT file FROM pragma_database_list WHERE name=?"));
    st.BindText(1, kSchema);
    if (!st.Step())
        return false;
    return QFileInfo(st.Text(0)).canonicalFilePath() == QFileInfo(source.GetName()).canonicalFilePath();
}

// Drops the key tables of a plan when it is made or given up.
class KeyTables {
public:
    explicit KeyTables(sqlite3* db) : m_db(db) { Drop(); }
    ~KeyTables() { Drop(); }
    KeyTables(const KeyTables&) = delete;
    KeyTables& operator=(const KeyTables&) = delete;

private:
    void Drop()
    {
        for (const QString& t : {kGoalKeys, kSourceKeys})
            try {
                dao::detail::ExecRaw(m_db, QStringLiteral("DROP TABLE IF EXISTS temp.") + t);
            } catch (const dao::Error&) {
            }
    }
    sqlite3* m_db;
};

} // namespace

AttachedSource::AttachedSource(dao::Database& goal, const QString& sourcePath) : m_goal(goal)
{
    try {
        dao::detail::Statement st(goal.Handle(), QStringLiteral("ATTACH DATABASE ? AS ") + kSchema);
        st.BindText(1, QFileInfo(sourcePath).absoluteFilePath());
        st.Step();
        m_attached = true;
        sqlite3_create_function_v2(goal.Handle(), "kavro_merge_same", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   SameFunc, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(goal.Handle(), "kavro_merge_fits", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   FitsFunc, nullptr, nullptr, nullptr);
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

    // Each key field with its column in both files, typed and collated as there.
    QStringList keyColumns, goalKeys, sourceKeys, fieldsOfKeys, goalFields, exact, notNull, goalNotNull, nullKey,
        matchGoal, matchTwins;
    std::vector<const FieldRule*> keyRules;
    bool firstKeyAlike = false;   // of the same type and collation in both files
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
        const QString column = QStringLiteral("k") + QString::number(keyColumns.size());
        const QString storage = type == dao::dbText || type == dao::dbMemo
                                    ? QStringLiteral("typeof(%1)='text'").arg(column)
                                : IsInteger(type) ? QStringLiteral("typeof(%1)='integer'").arg(column)
                                : IsReal(type)    ? QStringLiteral("typeof(%1) IN ('integer','real')").arg(column)
                                                  : QString();
        const std::optional<QString> inGoal = ColumnDeclaration(db, "main", table, rule->name);
        const std::optional<QString> inSource = ColumnDeclaration(db, schema.constData(), table, rule->name);
        if (storage.isEmpty() || !inGoal || !inSource)
            return std::nullopt;
        if (keyRules.empty())
            firstKeyAlike = *inGoal == *inSource;
        keyRules.push_back(rule);
        keyColumns << column;
        goalKeys << column + u' ' + *inGoal;
        sourceKeys << column + u' ' + *inSource;
        fieldsOfKeys << k;
        goalFields << Column("g", rule->name);
        exact << storage;
        notNull << k + QStringLiteral(" IS NOT NULL");
        goalNotNull << Column("g", rule->name) + QStringLiteral(" IS NOT NULL");
        nullKey << Column("s", rule->name) + QStringLiteral(" IS NULL");
        matchGoal << QStringLiteral("k.") + column + u'=' + Column("s", rule->name);
        matchTwins << QStringLiteral("t.") + column + u'=' + Column("s", rule->name);
    }
    if (keys.isEmpty())
        return std::nullopt;

    // The keys of the source's records with how many hold each, and those of the goal's
    // records with how many records hold each and the first of them: the key tables compare
    // as the columns do, so that a look-up finds what a search of the table by its key fields
    // finds. A record with a Null key is found by none and left out. Only goal records that
    // some source key finds are looked for by the plan: with an index of the goal that finds
    // the first key field, the goal records taken are those whose first key field equals that
    // of a source key (as the goal's column compares it), each value looked up once; they hold
    // every goal record a source key finds and every other record of the same key. Without
    // such an index, or where the first key field differs in type or collation between the
    // files, all goal records are taken.
    const KeyTables keyTables(db);
    const QString where = notNull.join(QStringLiteral(" AND "));
    const QString primary = keyColumns.join(u',');
    dao::detail::ExecRaw(db, QStringLiteral("CREATE TEMP TABLE %1(%2, n, PRIMARY KEY(%3)) WITHOUT ROWID")
                                 .arg(kSourceKeys, sourceKeys.join(u','), primary));
    dao::detail::ExecRaw(db, QStringLiteral("INSERT INTO temp.%1 SELECT %2, 1 FROM %3 WHERE %4 "
                                            "ON CONFLICT(%5) DO UPDATE SET n=n+1")
                                 .arg(kSourceKeys, fieldsOfKeys.join(u','), src, where, primary));
    dao::detail::ExecRaw(db, QStringLiteral("CREATE TEMP TABLE %1(%2, n, id, PRIMARY KEY(%3)) WITHOUT ROWID")
                                 .arg(kGoalKeys, goalKeys.join(u','), primary));
    const QString index = firstKeyAlike ? FirstColumnIndex(db, table, keyRules.front()->name) : QString();
    // The goal records left out are not in the key table, whose storage is told below.
    if (!index.isEmpty())
        for (const FieldRule* rule : keyRules)
            if (!GoalColumnExact(db, dst, rule->name, rule->type))
                return std::nullopt;
    const QString found =
        index.isEmpty() ? QString()
                        : QStringLiteral(" AND g.rowid IN (SELECT f.rowid FROM (SELECT DISTINCT k0 FROM temp.%1) AS t "
                                         "CROSS JOIN %2 AS f INDEXED BY %3 ON %4=t.k0)")
                              .arg(kSourceKeys, dst, Ident(index), Column("f", keyRules.front()->name));
    dao::detail::ExecRaw(db, QStringLiteral("INSERT INTO temp.%1 SELECT %2, 1, g.rowid FROM %3 AS g WHERE %4%5 ORDER BY "
                                            "g.rowid ON CONFLICT(%6) DO UPDATE SET n=n+1")
                                 .arg(kGoalKeys, goalFields.join(u','), dst, goalNotNull.join(QStringLiteral(" AND ")),
                                      found, primary));
    // The key tables keep the storage of the keys (their columns convert as the tables' do).
    for (const QString& t : {kGoalKeys, kSourceKeys})
        if (Exists(db, QStringLiteral("SELECT 1 FROM temp.%1 WHERE NOT (%2)").arg(t, exact.join(QStringLiteral(" AND ")))))
            return std::nullopt;

    QStringList pairs, copied;
    QString kinds;
    for (const FieldRule& f : fields) {
        if (f.compared)
            pairs << Column("s", f.name) << Column("g", f.name);
        if (f.appended) {
            copied << Column("s", f.name);
            kinds += QLatin1Char(ExactKind(f.type));
        }
    }
    const QString same = Calls(db, "kavro_merge_same", pairs, 2, {});
    const QString fits = Calls(db, "kavro_merge_fits", copied, 1, [&](int from, int to) {
        return u'\'' + kinds.mid(from, to - from) + u'\'';
    });
    const QString sql =
        QStringLiteral("SELECT s.rowid, %1, coalesce(t.n,0), coalesce(k.n,0), "
                       "CASE WHEN k.n=1 THEN %2 ELSE 0 END, CASE WHEN k.n IS NULL THEN %3 ELSE 1 END "
                       "FROM %4 AS s LEFT JOIN temp.%5 AS t ON %6 LEFT JOIN temp.%7 AS k ON %8 "
                       "LEFT JOIN %9 AS g ON g.rowid=k.id AND k.n=1 ORDER BY s.rowid")
            .arg(nullKey.join(QStringLiteral(" OR ")), same, fits, src, kSourceKeys, matchTwins.join(QStringLiteral(" AND ")), kGoalKeys,
                 matchGoal.join(QStringLiteral(" AND ")), dst);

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
