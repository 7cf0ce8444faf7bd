// Skill shard requirements.
#include "game/loadout/SkillHelper.h"

#include "game/server/GameConfigManager.h"

namespace DBHelper {

int32_t GetSkillMaxLevelConfig() {
    return GameConfigManager::GetSkillMaxLevel();
}

int32_t GetSkillShardRequire(const std::string&, int32_t level) {
    return level == GetSkillMaxLevelConfig() ? 0 : 5;
}

}  // namespace DBHelper
