// DBHelper families of the daily quests, the weekly quests and the lifetime achievements: rows by counter,
// completion and claim state, goals, time left, and the days their resets keep. Over the cached tables and
// the cached game data; main thread only. A quest id or counter that no row has answers false, 0 or none,
// and is logged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/time/DateTime.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"

namespace DBHelper {

// ---- the days the resets keep, as user-property entries ----

inline constexpr const char* DAILY_QUEST_ACTIVE = "daily_quest_active";
inline constexpr const char* WEEKLY_QUEST_ACTIVE = "weekly_quest_active";
inline constexpr const char* GAME_ACHIVEMENT_ACTIVE = "game_achivement_active";

// The local date (at midnight) stored under `key`; none when nothing or the empty text is stored, and none,
// logged, when the text does not read back as a date.
std::optional<engine::DateTime> GetQuestActiveDay(const std::string& key);
// Stores the local date of `day` at midnight under `key` in the invariant form "2024-03-05T00:00:00",
// whatever the machine's locale or zone; the game data is saved, not forced.
void SetQuestActiveDay(const std::string& key, const engine::DateTime& day);

// ---- daily quests (lists of types are in DBHelperLookups.h) ----

// Rows of any type counting `variable` (exact), in table order.
RecordList<DBDailyQuest> GetListDailyQuestByVariable(const std::string& variable);
// The player's stored record of the quest is claimed.
bool IsDailyQuestClaim(const std::string& questId);
// The counter of the quest's row has reached the row's value; the first time, a stored record not marked
// complete yet is marked and the game data saved, not forced.
bool IsDailyQuestCompleted(const std::string& questId);
// Over the rows of the counter in table order: the first value above the counter, else the last value.
int32_t GetDailyQuestGoalPoint(const std::string& variable);
// Seconds, with fraction, to the next local midnight.
double GetDailyQuestTimeRemainInSeconds();
// (daily, bonus): the table in order; a "DailyQuest" row sets daily to complete-and-unclaimed and the scan
// stops once daily holds; a "DailyBonusQuest" row is looked at while bonus is still false. Types exact.
std::pair<bool, bool> HasQuestUnclaimed();
// Some row of any type is complete and unclaimed.
bool HasDailyQuestUnclaim();

// ---- weekly quests ----

RecordList<DBWeeklyQuest> GetListWeeklyQuestByVariable(const std::string& variable);
bool IsWeeklyQuestClaim(const std::string& questId);
bool IsWeeklyQuestCompleted(const std::string& questId);
int32_t GetWeeklyQuestGoalPoint(const std::string& variable);
// The first day of the running cycle: the stored day, or ten days ago when none reads back, so that the
// next check starts a cycle.
engine::DateTime GetWeeklyQuestStartDay();
// Seconds, with fraction, to the start day plus 7 days at 00:00 local time; negative once that has passed.
double GetWeeklyQuestTimeRemainInSeconds();
bool HasWeeklyQuestUnclaim();

// ---- game achievements: the tiers of a counter are its rows in table order ----

RecordList<DBGameAchievement> GetListGameAchievement();
RecordList<DBGameAchievement> GetListGameAchievementByVariable(const std::string& variable);
bool IsGameAchievementClaim(const std::string& questId);
bool IsGameAchievementCompleted(const std::string& questId);
int32_t GetGameAchievementGoalPoint(const std::string& variable);
// The tier shown: the first row of the counter not claimed, else its last row (shown as done).
std::shared_ptr<DBGameAchievement> GetLowestGameAchievementByVariable(const std::string& variable);
// For each counter in the order of first appearance, its tier shown is complete and unclaimed.
bool HasGameAchievementUnclaim();

}  // namespace DBHelper
