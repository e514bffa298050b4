// The result-table writer: a CTableau as ';'-separated 8-bit text.
#include "functions/CommonFunctions.h"

#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QFileInfo>

QString CCommonFunctions::QuoteCsvField(const QString& text)
{
    QString out = text.contains(u';') ? u'"' + text + u'"' : text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\n', u' ');
    return out;
}

QByteArray CCommonFunctions::UnicodeToAnsi(const QString& text)
{
    return Ansi::Encode(text);
}

bool CCommonFunctions::WriteTableauToFile(const CTableau& table, int rowCount, int columnCount,
                                          const QString& fileName, const QString& separator,
                                          bool silent, bool withHeaderRow)
{
    ui::WaitCursor wait;
    if (QFileInfo::exists(fileName)) {
        if (!silent) {
            const ui::Answer answer = ui::Message(
                QStringLiteral("Caution: A file with this name already exists!\n"
                               "The content of the file will be overwritten.\n"
                               "A backup file will be created.\n"
                               "Press [Ok] to continue or cancel and try with another file name."),
                ui::Buttons::OkCancel);
            if (answer != ui::Answer::Ok)
                return false;
        }
        QString backupName;
        RenameToBackup(fileName, backupName);
    }
    AnsiWriter writer(fileName);
    bool ok = writer.Open();
    if (ok && rowCount > 0 && columnCount > 0) {
        for (int r = withHeaderRow ? -1 : 0; r < rowCount && ok; ++r) {
            QString line;
            for (int c = 0; c < columnCount; ++c) {
                line += QuoteCsvField(table.GetCellText(r, c));
                if (c < columnCount - 1)
                    line += separator;
            }
            // A lone CR of a cell stays; WriteLine turns only "\n" into the line end.
            ok = writer.WriteLine(line);
        }
    }
    const QString reason = writer.ErrorString();
    if (!writer.Close())
        ok = false;
    if (!ok) {
        ui::Message(QStringLiteral("Error 104995: The file cannot be written:\n") + fileName
                        + QStringLiteral("\n") + reason,
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    if (!silent)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    return true;
}
