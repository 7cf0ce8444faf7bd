// The counters' shared sums and analytics report.
#include "game/quests/QuestCounters.h"

#include <algorithm>
#include <limits>

#include "game/core/SimpleLog.h"
#include "game/services/TkGameLog.h"

namespace QuestCounters {

// Provides the saturating addition and the analytics report behind the quest counters; neither
// function touches stored state, so callers read and write the counters themselves.
int32_t Added(int32_t point, int32_t addPoint) {
    // Widening before the addition keeps it from overflowing: 2147483000 + 1000 gives 2147484000,
    // which the clamp brings back to 2147483647.
    const int64_t sum = int64_t{point} + addPoint;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void LogAddScore(const char* eventName, const std::string& questType, int32_t score, int32_t currentScore,
                 int32_t questGoal) {
    const AnalyticsParams report{{"quest_type", questType},
                                 {"score", std::to_string(score)},
                                 {"current_score", std::to_string(currentScore)},
                                 {"quest_goal", std::to_string(questGoal)}};
    TkGameLog::FirebaseLogEvent(eventName, report);
    // The event has already been sent; only the printed copy depends on the log being enabled.
    if (!SimpleLog::Enabled()) return;
    OrderedJson printed = OrderedJson::object();
    for (const auto& [key, value] : report)
        printed[key] = value;
    SimpleLog::LogObject(printed);
}

}  // namespace QuestCounters
