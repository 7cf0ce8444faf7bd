// The fallen warrior's stat boosts: one drawn by weight at the end of every wave of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/HeroMainStat.h"

namespace engine {
class Random;
}

struct DBFallenWarriorBoost;

// One drawn boost.
struct FallenWarriorBoostModel {
    std::string namecode;
    HeroMainStat boost_type = HeroMainStat::ATK;
    float value = 0;
};

class FallenWarriorUtils {
public:
    // One draw over the boost rows from `draws` (the fight's stream): a roll in [1, total weight] picks by
    // `DrawIndex`. A stat name that is no member reads as ATK. None without rows.
    static std::optional<FallenWarriorBoostModel> GetRandomBoostModel(engine::Random& draws);

    // The first row whose running sum of weights (table order; a weight below 0 counts as 0) reaches
    // `roll`; row 0 when none does (every weight 0, or a roll past the total). `rows` is not empty.
    static size_t DrawIndex(const RecordList<DBFallenWarriorBoost>& rows, int64_t roll);
    // The sum of the weights as the draw counts them.
    static int64_t TotalWeight(const RecordList<DBFallenWarriorBoost>& rows);
};
