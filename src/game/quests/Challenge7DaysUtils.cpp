// Recording beginner-challenge progress over the configured challenge quests.
#include "game/quests/Challenge7DaysUtils.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeaturesUtils.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/QuestTables.h"
#include "game/server/MyTimeManager.h"

int32_t Challenge7DaysUtils::GetCurrentDayChallenge() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return 0;
    const engine::DateTime today = MyTimeManager::GetTimeNow().second.Date();
    const engine::DateTime start = gameData->data->challenge_7days->active_time.Date();
    return static_cast<int32_t>(std::floor((today - start).TotalDays())) + 1;
}

void Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType type, int32_t value) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return;
    if (GetCurrentDayChallenge() > 7) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    const std::string name = EnumToString(type);
    for (const auto& quest : DBHelper::GetList<DBChallengePeriod>()) {
        if (!quest || quest->quest_type != name) continue;
        const std::string uid = std::to_string(quest->quest_id);
        challenge.SetChallengePoint(uid, value);
        if (value >= quest->quest_goal) challenge.SetChallengeQuestCompleted(uid, true);
    }
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_BEGINNER_CHALLENGE);
    DBHelper::SaveGameData(gameData, false);
}
