// What the side-mode models ask of the offline rules above them: the shards of a reward drawn by rarity
// counts. The rule engine installs the answer at start-up; while the slot is empty no shards are drawn.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UpCall.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/OfferData.h"

enum class ItemRarity : int32_t;

namespace DungeonRuleCalls {

inline constinit UpCall<OrderedMap<std::string, ShardEntry>(const OrderedMap<ItemRarity, int32_t>& counts)>
    RandomShards;

}  // namespace DungeonRuleCalls
