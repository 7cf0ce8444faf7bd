// Skill lookups of the facade used by the progress record.
#pragma once

#include <cstdint>
#include <string>

namespace DBHelper {

// The configured maximum skill level. The tuning values are not loaded yet: their built-in default, 100.
int32_t GetSkillMaxLevelConfig();
// Shards the next enhance of the skill takes: 0 at the maximum level, otherwise 5.
int32_t GetSkillShardRequire(const std::string& namecode, int32_t level);

}  // namespace DBHelper
