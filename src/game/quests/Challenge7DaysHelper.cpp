// The beginner challenge's clock and state lookups.
#include "game/quests/Challenge7DaysHelper.h"

#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/QuestNotices.h"
#include "game/server/MyTimeManager.h"

namespace {

// The result is a borrowed pointer, null if any link of the chain is absent. It stays valid only
// while the record keeps that challenge object, so use it at once and do not store it.
const Challenge7Days* challengeOf(const std::shared_ptr<DBGameData>& gameData) {
    return gameData && gameData->data ? gameData->data->challenge_7days.get() : nullptr;
}

// A missing map, a missing key and an entry stored as false all read as false.
template <class Map, class Key>
bool flagOf(const Map& map, const Key& key) {
    if (!map) return false;
    const bool* flag = map->get(key);
    return flag != nullptr && *flag;
}

engine::TimeSpan timeRemain() {
    if (!DBHelper::IsInChallenge7Days()) return {};
    const Challenge7Days* challenge = challengeOf(DBHelper::GetGameData());
    if (challenge == nullptr) return {};
    // The time of day is cut after the 7 days are added, so the start day counts as a whole day. A
    // challenge activated on the 3rd at 15:30 ends on the 10th at 00:00, after 6 days and 8.5
    // hours.
    const engine::DateTime end = challenge->active_time.AddDays(7).Date();
    // Nothing clamps the difference: it turns negative once the end has passed, if the challenge
    // still counts as running.
    return end - MyTimeManager::GetTimeNow().second;
}

}  // namespace

namespace DBHelper {

int32_t GetCurrentDayChallenge() {
    return Challenge7DaysUtils::GetCurrentDayChallenge();
}

engine::DateTime SetCurrentDayChallenge(int32_t day) {
    const auto gameData = GetGameData();
    // Without a loaded record nothing changes, and the caller gets a default date-time instead of
    // a start time.
    if (!gameData || !gameData->data) return {};
    if (!gameData->data->challenge_7days)
        gameData->data->challenge_7days = std::make_shared<Challenge7Days>();
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    // The start is moved back so that now falls on the wanted day: day 1 starts now, day 3 starts
    // two days ago at this time of day. Set to day 3 on the 10th at noon, the start is the 8th at
    // noon and timeRemain counts towards the 15th at 00:00. Only the record in memory changes
    // here.
    challenge.active_time = MyTimeManager::GetTimeNow().second.AddDays(-(day - 1));
    return challenge.active_time;
}

int32_t GetLevelUnlockBeginnerChallenge() {
    return GetGameConfigInt("level_unlock_beginner_challenge", 1).second;
}

bool IsEndChallenge7Days(int32_t currentDay) {
    // Day 7 still belongs to the challenge; day 8 is the first one after it.
    return currentDay > 7;
}

bool IsChallengeRewardClaim(int32_t index) {
    const Challenge7Days* challenge = challengeOf(GetGameData());
    return challenge != nullptr && flagOf(challenge->challenge_progress_claimed, index);
}

bool IsChalllengeRewardComplete(const Challenge7DaysRewardModel& reward) {
    const Challenge7Days* challenge = challengeOf(GetGameData());
    return challenge != nullptr && challenge->challenge_token > reward.token;
}

bool IsChallengeQuestClaim(const std::string& quest_id) {
    return IsChallengeQuestClaim(GetGameData(), quest_id);
}

// This form reads the record it is given, so a caller can test one other than the current record;
// the short form passes the current one.
bool IsChallengeQuestClaim(const std::shared_ptr<DBGameData>& gameData, const std::string& quest_id) {
    const Challenge7Days* challenge = challengeOf(gameData);
    return challenge != nullptr && flagOf(challenge->challenge_quest_claimed, quest_id);
}

bool IsChallengeQuestComplete(const std::string& quest_id) {
    return IsChallengeQuestComplete(GetGameData(), quest_id);
}

bool IsChallengeQuestComplete(const std::shared_ptr<DBGameData>& gameData, const std::string& quest_id) {
    const Challenge7Days* challenge = challengeOf(gameData);
    return challenge != nullptr && flagOf(challenge->challenge_quest_completed, quest_id);
}

int32_t GetChallengeQuestPoint(const std::string& uid) {
    return GetChallengeQuestPoint(GetGameData(), uid);
}

int32_t GetChallengeQuestPoint(const std::shared_ptr<DBGameData>& gameData, const std::string& uid) {
    const Challenge7Days* challenge = challengeOf(gameData);
    // Having no challenge data gives 0 points, not an error.
    return challenge != nullptr ? challenge->GetChallengeQuestPoint(uid) : 0;
}

double GetChallengeTimeRemainInSeconds() {
    // This is the whole span in seconds, not its seconds part: 1 day and 2 hours give 93600.
    // Outside the challenge it is 0.
    return timeRemain().TotalSeconds();
}

double GetChallengeTimeRemainInMinutes() {
    // Fractions are kept, so 90 seconds left give 1.5.
    return timeRemain().TotalMinutes();
}

}  // namespace DBHelper
