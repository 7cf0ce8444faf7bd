// The process-wide reachability service and its default stand-in.
#include "platform/reachability/Reachability.h"

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Reachability>& installed() {
    static std::shared_ptr<Reachability> service;
    return service;
}

}  // namespace

ReachabilityStandIn& reachabilityStandIn() {
    static ReachabilityStandIn standIn;
    static const engine::ResetEntry reset("reachability stand-in", engine::ResetStage::Settings,
                                          [] { standIn.set(NetworkReachability::NotReachable); });
    return standIn;
}

// The reference does not own the service; replacing an installed one can destroy it.
Reachability& reachability() {
    if (const auto& service = installed()) return *service;
    return reachabilityStandIn();
}

void installReachability(std::shared_ptr<Reachability> service) {
    installed() = std::move(service);
}

}  // namespace platform
