#include "FullDisk.h"

#include <QByteArray>
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace test {

namespace {

struct State {
    sqlite3_vfs* base = nullptr;
    std::mutex mutex;
    QByteArray prefix;             // the database file; empty while disarmed
    bool journalToo = true;        // and every file whose name begins with it
    int writesLeft = 0;
    int refused = 0;
};

State& state()
{
    static State s;
    return s;
}

// Our part of an open file; the base VFS's file follows it.
struct File {
    sqlite3_file head;
    const char* name;              // valid until the file is closed
    sqlite3_file* Base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Own(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Base(sqlite3_file* f) { return Own(f)->Base(); }

int Close(sqlite3_file* f)
{
    return Base(f)->pMethods->xClose(Base(f));
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return Base(f)->pMethods->xRead(Base(f), buffer, amount, offset);
}

// Whether a file of the armed database may grow to `end` bytes: a write or a size hint
// past its length takes space once the free writes are used up.
bool MayGrow(sqlite3_file* f, sqlite3_int64 end, bool write)
{
    const char* name = Own(f)->name;
    if (!name)
        return true;
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (s.prefix.isEmpty())
        return true;
    const bool watched = s.journalToo ? std::strncmp(name, s.prefix.constData(), size_t(s.prefix.size())) == 0
                                      : s.prefix == name;
    if (!watched)
        return true;
    if (write && s.writesLeft > 0) {
        --s.writesLeft;
        return true;
    }
    sqlite3_int64 size = 0;
    if (Base(f)->pMethods->xFileSize(Base(f), &size) == SQLITE_OK && end <= size)
        return true;
    ++s.refused;
    return false;
}

int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (!MayGrow(f, offset + amount, true))
        return SQLITE_FULL;
    return Base(f)->pMethods->xWrite(Base(f), buffer, amount, offset);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Base(f)->pMethods->xTruncate(Base(f), size); }
int Sync(sqlite3_file* f, int flags) { return Base(f)->pMethods->xSync(Base(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Base(f)->pMethods->xFileSize(Base(f), size); }
int Lock(sqlite3_file* f, int lock) { return Base(f)->pMethods->xLock(Base(f), lock); }
int Unlock(sqlite3_file* f, int lock) { return Base(f)->pMethods->xUnlock(Base(f), lock); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Base(f)->pMethods->xCheckReservedLock(Base(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg)
{
    // The file is made longer ahead of the writes when the engine says how long it will get.
    if (op == SQLITE_FCNTL_SIZE_HINT && !MayGrow(f, *static_cast<sqlite3_int64*>(arg), false))
        return SQLITE_FULL;
    return Base(f)->pMethods->xFileControl(Base(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Base(f)->pMethods->xSectorSize(Base(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Base(f)->pMethods->xDeviceCharacteristics(Base(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return Base(f)->pMethods->xShmMap(Base(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Base(f)->pMethods->xShmLock(Base(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Base(f)->pMethods->xShmBarrier(Base(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Base(f)->pMethods->xShmUnmap(Base(f), remove); }
// No memory-mapped pages: every read goes through xRead, so nothing bypasses the layer.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out)
{
    *out = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {
    3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl,
    SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    State& s = state();
    File* own = Own(f);
    (void)vfs;
    own->head.pMethods = nullptr;
    own->name = name;
    const int rc = s.base->xOpen(s.base, name, own->Base(), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    own->head.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return state().base->xDelete(state().base, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return state().base->xAccess(state().base, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return state().base->xFullPathname(state().base, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return state().base->xDlOpen(state().base, name); }
void DlError(sqlite3_vfs*, int n, char* out) { state().base->xDlError(state().base, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return state().base->xDlSym(state().base, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { state().base->xDlClose(state().base, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return state().base->xRandomness(state().base, n, out); }
int Sleep(sqlite3_vfs*, int us) { return state().base->xSleep(state().base, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return state().base->xCurrentTime(state().base, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return state().base->xGetLastError(state().base, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return state().base->xCurrentTimeInt64(state().base, out); }

} // namespace

FullDisk::FullDisk()
    : m_vfs(new sqlite3_vfs{})
{
    State& s = state();
    s.base = sqlite3_vfs_find(nullptr);
    *m_vfs = *s.base;
    m_vfs->iVersion = 2;
    m_vfs->szOsFile = int(sizeof(File)) + s.base->szOsFile;
    m_vfs->pNext = nullptr;
    m_vfs->zName = "kavro_fulldisk";
    m_vfs->pAppData = nullptr;
    m_vfs->xOpen = Open;
    m_vfs->xDelete = Delete;
    m_vfs->xAccess = Access;
    m_vfs->xFullPathname = FullPathname;
    m_vfs->xDlOpen = DlOpen;
    m_vfs->xDlError = DlError;
    m_vfs->xDlSym = DlSym;
    m_vfs->xDlClose = DlClose;
    m_vfs->xRandomness = Randomness;
    m_vfs->xSleep = Sleep;
    m_vfs->xCurrentTime = CurrentTime;
    m_vfs->xGetLastError = GetLastError;
    m_vfs->xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(m_vfs, 1);
}

FullDisk::~FullDisk()
{
    sqlite3_vfs_unregister(m_vfs);
    sqlite3_vfs_register(state().base, 1);
    Disarm();
    delete m_vfs;
}

void FullDisk::Arm(const QString& path, int writes, bool journalToo)
{
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.prefix = path.toUtf8();
    s.journalToo = journalToo;
    s.writesLeft = writes;
    s.refused = 0;
}

void FullDisk::Disarm()
{
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.prefix.clear();
}

int FullDisk::Refused() const
{
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.refused;
}

} // namespace test
