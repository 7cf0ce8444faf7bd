// Analytics as the vendor service offers it: events with typed parameters in order, user properties, the
// user id and the collection switch, with the service's standard event and parameter names. Every call may
// come from any thread. The desktop build has no vendor: its stand-in keeps the newest events in memory and
// writes each to the debug log, so play needs no network; a test can make a call fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The service's own names.
struct AnalyticsNames {
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* EventCampaignDetails = "campaign_details";
    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* ParameterScreenClass = "screen_class";
    static constexpr const char* ParameterSource = "source";
    static constexpr const char* ParameterMedium = "medium";
    static constexpr const char* ParameterCampaign = "campaign";
    static constexpr const char* ParameterTerm = "term";
    static constexpr const char* ParameterContent = "content";
    static constexpr const char* ParameterGroupId = "group_id";
    static constexpr const char* ParameterCreativeName = "creative_name";
};

// A 64-bit integer, a double or a text.
using AnalyticsParameterValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsParameterValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// A call the service refused.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    // Parameters in the order given.
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
};

// The desktop stand-in; thread-safe. Events are kept newest last, at most kKeptEvents of them.
class AnalyticsStandIn final : public Analytics {
public:
    static constexpr size_t kKeptEvents = 1000;

    struct LoggedEvent {
        std::string name;
        AnalyticsParameters parameters;
        std::thread::id thread;  // the thread that logged it
    };

    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void setUserId(const std::string& id) override;
    void setAnalyticsCollectionEnabled(bool enabled) override;

    // Copies, taken under the lock.
    std::vector<LoggedEvent> events() const;
    size_t eventCount() const;
    // The last value set of a property; none when it was never set.
    std::optional<std::string> userProperty(const std::string& name) const;
    // Every property set, in the order of first setting.
    std::vector<std::pair<std::string, std::string>> userProperties() const;
    std::optional<std::string> userId() const;
    std::optional<bool> analyticsCollectionEnabled() const;
    // The events that failed, by name, in order.
    std::vector<std::string> failedEvents() const;

    // The next call of that kind fails with AnalyticsError(message); queued failures are used in order.
    void failNextEvent(std::string message);
    // Every event of that name fails, until reset.
    void failEventsNamed(std::string name, std::string message);
    void failNextUserProperty(std::string message);
    void failNextUserId(std::string message);
    // Every call waits this long first (none by default): a slow service.
    void setCallDelay(double seconds);
    // Back to a fresh stand-in: nothing kept, nothing scripted.
    void reset();
    // Forgets the events and properties kept; the script stays.
    void clearRecords();

private:
    struct NamedFailure {
        std::string name;
        std::string message;
    };

    void waitCallDelay() const;
    static std::optional<std::string> takeFailure(std::deque<std::string>& queue);

    mutable std::mutex mutex_;
    std::deque<LoggedEvent> events_;
    std::vector<std::string> failedEvents_;
    std::vector<std::pair<std::string, std::string>> properties_;
    std::optional<std::string> userId_;
    std::optional<bool> collectionEnabled_;
    std::deque<std::string> eventFailures_;
    std::vector<NamedFailure> namedFailures_;
    std::deque<std::string> propertyFailures_;
    std::deque<std::string> userIdFailures_;
    double callDelaySeconds_ = 0;
};

// A parameter value in the form the debug log shows it.
std::string analyticsValueText(const AnalyticsParameterValue& value);

// The service the game asks: by default the process-wide stand-in; installAnalytics replaces it and
// installAnalytics(nullptr) goes back to the stand-in. Install before any thread logs.
Analytics& analytics();
AnalyticsStandIn& analyticsStandIn();
void installAnalytics(std::shared_ptr<Analytics> service);

}  // namespace platform
