// The game-event logger and analytics user properties.
#pragma once

#include <string>

struct DBGameData;

// Analytics event names.
struct TkGameLogCode {
    static constexpr const char* show_ask_internet = "aski";  // the connection message was shown
};

class TkGameLog {
public:
    // Logs an analytics event without data. No analytics service is connected yet: the event is logged at
    // debug level and not sent.
    static void LogEvent(const std::string& eventName);
    // Sets an analytics user property. No analytics service is connected yet: the property is logged at
    // debug level and not sent.
    static void SetFirebaseUserProperty(const std::string& key, const std::string& value);
    // Computes the player's user segment into the progress record and reports it. The segment rules are
    // not built yet: the stored segment is left as it is.
    static void CheckUserSegment(DBGameData& gameData);
};
