// Gear shard levels and upgrade prices.
#include "game/gear/EquipmentProgress.h"

#include "game/database/DBHelperEconomyTables.h"
#include "game/database/ShardLevels.h"
#include "game/server/GameConfigManager.h"

namespace DBHelper {

int32_t GetEquipmentLevel(const std::string& namecode) {
    return GetClampedLevel(&DBUserProperty::list_owned_equipment, namecode,
                           GameConfigManager::GetEquipmentMaxLevel());
}

int32_t GetEquipmentShardRequire(const std::string&, int32_t level) {
    return level == GameConfigManager::GetEquipmentMaxLevel() ? 0 : 5;
}

DBEquipmentUpgrade GetEquipmentUpgradeByLevel(int32_t level) {
    const auto row = GetEquipmentUpgrade(level);
    return row ? *row : DBEquipmentUpgrade::GetDefault(level);
}

}  // namespace DBHelper
