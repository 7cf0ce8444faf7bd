// The ad-ruby and buy-gold rules: small grants the rule builds by hand.
#include <memory>

#include "engine/log/Log.h"
#include "game/ads/HomeAdRuby.h"
#include "game/database/DBHelperCurrency.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/shop/GoldTopUp.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

template <class R>
std::shared_ptr<R> grantReply(double gold, int32_t ruby) {
    auto reply = succeeded<R>();
    reply->data = std::make_shared<BaseRewardData>();
    reply->data->gold = gold;
    reply->data->ruby = ruby;
    return reply;
}

}  // namespace

std::shared_ptr<WatchAdsRubyResponse> OfflineLogic::WatchAdsRuby(int32_t shown) {
    auto gameData = currentGameData("WatchAdsRuby");
    if (!gameData) return refused<WatchAdsRubyResponse>(ErrorCode::NO_PLAYER);
    // The amount is the configuration's at the stored level, whatever the popup showed.
    const int32_t ruby = HomeAdRuby::ForLevel(gameData->level);
    if (ruby != shown)
        engine::log::warn("WatchAdsRuby: the popup showed {} rubies, the offer is {}; {} are granted", shown,
                          ruby, ruby);
    if (ruby > 0) DBHelper::IncreaseRuby(gameData, ruby, "home_ad_ruby");
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return grantReply<WatchAdsRubyResponse>(0, ruby);
}

// The popup offers the exchange only when the ruby held covers its price; the rule checks it again, since
// the ruby may have been spent since the popup looked.
std::shared_ptr<BuyGoldPopupResponse> OfflineLogic::BuyGoldRubyPopup(int32_t ruby, int32_t gold) {
    auto gameData = currentGameData("BuyGoldRubyPopup");
    if (!gameData) return refused<BuyGoldPopupResponse>(ErrorCode::NO_PLAYER);
    // The price of the gold is the top-up's rate, not the caller's figure.
    if (gold <= 0 || ruby != GoldTopUp::RubyPrice(gold)) {
        engine::log::error("BuyGoldRubyPopup: {} gold is not sold for {} rubies; nothing was paid", gold,
                           ruby);
        return refused<BuyGoldPopupResponse>(0);
    }
    if (ruby > 0)
        if (auto refusal = refusedUnlessHeld<BuyGoldPopupResponse>(*gameData, Currency::Ruby, ruby,
                                                                   ErrorCode::RUBY_NOT_ENOUGH))
            return refusal;
    if (ruby > 0) DBHelper::DecreaseRuby(gameData, ruby, "popup_buy_gold");
    if (gold > 0) DBHelper::IncreaseGold(gameData, gold, "popup_buy_gold", nullptr, false);
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return grantReply<BuyGoldPopupResponse>(gold, 0);
}
