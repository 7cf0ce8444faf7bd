// The claims of the daily quests, the weekly quests and chests, and the game achievements. Each re-checks
// the row, marks it claimed and grants its rewards through the reward engine in one commit with the
// reward's rows and their uploads, then queues the game-data upload; a second tap or a stop during the
// reward display never pays twice. The quest popup shows what they return.
#pragma once

#include <memory>
#include <string>

#include "game/database/records/QuestTables.h"

struct BaseRewardData;

namespace QuestClaims {

inline constexpr const char* kDailySource = "claim_daily_quest_reward";
inline constexpr const char* kWeeklySource = "claim_weekly_quest_reward";
inline constexpr const char* kAchievementSource = "claim_game_achievement_reward";

// Each answers the grant, or null when the row is not complete, is already claimed, or the commit failed
// (nothing changed then).
//
// Logs "daily_claim", then adds 1 to CompleteDailyQuests (which posts the quest update).
std::shared_ptr<BaseRewardData> ClaimDailyQuest(const DBDailyQuest& row);
// Logs "weekly_claim" and sets the WeeklyToken counter to the cycle's token total.
std::shared_ptr<BaseRewardData> ClaimWeeklyQuest(const DBWeeklyQuest& row);
// A chest row of the weekly cycle; logs nothing.
std::shared_ptr<BaseRewardData> ClaimWeeklyChest(const DBWeeklyQuest& row);
// Logs "achievement_claim".
std::shared_ptr<BaseRewardData> ClaimGameAchievement(const DBGameAchievement& row);

// The claim events: the row of that id in its whole table, its counter and its goal; a row that is not
// found logs nothing.
void LogTrackDailyClaim(const std::string& questId);
void LogTrackWeeklyClaim(const std::string& questId);
void LogTrackAchievementClaim(const std::string& questId);

}  // namespace QuestClaims
