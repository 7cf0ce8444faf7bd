// Row lookups of the shard and summon rolls.
#include "game/database/DBHelperRolls.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"

namespace DBHelper {

namespace {

// Answers what a shard or summon roll needs from table rows and the player's game data. The rate
// and requirement lookups go through GetDBSummonByLevel, so they share its clamping and its null
// answer. The ad-pull functions read counters of the game data instead, and AdPullItemCount turns
// a count into shards.
constexpr int32_t kNoRowRequire = 100000;
constexpr int32_t kAdPullBase = 11;
constexpr int32_t kAdPullMost = 35;

}  // namespace

RecordList<DBSummon> GetListDBSummon() {
    return GetList<DBSummon>();
}

// The upper bound is the row count, not the highest level stored, so this relies on levels running
// from 1 without gaps. With 10 rows, level 0 reads the row of level 1 and level 14 the row of
// level 10.
std::shared_ptr<DBSummon> GetDBSummonByLevel(int32_t level) {
    const RecordList<DBSummon> rows = GetListDBSummon();
    // std::clamp requires a low bound no greater than the high one, which a row count of 0 would
    // break.
    if (rows.empty()) return nullptr;
    const int32_t top =
        static_cast<int32_t>(std::min<size_t>(rows.size(), std::numeric_limits<int32_t>::max()));
    const int32_t clamped = std::clamp(level, 1, top);
    for (const auto& row : rows)
        if (row && row->level == clamped) return row;
    return nullptr;
}

OrderedMap<ItemRarity, float> GetSummonRate(int32_t level) {
    OrderedMap<ItemRarity, float> rates;
    const auto row = GetDBSummonByLevel(level);
    if (!row) {
        engine::log::error("No summon row of level {}; the rate table is empty", level);
        return rates;
    }
    const auto values = row->Rates();
    // The position in Rates() is taken as the numeric value of the rarity, so the two orders must
    // stay in step.
    for (size_t i = 0; i < values.size(); ++i)
        rates.set(static_cast<ItemRarity>(i), values[i]);
    return rates;
}

int32_t GetSummonUpgradeRequire(int32_t level) {
    const auto row = GetDBSummonByLevel(level);
    return row ? row->upgrade_require : kNoRowRequire;
}

int32_t GetHelmetSummonUpgradeRequire(int32_t level) {
    const auto row = GetDBSummonByLevel(level);
    return row ? row->helmet_upgrade_require : kNoRowRequire;
}

int32_t GetSummonAdsDailyCount() {
    return GetConfigInt("summon_ad_daily_count", kDefaultSummonAdsDailyCount);
}

int32_t GetSummonAdsTime(const std::string& summonType) {
    const auto gameData = GetGameData();
    return gameData && gameData->data ? gameData->data->GetSummonAdsTime(summonType) : 0;
}

void SetSummonAdsTime(const std::string& summonType, int32_t time) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->SetSummonAdsTime(summonType, time);
    SaveGameData(gameData, false);
}

// A count of 0 gives 11, 1 gives 12 and 24 gives 35; 30 would give 41 and is cut to 35.
int32_t AdPullItemCount(int32_t lifetimeAdPulls) {
    // Clamped before adding, so a corrupt huge count cannot overflow.
    return std::min(std::clamp(lifetimeAdPulls, 0, kAdPullMost) + kAdPullBase, kAdPullMost);
}

// Reads the lifetime total of the type, not the count that GetSummonAdsTime returns for the daily
// limit.
int32_t GetSummonAdsItemCount(SummonType summonType) {
    const auto gameData = GetGameData();
    return AdPullItemCount(
        gameData && gameData->data ? gameData->data->GetSummonTotalAdsTime(EnumToString(summonType)) : 0);
}

RecordList<DBEquipment> GetEquipmentByType(const std::string& type) {
    return GetListDBEquipmentByType(type);
}

RecordList<DBSkill> GetListDBSkillByRarity(ItemRarity rarity) {
    return filtered<DBSkill>(
        [rarity](const DBSkill& row) { return row.rarity == static_cast<int32_t>(rarity); });
}

RecordList<DBPet> GetListDBPetByRarity(ItemRarity rarity) {
    return filtered<DBPet>([rarity](const DBPet& row) { return row.rarity == static_cast<int32_t>(rarity); });
}

std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::optional<std::string>& name_code) {
    return GetDBEquipment(name_code);
}

}  // namespace DBHelper
