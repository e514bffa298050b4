// The check log: the file beside the database, its head, the wording of every entry of
// the structure comparison, and the mail body made from it.
#pragma once

#include <QDateTime>
#include <QString>

namespace check {

// "<database path>_diag.txt".
QString LogFileName(const QString& databasePath);

// The head of the log for a check started at the given local time; an invalid time gives
// "00" for the date's parts and "-1" for the time's.
QString LogHead(const QString& databasePath, const QDateTime& startedAt);
// The closing line of a check without differences.
inline constexpr const char* kNoErrorsLine = "No errors found.";

// The whole log: head, entries and, when nothing was counted, the closing line.
QString LogText(const QString& head, const QString& entries, int errorCount);

// Writes the log as ANSI text with CR LF line ends, replacing the file. False with the
// system's reason when the file cannot be written; a log that was begun and could not be
// finished is removed.
bool WriteLogFile(const QString& logPath, const QString& logText, QString* reason = nullptr);

// Names of field type codes and of field attribute bits (matched as a whole number).
QString fieldTypeName(long typeCode);
QString fieldAttributeName(long attributeBits);

// The longest mail link handed to the mail program.
inline constexpr int kMaxMailLinkLength = 2000;
// The body of the mail to support: the log text, or, when the link would be longer than
// kMaxMailLinkLength, a notice that names the log file to attach.
QString MailBody(const QString& address, const QString& subject, const QString& logText,
                 const QString& logPath);

// Entries of the log.
namespace entry {
QString DatabaseOpen(const QString& databasePath, const QString& reason);
QString MissingTable(const QString& table);
QString NoRelations(int expectedCount);
QString RelationAttributes(const QString& relation, long actual, long expected);
QString RelationFieldCount(const QString& relation, int actual, int expected);
QString MissingRelation(const QString& relation, const QString& table,
                        const QString& foreignTable, const QString& field,
                        const QString& foreignField);
QString TableDefinition(const QString& table, const QString& reason);
QString MissingField(const QString& table, const QString& field, const QString& reason);
QString Field(const QString& table, const QString& comparison);
QString NoIndex(const QString& table, const QString& field);
QString IndexInformation(const QString& table, const QString& lastField, const QString& reason);
QString Index(const QString& table, const QString& index, const QString& field,
              const QString& lines);
QString MissingIndex(const QString& table, const QString& field);
} // namespace entry

} // namespace check
