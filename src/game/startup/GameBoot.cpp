// Opening the saved state at start and writing it at exit.
#include "game/startup/GameBoot.h"

#include <sys/stat.h>

#include <exception>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/account/AccountReconcile.h"
#include "game/account/OfflineMgr.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

bool opened = false;
// Set when the start stopped over a save that needs attention: the exit writes nothing either.
bool keepSaveAsFound = false;
// Who the file holds, as the last start found it.
DBHelper::PlayerIdCheck identity;

// The database holds the player's progress and the preferences hold the session token: neither is for other
// users of the machine. SQLite gives its journal files the database's mode.
void keepPrivate(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path path = file.string() + suffix;
        std::error_code ec;
        if (std::filesystem::exists(path, ec) && ::chmod(path.c_str(), 0600) != 0)
            engine::log::warn("Cannot make {} private to this user", path.string());
    }
}

GameBootResult unreadable() {
    GameBootResult result;
    result.status = GameBootResult::Status::SaveUnreadable;
    result.message = DBHelper::GameDataUnreadableMessage();
    return result;
}

}  // namespace

GameBootResult GameBoot::Start() {
    // A restart through the splash scene finds the database open: only the record cache starts afresh.
    try {
        if (!opened) {
            DBService::getInstance().Init();
            opened = true;
        }
        DBHelper::ClearCache();
    } catch (const std::exception& e) {
        engine::log::error("The database could not be opened: {}", e.what());
        return {GameBootResult::Status::DatabaseFailed, false,
                std::string("The game data could not be opened. (") + e.what() + ")"};
    }
    keepPrivate(engine::folders().dataDir / DBService::DB_FILE_NAME);
    keepPrivate(engine::preferences().path());
    if (const std::string error = engine::preferences().loadError(); !error.empty())
        engine::log::error("Starting without the stored preferences: {}", error);

    // The player is whoever the file holds: a lost preferences file must not turn them into a new guest.
    try {
        AccountReconcile::FinishInterruptedKeep();
        identity = DBHelper::CheckStoredPlayerId();
    } catch (const std::exception& e) {
        engine::log::error("The saved players could not be read: {}", e.what());
        return {GameBootResult::Status::DatabaseFailed, false,
                std::string("The game data could not be read. (") + e.what() + ")"};
    }
    keepSaveAsFound = identity.status == DBHelper::PlayerIdCheck::Status::NeedsAttention;
    if (keepSaveAsFound) return {GameBootResult::Status::SaveNeedsAttention, false, identity.message};

    const DBHelper::GameDataRead read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable) return unreadable();

    GameBootResult result;
    result.recoveredPlayerId = identity.status == DBHelper::PlayerIdCheck::Status::Recovered;
    // The run state lives on an engine object; a start without an engine (tools, tests) builds no stat model.
    if (GameDataManager* running = GameDataManager::GetRunning()) running->LoadHeroMainStat();
    // The upload queue lives on an engine object; a start without an engine (tools, tests) uploads nothing.
    if (engine::Engine::current() != nullptr) UpdateTaskMgr::getInstance()->Init();
    return result;
}

GameBootResult GameBoot::EnsureLocalPlayer() {
    GameBootResult result;
    if (!opened) {
        return {GameBootResult::Status::DatabaseFailed, false, "The game data is not open."};
    }
    if (keepSaveAsFound) return {GameBootResult::Status::SaveNeedsAttention, false, identity.message};
    const DBHelper::GameDataRead read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable) return unreadable();
    if (read.status == DBHelper::GameDataRead::Status::Loaded && DBHelper::GetPlayer()) return result;
    try {
        // Rows of this player without a progress row: the player is made again under the same id.
        const bool knownPlayer = identity.status == DBHelper::PlayerIdCheck::Status::Stored ||
                                 identity.status == DBHelper::PlayerIdCheck::Status::Recovered;
        OfflineMgr::InitData(knownPlayer ? identity.id : "");
        identity.status = DBHelper::PlayerIdCheck::Status::Stored;
        identity.id = DBHelper::GetPlayerId();
        result.createdGuest = true;
    } catch (const std::exception& e) {
        if (DBHelper::IsGameDataUnreadable()) return unreadable();
        engine::log::error("The local player could not be created: {}", e.what());
        return {GameBootResult::Status::DatabaseFailed, false,
                std::string("The game data could not be prepared. (") + e.what() + ")"};
    }
    keepPrivate(engine::folders().dataDir / DBService::DB_FILE_NAME);
    keepPrivate(engine::preferences().path());
    if (GameDataManager* running = GameDataManager::GetRunning()) running->LoadHeroMainStat();
    return result;
}

bool GameBoot::IsStarted() {
    return opened;
}

void GameBoot::Stop() {
    GamePlayerPrefs::Save();
    if (!opened) return;
    opened = false;
    // A save that cannot be read, or whose player is unknown, stays untouched: nothing was loaded from it.
    if (!DBHelper::IsGameDataUnreadable() && !keepSaveAsFound) DBHelper::ForceSaveGameData();
    keepSaveAsFound = false;
    identity = {};
    DBHelper::ForgetCachedPlayerRows();
    DBService::Shutdown();
}
