// The server-corrected clock.
#pragma once

#include <utility>

#include "engine/time/DateTime.h"

class MyTimeManager {
public:
    // (synced, now): local time plus the server offset once synchronised, else (false, local time). No server
    // time is loaded yet, so this is the local clock, reported as not synced.
    static std::pair<bool, engine::DateTime> GetTimeNow();
};
