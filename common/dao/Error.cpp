// Mapping of SQLite failures and of the layer's own raised messages to dao::Error.
#include "Error.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace dao {

// Turns SQLite result codes and messages into dao::Error values that carry the old engine's
// numbers. ErrorFromEngine goes from the most specific evidence to the least: a tagged message,
// the full result code, its primary code, and last the wording of the message. Two helpers supply
// the long duplicate text and the name cut out of a message. The constructor passes the
// description to std::runtime_error as UTF-8 for what() and keeps the QString for Description().
Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

namespace {

QString DuplicateText()
{
    return QStringLiteral(
        "The changes you requested to the table were not successful because they would "
        "create duplicate values in the index, primary key, or relationship. Change the data "
        "in the field or fields that contain duplicate data, remove the index, or redefine "
        "the index to permit duplicate entries and try again.");
}

// "NOT NULL constraint failed: T.col" -> "col"
QString ColumnOfConstraint(const QString& message)
{
    // The same cut serves other messages: "no such column: t.x" gives "x" and "no such table:
    // main.Orders" gives "Orders". Without a colon the result is an empty string.
    const int colon = message.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    QString rest = message.mid(colon + 1).trimmed();
    const int dot = rest.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        rest = rest.mid(dot + 1);
    return rest;
}

bool Contains(const QString& s, const char* what)
{
    return s.contains(QLatin1String(what), Qt::CaseInsensitive);
}

} // namespace

// Returns the error and leaves throwing it to the caller. Constraint kinds are told apart only by
// extended result codes; a bare SQLITE_CONSTRAINT without a tag ends as kErrGeneric.
Error ErrorFromEngine(int sqliteCode, const QString& message)
{
    // Raised by the layer's triggers and functions: KAVRO#<number>#<description>, possibly
    // behind a prefix SQLite adds.
    static const QRegularExpression own(QStringLiteral("KAVRO#(\\d+)#(.*)$"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // Tested before the code, because a raised message carries its own number whatever code came
    // with it. "KAVRO#3201#No parent" gives 3201 and "No parent"; the description may span lines
    // and hold further '#' signs.
    const QRegularExpressionMatch m = own.match(message);
    if (m.hasMatch())
        return Error(m.captured(1).toInt(), m.captured(2));

    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    const int primary = sqliteCode & 0xff;
    // The full code goes first, since the constraint codes below all share the primary code
    // SQLITE_CONSTRAINT and would look alike after the mask.
    switch (sqliteCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return Error(kErrDuplicateKey, DuplicateText());
    case SQLITE_CONSTRAINT_NOTNULL:
        return Error(kErrRequired, QStringLiteral("You must enter a value in the '%1' field.")
                                       .arg(ColumnOfConstraint(message)));
    // SQLite's message does not say which side of the relationship failed, so the text covers
    // both; kErrRelatedRecordsExist comes out of this function only through a tagged message.
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return Error(kErrRelatedRecordRequired,
                     QStringLiteral("You cannot add, change or delete this record because of a "
                                    "relationship: a related record is required or related "
                                    "records exist (%1).")
                         .arg(message));
    default: break;
    }
    switch (primary) {
    case SQLITE_NOTADB:
        return Error(kErrNotDatabase, QStringLiteral("Unrecognized database format (%1).").arg(message));
    case SQLITE_CANTOPEN:
        return Error(kErrCannotOpen, QStringLiteral("Could not open the file (%1).").arg(message));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(kErrLocked, QStringLiteral("Could not update; currently locked by another "
                                                "user or process (%1).").arg(message));
    case SQLITE_READONLY:
        return Error(kErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    case SQLITE_TOOBIG:
        return Error(kErrQueryTooComplex, QStringLiteral("Query is too complex."));
    case SQLITE_NOMEM:
    case SQLITE_FULL:
        return Error(kErrResourceExceeded, QStringLiteral("System resource exceeded (%1).").arg(message));
    case SQLITE_MISMATCH:
        return Error(kErrDataType, QStringLiteral("Data type mismatch in criteria expression."));
    case SQLITE_CORRUPT:
        return Error(kErrNotDatabase, QStringLiteral("The database is damaged (%1).").arg(message));
    // Constraint kinds without a case above, such as CHECK, keep SQLite's own text.
    case SQLITE_CONSTRAINT:
        return Error(kErrGeneric, message);
    default: break;
    }
    // SQLITE_ERROR covers many kinds of statement failure, so from here the wording decides.
    if (Contains(message, "no such column")) {
        return Error(kErrTooFewParameters,
                     QStringLiteral("Too few parameters. Expected 1. (unknown name: %1)")
                         .arg(ColumnOfConstraint(message)));
    }
    if (Contains(message, "no such table")) {
        return Error(kErrNoSuchTable,
                     QStringLiteral("The database engine cannot find the input table or query "
                                    "'%1'.").arg(ColumnOfConstraint(message)));
    }
    if (Contains(message, "too large") || Contains(message, "too many")
        || Contains(message, "stack overflow") || Contains(message, "too deep"))
        return Error(kErrQueryTooComplex, QStringLiteral("Query is too complex."));
    if (Contains(message, "syntax error") || Contains(message, "incomplete input")
        || Contains(message, "unrecognized token") || Contains(message, "wrong number of arguments")
        || Contains(message, "no such function") || Contains(message, "misuse of"))
        return Error(kErrSyntax, QStringLiteral("Syntax error in query expression (%1).").arg(message));
    return Error(kErrGeneric, message.isEmpty() ? QStringLiteral("Database engine error.") : message);
}

} // namespace dao
