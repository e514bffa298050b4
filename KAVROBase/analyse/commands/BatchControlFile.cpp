// Reading a batch control file. The whole file is read before any request runs, so a bad
// line anywhere stops the command before it has written anything.

#include "BatchControlFile.h"

#include "dao/Database.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "workspace/Workspace.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>

namespace speciesanalyses {

namespace {

// A line is read into a buffer of 1001 characters.
constexpr int kLineLimit = 1000;

QString Numbered(int number, const char* text)
{
    return QStringLiteral("Error %1: ").arg(number) + QString::fromLatin1(text);
}

// The lines of the file as bytes, without their line ends (LF or CR LF).
QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

} // namespace

BatchSpec FileSpec(int base)
{
    BatchSpec spec;
    spec.notFound = base + 11;
    spec.badStream = base + 12;
    spec.unicodeKeywords = base + 13;
    spec.longKeywords = base + 14;
    spec.unicodeRequest = base + 23;
    spec.longRequest = base + 24;
    return spec;
}

QString UnicodeFileMessage(int number)
{
    return QStringLiteral("Error %1: KAVROBase expects the filter file in ANSI-Format.\n").arg(number)
           + QStringLiteral("The current filter file probably contains UNICODE characters.\n"
                            "Please save your file in ANSI-Format.\n"
                            "For instance: The Microsoft Notepad-Editor will do this\n"
                            "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
                            "the printer dialog.\n");
}

QString BatchFile::Cell(const BatchRequest& request, int keyword, bool* present) const
{
    const int position = keyword >= 0 && size_t(keyword) < positions.size() ? positions[size_t(keyword)] : 0;
    const bool has = position >= 1 && position <= request.cells.size();
    if (present)
        *present = has;
    return has ? request.cells.at(position - 1) : QString();
}

int BatchFile::KeywordAt(int position) const
{
    for (size_t k = 0; k < positions.size(); ++k)
        if (positions[k] == position)
            return int(k);
    return -1;
}

bool ReadBatchControlFile(const QString& path, const BatchSpec& spec, BatchFile& file)
{
    file.positions.assign(size_t(spec.keywords.size()), 0);
    file.requests.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::Message(QStringLiteral("Error %1: File ").arg(spec.notFound) + path + QStringLiteral(" does not exist!"));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        ui::Message(QStringLiteral("Error %1: Something wrong with file ").arg(spec.badStream) + path);
        return false;
    }
    const QList<QByteArray> lines = SplitLines(bytes);

    // Keyword row.
    if (!lines.isEmpty()) {
        const QByteArray& raw = lines.first();
        if (raw.startsWith('\xFF')) {
            ui::Message(UnicodeFileMessage(spec.unicodeKeywords));
            return false;
        }
        if (raw.size() + 1 >= kLineLimit) {
            ui::Message(Numbered(spec.longKeywords, "The file contains lines with more than 1000 characters.\n"
                                                   "KAVROBase cannot interpret such long lines."));
            return false;
        }
        QStringList cells = Ansi::Decode(raw).split(u';');
        // A ';' after the last keyword is allowed; blanks after it form a cell that is no
        // keyword.
        if (cells.size() > 1 && cells.last().isEmpty())
            cells.removeLast();
        for (int c = 0; c < cells.size(); ++c) {
            const QString cell = cells.at(c).trimmed();
            const int k = int(spec.keywords.indexOf(cell));
            if (k < 0) {
                ui::Message(QStringLiteral("The keyword\n") + cell
                            + QStringLiteral("\ncan't be interpreted. Please, check your import file.\n"
                                             "Valid keywords are: see info after call\n"));
                return false;
            }
            file.positions[size_t(k)] = c + 1;
        }
    }
    for (const auto& [k, message] : spec.missing) {
        if (file.positions[size_t(k)] == 0) {
            ui::Message(message);
            return false;
        }
    }

    // Request rows.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& raw = lines.at(i);
        if (raw.startsWith('\xFF')) {
            ui::Message(UnicodeFileMessage(spec.unicodeRequest));
            ui::Message(QStringLiteral("Canceled"));
            return false;
        }
        const QString line = Ansi::Decode(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() >= kLineLimit) {
            ui::Message(Numbered(spec.longRequest, "The filter file contains lines with more than 1000 characters.\n"
                                                   "KAVROBase cannot interpret such long lines."));
            ui::Message(QStringLiteral("Canceled"));
            return false;
        }
        BatchRequest request;
        request.line = line;
        QString rest = line;
        while (!rest.isEmpty())
            request.cells << CCommonFunctions::NextCsvField(rest, spec.trimCells);
        file.requests.push_back(std::move(request));
    }
    return true;
}

QString BatchOutputPath(const QString& fileName)
{
    // A name with a drive, or an absolute path, names its place itself.
    if (fileName.contains(u':') || fileName.startsWith(u'/'))
        return fileName;
    QString name = fileName;
    name.replace(u'\\', u'/');
    const QString path = CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + name;
    if (name.contains(u'/'))
        CCommonFunctions::CreateFolderPath(QFileInfo(path).absolutePath());
    return path;
}

QString AskControlFile(const QString& section, const QString& key, const QString& caption,
                       const QString& info, const QString& helpTopic, int infoHeight)
{
    Profile profile(QString::fromLatin1(CWorkspace::kProgramName));
    CDialogSelectFile dlg;
    dlg.m_strFileName = profile.GetString(
        section, key, CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("ControlBatch.txt"));
    dlg.m_strCaption = caption;
    dlg.m_strInfo = info;
    dlg.m_strHelpStem = helpTopic;
    dlg.m_nInfoHeight = infoHeight;
    dlg.m_bMustExist = true;
    if (dlg.DoModal() != ui::Answer::Ok)
        return QString();
    profile.WriteString(section, key, dlg.m_strFileName);
    return dlg.m_strFileName;
}

} // namespace speciesanalyses
