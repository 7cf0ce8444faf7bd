// Counting towards the daily quests.
#include "game/quests/DailyQuestUtils.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/ScreenCalls.h"

void DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable variable, int32_t amount,
                                          const IngameNotificationCenter::Values* extra) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(variable);
    const int64_t sum = int64_t{gameData->data->GetDailyQuestPoint(name)} + amount;
    gameData->data->UpdateDailyQuestPoint(
        name, static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max())));
    DBHelper::SaveGameData(gameData, false);
    ScreenCalls::HomeChecksNotices.callIfAny();
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::UPDATE_DAILY_QUEST, extra);
}

void DailyQuestUtils::RecordLoginDailyQuest() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyMission)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const std::string name = EnumToString(DailyQuestVariable::Login);
    if (gameData->data->GetDailyQuestPoint(name) >= 1) return;
    gameData->data->UpdateDailyQuestPoint(name, 1);
    DBHelper::SaveGameData(gameData, false);
}
