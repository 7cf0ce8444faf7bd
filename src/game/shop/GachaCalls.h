// What the gacha engine asks of the offline rules above it: the random shard name codes of a kind and a
// rarity, drawn from the stream the engine passes. The rule engine installs the answers at start-up; while
// a slot is empty the pick names nothing, so the shard item gives an empty bundle.
#pragma once

#include <optional>
#include <string>

#include "engine/random/Random.h"
#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace GachaCalls {

inline constinit UpCall<std::optional<std::string>(EquipmentType type, ItemRarity rarity,
                                                   engine::Random& draws)>
    RandomEquipmentShard;
inline constinit UpCall<std::optional<std::string>(ItemRarity rarity, engine::Random& draws)>
    RandomSkillShard;
inline constinit UpCall<std::optional<std::string>(ItemRarity rarity, engine::Random& draws)> RandomPetShard;

}  // namespace GachaCalls
