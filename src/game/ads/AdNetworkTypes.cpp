// The network descriptions' names and order.
#include "game/ads/AdNetworkTypes.h"

#include <cmath>

// Names a network by its type number, orders ad units by weight and answers that no network has
// its own controller.
std::string MyAdType::GetNetWorkName() const {
    switch (adType) {
        case ADMOB:
            return "admob";
        case UNITY:
            return "unity";
        case IRONSOURCE:
            return "ironsource";
        case APPLOVIN:
            return "applovin";
        case FACEBOOK:
            return "facebook";
        default:
            return "null";
    }
}

int32_t CompareAdType::Compare(const MyAdType& x, const MyAdType& y) {
    // Weights 0.5 for x and 0.75 for y give 250, which is positive, so y goes first.
    const double difference = (static_cast<double>(y.weight) - static_cast<double>(x.weight)) * 1000.0;
    return static_cast<int32_t>(std::trunc(difference));
}

IAdController* AdNetworkMgr::GetAdController(const MyAdType&) {
    return nullptr;
}
