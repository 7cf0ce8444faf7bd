// Writes the build-settings asset of a test's package folder and makes the next read load it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Folders.h"
#include "game/core/BuildConfigs.h"

namespace buildconfigs {

inline void Write(const std::string& json) {
    const std::filesystem::path folder = engine::folders().packageDir / "BuildConfig";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "BuildConfigs.json", std::ios::trunc) << json;
    BuildConfigs::Reset();
}

}  // namespace buildconfigs
