// A fresh data folder with its own database file and preferences, a manual clock in a fixed time zone and a
// frame driver for delayed calls: the set-up of the saved-state tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/ManualFrames.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/services/MyFirebase.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace savedstate {

// Makes a new empty folder under the test temp folder.
inline std::filesystem::path makeTempFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (stem + "-XXXXXX")).string();
    char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    return made;
}

// Removes a folder when it goes: declared right after the folder in a fixture, it runs once every member of
// a derived fixture is gone, so preferences written while they shut down go with the folder.
struct RemoveFolderAtExit {
    const std::filesystem::path& folder;
    ~RemoveFolderAtExit() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The entry of a record map, or a test failure and a default value when there is none.
template <class K, class V, class Key>
V entryOf(const std::optional<OrderedMap<K, V>>& map, const Key& key) {
    if (map)
        if (const V* value = map->get(key)) return *value;
    ADD_FAILURE() << "no such entry";
    return V{};
}

// Drives one scheduler by hand, real time and game time together; run() steps evenly.
struct Frames : enginetest::ManualFrames {
    void run(double seconds, double dt = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            step(dt);
    }
};

// Every process-wide instance is reset (engine::resetProcessState) before and after each test.
class SavedStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetProcessState();
        engine::TimeZone::SetFixedOffset(engine::TimeSpan(2, 0, 0));
        folder = makeTempFolder("saved-state");
        engine::setFolders({folder / "package", folder / "data"});
        std::filesystem::create_directories(folder / "data");
        engine::preferences().open(folder / "data" / "prefs.json");
        dbFile = folder / "data" / "test.db";
        openDatabase();
        // As the app before its boot: the remote configuration serves the in-app defaults.
        (void)platform::remoteConfigStandIn().setDefaults(
            MyFirebase::DefaultTexts(MyFirebase::LoadDefaultData()));
    }

    void TearDown() override { engine::resetProcessState(); }

    // Opens (or reopens) the test file with every table, forgetting all cached rows as a new start would.
    void openDatabase() {
        DBHelper::ForgetCachedPlayerRows();
        DBHelper::memoryCache = MemoryCache();
        DBService::OpenAt(dbFile);
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        engine::DateTime(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    engine::ScopedClockSource clockScope{clock};
    std::filesystem::path folder;
    RemoveFolderAtExit removeFolder{folder};
    std::filesystem::path dbFile;
    Frames frames;
};

}  // namespace savedstate
