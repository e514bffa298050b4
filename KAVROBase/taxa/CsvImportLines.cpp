#include "CsvImportLines.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"

#include <QFileInfo>

namespace taxaimport {

namespace {

QString UnicodeText(const char* number)
{
    return QLatin1String(number)
           + QStringLiteral(": KAVROBase expects the filter file in ANSI-Format.\n"
                            "The current filter file probably contains UNICODE characters.\n"
                            "Please save your file in ANSI-Format.\n"
                            "For instance: The Microsoft Notepad-Editor will do this\n"
                            "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                            "the printer dialog.\n");
}

bool OpenImportFile(AnsiReader& reader, const QString& path)
{
    if (reader.Open())
        return true;
    ui::Message(QFileInfo::exists(path) ? QStringLiteral("Error 339379: Something wrong with file ") + path
                                        : QStringLiteral("Error 239378: File ") + path + QStringLiteral(" does not exist!"));
    return false;
}

Line ReadHeader(AnsiReader& reader, QString& line)
{
    switch (reader.ReadLine(line)) {
    case AnsiReader::Status::Unicode:
        ui::Message(UnicodeText("Error 239280"));
        return Line::Refused;
    case AnsiReader::Status::TooLong:
        ui::Message(QStringLiteral("Error 239281: The file contains lines with more than 1000 characters.\n"
                                   "KAVROBase cannot interpret such long lines."));
        return Line::Refused;
    case AnsiReader::Status::Encoding:
        ui::Message(reader.ErrorString());
        return Line::Refused;
    case AnsiReader::Status::Line:
        return Line::Read;
    default:
        line.clear();
        return Line::End;
    }
}

Line ReadRow(AnsiReader& reader, QString& line)
{
    switch (reader.ReadLine(line)) {
    case AnsiReader::Status::Unicode:
        ui::Message(UnicodeText("Error 239283"));
        break;
    case AnsiReader::Status::TooLong:
        ui::Message(QStringLiteral("Error 239284: The filter file contains lines with more than 1000 characters.\n"
                                   "KAVROBase cannot interpret such long lines."));
        break;
    case AnsiReader::Status::Encoding:
        ui::Message(reader.ErrorString());
        return Line::Refused;
    case AnsiReader::Status::Line:
        return Line::Read;
    default:
        return Line::End;
    }
    ui::Message(QStringLiteral("Canceled"));
    return Line::Refused;
}

} // namespace

bool AskImportFile(QWidget* parent, const QString& viewName, const QString& helpStem, const char* section,
                   QString& path)
{
    Profile profile;
    CDialogSelectFile dlg(parent);
    dlg.m_strCaption = QStringLiteral("Import data from csv-file to view [") + viewName + QStringLiteral("]");
    dlg.m_strHelpStem = helpStem;
    dlg.m_strInfo = QStringLiteral("With this function you can import records which are stored in a csv-file.\n"
                                   "The separator is the semicolon ';'.\n\n"
                                   "The first row must contain one or more field names of the view [")
                    + viewName
                    + QStringLiteral("]. Valid field names are listed in the help.\n\n"
                                     "The order of field names may be arbitrary.");
    dlg.m_strFileName = profile.GetString(section, "Import",
                                          CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath())
                                              + QStringLiteral("Import.txt"));
    if (dlg.DoModal() != ui::Answer::Ok)
        return false;
    path = dlg.m_strFileName;
    profile.WriteString(section, "Import", path);
    return true;
}

ImportFile::ImportFile(const QString& path) : m_path(path), m_reader(path, 1000)
{
    m_reader.SetUnicodeCheck(AnsiReader::UnicodeCheck::EveryLine);
    // The old buffer held a last line without line feed up to 999 characters.
    m_reader.SetLastLineCountsEnd(false);
}

Line ImportFile::OpenWithHeader()
{
    if (!OpenImportFile(m_reader, m_path))
        return Line::Refused;
    return ReadHeader(m_reader, m_header);
}

Line ImportFile::NextRow(QString& row)
{
    for (;;) {
        QString line;
        const Line read = ReadRow(m_reader, line);
        if (read != Line::Read)
            return read;
        row = line.trimmed();
        if (!row.isEmpty())
            return Line::Read;
    }
}

bool RunInTransaction(const std::function<bool(dao::Database&)>& rows)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    db.BeginTrans();
    try {
        if (rows(db)) {
            db.CommitTrans();
            return true;
        }
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    db.Rollback();
    ui::Message(QStringLiteral("The import has been canceled. No record has been changed."));
    return false;
}

} // namespace taxaimport
