// The filter file: the distinct entries of a field over the view's filter, one value
// followed by ";" and CR LF per line; and the helpers the list tools share.
#include "analyse/listtools/ListTools.h"

#include "analyse/view/SendResult.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogCreateFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "platform/Questions.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace listtools {

// Asks for a stored field and a target, reads that field through a second recordset with the
// view's filter, and sends the distinct texts either to the analysis view or to a file. The second
// set keeps the reading apart from the set passed in, whose position is not moved. The dialog loop
// settles the target first: an existing file is confirmed and backed up, or a new one is created,
// before the file is opened for writing and the records are read. The helpers in the namespace do
// these steps and report failure by their return value.
std::unique_ptr<dao::Recordset> CreateParallelRecordset(const dao::Recordset& set)
{
    std::unique_ptr<dao::Recordset> parallel = schema::CreateRecordset(QString::fromLatin1(set.ClassName()));
    if (!parallel)
        ui::Message(QStringLiteral("Error 647310: For this set a parallel set couldn't be created."));
    return parallel;
}

QString ResultTitle(const dao::Recordset& set)
{
    // Just the last suffix is dropped: "Park.north.mdb" gives "Park.north".
    const QString name = QFileInfo(dao::CurrentDatabasePath()).completeBaseName();
    return name + QStringLiteral(" / ") + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)
           + QStringLiteral(" / Filter: ") + CStammDatenFunktionen::FilterDescription(&set, 1);
}

// False means either that the user declined or that the backup failed; CreateFileForFilter shows
// the dialog again in both cases.
bool ConfirmOverwrite(const QString& fileName)
{
    if (!ui::AskOverwrite())
        return false;
    QString backup;
    return CCommonFunctions::RenameToBackup(fileName, backup);
}

// Opening truncates, so an existing file of this name loses its content. The reason may be null
// and is set on failure alone.
bool CreateEmptyFile(const QString& fileName, QString* reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    file.close();
    return true;
}

// The keys must match those CreateFileForFilter reads when it fills the dialog, or the choices are
// not found again.
void StoreCreateFileChoices(Profile& profile, const QString& section, const CDialogCreateFile& dialog)
{
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), dialog.m_nSelection);
    profile.WriteString(section, QStringLiteral("EditFieldOne"), dialog.m_strFileName);
    profile.WriteInt(section, QStringLiteral("Sort"), dialog.m_nSortByName);
    profile.WriteInt(section, QStringLiteral("Preview"), dialog.m_bPreview);
}

QString CannotCreateText(const QString& fileName, const QString& lastLine)
{
    return QStringLiteral("Caution: The file\n") + fileName + QStringLiteral("\n") + QStringLiteral("couldn't be created.\n")
           + QStringLiteral("Please check the spelling, especially the path name.\n\n") + lastLine;
}

} // namespace listtools

// The line end is left to the caller, which adds CR LF before the conversion to bytes.
QString FilterFileLine(const QString& value)
{
    return CCommonFunctions::QuoteCsvField(value) + QStringLiteral(";");
}

// Null, Empty and an empty text all give an empty string, so together they make one entry in the
// list. True is written as -1, the value Access databases use for it.
QString FilterFileValueText(const dao::Value& value)
{
    switch (value.GetKind()) {
    case dao::Value::Kind::Empty:
    case dao::Value::Kind::Null: return QString();
    case dao::Value::Kind::Text: return value.ToText();
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long: return num::Format("%d", value.ToLong());
    case dao::Value::Kind::Double:
        // Every digit the stored number needs, so that the file selects it again.
        return QString::number(value.ToDouble(), 'g', QLocale::FloatingPointShortest);
    case dao::Value::Kind::Bool: return num::Format("%d", value.ToBool() ? -1 : 0);
    }
    return QString();
}

void CreateFileForFilter(CView* view, CDocument* document, dao::Recordset* set)
{
    if (!set)
        return;
    const QString className = QString::fromLatin1(set->ClassName());
    // The class name is part of the section, so each kind of recordset keeps its own choices.
    const QString section = QStringLiteral("CreateFile") + className;
    const QString filter = set->m_strFilter;

    // The computed fields have no column: the list offers the stored fields only.
    CTableau all;
    // The result is the index of the last row, not a count, hence the <= in the loop below.
    const int lastRow = CDBStructureFunctions::FieldCatalogByRecordset(*set, all, 1);
    CTableau catalog;
    int rows = 0;
    for (int row = 0; row <= lastRow; ++row) {
        if (all.GetCellText(row, 1).isEmpty())
            continue;
        // Texts and numbers are copied together and the gaps closed: if row 1 of three is skipped,
        // rows 0 and 2 become 0 and 1, and rows ends at 2.
        for (int c = 0; c <= 12; ++c) {
            catalog.SetCellText(rows, c, all.GetCellText(row, c));
            catalog.SetCellLong(rows, c, all.GetCellLong(row, c));
        }
        ++rows;
    }
    std::unique_ptr<dao::Recordset> parallel = listtools::CreateParallelRecordset(*set);
    if (!parallel)
        return;

    Profile profile;
    CDialogCreateFile dialog;
    dialog.m_pItems = &catalog;
    dialog.m_nItems = rows;
    dialog.m_nSelection = profile.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    dialog.m_bShowSort = true;
    dialog.m_nSortByName = profile.GetInt(section, QStringLiteral("Sort"), 0);
    dialog.m_strFileName = profile.GetString(section, QStringLiteral("EditFieldOne"),
                                             CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                                 + QStringLiteral("File.txt"));
    dialog.m_bShowPreview = true;
    dialog.m_bPreview = profile.GetInt(section, QStringLiteral("Preview"), 0);
    dialog.m_bPreviewInsteadOfFile = true;
    dialog.m_strCaption = QStringLiteral("Create a file for filter");
    dialog.m_strInfo = QStringLiteral("The function creates a semicolon separated file with all entries of the "
                                      "selected field in the current filter of the view. ")
                       + QStringLiteral("The file can be called with an extended filter.");
    dialog.m_strHelpTopic = QStringLiteral("CreateFileForFilter.htm");

    QString fileName;
    bool preview = false;
    QString column;
    // Only a refused or failed overwrite repeats the dialog; every other path leaves the loop or
    // the function.
    for (;;) {
        if (dialog.DoModal() != ui::Answer::Ok)
            return;
        // Stored before the checks, so the entries are kept even if the file can't be created.
        listtools::StoreCreateFileChoices(profile, section, dialog);
        column = dialog.m_strSelectedValue;
        fileName = dialog.m_strFileName;
        preview = dialog.m_bPreview != 0;
        if (column.isEmpty())
            return;
        // The preview leaves before the file name is looked at, so no file is backed up or created
        // for it.
        if (preview)
            break;
        const QFileInfo info(fileName);
        if (info.exists() && info.isFile() && info.isReadable()) {
            if (!listtools::ConfirmOverwrite(fileName))
                continue;
            break;
        }
        QString reason;
        // Creating the file now reports a wrong path with its reason before any record is read.
        if (!listtools::CreateEmptyFile(fileName, &reason)) {
            ui::Message(QStringLiteral("File ") + fileName + QStringLiteral(" can not be opened. Reason:\n") + reason);
            return;
        }
        break;
    }

    ui::WaitCursor wait;
    QFile file(fileName);
    if (!preview && !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ui::Message(listtools::CannotCreateText(fileName, QStringLiteral("The function will be cancelled.")));
        return;
    }

    QStringList values;
    try {
        // Filter and sort must be set before Open, which builds the set from them. The sort also
        // gives the order of the entries, since the list below keeps the order of reading.
        parallel->m_strFilter = filter;
        parallel->m_strSort = column;
        parallel->Open();
        const short type = parallel->GetFieldInfo(column).type;
        // The accepted types are those FilterFileValueText can turn into text; a date field, for
        // example, ends here with the message.
        switch (type) {
        case dao::dbText:
        case dao::dbMemo:
        case dao::dbDouble:
        case dao::dbInteger:
        case dao::dbLong:
        case dao::dbBoolean: break;
        default:
            parallel->Close();
            ui::Message(QStringLiteral("Error 321733: Type unknown"));
            return;
        }
        // The set answers whether a text was met, the list keeps the order. The comparison is
        // exact, so "Acacia" and "acacia" are two entries, while Null, "", "A", "A" give two: ""
        // and "A".
        QSet<QString> seen;
        for (; !parallel->IsEOF(); parallel->MoveNext()) {
            const QString text = FilterFileValueText(parallel->GetFieldValue(column));
            if (!seen.contains(text)) {
                seen.insert(text);
                values << text;
            }
        }
        parallel->Close();
    } catch (const dao::Error& e) {
        parallel->Close();
        ui::Message(e.Description());
        return;
    }

    if (preview) {
        CTableau result;
        result.SetCellText(-1, 0, QString());
        for (int i = 0; i < values.size(); ++i) {
            result.SetCellText(i, 0, values[i]);
            // Each row is 16 units high and starts where the one before ends: row 2 reaches from
            // 62 to 78.
            result.SetCellRect(i, 0, CRectL{10, 30 + 16 * i, 590, 46 + 16 * i});
            result.SetCellColour(i, 0, 0xFFFFFF);
            result.SetCellLong(i, 0, 0);
        }
        CZelle hint;
        hint.m_nColumns = 1;
        hint.m_nRows = int(values.size());
        hint.m_nCode = 320;
        // The hint points to the local table, so both are valid only until this block is left.
        hint.m_pTableau = &result;
        SendResultToAnalyseView(&hint, document, view);
        return;
    }

    bool written = true;
    for (const QString& value : values) {
        const QByteArray line = CCommonFunctions::UnicodeToAnsi(FilterFileLine(value) + QStringLiteral("\r\n"));
        // After the first failed write the && skips the remaining ones. The size is compared in
        // bytes of the converted line, not in characters of the value.
        written = written && file.write(line) == line.size();
    }
    // The flush stands first so that it runs even after a failed write; errors held back by
    // buffering show up here.
    written = file.flush() && written;
    file.close();
    // The error state is read after closing, so a failure of the close itself is reported too.
    if (!written || file.error() != QFileDevice::NoError) {
        ui::Message(QStringLiteral("Caution: The file\n") + fileName + QStringLiteral("\n")
                    + QStringLiteral("couldn't be written."));
        return;
    }
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
