// Gear shard levels, ownership, equipped state and upgrade prices.
#include "game/gear/EquipmentProgress.h"

#include <exception>
#include <string>

#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/ShardLevels.h"
#include "game/server/GameConfigManager.h"

namespace DBHelper {

namespace {

// The record's map, created empty (and the row saved) when missing; null without a record.
template <class V>
TextKeyMap<V>* ensuredMap(const std::shared_ptr<DBGameData>& gameData, TextKeyMap<V> DBUserProperty::*map) {
    if (!gameData || !gameData->data) return nullptr;
    TextKeyMap<V>& held = (*gameData->data).*map;
    if (!held) {
        // Saving happens only on the call that creates the map; later calls find it held and write
        // nothing. From here on the field has a value, so callers dereference the result twice
        // without another test. The pointer leads into the record itself and is good only while
        // gameData keeps that record alive.
        held.emplace();
        SaveGameData(gameData, false);
    }
    return &held;
}

}  // namespace

int32_t GetEquipmentLevel(const std::string& namecode) {
    return GetEquipmentLevel(GetGameData(), namecode);
}

int32_t GetEquipmentLevel(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    return GetClampedLevel(gameData, &DBUserProperty::list_owned_equipment, namecode,
                           GameConfigManager::GetEquipmentMaxLevel());
}

int32_t GetEquipmentShardRequire(const std::string&, int32_t level) {
    // The test is equality, so only the exact maximum gives 0. With a maximum of 100, level 100
    // gives 0 while 99 and 101 both give 5; callers therefore pass the clamped level from
    // GetEquipmentLevel.
    return level == GameConfigManager::GetEquipmentMaxLevel() ? 0 : 5;
}

int32_t GetEquipmentShard(const std::string& namecode) {
    return GetEquipmentShard(GetGameData(), namecode);
}

int32_t GetEquipmentShard(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    const auto* map = ensuredMap(gameData, &DBUserProperty::shard_equipment);
    if (map == nullptr) return 0;
    const int32_t* shard = (*map)->get(namecode);
    return shard ? *shard : 0;
}

bool IsEquipmentUnlock(const std::string& namecode) {
    return IsEquipmentUnlock(GetGameData(), namecode);
}

bool IsEquipmentUnlock(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    const auto* map = ensuredMap(gameData, &DBUserProperty::list_owned_equipment);
    return map != nullptr && (*map)->contains(namecode);
}

bool IsEquipmentEquiped(const std::string& namecode) {
    return IsEquipmentEquiped(GetGameData(), namecode);
}

bool IsEquipmentEquiped(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode) {
    try {
        if (Constants::SHOW_LOG) SimpleLog::Log("Is equipment equiped: " + namecode);
        const auto* map = ensuredMap(gameData, &DBUserProperty::equipped_equipemnt);
        if (map == nullptr) return false;
        // The map is keyed by type text and holds the name code as its value, so the values have
        // to be scanned. An entry without a value equals no name code.
        for (const auto& [type, equipped] : **map)
            if (equipped == namecode) return true;
        return false;
    } catch (const std::exception& e) {
        if (Constants::SHOW_LOG)
            SimpleLog::LogError("Catch Exception: - Msg: " + std::string(e.what()) + " - StackTrace: ");
        return false;
    }
}

bool CanEnhanceAllEquipment(EquipmentType type) {
    const auto gameData = GetGameData();
    // The field is read directly instead of through ensuredMap, so a missing shard map answers
    // false and is not created here.
    if (!gameData || !gameData->data || !gameData->data->shard_equipment) return false;
    const auto rows = GetEquipmentByType(EnumToString(type));
    // A copy: reading a level may save the row.
    const auto shards = *gameData->data->shard_equipment;
    for (const auto& [namecode, shard] : shards) {
        // rows.size() stands for "not found". Shards of pieces of other types keep that value and
        // are skipped below.
        size_t index = rows.size();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->name_code == namecode) {
                index = i;
                break;
            }
        if (index == rows.size()) continue;
        const int32_t require = GetEquipmentShardRequire(namecode, GetEquipmentLevel(gameData, namecode));
        // A requirement of 0 means the maximum level, where shards only count towards a fuse. With
        // 4 rows, 5 shards of the piece at index 2 answer true, but at index 3 there is no next
        // row and the walk goes on.
        if (require == 0) {
            if (shard >= 5 && index + 1 < rows.size()) return true;
        } else if (shard >= require) {
            return true;
        }
    }
    return false;
}

DBEquipmentUpgrade GetEquipmentUpgradeByLevel(int32_t level) {
    // The row is copied out, so callers get a price for a level without a row too and need no null
    // test.
    const auto row = GetEquipmentUpgrade(level);
    return row ? *row : DBEquipmentUpgrade::GetDefault(level);
}

}  // namespace DBHelper
