// Stamina purchase record lookups.
#include "game/database/DBHelperStamina.h"

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/Where.h"

namespace DBHelper {

// Looks for a stored record by offer and time frame and otherwise builds one in memory. Each call
// that finds nothing makes another object with another uid, so a caller must store the very record
// it counted on.
std::shared_ptr<DBPlayerStamina> GetPlayerStamina(int32_t staminaId, const std::string& time_frame) {
    const Where where = Where().eq("staminaId", staminaId).eq("time_frame", time_frame);
    if (auto stored = DBService::getInstance().QueryFirst<DBPlayerStamina>(where)) return stored;
    auto record = std::make_shared<DBPlayerStamina>();
    record->uid = Guid::NewGuidText();
    record->playerUid = GetPlayerId();
    record->staminaId = staminaId;
    record->time_frame = time_frame;
    record->count = 0;
    return record;
}

}  // namespace DBHelper
