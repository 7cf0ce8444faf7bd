// The player's battle-pass claims and task progress, kept in the progress record.
#pragma once

#include <cstdint>

#include "game/database/RecordFields.h"

struct PlayerBattlePassRewardData {
    int32_t RewardId = 0;
    int32_t IsComplete = 0;
    int32_t IsNormalClaimed = 0;
    int32_t IsPremiumClaimed = 0;

    static const RecordFields<PlayerBattlePassRewardData>& fields();
};

struct PlayerBattlePassTaskData {
    int32_t QuestId = 0;
    int32_t IsComplete = 0;
    int32_t IsClaimed = 0;
    int32_t Point = 0;

    static const RecordFields<PlayerBattlePassTaskData>& fields();
};
