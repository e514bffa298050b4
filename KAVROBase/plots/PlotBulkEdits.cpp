/*
 * Renumbers plots and replaces dates on the current database, and tests whether a plot number is
 * still referenced. Both edits open their own connection, run their updates inside one transaction
 * and turn a dao::Error raised there into a return value after rolling back. Opening the database
 * and starting the transaction happen before the try block, so an error from those reaches the
 * caller. The reference test only reads, through the connection it is given.
 */
#include "PlotBulkEdits.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "platform/Num.h"
#include "schema/Catalog.h"

#include <QDate>
#include <QRegularExpression>

namespace plotedits {

namespace {

// The tables that carry plot number and date besides [Plots].
constexpr const char* kDatedTables[] = {"Habitats", "LandUses", "Releves", "Species",
                                        "Individuals", "Photographs", "LowerPlants", "Animals"};

// Builds the condition for one pair. An empty date needs two tests because in SQL a comparison
// with '' does not match Null.
QString DateCondition(const QString& plotNumber, const QString& date)
{
    QString c = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plotNumber) + QStringLiteral(" AND ");
    if (date.isEmpty())
        c += QStringLiteral("([Date] IS NULL OR [Date]='')");
    else
        c += QStringLiteral("[Date]=") + dao::QuoteText(date);
    return c;
}

} // namespace

QString ShiftedPlotNumber(const QString& plotNumber, double shift)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?)(\\d*)(\\.\\d*)?\\s*$"));
    const QRegularExpressionMatch m = number.match(plotNumber);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).size() < 2))
        return QString();
    bool ok = false;
    const double value = plotNumber.trimmed().toDouble(&ok);
    if (!ok)
        return QString();
    // "%f" writes six decimals, so trimming zeros stops at the point at the latest: 10 becomes
    // "10.000000", then "10.", then "10".
    QString text = num::Format("%f", value + shift);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    const QString whole = m.captured(2);
    // Only the whole part is padded: "007.5" + 1 gives "8.5", one digit against three, hence
    // "008.5". "099" + 1 already fills its width, and a negative result stays unpadded.
    if (whole.size() > 1 && whole.startsWith(u'0') && !text.startsWith(u'-')) {
        const int point = text.indexOf(u'.');
        const int digits = point < 0 ? int(text.size()) : point;
        if (digits < whole.size())
            text = QString(whole.size() - digits, u'0') + text;
    }
    return text;
}

ShiftResult ShiftPlotNumbers(const QString& filter, const QString& sort, double shift)
{
    ShiftResult r;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    QString sql = QStringLiteral("SELECT [ID], [PlotNumber] FROM [Plots]");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter;
    // The order decides whether neighbouring numbers collide. With plots 1 and 2 and a shift of 1,
    // descending order moves 2 away first; ascending order asks for 2 while it is still taken.
    if (!sort.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + sort;
    db.BeginTrans();
    try {
        dao::Recordset plots(&db);
        plots.Open(dao::dbOpenSnapshot, sql);
        for (; !plots.IsEOF(); plots.MoveNext()) {
            const int32_t id = plots.GetFieldValue(0).ToLong();
            const QString old = plots.GetFieldValue(1).ToText();
            const QString shifted = ShiftedPlotNumber(old, shift);
            if (shifted.isEmpty()) {
                ++r.skipped;
                continue;
            }
            try {
                db.Execute(QStringLiteral("UPDATE [Plots] SET [PlotNumber]=") + dao::QuoteText(shifted)
                               + QStringLiteral(" WHERE [ID]=") + QString::number(id),
                           dao::dbFailOnError);
            } catch (const dao::Error& e) {
                // The failing pair is known only here, so it is noted before the error goes on to
                // the outer handler, which rolls back.
                r.oldNumber = old;
                r.newNumber = shifted;
                r.error = e.Description();
                throw;
            }
            ++r.shifted;
        }
        plots.Close();
        db.CommitTrans();
        r.done = true;
    } catch (const dao::Error& e) {
        db.Rollback();
        if (r.error.isEmpty())
            r.error = e.Description();
        // The rollback undid the counted updates; skipped keeps the count reached so far.
        r.shifted = 0;
    }
    return r;
}

bool IsDateText(const QString& date)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    // The pattern fixes the shape and QDate the calendar: "20230230" has eight digits but is no
    // date.
    return digits.match(date).hasMatch() && QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid();
}

bool ReplaceDate(const QString& plotNumber, const QString& oldDate, const QString& newDate, QString* error)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    const QString where = DateCondition(plotNumber, oldDate);
    db.BeginTrans();
    try {
        // The plot record itself is the one of this plot number.
        db.Execute(QStringLiteral("UPDATE [Plots] SET [Date]=") + dao::QuoteText(newDate)
                       + QStringLiteral(" WHERE [PlotNumber]=") + dao::QuoteText(plotNumber),
                   dao::dbFailOnError);
        // These tables can hold several dates for one plot, so only rows with the old date change.
        for (const char* table : kDatedTables)
            db.Execute(QStringLiteral("UPDATE [%1] SET [Date]=").arg(QLatin1String(table)) + dao::QuoteText(newDate)
                           + QStringLiteral(" WHERE ") + where,
                       dao::dbFailOnError);
        db.CommitTrans();
    } catch (const dao::Error& e) {
        db.Rollback();
        if (error)
            *error = e.Description();
        return false;
    }
    return true;
}

bool PlotIsReferenced(dao::Database& db, const QString& plotNumber)
{
    // One matching row in one related table settles the answer, so the search stops there.
    for (const schema::RelationRow& rel : schema::Relations()) {
        if (qstrcmp(rel.table, "Plots") != 0)
            continue;
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT 1 FROM [%1] WHERE [%2]=")
                                         .arg(QLatin1String(rel.foreignTable), QLatin1String(rel.foreignField))
                                         + dao::QuoteText(plotNumber));
        const bool any = !rs.IsEOF();
        rs.Close();
        if (any)
            return true;
    }
    return false;
}

} // namespace plotedits
