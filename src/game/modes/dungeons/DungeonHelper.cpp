// Dungeon rows through the record cache.
#include "game/modes/dungeons/DungeonHelper.h"

#include <memory>

#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonRuleCalls.h"
#include "game/player/StoredDay.h"

namespace DBHelper {

namespace {

// Turns the dungeon tables and the player's game data into the values the dungeon modes work with.
// Level lookups share one linear scan that skips null rows and returns the first match; the model
// builders then convert number texts to doubles and multiply the factors for lesser enemies by the
// level's own scale. Rewards, caps and best levels fall back to fixed values when their row or the
// game data is absent, so a caller cannot tell a fallback from a stored value. Only the day stamp
// and the daily refill write anything.
template <class Row>
std::shared_ptr<Row> levelRow(int32_t level) {
    for (const auto& row : GetList<Row>())
        if (row && row->level == level) return row;
    return nullptr;
}

// An absent text counts as 0. As the sub scales are products of the level's scale, a missing scale
// makes them 0 as well.
double numberOf(const std::optional<std::string>& text) {
    return text ? AbbrevationUtils::StringToNumber(*text) : 0.0;
}

// Widens each factor before multiplying, so the product is computed in double: a scale of 200 with
// factors 0.5 and 0.25 gives 100 and 50. An empty list stays empty.
std::vector<double> scaledBy(double scale, const std::vector<float>& factors) {
    std::vector<double> scaled;
    scaled.reserve(factors.size());
    for (const float factor : factors)
        scaled.push_back(scale * static_cast<double>(factor));
    return scaled;
}

std::vector<double> scaledBy(double scale, const std::vector<double>& factors) {
    std::vector<double> scaled;
    scaled.reserve(factors.size());
    for (const double factor : factors)
        scaled.push_back(scale * factor);
    return scaled;
}

// The positive counts of the row's shard rarities, in rarity order.
OrderedMap<ItemRarity, int32_t> rarityCounts(const TyrantDragonItemRewardData& items) {
    OrderedMap<ItemRarity, int32_t> counts;
    const std::pair<ItemRarity, int32_t> all[] = {
        {ItemRarity::Common, items.common},       {ItemRarity::UnCommon, items.uncommon},
        {ItemRarity::Rare, items.rare},           {ItemRarity::Epic, items.epic},
        {ItemRarity::Legendary, items.legendary}, {ItemRarity::Mythic, items.mythic},
        {ItemRarity::Exotic, items.exotic}};
    // Zero and negative counts get no entry at all: common 3, rare 2 and the rest 0 gives a map of
    // two entries.
    for (const auto& [rarity, count] : all)
        if (count > 0) counts.set(rarity, count);
    return counts;
}

// The daily refill walks exactly this list, so a mode left out of it gets no keys from
// CheckNewDayDungeon.
constexpr GameMode kRefilledModes[] = {GameMode::BossRaid, GameMode::GoldRush, GameMode::FallenWarrior,
                                       GameMode::TyrantDragon, GameMode::DungeonChallengeBalrog};

}  // namespace

std::shared_ptr<DBDungeon> GetDBDungeon(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    for (const auto& row : GetList<DBDungeon>())
        if (row && row->name_code == name) return row;
    return nullptr;
}

RecordList<DBBossRaid> GetListDBBossRaid() {
    return GetList<DBBossRaid>();
}

RecordList<DBGoldRush> GetListDBGoldRush() {
    return GetList<DBGoldRush>();
}

RecordList<DBFallenWarrior> GetListDBFallenWarrior() {
    return GetList<DBFallenWarrior>();
}

RecordList<DBFallenWarriorBoost> GetListDBFallenWarriorBoost() {
    return GetList<DBFallenWarriorBoost>();
}

RecordList<DBTyrantDragon> GetListDBTyrantDragon() {
    return GetList<DBTyrantDragon>();
}

std::shared_ptr<DBBossRaid> GetDBBossRaidByLevel(int32_t level) {
    return levelRow<DBBossRaid>(level);
}

std::shared_ptr<DBFallenWarrior> GetDBFallenWarriorByLevel(int32_t level) {
    return levelRow<DBFallenWarrior>(level);
}

engine::DateTime GetDungeonActiveDay() {
    return StoredDay::Get(kDungeonActiveDayKey);
}

void SetDungeonActiveDay() {
    StoredDay::StoreToday(kDungeonActiveDayKey);
}

bool CheckNewDayDungeon() {
    if (!StoredDay::IsNewDay(kDungeonActiveDayKey)) return false;
    const auto gameData = GetGameData();
    // Leaves before the day is stamped, so the refill stays due and a later call can still make
    // it. Stamping first would use up the day without raising any key.
    if (!gameData || !gameData->data) return false;
    SetDungeonActiveDay();
    for (const GameMode mode : kRefilledModes)
        gameData->data->ResetDungeonKey(mode);
    // Saved once after the loop, so a single save carries the keys of all the refilled modes.
    SaveGameData(gameData, false);
    return true;
}

std::optional<BossRaidModel> GetBossRaidModelBylevel(int32_t level) {
    const auto row = levelRow<DBBossRaid>(level);
    if (!row) return std::nullopt;
    BossRaidModel model;
    model.level = row->level;
    model.reward = row->reward;
    model.atk = numberOf(row->atk_scale);
    model.hp = numberOf(row->hp_scale);
    // The default is a single entry at a tenth: a boss attack of 500 gives {50}.
    model.atk_sub = {model.atk * 0.1};
    model.hp_sub = {model.hp * 0.1};
    // Each list replaces its default independently. With attack factors {0.2, 0.5} and no health
    // factors, an attack of 500 gives {100, 250} while health keeps its one entry at a tenth, so
    // the two lists can differ in length.
    if (row->stat_sub) {
        if (!row->stat_sub->atk.empty()) model.atk_sub = scaledBy(model.atk, row->stat_sub->atk);
        if (!row->stat_sub->hp.empty()) model.hp_sub = scaledBy(model.hp, row->stat_sub->hp);
    }
    return model;
}

std::optional<FallenWarriorModel> GetFallenWarriorModelBylevel(int32_t level) {
    const auto row = levelRow<DBFallenWarrior>(level);
    if (!row) return std::nullopt;
    FallenWarriorModel model;
    model.level = row->level;
    model.reward = numberOf(row->reward);
    model.atk = numberOf(row->atk_scale);
    model.hp = numberOf(row->hp_scale);
    // There is no tenth default here, unlike the boss raid: without sub factors both lists stay
    // empty, so a reader has to check the size before indexing.
    if (row->stat_sub) {
        model.atk_sub = scaledBy(model.atk, row->stat_sub->atk);
        model.hp_sub = scaledBy(model.hp, row->stat_sub->hp);
    }
    return model;
}

std::optional<ChallengeBalrogModel> GetChallengeBalrogModel(int32_t level) {
    const auto row = levelRow<DBChallengeBalrog>(level);
    if (!row) return std::nullopt;
    // Filled by position, so the order must follow the struct's members: level, attack, health.
    // Swapping the two doubles there would still compile and exchange the scales.
    return ChallengeBalrogModel{row->level, numberOf(row->atk_scale), numberOf(row->hp_scale)};
}

std::optional<TyrantDragonModel> GetTyrantDragonModelByLevel(int32_t level) {
    const auto row = levelRow<DBTyrantDragon>(level);
    if (!row) return std::nullopt;
    TyrantDragonModel model;
    model.level = row->level;
    model.reward = row->reward;
    model.atk = numberOf(row->atk);
    model.hp = numberOf(row->hp);
    if (row->item_reward) model.item_reward = rarityCounts(*row->item_reward);
    return model;
}

std::shared_ptr<DBGoldRush> GetDBGoldRushByLevel(int32_t level) {
    return levelRow<DBGoldRush>(level);
}

std::shared_ptr<DBTyrantDragon> GetDBTyrantDragonByLevel(int32_t level) {
    return levelRow<DBTyrantDragon>(level);
}

float GetDungeonTime(GameMode mode) {
    const auto row = GetDungeonRow(mode);
    return row ? row->time : 0;
}

int32_t GetDungeonMaxLevel(GameMode mode) {
    const auto row = GetDungeonRow(mode);
    return row ? row->max_level : 1;
}

int32_t GetBossRaidMaxLevel() {
    return GetDungeonMaxLevel(GameMode::BossRaid);
}

int32_t GetFallenWarriorMaxLevel() {
    return GetDungeonMaxLevel(GameMode::FallenWarrior);
}

int32_t GetGoldRushMaxLevel() {
    return 172;
}

// Gold rush is the one mode whose cap does not come from the max_level column. The other named
// cases end in the same GetDungeonMaxLevel call as the default, so a mode without a row is capped
// at 1.
int32_t GetDungeonUnlockCap(GameMode mode) {
    switch (mode) {
        case GameMode::BossRaid:
            return GetBossRaidMaxLevel();
        case GameMode::GoldRush:
            return GetGoldRushMaxLevel();
        case GameMode::FallenWarrior:
            return GetFallenWarriorMaxLevel();
        default:
            return GetDungeonMaxLevel(mode);
    }
}

int32_t GetDungeonBestLevel(GameMode mode) {
    const auto gameData = GetGameData();
    // Both pointers are tested before the stored level is read, since && binds tighter than the
    // conditional operator.
    return gameData && gameData->data ? gameData->data->GetDungeonBestLevel(mode) : 1;
}

int32_t GetBossRaidBestLevel() {
    return GetDungeonBestLevel(GameMode::BossRaid);
}

int32_t GetGoldRushBestLevel() {
    return GetDungeonBestLevel(GameMode::GoldRush);
}

int32_t GetFallenWarriorBestLevel() {
    return GetDungeonBestLevel(GameMode::FallenWarrior);
}

double GetBossRaidReward(int32_t level) {
    const auto row = levelRow<DBBossRaid>(level);
    // This reward column is already numeric, so it is only widened; the gold-rush and
    // fallen-warrior rewards are texts and go through numberOf.
    return row ? static_cast<double>(row->reward) : 0.0;
}

double GetGoldRushReward(int32_t level) {
    const auto row = levelRow<DBGoldRush>(level);
    return row ? numberOf(row->reward) : 0.0;
}

double GetFallenWarriorReward(int32_t level) {
    const auto row = levelRow<DBFallenWarrior>(level);
    return row ? numberOf(row->reward) : 0.0;
}

int32_t GetTyrantDragonMaterialRewardByLevel(int32_t level) {
    const auto row = levelRow<DBTyrantDragon>(level);
    return row ? row->reward : 0;
}

OfferData GetTyrantDragonOfferReward(int32_t level) {
    OfferData offer;
    // Set before the row is examined, so the early return below still carries the material.
    offer.trait_material = GetTyrantDragonMaterialRewardByLevel(level);
    const auto row = levelRow<DBTyrantDragon>(level);
    if (!row || !row->item_reward) return offer;
    const OrderedMap<ItemRarity, int32_t> counts = rarityCounts(*row->item_reward);
    // A row whose counts are all zero still reaches this call, with an empty map, because
    // rarityCounts has dropped every entry.
    offer.shards = DungeonRuleCalls::RandomShards.callOr(OrderedMap<std::string, ShardEntry>(), counts);
    return offer;
}

}  // namespace DBHelper
