// Daily-event analytics through the direct analytics send.
#include "game/modes/DailyEventUtils.h"

#include <string>

#include "game/services/TkGameLog.h"

namespace {

// Builds the five values shared by both events, so a run's start and end can be matched on the
// same keys. Counts are sent as text: 3 becomes "3".
AnalyticsParams runValues(GameMode gameMode, const std::string& start_by, int32_t start_count,
                          int32_t max_count, int32_t total_start_count) {
    AnalyticsParams data;
    data.set("event_type", EnumToString(gameMode));
    data.set("start_by", start_by);
    data.set("start_count", std::to_string(start_count));
    data.set("max_count", std::to_string(max_count));
    data.set("total_start_count", std::to_string(total_start_count));
    return data;
}

}  // namespace

// Sends the shared values as they are, since a run that is starting has no result yet.
void DailyEventUtils::LogTrackStartEvent(GameMode gameMode, const std::string& start_by, int32_t start_count,
                                         int32_t max_count, int32_t total_start_count) {
    TkGameLog::FirebaseLogEvent("daily_event_start",
                                runValues(gameMode, start_by, start_count, max_count, total_start_count));
}

void DailyEventUtils::LogTrackEndDailyEvent(GameMode gameMode, const std::string& start_by,
                                            int32_t start_count, int32_t max_count, int32_t total_start_count,
                                            const std::string& complete_type) {
    AnalyticsParams data = runValues(gameMode, start_by, start_count, max_count, total_start_count);
    // Added to this call's own set after the shared values, so the result appears only in the end
    // event and the start event keeps its five keys.
    data.set("complete_type", complete_type);
    TkGameLog::FirebaseLogEvent("daily_event_end", data);
}
