// The progress record's operations with logic of their own: loadout slots, quest states, play counts, daily
// deals, favours, research, mastery points, relics and relic loadouts.
#include <algorithm>

#include "game/database/AnalyticsCalls.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/DBHelperQuestQueue.h"
#include "game/database/GameDataStore.h"
#include "game/database/ProgressCalls.h"
#include "game/database/ShopCalls.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SkillTables.h"

namespace {

// Puts `namecode` in slot `index` unless some slot already holds it.
void equipOnce(IntKeyMap<DBUserProperty::Text>& slots, int32_t index, const std::string& namecode) {
    if (!slots) slots.emplace();
    // The search covers all slots, the target included. With a code held in slot 0, equipping it
    // in slot 2 changes nothing; it has to be removed from slot 0 first.
    for (const auto& [slot, held] : *slots)
        if (held == namecode) return;
    // Whatever else the target slot held is replaced.
    slots->set(index, namecode);
}

// Files a quest state under its quest id. The first state for an id is kept as the caller's own
// object; later ones are merged into the stored object through the member function passed in, so
// pointers to it stay current.
template <class Model>
void storeOrMerge(TextKeyMap<std::shared_ptr<Model>>& states, const std::shared_ptr<Model>& given,
                  void (Model::*merge)(const Model*)) {
    if (!given) return;
    if (!states) states.emplace();
    // A state without a quest id is filed under the empty key.
    const std::string key = given->questId.value_or("");
    // An entry whose pointer is null counts as absent and is replaced, which keeps the merge from
    // dereferencing it.
    std::shared_ptr<Model>* stored = states->get(key);
    if (stored == nullptr || !*stored)
        states->set(key, given);
    else
        ((**stored).*merge)(given.get());
}

// The counter of the record the current game data holds, or of `fallback` when there is none.
const DBUserProperty& currentRecord(const DBUserProperty& fallback) {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? *gameData->data : fallback;
}

// A state built from the quest's configuration row: complete when its counter has reached the row's value.
// Not stored; the game data is handed back to the cache. Null when no row has the quest id.
template <class Model, class Row, class Counter>
std::shared_ptr<Model> buildQuestState(const std::string& questId, const DBUserProperty& self,
                                       Counter counter) {
    // The first row with the id decides; later duplicates are not reached.
    for (const auto& row : DBHelper::GetList<Row>()) {
        if (row->questId != questId) continue;
        auto state = std::make_shared<Model>();
        state->questId = row->questId;
        // Points are read from the record in the current game data, which need not be the object
        // the method was called on.
        const DBUserProperty& record = currentRecord(self);
        // Reaching the value is enough: for a row value of 3, a counter of 3 gives 1 and a counter
        // of 2 gives 0.
        state->m_IsComplete = (record.*counter)(row->variable.value_or("")) >= row->value ? 1 : 0;
        // A built state is always unclaimed. A claim survives only in a state that was stored, so
        // the getters look there first.
        state->m_IsClaimed = 0;
        DBHelper::SaveGameData(DBHelper::GetGameData(), false);
        return state;
    }
    return nullptr;
}

// A null map, a missing key and a stored null pointer all give null, so callers need one test.
// Otherwise the result shares the stored object, and changes made through it reach the record.
template <class V>
std::shared_ptr<V> storedValue(const TextKeyMap<std::shared_ptr<V>>& map, const std::string& key) {
    if (!map) return nullptr;
    const std::shared_ptr<V>* value = map->get(key);
    return value ? *value : nullptr;
}

}  // namespace

// ---- loadouts ----

void DBUserProperty::SetSkillEquiped(int32_t index, const std::string& namecode) {
    equipOnce(equiped_skill, index, namecode);
}

void DBUserProperty::RemoveSkillEquiped(int32_t index) {
    // Removing from a null map does nothing and leaves it null.
    if (equiped_skill) equiped_skill->erase(index);
}

void DBUserProperty::SetPetEquiped(int32_t index, const std::string& namecode) {
    equipOnce(equiped_pet, index, namecode);
}

void DBUserProperty::RemovePetEquiped(int32_t index) {
    if (equiped_pet) equiped_pet->erase(index);
}

void DBUserProperty::SetTraitLock(int32_t index, bool is_locked) {
    if (!trait_locked) trait_locked.emplace();
    auto& locked = *trait_locked;
    auto it = std::find(locked.begin(), locked.end(), index);
    // An index is added only when absent, so locking the same slot twice leaves one entry.
    if (is_locked && it == locked.end()) locked.push_back(index);
    // Unlocking removes every copy of the index, so a list that already came with duplicates is
    // unlocked in one call.
    if (!is_locked) locked.erase(std::remove(locked.begin(), locked.end(), index), locked.end());
}

bool DBUserProperty::CanEnhanceAllSkill() {
    if (!shard_skill) return false;
    // Only skills with a shard entry are examined, and the first that qualifies ends the search. A
    // skill with shards but no level entry is asked about at level 1.
    for (const auto& [namecode, shards] : *shard_skill) {
        // Without an answer no requirement is known, and nothing counts as enhanceable.
        const int32_t require =
            ProgressCalls::SkillShardRequire.callOr(-1, namecode, GetSkillLevel(namecode));
        // A requirement of 0 is treated as 5 shards. So a requirement of 3 passes with 3 shards, 0
        // fails with 4 and passes with 5, and the fallback of -1 fails both tests.
        if ((require >= 1 && require <= shards) || (require == 0 && shards >= 5)) return true;
    }
    return false;
}

DBUserProperty::Text DBUserProperty::GetEquippedGlovesUid() {
    // Reading also repairs the slot: a uid for which no gloves are found is cleared, and the
    // caller gets the empty text. Null and empty uids skip the lookup.
    if (equipped_gloves_uid && !equipped_gloves_uid->empty() &&
        !DBHelper::GetDBPlayerGlovesByUid(*equipped_gloves_uid))
        RemoveEquippedGloves();
    return equipped_gloves_uid;
}

// ---- quest queue, play counts, challenge missions ----

void DBUserProperty::SetNewQuestQueue(int32_t id) {
    auto row = DBHelper::GetDBQuestQueueByIndex(id);
    // An unknown index leaves the current queue as it was, progress included.
    if (!row) return;
    if (!quest_queue) quest_queue = std::make_shared<QuestQueueData>();
    // A missing or unrecognised type name becomes None rather than keeping the previous quest's
    // type.
    quest_queue->type =
        EnumFromName<QuestQueueType>(row->quest_type.value_or("")).value_or(QuestQueueType::None);
    quest_queue->current_quest_index = id;
    // Progress starts from what the progress call reports for this row, and from 0 when there is
    // no answer, so a new quest need not begin at zero.
    quest_queue->current_progress = ProgressCalls::QuestQueueProgress.callOr(0, row);
    quest_queue->quest_goal = row->goal;
}

std::shared_ptr<GamePlayCountModel> DBUserProperty::GetGamePlayCount(GameMode gameMode, int32_t chapterID) {
    // Mode name and chapter number together form the key, so each chapter of a mode has its own
    // count.
    const std::string key = EnumToString(gameMode) + "-" + std::to_string(chapterID);
    if (auto stored = storedValue(game_play_count, key)) return stored;
    auto model = std::make_shared<GamePlayCountModel>();
    model->m_GameMode = EnumToString(gameMode);
    model->m_ChapterID = chapterID;
    // The new model is stored before it is returned. Caller and record share it, so a count raised
    // through the returned pointer needs no separate write.
    setMapValue(game_play_count, key, model);
    return model;
}

void DBUserProperty::UpdateChallengeMissions(const std::shared_ptr<PlayerChallengeMission>& mission) {
    // Without mission data there are no numbers to build the key from, so the mission is ignored.
    if (!mission || !mission->m_MissionData) return;
    // Chapter 2, mission 5 gives "2-5". The hyphen keeps chapter 1, mission 12 apart from chapter
    // 11, mission 2. GetChallengeMission builds the same key and must stay in step.
    const std::string key = std::to_string(mission->m_MissionData->m_ChapNumber) + "-" +
                            std::to_string(mission->m_MissionData->m_MissionNumber);
    if (auto stored = storedValue(challenge_missions, key))
        stored->UpdateMission(mission.get());
    else
        setMapValue(challenge_missions, key, mission);
    // The reported value is the number of missions stored, not a chapter number. The map exists by
    // now: either the mission was found in it or the write above created it.
    AnalyticsCalls::SetUserProperty.callIfAny("best_chapter_challenge",
                                              std::to_string(challenge_missions->size()));
}

std::shared_ptr<PlayerChallengeMission> DBUserProperty::GetChallengeMission(int32_t chapNumber,
                                                                            int32_t missionNumber) const {
    return storedValue(challenge_missions, std::to_string(chapNumber) + "-" + std::to_string(missionNumber));
}

// ---- quest states ----

void DBUserProperty::UpdatePlayerDailyQuest(
    const std::shared_ptr<PlayerDailyQuestModel>& player_daily_quest) {
    storeOrMerge(daily_quests_st, player_daily_quest, &PlayerDailyQuestModel::UpdateDailyQuest);
}

std::shared_ptr<PlayerDailyQuestModel> DBUserProperty::GetPlayerDailyQuest(const std::string& questId) {
    // A stored state wins over the counters. Otherwise the state is computed afresh on each call,
    // and changes to it are lost unless it is handed to UpdatePlayerDailyQuest.
    if (auto stored = storedValue(daily_quests_st, questId)) return stored;
    return buildQuestState<PlayerDailyQuestModel, DBDailyQuest>(questId, *this,
                                                                &DBUserProperty::GetDailyQuestPoint);
}

void DBUserProperty::UpdatePlayerWeeklyQuest(
    const std::shared_ptr<PlayerWeeklyQuestModel>& player_weekly_quest) {
    storeOrMerge(weekly_quests_st, player_weekly_quest, &PlayerWeeklyQuestModel::UpdateWeeklyQuest);
}

std::shared_ptr<PlayerWeeklyQuestModel> DBUserProperty::GetPlayerWeeklyQuest(const std::string& questId) {
    if (auto stored = storedValue(weekly_quests_st, questId)) return stored;
    return buildQuestState<PlayerWeeklyQuestModel, DBWeeklyQuest>(questId, *this,
                                                                  &DBUserProperty::GetWeeklyQuestPoint);
}

void DBUserProperty::UpdateGameAchievementModel(const std::shared_ptr<PlayerGameAchievementModel>& model) {
    storeOrMerge(game_achievement_st, model, &PlayerGameAchievementModel::UpdateGameAchievement);
}

std::shared_ptr<PlayerGameAchievementModel> DBUserProperty::GetPlayerGameAchievement(
    const std::string& questId) {
    // Same order as for daily and weekly quests: stored state first, then one built from the
    // counters, null if no row has the id.
    if (auto stored = storedValue(game_achievement_st, questId)) return stored;
    return buildQuestState<PlayerGameAchievementModel, DBGameAchievement>(
        questId, *this, &DBUserProperty::GetGameAchievementPoint);
}

std::shared_ptr<ShopDailyItem> DBUserProperty::GetShopDailyItem(const std::string& name_code) {
    // A saved deal is returned as it is. A newly built one is not stored here, so the caller has
    // to pass it to SaveShopDailyItem to keep it. Null means that no row matched or no deal could
    // be made.
    if (auto stored = storedValue(shop_daily_item, name_code)) return stored;
    for (const auto& row : DBHelper::GetListShopItems())
        if (row && row->name_code == name_code) return ShopCalls::NewDailyDeal.callOr(nullptr, row);
    return nullptr;
}

std::shared_ptr<DataAdRewards> DBUserProperty::GetAdRewards() {
    if (!ad_reward_data) ad_reward_data = std::make_shared<DataAdRewards>();
    return ad_reward_data;
}

// ---- favours ----

std::shared_ptr<FavourData> DBUserProperty::GetFavourData(FavourType type) {
    // The entry is created on first access, so this never returns null. The level, ads count and
    // first-time getters depend on that when they dereference the result directly, and even they
    // can add an entry to the record.
    const std::string key = EnumToString(type);
    if (auto stored = storedValue(favour_data, key)) return stored;
    auto favour = std::make_shared<FavourData>();
    setMapValue(favour_data, key, favour);
    return favour;
}

int32_t DBUserProperty::GetFavourLevel(FavourType type) {
    return GetFavourData(type)->level;
}

int32_t DBUserProperty::GetFavourAdsCount(FavourType type) {
    return GetFavourData(type)->ads_count;
}

bool DBUserProperty::IsFirstTimeGetFavour(FavourType type) {
    return GetFavourData(type)->first_time;
}

void DBUserProperty::SetFavourAdsCount(FavourType type, int32_t count) {
    GetFavourData(type)->ads_count = count;
    // The level is derived from the count, so it is brought up to date right after the count
    // changes.
    UpdateFavourLevel(type);
}

void DBUserProperty::UpdateFavourLevel(FavourType type) {
    // Looks the favour up without creating it: a type with no entry has no level to update.
    auto favour = storedValue(favour_data, EnumToString(type));
    if (!favour) return;
    const int32_t topGoal = DBHelper::GetFavourMaxGoalByType(type);
    if (favour->ads_count < topGoal) {
        // The level becomes one above that of the row found: a row of level 2 gives 3. When no row
        // is found, the level stays.
        if (auto row = DBHelper::GetFavourByGoal(type, favour->ads_count)) favour->level = row->level + 1;
        return;
    }
    // Without rows of the type there is no top level to pin: the level stays.
    const int32_t topLevel = DBHelper::GetFavourMaxLevelByType(type);
    if (topLevel > 0) favour->level = topLevel;
}

void DBUserProperty::ResetFavourTime(FavourType type) {
    GetFavourData(type)->timeRemain = engine::TimeSpan::Zero();
}

void DBUserProperty::AddFavourTimeRemain(FavourType type, int32_t seconds) {
    auto favour = GetFavourData(type);
    // The cast comes before the multiplication, so the tick product is computed in 64 bits instead
    // of overflowing 32. Negative seconds shorten the time, and nothing stops the sum at zero.
    favour->timeRemain = favour->timeRemain +
                         engine::TimeSpan(static_cast<int64_t>(seconds) * engine::TimeSpan::TicksPerSecond);
}

int32_t DBUserProperty::GetVipLevel() const {
    auto row = DBHelper::GetVipFavourByAdsCount(ad_watched);
    return row ? row->level : 0;
}

// ---- research ----

void DBUserProperty::SetResearchPerk(const std::string& namecode, const std::string& r_type, int32_t level,
                                     engine::DateTime start_time, double research_time) {
    // A fresh object replaces any research in progress, whose level is then not granted.
    auto perk = std::make_shared<ResearchingPerk>();
    perk->namecode = namecode;
    perk->type = r_type;
    perk->level = level;
    perk->start_time = start_time;
    perk->duration = engine::TimeSpan::FromSeconds(research_time);
    researching_perk = std::move(perk);
}

void DBUserProperty::ApplyCurrentResearch() {
    if (!researching_perk) return;
    // This second reference keeps the perk alive while SetResearchLevel notifies the running game,
    // even if that call replaces or clears the member. Elapsed time is not checked: the caller
    // decides when the research is done.
    const auto perk = researching_perk;
    // The level is filed under the perk's type, not its namecode, and replaces the stored level
    // rather than adding to it.
    SetResearchLevel(perk->type.value_or(""), perk->level);
    researching_perk.reset();
}

int32_t DBUserProperty::GetTotalResearch() const {
    int32_t total = 0;
    // Levels of 0 or below are left out, so 3, 0 and -1 total 3.
    if (research_level)
        for (const auto& [type, level] : *research_level)
            if (level > 0) total += level;
    return total;
}

// ---- mastery points: the tree names are compared exactly ----

int32_t DBUserProperty::GetMasteryPoint(const Text& mastery_type) const {
    // A null text equals neither name and falls through to 0, as does any other spelling.
    if (mastery_type == "common") return mastery_point_common;
    if (mastery_type == "promotion") return mastery_point_promotion;
    return 0;
}

void DBUserProperty::SetMasteryPoint(int32_t point, const Text& mastery_type) {
    // An unknown or null tree writes nothing.
    if (mastery_type == "common") mastery_point_common = point;
    if (mastery_type == "promotion") mastery_point_promotion = point;
}

void DBUserProperty::ResetMasteryPoint(int32_t point, const Text& mastery_type) {
    SetMasteryPoint(point, mastery_type);
    if (!mastery_level || !mastery_type) return;  // a null tree names no rows
    // Levels of the tree's rows are erased, not zeroed; GetMasteryLevel then reads them as 0.
    // Masteries of other trees keep their levels.
    for (const auto& row : DBHelper::GetListDBMastery())
        if (row && row->type == mastery_type) mastery_level->erase(row->mastery_id.value_or(""));
}

// ---- relics: relic classes and slot indices share one key space ----

double DBUserProperty::GetSumRelicOwnedEffect() const {
    if (!list_owned_relic) return 0;
    // The rows are fetched once and handed to each lookup, so the loop does not fetch the list
    // again for every relic.
    const auto rows = DBHelper::GetListDBRelic();
    double sum = 0;
    for (const auto& [namecode, level] : *list_owned_relic)
        sum += ProgressCalls::RelicOwnedAttack.callOr(0.0, DBHelper::GetDBRelicByNamecode(namecode, rows),
                                                      level);
    return sum;
}

std::shared_ptr<RelicLoadout> DBUserProperty::GetCurrentRelicLoadout() {
    if (!list_relic_loadout) list_relic_loadout.emplace();
    // An empty list gets five loadouts on first use, with indices 0 to 4 and names "Loadout 1" to
    // "Loadout 5". The game data is handed to the save call only in this case, not on later reads.
    if (list_relic_loadout->empty()) {
        for (int32_t i = 0; i < 5; ++i) {
            auto loadout = std::make_shared<RelicLoadout>();
            loadout->index = i;
            loadout->loadout_name = "Loadout " + std::to_string(i + 1);
            list_relic_loadout->push_back(std::move(loadout));
        }
        DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    }
    // The match is on the loadout's own index field, not its place in the list. An index that no
    // loadout carries gives null, which the relic methods below check for.
    for (const auto& loadout : *list_relic_loadout)
        if (loadout && loadout->index == current_relic_loadout_index) return loadout;
    return nullptr;
}

bool DBUserProperty::IsEquippedRelic(const std::string& namecode, int32_t r_class) {
    auto loadout = GetCurrentRelicLoadout();
    // An empty slot yields a null text, which equals no namecode, not even an empty one.
    return loadout && mapValue(loadout->equipped_relic, r_class, std::nullopt) == namecode;
}

void DBUserProperty::SetEquippedRelic(RelicClass r_class, const std::string& namecode) {
    // The cast selects the integer overload; without it this method would call itself. It also
    // puts the class into the key space shared with slot indices.
    SetEquippedRelic(static_cast<int32_t>(r_class), namecode);
}

void DBUserProperty::SetEquippedRelic(int32_t index, const std::string& namecode) {
    // Replaces what the slot held, without the search for duplicates that skills and pets get.
    // With no current loadout, nothing is written.
    if (auto loadout = GetCurrentRelicLoadout()) setMapValue(loadout->equipped_relic, index, Text(namecode));
}
