// The player's stamina purchases: how often each stamina offer was used in one time frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The stored record of the offer in that frame, read from the file; when none is stored, a new one (fresh
// uid, the current player's id, the offer and the frame, count 0) that is not stored. A failing read
// reaches the caller as DBException.
std::shared_ptr<DBPlayerStamina> GetPlayerStamina(int32_t staminaId, const std::string& time_frame);

}  // namespace DBHelper
