// The fault-injection seam of the file layer: whole-file writes, whole-file reads and the database's own file
// access ask it before each system call, so a test can make a call fail with any errno whoever runs it (root
// included, where permission tricks do not fail). Nothing is injected outside tests.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class FileOp {
    Open,    // opening or creating a file (also the temporary file of a whole-file write)
    Read,    // one read call
    Write,   // one write call
    Sync,    // fsync of a file
    Rename,  // moving a file to another name
};

struct FileFault {
    FileOp op = FileOp::Write;
    std::string pathPart;  // calls on paths holding this text fail; empty: every path
    int error = 5;         // the errno the call fails with (EIO unless set)
    int skip = 0;          // matching calls that pass before the first failure
    int times = -1;        // failures before the fault is spent; -1: never spent
};

// Adds a fault; the returned id removes it again.
int injectFileFault(FileFault fault);
void removeFileFault(int id);
void clearFileFaults();
// How often a fault made a call fail since the last clearFileFaults.
int fileFaultHits();

// 0, or the errno the call `op` on `path` must fail with. Called by the file layer before each call.
int fileFault(FileOp op, std::string_view path);

// A fault for the life of a scope.
class ScopedFileFault {
public:
    explicit ScopedFileFault(FileFault fault) : id_(injectFileFault(std::move(fault))) {}
    ~ScopedFileFault() { removeFileFault(id_); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;

private:
    int id_;
};

}  // namespace engine
