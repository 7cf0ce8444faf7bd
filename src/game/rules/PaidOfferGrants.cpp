// Replay grants of the pass and fund products.
#include "game/rules/PaidOfferGrants.h"

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/RuleRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/shop/Purchaser.h"

namespace {

// Takes its purchase by value: the coroutine outlives the caller's argument.
engine::Task<Purchaser::Reply> grantPass(BPPurchaseType type, PurchaseItemData data) {
    // The enum crosses into the rule as its integer value, and the rule's reply becomes the task's
    // result.
    co_return OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(type), data);
}

engine::Task<Purchaser::Reply> grantFund(PurchaseItemData data) {
    co_return OfflineLogic::PurchaseGFFund(data);
}

// A missing row, a row without data and a row without a store id all end as an empty id, and
// nothing is registered for them. The callback keeps its own copy of the type because it is called
// long after this function has returned.
void registerPass(const std::shared_ptr<DBShopItem>& row, BPPurchaseType type) {
    const std::string iapId = row && row->data ? row->data->iap_id.value_or("") : std::string();
    if (iapId.empty()) return;
    Purchaser::RegisterGrant(iapId, [type](const PurchaseItemData& data) { return grantPass(type, data); });
}

}  // namespace

// Both fund ids share one callback that captures nothing, so PurchaseGFFund has only the purchase
// data to tell which fund was bought.
void PaidOfferGrants::Register() {
    registerPass(DBHelper::GetBattlePassNormalOffer(), BPPurchaseType::Normal);
    registerPass(DBHelper::GetBattlePassPlusOffer(), BPPurchaseType::Plus);
    for (const GrowthFundType fund : {GrowthFundType::Fund1, GrowthFundType::Fund2})
        Purchaser::RegisterGrant(GrowthFundUtils::GetGrowthFundIapId(fund),
                                 [](const PurchaseItemData& data) { return grantFund(data); });
}
