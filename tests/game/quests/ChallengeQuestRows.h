// Beginner-challenge quest rows for the challenge tests: a quest of a day with its kind and goal.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/records/QuestTables.h"

namespace challengerows {

inline std::shared_ptr<DBChallengePeriod> questRow(int32_t id, int32_t day, const char* type, int32_t goal) {
    auto row = std::make_shared<DBChallengePeriod>();
    row->id = id;
    row->quest_id = id;
    row->day = day;
    row->quest_type = type;
    row->quest_goal = goal;
    return row;
}

}  // namespace challengerows
