// The challenge read of the home screen's buttons.
#include "game/quests/QuestNotices.h"

#include <cstdint>
#include <memory>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/Challenge7DaysUtils.h"

namespace DBHelper {

// Derives the state of the 7-day challenge from its current day number and can start the challenge
// over.
bool IsEndChallenge7Days() {
    return Challenge7DaysUtils::GetCurrentDayChallenge() > 7;
}

bool IsInChallenge7Days() {
    // Read once so both bounds test the same day. For a day below 1 this and IsEndChallenge7Days
    // are both false.
    const int32_t day = Challenge7DaysUtils::GetCurrentDayChallenge();
    return day >= 1 && day <= 7;
}

void ResetBeginnerChallenge() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->challenge_7days = std::make_shared<Challenge7Days>();
    SaveGameData(gameData, true);
    SetCurrentDayChallenge(1);
    // Comes last, once the fresh record is in place and today counts as day 1.
    Challenge7DaysUtils::RecordLoginChallenge(1);
}

}  // namespace DBHelper
