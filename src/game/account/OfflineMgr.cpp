// The new local guest and its starting state.
#include "game/account/OfflineMgr.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/UserData.h"
#include "game/server/APIHelper.h"
#include "game/server/TaskCreator.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"

namespace {

// Builds a guest's player row, first hero and starting game data under one shared id and stores
// them together. InitData runs the two checks that can refuse before it changes anything, then
// makes the game data row and the hero in memory. The clearing, saving and task queueing all
// happen inside one transaction. An exception from inside it resets the cached state and travels
// on to the caller, so a returned row is one whose transaction went through.
std::shared_ptr<DBPlayer> newGuestPlayer(const std::string& id) {
    auto player = std::make_shared<DBPlayer>();
    player->uid = id;
    player->username = "Guest";
    player->game_id = "Guest";
    player->config_set_name = APIHelper::CONFIG_SET_NAME;
    player->os_type = MyUtils::GetCurrentRuntimePlatform();
    player->country_code = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY, "");
    player->last_config = Constants::CONFIG_VERSION;
    player->first_config = Constants::CONFIG_VERSION;
    return player;
}

// The hero has a GUID of its own, and playerUid ties it to the player. InitData queues that same
// uid for upload once the hero is saved.
std::shared_ptr<DBPlayerHero> firstHero(const std::string& id) {
    auto hero = std::make_shared<DBPlayerHero>();
    hero->level = 1;
    hero->promotion = 1;
    hero->playerUid = id;
    hero->hero_name_code = "Knight";
    hero->uid = Guid::NewGuidText();
    return hero;
}

// A new player is never made over another player's saved game: clearing those rows needs a proven other
// player (an account login), not a missing preference.
void refuseOverAnotherPlayer(const std::string& newPlayerID) {
    // With an empty new id, any stored player refuses the call, because the GUID made later
    // belongs to nobody yet. With "A" requested, a stored "A" passes and may be made anew, while a
    // stored "B" throws. With nothing stored the loop does not run.
    for (const std::string& id : DBService::getInstance().StoredPlayerIds())
        if (newPlayerID.empty() || id != newPlayerID)
            throw DBException(fmt::format(
                "A new player is not made over the saved game of player {}; nothing was changed", id));
}

}  // namespace

std::shared_ptr<DBGameData> OfflineMgr::InitData(const std::string& newPlayerID) {
    SimpleLog::Log(std::string("Init data"));
    // Both checks must stay ahead of the lines below: a throw from either one leaves the
    // difficulty preference, the player token and the stored rows as they were.
    DBHelper::EnsureStoredGameDataReadable();
    refuseOverAnotherPlayer(newPlayerID);
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LAST_PLAYED_DIFFICULTY, 0);
    APIHelper::ClearPlayerToken();

    // The id is settled once, here, because the player row, the hero, the game data and the id
    // preference must all carry the same one.
    const std::string id = newPlayerID.empty() ? Guid::NewGuidText() : newPlayerID;
    auto row = DBGameData::NewGameData();
    row->playerUid = id;
    auto hero = firstHero(id);
    try {
        // One commit: a start never finds half a new player.
        DBService::getInstance().RunInTransaction([&] {
            // Clearing has to be the first step, or it would also take away the rows written
            // further down.
            DBHelper::ClearAllPlayerData();
            GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, id);
            TkGameLog::SetFirebaseUserProperty("player_id", id);

            DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{newGuestPlayer(id)});

            // This is a reference into the row, so the amounts set here are the ones SaveGameData
            // stores and the caller gets back.
            DBUserProperty& data = *row->data;
            data.rune = 1;
            data.hero_stone = 10;
            data.graveyard_sword = DBHelper::GetConfigInt("graveyard_sword_init_count", 1);
            data.graveyard_TNT = DBHelper::GetConfigInt("graveyard_tnt_init_count", 1);

            TaskCreator::AddTaskCreatePlayer();
            DBHelper::SavePlayerHero(hero);

            DBHelper::SaveGameData(row, false);
            DBHelper::SetUserProperty(UserData::BEST_WORLD, "1");
            TkGameLog::SetFirebaseUserProperty("ruby", fmt::format("{}", row->ruby));
            TkGameLog::SetFirebaseUserProperty("gold", fmt::format("{}", row->gold));
            DBHelper::SaveGameData(row, false);

            TaskCreator::AddTaskUpdateGameData();
            // The uid is optional in the record, but firstHero has set it, so the empty fallback
            // is not used here.
            TaskCreator::AddTaskUpdateHeroId(hero->uid.value_or(""));

            // A start that finds the rows without this id takes it back from them, so a failed save of the
            // preferences loses nothing.
            if (!GamePlayerPrefs::Save()) engine::log::error("The new player's id could not be saved yet");
            // A false result becomes an exception so that the transaction fails as a whole. The
            // preferences above are treated more mildly: their failed save is only logged.
            if (!DBHelper::PersitGameData())
                throw DBException("The new player's game data could not be saved");
        });
    } catch (...) {
        // Nothing reached the file: the cached rows must not claim otherwise.
        DBHelper::ClearCache();
        DBHelper::memoryCache = MemoryCache();
        DBHelper::ForgetCachedPlayerRows();
        throw;
    }
    return row;
}
