// The flying box's three prizes, paid after a watched ad: ruby, gold, or more time on the cooldown buff.
// Each counts the box in today's count of its kind.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/time/DateTime.h"
#include "game/ads/FlyingBoxManager.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

std::shared_ptr<DBGameData> progressOf(const char* rule, std::shared_ptr<BaseRewardResponse>& refusal) {
    auto gameData = currentGameData(rule);
    if (!gameData) {
        refusal = refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    } else if (!gameData->data) {
        engine::log::error("{}: the game data has no progress record; nothing was applied", rule);
        refusal = refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
        gameData.reset();
    }
    return gameData;
}

void countBox(DBUserProperty& data, FlyingBoxType type) {
    if (!data.flying_box_daily_count) data.flying_box_daily_count.emplace();
    const std::string key(EnumToString(type));
    const int32_t* count = data.flying_box_daily_count->get(key);
    data.flying_box_daily_count->set(key, (count != nullptr ? *count : 0) + 1);
}

std::shared_ptr<BaseRewardResponse> grantBox(const std::shared_ptr<DBGameData>& gameData,
                                             const OfferData& offer, const char* source, FlyingBoxType type) {
    std::shared_ptr<BaseRewardData> grant = OfflineLogic::GetReward(offer, gameData, source, nullptr);
    countBox(*gameData->data, type);
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

}  // namespace

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetFlyingBoxRubyReward() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = progressOf("GetFlyingBoxRubyReward", refusal);
    if (!gameData) return refusal;
    OfferData offer;
    offer.ruby = DBHelper::GetConfigInt("flying_box_Ruby_reward", 500);
    return grantBox(gameData, offer, "flying_box_Ruby", FlyingBoxType::Ruby);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetFlyingBoxGoldReward() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = progressOf("GetFlyingBoxGoldReward", refusal);
    if (!gameData) return refusal;
    const double gold = FlyingBoxUtils::GetGoldRewardAmount();
    // A gold amount that is not positive (none stored, or a bad scale) pays nothing.
    if (!(gold > 0)) return refused<BaseRewardResponse>(ErrorCode::FLYING_BOX_GOLD_EMPTY);
    OfferData offer;
    offer.gold = gold;
    return grantBox(gameData, offer, "flying_box_ruby", FlyingBoxType::Gold);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetFlyingBoxCooldownReward() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = progressOf("GetFlyingBoxCooldownReward", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    data.flying_box_buff_time_remain = data.flying_box_buff_time_remain + engine::TimeSpan::FromMinutes(15);
    countBox(data, FlyingBoxType::Cooldown);
    DBHelper::SaveGameData(gameData, false);
    // Without a running engine (the tools) there is no buff to run; the home screen applies the stored time
    // at its next start.
    if (engine::World::current() != nullptr) FlyingBoxManager::getInstance()->UpdateCooldownBuff();
    return succeeded<BaseRewardResponse>();
}
