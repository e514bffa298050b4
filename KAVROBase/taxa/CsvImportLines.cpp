#include "CsvImportLines.h"

#include "platform/Host.h"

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

} // namespace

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
    case AnsiReader::Status::Line:
        return Line::Read;
    default:
        return Line::End;
    }
    ui::Message(QStringLiteral("Canceled"));
    return Line::Refused;
}

} // namespace taxaimport
