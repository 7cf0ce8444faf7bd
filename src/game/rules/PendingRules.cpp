// The forwarded rules whose parts are not built yet: the reward engine (grants) and the currency operations
// with their spending reports. Each refuses with RULE_NOT_BUILT and changes nothing.
#include "engine/log/Log.h"
#include "game/rules/OfflineLogic.h"

using namespace DataServices::API::Response;

void OfflineLogic::logRuleNotBuilt(const char* rule) {
    engine::log::error("Rule {} is not built yet: the action was refused and nothing was changed", rule);
}

std::shared_ptr<WatchAdRewardResponse> OfflineLogic::WatchAdReward(const std::string& /*location*/,
                                                                   const OfferData& /*data*/) {
    return RuleNotBuilt<WatchAdRewardResponse>("WatchAdReward");
}

std::shared_ptr<BuyGoldPopupResponse> OfflineLogic::BuyGoldAdPopup(int32_t /*gold*/) {
    return RuleNotBuilt<BuyGoldPopupResponse>("BuyGoldAdPopup");
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::ReceiveAchievement(const DBAchievement& /*dbAchievement*/) {
    return RuleNotBuilt<BaseRewardResponse>("ReceiveAchievement");
}

std::shared_ptr<ClaimDailyGiftResponse> OfflineLogic::ClaimDailyGift(const DBDailyGift& /*dailyGift*/,
                                                                     bool /*x2*/) {
    return RuleNotBuilt<ClaimDailyGiftResponse>("ClaimDailyGift");
}

std::shared_ptr<ClaimDailyRewardResponse> OfflineLogic::ClaimDailyReward(int32_t /*day*/) {
    return RuleNotBuilt<ClaimDailyRewardResponse>("ClaimDailyReward");
}

std::shared_ptr<ClaimDailyRewardChestResponse> OfflineLogic::ClaimDailyRewardChest(int32_t /*day*/) {
    return RuleNotBuilt<ClaimDailyRewardChestResponse>("ClaimDailyRewardChest");
}

std::shared_ptr<ClaimLogin7DaysRewardResponse> OfflineLogic::ClaimLogin7DaysReward(int32_t /*day*/) {
    return RuleNotBuilt<ClaimLogin7DaysRewardResponse>("ClaimLogin7DaysReward");
}
