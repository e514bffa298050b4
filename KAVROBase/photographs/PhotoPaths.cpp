// Stored photograph paths and the cause texts of file operations.
#include "PhotoPaths.h"

#include "dao/Database.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace photos {

namespace {

QString WithoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

QString DatabaseFolder()
{
    return QFileInfo(dao::CurrentDatabasePath()).absolutePath() + u'/';
}

QString StoredPath(const QString& fullPath)
{
    const QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(fullPath)).absoluteFilePath());
    const QString folder = DatabaseFolder();
    if (IsInside(clean, folder))
        return clean.mid(folder.size());
    return clean;
}

bool IsInside(const QString& path, const QString& folder, bool canonical)
{
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString f = WithoutTrailingSlash(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (canonical) {
        p = QFileInfo(p).canonicalFilePath();
        f = QFileInfo(f).canonicalFilePath();
        if (p.isEmpty() || f.isEmpty())
            return false;
    }
    const QString prefix = f.endsWith(u'/') ? f : f + u'/';
    return p.size() > prefix.size() && p.startsWith(prefix, Qt::CaseSensitive);
}

QString FileErrorText(const QFileDevice& file)
{
    static const char* const kTexts[] = {
        "No error occurred:",
        "An unspecified error occurred:",
        "The file could not be located:",
        "All or part of the path is invalid:",
        "The permitted number of open files was exceeded:",
        "The file could not be accessed:",
        "There was an attempt to use an invalid file handle:",
        "The current working directory cannot be removed:",
        "There are no more directory entries:",
        "There was an error trying to set the file pointer:",
        "There was a hardware error:",
        "SHARE.EXE was not loaded, or a shared region was locked:",
        "There was an attempt to lock a region that was already locked:",
        "The disk is full:",
        "The end of file was reached:",
    };
    const QFileInfo info(file.fileName());
    int cause = 1;
    if (!info.exists() && !info.isSymLink())
        cause = QFileInfo(info.absolutePath()).isDir() ? 2 : 3;
    else
        switch (file.error()) {
        case QFileDevice::NoError: cause = 0; break;
        case QFileDevice::PermissionsError:
        case QFileDevice::OpenError:
        case QFileDevice::RemoveError:
        case QFileDevice::RenameError: cause = 5; break;
        case QFileDevice::ReadError:
        case QFileDevice::WriteError:
        case QFileDevice::FatalError: cause = 10; break;
        case QFileDevice::ResourceError: cause = 13; break;
        case QFileDevice::PositionError: cause = 9; break;
        default: cause = 1; break;
        }
    return QString::fromLatin1(kTexts[cause]);
}

QString FileNameOfUrl(const QString& url)
{
    return url.mid(std::max(url.lastIndexOf(u'/'), url.lastIndexOf(u'\\')) + 1);
}

QString FolderPartOfUrl(const QString& url)
{
    return url.left(std::max(url.lastIndexOf(u'/'), url.lastIndexOf(u'\\')) + 1);
}

std::vector<QFileInfo> FolderEntries(const QString& folder)
{
    std::vector<QFileInfo> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        entries.push_back(it.fileInfo());
    }
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });
    return entries;
}

bool IsPictureFile(const QString& name)
{
    static const QStringList kExtensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("tif"),
                                            QStringLiteral("tiff")};
    return kExtensions.contains(QFileInfo(name).suffix().toLower());
}


bool HasDriveLetter(const QString& stored)
{
    return stored.indexOf(u':', 1) > 0;
}

QString ResolveStoredPath(const QString& stored, const QString& databasePath)
{
    const QString path = stored.trimmed();
    if (path.isEmpty())
        return QString();
    const QString dbPath = databasePath.isEmpty() ? dao::CurrentDatabasePath() : databasePath;
    // Joined by hand: QDir reads a leading ':' as a resource path.
    const QString folder = QFileInfo(dbPath).absolutePath() + u'/';
    QString unified = path;
    unified.replace(u'\\', u'/');
    if (HasDriveLetter(path)) {
        // The components after the drive, tried from the longest run to the file name alone.
        const QStringList parts = unified.mid(unified.indexOf(u':', 1) + 1).split(u'/', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return QString();
        for (qsizetype first = 0; first < parts.size(); ++first) {
            const QString candidate = folder + parts.mid(first).join(u'/');
            if (QFileInfo::exists(candidate))
                return QDir::cleanPath(candidate);
        }
        return QDir::cleanPath(folder + parts.last());
    }
    if (unified.startsWith(u'/'))
        return QDir::cleanPath(unified);
    return QDir::cleanPath(folder + unified);
}

} // namespace photos
