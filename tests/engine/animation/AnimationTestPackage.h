// Test helper of the animation tests: a temporary package folder made current while it lives, with the
// skeleton and animator caches emptied on both ends so files written here are read afresh.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonData.h"
#include "engine/storage/Folders.h"

namespace animation_test {

class TempPackage {
public:
    TempPackage() : previous_(engine::folders()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-anim-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir_ = pattern;
        engine::Folders folders = previous_;
        folders.packageDir = dir_;
        engine::setFolders(folders);
        clearCaches();
    }
    ~TempPackage() {
        engine::setFolders(previous_);
        clearCaches();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempPackage(const TempPackage&) = delete;
    TempPackage& operator=(const TempPackage&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    void writeSkeleton(const std::string& name, const std::string& json) const {
        write("animation/" + name + ".json", json);
    }
    void writeAnimator(const std::string& name, const std::string& json) const {
        write("animation/animator/" + name + ".json", json);
    }

private:
    static void clearCaches() {
        engine::SkeletonData::clearCache();
        engine::AnimatorControllerData::clearCache();
    }

    engine::Folders previous_;
    std::filesystem::path dir_;
};

// A figure with round event times: "attack" (0.5 s, "swing" at 0.125 and "hit" at 0.375), "idle" (1 s,
// "blink" at 0.25), "walk" (0.25 s, "step" at 0 and 0.125), "flash" (0 s).
inline const char* const kTesterSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 0.5, "y": 1.0},
    {"name": "hand", "parent": "body", "x": 0.25, "y": -0.5}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "weapon", "bone": "hand", "attachment": "sword"}
  ],
  "skins": [
    {"name": "default"},
    {"name": "gold", "attachments": {"weapon": "sword_gold"}}
  ],
  "animations": [
    {"name": "attack", "duration": 0.5,
     "events": [{"name": "hit", "time": 0.375, "int": 7, "float": 1.5, "string": "left"},
                {"name": "swing", "time": 0.125}]},
    {"name": "idle", "duration": 1.0, "events": [{"name": "blink", "time": 0.25}]},
    {"name": "walk", "duration": 0.25, "events": [{"name": "step", "time": 0}, {"name": "step", "time": 0.125}]},
    {"name": "flash", "duration": 0}
  ]
})";

}  // namespace animation_test
