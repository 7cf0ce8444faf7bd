// The end-of-fight rules: the reward of a story or dungeon fight and of a gold-rush run, granted, saved
// and queued for upload.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/battle/combatants/RoomModel.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/BaseRewardData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

// The grant of a finished fight: refused, and nothing reported as paid, unless it is stored with its
// uploads.
std::shared_ptr<BaseRewardResponse> grantFightReward(const char* rule,
                                                     const std::shared_ptr<DBGameData>& gameData,
                                                     const OfferData& offer, const std::string& source) {
    std::shared_ptr<BaseRewardData> reward = OfflineLogic::GetReward(offer, gameData, source, nullptr);
    if (!reward) {
        engine::log::error("{}: the reward could not be granted", rule);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    if (!saveGrant(rule, gameData, *reward)) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(reward);
    return reply;
}

}  // namespace

std::shared_ptr<BaseRewardResponse> OfflineLogic::FinishWorld(bool isWin, const RoomModel& mission,
                                                              float timeSurvived,
                                                              const OfferData& offerData) {
    auto gameData = currentGameData("FinishWorld");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    engine::log::info("FinishWorld: {} of room {} after {} s", isWin ? "win" : "loss",
                      mission.m_RoomId.value_or(""), timeSurvived);
    return grantFightReward("FinishWorld", gameData, offerData, "finish_world_");
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::FinishGoldRush(bool isWin, const OfferData& offerData) {
    auto gameData = currentGameData("FinishGoldRush");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!gameData->data) {
        engine::log::error("FinishGoldRush: the game data has no progress record; nothing was applied");
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    const GameDataManager* run = GameDataManager::GetRunning();
    const auto count =
        gameData->data->GetGamePlayCount(GameMode::GoldRush, run != nullptr ? run->m_CurWorld : 0);
    ++(isWin ? count->m_WinCount : count->m_LoseCount);
    return grantFightReward("FinishGoldRush", gameData, offerData, "finish_gold_rush");
}
