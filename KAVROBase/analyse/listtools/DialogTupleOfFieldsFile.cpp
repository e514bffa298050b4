// The field-choice dialog: the field-selection file behind Save and Load.
#include "analyse/listtools/DialogTupleOfFields.h"

#include "analyse/listtools/DialogTupleOfFieldsInt.h"
#include "dao/Database.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/AnsiLines.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "platform/Questions.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Tableau.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kAnsiAdvice = QStringLiteral(
    " KAVROBase expects the filter file in ANSI-Format.\n"
    "The current filter file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n");

// Empty when the path of the current database yields no folder; InFolder then leaves file names
// bare.
QString DatabaseFolder()
{
    return CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath());
}

// Joins with QDir, so no separator has to be added. With an empty folder the name comes back
// unchanged, which leaves it relative.
QString InFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace

// Writes two header lines, the fixed kFileHeader and then the bracketed table of the view,
// followed by one line per row with five cells separated by semicolons. ReadSelectionFile expects
// the same header order and cell order, so both must change together. An empty row list still
// gives a file with its two header lines.
bool CDialogTupleOfFields::WriteSelectionFile(const QString& path, const QString& ownTable,
                                              const std::vector<FieldRow>& rows)
{
    using tuple_int::kChecked;
    using tuple_int::kUnchecked;
    AnsiWriter writer(path);
    // The && chain stops at the first failure, so nothing is written to a file that did not open.
    bool ok = writer.Open() && writer.WriteLine(kFileHeader) && writer.WriteLine(ownTable);
    for (const FieldRow& row : rows) {
        if (!ok)
            break;
        // The fifth cell is filled even without an index group: such a row ends in ";unspecified".
        ok = writer.WriteLine(CCommonFunctions::QuoteCsvField(row.table) + u';'
                              + CCommonFunctions::QuoteCsvField(row.field) + u';'
                              + (row.sorted ? kChecked : kUnchecked) + u';'
                              + (row.outputForm ? kChecked : kUnchecked) + u';'
                              + (row.indexGroup.isEmpty() ? QStringLiteral("unspecified")
                                                          : CCommonFunctions::QuoteCsvField(row.indexGroup)));
    }
    // Taken before Close so that the text of an earlier failure is kept. If it is empty, the
    // message asks the writer again, which covers an error that only shows up in Close.
    const QString reason = writer.ErrorString();
    // Close stands first in the condition so that it runs even when ok is already false.
    if (!writer.Close() || !ok) {
        ui::Message(QStringLiteral("Error 243759: The field selection could not be written to the file ") + path
                        + QStringLiteral(".\n") + (reason.isEmpty() ? writer.ErrorString() : reason),
                    ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    return true;
}

// Checks the file in stages: existence, opening, the two header lines, then the rows. Each refusal
// returns false with preset and rowCount untouched, because they are filled only at the very end.
bool CDialogTupleOfFields::ReadSelectionFile(const QString& path, const QString& ownTable, CTableau& preset,
                                             int& rowCount)
{
    QFile probe(path);
    if (!probe.exists()) {
        ui::Message(QStringLiteral("Error 243749: File ") + path + QStringLiteral(" does not exist!"));
        return false;
    }
    // The limit of 1000 characters is repeated in the message texts below; change them together.
    AnsiReader reader(path, 1000);
    reader.SetUnicodeCheck(AnsiReader::UnicodeCheck::EveryLine);
    if (!reader.Open()) {
        ui::Message(QStringLiteral("Error 243750: Something wrong with file ") + path);
        return false;
    }
    // The two header lines.
    const auto header = [&](const QString& expected, const char* unicode, const char* tooLong,
                            const QString& wrong) {
        // Each call takes its header from the same reader, so the calls must follow the order of
        // the lines in the file.
        return dlg::ReadCriterionHeader(
            reader, expected, QString::fromLatin1(unicode) + kAnsiAdvice,
            QString::fromLatin1(tooLong)
                + QStringLiteral(" The file contains lines with more than 1000 characters.\n"
                                 "KAVROBase cannot interpret such long lines.\n"),
            QStringLiteral("Error 243750: Something wrong with file ") + path, wrong);
    };
    if (!header(kFileHeader, "Error 243751:", "Error 243752:",
                QStringLiteral("Error 243753: The file contains no frequency criterion.\n"
                               "KAVROBase cannot interpret the content.\n")))
        return false;
    // Ties the file to the view: a selection saved for another table is refused here, before any
    // row is read.
    if (!header(ownTable, "Error 243754:", "Error 243755:",
                QStringLiteral("Error 243756: The file contains no frequency criterion for the current view.\n"
                               "KAVROBase cannot interpret the content in this case.\n")))
        return false;

    // Rows are collected in a local table first, so a refusal halfway through the file leaves no
    // partial rows in preset.
    CTableau read;
    int row = -1;
    const AnsiRefusals refusals{
        QStringLiteral("Error 243757:") + kAnsiAdvice,
        QStringLiteral("Error 243758: The filter file contains lines with more than 1000 characters.\n"
                       "KAVROBase cannot interpret such long lines.\n"),
        QStringLiteral("Error 243750: Something wrong with file ") + path, true};
    const bool complete = ReadAnsiLines(reader, refusals, [&](QString& line) {
        line = line.trimmed();
        // Blank lines are skipped before the row number advances, so they leave no gaps: two rows
        // with a blank line between them become rows 0 and 1.
        if (line.isEmpty())
            return true;
        ++row;
        const QStringList cells = line.split(u';');
        // Cells after the fifth are ignored, and a line with fewer cells sets only those it has.
        for (int c = 0; c < 5 && c < cells.size(); ++c)
            read.SetCellText(row, c, cells[c].trimmed());
        return true;
    });
    if (!complete)
        return false;
    // row is the index of the last line stored. With 53 rows it ends at 52, so count is 53 and is
    // cut to 50; with none it stays -1 and count is 0, which still counts as success.
    int count = row + 1;
    if (count > kMaxRows) {
        ui::Message(QStringLiteral("Message 243761: The file holds more than 50 fields.\n"
                                   "Only the first 50 fields are taken."),
                    ui::Buttons::Ok, ui::Icon::Information);
        count = kMaxRows;
    }
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 5; ++c)
            preset.SetCellText(r, c, read.GetCellText(r, c));
    rowCount = count;
    return true;
}

// Asks for a file name until it is free to use or the user cancels, remembers it in the profile,
// and then writes the rows as the controls show them now.
void CDialogTupleOfFields::OnSaveSelection()
{
    Profile profile;
    const QString section = QStringLiteral("Frequencies") + SetClass();
    const QString tableName = CDBStructureFunctions::TranslateTableTerm(SetClass(), 1);
    QString name = profile.GetString(section, QStringLiteral("SaveFileName"),
                                     QStringLiteral("ListSelectedFields") + tableName + QStringLiteral(".txt"));
    // A name without a folder, such as the default one, is placed beside the current database; a
    // stored full path is kept.
    if (CCommonFunctions::FolderOfPath(name).isEmpty())
        name = InFolder(DatabaseFolder(), name);

    // Cancel leaves the function. The loop ends when the chosen file cannot be opened for reading,
    // which is taken as a new file, or when the existing one has been renamed to a backup. After a
    // declined overwrite the dialog opens again with the name just chosen.
    for (;;) {
        CDialogSelectFile choose;
        choose.m_strFileName = name;
        choose.m_strCaption = QStringLiteral("Select or create a file for output");
        choose.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. "
                                          "If the file name doesn't exit then a new file will be created. "
                                          "The output format is a txt- or csv-file. The separator is the semicolon ';'");
        choose.m_bMustExist = false;
        if (choose.DoModal() != ui::Answer::Ok)
            return;
        name = choose.m_strFileName;
        QFile existing(name);
        if (!existing.open(QIODevice::ReadOnly))
            break;
        // Closed before the rename below, since Windows can refuse to rename a file that is still
        // open.
        existing.close();
        if (!ui::AskOverwrite())
            continue;
        QString backup;
        if (!CCommonFunctions::RenameToBackup(name, backup))
            return;     // the cause has been shown; the old file stays as it was
        break;
    }
    profile.WriteString(section, QStringLiteral("SaveFileName"), name);
    if (m_rows.empty())
        return;
    if (WriteSelectionFile(name, OwnTable(), RowsFromControls()))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Save selection"));
}

// The current rows are replaced only after the whole file has been accepted; a cancelled choice or
// a refused file leaves the dialog as it was.
void CDialogTupleOfFields::OnLoadSelection()
{
    const QString tableName = CDBStructureFunctions::TranslateTableTerm(SetClass(), 1);
    // Uses the same profile section as OnSaveSelection, "Frequencies" plus the set's class name.
    const QString path = CDialogSelectFile::ChooseCsvInput(
        QStringLiteral("Frequencies") + SetClass(),
        InFolder(DatabaseFolder(), QStringLiteral("ListFrequencies") + tableName + QStringLiteral(".txt")));
    if (path.isEmpty())
        return;
    CTableau preset;
    int count = 0;
    if (ReadSelectionFile(path, OwnTable(), preset, count))
        ReplaceRows(preset, count);
}
