// Reading picture files for the asset paths, confined to the images folder.
#include "ImageFiles.h"

#include <filesystem>

#include "engine/storage/AtomicFile.h"

namespace gameserver {
namespace {

// Rejects bad paths by shape alone, before the file system is touched. A backslash is refused
// because some platforms read it as a separator, and a NUL because it would cut the name short in
// a system call.
bool isPlainRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is still seen: for "a/" the second round starts at
    // 2, the size, and finds an empty part.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::optional<std::string> readImageFile(const std::string& assetsDir, std::string_view relativePath) {
    // An empty assetsDir would make the path below relative to the working directory.
    if (assetsDir.empty() || !isPlainRelativePath(relativePath)) return std::nullopt;
    const std::filesystem::path file = std::filesystem::path(assetsDir) / "images" / relativePath;
    std::error_code ec;
    // With ec a missing file or a failed lookup gives false instead of an exception.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return engine::readWholeFile(file);
}

std::string imageContentType(std::string_view relativePath) {
    // The match is case-sensitive, so "a.PNG" gets the fallback type.
    if (endsWith(relativePath, ".png")) return "image/png";
    if (endsWith(relativePath, ".jpg") || endsWith(relativePath, ".jpeg")) return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace gameserver
