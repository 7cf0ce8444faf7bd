// Skill lookups of the facade used by the progress record.
#pragma once

#include <cstdint>
#include <string>

namespace DBHelper {

// The configured maximum skill level (GameConfigManager::GetSkillMaxLevel).
int32_t GetSkillMaxLevelConfig();
// Shards the next enhance of the skill takes: 0 at the maximum level, otherwise 5.
int32_t GetSkillShardRequire(const std::string& namecode, int32_t level);

}  // namespace DBHelper
