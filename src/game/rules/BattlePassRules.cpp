// The battle-pass and growth-fund rules: task and level claims, the level jump for ruby, fund claims and
// the two passes and funds bought with real money.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/Guid.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/StorePurchases.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/GachaManager.h"

using DataServices::API::Response::BaseRewardResponse;
using DataServices::API::Response::ClaimBPTaskResponse;

using namespace rulereplies;

namespace {

// Tags the reward source of the pass claims and of the pass purchase.
constexpr const char* kSource = "battle_pass";
// Tags the fund claims, and PurchaseGFFund also sends it as the store grant's type and location,
// so a new text here changes all three.
constexpr const char* kFundSource = "growth_fund";

// R must have a `data` member that takes a BaseRewardData pointer. A null grant is allowed and
// gives a successful reply without a payload.
template <class R>
std::shared_ptr<R> battlePassGrantReply(std::shared_ptr<BaseRewardData> grant) {
    auto reply = succeeded<R>();
    reply->data = std::move(grant);
    return reply;
}

// Grants the offer under `source` and stores it as a granting rule does; the reply carries the grant.
template <class R>
std::shared_ptr<R> grantAndSave(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                                const std::shared_ptr<OfferData>& offer, const char* source) {
    std::shared_ptr<BaseRewardData> grant;
    if (offer) grant = OfflineLogic::GetReward(*offer, gameData, source, nullptr);
    // Without an offer, or when GetReward gives nothing, there is no grant to hand to saveGrant,
    // which takes a reference. The game data is saved all the same, because the callers have
    // recorded their claim before calling, and the reply still reads as a success with null data.
    if (!grant) {
        DBHelper::SaveGameData(gameData, false);
        return battlePassGrantReply<R>(nullptr);
    }
    // The grant is moved into the reply only after it was stored, so a failed save never shows the
    // player a reward.
    if (!saveGrant(rule, gameData, *grant)) return refused<R>(ErrorCode::SERVER_ERROR);
    return battlePassGrantReply<R>(std::move(grant));
}

// Raises the score level by level, at most `levels` times and never past the last level, then adds back
// the progress the player had inside the level the raise started from. Below the first threshold the
// score holds no progress inside a level, so nothing is added back (never a negative carry).
void raiseLevels(const std::shared_ptr<DBGameData>& gameData, int32_t levels, const char* levelUpTag,
                 const char* additionTag) {
    int32_t progress = 0;
    // The level helpers take no game data, so the loop relies on them seeing the score that the
    // previous pass raised. With thresholds 100, 200 and 300, a score of 130 and two levels, the
    // first pass notes a progress of 30 and adds 70 to reach 200, the second adds 100 to reach
    // 300, and the carry after the loop ends at 330.
    for (int32_t i = 0; i < levels; ++i) {
        // A player on the last level leaves in the first pass with the progress still 0, so the
        // score stays as it was.
        if (BattlePassUtils::GetCurrentBPLevel() >= BattlePassUtils::GetBPMaxLevel()) break;
        const auto next = BattlePassUtils::GetNextReward();
        if (!next) break;
        // The progress is measured once, before the first raise. Later passes start exactly on a
        // threshold, and measuring there again would overwrite the carry with 0.
        if (i == 0) {
            const auto current = BattlePassUtils::GetCurrentReward();
            // A score of 40 against a current threshold of 100 would give -60, which the clamp
            // turns into 0.
            progress = std::max(0, gameData->data->bp_token - (current ? current->token : 0));
        }
        // Adds the distance to the next threshold rather than a fixed amount, so the score lands
        // exactly on it however far into the level it was.
        DBHelper::IncreaseBPToken(gameData, next->token - gameData->data->bp_token, levelUpTag, nullptr);
    }
    // The carry goes in under its own tag, which keeps it apart from the level raises wherever the
    // tags are recorded.
    DBHelper::IncreaseBPToken(gameData, progress, additionTag, nullptr);
}

// Null covers a missing row, a row without a box and an empty box text alike. PurchaseBPPremium
// reads a null for the bought pass as a pass that cannot be sold.
std::shared_ptr<OfferData> passBox(const std::shared_ptr<DBShopItem>& row) {
    if (!row || !row->box || row->box->empty()) return nullptr;
    return GachaManager::OpenGachaBox(row->box, 1, 0);
}

}  // namespace

std::shared_ptr<ClaimBPTaskResponse> OfflineLogic::ClaimBPTask(const DBBattlePassTask& bpTask) {
    std::shared_ptr<ClaimBPTaskResponse> refusal;
    // When gameDataWithProgress returns null it has filled `refusal` with the reply to send, so
    // the caller returns that as it stands. The other rules here use the same pattern.
    auto gameData = gameDataWithProgress("ClaimBPTask", refusal);
    if (!gameData) return refusal;
    // Without a running season no task reads as claimed, so it could be paid again and again.
    if (!BattlePassUtils::GetRunningSeason().first) {
        engine::log::error("ClaimBPTask: no battle-pass season runs; nothing was granted");
        return refused<ClaimBPTaskResponse>(0);
    }
    if (BattlePassUtils::IsClaimQuest(bpTask)) return refused<ClaimBPTaskResponse>(0);
    std::shared_ptr<BaseRewardData> grant = GetReward(*offerOf(bpTask.rewards), gameData, kSource, nullptr);
    // The claim is recorded before saveGrant runs, so it is already in place when the reward is
    // stored.
    BattlePassUtils::SetClaimQuest(bpTask);
    if (!grant) return refused<ClaimBPTaskResponse>(ErrorCode::NO_PLAYER);
    if (!saveGrant("ClaimBPTask", gameData, *grant))
        return refused<ClaimBPTaskResponse>(ErrorCode::SERVER_ERROR);
    return battlePassGrantReply<ClaimBPTaskResponse>(std::move(grant));
}

// `type` selects the track, and the claim check and the mark both take it, so one row can be
// claimed once on each track. The premium track pays `box_bp`, the normal one `box_normal`.
std::shared_ptr<BaseRewardResponse> OfflineLogic::ClaimBPReward(const DBBattlePassReward& bpReward,
                                                                int32_t type) {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("ClaimBPReward", refusal);
    if (!gameData) return refusal;
    const auto track = static_cast<BPRewardType>(type);
    if (BattlePassUtils::IsClaimReward(bpReward, track)) return refused<BaseRewardResponse>(0);
    std::shared_ptr<OfferData> offer;
    if (track == BPRewardType::Premium) offer = offerOf(bpReward.box_bp);
    if (track == BPRewardType::Normal) offer = offerOf(bpReward.box_normal);
    // Must come before grantAndSave, which saves the game data on its way out whether or not there
    // is something to grant. Marked afterwards, the claim would miss that save.
    BattlePassUtils::SetClaimReward(bpReward, track);
    return grantAndSave<BaseRewardResponse>("ClaimBPReward", gameData, offer, kSource);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::PurchaseBPPremium(int32_t type,
                                                                    const PurchaseItemData& data) {
    const char* rule = "PurchaseBPPremium";
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    // The cast accepts any number, so the comparison below is what limits `type` to the two passes
    // that exist.
    const auto pass = static_cast<BPPurchaseType>(type);
    if (pass != BPPurchaseType::Normal && pass != BPPurchaseType::Plus) {
        engine::log::error("{}: {} is no battle pass; nothing was applied", rule, type);
        return refused<BaseRewardResponse>(0);
    }
    const bool plus = pass == BPPurchaseType::Plus;
    const auto row = plus ? DBHelper::GetBattlePassPlusOffer() : DBHelper::GetBattlePassNormalOffer();
    std::shared_ptr<OfferData> offer = passBox(row);
    // Checked before anything is handed to commitStorePurchase, so a pass without a box ends here
    // with the pass flag, the levels and the rewards untouched.
    if (!offer) {
        engine::log::error("{}: the pass has no offer row with a box; nothing was applied", rule);
        return refused<BaseRewardResponse>(0);
    }
    // A Plus pass also gives everything a Normal pass gives.
    if (plus) offer->AddOffer(passBox(DBHelper::GetBattlePassNormalOffer()));
    StoreGrant grant;
    grant.rule = rule;
    grant.type = "battle_pass";
    grant.itemCode = data.iap_id;
    grant.location = "battle_pass";
    grant.purchaseEvent = TkGameLogCode::battle_pass_purchase;
    // `row` cannot be null here: passBox returns null for a missing row, and the check on the
    // offer has then already left.
    grant.usdPrice = usdSpending(row.get(), data);
    // The lambda captures this method's locals by reference, so it is valid only while this call
    // runs and must not be kept for later. The reward, the pass flag and the levels are all
    // applied inside it, which makes them part of the purchase that commitStorePurchase carries
    // out.
    grant.apply = [&] {
        std::shared_ptr<BaseRewardData> granted = GetReward(*offer, gameData, kSource, nullptr);
        gameData->data->bp_purchase = true;
        // A Plus pass raises up to 20 levels and a Normal pass up to 10, each under its own pair
        // of tags. Near the top fewer are given, because raiseLevels stops at the last level.
        raiseLevels(gameData, plus ? 20 : 10,
                    plus ? "battle_pass_plus_level_up" : "battle_pass_normal_level_up",
                    plus ? "battle_pass_plus_addition_token" : "battle_pass_normal_addition_token");
        return granted;
    };
    return commitStorePurchase(gameData, data, grant);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::ByPassBP(int32_t index, int32_t tokenNext, int32_t price,
                                                           const std::shared_ptr<DBBattlePassReward>&) {
    const char* rule = "ByPassBP";
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    // Read once before any change. The price check and the raise both use this value, so the
    // player pays for exactly the points that are added.
    const int32_t score = gameData->data->bp_token;
    // A target at or below the score would lower it.
    if (tokenNext <= score) {
        engine::log::error("{}: the target score {} is not above the score {}; nothing was paid", rule,
                           tokenNext, score);
        return refused<BaseRewardResponse>(0);
    }
    // Without the feature or a running season the raise would be lost after the ruby was paid.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass) ||
        !BattlePassUtils::GetRunningSeason().first) {
        engine::log::error("{}: no battle-pass season is open to this player; nothing was paid", rule);
        return refused<BaseRewardResponse>(0);
    }
    // The price of the missing score is the configuration's rate, as the confirmation showed it: a price
    // of its own from the caller, or one of 0 or less, buys nothing.
    const double perToken = double{DBHelper::GetConfigFloat("bp_pass_pride", 2.0f)};
    // The target is widened to double before the subtraction, so the difference cannot overflow an
    // int32. At the default rate of 2, going from 150 to 275 costs 250; at a rate of 0.5 the 62.5
    // is cut to 62.
    const double configuredPrice = std::trunc(perToken * (static_cast<double>(tokenNext) - score));
    // The order matters: the upper bound is 2 to the power of 31, one above the largest int32, and
    // it is tested before the cast because casting a larger double is undefined. Only then is the
    // caller's price compared, and it must match exactly.
    if (!isChargeable(configuredPrice) || configuredPrice < 1 || configuredPrice >= 2147483648.0 ||
        price != static_cast<int32_t>(configuredPrice)) {
        engine::log::error("{}: {} ruby is not the price {} of the score up to {}; nothing was paid", rule,
                           price, configuredPrice, tokenNext);
        return refused<BaseRewardResponse>(0);
    }
    // Gives a reply only when the ruby is not enough, and null lets the rule go on. It runs before
    // the first change, so a refusal leaves nothing to undo.
    if (auto short_ = refusedUnlessHeld<BaseRewardResponse>(
            *gameData, Currency::Ruby, price, ErrorCode::RUBY_NOT_ENOUGH, ShortfallForm::PriceMinusWholeHeld))
        return short_;
    CurrencyDetails customData;
    customData.set("bp_index", std::to_string(index));
    customData.set("price", std::to_string(price));
    // Each change fills its own copy with its change keys.
    CurrencyDetails spendData = customData;
    DBHelper::DecreaseRuby(gameData, price, "bp_pass", &spendData);
    const int32_t raise = tokenNext - score;
    DBHelper::IncreaseBPToken(gameData, raise, "bp_pass", &customData);
    TkGameLog::LogByPassBP(index, price, tokenNext);
    // The payment and the raise are stored by one save, and the upload is queued only after both
    // are in the game data.
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    // No reward was drawn here, so the grant is built by hand just to tell the caller how many
    // points were added. It holds no item rows, which is why a plain SaveGameData is enough in
    // place of saveGrant.
    auto grant = std::make_shared<BaseRewardData>();
    grant->bp_token = raise;
    return battlePassGrantReply<BaseRewardResponse>(std::move(grant));
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::ClaimGFReward(const DBGrowthFund& dbGrowth, int32_t type) {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("ClaimGFReward", refusal);
    if (!gameData) return refusal;
    const auto track = static_cast<GrowthFundType>(type);
    // The claim is kept per row and track, so claiming the free reward of a row leaves its two
    // fund rewards open.
    if (GrowthFundUtils::IsClaim(dbGrowth, track)) return refused<BaseRewardResponse>(0);
    std::shared_ptr<OfferData> offer;
    if (track == GrowthFundType::Fund2) offer = offerOf(dbGrowth.reward_fund2);
    if (track == GrowthFundType::Fund1) offer = offerOf(dbGrowth.reward_fund1);
    if (track == GrowthFundType::Free) offer = offerOf(dbGrowth.reward_free);
    // Marked ahead of grantAndSave for the same reason as in ClaimBPReward: its save has to
    // include the claim.
    GrowthFundUtils::SetClaim(dbGrowth, track);
    return grantAndSave<BaseRewardResponse>("ClaimGFReward", gameData, offer, kFundSource);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::PurchaseGFFund(const PurchaseItemData& data) {
    const char* rule = "PurchaseGFFund";
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    // This price only feeds `usdPrice` of the store grant. Each known product id reads its own
    // configuration value, with 4.99 and 19.99 as the defaults.
    float price = 4.99f;
    if (data.iap_id == GF_IAP_1) price = DBHelper::GetConfigFloat("growth_fund_iap_1_price", 4.99f);
    if (data.iap_id == GF_IAP_2) price = DBHelper::GetConfigFloat("growth_fund_iap_2_price", 19.99f);
    StoreGrant grant;
    grant.rule = rule;
    grant.type = kFundSource;
    grant.itemCode = data.iap_id;
    grant.location = kFundSource;
    grant.purchaseEvent = TkGameLogCode::growth_fund_purchase_success;
    grant.usdPrice = price;
    // Ownership commits with the purchase: a run ended between the two would otherwise lose a paid fund.
    GrowthFundType fund = GrowthFundType::Free;
    // FundOfIapId writes the matching fund into `fund` and returns whether there was one. The
    // initial Free is just a starting value, and the lambda reads `fund` only when `isFund` is
    // true.
    const bool isFund = GrowthFundUtils::FundOfIapId(data.iap_id, fund);
    grant.apply = [&]() -> std::shared_ptr<BaseRewardData> {
        if (isFund) GrowthFundUtils::SetPurchaseGF(fund, true, gameData);
        // Null because buying a fund hands out nothing by itself; its rewards are taken row by row
        // through ClaimGFReward.
        return nullptr;
    };
    return commitStorePurchase(gameData, data, grant);
}
