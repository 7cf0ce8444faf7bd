// Text files and the picture cache under the data folder.
#include "game/core/MyUtilsFiles.h"

#include <cerrno>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "game/core/MyUtilsText.h"
#include "game/core/SimpleLog.h"

namespace MyUtils {
namespace {

constexpr std::string_view kDataFolder = "Data";
constexpr std::string_view kImageFolder = "CachedImages";

std::filesystem::path dataRoot() {
    return engine::folders().dataDir;
}

// Contents are private to the player: only test builds write them to the log.
void logContents(std::string_view data) {
    SimpleLog::Log("Data: " + std::string(data));
}

// Does no name check of its own: callers must have passed the folder and file name through the
// plain-name tests first.
bool writeText(const std::filesystem::path& file, std::string_view data) {
    engine::log::info("Save string from file: {}", file.string());
    logContents(data);
    std::string error;
    if (!engine::writeFileAtomic(file, data, error)) {
        engine::log::warn("Save string fail: {}", error);
        return false;
    }
    // A successful write can still leave a message in `error`; it is logged, but the result stays
    // true because the data was stored.
    if (!error.empty()) engine::log::warn("Saved {}, but {}", file.string(), error);
    return true;
}

std::optional<std::string> readFileText(const std::filesystem::path& file) {
    engine::log::info("Read string from file: {}", file.string());
    std::optional<std::string> text = engine::readWholeFile(file);
    // A missing file is an ordinary answer, so ENOENT gives no warning. errno has to be examined
    // before another call can overwrite it.
    if (!text && errno != ENOENT) engine::log::warn("Read string fail: {}", engine::errnoText(errno));
    // A missing file is logged as empty text; only the returned optional tells the two apart.
    logContents(text ? *text : std::string());
    return text;
}

}  // namespace

bool IsPlainFileName(std::string_view fileName) {
    // The explicit length 3 keeps the NUL in the searched set; built from the bare literal, the
    // view would end before it. Only the exact names "." and ".." are refused, so "a..b" passes.
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsPlainFolderPath(std::string_view directoryPath) {
    if (directoryPath.empty()) return false;
    size_t start = 0;
    // The <= matters for a trailing slash: "a/" comes round again with start 2 equal to the size,
    // yields an empty piece and is refused. For "a/b" the pieces are "a" and "b", then start is 4
    // and the loop ends. A leading slash gives an empty first piece, so absolute paths are refused
    // too.
    while (start <= directoryPath.size()) {
        // Turns the npos of the last piece into the end of the string.
        const size_t end = std::min(directoryPath.find('/', start), directoryPath.size());
        if (!IsPlainFileName(directoryPath.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

bool SaveStringToFile(std::string_view data, std::string_view fileName) {
    return SaveStringToFile(data, kDataFolder, fileName);
}

bool SaveStringToFile(std::string_view data, std::string_view directoryPath, std::string_view fileName) {
    if (!IsPlainFolderPath(directoryPath) || !IsPlainFileName(fileName)) {
        engine::log::warn("Save string fail: \"{}/{}\" is not a plain file name", directoryPath, fileName);
        return false;
    }
    // The checks above must come first: joining with an absolute path would discard dataRoot()
    // altogether.
    return writeText(dataRoot() / directoryPath / fileName, data);
}

std::optional<std::string> ReadStringFromFile(std::string_view fileName) {
    return ReadStringFromFile(kDataFolder, fileName);
}

std::optional<std::string> ReadStringFromFile(std::string_view directoryPath, std::string_view fileName) {
    // A refused name is not logged here, unlike when saving, and looks to the caller like a
    // missing file.
    if (!IsPlainFolderPath(directoryPath) || !IsPlainFileName(fileName)) return std::nullopt;
    return readFileText(dataRoot() / directoryPath / fileName);
}

// Looks only in the "Data" folder, so a file saved under another directoryPath is not found. The
// error_code overload makes a failed query answer false instead of throwing.
bool IsFileExist(std::string_view fileName) {
    std::error_code ec;
    return IsPlainFileName(fileName) &&
           std::filesystem::is_regular_file(dataRoot() / kDataFolder / fileName, ec);
}

std::string GetFilePath(std::string_view) {
    return (dataRoot() / kDataFolder).string() + "/";
}

std::optional<std::string> SaveTextureToFile(const engine::Image& texture, std::string_view filename) {
    if (!IsPlainFileName(filename)) {
        engine::log::warn("Picture not cached: \"{}\" is not a plain file name", filename);
        return std::nullopt;
    }
    const std::filesystem::path file = dataRoot() / kImageFolder / filename;
    std::string error;
    const std::optional<std::string> png = engine::encodePng(texture, error);
    // The write is tried only when encoding succeeded, so `error` describes whichever step failed.
    if (!png || !engine::writeFileAtomic(file, *png, error)) {
        engine::log::warn("Picture not cached to {}: {}", file.string(), error);
        return std::nullopt;
    }
    return file.string();
}

Texture GetTextureFromFile(std::string_view filename) {
    if (!IsPlainFileName(filename)) return nullptr;
    const std::filesystem::path file = dataRoot() / kImageFolder / filename;
    const std::optional<std::string> bytes = engine::readWholeFile(file);
    if (!bytes) return nullptr;
    std::string error;
    std::optional<engine::Image> image = engine::decodeImage(*bytes, error);
    if (!image) {
        // A damaged cache entry is as good as none: the picture is fetched again and replaces it.
        engine::log::warn("Cached picture {} is unreadable: {}", file.string(), error);
        return nullptr;
    }
    // Each call reads and decodes the file again; only copies of the returned pointer share one
    // picture.
    return std::make_shared<const engine::Image>(std::move(*image));
}

// True means that a regular file is there, not that it decodes, so GetTextureFromFile can still
// return null afterwards.
bool IsTextureFileExist(std::string_view filename) {
    std::error_code ec;
    return IsPlainFileName(filename) &&
           std::filesystem::is_regular_file(dataRoot() / kImageFolder / filename, ec);
}

void CacheImage(const engine::Image& texture, std::string_view url) {
    // An address contains "/" and would be refused as a file name, so its MD5 is used. The same
    // address maps to the same file, and a later picture replaces the earlier one. The result is
    // dropped: a failure shows only in the log.
    SaveTextureToFile(texture, Md5Sum(url));
}

Texture LoadImageCache(std::string_view url) {
    const std::string name = Md5Sum(url);
    engine::log::info("Load image cache: {} from file: {}", url, (dataRoot() / kImageFolder / name).string());
    return GetTextureFromFile(name);
}

bool HasImageCache(std::string_view url) {
    return IsTextureFileExist(Md5Sum(url));
}

// Builds the path whether or not the file exists. Folder and hash must stay the same as in
// CacheImage and LoadImageCache, or stored pictures would no longer be found.
std::filesystem::path ImageCachePath(std::string_view url) {
    return dataRoot() / kImageFolder / Md5Sum(url);
}

}  // namespace MyUtils
