// What the castle asks of the layers above it: the number of heroes the player owns (from the hero roster)
// and random shard name codes of a kind and a rarity (from the offline rules, gameplay stream). The upper
// layers install the answers at start-up; while a slot is empty the player owns none and a drawn shard
// keeps its configured name code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace CastleCalls {

inline constinit UpCall<size_t()> OwnedHeroes;
inline constinit UpCall<std::optional<std::string>(EquipmentType type, ItemRarity rarity)>
    RandomEquipmentShard;
inline constinit UpCall<std::optional<std::string>(ItemRarity rarity)> RandomSkillShard;
inline constinit UpCall<std::optional<std::string>(ItemRarity rarity)> RandomPetShard;

}  // namespace CastleCalls
