// The reward of a whack-a-mole game: the smash-point tier its score reaches, granted through the reward
// engine and stored with the new score total before anything is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/database/RecordList.h"
#include "game/database/records/MiniEventTables.h"

struct BaseRewardData;
struct OfferData;

namespace WhackAMoleSmashReward {

inline constexpr const char* kSource = "mini_event_whackamole_smash_point";

// The tier of a score among rows in table order: the row whose goal the score reaches and whose next row's
// goal it does not, the last row from its goal up. None without rows and for a score below the first goal.
std::optional<size_t> ChooseTier(const RecordList<DBMiniEventReward>& tiers, int32_t score);

struct Grant {
    std::shared_ptr<OfferData> offer;       // what the tier gives; empty for no tier
    std::shared_ptr<BaseRewardData> grant;  // what was granted; null when nothing could be stored
    int32_t totalPoint = 0;                 // the score total after this game
};

// Grants the score's tier and adds the score to the whack-a-mole total, saved in one commit with the
// grant's rows and uploads, and queues the game-data upload. Without game data nothing changes.
Grant GetSmashPointReward(const RecordList<DBMiniEventReward>& tiers, int32_t score);

}  // namespace WhackAMoleSmashReward
