// The beginner challenge's clock and the player's per-quest and per-chest state, as the rules, the home
// screen and the challenge screen read them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/models/Challenge7DaysModels.h"

struct DBGameData;

namespace DBHelper {

// The challenge day of the server-corrected clock (Challenge7DaysUtils::GetCurrentDayChallenge).
int32_t GetCurrentDayChallenge();
// Moves the start so today is challenge day `day` and returns it; not saved. The zero date-time without
// game data.
engine::DateTime SetCurrentDayChallenge(int32_t day);
// The game-configuration integer "level_unlock_beginner_challenge", default 1.
int32_t GetLevelUnlockBeginnerChallenge();
// Past day 7, by the given day.
bool IsEndChallenge7Days(int32_t currentDay);

bool IsChallengeRewardClaim(int32_t index);
// The points are strictly above the chest's goal (the end report's test).
bool IsChalllengeRewardComplete(const Challenge7DaysRewardModel& reward);
bool IsChallengeQuestClaim(const std::string& quest_id);
bool IsChallengeQuestClaim(const std::shared_ptr<DBGameData>& gameData, const std::string& quest_id);
bool IsChallengeQuestComplete(const std::string& quest_id);
bool IsChallengeQuestComplete(const std::shared_ptr<DBGameData>& gameData, const std::string& quest_id);
int32_t GetChallengeQuestPoint(const std::string& uid);
int32_t GetChallengeQuestPoint(const std::shared_ptr<DBGameData>& gameData, const std::string& uid);

// From now to the local midnight that starts day 8; 0 while the challenge is not running.
double GetChallengeTimeRemainInSeconds();
double GetChallengeTimeRemainInMinutes();

}  // namespace DBHelper
