// The process-wide advertising-identifier service and its default stand-in.
#include "platform/ads/AdvertisingId.h"

#include <utility>

namespace platform {
namespace {

// A function-local static, so the holder exists from its first use, even during another static's
// initialisation. The returned reference lets installAdvertisingId() write the same pointer that
// advertisingId() reads.
std::shared_ptr<AdvertisingId>& installedAdvertisingId() {
    static std::shared_ptr<AdvertisingId> service;
    return service;
}

}  // namespace

void AdvertisingIdStandIn::requestAdvertisingIdentifier(AdvertisingIdCallback done) {
    ++requests_;
    if (done) done(identifier_, trackingEnabled_, error_);
}

void AdvertisingIdStandIn::set(std::string identifier, bool trackingEnabled, std::string error) {
    identifier_ = std::move(identifier);
    trackingEnabled_ = trackingEnabled;
    error_ = std::move(error);
}

// Assigning a default-built object restores the member initialisers, so the default error text
// returns and the request count is zero.
void AdvertisingIdStandIn::clear() {
    *this = AdvertisingIdStandIn();
}

AdvertisingIdStandIn& advertisingIdStandIn() {
    static AdvertisingIdStandIn standIn;
    return standIn;
}

AdvertisingId& advertisingId() {
    // Callers get a bare reference without ownership, so don't keep it across an
    // installAdvertisingId() call.
    if (const auto& service = installedAdvertisingId()) return *service;
    return advertisingIdStandIn();
}

void installAdvertisingId(std::shared_ptr<AdvertisingId> service) {
    installedAdvertisingId() = std::move(service);
}

}  // namespace platform
