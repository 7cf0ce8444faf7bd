// Pet and skill shard levels.
#include "game/loadout/PetSkillProgress.h"

#include "game/database/ShardLevels.h"
#include "game/server/GameConfigManager.h"

namespace DBHelper {

// Each level getter hands its owned map and configured maximum to the shared GetClampedLevel, so
// reading a level can also lower the stored one.
int32_t GetPetLevel(const std::string& namecode) {
    return GetClampedLevel(&DBUserProperty::list_owned_pet, namecode, GameConfigManager::GetPetMaxLevel());
}

int32_t GetSkillLevel(const std::string& namecode) {
    return GetClampedLevel(&DBUserProperty::list_owned_skill, namecode,
                           GameConfigManager::GetSkillMaxLevel());
}

int32_t GetSkillLevel(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    return GetClampedLevel(gameData, &DBUserProperty::list_owned_skill, namecode,
                           GameConfigManager::GetSkillMaxLevel());
}

int32_t GetPetShardRequire(const std::string&, int32_t level) {
    // Only an exact match costs 0, so pass a clamped level: with a maximum of 100, both 99 and 101
    // answer 5.
    return level == GameConfigManager::GetPetMaxLevel() ? 0 : 5;
}

}  // namespace DBHelper
