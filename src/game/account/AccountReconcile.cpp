// The kept device save and the start-up's finish of an interrupted keep.
#include "game/account/AccountReconcile.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/PlayerReown.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/APIHelper.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/GamePlayerPrefs.h"

namespace AccountReconcile {
namespace {

std::string playerIdOf(const std::string& token) {
    // The id is the part before the first bar: "42|abc" gives "42". Without a bar, find returns
    // npos and the whole token is the id.
    return token.substr(0, token.find('|'));
}

// The rows belong to the token's player: the token is the device's now, and the save goes up under it.
void finish(const std::string& token) {
    // The token is set before the pending record is deleted, so a stop between the two leaves the
    // record and the next start repeats this step with the same token.
    APIHelper::SetPlayerToken(token);
    GamePlayerPrefs::DeleteKey(PREF_PENDING_KEEP_TOKEN);
    GamePlayerPrefs::Save();
    UpdateTaskMgr::SetCreatePlayerFalse();
    QueueWholeSave();
}

}  // namespace

void QueueWholeSave() {
    DBService& db = DBService::getInstance();
    TaskCreator::AddTaskUpdateGameData();
    // Null entries are skipped in each list. Heroes are queued by id, while the other lists hand
    // over the row itself.
    for (const auto& hero : db.GetList<DBPlayerHero>())
        if (hero) TaskCreator::AddTaskUpdateHeroId(hero->getId());
    TaskCreator::AddTaskUpdatePlayerEquipment();
    for (const auto& item : db.GetList<DBPlayerEquipmentItem>())
        if (item) TaskCreator::AddTaskUpdatePlayerEquipmentItem(*item);
    for (const auto& gloves : db.GetList<DBPlayerGloves>())
        if (gloves) TaskCreator::AddTaskUpdatePlayerGlovesItem(*gloves);
    for (const auto& upgrade : db.GetList<DBPlayerUpgrade>())
        if (upgrade) TaskCreator::AddTaskPlayerUpgrade(*upgrade);
    for (const auto& stamina : db.GetList<DBPlayerStamina>())
        if (stamina) TaskCreator::AddTaskUpdateStamina(*stamina);
}

void KeepDeviceSave(const std::string& token) {
    // Recorded before any row moves. If ReownPlayerData throws, finish is not reached and the
    // record stays for FinishInterruptedKeep.
    GamePlayerPrefs::SetString(PREF_PENDING_KEEP_TOKEN, token);
    const std::string playerId = playerIdOf(token);
    // Rows already stored under the token's player need no move, only the finish.
    if (playerId != DBHelper::GetPlayerId()) DBHelper::ReownPlayerData(playerId);
    finish(token);
}

bool FinishInterruptedKeep() {
    const std::string token = GamePlayerPrefs::GetString(PREF_PENDING_KEEP_TOKEN, "");
    // No record means no keep was under way, the ordinary start.
    if (token.empty()) return false;
    const std::string playerId = playerIdOf(token);
    // The stored ids show how far the keep got. For the token "42|abc", a single owner "7" means
    // the rows still have to move, while a single owner "42" means they already did and only the
    // finish is left.
    const std::vector<std::string> owners = DBService::getInstance().StoredPlayerIds();
    engine::log::warn("Finishing a kept device save that was interrupted");
    // Rows of the old player only: the stop came before they moved.
    if (owners.size() == 1 && owners.front() != playerId) DBHelper::ReownPlayerData(playerId);
    finish(token);
    return true;
}

}  // namespace AccountReconcile
