// One quest and one milestone chest of the beginner 7-day challenge, as the challenge rules assemble them
// from the challenge tables or the built-in assets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/database/records/ItemRewardData.h"

struct Challenge7DaysModel {
    std::optional<std::string> c_uid;  // the configured quest id as decimal text: the key of its state
    int32_t day = 0;                   // the challenge day on which it opens, 1 to 7
    ChallengeQuestType quest_type{};
    int32_t quest_goal = 0;
    int32_t token = 0;  // challenge points paid on claim
    int32_t ruby = 0;
    std::optional<std::vector<int32_t>> list_value;  // CLEAR_CHAPTER: world, level, chapter

    static const RecordFields<Challenge7DaysModel>& fields();
};

struct Challenge7DaysRewardModel {
    std::optional<std::string> c_uid;  // the chest's index as decimal text
    int32_t index = 0;                 // the key of its claimed flag
    int32_t token = 0;                 // challenge points needed
    int32_t show_reward = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;

    static const RecordFields<Challenge7DaysRewardModel>& fields();
};
