#include "CheckLog.h"

#include "functions/RechenFunktionen.h"
#include "functions/TextFunktionen.h"
#include "platform/Ansi.h"

#include <QFile>

namespace check {

namespace {

QString Two(int value)
{
    return CRechenFunktionen::FormatIntPadded(value, 2);
}

} // namespace

QString LogFileName(const QString& databasePath)
{
    return databasePath + QStringLiteral("_diag.txt");
}

QString LogHead(const QString& databasePath, const QDateTime& startedAt)
{
    QString when;
    if (startedAt.isValid()) {
        const QDate d = startedAt.date();
        const QTime t = startedAt.time();
        when = Two(d.day()) + u'.' + Two(d.month()) + u'.' + Two(d.year()) + u' ' + Two(t.hour())
               + u':' + Two(t.minute()) + u':' + Two(t.second());
    } else {
        when = QStringLiteral("00.00.00 -1:-1:-1");
    }
    return QStringLiteral("CHECK OF THE DATABASE STRUCTURE\nFILE: ") + databasePath
           + QStringLiteral("\nThe check was performed on ") + when
           + QStringLiteral("\n\nRESULT:\n\n");
}

QString LogText(const QString& head, const QString& entries, int errorCount)
{
    return head + entries + (errorCount == 0 ? QString::fromLatin1(kNoErrorsLine) : QString());
}

bool WriteLogFile(const QString& logPath, const QString& logText, QString* reason)
{
    AnsiWriter writer(logPath);
    const bool opened = writer.Open();
    bool ok = opened && writer.Write(logText);
    ok = writer.Close() && ok;
    if (ok)
        return true;
    if (reason)
        *reason = writer.ErrorString();
    // A log cut short (a full disk) is not left beside the database; a file that could not
    // be opened is not this run's and stays.
    if (opened)
        QFile::remove(logPath);
    return false;
}

QString fieldTypeName(long typeCode)
{
    switch (typeCode) {
    case 1: return QStringLiteral("dbBoolean");
    case 2: return QStringLiteral("dbByte");
    case 3: return QStringLiteral("dbInteger");
    case 4: return QStringLiteral("dbLong");
    case 5: return QStringLiteral("dbCurrency");
    case 6: return QStringLiteral("dbSingle");
    case 7: return QStringLiteral("dbDouble");
    case 8: return QStringLiteral("dbDate");
    case 10: return QStringLiteral("dbText");
    case 11: return QStringLiteral("dbLongBinary");
    case 12: return QStringLiteral("dbMemo");
    case 15: return QStringLiteral("dbGUID");
    default: return QStringLiteral("Invalid field type code.");
    }
}

QString fieldAttributeName(long attributeBits)
{
    switch (attributeBits) {
    case 1: return QStringLiteral("dbFixedField");
    case 2: return QStringLiteral("dbVariableField");
    case 16: return QStringLiteral("dbAutoIncrField");
    case 17: return QStringLiteral("dbAutoIncrField & dbFixedField");
    case 18: return QStringLiteral("dbAutoIncrField & dbVariableField");
    case 32: return QStringLiteral("dbUpdatableField");
    case 33: return QStringLiteral("dbUpdatableField & dbFixedField");
    case 34: return QStringLiteral("dbUpdatableField & dbVariableField");
    case 48: return QStringLiteral("dbUpdatableField & dbAutoIncrField");
    case 49: return QStringLiteral("dbUpdatableField & dbAutoIncrField & dbFixedField");
    case 50: return QStringLiteral("dbUpdatableField & dbAutoIncrField & dbVariableField");
    default: return QStringLiteral("Invalid attribute value.");
    }
}

QString MailBody(const QString& address, const QString& subject, const QString& logText,
                 const QString& logPath)
{
    if (CTextFunktionen::MailToLink(address, subject, logText).size() <= kMaxMailLinkLength)
        return logText;
    return QStringLiteral("The log of the database check is too long for this e-mail.\n"
                          "Please attach the log file:\n")
           + logPath + u'\n';
}

namespace entry {

QString DatabaseOpen(const QString& databasePath, const QString& reason)
{
    return QStringLiteral("Error 150001: Cannot open Database: ") + databasePath
           + QStringLiteral("\n\nUnable to check the file for following reason:\n") + reason;
}

QString MissingTable(const QString& table)
{
    return QStringLiteral("ERROR! Table: '") + table
           + QStringLiteral("' does not exist.\nThis database is not a valid KAVROBase-file.\n");
}

QString NoRelations(int expectedCount)
{
    return QStringLiteral("(!) FATAL ERROR: No relations found.\n(") + QString::number(expectedCount)
           + QStringLiteral(" missing relations)\n\n");
}

QString RelationAttributes(const QString& relation, long actual, long expected)
{
    return QStringLiteral("- RELATION '") + relation
           + QStringLiteral("'\n\tRelation attribute value is '") + QString::number(actual)
           + QStringLiteral("' but should be '") + QString::number(expected)
           + QStringLiteral("'\n");
}

QString RelationFieldCount(const QString& relation, int actual, int expected)
{
    return QStringLiteral("- RELATION '") + relation
           + QStringLiteral("'\n\t\t Number of field infos is '") + QString::number(actual)
           + QStringLiteral("' but should be '") + QString::number(expected)
           + QStringLiteral("'\n");
}

QString MissingRelation(const QString& relation, const QString& table, const QString& foreignTable,
                        const QString& field, const QString& foreignField)
{
    return QStringLiteral("- RELATION '") + relation
           + QStringLiteral("'\n\ta relation is missing:\n\tprimary table [") + table
           + QStringLiteral("]\n\tforeign table [") + foreignTable
           + QStringLiteral("]\n\tprimary field [") + field
           + QStringLiteral("]\n\tforeign field [") + foreignField + QStringLiteral("]\n");
}

QString TableDefinition(const QString& table, const QString& reason)
{
    return QStringLiteral("Error 417878: Cannot open table definition of [") + table
           + QStringLiteral("]\nDetailed database error message:\n     ") + reason
           + QStringLiteral("\n\n");
}

QString MissingField(const QString& table, const QString& field, const QString& reason)
{
    return QStringLiteral("Table: ") + table + QStringLiteral(" Field: [") + field
           + QStringLiteral("]\n\tERROR 171789: A field of this name does not exist or it is "
                            "deficient.\n\n\tDetailed database error message:\n\t")
           + reason + QStringLiteral("\n\n");
}

QString Field(const QString& table, const QString& comparison)
{
    return QStringLiteral("Table: '") + table + QStringLiteral("' field: ") + comparison
           + u'\n';
}

QString NoIndex(const QString& table, const QString& field)
{
    return QStringLiteral("Table: '") + table + QStringLiteral("' field: ") + field
           + QStringLiteral("     Missing index\n\n");
}

QString IndexInformation(const QString& table, const QString& lastField, const QString& reason)
{
    return QStringLiteral("Error 714596: Cannot get index info.\nTable: '") + table
           + QStringLiteral("' field: [") + lastField
           + QStringLiteral("]\n\tDetailed database error message:\n\t") + reason
           + QStringLiteral("\n\n");
}

QString Index(const QString& table, const QString& index, const QString& field,
              const QString& lines)
{
    return QStringLiteral("Table '") + table + QStringLiteral("' Index '") + index
           + QStringLiteral("' Field [") + field + QStringLiteral("]\n") + lines + u'\n';
}

QString MissingIndex(const QString& table, const QString& field)
{
    return QStringLiteral("Table: '") + table + QStringLiteral("' Field [") + field
           + QStringLiteral("]\n\tMissing index\n\n");
}

} // namespace entry

} // namespace check
