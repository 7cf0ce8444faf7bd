// DBHelper lookups of the shard and summon rolls: the summon levels with their rates and requirements, the
// ad pulls of a summon type, and the gear, skill and pet rows a roll picks from. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/models/SummonType.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SkillTables.h"

namespace DBHelper {

// Every summon row, in table order.
RecordList<DBSummon> GetListDBSummon();
// The row of `level` clamped to 1 .. the number of rows (a level above the table reads the top row); null
// when the table is empty or no row carries the clamped level.
std::shared_ptr<DBSummon> GetDBSummonByLevel(int32_t level);
// The seven rates of GetDBSummonByLevel(level), Common to Exotic in order; empty (logged) without a row.
OrderedMap<ItemRarity, float> GetSummonRate(int32_t level);
// Points needed to reach `level` from the level below: the row's upgrade_require (helmet_upgrade_require);
// 100000 when the table holds no such row.
int32_t GetSummonUpgradeRequire(int32_t level);
int32_t GetHelmetSummonUpgradeRequire(int32_t level);

inline constexpr int32_t kDefaultSummonAdsDailyCount = 3;

// Ad pulls allowed per day and summon type: "summon_ad_daily_count" (default 3).
int32_t GetSummonAdsDailyCount();
// Ad pulls of the type used today (0 without game data); the setter stores the count and saves the game
// data.
int32_t GetSummonAdsTime(const std::string& summonType);
void SetSummonAdsTime(const std::string& summonType, int32_t time);
// Shards of an ad pull when `lifetimeAdPulls` ad pulls of its type are counted, that pull included: the
// count plus 11, at most 35 (a negative count reads 0).
int32_t AdPullItemCount(int32_t lifetimeAdPulls);
// AdPullItemCount of the type's stored lifetime ad pulls: the shards of its latest ad pull (an ad pull
// counts itself first, so the first one ever gives 12), 11 before any.
int32_t GetSummonAdsItemCount(SummonType summonType);

// The gear rows of a type name (exact), in table order.
RecordList<DBEquipment> GetEquipmentByType(const std::string& type);
// The skill / pet rows of a rarity, in table order.
RecordList<DBSkill> GetListDBSkillByRarity(ItemRarity rarity);
RecordList<DBPet> GetListDBPetByRarity(ItemRarity rarity);
// The gear row of that name code, or null.
std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::optional<std::string>& name_code);

}  // namespace DBHelper
