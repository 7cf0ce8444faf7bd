// The refused token's renewal through the upload queue.
#include "game/server/TokenRenewal.h"

#include <memory>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/APIHelper.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"

namespace TokenRenewal {

// Decides by the stored player's auth_id. A non-empty one only holds the queue back; a missing
// player, a missing id or an empty id all count as unlinked and lead to a new registration.
bool OnTokenRefused() {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    if (player && !player->auth_id.value_or("").empty()) {
        engine::log::warn("The player token was refused; the linked player has to sign in again");
        // Assigned, not added, so a second refusal restarts the wait at 30 checks instead of
        // stretching it to 60.
        if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) queue->waitCount = LINKED_BACKOFF_CHECKS;
        return false;
    }
    engine::log::warn("The player token was refused; the player is created again for a new one");
    // The old token goes before any row is queued, and the create row precedes the game data row
    // because the queue sends oldest first.
    APIHelper::ClearPlayerToken();
    TaskCreator::AddTaskCreatePlayer();
    TaskCreator::AddTaskUpdateGameData();
    return true;
}

}  // namespace TokenRenewal
