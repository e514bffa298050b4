/*
 * Tests whether the number sets of two databases are disjoint, first for plots and then for
 * releves. The source's numbers of one field are read into a set of folded texts, and the target's
 * records are then looked up in that set one by one. The releves are looked at only when no plot
 * number is shared, so a message names one kind of number at most. Result and message are built
 * inside the try block and shown after it. A database error gives the same result as a declined
 * confirmation.
 */
#include "AdditionCheck.h"

#include "CommandSupport.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "platform/Host.h"

#include <QCoreApplication>
#include <QSet>
#include <optional>

namespace merge {

namespace {

// ASCII letters folded, as the numbers' unique indexes compare them.
QString Folded(const QString& text)
{
    // Only A to Z change, so "Ab-7Ä" becomes "ab-7Ä". QString::toLower would fold the "Ä" as well
    // and report numbers as equal that the index keeps apart.
    QString folded = text;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return folded;
}

// The source's numbers of the field; "unspecified" and Null never count. Empty when the
// table holds no record at all.
std::optional<QSet<QString>> SourceNumbers(dao::Database& db, const QString& table, const QString& field)
{
    // An absent result and an empty set mean different things to CheckAddition. No record at all
    // ends the check, while records that yield no usable number give an empty set, with which
    // nothing can be shared and the check goes on.
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [%1] FROM [%2]").arg(field, table));
    if (rs.IsEOF())
        return std::nullopt;
    QSet<QString> numbers;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const dao::Value v = rs.GetFieldValue(0);
        if (v.IsEmptyOrNull())
            continue;
        const QString n = v.ToText();
        if (n != QLatin1String("unspecified"))
            numbers.insert(Folded(n));
    }
    return numbers;
}

// The target's numbers that the source has too, in the target's order of the field. The
// target is only read: the check leaves no marks in it.
QStringList Shared(dao::Database& db, const QString& table, const QString& field, const QSet<QString>& source)
{
    // The comparison is folded on both sides, but the list keeps the target's own spelling: with
    // "a1" in the source and "A1" in the target, the user reads "A1". A number that stands in
    // several target records is listed once for each.
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [%1]").arg(field, table));
    QStringList shared;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const dao::Value v = rs.GetFieldValue(0);
        if (!v.IsEmptyOrNull() && source.contains(Folded(v.ToText())))
            shared << v.ToText();
    }
    return shared;
}

void Tell(const QString& text)
{
    // The explicit title is the application name that main has set.
    ui::Message(text, ui::Buttons::Ok, ui::Icon::None, QCoreApplication::applicationName());
}

} // namespace

AdditionCheck CheckAddition(const QString& sourcePath, const QString& targetPath)
{
    if (!ConfirmCommand(QStringLiteral("Check possibility..."),
                        QStringLiteral("The function checks the two KAVROBase-databases in question,\n")
                            + QStringLiteral("whether it is possible to add the one database to the other.\n")
                            + QStringLiteral("If it is possible you will get an ok-message.\n")
                            + QStringLiteral("In the other case you will get an information about the plot numbers\n")
                            + QStringLiteral("or releve numbers that are the same in both databases.\n\n")
                            + QStringLiteral("Do you really want this now?")))
        return AdditionCheck::Cancelled;
    // Both are declared outside the try block so that the final message comes after the wait
    // cursor object and the two databases have gone out of scope.
    QString message;
    AdditionCheck result = AdditionCheck::Possible;
    try {
        ui::WaitCursor wait;
        dao::Database source, target;
        source.Open(sourcePath, false, true);
        target.Open(targetPath, false, true);
        // A source table without records ends the check without a message.
        const std::optional<QSet<QString>> plots =
            SourceNumbers(source, QStringLiteral("Plots"), QStringLiteral("PlotNumber"));
        // The set must be tested before it is dereferenced below, because an optional without a
        // value may not be read.
        if (!plots)
            return AdditionCheck::Empty;
        const QStringList sharedPlots = Shared(target, QStringLiteral("Plots"), QStringLiteral("PlotNumber"), *plots);
        if (!sharedPlots.isEmpty()) {
            result = AdditionCheck::SharedPlots;
            message = QStringLiteral("It is impossible to add these two databases!\n")
                      + QStringLiteral("The following plot numbers are in both [Plots]-tables.\n")
                      + sharedPlots.join(QStringLiteral("; ")) + QStringLiteral("; ");
        } else {
            // Reached only with disjoint plot numbers. A source with plots but no releves
            // therefore ends as Empty, even though its plots have passed.
            const std::optional<QSet<QString>> releves =
                SourceNumbers(source, QStringLiteral("Releves"), QStringLiteral("ReleveNumber"));
            if (!releves)
                return AdditionCheck::Empty;
            const QStringList sharedReleves =
                Shared(target, QStringLiteral("Releves"), QStringLiteral("ReleveNumber"), *releves);
            if (!sharedReleves.isEmpty()) {
                result = AdditionCheck::SharedReleves;
                message = QStringLiteral("It is impossible to add these two databases!\n")
                          + QStringLiteral("The following releves numbers are in both [Releves]-tables.\n")
                          + sharedReleves.join(QStringLiteral("; ")) + QStringLiteral("; ");
            } else {
                message = QStringLiteral("Ok, it is possible to add these two databases.");
            }
        }
    } catch (const dao::Error& e) {
        // Reported as the command framework reports an engine error.
        ui::Message(e.Description());
        return AdditionCheck::Cancelled;
    }
    Tell(message);
    return result;
}

} // namespace merge
