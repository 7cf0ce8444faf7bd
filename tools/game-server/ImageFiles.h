// The asset host's pictures: files under <assets>/images served by their relative path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gameserver {

// The bytes of <assetsDir>/images/<relativePath>; none when the path is not a plain relative path (empty,
// absolute, "." or ".." parts, backslashes) or names no regular file.
std::optional<std::string> readImageFile(const std::string& assetsDir, std::string_view relativePath);

// The content type of a picture by its extension.
std::string imageContentType(std::string_view relativePath);

}  // namespace gameserver
