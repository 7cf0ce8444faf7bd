// The player's gift-code records: which codes this player has received.
#pragma once

#include <memory>
#include <string>

#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The current player's record of the code; when none is stored, a new one (fresh uid, the player's id, the
// code, not received) that is not stored yet.
std::shared_ptr<DBPlayerGiftCode> GetPlayerGiftCode(const std::string& code);

}  // namespace DBHelper
