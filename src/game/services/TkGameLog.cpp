// Analytics calls kept as not sent until an analytics service is connected.
#include "game/services/TkGameLog.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"

namespace {

const engine::ResetEntry resetLastEventBound("last-event bound", engine::ResetStage::Settings,
                                             [] { TkGameLog::MAX_LAST_EVENT = 3; });

// Main thread only.
struct Unsent {
    std::vector<AnalyticsEvent> events;
    AnalyticsParams userProperties;
};

Unsent& unsent() {
    static Unsent state;
    return state;
}

// Said once per run at warning level, so the log shows that nothing reaches analytics.
void warnNoService() {
    static bool warned = false;
    if (warned) return;
    warned = true;
    engine::log::warn("No analytics service is connected: events and user properties are kept, not sent");
}

void keep(AnalyticsEvent event) {
    SimpleLog::LogEvent(event.name, event.parameters);
    warnNoService();
    engine::log::debug("Analytics event {} not sent: no analytics service", event.name);
    auto& events = unsent().events;
    if (events.size() >= TkGameLog::kMaxUnsentEvents) events.erase(events.begin());
    events.push_back(std::move(event));
}

}  // namespace

void TkGameLog::LogEvent(const std::string& eventName, const AnalyticsParams& customData) {
    keep({eventName, customData, false});
}

void TkGameLog::LogEvent(const std::string& eventName) {
    keep({eventName, {}, false});
}

void TkGameLog::LogRunStart(int32_t worldId) {
    AnalyticsParams data;
    data.set("world", std::to_string(worldId));
    LogEvent("run_start", data);
}

void TkGameLog::FirebaseLogEvent(const std::string& eventName, const AnalyticsParams& data) {
    keep({eventName, data, true});
}

void TkGameLog::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
    unsent().userProperties.set(key, value);
    warnNoService();
    engine::log::debug("Analytics user property {} = {} (not sent: no analytics service)", key, value);
}

void TkGameLog::CheckUserSegment(DBGameData&) {
    engine::log::warn("User segment not computed: the segment rules are not built; the stored one stays");
}

const std::vector<AnalyticsEvent>& TkGameLog::UnsentEvents() {
    return unsent().events;
}

const AnalyticsParams& TkGameLog::UserProperties() {
    return unsent().userProperties;
}

void TkGameLog::ClearUnsent() {
    unsent().events.clear();
    unsent().userProperties.clear();
}
