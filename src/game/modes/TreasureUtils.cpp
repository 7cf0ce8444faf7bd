// The hidden-treasure draw.
#include "game/modes/TreasureUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/ads/MediationUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/records/GiftTables.h"

std::shared_ptr<DBTreasure> TreasureUtils::CanShowTreasure() {
    if (!MediationUtils::CheckShowAdBox(MediationUtils::RewardHiddenTreasure)) return nullptr;
    const auto rows = DBHelper::GetList<DBTreasure>();
    int64_t total = 0;
    for (const auto& row : rows)
        total += row->weight;
    const int32_t cappedTotal =
        static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    int64_t roll = EconomyRandom::Stream().Range(0, cappedTotal);
    // A row wins when its weight is at least what is left of the roll.
    for (const auto& row : rows) {
        if (row->weight >= roll) return row;
        roll -= row->weight;
    }
    return nullptr;
}
