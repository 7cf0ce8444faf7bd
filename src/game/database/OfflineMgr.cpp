// The new local guest and its starting state.
#include "game/database/OfflineMgr.h"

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
#include "game/player/GamePlayerPrefs.h"
#include "game/player/UserData.h"
#include "game/server/APIHelper.h"
#include "game/server/TaskCreator.h"
#include "game/services/TkGameLog.h"

namespace {

// Only builds the row in memory; InitData stores it. The first and last config versions start out
// equal.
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

// The hero gets a fresh uid of its own, while playerUid links it to the player, so `id` must be
// the one given to newGuestPlayer.
std::shared_ptr<DBPlayerHero> firstHero(const std::string& id) {
    auto hero = std::make_shared<DBPlayerHero>();
    hero->level = 1;
    hero->promotion = 1;
    hero->playerUid = id;
    hero->hero_name_code = "Knight";
    hero->uid = Guid::NewGuidText();
    return hero;
}

}  // namespace

// Replaces whatever player the device holds with a new one: clears the old data, settles the id,
// stores the player, hero and progress rows under it, queues the server tasks and finally writes
// to disk. An empty `newPlayerID` asks for a generated id. Calling it discards the local progress.
std::shared_ptr<DBGameData> OfflineMgr::InitData(const std::string& newPlayerID) {
    SimpleLog::Log(std::string("Init data"));
    // Runs before the first change, so that an unreadable progress row stops the reset with an
    // exception while the old data is still in place.
    DBHelper::EnsureStoredGameDataReadable();
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LAST_PLAYED_DIFFICULTY, 0);
    APIHelper::ClearPlayerToken();
    // Has to come before the new rows are stored, or it would remove them with the old ones.
    DBHelper::ClearAllPlayerData();

    // Settled once and then used for the preference, the player row, the progress row and the
    // hero; a second generated id would leave rows without their owner.
    const std::string id = newPlayerID.empty() ? Guid::NewGuidText() : newPlayerID;
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, id);
    TkGameLog::SetFirebaseUserProperty("player_id", id);

    DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{newGuestPlayer(id)});

    auto row = DBGameData::NewGameData();
    row->playerUid = id;
    auto hero = firstHero(id);
    // A reference into the row, so the values set below are part of what SaveGameData receives. It
    // relies on NewGameData having filled `data`.
    DBUserProperty& data = *row->data;
    data.rune = 1;
    data.hero_stone = 10;
    data.graveyard_sword = DBHelper::GetConfigInt("graveyard_sword_init_count", 1);
    data.graveyard_TNT = DBHelper::GetConfigInt("graveyard_tnt_init_count", 1);

    // The create task is queued ahead of the update tasks below, which concern the player it
    // announces.
    TaskCreator::AddTaskCreatePlayer();
    DBHelper::SavePlayerHero(hero);

    // SetUserProperty below takes no row argument, so the new row is handed to DBHelper first.
    DBHelper::SaveGameData(row, false);
    DBHelper::SetUserProperty(UserData::BEST_WORLD, "1");
    TkGameLog::SetFirebaseUserProperty("ruby", fmt::format("{}", row->ruby));
    TkGameLog::SetFirebaseUserProperty("gold", fmt::format("{}", row->gold));
    DBHelper::SaveGameData(row, false);

    TaskCreator::AddTaskUpdateGameData();
    // The uid is optional in the record, but firstHero has set it, so the empty fallback is not
    // reached here.
    TaskCreator::AddTaskUpdateHeroId(hero->uid.value_or(""));

    // The id must be on disk before the rows it owns: a start that finds rows but no id would make a new
    // guest over them.
    if (!GamePlayerPrefs::Save()) engine::log::error("The new player's id could not be saved");
    // A failed write is logged and not thrown, so the returned row does not tell the caller
    // whether it reached the disk.
    if (!DBHelper::PersitGameData()) engine::log::error("The new player's game data could not be saved");
    return row;
}
