// Numbered backup copies and renames, and folder paths.
#include "functions/CommonFunctions.h"

#include "dao/Backup.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The cause code of the old file exception for a failed QFile operation.
int CauseOf(const QFile& file)
{
    switch (file.error()) {
    case QFileDevice::NoError: return 0;
    case QFileDevice::OpenError:
        if (!QFileInfo::exists(file.fileName()))
            return 2;
        return 5;
    case QFileDevice::PermissionsError: return 5;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError: return 10;
    case QFileDevice::ResourceError: return 13;
    case QFileDevice::PositionError: return 9;
    default:
        return 1;
    }
}

// Base and extension split at the file name's last '.'.
void SplitForBackup(const QString& path, QString& base, QString& extension)
{
    const QString ext = CCommonFunctions::ExtensionOfPath(path);
    if (ext.isEmpty() && !path.endsWith(u'.')) {
        base = path;
        extension.clear();
        return;
    }
    base = path.left(path.size() - ext.size() - 1);
    extension = ext;
}

QString Candidate(const QString& base, const QString& extension, const QString& word, int n)
{
    QString name = base + word + QString::number(n);
    if (!extension.isEmpty())
        name += u'.' + extension;
    return name;
}

// The first candidate whose file does not exist (never one that exists but cannot be read).
QString FreeBackupName(const QString& path, const QString& word, int from = 1)
{
    QString base, extension;
    SplitForBackup(path, base, extension);
    for (int n = from;; ++n) {
        const QString name = Candidate(base, extension, word, n);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

// The copies that an interrupted backup of the path left under their temporary names
// ("<name>Backup3.sqlite.part", "...part2", with or without their journal) are removed,
// unless another program is writing one of them.
void RemoveUnfinishedBackups(const QString& path, const QString& word)
{
    QString base, extension;
    SplitForBackup(path, base, extension);
    const QFileInfo info(base);
    const QRegularExpression pattern(
        QStringLiteral("^%1%2\\d+%3\\.part\\d*(-journal)?$")
            .arg(QRegularExpression::escape(info.fileName()), QRegularExpression::escape(word),
                 extension.isEmpty() ? QString() : QRegularExpression::escape(u'.' + extension)));
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        QString part = dir.filePath(name);
        if (!m.captured(1).isEmpty())
            part.chop(m.captured(1).size());
        dao::RemoveUnfinishedCopy(part);
    }
}

void ShowCause(int cause)
{
    ui::Message(CCommonFunctions::FileErrorCauseText(cause));
}
} // namespace

QString CCommonFunctions::FileErrorCauseText(int cause)
{
    static const char* const texts[] = {
        "no error", "unknown error", "file not found", "bad path", "to many open files",
        "access dinied", "invalid file", "removeCurrentDir", "directoryFull", "badSeek",
        "hardIO", "sharingViolation", "lockViolation", "diskFull", "endOfFile",
    };
    if (cause < 0 || cause > 14)
        return QStringLiteral("unknown error");
    return QString::fromLatin1(texts[cause]);
}

QString CCommonFunctions::MakeNumberedBackupName(const QString& path)
{
    return FreeBackupName(path, QStringLiteral("Backup"));
}

bool CCommonFunctions::MakeBackupFile(int mode, const QString& path, QString& backupName,
                                      const QString& word)
{
    backupName = FreeBackupName(path, word);
    if (mode == 1) {
        QFile file(path);
        if (!file.exists()) {
            ShowCause(2);
            return false;
        }
        // rename never replaces an existing file; a name taken meanwhile moves on.
        while (!file.rename(backupName)) {
            if (!QFileInfo::exists(backupName)) {
                ShowCause(CauseOf(file) == 0 ? 1 : 5);
                return false;
            }
            backupName = FreeBackupName(path, word);
        }
        return true;
    }
    if (mode == 2) {
        // Asked without opening the file: closing a descriptor of it would drop the locks that
        // the connections of this process hold on it.
        const QFileInfo source(path);
        if (!source.exists()) {
            ShowCause(2);
            return false;
        }
        if (!source.isFile() || !source.isReadable()) {
            ShowCause(5);
            return false;
        }
        RemoveUnfinishedBackups(path, word);
        // Copied under a temporary name in the same folder, then given the backup name, so
        // no half-written backup carries the name and no existing file is replaced. The copy
        // is one read of the database (another writer's uncommitted pages never reach it)
        // and is checked before it counts.
        for (;;) {
            QString part = backupName + QStringLiteral(".part");
            for (int k = 1; QFileInfo::exists(part); ++k)
                part = backupName + QStringLiteral(".part") + QString::number(k);
            try {
                dao::BackupDatabase(path, part);
            } catch (const dao::Error& e) {
                QFile::remove(part);
                ui::Message(QStringLiteral("Message 104990: The backup copy\n") + backupName
                                + QStringLiteral("\ncould not be made:\n") + e.Description()
                                + QStringLiteral("\n\nNothing has been changed."),
                            ui::Buttons::Ok, ui::Icon::Error);
                return false;
            }
            QFile tmp(part);
            if (tmp.rename(backupName))
                return true;
            tmp.remove();
            if (!QFileInfo::exists(backupName)) {
                ShowCause(5);
                return false;
            }
            backupName = FreeBackupName(path, word);
        }
    }
    return true;
}

bool CCommonFunctions::RequireCurrentDatabase()
{
    if (dao::CurrentDatabasePath() != QLatin1StringView(dao::kNoDatabase))
        return true;
    ui::Message(QStringLiteral("No database is open.\nPlease open a database with menu: File > Open."),
                ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool CCommonFunctions::RequireWritableDatabase()
{
    const QString path = dao::CurrentDatabasePath();
    if (path == QLatin1StringView(dao::kNoDatabase) || !QFileInfo::exists(path) || dao::MayWrite(path))
        return true;
    ui::Message(QStringLiteral("Cannot update. Database or object is read-only.\n\nThe database\n")
                    + QDir::toNativeSeparators(path)
                    + QStringLiteral("\nis read-only: you may not change this file. Nothing was changed."),
                ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool CCommonFunctions::CreateBackupCopy(const QString& path)
{
    // Without a database the command says so before any copy.
    if (path == QLatin1StringView(dao::kNoDatabase))
        return RequireCurrentDatabase();
    // A backup is made before a change: a file the user may not change gets none.
    if (path == dao::CurrentDatabasePath() && !RequireWritableDatabase())
        return false;
    QString name;
    return MakeBackupFile(2, path, name);
}

bool CCommonFunctions::RenameToBackup(const QString& path, QString& backupName)
{
    return MakeBackupFile(1, path, backupName);
}

bool CCommonFunctions::CreateFolderPath(const QString& path)
{
    // The process's current folder is left alone.
    if (QFileInfo(path).isDir())
        return true;
    QString trimmed = path;
    while (trimmed.endsWith(u'/') && trimmed.size() > 1)
        trimmed.chop(1);
    if (!trimmed.contains(u'/')) {
        ui::Message(QStringLiteral("Error 104989: Impossible case"));
        return false;
    }
    if (!QDir().mkpath(trimmed)) {
        ui::Message(QStringLiteral("Error 104988: Impossible case"));
        return false;
    }
    return true;
}
