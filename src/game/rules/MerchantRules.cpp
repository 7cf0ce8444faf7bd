// The in-run purchases: the ruby perk choices (check, reroll, take every offered perk) and the merchant's
// goods.
#include <cstdint>
#include <memory>
#include <string>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/shop/MerchantData.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

// Takes ruby or gold for choices made during a run and grants the goods that are not applied
// elsewhere. Both perk purchases go through payPerkChoice and differ in their rule name and source
// tag, while CheckRubyReroll makes the same ruby test without spending. BuyMerchant first charges
// by price_unit, then turns item_type into an offer for GetReward and saveGrant. All of them work
// on the cached game data, so the balance is tested before it is lowered.
constexpr const char* kMerchantSource = "black_market";

// The perk choices answer their shortfall against the whole ruby held: 20 against 19.5 gives 1.
std::shared_ptr<OfflineLogic::BaseResponse> refusedUnlessPerkRubyHeld(const DBGameData& gameData,
                                                                      int32_t ruby_require) {
    // The fraction held is dropped before subtracting: 19.5 counts as 19, and 20 - 19 gives 1, not
    // 0.5.
    return refusedUnlessHeld<OfflineLogic::BaseResponse>(gameData, Currency::Ruby, ruby_require,
                                                         ErrorCode::RUBY_NOT_ENOUGH,
                                                         ShortfallForm::PriceMinusWholeHeld);
}

// A perk choice paid in ruby: the check, the spend under `source` with the count, the save and the upload.
// The perks themselves are applied by the perk popup.
std::shared_ptr<OfflineLogic::BaseResponse> payPerkChoice(const char* rule, const char* source, int32_t count,
                                                          int32_t ruby_require) {
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<OfflineLogic::BaseResponse>(ErrorCode::NO_PLAYER);
    // A null refusal means the ruby held covers the price; a non-null one is the finished reply.
    if (auto refusal = refusedUnlessPerkRubyHeld(*gameData, ruby_require)) return refusal;
    CurrencyDetails details;
    details.set("count", std::to_string(count));
    // A price of 0 skips the spend, and the count with it, but the save and the upload below still
    // run.
    if (ruby_require > 0) DBHelper::DecreaseRuby(gameData, ruby_require, source, &details);
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return succeeded<OfflineLogic::BaseResponse>();
}

}  // namespace

// Reserves nothing: the balance can change before the reroll is paid, so payPerkChoice tests it
// again.
std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::CheckRubyReroll(int32_t ruby_require) {
    auto gameData = currentGameData("CheckRubyReroll");
    if (!gameData) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    if (auto refusal = refusedUnlessPerkRubyHeld(*gameData, ruby_require)) return refusal;
    return succeeded<BaseResponse>();
}

// The count is only recorded with the spend and does not multiply the price: count 3 at 20 ruby
// takes 20, not 60.
std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoRerollRuby(int32_t count, int32_t ruby_require) {
    return payPerkChoice("DoRerollRuby", "reroll", count, ruby_require);
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoClaimAllPerksRuby(int32_t count,
                                                                              int32_t ruby_require) {
    return payPerkChoice("DoClaimAllPerksRuby", "claim_all_perks", count, ruby_require);
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::BuyMerchant(const MerchantData& merchantData,
                                                              float /*price_reduce*/) {
    // Receives the refusal to return when gameDataWithProgress gives no game data.
    std::shared_ptr<BaseRewardResponse> noProgress;
    // Without a progress record the grant would refuse after the price was paid.
    auto gameData = gameDataWithProgress("BuyMerchant", noProgress);
    if (!gameData) return noProgress;
    // The price is for the whole good, not per piece: a material good with count 5 and price 30
    // costs 30 and grants 5.
    const double price = merchantData.price;
    if (merchantData.price_unit == "ruby") {
        if (auto refusal = refusedUnlessHeld<BaseRewardResponse>(*gameData, Currency::Ruby, price,
                                                                 ErrorCode::MERCHANT_NOT_ENOUGH_RUBY))
            return refusal;
        // A good priced at 0 passes the test above and makes no spend call.
        if (merchantData.price > 0) DBHelper::DecreaseRuby(gameData, merchantData.price, kMerchantSource);
    } else if (merchantData.price_unit == "gold") {
        if (auto refusal = refusedUnlessHeld<BaseRewardResponse>(*gameData, Currency::Gold, price,
                                                                 ErrorCode::MERCHANT_NOT_ENOUGH_GOLD))
            return refusal;
        if (merchantData.price > 0) DBHelper::DecreaseGold(gameData, price, kMerchantSource);
    }

    // At most one part of the offer is filled, chosen by item_type; a kind matching neither branch
    // leaves it empty.
    OfferData offer;
    if (merchantData.item_type == "Equipment") {
        auto item = std::make_shared<EquipmentItem>();
        item->e_name_code = merchantData.item_id;
        item->level = 1;
        item->rarity = static_cast<ItemRarity>(merchantData.rarity);
        offer.equipments.push_back(item);
    } else if (merchantData.item_type == "Material") {
        offer.material.set(merchantData.item_id, merchantData.count);
    }
    auto reply = succeeded<BaseRewardResponse>();
    // A perk good is applied to the run by the merchant popup; every other good is granted, even empty.
    if (merchantData.item_type == "Perk") {
        // A perk never reaches saveGrant, so this save is what stores the price taken above.
        DBHelper::SaveGameData(gameData, false);
        TaskCreator::AddTaskUpdateGameData();
        return reply;
    }
    std::shared_ptr<BaseRewardData> grant = GetReward(offer, gameData, kMerchantSource, nullptr);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // The price was taken from the same game data that is passed here, so it is stored along with
    // the granted good.
    if (!saveGrant("BuyMerchant", gameData, *grant))
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    TaskCreator::AddTaskUpdateGameData();
    // The move empties grant, so it has to come after saveGrant has read it.
    reply->data = std::move(grant);
    return reply;
}
