// Where the configured season event stands in time.
#pragma once

#include <cstdint>

enum class SeasonEventStatus : int32_t { ComingSoon = 0, Available = 1, End = 2 };

class SeasonEventManager {
public:
    // By the server-corrected clock against the configured event's start and end: before the start (or
    // without an event or dates) ComingSoon, after the end End, Available from the start to the end
    // instants, both included.
    static SeasonEventStatus CheckSeasonEvent();
};
