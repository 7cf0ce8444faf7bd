// The skill accessors beyond the model itself (rows by rarity are in DBHelperRolls.h): rows by name code in a
// given list, the maximum level, the player's shards, ownership and slots, and whether an enhance-all has
// anything to do.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/SkillTables.h"

namespace DBHelper {

// The first row of `rows` whose name code equals `namecode` exactly, or null.
std::shared_ptr<DBSkill> GetDBSkillByNamecode(const std::string& namecode, const RecordList<DBSkill>& rows);
// The configured maximum skill level (GameConfigManager::GetSkillMaxLevel).
int32_t GetSkillMaxLevelConfig();
// Shards the next enhance of the skill takes: 0 at the maximum level, otherwise 5.
int32_t GetSkillShardRequire(const std::string& namecode, int32_t level);
// Shards held, 0 when absent; in the cached game data or in `gameData`. This and the two below create their
// missing map empty and save the game data before answering; without game data they answer 0 / false.
int32_t GetSkillShard(const std::string& namecode);
int32_t GetSkillShard(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
bool IsSkillUnlock(const std::string& namecode);
bool IsSkillEquiped(const std::string& namecode);
// Every skill slot is open to the model; the loadout tab locks slots by their game features.
inline bool IsSkillSlotUnlocked(int32_t) {
    return true;
}
// The player's equipped skills, slot index to skill name code (created empty and saved when the progress
// record has none); empty without game data.
OrderedMap<int32_t, std::optional<std::string>> GetListEquipedSkill();
// Whether the enhance-all of skills would enhance or fuse anything: some skill with shards covering its next
// level, or at the maximum with 5 shards and not the last row of the table.
bool CanEnhanceAllSkill();

}  // namespace DBHelper
