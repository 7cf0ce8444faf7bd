// A reward box of the endless mode: a gacha box opened once, or a reward text, granted under the caller's
// tag.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/shop/GachaManager.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetEndlessRewardString(const std::string& rewardBox,
                                                                         const std::string& location) {
    auto gameData = currentGameData("GetEndlessRewardString");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    const bool isBox = !DBHelper::GetListGachaBox(rewardBox).empty();
    const std::shared_ptr<OfferData> offer =
        isBox ? GachaManager::OpenGachaBox(rewardBox, 1, 0) : GachaManager::GetBPOffer(rewardBox);
    if (!offer) {
        engine::log::error("GetEndlessRewardString: {} gave no reward; nothing was granted", rewardBox);
        return refused<BaseRewardResponse>(0);
    }
    std::shared_ptr<BaseRewardData> grant = GetReward(*offer, gameData, location, nullptr);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // A box may hold gear or heroes: their rows are stored and uploaded with the game data, or they would
    // be lost at the next load from the server.
    if (!saveGrant("GetEndlessRewardString", gameData, *grant))
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    TkGameLog::LogEvent("endress_reward");
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}
