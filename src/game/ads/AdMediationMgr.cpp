// The mediation facade over the MAX manager.
#include "game/ads/AdMediationMgr.h"

#include <utility>

#include "engine/log/Log.h"
#include "game/ads/MainThreadExecutor.h"
#include "game/ads/MaxLovinConfig.h"
#include "game/ads/TkAdUtils.h"
#include "platform/ads/AdMediation.h"

// Passes ad requests on to the single MaxLovinConfig instance, and the user id straight to the
// platform's mediation service. InitAds prepares the shared pieces in a fixed order; the show and
// reload calls hold no state of their own and return what the MAX manager answers.
void AdMediationMgr::InitAds() {
    // A 0 left by an ad that never reported back would keep the battle's pause settings shut.
    TkAdUtils::LogIntersFinish(1);
    // Comes before the SDK start, so the executor is already up when the first ad callback can
    // arrive.
    MainThreadExecutor::Initialize();
    engine::log::info("Init Ads Max Lovin");
    MaxLovinConfig::getInstance()->InitMaxSDK();
}

void AdMediationMgr::SetUserId(const std::string& userId) {
    platform::adMediation().setUserId(userId);
}

int32_t AdMediationMgr::GetMediationType() {
    return MAX_LOVIN;
}

bool AdMediationMgr::ShowMdRewardVideo(const std::string& place, std::function<void(bool)> completion,
                                       const AnalyticsValues*) {
    engine::log::debug("Show mediation ad MaxLovin");
    // The callback is moved away here and must not be used afterwards in this method.
    return MaxLovinConfig::getInstance()->ShowVideo(place, std::move(completion));
}

bool AdMediationMgr::ShowMdInterstitial(const std::string& place, std::function<void(bool)> completion) {
    engine::log::debug("Show mediation ad MaxLovin");
    return MaxLovinConfig::getInstance()->ShowInterstitial(place, std::move(completion));
}

void AdMediationMgr::CheckReloadInterstitial() {
    MaxLovinConfig::getInstance()->CheckReloadInterstitial();
}

void AdMediationMgr::CheckReloadRewardVideo() {
    MaxLovinConfig::getInstance()->CheckReloadRewardedVideo();
}
