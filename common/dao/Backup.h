// A consistent copy of a database file while other connections may use it.
#pragma once

#include <QString>

namespace dao {

// Copies the database `source` into the new file `target` within one read transaction on
// the source (what another writer has not committed, or has half-written into the file,
// never reaches the copy): its pages as they lie in the file, read once and synced to disk,
// and the copy checked to open as a database of the same size and structure. The source is
// read through the connection that a Database of this process holds open on it, where there
// is one that is not writing, so that the locks of the process's connections stay in force. A source in
// write-ahead-log mode is copied through SQLite's online backup and checked by PRAGMA
// quick_check. Waits up to `busyMs` while another connection holds a write lock.
// Throws dao::Error with the engine's message when the copy cannot be made or fails its
// check; the target is then removed. Fails when the target exists.
void BackupDatabase(const QString& source, const QString& target, int busyMs = 5000);

// Removes the file that an interrupted BackupDatabase left as its target, with its journal,
// unless a connection still holds a lock on it (a copy in progress). True when it is gone.
bool RemoveUnfinishedCopy(const QString& target);

} // namespace dao
