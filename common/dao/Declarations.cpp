/*
 * Describes a table's columns and trigger rules from two sources, the metadata and the SQLite
 * file, in the same structs so that the two can be compared. For columns, DeclaredColumn works
 * from a field's metadata, while FileColumns lists the names in the file and has FileColumn fill
 * in the details. For triggers, DescribedTriggerRules and FileTriggerRules differ in where the
 * statements come from, but both pass them to ParseTrigger. Blanks, quotes and letter case are
 * therefore normalized alike on both sides, and a change to that parser shifts both results
 * together.
 */
#include "Declarations.h"

#include "Database.h"
#include "SchemaInt.h"
#include "StatementInt.h"

#include <QRegularExpression>

namespace dao {

// notNull is not set here and keeps its default of false.
ColumnDeclaration DeclaredColumn(const FieldInfo& field)
{
    const detail::ColumnMeta col = detail::ColumnFromInfo(field);
    ColumnDeclaration d;
    d.type = detail::DeclaredType(col);
    const bool counter = (col.attributes & dbAutoIncrField) != 0;
    // A text field gets NOCASE; a counter or a field that is not text gets BINARY, the same word
    // FileColumn falls back to when SQLite reports no collation.
    d.collation = detail::IsText(col.type) && !counter ? QStringLiteral("NOCASE") : QStringLiteral("BINARY");
    d.autoIncrement = counter;
    d.defaultValue = counter ? QString() : detail::SqlDefault(col);
    return d;
}

std::vector<std::pair<QString, ColumnDeclaration>> FileColumns(Database& db, const QString& table)
{
    std::vector<std::pair<QString, ColumnDeclaration>> columns;
    detail::Statement st(db.Handle(), QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?1)"));
    st.BindText(1, table);
    while (st.Step()) {
        ColumnDeclaration d;
        // The row already holds the default, so FileColumn is told to skip its own query for it. A
        // column it cannot describe is left out of the result.
        if (FileColumn(db, table, st.Text(0), d, false)) {
            d.defaultValue = st.Text(1);
            columns.emplace_back(st.Text(0), d);
        }
    }
    return columns;
}

// On false, out is left untouched. With withDefault false, defaultValue keeps whatever the caller
// had in it.
bool FileColumn(Database& db, const QString& table, const QString& column, ColumnDeclaration& out,
                bool withDefault)
{
    const QByteArray t = table.toUtf8();
    const QByteArray c = column.toUtf8();
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(db.Handle(), "main", t.constData(), c.constData(), &type, &collation,
                                      &notNull, &primaryKey, &autoIncrement)
        != SQLITE_OK)
        return false;
    // The two strings belong to SQLite and last only until a later call into it, so they are
    // copied before the statement below runs. A column declared without a type gives a null
    // pointer, read here as an empty type.
    out.type = QString::fromUtf8(type ? type : "");
    out.collation = QString::fromUtf8(collation ? collation : "BINARY").toUpper();
    out.notNull = notNull != 0;
    out.autoIncrement = autoIncrement != 0;
    if (!withDefault)
        return true;
    detail::Statement st(db.Handle(), QStringLiteral("SELECT dflt_value FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"));
    st.BindText(1, table);
    st.BindText(2, column);
    out.defaultValue = st.Step() ? st.Text(0) : QString();
    return true;
}

// Case and spare blanks do not matter: "text( 50 )" becomes "TEXT( 50 )" and gives dbText with
// size 50. A plain "TEXT" without a length matches neither the pattern nor the table and gives 0
// and 0.
void TypeOfDeclared(const QString& declaredType, short& type, long& size)
{
    static const struct {
        const char* name;
        short type;
    } kTypes[] = {{"BOOLEAN", dbBoolean}, {"TINYINT", dbByte},       {"SMALLINT", dbInteger},
                  {"INTEGER", dbLong},    {"CURRENCY", dbCurrency},  {"FLOAT", dbSingle},
                  {"DOUBLE", dbDouble},   {"DATETIME", dbDate},      {"LONGBLOB", dbLongBinary},
                  {"LONGTEXT", dbMemo},   {"GUID", dbGUID}};
    const QString text = declaredType.simplified().toUpper();
    static const QRegularExpression textType(QStringLiteral("^TEXT ?\\( ?(\\d+) ?\\)$"));
    if (const auto m = textType.match(text); m.hasMatch()) {
        type = dbText;
        size = m.captured(1).toLong();
        return;
    }
    for (const auto& t : kTypes) {
        if (text == QLatin1StringView(t.name)) {
            type = t.type;
            size = DefaultSizeOf(t.type);
            return;
        }
    }
    type = 0;
    size = 0;
}

namespace {

// The first field of the row that a condition reads (NEW."x" or OLD."x"); empty for none.
QString FirstRowField(const QString& condition)
{
    // Both prefixes are searched and the earlier hit wins: OLD."a" <> NEW."b" gives a, although
    // NEW. is tried first.
    qsizetype at = -1;
    for (const char* row : {"NEW.", "OLD."}) {
        const qsizetype i = condition.indexOf(QLatin1StringView(row), 0, Qt::CaseInsensitive);
        if (i >= 0 && (at < 0 || i < at))
            at = i;
    }
    if (at < 0)
        return QString();
    qsizetype i = at + 4;
    if (i < condition.size() && condition[i] == u'"') {
        QString name;
        for (++i; i < condition.size(); ++i) {
            if (condition[i] == u'"') {
                // A doubled quote is part of the name: NEW."a""b" gives a"b.
                if (i + 1 < condition.size() && condition[i + 1] == u'"') {
                    name += u'"';
                    ++i;
                    continue;
                }
                break;
            }
            name += condition[i];
        }
        return name;
    }
    const qsizetype start = i;
    while (i < condition.size() && (condition[i].isLetterOrNumber() || condition[i] == u'_'))
        ++i;
    return condition.mid(start, i - start);
}

// The rules of one trigger statement: its event from the head, one rule for each
// "WHEN condition THEN RAISE(ABORT, 'KAVRO#number#...')" of its body. The layer's triggers
// are long (one rule per field and kind), so the body is scanned, not matched.
void ParseTrigger(const QString& statement, std::vector<TriggerRule>& out)
{
    // The fixed texts searched for below hold single blanks, so runs of blanks and line breaks
    // must be folded first.
    const QString sql = statement.simplified();
    const qsizetype begin = sql.indexOf(QLatin1StringView(" BEGIN "), 0, Qt::CaseInsensitive);
    if (begin < 0)
        return;
    static const QRegularExpression head(
        QStringLiteral("\\s(?:(?:BEFORE|AFTER|INSTEAD OF)\\s)?(INSERT|DELETE|UPDATE(?:\\sOF\\s(.+?))?)\\sON\\s"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the part before the body is matched, so an INSERT or UPDATE inside the body cannot pass
    // for the event.
    const auto h = head.match(sql.left(begin + 1));
    if (!h.hasMatch())
        return;
    // For UPDATE OF "Name" the first word is kept and the column is added again without quotes and
    // in lower case, giving "UPDATE OF name".
    QString event = h.captured(1).section(u' ', 0, 0).toUpper();
    if (!h.captured(2).isEmpty())
        event += QStringLiteral(" OF ") + QString(h.captured(2)).remove(u'"').toLower();
    const QLatin1StringView when("WHEN ");
    const QLatin1StringView then(" THEN RAISE(ABORT, '");
    const QLatin1StringView mark("KAVRO#");
    qsizetype at = begin;
    // The scan starts at BEGIN, so a WHEN clause in the trigger's head is not read as a rule.
    while ((at = sql.indexOf(when, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype raise = sql.indexOf(then, at, Qt::CaseInsensitive);
        if (raise < 0)
            break;
        const QString condition = sql.mid(at + when.size(), raise - at - when.size());
        qsizetype i = raise + then.size();
        at = i;
        // A RAISE with some other message yields no rule; the scan goes on from just after its
        // opening quote.
        if (sql.mid(i, mark.size()).compare(mark, Qt::CaseInsensitive) != 0)
            continue;
        i += mark.size();
        const qsizetype digits = i;
        while (i < sql.size() && sql[i].isDigit())
            ++i;
        TriggerRule r;
        r.event = event;
        r.number = sql.mid(digits, i - digits).toInt();
        // The field is taken from the condition as written and keeps its case, while the stored
        // condition is lowered.
        r.condition = condition.toLower();
        r.field = FirstRowField(condition);
        out.push_back(r);
        // On after the message's closing quote.
        for (; i < sql.size(); ++i) {
            if (sql[i] == u'\'') {
                if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
                    ++i;
                    continue;
                }
                break;
            }
        }
        at = i;
    }
}

} // namespace

// An empty result can mean no schema, an unknown table or a table without rules; the caller cannot
// tell which.
std::vector<TriggerRule> DescribedTriggerRules(Database& db, const QString& table)
{
    std::vector<TriggerRule> rules;
    detail::Connection& c = db.Conn();
    const detail::Table* t = c.schema ? c.schema->Find(table) : nullptr;
    if (!t)
        return rules;
    for (const QString& sql : detail::GeneratedTriggerSql(*c.schema, *t))
        ParseTrigger(sql, rules);
    return rules;
}

std::vector<TriggerRule> FileTriggerRules(Database& db, const QString& table)
{
    std::vector<TriggerRule> rules;
    // sqlite_master covers the main database, so temporary triggers are not read. The rules come
    // out in the order of the triggers' rows.
    detail::Statement st(db.Handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type='trigger'"
                                                     " AND tbl_name=?1 COLLATE NOCASE AND sql IS NOT NULL"
                                                     " ORDER BY rowid"));
    st.BindText(1, table);
    while (st.Step())
        ParseTrigger(st.Text(0), rules);
    return rules;
}

} // namespace dao
