// Whole-file reads and writes through a temporary file, fsync and rename.
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/storage/FileFaults.h"

namespace engine {
namespace {

// False with errno set when the seam injects a failure of `op` on `path`.
bool faulted(FileOp op, std::string_view path) {
    const int error = fileFault(op, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

// write() may accept fewer bytes than asked, so the loop resumes where it stopped: of 10 bytes, a
// first call taking 4 leaves a second for the last 6. Empty input succeeds without a call. On
// false, errno holds the reason.
bool writeAll(int fd, std::string_view path, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        if (faulted(FileOp::Write, path)) return false;
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 does not set errno, so a value is supplied for the caller to report.
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string errnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                     mode_t mode) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    // The result is not checked here: if the folder is missing after all, creating the temporary
    // file fails and reports it.
    std::filesystem::create_directories(folder, ec);
    // The temporary file sits in the target's folder because rename() cannot cross file systems.
    // For "save.json" the pattern is ".save.json.tmp-XXXXXX", and mkostemp overwrites the X's in
    // place, so `temp` then holds the real name.
    std::string temp = (folder / fmt::format(".{}.tmp-XXXXXX", file.filename().string())).string();
    const int fd = faulted(FileOp::Open, temp) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot create a file in {}: {}", folder.string(), errnoText(errno));
        return false;
    }
    // The && chain fixes the order and stops at the first failure with errno intact. The file is
    // synced before the rename, otherwise a power cut could leave the new name on incomplete data.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, temp, bytes) && !faulted(FileOp::Sync, temp) &&
              ::fsync(fd) == 0;
    // errno is saved at once, since close() and unlink() below may overwrite it.
    int failure = ok ? 0 : errno;
    // close() can report a late write error, so it counts as a failure, but it does not replace an
    // earlier cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && (faulted(FileOp::Rename, file.native()) || std::rename(temp.c_str(), file.c_str()) != 0)) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = errnoText(failure);
        return false;
    }
    // The new name is durable only once the folder is synced; the bytes are in place either way.
    if (!syncFolder(folder)) error = fmt::format("{} could not be synced", folder.string());
    // Returns true even when the folder sync failed and `error` was filled, because the rename has
    // already replaced the file.
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    const int fd = faulted(FileOp::Open, file.native()) ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    while (true) {
        const ssize_t n = faulted(FileOp::Read, file.native()) ? -1 : ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept across close(), which may change the errno promised to the caller.
            const int failure = errno;
            ::close(fd);
            errno = failure;
            return std::nullopt;
        }
        // Zero means end of file; an empty file therefore gives an empty string, not nullopt.
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
