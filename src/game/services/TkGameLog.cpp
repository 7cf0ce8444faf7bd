// Analytics calls, logged until an analytics service is connected.
#include "game/services/TkGameLog.h"

#include "engine/log/Log.h"

void TkGameLog::LogEvent(const std::string& eventName) {
    engine::log::debug("Analytics event {} (not sent: no analytics service)", eventName);
}

void TkGameLog::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
    engine::log::debug("Analytics user property {} = {} (not sent: no analytics service)", key, value);
}

void TkGameLog::CheckUserSegment(DBGameData&) {
    engine::log::debug("User segment not computed: no segment rules yet");
}
