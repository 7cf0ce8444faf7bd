// What a daily, weekly or achievement row shows of its configuration row: the counter of its variable
// against its goal. Reading it also stores the player's record of the row as complete exactly when the
// counter reaches the goal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/records/QuestTables.h"

struct QuestRowProgress {
    std::string id;
    std::string name;  // the variable's name
    int32_t c = 0;     // its counter
    int32_t v = 0;     // the row's goal

    // Nothing without the cached game data.
    static std::optional<QuestRowProgress> Record(const DBDailyQuest& row);
    static std::optional<QuestRowProgress> Record(const DBWeeklyQuest& row);
    static std::optional<QuestRowProgress> Record(const DBGameAchievement& row);
};
