// The hidden treasure of the side modes: whether one is offered, and which.
#pragma once

#include <memory>

struct DBTreasure;

class TreasureUtils {
public:
    // None unless the ad offer "RewardHiddenTreasure" may show; otherwise a treasure row drawn in
    // proportion to the rows' weights (gameplay stream), none without rows.
    static std::shared_ptr<DBTreasure> CanShowTreasure();
};
