// Photograph paths. [Photographs].[URL] holds a path relative to the database folder, an
// absolute path of this platform, or a path that the old system stored with a drive letter
// and backslashes; the last kind is read by its last components below the database folder.
// Beside where a stored path lies: the text to store for a path, containment in a folder,
// the entries of a folder level and the cause texts of file operations.
#pragma once

#include <QFileInfo>
#include <QString>

#include <vector>

class QFileDevice;

namespace photos {

// The full path of the image file of a stored path; empty for an empty path. A relative
// path is taken below the folder of databasePath (the current database when empty); a
// path with a drive letter ("D:\Data\Photos\P1.jpg") becomes the longest run of its last
// components that exists below that folder, else its file name there.
QString ResolveStoredPath(const QString& stored, const QString& databasePath = QString());

// True when the stored path names a drive (a ':' after its first character), as the old
// system's absolute paths do.
bool HasDriveLetter(const QString& stored);


// The folder of the current database file, absolute, ending with '/'.
QString DatabaseFolder();

// The text to store for a full path: relative to the database folder when the path lies
// below it, else the absolute path; '/' as separator.
QString StoredPath(const QString& fullPath);

// True when path lies inside folder (both made absolute and cleaned; a path equal to the
// folder is not inside it). With canonical, links in either are resolved first, so a path
// that leaves the folder through a link is not inside it.
bool IsInside(const QString& path, const QString& folder, bool canonical = false);

// The cause text of a failed remove or rename of the file ("The file could not be
// located:", ...), the old file exception's cause mapped from Qt's file error.
QString FileErrorText(const QFileDevice& file);

// The file name of a stored path: the text after its last '/' or old '\\'.
QString FileNameOfUrl(const QString& url);
// The folder part of a stored path, up to and including its last '/' or '\\'.
QString FolderPartOfUrl(const QString& url);

// The entries of one folder level in name order, without "." and ".." (hidden ones
// included), read with QDirIterator; links are listed as links and never entered here.
std::vector<QFileInfo> FolderEntries(const QString& folder);

// True for the file names of pictures (.jpg, .jpeg, .png, .gif, .bmp, .tif, .tiff, any
// letter case).
bool IsPictureFile(const QString& name);

} // namespace photos
