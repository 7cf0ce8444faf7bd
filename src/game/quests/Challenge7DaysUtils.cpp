// Recording beginner-challenge progress over the configured challenge quests.
#include "game/quests/Challenge7DaysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/server/MyTimeManager.h"

int32_t Challenge7DaysUtils::GetCurrentDayChallenge() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return 0;
    const engine::DateTime today = MyTimeManager::GetTimeNow().second.Date();
    const engine::DateTime start = gameData->data->challenge_7days->active_time.Date();
    return static_cast<int32_t>(std::floor((today - start).TotalDays())) + 1;
}

namespace {

// The challenge record behind the gate: the feature unlocked, the challenge not over; null otherwise.
std::shared_ptr<DBGameData> runningChallenge() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return nullptr;
    if (Challenge7DaysUtils::GetCurrentDayChallenge() > 7) return nullptr;
    auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return nullptr;
    return gameData;
}

void finishRecord(const std::shared_ptr<DBGameData>& gameData) {
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_BEGINNER_CHALLENGE);
    DBHelper::SaveGameData(gameData, false);
}

}  // namespace

void Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType type, int32_t value) {
    const auto gameData = runningChallenge();
    if (!gameData) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    const std::string name = EnumToString(type);
    for (const auto& quest : DBHelper::GetList<DBChallengePeriod>()) {
        if (!quest || quest->quest_type != name) continue;
        const std::string uid = std::to_string(quest->quest_id);
        challenge.SetChallengePoint(uid, value);
        if (value >= quest->quest_goal) challenge.SetChallengeQuestCompleted(uid, true);
    }
    finishRecord(gameData);
}

void Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType type, int32_t points) {
    const auto gameData = runningChallenge();
    if (!gameData) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    const int32_t day = GetCurrentDayChallenge();
    const std::string name = EnumToString(type);
    for (const auto& quest : DBHelper::GetList<DBChallengePeriod>()) {
        if (!quest || quest->quest_type != name || quest->day > day) continue;
        const std::string uid = std::to_string(quest->quest_id);
        const int64_t sum = static_cast<int64_t>(challenge.GetChallengeQuestPoint(uid)) + points;
        const auto held = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max()));
        if (held >= quest->quest_goal) challenge.SetChallengeQuestCompleted(uid, true);
        challenge.SetChallengePoint(uid, held);
    }
    finishRecord(gameData);
}

void Challenge7DaysUtils::RecordClearChapterChallenge() {
    const auto gameData = runningChallenge();
    if (!gameData) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    const int32_t day = GetCurrentDayChallenge();
    const std::string name = EnumToString(ChallengeQuestType::CLEAR_CHAPTER);
    for (const auto& quest : DBHelper::GetList<DBChallengePeriod>()) {
        if (!quest || quest->quest_type != name || quest->day > day) continue;
        const std::string uid = std::to_string(quest->quest_id);
        if (challenge.challenge_quest_completed)
            if (const bool* done = challenge.challenge_quest_completed->get(uid); done && *done) continue;
        if (!quest->data || !quest->data->list_value || quest->data->list_value->size() < 3) continue;
        const std::vector<int32_t>& values = *quest->data->list_value;
        if (!GameUtils::IsClearStoryModeChapter(values[0], values[1], values[2])) continue;
        challenge.SetChallengePoint(uid, 1);
        challenge.SetChallengeQuestCompleted(uid, true);
    }
    finishRecord(gameData);
}

bool Challenge7DaysUtils::ShowChallengeNoti() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return false;
    const Challenge7Days& challenge = *gameData->data->challenge_7days;
    if (!challenge.challenge_quest_completed) return false;
    for (const auto& [uid, completed] : *challenge.challenge_quest_completed)
        if (completed && !mapValue(challenge.challenge_quest_claimed, uid, false)) return true;
    return false;
}
