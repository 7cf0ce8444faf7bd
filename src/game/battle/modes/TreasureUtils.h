// The hidden treasure of the side modes: whether one is offered, which, and what opening it gives.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/random/Random.h"
#include "game/battle/modes/TreasureResult.h"

struct DBTreasure;

class TreasureUtils {
public:
    // None unless the ad offer "RewardHiddenTreasure" may show; otherwise a treasure row drawn in
    // proportion to the rows' weights (economy stream), none without rows. A row wins when its weight is
    // at least what is left of the roll, so a row of weight 0 wins on a remaining roll of 0.
    static std::shared_ptr<DBTreasure> CanShowTreasure();

    // "Perk": a copy of a random perk of the run's level-up list (empty result without a run or with an
    // empty list). Another name beginning with "Perk": that perk when the table has it. Otherwise the
    // reward of the item name with the row's count for the world (0 past its list). Draws from the economy
    // stream; the overload takes the stream of the perk pick (gacha draws follow GachaManager::Draws).
    static std::shared_ptr<TreasureResult> OpenTreasure(const DBTreasure& row, int32_t worldId);
    static std::shared_ptr<TreasureResult> OpenTreasure(const DBTreasure& row, int32_t worldId,
                                                        engine::Random& draws);
};
