// Ad reload requests without an ad mediation service.
#include "game/ads/AdMediationMgr.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "platform/ads/AdMediation.h"

namespace {

struct Requests {
    int32_t interstitial = 0;
    int32_t rewardVideo = 0;
};

Requests& requests() {
    static Requests counts;
    static const engine::ResetEntry reset("ad reload requests", engine::ResetStage::Instances,
                                          [] { counts = {}; });
    return counts;
}

}  // namespace

void AdMediationMgr::InitAds() {
    platform::AdMediation& mediation = platform::adMediation();
    if (mediation.initialized()) return;
    mediation.initialize();
    engine::log::info("Ad mediation initialised");
}

void AdMediationMgr::SetUserId(const std::string& userId) {
    platform::adMediation().setUserId(userId);
}

int32_t AdMediationMgr::GetMediationType() {
    return 2;
}

bool AdMediationMgr::ShowMdRewardVideo(const std::string& placement, std::function<void(bool)> onClosed) {
    platform::AdMediation& mediation = platform::adMediation();
    if (mediation.rewardedReady()) {
        engine::Scheduler* mainThread = &engine::Scheduler::current();
        const bool shown = mediation.showRewarded(placement, [mainThread, onClosed](bool earned) {
            mainThread->postToMainThread([onClosed, earned] {
                if (onClosed) onClosed(earned);
            });
        });
        if (shown) return true;
        engine::log::warn("Rewarded ad \"{}\" could not be shown", placement);
    }
    CheckReloadRewardVideo();
    if (onClosed) onClosed(false);
    return false;
}

void AdMediationMgr::CheckReloadInterstitial() {
    ++requests().interstitial;
    engine::log::warn("Interstitial not loaded: no ad mediation service on this platform");
}

void AdMediationMgr::CheckReloadRewardVideo() {
    ++requests().rewardVideo;
    engine::log::warn("Rewarded ad not loaded: no ad mediation service on this platform");
}

int32_t AdMediationMgr::InterstitialReloadRequests() {
    return requests().interstitial;
}

int32_t AdMediationMgr::RewardVideoReloadRequests() {
    return requests().rewardVideo;
}
