// The attribution stand-in of the desktop build.
#include "platform/attribution/Attribution.h"

#include <stdexcept>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "platform/ads/AdvertisingId.h"

namespace platform {
namespace {

// Keeps a record of what the game reports for attribution and sends nothing out. Starts, events,
// ad revenue and the push token count go into members guarded by mutex_, and the getters return
// copies made under that lock. Logging and the attribution handler run after the lock is released.
// deliverAttribution() calls the handler kept by the latest start(), and the advertising id query
// runs through adIdCall. A second mutex guards which service attribution() hands out.
struct Installed {
    std::mutex mutex;
    std::shared_ptr<Attribution> service;
};

Installed& installed() {
    static Installed state;
    return state;
}

std::string parametersText(const AttributionParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // Empty text marks the first pair, so no separator leads. Order and repeated keys are
        // kept: a=1 then a=2 gives "a=1, a=2".
        if (!text.empty()) text += ", ";
        text += key + "=" + value;
    }
    return text;
}

// The advertising-id stand-in's answer, taken at once.
std::string heldAdvertisingId() {
    bool answered = false;
    std::string identifier;
    std::string error;
    advertisingId().requestAdvertisingIdentifier(
        [&](const std::string& id, bool /*trackingEnabled*/, const std::string& failure) {
            answered = true;
            identifier = id;
            error = failure;
        });
    // This check comes first because an unanswered request also leaves error empty, and would
    // otherwise pass as a success with an empty id.
    if (!answered) throw std::runtime_error("no advertising identifier on this platform");
    if (!error.empty()) throw std::runtime_error(error);
    return identifier;
}

}  // namespace

void AttributionStandIn::start(const AttributionConfig& config) {
    AttributionStart kept;
    // The token and the app secret are reduced to whether they were given, so starts() can be
    // printed or compared without exposing them.
    kept.hasAppToken = !config.appToken.empty();
    kept.environment = config.environment;
    kept.allowSuppressLogLevel = config.allowSuppressLogLevel;
    kept.logLevel = config.logLevel;
    kept.sendInBackground = config.sendInBackground;
    kept.eventBufferingEnabled = config.eventBufferingEnabled;
    kept.delayStartSeconds = config.delayStartSeconds;
    kept.attributionReceiverName = config.attributionReceiverName;
    kept.hasAttributionHandler = static_cast<bool>(config.attributionChanged);
    kept.hasAppSecret = config.appSecret.has_value();
    {
        std::lock_guard lock(mutex_);
        starts_.push_back(kept);
        // Each start replaces the handler, even with an empty one: after a second start without a
        // handler, deliverAttribution() returns false although starts() holds two entries.
        handler_ = config.attributionChanged;
    }
    engine::log::debug("attribution stand-in: start (production {}, delay {}s, app secret {})",
                       config.environment == AttributionEnvironment::Production,
                       engine::formatShortest(config.delayStartSeconds), kept.hasAppSecret ? "set" : "none");
}

void AttributionStandIn::trackEvent(const AttributionEvent& event) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    // The arguments are built before debug() is entered, so the level is checked first to spare
    // joining the parameters for nothing. The event's own token is left out of the line.
    if (engine::log::enabled(engine::log::Level::Debug))
        engine::log::debug("attribution stand-in: event [{}] partner [{}]{}",
                           parametersText(event.callbackParameters), parametersText(event.partnerParameters),
                           event.revenue
                               ? " revenue " + engine::formatShortest(*event.revenue) + " " + event.currency
                               : std::string());
}

void AttributionStandIn::trackAdRevenue(const AttributionAdRevenue& adRevenue) {
    {
        std::lock_guard lock(mutex_);
        adRevenues_.push_back(adRevenue);
    }
    engine::log::debug("attribution stand-in: ad revenue {} {} {} from {} ({}, {})", adRevenue.source,
                       adRevenue.revenue ? engine::formatShortest(*adRevenue.revenue) : std::string("none"),
                       adRevenue.currency, adRevenue.network, adRevenue.unit, adRevenue.placement);
}

engine::Task<std::string> AttributionStandIn::getGoogleAdId() {
    return adIdCall.run("getGoogleAdId", [] { return heldAdvertisingId(); });
}

void AttributionStandIn::setPushToken(const std::string& /*token*/) {
    {
        std::lock_guard lock(mutex_);
        // Just the count changes; the parameter is unnamed, so the token can reach neither the
        // record nor the log.
        ++pushTokens_;
    }
    engine::log::debug("attribution stand-in: push token set");
}

bool AttributionStandIn::deliverAttribution(const std::optional<AttributionRecord>& attribution) {
    AttributionChangedHandler handler;
    {
        std::lock_guard lock(mutex_);
        // The handler is copied under the lock and called after it is released. mutex_ is not
        // recursive, so a handler that calls trackEvent() or start() would otherwise lock it twice
        // on one thread.
        handler = handler_;
    }
    if (!handler) return false;
    handler(attribution);
    return true;
}

std::vector<AttributionStart> AttributionStandIn::starts() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the guard unlocks, so the caller can walk it while other threads go
    // on recording.
    return starts_;
}

std::vector<AttributionEvent> AttributionStandIn::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<AttributionAdRevenue> AttributionStandIn::adRevenues() const {
    std::lock_guard lock(mutex_);
    return adRevenues_;
}

int AttributionStandIn::pushTokens() const {
    std::lock_guard lock(mutex_);
    return pushTokens_;
}

void AttributionStandIn::reset() {
    // adIdCall is not guarded by mutex_, and it is reset before the lock is taken, so nothing it
    // sets off runs with the lock held.
    adIdCall.reset();
    std::lock_guard lock(mutex_);
    starts_.clear();
    handler_ = nullptr;
    events_.clear();
    adRevenues_.clear();
    pushTokens_ = 0;
}

AttributionStandIn& attributionStandIn() {
    static AttributionStandIn standIn;
    static const engine::ResetEntry reset("attribution stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Attribution& attribution() {
    {
        Installed& state = installed();
        std::lock_guard lock(state.mutex);
        if (state.service) return *state.service;
    }
    return attributionStandIn();
}

void installAttribution(std::shared_ptr<Attribution> service) {
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    state.service = std::move(service);
}

}  // namespace platform
