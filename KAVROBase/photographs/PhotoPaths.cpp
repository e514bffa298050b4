#include "PhotoPaths.h"

#include "dao/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace photos {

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
