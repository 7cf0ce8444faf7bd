// The process-wide ad mediation service and its stand-in.
#include "platform/ads/AdMediation.h"

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<AdMediation>& installed() {
    static std::shared_ptr<AdMediation> service;
    static const engine::ResetEntry reset("installed ad mediation", engine::ResetStage::Services,
                                          [] { service.reset(); });
    return service;
}

}  // namespace

void AdMediationStandIn::clear() {
    initialized_ = false;
    userId_.clear();
}

AdMediationStandIn& adMediationStandIn() {
    static AdMediationStandIn standIn;
    static const engine::ResetEntry reset("ad mediation stand-in", engine::ResetStage::Services,
                                          [] { standIn.clear(); });
    return standIn;
}

AdMediation& adMediation() {
    if (const auto& service = installed()) return *service;
    return adMediationStandIn();
}

void installAdMediation(std::shared_ptr<AdMediation> service) {
    installed() = std::move(service);
}

}  // namespace platform
