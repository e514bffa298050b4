// A file-system layer for SQLite that runs out of space on request: it wraps the default
// VFS and, once armed, lets a number of writes to the files of one database (the file and
// its journal, or the file alone) through and fails every later write that would make one of
// them longer with SQLITE_FULL, as a full disk does. Writes within a file's present length go through, so
// the pages a rollback puts back fit. While it exists it is the default VFS.
#pragma once

#include <QString>

struct sqlite3_vfs;

namespace test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();                    // the default VFS is the one before again
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The database file at `path` (and its journal) fills the disk after `writes` more writes.
    void Arm(const QString& path, int writes = 0, bool journalToo = true);
    void Disarm();
    int Refused() const;            // the writes refused since the last Arm

private:
    sqlite3_vfs* m_vfs;
};

} // namespace test
