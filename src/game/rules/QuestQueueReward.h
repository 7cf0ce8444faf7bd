// The quest-line claim's grant through the reward engine.
#pragma once

#include <memory>

#include "game/database/records/QuestTables.h"

struct BaseRewardData;

namespace QuestQueueReward {

// Grants the row's rewards to the cached game data under "quest_queue" (not saved here); null without a
// row, game data or a grant.
std::shared_ptr<BaseRewardData> GetQuestReward(const std::shared_ptr<DBQuestQueue>& quest);

}  // namespace QuestQueueReward
