// Skill shard requirements.
#include "game/loadout/SkillHelper.h"

#include "game/database/ProgressCalls.h"
#include "game/server/GameConfigManager.h"

namespace {

const UpCallInstall skillShardRequire(ProgressCalls::SkillShardRequire, &DBHelper::GetSkillShardRequire);

}  // namespace

namespace DBHelper {

int32_t GetSkillMaxLevelConfig() {
    return GameConfigManager::GetSkillMaxLevel();
}

int32_t GetSkillShardRequire(const std::string&, int32_t level) {
    return level == GetSkillMaxLevelConfig() ? 0 : 5;
}

}  // namespace DBHelper
