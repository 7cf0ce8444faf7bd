// The skill and pet upgrade checks.
#include "game/loadout/LoadoutNotices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"

namespace {

// Levels up to this one can still be raised (a fixed bound, not the configured maximum).
constexpr int32_t kUpgradableLevel = 99;

// The pointer is borrowed from the game data, so the caller must keep its shared pointer for as
// long as it uses the result.
DBUserProperty* progress(const std::shared_ptr<DBGameData>& gameData) {
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

}  // namespace

// The owned names are copied out first, so the map is not being iterated while the model and
// progress lookups run. The first skill that qualifies ends the search.
bool LoadoutNotices::CanUpgradeSkill() {
    const auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_skill) return false;
    std::vector<std::string> owned;
    for (const auto& [namecode, level] : *data->list_owned_skill)
        owned.push_back(namecode);
    for (const std::string& namecode : owned) {
        // An owned code that has neither a row nor an authored model is skipped and cannot raise
        // the notice.
        if (!DBHelper::GetSkillModelByNamecode(namecode)) continue;
        const int32_t level = data->GetSkillLevel(namecode);
        // A skill that requires 5 shards at its level qualifies with 5 or more. Level 99 still
        // passes the bound, level 100 does not.
        if (level <= kUpgradableLevel &&
            data->GetSkillShard(namecode) >= DBHelper::GetSkillShardRequire(namecode, level))
            return true;
    }
    return false;
}

// Follows the same steps as the skill check, but the shard cost does not grow with the level: at
// level 12, with the default maximum of 100, 4 shards are too few and 5 are enough.
bool LoadoutNotices::CanUpgradePet() {
    const auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_pet) return false;
    const int32_t maxLevel = DBHelper::GetConfigInt("pet_max_level", 100);
    std::vector<std::string> owned;
    for (const auto& [namecode, level] : *data->list_owned_pet)
        owned.push_back(namecode);
    for (const std::string& namecode : owned) {
        if (!DBHelper::GetPetModelByNamecode(namecode)) continue;
        const int32_t level = data->GetPetLevel(namecode);
        const int32_t require = level == maxLevel ? 0 : 5;
        if (level <= kUpgradableLevel && data->GetPetShard(namecode) >= require) return true;
    }
    return false;
}
