// The test-ad mode of the desktop's ad mediation.
#include "platform/ads/SandboxAdMediation.h"

#include <utility>

#include "engine/log/Log.h"

namespace platform {
namespace {

const char* sandboxFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "REWARDED" : "INTER";
}

}  // namespace

SandboxAdMediation::SandboxAdMediation(TestAdPresenter presenter, double countdownSeconds)
    : presenter_(std::move(presenter)), countdownSeconds_(countdownSeconds) {}

void SandboxAdMediation::initialize() {
    // Set before the handler runs, so a handler that asks initialized() already gets true.
    state_->initialized = true;
    engine::log::info("Ads sandbox: test ads only, every load fills at once");
    // Copied: the handler may set another.
    const std::function<void()> handler = state_->initializedHandler;
    if (handler) handler();
}

bool SandboxAdMediation::initialized() const {
    return state_->initialized;
}

void SandboxAdMediation::setInitializedHandler(std::function<void()> handler) {
    state_->initializedHandler = std::move(handler);
}

void SandboxAdMediation::setUserId(const std::string& userId) {
    state_->userId = userId;
}

std::string SandboxAdMediation::userId() const {
    return state_->userId;
}

void SandboxAdMediation::setListener(AdFormat format, AdListener listener) {
    state_->of(format).listener = std::move(listener);
}

void SandboxAdMediation::load(AdFormat format, const std::string& adUnitId) {
    FormatState& s = state_->of(format);
    // Set before the event is sent, so a loaded handler can call isReady() or show() straight
    // away.
    s.loaded = true;
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = sandboxFormatName(format);
    // Copied because a handler may call setListener(), which would replace the stored function
    // while it is still running.
    const AdListener listener = s.listener;
    if (listener.loaded) listener.loaded(adUnitId, info);
}

// The unit id is ignored: there is one flag per format, so after loading unit "a", unit "b" of
// that format is ready as well.
bool SandboxAdMediation::isReady(AdFormat format, const std::string&) const {
    return state_->of(format).loaded;
}

void SandboxAdMediation::show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    FormatState& s = state_->of(format);
    AdInfo info;
    info.placement = placement;
    info.revenuePrecision = "exact";
    info.networkName = "Sandbox";
    info.adUnitIdentifier = adUnitId;
    info.creativeIdentifier = "sandbox-test-ad";
    info.adFormat = sandboxFormatName(format);
    const AdListener listener = s.listener;
    // The first reason that applies is the one reported. A refusal returns before the flags
    // change, so an ad loaded while another is on screen stays loaded for a later show.
    const char* refusal = !s.loaded     ? "no ad loaded"
                          : s.onScreen  ? "an ad of this format is already on screen"
                          : !presenter_ ? "no test-ad screen installed"
                                        : nullptr;
    if (refusal != nullptr) {
        engine::log::warn("Ads sandbox: {} ad \"{}\" not shown: {}", info.adFormat, placement, refusal);
        if (listener.displayFailed) listener.displayFailed(adUnitId, refusal, info);
        return;
    }
    // Both flags change before any handler or the presenter runs. A load made from the displayed
    // handler therefore survives, as nothing later in this call clears it.
    s.loaded = false;
    s.onScreen = true;
    engine::log::info("Ads sandbox: showing a test {} ad for \"{}\"", info.adFormat, placement);
    if (listener.displayed) listener.displayed(adUnitId, info);
    TestAd ad;
    ad.format = format;
    ad.placement = placement;
    ad.countdownSeconds = countdownSeconds_;
    // Held weakly, so a presenter that keeps the callback doesn't keep the state alive after the
    // service is destroyed.
    const std::weak_ptr<State> weak = state_;
    // On the heap because std::function may be copied: the copies share this one flag. A repeated
    // close can then neither send a second reward nor clear onScreen for an ad shown later.
    auto reported = std::make_shared<bool>(false);
    presenter_(ad, [weak, format, adUnitId, info, reported](bool watched) {
        if (*reported) return;
        *reported = true;
        closedAd(weak, format, adUnitId, info, watched);
    });
}

void SandboxAdMediation::closedAd(const std::weak_ptr<State>& weak, AdFormat format,
                                  const std::string& adUnitId, const AdInfo& info, bool watched) {
    // The locked pointer keeps the state alive until this returns, even if a handler below
    // destroys the service.
    const std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    FormatState& s = state->of(format);
    // Cleared before the events, so a hidden handler can load and show the next ad without being
    // refused.
    s.onScreen = false;
    // An interstitial is not rewarded even when watched is true, so it sends only hidden. A
    // rewarded ad closed with watched false also sends only hidden, and the log says "early, no
    // reward".
    const bool rewarded = format == AdFormat::Rewarded && watched;
    engine::log::info("Ads sandbox: test {} ad for \"{}\" closed{}", info.adFormat, info.placement,
                      format == AdFormat::Rewarded ? (rewarded ? ", rewarded" : " early, no reward") : "");
    const AdListener listener = s.listener;
    if (rewarded && listener.rewardReceived) listener.rewardReceived(adUnitId, info);
    if (listener.hidden) listener.hidden(adUnitId, info);
}

void SandboxAdMediation::showMediationDebugger() {
    engine::log::info("Ads sandbox: no mediation debugger, only test ads");
}

bool SandboxAdMediation::onScreen(AdFormat format) const {
    return state_->of(format).onScreen;
}

}  // namespace platform
