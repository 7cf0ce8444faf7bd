// Store initialisation.
#include "game/shop/Purchaser.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/TrackingCalls.h"
#include "game/shop/PurchaseCalls.h"
#include "game/shop/PurchaseRewardUtils.h"
#include "platform/store/Store.h"

namespace {

// Installed with the store purchases, which every program with a shop links, so the grant is linked in.
const UpCallInstall rewardsPurchases(TrackingCalls::PurchaseRewarded, &PurchaseRewardUtils::UpdatePurchase);

}  // namespace

std::vector<std::string> Purchaser::getListConfig(const std::string& name) {
    std::vector<std::string> list;
    const std::shared_ptr<DBGameConfig> row = DBHelper::GetGameConfigByName(name);
    const std::string value = row ? row->value.value_or("") : std::string();
    if (value.empty()) return list;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        list.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

void Purchaser::Init() {
    engine::log::info("IAP: Init purchaser");
    if (initialized_ || initializing_) return;
    try {
        productConsumable = getListConfig("iap_consumable");
        for (const std::string& id : DBHelper::GetListShopItemsIAP())
            if (std::find(productConsumable.begin(), productConsumable.end(), id) == productConsumable.end())
                productConsumable.push_back(id);
        productNonConsumable = getListConfig("iap_non_comsumable");
        productSubscription = getListConfig("iap_subscription");
        std::vector<platform::StoreProductRequest> products;
        for (const std::string& id : productConsumable)
            products.push_back({id, platform::ProductType::Consumable});
        for (const std::string& id : productNonConsumable) {
            engine::log::info("IAP: add product - {}", id);
            products.push_back({id, platform::ProductType::NonConsumable});
        }
        for (const std::string& id : productSubscription) {
            engine::log::info("IAP: add product - {}", id);
            products.push_back({id, platform::ProductType::Subscription});
        }
        initializing_ = true;
        engine::Handle<Purchaser> self(this);
        platform::store().initialize(std::move(products), [self](const platform::StoreInitResult& result) {
            Purchaser* live = self.get();
            if (live == nullptr) return;
            live->initializing_ = false;
            live->initialized_ = result.success;
            if (result.success)
                engine::log::info("IAP: OnInitialized: PASS");
            else
                engine::log::warn("IAP: OnInitializeFailed InitializationFailureReason:{}", result.message);
            if (live->OnInitializeResult)
                live->OnInitializeResult(
                    IAPInitializeResult(result.success, result.success ? "Ok" : result.message));
        });
    } catch (const std::exception& e) {
        initializing_ = false;
        engine::log::error("IAP: init fail: {}", e.what());
    }
}

namespace {

// The grant while no rule engine answers: none.
engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>> noGrant() {
    co_return nullptr;
}

}  // namespace

engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>>
Purchaser::CompleteShopPurchase(platform::StorePurchase purchase, DBShopItem item) {
    const PurchaseItemData data(purchase.productId, purchase.receipt, purchase.price, purchase.isoCode,
                                purchase.transactionId);
    auto granting = PurchaseCalls::GrantPurchase.callOr(noGrant(), data, item);
    std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply = co_await granting;
    if (reply && reply->success == 1) {
        platform::store().confirmPurchase(purchase.transactionId);
    } else {
        engine::log::error("IAP: {} was not granted (error {}); it stays pending at the store",
                           purchase.productId, reply ? reply->error_code : -1);
    }
    co_return reply;
}
