// The reachability service: the stand-in's settable state and replacing the service.
#include <gtest/gtest.h>

#include "platform/reachability/Reachability.h"

namespace {

using platform::NetworkReachability;

class FixedReachability final : public platform::Reachability {
public:
    NetworkReachability current() const override { return NetworkReachability::ReachableViaLocalAreaNetwork; }
};

TEST(ReachabilityTest, StandInReportsWhatItWasToldAndStartsOffline) {
    // A fresh instance is used, since the shared one may have been set earlier.
    EXPECT_EQ(platform::ReachabilityStandIn().current(), NetworkReachability::NotReachable);
    platform::reachabilityStandIn().set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(platform::reachability().current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    EXPECT_EQ(platform::reachability().current(), NetworkReachability::NotReachable);
}

TEST(ReachabilityTest, AnInstalledServiceReplacesTheStandIn) {
    platform::installReachability(std::make_shared<FixedReachability>());
    EXPECT_EQ(platform::reachability().current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    platform::installReachability(nullptr);
    EXPECT_EQ(&platform::reachability(), &platform::reachabilityStandIn());
}

}  // namespace
