// A running engine over a temporary package folder holding generated tone files and sprites, with the
// built-in templates registered, fresh preferences and an empty database file of its own: the set-up of the
// sound, scene and loader tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/sound/SoundManager.h"
#include "game/templates/BuiltInResources.h"

namespace soundtest {

// Gives each test its own engine and its own folder on disk, so that no files, preferences or
// database rows pass between tests. SetUp resets the process state, redirects the engine's folders
// to a new temporary one, and only then opens the preferences, writes the clips, registers the
// templates and opens the database, since these depend on the folders. TearDown resets again
// before it restores the old folders and deletes the files. The folder's name is made by mkdtemp,
// which overwrites the X characters in place and therefore needs a writable buffer; a failure
// throws and so fails the set-up.
inline std::filesystem::path makeTempFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (stem + "-XXXXXX")).string();
    char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    return made;
}

// A 16-bit mono PCM file of silence, `seconds` long at 8000 frames a second.
inline void writeWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    // Fractions of a frame are cut off: 0.25 s gives 2000 frames and 4000 data bytes, and 0 s a
    // valid header with no data.
    const auto frames = static_cast<uint32_t>(seconds * 8000.0);
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Numbers are written in the machine's own byte order, which fits the format's little-endian
    // fields on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts everything after this field: 36 bytes of remaining header plus the samples,
    // so 4036 for a clip of 0.25 s.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second, 8000 frames of 2 bytes each. It must change together with the rate and the
    // sample size around it.
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

inline void writeFile(const std::filesystem::path& file, const std::string& text = "x") {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetProcessState();
        folder = makeTempFolder("resources");
        // Saved before the redirect, so that TearDown can put it back.
        previous = engine::folders();
        engine::setFolders({folder / "package", folder / "data"});
        std::filesystem::create_directories(folder / "package");
        std::filesystem::create_directories(folder / "data");
        engine::preferences().open(folder / "data" / "prefs.json");
        // Tests time their waits against these lengths, so changing one can move a hand-back to
        // the other side of a check.
        writeWav(folder / "package/Sound/sfx_click.wav", 0.25);
        writeWav(folder / "package/Sound/sfx_popup.wav", 0.25);
        writeWav(folder / "package/Sound/sfx_home_tab.wav", 0.25);
        writeWav(folder / "package/Sound/sfx_winters_verflow.wav", 1.0);
        writeWav(folder / "package/Sound/sfx_bgm_home.wav", 2.0);
        writeWav(folder / "package/Sound/sfx_bgm_boss.wav", 2.0);
        writeWav(folder / "package/Sound/sfx_bgm_gamemode.wav", 2.0);
        writeWav(folder / "package/Sound/sfx_timeup.wav", 0.0);
        BuiltInResources::Register(engine.resources());
        DBService::OpenAt(folder / "data" / "test.db");
    }

    void TearDown() override {
        engine::resetProcessState();
        engine::setFolders(previous);
        std::error_code ec;
        // The overload with an error code does not throw, so a file that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    int objectsNamed(const std::string& name) {
        int count = 0;
        engine.world().forEachObject([&](const engine::GameObject& object) {
            count += object.name() == name;
            // Returning true keeps the walk going, so every object visited is compared.
            return true;
        });
        return count;
    }

    std::filesystem::path folder;
    engine::Folders previous;
    // As a member it is built before SetUp and destroyed after TearDown, once the folder has been
    // removed.
    engine::Engine engine;
};

}  // namespace soundtest
