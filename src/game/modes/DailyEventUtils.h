// The analytics of the daily-event runs (gold rush and boss raid played from the daily-event popup).
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/GameMode.h"

class DailyEventUtils {
public:
    // "daily_event_start" with "event_type" (the mode's member name), "start_by" ("free" or "ruby"),
    // "start_count", "max_count" and "total_start_count" (decimal texts), sent straight to analytics.
    static void LogTrackStartEvent(GameMode gameMode, const std::string& start_by, int32_t start_count,
                                   int32_t max_count, int32_t total_start_count);
    // "daily_event_end" with "event_type" (the mode's member name), "start_by" ("free" or "ruby"),
    // "start_count", "max_count", "total_start_count" (decimal texts) and "complete_type" ("win", "lose" or
    // "quit"), sent straight to analytics.
    static void LogTrackEndDailyEvent(GameMode gameMode, const std::string& start_by, int32_t start_count,
                                      int32_t max_count, int32_t total_start_count,
                                      const std::string& complete_type);
};
