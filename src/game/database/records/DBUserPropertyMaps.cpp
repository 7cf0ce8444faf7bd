// The progress record's typed map accessors, flag and slot setters, plain writes and resets. A map that a
// stored text made null reads as empty and is created again by the first write.
#include <algorithm>

#include "engine/time/Clock.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/models/RunState.h"
#include "game/database/records/DBUserProperty.h"

// ---- typed map accessors ----

int32_t DBUserProperty::GetMainUpgradeLevel(HeroMainStat stat) const {
    // A stat with no entry reads as level 1, so a stored 0 and a stat never written are different
    // states.
    return mapValue(main_upgrade, stat, 1);
}
void DBUserProperty::SetMainUpgradeLevel(HeroMainStat stat, int32_t level) {
    // The level is clamped before it is stored: -3 goes in as 0. The equipment, skill, pet and
    // relic setters below store the number as given.
    setMapValue(main_upgrade, stat, std::max(level, 0));
}

int32_t DBUserProperty::GetEquipmentLevel(const std::string& namecode) const {
    // The default of 1 also comes back for equipment that has no entry, so this result cannot tell
    // whether a piece is owned.
    return mapValue(list_owned_equipment, namecode, 1);
}
void DBUserProperty::SetEquipmentLevel(const std::string& namecode, int32_t level) {
    setMapValue(list_owned_equipment, namecode, level);
}

DBUserProperty::Text DBUserProperty::GetEquippedEquipment(const std::string& type) const {
    // A type with no entry gives an empty text rather than a null one.
    return mapValue(equipped_equipemnt, type, std::string());
}
void DBUserProperty::SetEquippedEquipment(const std::string& type, const Text& namecode) {
    setMapValue(equipped_equipemnt, type, namecode);
}

int32_t DBUserProperty::GetEquipmentShard(const std::string& namecode) {
    // This read changes the record: a null map becomes an empty one, which is why the method is
    // not const. The missing namecode itself gets no entry.
    if (!shard_equipment) shard_equipment.emplace();
    return mapValue(shard_equipment, namecode, 0);
}
void DBUserProperty::SetEquipmentShard(const std::string& namecode, int32_t shard) {
    setMapValue(shard_equipment, namecode, shard);
}

int32_t DBUserProperty::GetSkillLevel(const std::string& namecode) const {
    return mapValue(list_owned_skill, namecode, 1);
}
void DBUserProperty::SetSkillLevel(const std::string& namecode, int32_t level) {
    setMapValue(list_owned_skill, namecode, level);
}

int32_t DBUserProperty::GetSkillShard(const std::string& namecode) {
    // The same creation on read as for equipment shards. CanEnhanceAllSkill answers false for the
    // empty map just as it does for a null one.
    if (!shard_skill) shard_skill.emplace();
    return mapValue(shard_skill, namecode, 0);
}
void DBUserProperty::SetSkillShard(const std::string& namecode, int32_t shard) {
    setMapValue(shard_skill, namecode, shard);
}

int32_t DBUserProperty::GetPetLevel(const std::string& namecode) const {
    return mapValue(list_owned_pet, namecode, 1);
}
void DBUserProperty::SetPetLevel(const std::string& namecode, int32_t level) {
    setMapValue(list_owned_pet, namecode, level);
}

int32_t DBUserProperty::GetPetShard(const std::string& namecode) {
    if (!shard_pet) shard_pet.emplace();
    return mapValue(shard_pet, namecode, 0);
}
void DBUserProperty::SetPetShard(const std::string& namecode, int32_t shard) {
    setMapValue(shard_pet, namecode, shard);
}

int32_t DBUserProperty::GetDungeonBestLevel(GameMode gameMode) const {
    // A mode without an entry reads as best level 1, while its ad count below starts at 0.
    return mapValue(dungeon_best_level, gameMode, 1);
}
void DBUserProperty::SetDungeonBestLevel(GameMode gameMode, int32_t level) {
    setMapValue(dungeon_best_level, gameMode, level);
}

int32_t DBUserProperty::GetDungeonAdsTime(GameMode gameMode) const {
    return mapValue(dungeon_ads_watch, gameMode, 0);
}
void DBUserProperty::SetDungeonAdsTime(GameMode gameMode, int32_t watch_time) {
    setMapValue(dungeon_ads_watch, gameMode, watch_time);
}

int32_t DBUserProperty::GetSummonLevel(const std::string& summonType) const {
    return mapValue(summon_level, summonType, 1);
}
void DBUserProperty::SetSummonLevel(const std::string& summonType, int32_t level) {
    setMapValue(summon_level, summonType, level);
}

int32_t DBUserProperty::GetSummonPoint(const std::string& summonType) const {
    return mapValue(summon_point, summonType, 0);
}
void DBUserProperty::SetSummonPoint(const std::string& summonType, int32_t level) {
    setMapValue(summon_point, summonType, level);
}

int32_t DBUserProperty::GetSummonTotalPoint(const std::string& summonType) const {
    return mapValue(summon_total_point, summonType, 0);
}
void DBUserProperty::SetSummonTotalPoint(const std::string& summonType, int32_t point) {
    setMapValue(summon_total_point, summonType, point);
}

int32_t DBUserProperty::GetSummonAdsTime(const std::string& summonType) const {
    return mapValue(summon_ads_count, summonType, 0);
}
void DBUserProperty::SetSummonAdsTime(const std::string& summonType, int32_t time) {
    setMapValue(summon_ads_count, summonType, time);
}

int32_t DBUserProperty::GetSummonTotalAdsTime(const std::string& summonType) const {
    return mapValue(summon_total_ads_count, summonType, 0);
}
void DBUserProperty::SetSummonTotalAdsTime(const std::string& summonType, int32_t time) {
    setMapValue(summon_total_ads_count, summonType, time);
}
void DBUserProperty::AddSummonTotalAdsTime(const std::string& summonType, int32_t time) {
    // Reads the old total, with 0 for an absent type, and writes the sum back: adding 2 and then 3
    // to a new type leaves 5. ResetSummonAds does not touch this total.
    SetSummonTotalAdsTime(summonType, GetSummonTotalAdsTime(summonType) + time);
}

int32_t DBUserProperty::GetDungeonKey(GameMode gamemode) const {
    // Keys are stored under the mode's name, whereas the best level and ad count maps use the enum
    // value itself. ResetDungeonKey builds the same name, so the two must change together.
    return mapValue(keys, EnumToString(gamemode), 0);
}
void DBUserProperty::SetDungeonKey(GameMode gamemode, int32_t count) {
    setMapValue(keys, EnumToString(gamemode), count);
}

int32_t DBUserProperty::GetGraveyardAdsTime(const std::string& item) const {
    return mapValue(graveyard_ads_watch, item, 0);
}
void DBUserProperty::SetGraveyardAdsTime(const std::string& item, int32_t count) {
    setMapValue(graveyard_ads_watch, item, count);
}

int32_t DBUserProperty::GetResearchLevel(const std::string& namecode) const {
    // Research starts from 0, unlike equipment, skills and pets, which read as 1 when absent.
    return mapValue(research_level, namecode, 0);
}
void DBUserProperty::SetResearchLevel(const std::string& namecode, int32_t level) {
    // The level is stored before the running game is told, so whatever that game reads back from
    // this record during the call already sees the new value.
    setMapValue(research_level, namecode, level);
    // Without an engine there is no running game whose stats follow.
    if (RunState* running = RunState::Running()) running->RunResearchLevelChanged();
}

int32_t DBUserProperty::GetMasteryLevel(const std::string& namecode) const {
    // ResetMasteryPoint erases entries instead of writing zeros, and relies on this default to
    // make an erased mastery read as level 0.
    return mapValue(mastery_level, namecode, 0);
}
void DBUserProperty::SetMasteryLevel(const std::string& namecode, int32_t level) {
    setMapValue(mastery_level, namecode, level);
}

int32_t DBUserProperty::GetRelicLevel(const std::string& namecode) const {
    return mapValue(list_owned_relic, namecode, 1);
}
void DBUserProperty::SetRelicLevel(const std::string& namecode, int32_t level) {
    setMapValue(list_owned_relic, namecode, level);
}

int32_t DBUserProperty::GetAlchemyFragment(const std::string& hero_class) const {
    return mapValue(alchemy_fragments, hero_class, 0);
}
void DBUserProperty::SetAlchemyFragment(const std::string& hero_class, int32_t count) {
    setMapValue(alchemy_fragments, hero_class, count);
}

namespace {
// Returns a reference to the member pointer itself, so the object created here stays in the record
// and the caller's write lands in it. The quest getters do not use it: being const, they test for
// null instead.
template <class Record>
std::shared_ptr<Record>& ensureRecord(std::shared_ptr<Record>& record) {
    if (!record) record = std::make_shared<Record>();
    return record;
}
}  // namespace

int32_t DBUserProperty::GetDailyQuestPoint(const std::string& variable) const {
    // Two cases give 0: no quest record at all, or a record without this variable. Neither creates
    // anything.
    return daily_quest_record ? mapValue(daily_quest_record->quests, variable, 0) : 0;
}
void DBUserProperty::UpdateDailyQuestPoint(const std::string& variable, int32_t point) {
    setMapValue(ensureRecord(daily_quest_record)->quests, variable, point);
}

int32_t DBUserProperty::GetWeeklyQuestPoint(const std::string& variable) const {
    return weekly_quest_record ? mapValue(weekly_quest_record->quests, variable, 0) : 0;
}
void DBUserProperty::UpdateWeeklyQuestPoint(const std::string& variable, int32_t point) {
    setMapValue(ensureRecord(weekly_quest_record)->quests, variable, point);
}

int32_t DBUserProperty::GetGameAchievementPoint(const std::string& variable) const {
    // This one variable starts at 1, both when the record is null and when it merely lacks the
    // entry. An achievement on it whose row value is 1 is therefore complete before any point has
    // been written: GetPlayerGameAchievement compares 1 >= 1.
    const int32_t absent = variable == "EquipmentLevel" ? 1 : 0;
    return game_achievement_record ? mapValue(game_achievement_record->quests, variable, absent) : absent;
}
void DBUserProperty::UpdateGameAchievementPoint(const std::string& variable, int32_t point) {
    setMapValue(ensureRecord(game_achievement_record)->quests, variable, point);
}

bool DBUserProperty::IsUnlockedFeature(GameFeature gameFeature) const {
    // The map holds numbers rather than booleans: a missing entry or a stored 0 means locked, and
    // anything above 0 means unlocked.
    return mapValue(list_features_unlock, EnumToString(gameFeature), 0) > 0;
}
void DBUserProperty::SetUnlockedFeature(GameFeature gameFeature) {
    setMapValue(list_features_unlock, EnumToString(gameFeature), 1);
}

// ---- flags, slots and plain writes ----

void DBUserProperty::SetLogin(int32_t dayIndex, bool isLogin) {
    setMapValue(list_game_achievement_login, dayIndex, isLogin);
}
void DBUserProperty::SetDailyReward(int32_t index, bool is_claimed) {
    setMapValue(listRewardedDailyReward, index, is_claimed);
}
void DBUserProperty::SetDailyRewardChest(int32_t index, bool is_claimed) {
    setMapValue(listRewardedChest, index, is_claimed);
}
void DBUserProperty::SetLogin7DaysReward(int32_t index, bool is_claimed) {
    setMapValue(listRewardedLogin7Day, index, is_claimed);
}
void DBUserProperty::SetTrait(int32_t index, const std::string& namecode) {
    // The slot map holds nullable texts, so the plain string is wrapped to match its value type.
    setMapValue(equipped_trait, index, Text(namecode));
}
void DBUserProperty::SaveShopDailyItem(const std::string& name_code, std::shared_ptr<ShopDailyItem> item) {
    // The stored pointer replaces an earlier deal of the same name code. From then on
    // GetShopDailyItem returns this object instead of building a new deal.
    setMapValue(shop_daily_item, name_code, std::move(item));
}

void DBUserProperty::SetEquippedGloves(const std::string& uid) {
    equipped_gloves_uid = uid;
}
void DBUserProperty::RemoveEquippedGloves() {
    // Taking the gloves off writes an empty text, not null. GetEquippedGlovesUid skips its lookup
    // in both cases.
    equipped_gloves_uid = std::string();
}
void DBUserProperty::SetBossNerfStoryMode(float value) {
    story_mode_boss_nerf_scale = value;
}
void DBUserProperty::ResetBossNeftStoryMode() {
    story_mode_boss_nerf_scale = 0;
}
void DBUserProperty::SetTryNormalChapter(int32_t world, int32_t level, int32_t chapter) {
    // An existing position object is changed in place, so other holders of the same pointer see
    // the new chapter too.
    auto& position = ensureRecord(try_story_mode_chapter);
    position->world_id = world;
    position->level = level;
    position->chapter = chapter;
}
void DBUserProperty::SetBestNormalChapter(int32_t world, int32_t level, int32_t chapter) {
    // No comparison with the stored position takes place: a caller that must not lower the best
    // chapter has to compare first.
    auto& position = ensureRecord(best_story_mode_chapter);
    position->world_id = world;
    position->level = level;
    position->chapter = chapter;
}
void DBUserProperty::SetQuestQueueProgress(int32_t progress) {
    // Only the progress changes; type, index and goal are filled by SetNewQuestQueue. A queue
    // created here has those fields at their defaults.
    ensureRecord(quest_queue)->current_progress = progress;
}
void DBUserProperty::CheckTyrantDragonHighestScore(double score) {
    // The stored score only rises: with 500 stored, 400 and 500 change nothing and 501 replaces
    // it.
    if (score > tyrant_dragon_highest_score) tyrant_dragon_highest_score = score;
}
void DBUserProperty::CheckTyrantDragonBestChestReward(int32_t count) {
    if (count > tyrant_dragon_best_chest_reward) tyrant_dragon_best_chest_reward = count;
}
void DBUserProperty::ResetAdReward() {
    // Only the level goes back to 1; the other fields of an existing ad record keep their values.
    ensureRecord(ad_reward_data)->current_level = 1;
}
void DBUserProperty::RemoveResearchPerk() {
    // Drops the research without granting its level. ApplyCurrentResearch is the path that stores
    // the level first.
    researching_perk.reset();
}
void DBUserProperty::SaveAlchemyShopTime() {
    last_alchemy_shop_time = engine::Clock::Now();
}
void DBUserProperty::SetAlchemyShopData(
    std::optional<std::vector<std::shared_ptr<AlchemyShopModel>>> listData) {
    alchemy_daily_shop = std::move(listData);
}

// ---- resets ----

void DBUserProperty::ResetDungeonAdsTime() {
    // Puts a fresh empty map in place whether the old one was filled or null, so each mode reads 0
    // ads afterwards. The other resets built on emplace work the same way.
    dungeon_ads_watch.emplace();
}
void DBUserProperty::ResetSummonAds() {
    // Clears the per-type count only; summon_total_ads_count is a separate map and keeps its
    // numbers.
    summon_ads_count.emplace();
}
void DBUserProperty::ClearShopDaily() {
    shop_daily_item.emplace();
}
void DBUserProperty::ResetGraveyardAdsTime() {
    graveyard_ads_watch.emplace();
}
void DBUserProperty::ResetDailyReward() {
    listRewardedDailyReward.emplace();
}
void DBUserProperty::ClearDailyQuest() {
    // States and counters have to go together. If only the states were cleared,
    // GetPlayerDailyQuest would rebuild them from the old counters: a counter of 5 against a row
    // value of 3 would show the quest complete again, and unclaimed.
    daily_quests_st.emplace();
    daily_quest_record = std::make_shared<DailyQuest>();
}
void DBUserProperty::ClearWeeklyQuest() {
    weekly_quests_st.emplace();
    weekly_quest_record = std::make_shared<WeeklyQuest>();
}
void DBUserProperty::ResetGoldMine() {
    // Sets the count to the daily amount outright, so a higher remaining number is lowered.
    // ResetDungeonKey, by contrast, only tops up.
    gold_mine_play_time = DBHelper::GetDungeonDailyKey(GameMode::GoldRush);
}
void DBUserProperty::ResetBossRaid() {
    boss_raid_play_time = DBHelper::GetDungeonDailyKey(GameMode::BossRaid);
}
void DBUserProperty::ResetFallenWarrior() {
    fallen_warrior_play_time = DBHelper::GetDungeonDailyKey(GameMode::FallenWarrior);
}
void DBUserProperty::ResetTyrantDragon() {
    tyrant_dragon_play_time = DBHelper::GetDungeonDailyKey(GameMode::TyrantDragon);
}
void DBUserProperty::ResetDungeonKey(GameMode gamemode) {
    const int32_t daily = DBHelper::GetDungeonDailyKey(gamemode);
    const std::string name = EnumToString(gamemode);
    if (!keys) keys.emplace();
    // Tops the keys up to the daily amount and never takes any away. With a daily amount of 2, an
    // absent entry or a stored 0 becomes 2, while a stored 5 stays 5.
    int32_t* stored = keys->get(name);
    if (stored == nullptr)
        keys->set(name, daily);
    else if (*stored < daily)
        *stored = daily;
}
