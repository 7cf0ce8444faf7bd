// The game-event logger and analytics user properties. No analytics service is connected yet: events and
// properties are kept in memory as not sent (the later sender drains them), logged at debug level, with one
// warning per run that nothing is sent.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"

struct DBGameData;

using AnalyticsParams = OrderedMap<std::string, std::string>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams parameters;
    bool firebase = false;  // sent to the analytics service alone rather than through the logger's table
};

class TkGameLog {
public:
    // How many unsent events are kept; older ones are dropped first.
    static constexpr size_t kMaxUnsentEvents = 256;
    // How many recent events the last-event text holds; set from the remote configuration.
    static inline std::atomic<int32_t> MAX_LAST_EVENT{3};

    // Logs an analytics event with its parameters in their order.
    static void LogEvent(const std::string& eventName, const AnalyticsParams& customData);
    static void LogEvent(const std::string& eventName);
    // "run_start" with "world" = the world id.
    static void LogRunStart(int32_t worldId);
    // An event for the analytics service alone.
    static void FirebaseLogEvent(const std::string& eventName, const AnalyticsParams& data);
    // Sets an analytics user property; the last value of each key is kept.
    static void SetFirebaseUserProperty(const std::string& key, const std::string& value);
    // Computes the player's user segment into the progress record and reports it. The segment rules are
    // not built yet: the stored segment is left as it is.
    static void CheckUserSegment(DBGameData& gameData);

    // Events logged and not sent, oldest first.
    static const std::vector<AnalyticsEvent>& UnsentEvents();
    static const AnalyticsParams& UserProperties();
    static void ClearUnsent();
};
