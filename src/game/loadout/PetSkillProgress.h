// The shard levels of pets and skills that the pet and skill rules read: the clamped level and the shards
// of the next level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/DBGameData.h"

namespace DBHelper {

// The code's level in list_owned_pet / list_owned_skill (1 when absent or without game data), lowered in
// the record to the configured maximum pet / skill level when above it.
int32_t GetPetLevel(const std::string& namecode);
int32_t GetSkillLevel(const std::string& namecode);
// The skill's level in `gameData`'s record, held the same way (a lowering saves that record).
int32_t GetSkillLevel(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
// Shards the next enhance of the pet takes: 0 at the configured maximum pet level, otherwise 5 (the skill
// form is in SkillHelper.h).
int32_t GetPetShardRequire(const std::string& namecode, int32_t level);

}  // namespace DBHelper
