// Counting towards the daily quests, and their reset on each new local date.
#include "game/quests/DailyQuestUtils.h"

#include <string>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestCounters.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/ScreenCalls.h"

namespace {

bool unlocked() {
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission);
}

// The enum's name is the key of the stored counter, so renaming an entry would separate it from
// the points already held. The caller must have checked gameData.data.
void addTo(DBGameData& gameData, DailyQuestVariable variable, int32_t addPoint) {
    const std::string name = EnumToString(variable);
    gameData.data->UpdateDailyQuestPoint(
        name, QuestCounters::Added(gameData.data->GetDailyQuestPoint(name), addPoint));
}

// The home quest button and an open quest list refresh (the list only the bundle's counter, when named).
void announce(const IngameNotificationCenter::Values* bundle) {
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::UPDATE_DAILY_QUEST, bundle);
}

}  // namespace

void DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable variable, int32_t addPoint,
                                          const IngameNotificationCenter::Values* bundle) {
    // While the feature is locked nothing is counted or announced, so points earned before the
    // unlock are not made up later.
    if (!unlocked()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    addTo(*gameData, variable, addPoint);
    // Saved before the announcement, so a listener that reads the counter finds the new points.
    DBHelper::SaveGameData(gameData, false);
    announce(bundle);
}

// Leaves saving to the caller, who can put several changes into one save.
void DailyQuestUtils::RecordAddDailyQuest(const std::shared_ptr<DBGameData>& gameData,
                                          DailyQuestVariable variable, int32_t addPoint,
                                          const IngameNotificationCenter::Values* bundle) {
    if (!unlocked() || !gameData || !gameData->data) return;
    addTo(*gameData, variable, addPoint);
    announce(bundle);
}

void DailyQuestUtils::RecordLoginDailyQuest() {
    // A locked feature also ends the call before the weekly login below, so the weekly cycle is
    // not renewed by it either.
    if (!unlocked()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(DailyQuestVariable::Login);
    // The counter is set to 1 and not raised, so a second login on the same day changes nothing
    // and skips the save.
    if (gameData->data->GetDailyQuestPoint(name) != 1) {
        gameData->data->UpdateDailyQuestPoint(name, 1);
        DBHelper::SaveGameData(gameData, false);
    }
    // Every caller of the day's login also renews and counts the weekly cycle, which nothing else starts.
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

bool DailyQuestUtils::CheckAndResetDailyQuest() {
    if (!unlocked()) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    // Dates are compared, not elapsed time: a reset at 23:59 is followed by another at 00:01. A
    // clock set back to an earlier date resets nothing.
    if (GetActiveDay().Date() >= engine::Clock::Now().Date()) return false;  // not a later day
    gameData->data->ClearDailyQuest();
    // Without the new active day, every further check on this date would clear the counters again.
    SetActiveDay();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

// With no stored day the answer lies 5 days before today, so the first check always sees an
// earlier date and resets. On the 10th it gives the 5th.
engine::DateTime DailyQuestUtils::GetActiveDay() {
    constexpr double kNeverResetDaysAgo = 5;
    if (const auto stored = DBHelper::GetQuestActiveDay(daily_quest_active)) return *stored;
    return engine::Clock::Now().Date().AddDays(-kNeverResetDaysAgo);
}

void DailyQuestUtils::SetActiveDay() {
    // The full time is stored; CheckAndResetDailyQuest cuts it to the date when it compares.
    DBHelper::SetQuestActiveDay(daily_quest_active, engine::Clock::Now());
}

// Takes the stored game data; a caller working on its own record uses the overload below, so that
// its unsaved points are reported.
void DailyQuestUtils::LogTrackAddScore(DailyQuestVariable variable, int32_t score) {
    LogTrackAddScore(DBHelper::GetGameData(), variable, score);
}

void DailyQuestUtils::LogTrackAddScore(const std::shared_ptr<DBGameData>& gameData,
                                       DailyQuestVariable variable, int32_t score) {
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(variable);
    // The total is read at the time of the call, so it includes `score` only when the points were
    // added first.
    QuestCounters::LogAddScore(TkGameLogCode::daily_add_score, name, score,
                               gameData->data->GetDailyQuestPoint(name),
                               DBHelper::GetDailyQuestGoalPoint(name));
}
