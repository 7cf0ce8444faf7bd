// Helpers shared by the typed event operations of the game-event logger; not for features.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/SimpleLog.h"
#include "game/services/TkGameLog.h"

namespace tkgamelog {

// A text that may be absent: an absent one is a missing value, which drops the event at sending.
inline AnalyticsValue Text(const std::optional<std::string>& text) {
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

// True when the object is there; otherwise the refusal is logged.
template <class T>
bool Present(const T* object, std::string_view operation, std::string_view what) {
    if (object != nullptr) return true;
    SimpleLog::LogError(std::string(operation) + ": no " + std::string(what) + ", nothing sent");
    return false;
}

// The send of the typed events: both forwarding flags set.
inline void Send(const char* eventName, const AnalyticsValues* data) {
    TkGameLog::BaseLog(eventName, data, true, true);
}
inline void Send(const char* eventName, const AnalyticsValues& data) {
    Send(eventName, &data);
}
inline void Send(const std::string& eventName, const AnalyticsValues& data) {
    TkGameLog::BaseLog(eventName, &data, true, true);
}

}  // namespace tkgamelog
