// The process-wide store service and its empty stand-in.
#include "platform/store/Store.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Store>& installed() {
    static std::shared_ptr<Store> service;
    static const engine::ResetEntry reset("installed store", engine::ResetStage::Services,
                                          [] { service.reset(); });
    return service;
}

}  // namespace

void StoreStandIn::initialize(std::vector<StoreProductRequest> products,
                              std::function<void(const StoreInitResult&)> done) {
    requested_ = std::move(products);
    ++initializations_;
    StoreInitResult result;
    result.success = true;
    if (done) done(result);
}

void StoreStandIn::purchase(const std::string& productId,
                            std::function<void(const StorePurchaseResult&)> done) {
    StorePurchaseResult result;
    if (!purchaseFailure_.empty()) {
        result.message = purchaseFailure_;
    } else {
        ++purchases_;
        result.success = true;
        result.purchase.productId = productId;
        result.purchase.transactionId = "standin-";
        result.purchase.transactionId += std::to_string(purchases_);
        result.purchase.receipt = "receipt-";
        result.purchase.receipt += result.purchase.transactionId;
        result.purchase.isoCode = "USD";
        pending_.push_back(result.purchase);
    }
    if (done) done(result);
}

void StoreStandIn::confirmPurchase(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == pending_.end()) return;
    confirmed_.push_back(transactionId);
    pending_.erase(it);
}

void StoreStandIn::clear() {
    requested_.clear();
    initializations_ = 0;
    purchaseFailure_.clear();
    pending_.clear();
    confirmed_.clear();
    purchases_ = 0;
}

StoreStandIn& storeStandIn() {
    static StoreStandIn standIn;
    static const engine::ResetEntry reset("store stand-in", engine::ResetStage::Services,
                                          [] { standIn.clear(); });
    return standIn;
}

Store& store() {
    if (const auto& service = installed()) return *service;
    return storeStandIn();
}

void installStore(std::shared_ptr<Store> service) {
    installed() = std::move(service);
}

}  // namespace platform
