// Paths taken from data that name files of the read-only package folder.
#pragma once

#include <filesystem>

namespace engine {

// True for a relative path that stays inside the package folder: not empty, not absolute, no ".." parts.
bool isPackagePath(const std::filesystem::path& relative);

}  // namespace engine
