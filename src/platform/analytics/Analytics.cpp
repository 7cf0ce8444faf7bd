// The analytics stand-in of the desktop build.
#include "platform/analytics/Analytics.h"

#include <algorithm>
#include <chrono>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"

namespace platform {
namespace {

// The mutex guards only the pointer; calls on the service itself run outside it.
struct Installed {
    std::mutex mutex;
    std::shared_ptr<Analytics> service;
};

Installed& installed() {
    static Installed state;
    return state;
}

// Joins the parameters in their given order: level as integer 3 and mode as text easy give
// level=3, mode="easy".
std::string parametersText(const AnalyticsParameters& parameters) {
    std::string text;
    for (const AnalyticsParameter& parameter : parameters) {
        if (!text.empty()) text += ", ";
        text += parameter.name + "=" + analyticsValueText(parameter.value);
    }
    return text;
}

}  // namespace

// Texts are quoted so that the text "3" can be told from the integer 3 in the log.
std::string analyticsValueText(const AnalyticsParameterValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) return engine::formatShortest(*real);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The caller must hold mutex_. The oldest message is removed as it is returned, so each queued
// failure is used for one call; an empty queue means the call may succeed.
std::optional<std::string> AnalyticsStandIn::takeFailure(std::deque<std::string>& queue) {
    if (queue.empty()) return std::nullopt;
    std::string message = std::move(queue.front());
    queue.pop_front();
    return message;
}

// The delay is read under the lock but slept without it, so a slow call doesn't block other
// threads from recording or reading.
void AnalyticsStandIn::waitCallDelay() const {
    double seconds = 0;
    {
        std::lock_guard lock(mutex_);
        seconds = callDelaySeconds_;
    }
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void AnalyticsStandIn::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    waitCallDelay();
    {
        std::lock_guard lock(mutex_);
        // A queued failure goes first and is used up even if the name has a lasting failure too.
        // With "a" queued and "b" set for event x, the first x fails with "a" and the next with
        // "b".
        std::optional<std::string> failure = takeFailure(eventFailures_);
        if (!failure) {
            const auto named = std::find_if(namedFailures_.begin(), namedFailures_.end(),
                                            [&name](const NamedFailure& f) { return f.name == name; });
            // When a name was registered more than once, the earliest message is used, since the
            // search stops at the first match.
            if (named != namedFailures_.end()) failure = named->message;
        }
        if (failure) {
            // Recorded before the throw, which skips both the storing and the debug line below: a
            // failed event appears in failedEvents() but not in events().
            failedEvents_.push_back(name);
            throw AnalyticsError(*failure);
        }
        // The oldest event goes before the new one is added, so the size never passes kKeptEvents:
        // the 1001st event pushes out the first.
        if (events_.size() >= kKeptEvents) events_.pop_front();
        events_.push_back(LoggedEvent{name, parameters, std::this_thread::get_id()});
    }
    // The level is checked first so that the parameter text isn't built for a line that would be
    // dropped. The lock is already released here.
    if (engine::log::enabled(engine::log::Level::Debug))
        engine::log::debug("Analytics event {} ({})", name, parametersText(parameters));
}

void AnalyticsStandIn::setUserProperty(const std::string& name, const std::string& value) {
    waitCallDelay();
    {
        std::lock_guard lock(mutex_);
        // Thrown before the list is touched, so a failed call leaves the property's former value
        // in place.
        if (std::optional<std::string> failure = takeFailure(propertyFailures_))
            throw AnalyticsError(*failure);
        const auto it = std::find_if(properties_.begin(), properties_.end(),
                                     [&name](const auto& entry) { return entry.first == name; });
        // An existing entry is overwritten where it stands, which keeps the order of first
        // setting: a=1, b=2, a=3 gives a=3, b=2.
        if (it != properties_.end())
            it->second = value;
        else
            properties_.emplace_back(name, value);
    }
    engine::log::debug("Analytics user property {} = \"{}\"", name, value);
}

void AnalyticsStandIn::setUserId(const std::string& id) {
    waitCallDelay();
    {
        std::lock_guard lock(mutex_);
        if (std::optional<std::string> failure = takeFailure(userIdFailures_)) throw AnalyticsError(*failure);
        userId_ = id;
    }
    // The id itself is left out of the log line.
    engine::log::debug("Analytics user id set");
}

void AnalyticsStandIn::setAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    // Only recorded: logEvent() doesn't consult it, so events are kept whatever the switch says.
    collectionEnabled_ = enabled;
}

std::vector<AnalyticsStandIn::LoggedEvent> AnalyticsStandIn::events() const {
    std::lock_guard lock(mutex_);
    return {events_.begin(), events_.end()};
}

size_t AnalyticsStandIn::eventCount() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

std::optional<std::string> AnalyticsStandIn::userProperty(const std::string& name) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : properties_)
        if (key == name) return value;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> AnalyticsStandIn::userProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

// None means no id was set since the start or the last clearing, which differs from an id set to
// an empty text.
std::optional<std::string> AnalyticsStandIn::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::optional<bool> AnalyticsStandIn::analyticsCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

std::vector<std::string> AnalyticsStandIn::failedEvents() const {
    std::lock_guard lock(mutex_);
    return failedEvents_;
}

void AnalyticsStandIn::failNextEvent(std::string message) {
    std::lock_guard lock(mutex_);
    eventFailures_.push_back(std::move(message));
}

void AnalyticsStandIn::failEventsNamed(std::string name, std::string message) {
    std::lock_guard lock(mutex_);
    namedFailures_.push_back(NamedFailure{std::move(name), std::move(message)});
}

void AnalyticsStandIn::failNextUserProperty(std::string message) {
    std::lock_guard lock(mutex_);
    propertyFailures_.push_back(std::move(message));
}

void AnalyticsStandIn::failNextUserId(std::string message) {
    std::lock_guard lock(mutex_);
    userIdFailures_.push_back(std::move(message));
}

void AnalyticsStandIn::setCallDelay(double seconds) {
    std::lock_guard lock(mutex_);
    callDelaySeconds_ = seconds;
}

void AnalyticsStandIn::clearRecords() {
    std::lock_guard lock(mutex_);
    events_.clear();
    failedEvents_.clear();
    properties_.clear();
    userId_.reset();
    collectionEnabled_.reset();
}

void AnalyticsStandIn::reset() {
    // Must come before the lock: clearRecords() takes the same mutex, and std::mutex can't be
    // locked twice by one thread.
    clearRecords();
    std::lock_guard lock(mutex_);
    eventFailures_.clear();
    namedFailures_.clear();
    propertyFailures_.clear();
    userIdFailures_.clear();
    callDelaySeconds_ = 0;
}

AnalyticsStandIn& analyticsStandIn() {
    // Declared before the reset entry, so it is destroyed after it. The lambda can name it without
    // a capture because it is static.
    static AnalyticsStandIn standIn;
    static const engine::ResetEntry reset("analytics stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Analytics& analytics() {
    Installed& state = installed();
    {
        // The lock covers only the lookup. The returned reference carries no ownership, so
        // replacing the service while another thread uses it could destroy it mid-call.
        std::lock_guard lock(state.mutex);
        if (state.service) return *state.service;
    }
    return analyticsStandIn();
}

void installAnalytics(std::shared_ptr<Analytics> service) {
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    // This may destroy the former service while the lock is held, so its destructor must not call
    // analytics() or installAnalytics().
    state.service = std::move(service);
}

}  // namespace platform
