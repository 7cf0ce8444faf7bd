// The claim of a reward-track chest. It re-checks the chest, sets its claimed flag and grants its rewards
// in one commit with the grant's rows and their uploads, so a second tap or a stop while the reward shows
// never pays twice. The bar shows what it returns.
#pragma once

#include <memory>
#include <string>

#include "game/database/records/MiniEventTables.h"

struct BaseRewardData;

namespace MiniEventChestClaim {

// "mini_event_<member name>_reward", the grant's source.
std::string RewardSource(MiniEventType type);

// The chest's rewards, when the event is open, the row is a "Progress" chest of the event, the event
// points reach its goal and it is unclaimed; then the game-data upload is queued too. Null otherwise, and
// when the commit failed (nothing of the claim is then kept).
std::shared_ptr<BaseRewardData> ClaimChest(MiniEventType type, const DBMiniEventReward& row);

}  // namespace MiniEventChestClaim
