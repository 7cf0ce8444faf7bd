// Holders of the beginner challenge's quests and milestone chests, assembled at run time from the challenge
// tables or, when those have no rows, read from the built-in assets; never stored with the progress.
#pragma once

#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/models/Challenge7DaysModels.h"

struct Challenge7DaysConfig {
    std::vector<Challenge7DaysModel> listModel;

    static const RecordFields<Challenge7DaysConfig>& fields();
};

struct Challenge7DaysRewardConfig {
    std::vector<Challenge7DaysRewardModel> listReward;

    static const RecordFields<Challenge7DaysRewardConfig>& fields();
};
