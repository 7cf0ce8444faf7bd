// The client-version record of the stored preferences.
#include "game/player/MigrationMgr.h"

#include <exception>

#include "engine/log/Log.h"
#include "game/core/Constants.h"
#include "game/services/GamePlayerPrefs.h"

void MigrationMgr::RunMigration() {
    try {
        SetMigrationComplete();
    } catch (const std::exception& e) {
        // No crash-reporting service is connected yet: the failure goes to the log.
        engine::log::error("Recording the client version failed: {}", e.what());
    }
}

void MigrationMgr::SetMigrationComplete() {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CLIENT_LAST_VERSION, Constants::CONFIG_VERSION);
}
