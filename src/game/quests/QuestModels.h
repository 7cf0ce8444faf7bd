// Plain copyable records of a quest's goal and of an achievement's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Holds quest goals and achievement state as plain values, where an unset optional differs from an
// empty text.
struct DailyQuestModel {
    std::optional<std::string> questId;
    std::optional<std::string> variable;
    int32_t goalPoint = 0;

    // Copies the strings by value, so changing the clone leaves the source as it was.
    DailyQuestModel Clone() const { return *this; }
};

struct WeeklyQuestModel {
    std::optional<std::string> questId;
    std::optional<std::string> variable;
    int32_t goalPoint = 0;

    WeeklyQuestModel Clone() const { return *this; }
};

struct GameAchievementModel {
    std::optional<std::string> questId;
    int32_t m_IsComplete = 0;
    int32_t m_IsClaimed = 0;

    GameAchievementModel Clone() const { return *this; }
};
