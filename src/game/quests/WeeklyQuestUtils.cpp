// Counting towards the weekly quests, and their seven-day cycles.
#include "game/quests/WeeklyQuestUtils.h"

#include <string>

#include "engine/time/Clock.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestCounters.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Keeps the weekly quest counters in the cached game data and restarts them in seven-day cycles.
// Adding points goes through addToWeekly, which reads, adds and saves; the public methods then
// refresh the home quest notice. Adding does not test whether the cycle is over: a login does that
// first, and otherwise marks its day and recounts the marked days. The day of the cycle is worked
// out from the stored start day and the clock at each call.
constexpr int32_t kCycleDays = 7;

bool weeklyUnlocked() {
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission);
}

// Day 3 gives "Day3", a name kept among the same counters as the quest variables and read back
// with GetWeeklyQuestPoint.
std::string dayMark(int32_t day) {
    return "Day" + std::to_string(day);
}

// Adds to the counter and saves; false when nothing was counted.
bool addToWeekly(const std::string& variable, int32_t addPoint) {
    if (!weeklyUnlocked()) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    DBUserProperty& data = *gameData->data;
    // The whole new total is written, not the increment: a counter at 5 with 3 points added is
    // stored as 8.
    data.UpdateWeeklyQuestPoint(variable, QuestCounters::Added(data.GetWeeklyQuestPoint(variable), addPoint));
    DBHelper::SaveGameData(gameData, false);
    return true;
}

}  // namespace

void WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable variable, int32_t addPoint) {
    // The counter is stored under the enum's name, so both overloads reach the same one. Logging
    // comes after the save and so reports the new total.
    if (!addToWeekly(EnumToString(variable), addPoint)) return;
    LogTrackAddScore(variable, addPoint);
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

void WeeklyQuestUtils::RecordAddWeeklyQuest(const std::string& variable, int32_t addPoint) {
    if (!addToWeekly(variable, addPoint)) return;
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

void WeeklyQuestUtils::RecordLoginWeeklyQuest() {
    if (!weeklyUnlocked()) return;
    // The first day of a new cycle is counted by the next login.
    if (CheckNewWeeklyQuest()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    // The mark is set to 1 instead of raised, so a second login on the same day changes nothing.
    data.UpdateWeeklyQuestPoint(dayMark(GetCurrentWeeklyQuestDay()), 1);
    int32_t days = 0;
    for (int32_t day = 1; day <= kCycleDays; ++day)
        days = QuestCounters::Added(days, data.GetWeeklyQuestPoint(dayMark(day)));
    // Login is recounted from the marks and overwritten: logins on days 1, 2 and 4 give 3.
    data.UpdateWeeklyQuestPoint(EnumToString(WeeklyQuestVariable::Login), days);
    DBHelper::SaveGameData(gameData, false);
}

bool WeeklyQuestUtils::CheckNewWeeklyQuest() {
    if (!weeklyUnlocked()) return false;
    if (GetCurrentWeeklyQuestDay() <= kCycleDays) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    // The start day has to move along with the clearing; if it stayed, the day would remain above
    // 7 and the next login would clear the counters again.
    SetActiveDay();
    gameData->data->ClearWeeklyQuest();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

int32_t WeeklyQuestUtils::GetCurrentWeeklyQuestDay() {
    // Date() drops the time of day, so 23:00 to 01:00 counts as a full day. The start day gives 0
    // + 1 = 1, and seven days later gives 8, which ends the cycle.
    return (engine::Clock::Now().Date() - GetActiveDay().Date()).Days() + 1;
}

engine::DateTime WeeklyQuestUtils::GetActiveDay() {
    return DBHelper::GetWeeklyQuestStartDay();
}

void WeeklyQuestUtils::SetActiveDay() {
    DBHelper::SetQuestActiveDay(weekly_quest_active, engine::Clock::Now());
}

void WeeklyQuestUtils::LogTrackAddScore(WeeklyQuestVariable variable, int32_t score) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(variable);
    QuestCounters::LogAddScore(TkGameLogCode::weekly_add_score, name, score,
                               gameData->data->GetWeeklyQuestPoint(name),
                               DBHelper::GetWeeklyQuestGoalPoint(name));
}
