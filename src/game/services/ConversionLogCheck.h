// Conversion milestones: listed events are counted per device across launches in the stored preferences
// ("log_" + event name), and reaching a listed count logs the event name + "_x" + count once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/TkGameLog.h"

struct EventCheck {
    std::string event_name;
    int32_t event_count = 0;
};

class ConversionLogCheck {
public:
    // One pair per count that produces a derived event, in the fixed order.
    static const std::vector<EventCheck>& list_conversion_event();

    // On the logging thread, after the event was handed to the worker. Errors reach the caller (the
    // logger's send path catches them).
    static void CheckEvent(const std::string& eventName, const AnalyticsValues& data);
    // The event's new count, or 0 (and nothing stored) when it is not listed.
    static int32_t CheckCount(const std::string& eventName);
};
