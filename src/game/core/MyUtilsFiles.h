// MyUtils file helpers: small UTF-8 text files under the data folder's "Data/" (or a folder the caller
// names) and the picture cache under "CachedImages/", where a downloaded picture is kept under the MD5 of
// its address. Names from callers are checked: a file name is one plain name, a folder a plain relative
// path, so no name can reach outside the data folder. Every write replaces its file atomically.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/ImageFile.h"

namespace MyUtils {

using Texture = std::shared_ptr<const engine::Image>;

// True when `fileName` is one plain file name: not empty, no "/" or "\", not "." or "..", no NUL.
bool IsPlainFileName(std::string_view fileName);
// True when `directoryPath` is a relative path of plain names joined by "/".
bool IsPlainFolderPath(std::string_view directoryPath);

// Writes <data>/Data/<fileName>; false (and a log line) when the name is not plain or the write failed.
bool SaveStringToFile(std::string_view data, std::string_view fileName);
// Writes <data>/<directoryPath>/<fileName>, creating the folders; false when a name is not plain or the
// write failed ("Save string fail: " and the reason in the log).
bool SaveStringToFile(std::string_view data, std::string_view directoryPath, std::string_view fileName);
// The text of <data>/Data/<fileName> (or <data>/<directoryPath>/<fileName>); none when there is no such
// file, it cannot be read, or a name is not plain.
std::optional<std::string> ReadStringFromFile(std::string_view fileName);
std::optional<std::string> ReadStringFromFile(std::string_view directoryPath, std::string_view fileName);
bool IsFileExist(std::string_view fileName);
// The folder of the text files, "<data>/Data/", whatever the file name.
std::string GetFilePath(std::string_view fileName);

// Writes the texture as PNG to <data>/CachedImages/<filename>; the path written, or none when the name is
// not plain or the texture could not be encoded or written.
std::optional<std::string> SaveTextureToFile(const engine::Image& texture, std::string_view filename);
// The picture of <data>/CachedImages/<filename>; none when it is missing or does not decode.
Texture GetTextureFromFile(std::string_view filename);
bool IsTextureFileExist(std::string_view filename);
// The cache under the MD5 of the address.
void CacheImage(const engine::Image& texture, std::string_view url);
Texture LoadImageCache(std::string_view url);
bool HasImageCache(std::string_view url);
std::filesystem::path ImageCachePath(std::string_view url);

}  // namespace MyUtils
