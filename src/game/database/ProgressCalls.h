// What the progress record's operations ask of the features: a skill's shard requirement, a relic's owned
// attack and the progress of a quest-line row. The features install the answers at start-up; while a slot
// is empty no skill shows as enhanceable, relics add no attack and quest-line progress starts at 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/UpCall.h"

struct DBQuestQueue;
struct DBRelic;

namespace ProgressCalls {

// Shards the next enhance of the skill at `level` takes (0 at its maximum level).
inline constinit UpCall<int32_t(const std::string& namecode, int32_t level)> SkillShardRequire;
// The owned attack of the relic row at `level`.
inline constinit UpCall<double(const std::shared_ptr<DBRelic>& row, int32_t level)> RelicOwnedAttack;
// The progress of the row's quest kind, computed from the current game data.
inline constinit UpCall<int32_t(const std::shared_ptr<DBQuestQueue>& row)> QuestQueueProgress;

}  // namespace ProgressCalls
