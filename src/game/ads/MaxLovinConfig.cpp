// The mediation SDK's loads, shows, event callbacks and revenue reports.
#include "game/ads/MaxLovinConfig.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/MainThreadExecutor.h"
#include "game/core/BuildConfigs.h"
#include "game/services/MyAdjust.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "platform/ads/AdMediation.h"

// Connects game code that asks for an ad with the mediation SDK's events. InitMaxSDK registers the
// listeners and starts the SDK; a show stores the caller's completion in its format's slot, and
// the hidden or display-failed event later takes it out on the main thread and answers it.
// Listeners touch the completion slots only through MainThreadExecutor, because the slots have no
// lock. The reward flag is the exception: it is atomic and written directly from the events.
// Revenue events take the same queue but need no manager.
std::atomic<bool> MaxLovinConfig::_isAdsRewarded{false};

namespace {

using platform::AdFormat;
using platform::AdInfo;

constexpr const char* kRevenueCurrency = "USD";

// The flag is static and outlives any one manager, so a reset has to clear it separately.
const engine::ResetEntry resetRewardFlag("ad reward flag", engine::ResetStage::Instances,
                                         [] { MaxLovinConfig::_isAdsRewarded = false; });

// Queued actions need the manager alive: its completions live on it.
engine::AliveCheck managerAlive() {
    // Looks the manager up when the action is due instead of holding a pointer, and uses the
    // lookup that never makes a manager, so a late event cannot bring one back.
    return [] { return MaxLovinConfig::getInstanceIfAny() != nullptr; };
}

// Takes the completion out of its slot on the main thread (the slot may be refilled by a later show).
std::function<void(bool)> take(std::function<void(bool)> MaxLovinConfig::*slot) {
    MaxLovinConfig* manager = MaxLovinConfig::getInstanceIfAny();
    if (manager == nullptr) return nullptr;
    std::function<void(bool)> done = std::move(manager->*slot);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly;
    // otherwise a later take could find something callable and answer twice.
    manager->*slot = nullptr;
    return done;
}

void finishVideo(bool earned) {
    // The slot is already empty when the completion runs, so the completion may start the next
    // show and its new completion stays in the slot.
    if (auto done = take(&MaxLovinConfig::m_OnVideoFinish)) done(earned);
}

void finishInterstitial(bool shown) {
    if (auto done = take(&MaxLovinConfig::m_OnInterstitialFinish)) done(shown);
}

// Attribution first, then the two analytics events; on the main thread, since analytics reads game state.
void reportRevenue(const AdInfo& info, const char* formatEvent) {
    MyAdjust::LogAdRevenue(info.revenue, kRevenueCurrency, info.networkName, info.adUnitIdentifier,
                           info.placement);
    const AnalyticsValues impression{{"ad_platform", "AppLovin"},
                                     {"ad_source", info.networkName},
                                     {"ad_unit_name", info.adUnitIdentifier},
                                     {"ad_format", info.adFormat},
                                     {"placement", info.placement},
                                     {"value", info.revenue},
                                     {"currency", kRevenueCurrency}};
    TkGameLog::BaseLog("ad_impression", &impression, true, true);
    const AnalyticsValues revenue{{"Placement", info.placement},
                                  {"Revenue", info.revenue},
                                  {"RevenuePrecision", info.revenuePrecision},
                                  {"NetworkName", info.networkName},
                                  {"AdUnitIdentifier", info.adUnitIdentifier},
                                  {"CreativeIdentifier", info.creativeIdentifier}};
    TkGameLog::BaseLog(formatEvent, &revenue, true, true);
}

void queueRevenue(const AdInfo& info, const char* formatEvent) {
    // The info is captured by value because the action runs after the SDK's callback has returned.
    // The event name is kept as a bare pointer, which holds because both callers pass string
    // literals. No alive check is given, as the report uses nothing of the manager and should go
    // out without it.
    MainThreadExecutor::ExecuteInUpdate([info, formatEvent] { reportRevenue(info, formatEvent); });
}

platform::AdListener interstitialListener() {
    platform::AdListener listener;
    listener.loaded = [](const std::string&, const AdInfo&) {
        engine::log::debug("OnInterstitialLoadedEvent");
    };
    listener.loadFailed = [](const std::string&, const std::string& error) {
        engine::log::debug("OnInterstitialLoadFailedEvent {}", error);
    };
    listener.displayed = [](const std::string&, const AdInfo&) {
        engine::log::debug("OnInterstitialDisplayedEvent");
    };
    listener.clicked = [](const std::string&, const AdInfo&) {
        engine::log::debug("OnInterstitialClickedEvent");
    };
    listener.hidden = [](const std::string&, const AdInfo&) {
        engine::log::debug("OnInterstitialHiddenEvent");
        MainThreadExecutor::ExecuteInUpdate(
            [] {
                // The completion runs before the next load is requested. The manager is then
                // looked up again, since the completion is foreign code and may have ended it.
                finishInterstitial(true);
                if (MaxLovinConfig* manager = MaxLovinConfig::getInstanceIfAny())
                    manager->RequestInterstitial();
            },
            managerAlive());
    };
    listener.displayFailed = [](const std::string&, const std::string& error, const AdInfo&) {
        engine::log::debug("OnInterstitialAdFailedToDisplayEvent {}", error);
        MainThreadExecutor::ExecuteInUpdate([] { finishInterstitial(false); }, managerAlive());
    };
    listener.revenuePaid = [](const std::string&, const AdInfo& info) {
        queueRevenue(info, "MAX_InterstitialAdRevenuePaid");
    };
    return listener;
}

platform::AdListener rewardedListener() {
    platform::AdListener listener;
    // Cleared right in the event and not through the queue: a queued clear would run a frame later
    // and could wipe a reward received in between.
    listener.displayed = [](const std::string&, const AdInfo&) { MaxLovinConfig::_isAdsRewarded = false; };
    listener.rewardReceived = [](const std::string&, const AdInfo&) {
        MaxLovinConfig::_isAdsRewarded = true;
        engine::log::debug("On video ad rewarded {}", MaxLovinConfig::_isAdsRewarded.load());
    };
    listener.hidden = [](const std::string&, const AdInfo&) {
        engine::log::debug("On video ad close {}", MaxLovinConfig::_isAdsRewarded.load());
        MainThreadExecutor::ExecuteInUpdate(
            [] {
                // Some networks grant the reward just after the close: the answer waits a moment.
                std::function<void(bool)> done = take(&MaxLovinConfig::m_OnVideoFinish);
                if (!done) return;
                // The completion has left its slot by now, so a show started during the wait does
                // not cancel it. The flag is read when the wait ends, not at the close: with the
                // default 0.3, an ad closed at 10.0 s whose reward arrives at 10.2 s is answered
                // true at about 10.3 s.
                const double wait = MyFirebase::GetRemoteConfigFloat(MyFirebase::IRS_RV_WAIT, 0.3f);
                engine::Scheduler::current().callDelayed(
                    wait, engine::TimeKind::Real,
                    [done = std::move(done)] { done(MaxLovinConfig::_isAdsRewarded.load()); });
            },
            managerAlive());
    };
    listener.displayFailed = [](const std::string&, const std::string& error, const AdInfo&) {
        engine::log::debug("On video ad display failed {}", error);
        // No wait here: an ad that failed to display has no late reward to expect, so the answer
        // is false as soon as the queue drains.
        MainThreadExecutor::ExecuteInUpdate([] { finishVideo(false); }, managerAlive());
    };
    listener.revenuePaid = [](const std::string&, const AdInfo& info) {
        queueRevenue(info, "MAX_RewardedAdRevenuePaid");
    };
    return listener;
}

}  // namespace

MaxLovinConfig* MaxLovinConfig::getInstance() {
    return SingletonObject<MaxLovinConfig>::getInstance(kObjectName);
}

void MaxLovinConfig::InitMaxSDK() {
    platform::AdMediation& sdk = platform::adMediation();
    if (!isInit) {
        isInit = true;
        const std::shared_ptr<const BuildConfigs> build = BuildConfigs::NullableInstance();
        if (!build) engine::log::warn("Ad unit ids missing: the build settings could not be read");
        adInterId = build ? build->MaxInterAndroid : std::string();
        sdk.setListener(AdFormat::Interstitial, interstitialListener());
        adRewardId = build ? build->MaxRewardAndroid : std::string();
        sdk.setListener(AdFormat::Rewarded, rewardedListener());
        // The listeners and this handler are set before initialize() below, so the first events
        // already find them. The ids are captured by value, so the handler reads nothing from the
        // manager, whatever thread it runs on and whether or not the manager still lives.
        sdk.setInitializedHandler([inter = adInterId, reward = adRewardId] {
            platform::AdMediation& mediation = platform::adMediation();
            mediation.load(AdFormat::Interstitial, inter);
            mediation.load(AdFormat::Rewarded, reward);
        });
    }
    sdk.initialize();
}

void MaxLovinConfig::LoadAds() {
    LoadInterstitial();
    LoadRewardedAd();
}

void MaxLovinConfig::LoadInterstitial() {
    platform::adMediation().load(AdFormat::Interstitial, adInterId);
}

void MaxLovinConfig::LoadRewardedAd() {
    platform::adMediation().load(AdFormat::Rewarded, adRewardId);
}

bool MaxLovinConfig::IsLoadedInterstitial() {
    if (!platform::adMediation().isReady(AdFormat::Interstitial, adInterId)) RequestInterstitial();
    // Readiness is asked again after the request, so the answer reflects the state now and not the
    // one that led to the request. A load still under way gives false.
    return platform::adMediation().isReady(AdFormat::Interstitial, adInterId);
}

bool MaxLovinConfig::IsReadyVideo() {
    return platform::adMediation().isReady(AdFormat::Rewarded, adRewardId);
}

void MaxLovinConfig::RequestInterstitial() {
    // A load error must not escape from here: this also runs inside the queued close action and
    // inside IsLoadedInterstitial, where failing to preload is no reason to stop the caller.
    try {
        LoadInterstitial();
    } catch (const std::exception& e) {
        engine::log::warn("{}", e.what());
    }
}

void MaxLovinConfig::cancelEarlier(std::function<void(bool)>& slot) {
    // Moved to a local and the slot cleared before the call, because the earlier completion may
    // start a show of its own and fill the same slot.
    std::function<void(bool)> earlier = std::move(slot);
    slot = nullptr;
    if (earlier) earlier(false);
}

bool MaxLovinConfig::ShowInterstitial(const std::string& location, std::function<void(bool)> callback) {
    // Comes before the new callback is stored; the other way round, the new callback would be the
    // one answered false.
    cancelEarlier(m_OnInterstitialFinish);
    try {
        LoadInterstitial();
        // Stored before show(), so that an event raised during the show already has a completion
        // to answer.
        m_OnInterstitialFinish = std::move(callback);
        if (IsLoadedInterstitial()) {
            platform::adMediation().show(AdFormat::Interstitial, adInterId, location);
            return true;
        }
    } catch (const std::exception& e) {
        engine::log::warn("Error MaxLovin show inter video: {}", e.what());
    }
    // With no ad ready, the completion just stored is taken out and gets false here, before the
    // caller sees the return value.
    finishInterstitial(false);
    return false;
}

bool MaxLovinConfig::ShowVideo(const std::string& location, std::function<void(bool)> onFinishVideo) {
    cancelEarlier(m_OnVideoFinish);
    m_OnVideoFinish = std::move(onFinishVideo);
    try {
        LoadRewardedAd();
        if (IsReadyVideo()) {
            platform::adMediation().show(AdFormat::Rewarded, adRewardId, location);
            return true;
        }
    } catch (const std::exception& e) {
        // The caller learns of the failure from the answer; the completion is dropped unanswered.
        engine::log::warn("Error MaxLovin show video: {}", e.what());
        m_OnVideoFinish = nullptr;
        return false;
    }
    // The caller hears of a missing ad twice, through the completion and through the return value,
    // so it should act on only one of them.
    finishVideo(false);
    return false;
}

bool MaxLovinConfig::CheckReloadInterstitial() {
    try {
        if (!platform::adMediation().isReady(AdFormat::Interstitial, adInterId)) LoadInterstitial();
    } catch (const std::exception& e) {
        engine::log::warn("{}", e.what());
    }
    // The result says nothing about readiness or about a failed load; ask IsLoadedInterstitial for
    // that.
    return true;
}

bool MaxLovinConfig::CheckReloadRewardedVideo() {
    try {
        if (!IsReadyVideo()) LoadRewardedAd();
    } catch (const std::exception& e) {
        engine::log::warn("{}", e.what());
    }
    // As with the interstitial check, true does not mean an ad is ready; IsReadyVideo tells that.
    return true;
}
