// The process-wide store service and its empty stand-in.
#include "platform/store/Store.h"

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

void StoreStandIn::clear() {
    requested_.clear();
    initializations_ = 0;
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
