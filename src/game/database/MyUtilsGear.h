// MyUtils counters of the progress record: gear upgrade materials per equipment type and element
// counters per hero class (never stored below 0), their debug texts, and which modes are daily events.
// They change the record in memory; saving is the caller's.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/DBGameData.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/ItemRewardData.h"

namespace MyUtils {

// 0 when the key or the whole map is absent (the record is left as it is).
int32_t GetMaterial(const DBGameData& gameData, const std::string& name_code);
// Adds `amount` (negative to spend); a result below 0 is stored as 0. Creates the map when absent.
void AddMaterial(DBGameData& gameData, const std::string& name_code, int32_t amount);
// The count under "element_" + the class number.
int32_t GetElement(const DBGameData& gameData, int32_t hero_element);
void AddElement(DBGameData& gameData, int32_t hero_class, int32_t amount);
// Stores `amount`, 0 when negative.
void SetElement(DBGameData& gameData, int32_t hero_class, int32_t amount);

// "{Weapon: 1, Helmet: 2, Armor: 3, Belt: 4, Boots: 5, Gloves: 6}" (0 for a missing key).
std::string GetMaterialString(const TextKeyMap<int32_t>& materials);
// "{Weapon: 5}"; the pet and skill types have no display name ("{: 5}").
std::string GetMaterialString(EquipmentType equipmentType, int32_t amount);

// BossRaid and GoldRush.
bool IsDailyEventMode(GameMode gameMode);

}  // namespace MyUtils
