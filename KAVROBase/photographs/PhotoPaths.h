// Where the image file of a stored photograph path lies. [Photographs].[URL] holds a path
// relative to the database folder, an absolute path of this platform, or a path that the
// old system stored with a drive letter and backslashes; the last kind is read by its last
// components below the database folder.
#pragma once

#include <QString>

namespace photos {

// The full path of the image file of a stored path; empty for an empty path. A relative
// path is taken below the folder of databasePath (the current database when empty); a
// path with a drive letter ("D:\Data\Photos\P1.jpg") becomes the longest run of its last
// components that exists below that folder, else its file name there.
QString ResolveStoredPath(const QString& stored, const QString& databasePath = QString());

// True when the stored path names a drive (a ':' after its first character), as the old
// system's absolute paths do.
bool HasDriveLetter(const QString& stored);

} // namespace photos
