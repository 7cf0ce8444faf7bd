// Counting towards the lifetime achievements.
#include "game/quests/GameAchievementUltis.h"

#include <algorithm>
#include <limits>

#include "game/database/CurrencyCalls.h"
#include "game/database/GameDataStore.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/ScreenCalls.h"

namespace {

const UpCallInstall countRubySpent(CurrencyCalls::RubySpent, [](int32_t amount) {
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::SpentRuby, amount);
});

}  // namespace

void GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable variable, int32_t addPoint) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(variable);
    const int64_t sum = static_cast<int64_t>(gameData->data->GetGameAchievementPoint(name)) + addPoint;
    const int64_t held =
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    gameData->data->UpdateGameAchievementPoint(name, static_cast<int32_t>(held));
    DBHelper::SaveGameData(gameData, false);
}

void GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable variable, int32_t point) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->UpdateGameAchievementPoint(EnumToString(variable), point);
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksNotices.callIfAny();
}

void GameAchievementUltis::RecordLevelEquipment(int32_t level) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(GameAchievementVariable::EquipmentLevel);
    if (level > gameData->data->GetGameAchievementPoint(name))
        gameData->data->UpdateGameAchievementPoint(name, level);
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksNotices.callIfAny();
}
