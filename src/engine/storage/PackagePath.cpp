// Package path checks.
#include "engine/storage/PackagePath.h"

namespace engine {

bool isPackagePath(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace engine
