// The result-table writers: a CTableau as ';'-separated 8-bit text, or as a new
// database table.
#include "functions/CommonFunctions.h"

#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Questions.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <vector>

// The need for quotes is decided on the incoming text, so a;b comes out in double quotes and text
// without a semicolon comes out bare. Line breaks become blanks afterwards, which keeps a table
// row on one line of the file.
QString CCommonFunctions::QuoteCsvField(const QString& text)
{
    QString out = text.contains(u';') ? u'"' + text + u'"' : text;
    // The pair has to go first: it then becomes one blank. If '\n' were replaced before it, each
    // "\r\n" would leave its '\r' behind.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\n', u' ');
    return out;
}

QByteArray CCommonFunctions::UnicodeToAnsi(const QString& text)
{
    return Ansi::Encode(text);
}

void CCommonFunctions::FileNotWrittenMessage(const QString& fileName, const QString& reason)
{
    ui::Message(QStringLiteral("Error 104995: The file cannot be written:\n") + fileName + QStringLiteral("\n") + reason,
                ui::Buttons::Ok, ui::Icon::Warning);
}

// Returns false without a message when the user declines to overwrite, and false after a message
// when opening, writing or closing fails. That failure message appears even with silent set;
// silent only drops the overwrite question and the closing "Done".
bool CCommonFunctions::WriteTableauToFile(const CTableau& table, int rowCount, int columnCount,
                                          const QString& fileName, const QString& separator,
                                          bool silent, bool withHeaderRow, bool separatorAfterLast)
{
    ui::WaitCursor wait;
    if (QFileInfo::exists(fileName)) {
        if (!silent) {
            if (!ui::AskOverwrite())
                return false;
        }
        // An existing file is renamed before the writer opens the same name, in silent runs too,
        // so its content is not written over.
        QString backupName;
        RenameToBackup(fileName, backupName);
    }
    AnsiWriter writer(fileName);
    bool ok = writer.Open();
    // With no rows or no columns the file is still opened and closed, and this counts as success.
    // The header row is then left out as well.
    if (ok && rowCount > 0 && columnCount > 0) {
        // Row -1 holds the column headings. With a header and rowCount 3 the loop visits -1, 0, 1
        // and 2 and writes four lines; the test of ok ends it at the first line that fails.
        for (int r = withHeaderRow ? -1 : 0; r < rowCount && ok; ++r) {
            QString line;
            for (int c = 0; c < columnCount; ++c) {
                line += QuoteCsvField(table.GetCellText(r, c));
                // With columns a, b, c and ';' this gives a;b;c or, with separatorAfterLast,
                // a;b;c; for readers that expect each field to be terminated.
                if (c < columnCount - 1 || separatorAfterLast)
                    line += separator;
            }
            // A lone CR of a cell stays; WriteLine turns only "\n" into the line end.
            ok = writer.WriteLine(line);
        }
    }
    // Fetched before Close, so that closing cannot replace the text of a failed open or write.
    const QString reason = writer.ErrorString();
    // A failed Close makes the whole export fail, even if each line was accepted before.
    if (!writer.Close())
        ok = false;
    if (!ok) {
        FileNotWrittenMessage(fileName, reason);
        return false;
    }
    if (!silent)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}

namespace {

// A flag cell of the field-descriptor table.
bool DescriptorFlag(const QString& text)
{
    // "-1" is accepted because Access databases store True as -1. Any other text, an empty cell
    // included, means false.
    const QString t = text.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The value of a data cell for a field of the given type; nullopt when the text does not
// fit the type.
std::optional<dao::Value> CellValue(const QString& text, short type)
{
    // The trimmed copy serves the flag and number types only; the default branch returns the text
    // with its outer blanks.
    const QString t = text.trimmed();
    switch (type) {
    case dao::dbBoolean:
        if (DescriptorFlag(t))
            return dao::Value(true);
        if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return dao::Value(false);
        // Unlike DescriptorFlag, a data cell must say false explicitly: "yes" is rejected here
        // instead of being stored as false.
        return std::nullopt;
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong: {
        const std::optional<long long> n = num::ToLong(t);
        const long long low = type == dao::dbByte ? 0 : type == dao::dbInteger ? -32768 : INT32_MIN;
        const long long high = type == dao::dbByte ? 255 : type == dao::dbInteger ? 32767 : INT32_MAX;
        // The range is tested on the wide number before the casts below. 40000 for a dbInteger
        // field is therefore refused, where a cast to short would turn it into -25536.
        if (!n || *n < low || *n > high)
            return std::nullopt;
        return type == dao::dbLong ? dao::Value(static_cast<int>(*n)) : dao::Value(static_cast<short>(*n));
    }
    case dao::dbCurrency:
    case dao::dbSingle:
    case dao::dbDouble: {
        const std::optional<double> d = num::ToDouble(t);
        if (!d)
            return std::nullopt;
        return dao::Value(*d);
    }
    default:
        return dao::Value(text);
    }
}

} // namespace

// Each row of fields describes one field: name, type, size, attributes, zero length allowed,
// default value, required, in columns 0 to 6. Column c of data belongs to row c of fields, so both
// must keep the same order. An existing file at path is deleted, not backed up. Errors are shown
// even when silent is set.
bool CCommonFunctions::WriteTableauToDatabase(const CTableau& fields, int fieldCount, const CTableau& data,
                                              int rowCount, const QString& path, bool silent)
{
    ui::WaitCursor wait;
    if (fieldCount < 1 || rowCount < 1) {
        ui::Message(QStringLiteral("Error 457830: No rows or cols in the table.\n"), ui::Buttons::Ok,
                    ui::Icon::Error);
        return false;
    }

    // The field definitions first, so that bad descriptors leave any old file alone.
    std::vector<dao::FieldInfo> infos;
    for (int r = 0; r < fieldCount; ++r) {
        dao::FieldInfo f;
        f.name = fields.GetCellText(r, 0).trimmed();
        const std::optional<long long> type = num::ToLong(fields.GetCellText(r, 1).trimmed());
        const QString sizeText = fields.GetCellText(r, 2).trimmed();
        const QString attributeText = fields.GetCellText(r, 3).trimmed();
        // An empty size becomes 0, which later selects the default size, and empty attributes
        // become dbVariableField. Text that is present but is no number leaves the optional empty
        // and fails the check below.
        const std::optional<long long> size = sizeText.isEmpty() ? std::optional<long long>(0) : num::ToLong(sizeText);
        const std::optional<long long> attributes =
            attributeText.isEmpty() ? std::optional<long long>(dao::dbVariableField) : num::ToLong(attributeText);
        // The upper limits match the casts that follow: the type must fit a short, size and
        // attributes a 32-bit value.
        if (f.name.isEmpty() || !type || *type < 0 || *type > 0x7FFF || !size || *size < 0 || *size > INT32_MAX
            || !attributes || *attributes < 0 || *attributes > INT32_MAX) {
            ui::Message(QStringLiteral("Error 457831: CreateField failed.\n")
                            + QStringLiteral("The description of field %1 is not valid.").arg(r + 1),
                        ui::Buttons::Ok, ui::Icon::Error);
            return false;
        }
        f.type = static_cast<short>(*type);
        // A text field with size 50 keeps 50; with size 0 or an empty cell it gets 255. Other
        // types without a size get the default for their type.
        f.size = *size > 0 ? static_cast<long>(*size) : (f.type == dao::dbText ? 255 : dao::DefaultSizeOf(f.type));
        f.attributes = static_cast<long>(*attributes);
        f.allowZeroLength = DescriptorFlag(fields.GetCellText(r, 4));
        f.defaultValue = fields.GetCellText(r, 5);
        f.required = DescriptorFlag(fields.GetCellText(r, 6));
        infos.push_back(f);
    }

    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too; otherwise it would still occupy the path.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        QFile old(path);
        if (!old.remove()) {
            ui::Message(QStringLiteral("Error 868405: A working file could not be removed.\n")
                            + QStringLiteral("The system error message says:\n") + old.errorString()
                            + QStringLiteral("\n") + QStringLiteral("Check if there is a file with the name:\n\n")
                            + path + QStringLiteral("\n\n")
                            + QStringLiteral("If such a file exits try to remove or rename it.")
                            + QStringLiteral("The run will be stoped"),
                        ui::Buttons::Ok, ui::Icon::Error);
            return false;
        }
    }

    dao::Database db;
    // Set only once Create has succeeded, so the cleanup deletes no file that this call did not
    // make.
    bool created = false;
    QString failure;
    try {
        db.Create(path);
        created = true;
        // The table definition and all rows share one transaction, committed after the last row. A
        // bad value in row 500 thus leaves no half-filled table.
        db.BeginTrans();
        dao::TableDef def(db);
        def.Create(QStringLiteral("Data"));
        for (const dao::FieldInfo& f : infos) {
            // The inner handlers keep the error number and put the failed step in front of the
            // description. The outer handler then needs only the finished text.
            try {
                def.CreateField(f);
            } catch (const dao::Error& e) {
                throw dao::Error(e.Number(), QStringLiteral("Error 457831: CreateField failed.\n") + e.Description());
            }
        }
        try {
            // The definition must be appended before the recordset below can open [Data].
            def.Append();
        } catch (const dao::Error& e) {
            throw dao::Error(e.Number(), QStringLiteral("Error 457832: Append failed.\n") + e.Description());
        }
        def.Close();

        dao::Recordset set(&db);
        set.Open(dao::dbOpenDynaset, QStringLiteral("[Data]"));
        for (int r = 0; r < rowCount; ++r) {
            set.AddNew();
            for (int c = 0; c < fieldCount; ++c) {
                const QString text = data.GetCellText(r, c);
                // An empty cell is not assigned at all, so the new record keeps the field's
                // default value or null. Passing it to CellValue would make an empty number cell
                // an error.
                if (text.isEmpty())
                    continue;
                const std::optional<dao::Value> value = CellValue(text, infos[c].type);
                if (!value)
                    throw dao::Error(dao::kErrConversion,
                                     QStringLiteral("Row %1: the value \"%2\" does not fit the field [%3].")
                                         .arg(r + 1).arg(text, infos[c].name));
                // The brackets allow field names with blanks or reserved words.
                set.SetFieldValue(QStringLiteral("[") + infos[c].name + QStringLiteral("]"), *value);
            }
            try {
                set.Update();
            } catch (const dao::Error& e) {
                throw dao::Error(e.Number(), QStringLiteral("Row %1 could not be written:\n").arg(r + 1)
                                                 + e.Description());
            }
        }
        set.Close();
        db.CommitTrans();
        db.Close();
    } catch (const dao::Error& e) {
        failure = e.Description();
    }
    if (!failure.isEmpty()) {
        // Closing may fail too, for instance after a failed Create. That second error is swallowed
        // so that the message reports the first one.
        try {
            db.Close();   // rolls back what was begun
        } catch (const dao::Error&) {
        }
        // Removal comes after Close because Windows normally refuses to delete a file that is
        // still open.
        if (created)
            QFile::remove(path);
        ui::Message(failure, ui::Buttons::Ok, ui::Icon::Error);
        return false;
    }
    if (!silent)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}
