// Counting towards the lifetime achievements.
#include "game/quests/GameAchievementUltis.h"

#include <memory>

#include "engine/time/Clock.h"
#include "game/database/CurrencyCalls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestCounters.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Feeds the lifetime achievement counters stored in the cached game data. Most recorders follow
// one path: fetch the record through the unlock gate, change a counter, save without forcing, then
// have the home screen check its quest notice. Overloads taking an enumerator convert it to its
// name and pass it on, so the name is the storage key. Ruby spending arrives through the callback
// installed here, the other events through direct calls.
const UpCallInstall countRubySpent(CurrencyCalls::RubySpent, [](int32_t amount) {
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::SpentRuby, amount);
});

// The cached game data once the daily missions are unlocked; null otherwise.
std::shared_ptr<DBGameData> countedGameData() {
    // The gate comes first, so nothing that happens before the unlock is counted later.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return nullptr;
    auto gameData = DBHelper::GetGameData();
    // Callers test only the returned pointer and then dereference `data`, so a record without
    // `data` has to come back as null too.
    return gameData && gameData->data ? gameData : nullptr;
}

// Sets the counter to `point` when it holds less; saves when it rose.
void raise(const std::string& variable, int32_t point) {
    const auto gameData = countedGameData();
    if (!gameData) return;
    // With 12 stored, a `point` of 9 changes nothing and 15 stores 15. An equal value is not
    // written or saved again.
    if (gameData->data->GetGameAchievementPoint(variable) < point) {
        gameData->data->UpdateGameAchievementPoint(variable, point);
        DBHelper::SaveGameData(gameData, false);
    }
    // Runs even when the counter did not rise; only the save is skipped.
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

}  // namespace

void GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable variable, int32_t addPoint) {
    RecordAddGameAchievement(EnumToString(variable), addPoint);
}

void GameAchievementUltis::RecordAddGameAchievement(const std::string& variable, int32_t addPoint) {
    const auto gameData = countedGameData();
    if (!gameData) return;
    DBUserProperty& data = *gameData->data;
    // Reads, adds and writes back under the same name; the sum stops at the int limits instead of
    // wrapping.
    data.UpdateGameAchievementPoint(variable,
                                    QuestCounters::Added(data.GetGameAchievementPoint(variable), addPoint));
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

void GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable variable, int32_t point) {
    RecordSetGameAchievement(EnumToString(variable), point);
}

void GameAchievementUltis::RecordSetGameAchievement(const std::string& variable, int32_t point) {
    const auto gameData = countedGameData();
    if (!gameData) return;
    gameData->data->UpdateGameAchievementPoint(variable, point);
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

void GameAchievementUltis::RecordLevelEquipment(int32_t level) {
    raise(EnumToString(GameAchievementVariable::EquipmentLevel), level);
}

void GameAchievementUltis::RecordAccLevel() {
    const auto gameData = countedGameData();
    // `raise` makes the same check, but the level is read from the record before that call, so
    // null must be caught here as well.
    if (!gameData) return;
    raise(EnumToString(GameAchievementVariable::AccLevel), gameData->level);
}

void GameAchievementUltis::RecordLoginGameAchievement() {
    const auto gameData = countedGameData();
    if (!gameData) return;
    DBUserProperty& data = *gameData->data;
    // The mark has to be set before the count below, or today would be missing from the total.
    data.SetLogin(GetCurrentLoginGameAchievement(), true);
    int32_t days = 0;
    if (data.list_game_achievement_login)
        for (const auto& [day, loggedIn] : *data.list_game_achievement_login)
            days += loggedIn ? 1 : 0;
    // The total is recounted from the marks and not increased by one, so a second login on the
    // same day, which marks the same index, does not add a day.
    data.UpdateGameAchievementPoint(EnumToString(GameAchievementVariable::Login), days);
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksQuestNotice.callIfAny();
}

int32_t GameAchievementUltis::GetCurrentLoginGameAchievement() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return 0;
    // Both sides are cut to dates, so the time of day has no effect: a start day three days back
    // gives 3 + 1 = 4, and the start day itself gives 1.
    return (engine::Clock::Now().Date() - GetActiveDay().Date()).Days() + 1;
}

engine::DateTime GameAchievementUltis::GetActiveDay() {
    if (const auto stored = DBHelper::GetQuestActiveDay(game_achivement_active)) return *stored;
    return engine::Clock::Now().Date();
}

// Only reports: the counter is not changed here, so call it after recording if the reported
// current score should include `score`. Unlike the recorders, it does not ask whether the daily
// missions are unlocked.
void GameAchievementUltis::LogTrackAddScore(GameAchievementVariable variable, int32_t score) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(variable);
    QuestCounters::LogAddScore(TkGameLogCode::achievement_add_score, name, score,
                               gameData->data->GetGameAchievementPoint(name),
                               DBHelper::GetGameAchievementGoalPoint(name));
}
