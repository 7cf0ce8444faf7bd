// What the daily, weekly and achievement counters share: their sums and their analytics report.
#pragma once

#include <cstdint>
#include <string>

namespace QuestCounters {

// `point` + `addPoint`, held within the int range.
int32_t Added(int32_t point, int32_t addPoint);

// The event `eventName` with the texts "quest_type", "score", "current_score" and "quest_goal", also
// printed to the test-mode log.
void LogAddScore(const char* eventName, const std::string& questType, int32_t score, int32_t currentScore,
                 int32_t questGoal);

}  // namespace QuestCounters
