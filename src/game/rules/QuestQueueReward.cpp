/*
 * Turns the reward of a quest-line row into an offer and grants it to the cached game data,
 * without checking or setting a claimed mark, so a repeated call grants again.
 */
#include "game/rules/QuestQueueReward.h"

#include <memory>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"

std::shared_ptr<BaseRewardData> QuestQueueReward::GetQuestReward(const std::shared_ptr<DBQuestQueue>& quest) {
    if (!quest) return nullptr;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    const std::shared_ptr<OfferData> offer = rulereplies::offerOf(quest->reward);
    if (!offer) return nullptr;
    return OfflineLogic::GetReward(*offer, gameData, "quest_queue", nullptr);
}
