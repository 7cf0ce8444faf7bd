// The process-wide ad mediation service and its scripted stand-in.
#include "platform/ads/AdMediation.h"

#include <utility>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

// Holds the installed service. The first call also registers a reset entry, which drops the
// service at the Services stage, so adMediation() falls back to the scripted one afterwards.
std::shared_ptr<AdMediation>& installed() {
    static std::shared_ptr<AdMediation> service;
    static const engine::ResetEntry reset("installed ad mediation", engine::ResetStage::Services,
                                          [] { service.reset(); });
    return service;
}

const char* formatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "REWARDED" : "INTER";
}

}  // namespace

// Destroying a std::thread that is still joinable ends the process, so the event threads are
// joined first.
ScriptedAdMediation::~ScriptedAdMediation() {
    joinEventThreads();
}

void ScriptedAdMediation::initialize() {
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
        // The handler is copied under the lock but sent after it is released: send() takes mutex_
        // itself, and the handler may call back into this object.
        handler = initializedHandler_;
    }
    if (handler) send(std::move(handler));
}

bool ScriptedAdMediation::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void ScriptedAdMediation::setInitializedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    // Only stores the handler. One set after initialize() is not called until initialize() runs
    // again.
    initializedHandler_ = std::move(handler);
}

void ScriptedAdMediation::setUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

std::string ScriptedAdMediation::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void ScriptedAdMediation::setListener(AdFormat format, AdListener listener) {
    std::lock_guard lock(mutex_);
    state(format).listener = std::move(listener);
}

void ScriptedAdMediation::load(AdFormat format, const std::string& adUnitId) {
    AdListener listener;
    bool filled = false;
    {
        std::lock_guard lock(mutex_);
        FormatState& s = state(format);
        ++s.loads;
        // Counts down to the load that starts filling. After setReadyAfterLoads(format, 2) the
        // first load takes 2 to 1 and fails, the second takes 1 to 0 and fills, and the ones after
        // it keep filling.
        if (s.loadsUntilFill > 0 && --s.loadsUntilFill == 0) s.fills = true;
        filled = s.fills;
        if (filled) s.loaded = true;
        // The events go to the listener in place at the time of the call, even if it is replaced
        // before they are delivered.
        listener = s.listener;
    }
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = formatName(format);
    if (filled && listener.loaded)
        send([listener, adUnitId, info] { listener.loaded(adUnitId, info); });
    else if (!filled && listener.loadFailed)
        send([listener, adUnitId] { listener.loadFailed(adUnitId, "no fill"); });
}

// Readiness is kept per format; the ad unit id is ignored.
bool ScriptedAdMediation::isReady(AdFormat format, const std::string&) const {
    std::lock_guard lock(mutex_);
    return state(format).loaded;
}

void ScriptedAdMediation::show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdListener listener;
    Scripted scripted{AdShowOutcome::Watched, std::nullopt};
    bool loaded = false;
    {
        std::lock_guard lock(mutex_);
        FormatState& s = state(format);
        loaded = s.loaded;
        // Showing uses up the loaded ad whatever the outcome, so another load is needed before the
        // next show. The show is recorded below even when nothing was loaded.
        s.loaded = false;
        shows_.push_back({format, adUnitId, placement});
        // A scripted outcome is taken only when an ad was loaded, so a failed attempt leaves the
        // queue for the next show. With an empty queue the ad counts as watched, without revenue.
        if (loaded && !s.outcomes.empty()) {
            scripted = s.outcomes.front();
            s.outcomes.pop_front();
        }
        listener = s.listener;
    }
    AdInfo info;
    info.placement = placement;
    // The info carries 0 when no revenue was scripted, but revenuePaid depends on the optional
    // itself: it stays silent for none and does fire for a scripted 0.
    info.revenue = scripted.revenue.value_or(0.0);
    info.revenuePrecision = "exact";
    info.networkName = "StandIn";
    info.adUnitIdentifier = adUnitId;
    info.creativeIdentifier = "standin-creative";
    info.adFormat = formatName(format);
    if (!loaded) scripted.outcome = AdShowOutcome::DisplayFailed;
    // The info is stored before the events go out, so releaseShown() already works from inside the
    // displayed handler.
    if (scripted.outcome == AdShowOutcome::NeverCloses) {
        std::lock_guard lock(mutex_);
        state(format).held = info;
    }
    const bool rewarded = format == AdFormat::Rewarded;
    // A failed show reports displayFailed alone. Otherwise the order is displayed, revenuePaid,
    // rewardReceived, hidden, where the reward needs a watched ad of the rewarded format. An ad
    // that never closes stops after the revenue; releaseShown() sends the rest.
    send([listener, adUnitId, info, scripted, loaded, rewarded] {
        if (scripted.outcome == AdShowOutcome::DisplayFailed) {
            if (listener.displayFailed)
                listener.displayFailed(adUnitId, loaded ? "display failed" : "no ad loaded", info);
            return;
        }
        if (listener.displayed) listener.displayed(adUnitId, info);
        if (scripted.revenue && listener.revenuePaid) listener.revenuePaid(adUnitId, info);
        if (scripted.outcome == AdShowOutcome::NeverCloses) return;
        if (scripted.outcome == AdShowOutcome::Watched && rewarded && listener.rewardReceived)
            listener.rewardReceived(adUnitId, info);
        if (listener.hidden) listener.hidden(adUnitId, info);
    });
}

void ScriptedAdMediation::setReady(AdFormat format) {
    std::lock_guard lock(mutex_);
    FormatState& s = state(format);
    // The fill setting lasts, so later loads succeed as well. Clearing the countdown drops an
    // earlier setReadyAfterLoads().
    s.fills = true;
    s.loadsUntilFill = 0;
    s.loaded = true;
}

void ScriptedAdMediation::setNotReady(AdFormat format) {
    std::lock_guard lock(mutex_);
    FormatState& s = state(format);
    s.fills = false;
    s.loadsUntilFill = 0;
    s.loaded = false;
}

void ScriptedAdMediation::setReadyAfterLoads(AdFormat format, int32_t loads) {
    std::lock_guard lock(mutex_);
    FormatState& s = state(format);
    // A count of 0 or less means ready at once, the same state that setReady() leaves.
    s.fills = loads <= 0;
    s.loadsUntilFill = loads > 0 ? loads : 0;
    s.loaded = s.fills;
}

void ScriptedAdMediation::queueShow(AdFormat format, AdShowOutcome outcome, std::optional<double> revenue) {
    std::lock_guard lock(mutex_);
    state(format).outcomes.push_back({outcome, revenue});
}

void ScriptedAdMediation::setEventThread(EventThread thread) {
    std::lock_guard lock(mutex_);
    eventThread_ = thread;
}

bool ScriptedAdMediation::releaseShown(AdFormat format, bool rewarded) {
    AdListener listener;
    AdInfo info;
    {
        std::lock_guard lock(mutex_);
        FormatState& s = state(format);
        // Nothing is held unless a show ended as NeverCloses. The held info is cleared here, so a
        // second call for the same ad returns false and sends nothing.
        if (!s.held) return false;
        info = *s.held;
        s.held.reset();
        listener = s.listener;
    }
    const bool reward = rewarded && format == AdFormat::Rewarded;
    send([listener, info, reward] {
        // The reward comes before hidden, in the same order as in show(), and never for an
        // interstitial.
        if (reward && listener.rewardReceived) listener.rewardReceived(info.adUnitIdentifier, info);
        if (listener.hidden) listener.hidden(info.adUnitIdentifier, info);
    });
    return true;
}

void ScriptedAdMediation::joinEventThreads() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The list is taken out under the lock and joined without it, because the events on those
        // threads may need mutex_ to finish. This must not be called from one of those threads,
        // which would then be joining itself.
        workers.swap(workers_);
    }
    for (std::thread& worker : workers)
        if (worker.joinable()) worker.join();
}

int32_t ScriptedAdMediation::loads(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return state(format).loads;
}

std::vector<ScriptedAdMediation::Show> ScriptedAdMediation::shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

bool ScriptedAdMediation::holdsShown(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return state(format).held.has_value();
}

void ScriptedAdMediation::showMediationDebugger() {
    std::lock_guard lock(mutex_);
    ++debuggerShows_;
}

int32_t ScriptedAdMediation::mediationDebuggerShows() const {
    std::lock_guard lock(mutex_);
    return debuggerShows_;
}

void ScriptedAdMediation::clear() {
    // Joins before locking: running events finish against the old state, and joinEventThreads()
    // takes the lock itself.
    joinEventThreads();
    std::lock_guard lock(mutex_);
    initialized_ = false;
    userId_.clear();
    initializedHandler_ = nullptr;
    for (FormatState& s : formats_)
        s = FormatState{};
    eventThread_ = EventThread::Caller;
    shows_.clear();
    debuggerShows_ = 0;
}

// Runs the events on the calling thread, or on a new thread for each call. Events within one call
// keep their order, but on separate threads those of two calls may overlap.
void ScriptedAdMediation::send(std::function<void()> events) {
    std::unique_lock lock(mutex_);
    if (eventThread_ == EventThread::Caller) {
        // Released before the events run, so a listener can call load() or show() from inside its
        // callback.
        lock.unlock();
        events();
        return;
    }
    workers_.emplace_back(std::move(events));
}

ScriptedAdMediation& adMediationStandIn() {
    static ScriptedAdMediation standIn;
    static const engine::ResetEntry reset("ad mediation stand-in", engine::ResetStage::Services,
                                          [] { standIn.clear(); });
    return standIn;
}

AdMediation& adMediation() {
    // The reference does not share ownership: it is good only until another service is installed
    // or the reset drops this one, so callers should not keep it.
    if (const auto& service = installed()) return *service;
    return adMediationStandIn();
}

void installAdMediation(std::shared_ptr<AdMediation> service) {
    // Installing null brings the scripted service back into use.
    installed() = std::move(service);
}

}  // namespace platform
