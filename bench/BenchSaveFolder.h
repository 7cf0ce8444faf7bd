#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"

// A save of its own for one benchmark: a temporary data folder holding the preferences and the player's
// database, forgotten and removed with the rows cached over it.
class BenchSaveFolder {
public:
    explicit BenchSaveFolder(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("vexbolt-" + name + "-XXXXXX")).string();
        root_ = mkdtemp(pattern.data());
        engine::setFolders({root_, root_});
        engine::preferences().open(root_ / "prefs.json");
        DBHelper::memoryCache = MemoryCache();
        DBHelper::ForgetCachedPlayerRows();
        DBService::OpenAt(root_ / "save.db");
    }
    ~BenchSaveFolder() {
        DBHelper::ForgetCachedPlayerRows();
        DBService::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchSaveFolder(const BenchSaveFolder&) = delete;
    BenchSaveFolder& operator=(const BenchSaveFolder&) = delete;

private:
    std::filesystem::path root_;
};
