// Covers the ad mediation's initialisation and user id over the platform stand-in, which never fills an ad.
#include <gtest/gtest.h>

#include "engine/core/ResetRegistry.h"
#include "game/ads/AdMediationMgr.h"
#include "platform/ads/AdMediation.h"

namespace {

// Resets the process state on both sides of the test, because the mediation is process-wide: an
// earlier initialisation would fail the first check, and this one would carry over to later tests.
class AdMediationInitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }
};

TEST_F(AdMediationInitTest, InitAdsInitialisesOnceAndTheUserIdIsKept) {
    EXPECT_FALSE(platform::adMediation().initialized());
    AdMediationMgr::InitAds();
    AdMediationMgr::InitAds();
    EXPECT_TRUE(platform::adMediation().initialized());
    AdMediationMgr::SetUserId("1042");
    EXPECT_EQ(platform::adMediation().userId(), "1042");
    EXPECT_FALSE(platform::adMediation().interstitialReady());
    EXPECT_FALSE(platform::adMediation().rewardedReady());
    AdMediationMgr::CheckReloadInterstitial();
    // The two InitAds calls leave this count alone; the single check, made while no interstitial
    // is ready, brings it to 1.
    EXPECT_EQ(AdMediationMgr::InterstitialReloadRequests(), 1);
}

}  // namespace
