// The battle-pass token count of the player's progress record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/OrderedMap.h"

struct DBGameData;

namespace DBHelper {

// With the battle pass unlocked and a season running, adds `amount` (also a negative one) to the record's
// `bp_token` and logs "battle_pass_add_score" with the level before the change, the season, the change, the
// new count and the season's name code, filled into `customData` when given. Otherwise, and for an amount
// of 0 or an absent record, nothing: tokens granted while no season runs are lost. Does not save.
void IncreaseBPToken(const std::shared_ptr<DBGameData>& gameData, int32_t amount, const std::string& location,
                     OrderedMap<std::string, std::string>* customData);

}  // namespace DBHelper
