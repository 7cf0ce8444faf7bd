// A pass-through sqlite3_vfs whose files ask engine::fileFault before each open, read, write and sync.
#include "game/database/SqlFaultVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/storage/FileFaults.h"

namespace {

// Stands between SQLite and its default VFS so that file operations can be made to fail on demand.
// SqlFaultVfsName registers the wrapper once; after that, xOpen sets up a FaultFile, opens the
// real file behind it and picks a method table to match. SQLite then calls the methods of that
// table, which unwrap the real file and forward to it. Locking, sizes, truncation and shared
// memory are forwarded without asking for a fault.
constexpr const char* VfsName = "vexbolt-faults";

// Set by registerVfs before SQLite can reach any callback here, and not changed afterwards.
sqlite3_vfs* realVfs = nullptr;
// SQLite keeps the address of a registered VFS, so this object has static storage.
sqlite3_vfs faultVfs{};

// Our file, followed in the same allocation by the real VFS's file.
struct FaultFile {
    // Must stay the first member: SQLite knows the file only by this address, and self() casts it
    // back to the whole struct.
    sqlite3_file base;
    // Points just behind this struct, so it is never freed on its own.
    sqlite3_file* real;
    const char* name;  // SQLite keeps the name alive while the file is open; null for temporary files
};

FaultFile& self(sqlite3_file* file) {
    return *reinterpret_cast<FaultFile*>(file);
}
sqlite3_file* real(sqlite3_file* file) {
    return self(file).real;
}

int fault(sqlite3_file* file, engine::FileOp op) {
    const char* name = self(file).name;
    // Zero means no fault. Files without a name never fail here, as there is no path to ask about.
    return name != nullptr ? engine::fileFault(op, name) : 0;
}

int xClose(sqlite3_file* file) {
    sqlite3_file* r = real(file);
    // The real file has no methods when its open failed early; then there is nothing to close.
    const int rc = r->pMethods != nullptr ? r->pMethods->xClose(r) : SQLITE_OK;
    file->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (fault(file, engine::FileOp::Read) != 0) return SQLITE_IOERR_READ;
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int error = fault(file, engine::FileOp::Write); error != 0)
        return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int xSync(sqlite3_file* file, int flags) {
    if (fault(file, engine::FileOp::Sync) != 0) return SQLITE_IOERR_FSYNC;
    return real(file)->pMethods->xSync(real(file), flags);
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int xLock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int xUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int xCheckReservedLock(sqlite3_file* file, int* out) {
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int xFileControl(sqlite3_file* file, int op, void* arg) {
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int xSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int xDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
// The shared-memory calls serve write-ahead logging. They are offered only for real files of
// version 2 or later, so the methods called here exist.
int xShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}
int xShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void xShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int xShmUnmap(sqlite3_file* file, int deleteFlag) {
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int xUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// One method table per version the real files may have: ours offers no more than theirs.
sqlite3_io_methods methodsOfVersion(int version) {
    // Starts zeroed, so methods beyond the given version stay null.
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    // SQLite looks at iVersion before it uses these, so the number and the filled entries have to
    // agree.
    if (version >= 2) {
        m.xShmMap = xShmMap;
        m.xShmLock = xShmLock;
        m.xShmBarrier = xShmBarrier;
        m.xShmUnmap = xShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = xFetch;
        m.xUnfetch = xUnfetch;
    }
    return m;
}

// The index is the version minus one. Open files point into this array, so it must outlive them.
const sqlite3_io_methods ioMethods[] = {methodsOfVersion(1), methodsOfVersion(2), methodsOfVersion(3)};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultFile& f = self(file);
    // SQLite calls xClose only on a file whose methods are set; with null here, an open refused by
    // a fault needs no close.
    f.base.pMethods = nullptr;
    // The real file's space begins right after our struct, in the memory SQLite allocated from
    // szOsFile.
    f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
    f.name = name;
    if (name != nullptr && engine::fileFault(engine::FileOp::Open, name) != 0) return SQLITE_CANTOPEN;
    const int rc = realVfs->xOpen(realVfs, name, f.real, flags, outFlags);
    // A failed open may still have set methods that must be closed.
    if (f.real->pMethods != nullptr) {
        const int version = f.real->pMethods->iVersion;
        // A real file of version 3 or higher takes index 2, version 2 takes index 1, anything
        // lower takes index 0.
        f.base.pMethods = &ioMethods[version >= 3 ? 2 : (version == 2 ? 1 : 0)];
    }
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // The real VFS is passed in place of ours, here and in the calls below, because its functions
    // may read their own object's fields.
    return realVfs->xDelete(realVfs, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
void xDlError(sqlite3_vfs*, int size, char* out) {
    realVfs->xDlError(realVfs, size, out);
}
// Declares a function that takes a handle and a symbol name and returns a pointer to a function.
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void xDlClose(sqlite3_vfs*, void* handle) {
    realVfs->xDlClose(realVfs, handle);
}
int xRandomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}
int xSleep(sqlite3_vfs*, int micros) {
    return realVfs->xSleep(realVfs, micros);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return realVfs->xCurrentTime(realVfs, out);
}
int xGetLastError(sqlite3_vfs*, int size, char* out) {
    return realVfs->xGetLastError != nullptr ? realVfs->xGetLastError(realVfs, size, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    // This member exists only from VFS version 2 on, so the version is checked before the pointer
    // is read.
    if (realVfs->iVersion >= 2 && realVfs->xCurrentTimeInt64 != nullptr)
        return realVfs->xCurrentTimeInt64(realVfs, out);
    double days = 0;
    // The fallback turns days into milliseconds: 2.5 days times 86400000 gives 216000000.
    const int rc = realVfs->xCurrentTime(realVfs, &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
}

void registerVfs() {
    realVfs = sqlite3_vfs_find(nullptr);
    // Version 2 is what adds xCurrentTimeInt64; the system-call hooks of version 3 are not
    // offered.
    faultVfs.iVersion = 2;
    // SQLite allocates this many bytes per file. Without the real size added, the real VFS would
    // write past the end of the block.
    faultVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + realVfs->szOsFile;
    // xFullPathname forwards its buffer, so the buffer has to be as large as the real VFS expects.
    faultVfs.mxPathname = realVfs->mxPathname;
    faultVfs.zName = VfsName;
    faultVfs.xOpen = xOpen;
    faultVfs.xDelete = xDelete;
    faultVfs.xAccess = xAccess;
    faultVfs.xFullPathname = xFullPathname;
    faultVfs.xDlOpen = xDlOpen;
    faultVfs.xDlError = xDlError;
    faultVfs.xDlSym = xDlSym;
    faultVfs.xDlClose = xDlClose;
    faultVfs.xRandomness = xRandomness;
    faultVfs.xSleep = xSleep;
    faultVfs.xCurrentTime = xCurrentTime;
    faultVfs.xGetLastError = xGetLastError;
    faultVfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    sqlite3_vfs_register(&faultVfs, 0);
}

}  // namespace

const char* SqlFaultVfsName() {
    static std::once_flag once;
    // Concurrent first callers wait here until registration has finished, so none gets a name that
    // SQLite does not know yet.
    std::call_once(once, registerVfs);
    return VfsName;
}
