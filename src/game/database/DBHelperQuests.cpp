// The quest and achievement families of the facade: one set of lookups over three tables of one shape.
#include "game/database/DBHelperQuests.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/PlayerQuestModels.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

namespace DBHelper {

namespace {

// What differs between the three families: the counter reader and the map of the player's records.
template <class Row, class Model>
struct Family {
    // Tells whether quests and achievements are complete, claimed or waiting to be claimed, by
    // comparing counters in the player's game data with the goal values of the table rows. The
    // templates work on a Family, which supplies the counter reader and the record map, and most
    // public functions just bind one of the three families to them. Completion is worked out from
    // the counter on each call; the stored flag is only set here, never cleared. Asking whether a
    // quest is complete can therefore change and save the game data. This name serves only the log
    // messages.
    const char* name;
    // A pointer to a member function, called on the player's data with a row's variable as the
    // counter's name.
    int32_t (DBUserProperty::*counter)(const std::string&) const;
    // The player's records by quest id. The map itself may be absent, which storedState checks.
    TextKeyMap<std::shared_ptr<Model>> DBUserProperty::*states;
};

// The row and model types of each family must agree with the reader and the map named here; the
// templates deduce both types from the constant.
constexpr Family<DBDailyQuest, PlayerDailyQuestModel> kDaily{
    "daily quest", &DBUserProperty::GetDailyQuestPoint, &DBUserProperty::daily_quests_st};
constexpr Family<DBWeeklyQuest, PlayerWeeklyQuestModel> kWeekly{
    "weekly quest", &DBUserProperty::GetWeeklyQuestPoint, &DBUserProperty::weekly_quests_st};
constexpr Family<DBGameAchievement, PlayerGameAchievementModel> kAchievement{
    "game achievement", &DBUserProperty::GetGameAchievementPoint, &DBUserProperty::game_achievement_st};

// An absent quest id in a row never equals the text, so such rows are not found even by an empty
// id.
template <class Row>
std::shared_ptr<Row> rowOf(const std::string& questId) {
    return firstOf<Row>([&](const Row& row) { return row.questId == questId; });
}

template <class Row>
RecordList<Row> rowsOf(const std::string& variable) {
    return filtered<Row>([&](const Row& row) { return row.variable == variable; });
}

// Gives null when the map, the entry or the record in it is absent. The returned record is the
// stored one, not a copy, which lets isCompleted set its flag although `data` is const here.
template <class Row, class Model>
std::shared_ptr<Model> storedState(const DBUserProperty& data, const Family<Row, Model>& family,
                                   const std::string& questId) {
    const auto& states = data.*family.states;
    if (!states) return nullptr;
    const std::shared_ptr<Model>* state = states->get(questId);
    return state != nullptr ? *state : nullptr;
}

template <class Row, class Model>
bool isClaimed(const Family<Row, Model>& family, const std::string& questId) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    // A stored record settles the answer without consulting the table. The table is searched only
    // when no record exists, to tell a quest with no record yet from an unknown id, which is
    // logged; both read as not claimed.
    if (const auto state = storedState(*gameData->data, family, questId)) return state->m_IsClaimed != 0;
    if (!rowOf<Row>(questId)) engine::log::warn("{}: no row has the quest id '{}'", family.name, questId);
    return false;
}

template <class Row, class Model>
bool isCompleted(const Family<Row, Model>& family, const std::string& questId) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const auto row = rowOf<Row>(questId);
    if (!row) {
        engine::log::warn("{}: no row has the quest id '{}'", family.name, questId);
        return false;
    }
    DBUserProperty& data = *gameData->data;
    // Reaching the goal is enough: a counter of 5 completes a row with value 5. A row without a
    // variable reads the counter named by the empty text.
    const bool complete = (data.*family.counter)(row->variable.value_or("")) >= row->value;
    if (complete) {
        const auto state = storedState(data, family, questId);
        // Saves only when the flag changes from 0, so repeated queries do not save again. A
        // completed quest without a record is still reported complete, but no record is created
        // for it.
        if (state && state->m_IsComplete == 0) {
            state->m_IsComplete = 1;
            SaveGameData(gameData, false);
        }
    }
    return complete;
}

// Finds the goal to show for a counter that may have several tiers. Without game data the counter
// is taken as 0, so the first tier with a positive value is returned.
template <class Row, class Model>
int32_t goalPoint(const Family<Row, Model>& family, const std::string& variable) {
    const RecordList<Row> rows = rowsOf<Row>(variable);
    if (rows.empty()) {
        engine::log::warn("{}: no row counts '{}'; its goal reads 0", family.name, variable);
        return 0;
    }
    int32_t counter = 0;
    if (const auto gameData = GetGameData(); gameData && gameData->data) {
        const DBUserProperty& data = *gameData->data;
        counter = (data.*family.counter)(variable);
    }
    // The first row in list order above the counter wins, so the tiers must be listed by rising
    // value for it to be the nearest goal. With 10, 50 and 100, a counter of 10 gives 50, and 120
    // falls through to the last row, 100.
    for (const auto& row : rows)
        if (row->value > counter) return row->value;
    return rows.back()->value;
}

// Stops at the first claimable row, so the completion flags of later rows are not refreshed by
// this call.
template <class Row, class Model>
bool anyUnclaimed(const Family<Row, Model>& family) {
    for (const auto& row : GetList<Row>())
        if (row && row->questId && isCompleted(family, *row->questId) && !isClaimed(family, *row->questId))
            return true;
    return false;
}

}  // namespace

// ---- the days ----

std::optional<engine::DateTime> GetQuestActiveDay(const std::string& key) {
    const std::string text = GetUserProperty(key, "");
    if (text.empty()) return std::nullopt;
    const std::optional<engine::DateTime> read = engine::DateTime::Parse(text);
    if (!read) {
        constexpr size_t kShown = 40;
        engine::log::warn("quests: the day stored under '{}' ('{}') does not read as a date; counted as none",
                          key, std::string_view(text).substr(0, kShown));
        return std::nullopt;
    }
    // A UTC time must become local before the time of day is cut off, or the day could be wrong:
    // 20:00 UTC in a zone seven hours ahead is 03:00 on the next day.
    const engine::DateTime local = read->Kind() == engine::DateTimeKind::Utc ? read->ToLocalTime() : *read;
    return local.Date().WithKind(engine::DateTimeKind::Unspecified);
}

// Stores the day in the same form that GetQuestActiveDay returns, without time of day or zone
// kind.
void SetQuestActiveDay(const std::string& key, const engine::DateTime& day) {
    SetUserProperty(key, day.Date().WithKind(engine::DateTimeKind::Unspecified).ToIsoText());
}

// ---- daily quests ----

RecordList<DBDailyQuest> GetListDailyQuestByVariable(const std::string& variable) {
    return rowsOf<DBDailyQuest>(variable);
}

bool IsDailyQuestClaim(const std::string& questId) {
    return isClaimed(kDaily, questId);
}

bool IsDailyQuestCompleted(const std::string& questId) {
    return isCompleted(kDaily, questId);
}

int32_t GetDailyQuestGoalPoint(const std::string& variable) {
    return goalPoint(kDaily, variable);
}

double GetDailyQuestTimeRemainInSeconds() {
    return GetNextDayTimeRemainInSeconds();
}

// The first value stands for "DailyQuest" rows and the second for "DailyBonusQuest" rows; chests
// and other types are passed over.
std::pair<bool, bool> HasQuestUnclaimed() {
    bool daily = false;
    bool bonus = false;
    for (const auto& row : GetList<DBDailyQuest>()) {
        if (!row || !row->questId || !row->type) continue;
        const std::string& id = *row->questId;
        if (*row->type == "DailyQuest") {
            // Reassigned for each row, which works because the loop ends at the first true. That
            // exit also ends the search for bonus quests, so the second value then covers only the
            // rows before this one.
            daily = IsDailyQuestCompleted(id) && !IsDailyQuestClaim(id);
            if (daily) break;
        } else if (*row->type == "DailyBonusQuest" && !bonus) {
            bonus = IsDailyQuestCompleted(id) && !IsDailyQuestClaim(id);
        }
    }
    return {daily, bonus};
}

bool HasDailyQuestUnclaim() {
    return anyUnclaimed(kDaily);
}

// ---- weekly quests ----

RecordList<DBWeeklyQuest> GetListWeeklyQuestByVariable(const std::string& variable) {
    return rowsOf<DBWeeklyQuest>(variable);
}

bool IsWeeklyQuestClaim(const std::string& questId) {
    return isClaimed(kWeekly, questId);
}

bool IsWeeklyQuestCompleted(const std::string& questId) {
    return isCompleted(kWeekly, questId);
}

int32_t GetWeeklyQuestGoalPoint(const std::string& variable) {
    return goalPoint(kWeekly, variable);
}

engine::DateTime GetWeeklyQuestStartDay() {
    // More than the seven days of a quest week, so a player with no stored day counts as being
    // past the end of a week.
    constexpr double kNeverStartedDaysAgo = 10;
    if (const auto stored = GetQuestActiveDay(WEEKLY_QUEST_ACTIVE)) return *stored;
    return engine::Clock::Now().Date().AddDays(-kNeverStartedDaysAgo);
}

// Turns negative once the week is over, so callers must expect that. A start two days ago gives
// 4.5 days, or 388800 seconds, at noon today; with no stored day the result is at least three days
// below zero.
double GetWeeklyQuestTimeRemainInSeconds() {
    return (GetWeeklyQuestStartDay().AddDays(7) - engine::Clock::Now()).TotalSeconds();
}

bool HasWeeklyQuestUnclaim() {
    return anyUnclaimed(kWeekly);
}

// ---- game achievements ----

RecordList<DBGameAchievement> GetListGameAchievement() {
    return GetList<DBGameAchievement>();
}

RecordList<DBGameAchievement> GetListGameAchievementByVariable(const std::string& variable) {
    return rowsOf<DBGameAchievement>(variable);
}

bool IsGameAchievementClaim(const std::string& questId) {
    return isClaimed(kAchievement, questId);
}

bool IsGameAchievementCompleted(const std::string& questId) {
    return isCompleted(kAchievement, questId);
}

int32_t GetGameAchievementGoalPoint(const std::string& variable) {
    return goalPoint(kAchievement, variable);
}

// Lowest means first in list order, as the values are not compared here.
std::shared_ptr<DBGameAchievement> GetLowestGameAchievementByVariable(const std::string& variable) {
    const RecordList<DBGameAchievement> tiers = rowsOf<DBGameAchievement>(variable);
    if (tiers.empty()) {
        engine::log::warn("game achievement: no row counts '{}'; no tier to show", variable);
        return nullptr;
    }
    // A tier without a quest id cannot have been claimed, so it is returned as soon as it is
    // reached. When every tier is claimed the last one is returned, so the result may be a claimed
    // tier.
    for (const auto& tier : tiers)
        if (!tier->questId || !IsGameAchievementClaim(*tier->questId)) return tier;
    return tiers.back();
}

// Only the tier shown for each counter is tested, so a later completed tier does not count while
// an earlier one is unclaimed and incomplete. The claim check is still needed because the shown
// tier is a claimed one when all are claimed.
bool HasGameAchievementUnclaim() {
    for (const std::string& variable : GetGameAchievementVariables()) {
        const auto shown = GetLowestGameAchievementByVariable(variable);
        if (shown && shown->questId && IsGameAchievementCompleted(*shown->questId) &&
            !IsGameAchievementClaim(*shown->questId))
            return true;
    }
    return false;
}

}  // namespace DBHelper
