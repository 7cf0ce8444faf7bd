// The patrol: time since the last collection pays chapter-scaled gold (capped at 720 minutes), an hourly
// bonus pays again for an ad, and quick patrol chances are sold for stamina, ruby or an ad. This file holds
// the level table, the clock readings and the chances; the grants are in PatrolRules.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "game/database/records/ProgressRecords.h"

class OfferData;

enum class QuickPatrolType { Stamina = 0, Ad = 1, Ruby = 2 };

// The name a quick patrol kind logs under: "Stamina", "Ad" or "Ruby".
const char* QuickPatrolTypeName(QuickPatrolType kind);

struct PatrolConfigData {
    int32_t patrol_gold = 0;
    int32_t patrol_exp = 0;
    int32_t patrol_material = 0;
    int32_t patrol_equipment = 0;
    int32_t patrol_hero_material = 0;
};

// The patrol level table, level 1 first.
struct PatrolConfig {
    int32_t quick_patrol_level = 5;
    int32_t max_patrol_level = 720;
    std::vector<PatrolConfigData> list_config;

    // The offer of one level: its gold, random materials, hero material and, when the level lists
    // equipment, one random item of level 1 and the lowest rarity. None for a level outside the table.
    // `hideRainbowMaterial` changes nothing.
    std::shared_ptr<OfferData> GetPatrolReward(int32_t level, bool hideRainbowMaterial) const;
};

// Accrued shards by equipment name: (equipment type, count, rarity).
using PatrolShards = OrderedMap<std::string, PatrolData::PatrolEquipment>;

namespace PatrolUtils {

// The base lists: the configuration text split at "|"; an entry that is no decimal integer reads 0.
std::vector<int32_t> GetListPatrolGold();
std::vector<int32_t> GetListPatrolExp();
std::vector<int32_t> GetListPatrolMaterial();
std::vector<int32_t> GetListPatrolEquipment();
std::vector<int32_t> GetListPatrolHeroMaterial();

// A new level table of "max_patrol_level" rows for the best world: each row's values are the patrol
// formulas of its base entries, truncated; an entry past the end of a base list reads 0, and a formula
// result out of the integer range reads 0. At most 10000 rows (a larger count is logged).
PatrolConfig GetPatrolConfig();

// Whether Patrol is unlocked. The first call after the unlock (user data "patrol_unlock" 0) starts both
// patrol times an hour ago, saves them and stores "patrol_unlock" 1.
bool IsUnlockPatrol();
// The notice dot of the home patrol button: with the clock synced, a patrol can be collected or a quick
// patrol chance is left; unsynced, a server time fetch starts and the answer is false. False while locked.
bool ShouldShowNoti();
// A new patrol day (DBHelper::IsNewPatrolDay) restamps the bonus time to now, saved to disk; true then.
bool CheckPatrol();

// The number of counts in a shard map.
int32_t CountShards(const PatrolShards& shards);
// Moves random entries of `pool` into `bonus` one count at a time until `bonus` counts trunc(rate × the
// pool's count) or the pool is empty; a pool entry goes once `bonus` holds all of its count.
void SelectBonusShards(PatrolShards& pool, PatrolShards& bonus, float rate, engine::Random& random);

}  // namespace PatrolUtils

namespace DBHelper {

// The most minutes a patrol accrues.
inline constexpr int32_t kMaxPatrolMinutes = 720;

// Whole minutes since the patrol started (`last_receive`), at most 720; 0 without game data and while the
// clock is behind the start, which stays (a clock set back and forward again pays the real time once).
// Caches the game data.
int32_t GetPatrolLevel();
// More than 14 minutes accrued.
bool CanGetPatrol();
// The gold of `minutes` of patrol at the current story chapter's gold scale: s × 600 × minutes, 0 when not
// positive. Without an argument, the minutes accrued now.
double GetPatrolGoldReward(int32_t minutes);
double GetPatrolGoldReward();
// Gold per minute of patrol: s × 600, 0 when not positive.
double GetPatrolSpeed();

// Gold of the second level of the level table minus that of the first. 0, with an error logged, when the
// table or the base gold list holds fewer than two levels.
int32_t GetGoldPatrolHourly();
// The `gold_scale` of the chapter row "world_level_chapter", read with its letter suffix; 0 without a row.
double GetChapterGoldScale(int32_t world, int32_t level, int32_t chapter);

// The patrol start; none without game data or before a start was set.
std::optional<engine::DateTime> GetPatrolTime();
// Time since the last bonus; zero while the clock is behind the bonus stamp (the stamp stays) and without
// game data.
engine::TimeSpan GetBonusPatrolTimeSpan();
// At least an hour since the last bonus.
bool CanGetBonusPatrol();

int32_t GetQuickPatrolTimeLeft(QuickPatrolType kind);
bool CanGetQuickPatrol();
int32_t GetMaxQuickPatrol(QuickPatrolType kind);
// The smaller of "quick_patrol_level" and "max_patrol_level".
int32_t GetQuickPatrolLevel();
int32_t GetMaxPatrolLevel();
// Lowers the kind's chances by one, not below 0, and caches the game data.
void UseQuickPatrol(QuickPatrolType kind);

// Today is later than the day of the last bonus; false without a patrol record.
bool IsNewPatrolDay();
// The bonus time becomes now, saved to disk.
void ResetQuickPatrol();
// Both patrol times become now, cached.
void ResetPatrolProperty();
// Move the patrol start or the bonus time back by that time and cache the game data.
void AddPatrolTime_Hours(int32_t hours);
void AddPatrolTime_Minutes(int32_t minutes);
void AddBonusPatrolTime_Hours(int32_t hours);
void AddBonusPatrolTime_Minutes(int32_t minutes);

}  // namespace DBHelper
