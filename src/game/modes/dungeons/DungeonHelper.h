// Dungeon lookups of the facade: the mode rows, the level tables' rewards and caps, the best levels and the
// daily key refill.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"

struct DBFallenWarrior;
struct DBFallenWarriorBoost;
struct DBGoldRush;
struct DBTyrantDragon;

// A boss-raid level as the fight reads it: the row's number texts as numbers, and the scales of the raid's
// lesser enemies (a tenth of the boss's, or the boss's times each factor of the row's lists).
struct BossRaidModel {
    int32_t level = 0;
    double reward = 0;
    double atk = 0;
    double hp = 0;
    std::vector<double> atk_sub;
    std::vector<double> hp_sub;
};

// A fallen-warrior level: the row's number texts as numbers, and each factor of the row's lists times the
// level's scale.
struct FallenWarriorModel {
    int32_t level = 0;
    double reward = 0;
    double atk = 0;
    double hp = 0;
    std::vector<double> atk_sub;
    std::vector<double> hp_sub;
};

// A tyrant-dragon level: the row's number texts as numbers and its shard counts by rarity (positive counts
// only).
struct TyrantDragonModel {
    int32_t level = 0;
    int32_t reward = 0;
    double atk = 0;
    double hp = 0;
    OrderedMap<ItemRarity, int32_t> item_reward;
};

struct ChallengeBalrogModel {
    int32_t level = 0;
    double atk = 0;
    double hp = 0;
};

namespace DBHelper {

// The user-data key of the day the dungeon keys were last refilled.
inline constexpr const char* kDungeonActiveDayKey = "dungeon_active";

// The first dungeon row whose name code equals `name` exactly; null when there is none (or no name).
std::shared_ptr<DBDungeon> GetDBDungeon(const std::optional<std::string>& name);
// Every row of the level tables, in table order.
RecordList<DBBossRaid> GetListDBBossRaid();
RecordList<DBGoldRush> GetListDBGoldRush();
RecordList<DBFallenWarrior> GetListDBFallenWarrior();
RecordList<DBFallenWarriorBoost> GetListDBFallenWarriorBoost();
RecordList<DBTyrantDragon> GetListDBTyrantDragon();
// The first boss-raid row of the level; null when there is none.
std::shared_ptr<DBBossRaid> GetDBBossRaidByLevel(int32_t level);
std::shared_ptr<DBFallenWarrior> GetDBFallenWarriorByLevel(int32_t level);

// The day of the last key refill; today minus 5 days when none is stored (or the stored text is unreadable).
engine::DateTime GetDungeonActiveDay();
// Stores today as the day of the last key refill.
void SetDungeonActiveDay();
// On a local date other than the stored one (later or earlier): stores today and raises the keys of the
// five dungeon modes to their daily keys (keys above that stay), and answers true. Otherwise false.
bool CheckNewDayDungeon();

// The level rows as models; none when the table has no row of that level. Number texts read with letter
// suffixes (an empty or unreadable text gives 0).
std::optional<BossRaidModel> GetBossRaidModelBylevel(int32_t level);
std::optional<FallenWarriorModel> GetFallenWarriorModelBylevel(int32_t level);
std::optional<ChallengeBalrogModel> GetChallengeBalrogModel(int32_t level);
std::optional<TyrantDragonModel> GetTyrantDragonModelByLevel(int32_t level);
// The level rows themselves; null when the table has no row of that level.
std::shared_ptr<DBGoldRush> GetDBGoldRushByLevel(int32_t level);
std::shared_ptr<DBTyrantDragon> GetDBTyrantDragonByLevel(int32_t level);

// The time column of the mode's dungeon row (by the mode's member name); 0 when the mode has no row.
float GetDungeonTime(GameMode mode);
// The max_level column of the mode's dungeon row; 1 when the mode has no row.
int32_t GetDungeonMaxLevel(GameMode mode);
int32_t GetBossRaidMaxLevel();
int32_t GetFallenWarriorMaxLevel();
// Gold rush unlocks up to this level whatever its dungeon row says.
int32_t GetGoldRushMaxLevel();
// The level a dungeon win unlocks up to: each mode's cap above.
int32_t GetDungeonUnlockCap(GameMode mode);

// The player's stored best level of the mode; 1 when none is stored or without game data.
int32_t GetDungeonBestLevel(GameMode mode);
int32_t GetBossRaidBestLevel();
int32_t GetGoldRushBestLevel();
int32_t GetFallenWarriorBestLevel();

// The rubies of the boss-raid row of the level; 0 without a row.
double GetBossRaidReward(int32_t level);
// The gold of the gold-rush row of the level (a number text); 0 without a row.
double GetGoldRushReward(int32_t level);
// The relic material of the fallen-warrior row of the level (a number text); 0 without a row.
double GetFallenWarriorReward(int32_t level);
// The trait material of the tyrant-dragon row of the level; 0 without a row.
int32_t GetTyrantDragonMaterialRewardByLevel(int32_t level);
// That trait material plus, for each rarity of the row's item reward, as many random shards of a random
// kind; only the material (0 without a row) when the row has no item reward.
OfferData GetTyrantDragonOfferReward(int32_t level);

}  // namespace DBHelper
