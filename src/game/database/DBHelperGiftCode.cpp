// Gift-code record lookups.
#include "game/database/DBHelperGiftCode.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"

namespace DBHelper {

// Rows of an earlier player on this device may still be stored, so the player id is matched too.
std::shared_ptr<DBPlayerGiftCode> GetPlayerGiftCode(const std::string& code) {
    const std::string playerId = GetPlayerId();
    for (const auto& row : GetList<DBPlayerGiftCode>())
        if (row->name_code == code && row->playerUid == playerId) return row;
    auto record = std::make_shared<DBPlayerGiftCode>();
    record->uid = Guid::NewGuidText();
    record->playerUid = playerId;
    record->name_code = code;
    record->is_receive = false;
    return record;
}

}  // namespace DBHelper
