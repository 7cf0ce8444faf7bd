// What reached the analytics stand-in, read once the logger's worker has handled every event handed to it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/services/TkGameLog.h"
#include "platform/analytics/Analytics.h"

namespace sentanalytics {

using Event = platform::AnalyticsStandIn::LoggedEvent;

inline std::vector<Event> Events() {
    EXPECT_TRUE(TkGameLog::WaitUntilSent(10)) << "the analytics worker did not finish";
    return platform::analyticsStandIn().events();
}

inline bool Logged(const std::string& name) {
    for (const Event& event : Events())
        if (event.name == name) return true;
    return false;
}

// A text parameter as it stands, a number in the stand-in's text form; "<unset>" when there is none.
inline std::string Param(const Event& event, const std::string& name) {
    for (const platform::AnalyticsParameter& parameter : event.parameters) {
        if (parameter.name != name) continue;
        if (const auto* text = std::get_if<std::string>(&parameter.value)) return *text;
        return platform::analyticsValueText(parameter.value);
    }
    return "<unset>";
}

// The parameters as texts, in order.
inline std::vector<std::pair<std::string, std::string>> Texts(const Event& event) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const platform::AnalyticsParameter& parameter : event.parameters)
        texts.emplace_back(parameter.name, Param(event, parameter.name));
    return texts;
}

// The last value sent of a user property; "<unset>" when none was.
inline std::string Property(const std::string& key) {
    return platform::analyticsStandIn().userProperty(key).value_or("<unset>");
}

// Lets the worker finish, then forgets what the stand-in kept.
inline void Clear() {
    TkGameLog::WaitUntilSent(10);
    platform::analyticsStandIn().clearRecords();
}

}  // namespace sentanalytics
