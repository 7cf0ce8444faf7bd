// Skill accessors over the skill table and the player's progress record.
#include "game/loadout/SkillHelper.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/ProgressCalls.h"
#include "game/database/ShardLevels.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/SkillModel.h"
#include "game/server/GameConfigManager.h"

namespace {

// Answers questions about the player's skills by combining table rows with the progress record in
// the cached game data. The readers of shards, ownership and slots get their map through
// EnsureProgressMap and turn its null result into 0, false or an empty map. CanEnhanceAllSkill
// joins the parts: stored level, then shard price, then the fuse test. The price function is also
// installed in ProgressCalls during static initialisation, so callers of that slot share the same
// rule.
const UpCallInstall skillShardRequire(ProgressCalls::SkillShardRequire, &DBHelper::GetSkillShardRequire);

}  // namespace

namespace DBHelper {

std::shared_ptr<DBSkill> GetDBSkillByNamecode(const std::string& namecode, const RecordList<DBSkill>& rows) {
    for (const auto& row : rows)
        if (row && row->namecode && *row->namecode == namecode) return row;
    return nullptr;
}

int32_t GetSkillMaxLevelConfig() {
    return GameConfigManager::GetSkillMaxLevel();
}

// Depends on the level alone. The test is for equality, so callers pass a level already held to
// the maximum.
int32_t GetSkillShardRequire(const std::string&, int32_t level) {
    return level == GetSkillMaxLevelConfig() ? 0 : SkillModel::kShardsPerLevel;
}

int32_t GetSkillShard(const std::string& namecode) {
    return GetSkillShard(GetGameData(), namecode);
}

int32_t GetSkillShard(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    DBUserProperty* data = EnsureProgressMap(gameData, &DBUserProperty::shard_skill);
    return data != nullptr ? data->GetSkillShard(namecode) : 0;
}

bool IsSkillUnlock(const std::string& namecode) {
    const DBUserProperty* data = EnsureProgressMap(GetGameData(), &DBUserProperty::list_owned_skill);
    return data != nullptr && data->list_owned_skill->contains(namecode);
}

bool IsSkillEquiped(const std::string& namecode) {
    const DBUserProperty* data = EnsureProgressMap(GetGameData(), &DBUserProperty::equiped_skill);
    if (data == nullptr) return false;
    // A slot holding no value never equals a name code, so empty slots need no separate test.
    for (const auto& [slot, held] : *data->equiped_skill)
        if (held == namecode) return true;
    return false;
}

OrderedMap<int32_t, std::optional<std::string>> GetListEquipedSkill() {
    const DBUserProperty* data = EnsureProgressMap(GetGameData(), &DBUserProperty::equiped_skill);
    return data != nullptr ? *data->equiped_skill : OrderedMap<int32_t, std::optional<std::string>>();
}

bool CanEnhanceAllSkill() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->shard_skill) return false;
    const RecordList<DBSkill> rows = GetListDBSkill();
    // The levels read below may lower a stored level in the record: walk a copy of the shard map.
    const auto shards = *gameData->data->shard_skill;
    for (const auto& [namecode, shard] : shards) {
        const int32_t need = GetSkillShardRequire(namecode, GetSkillLevel(gameData, namecode));
        // A price of 0 marks the maximum level, where the fuse test below applies instead.
        if (need > 0) {
            if (shard >= need) return true;
            continue;
        }
        const auto row = GetDBSkillByNamecode(namecode, rows);
        // Identity works because the row was taken from this same list, and a found row means the
        // list is not empty. A name without a row does not count as last.
        const bool last = row && rows.back() == row;
        if (shard >= SkillModel::kShardsPerLevel && !last) return true;
    }
    return false;
}

}  // namespace DBHelper
