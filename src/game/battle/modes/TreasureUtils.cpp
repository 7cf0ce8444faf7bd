// The hidden-treasure draw and its opening.
#include "game/battle/modes/TreasureUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/ads/MediationUtils.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/records/GiftTables.h"
#include "game/shop/GachaManager.h"

namespace {

constexpr std::string_view kPerk = "Perk";

}  // namespace

std::shared_ptr<DBTreasure> TreasureUtils::CanShowTreasure() {
    if (!MediationUtils::CheckShowAdBox(MediationUtils::RewardHiddenTreasure)) return nullptr;
    const auto rows = DBHelper::GetList<DBTreasure>();
    // Summed in 64 bits so that large weights cannot overflow, then capped, because the roll is
    // drawn from a 32-bit range.
    int64_t total = 0;
    for (const auto& row : rows)
        if (row) total += row->weight;
    const int32_t cappedTotal =
        static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    int64_t roll = EconomyRandom::Stream().Range(0, cappedTotal);
    // A row wins when its weight is at least what is left of the roll.
    for (const auto& row : rows) {
        if (!row) continue;
        // With weights 10 and 30, a roll of 10 gives the first row (10 >= 10). A roll of 11 leaves
        // 1 after the first row's 10 is taken off, and the second row wins.
        if (row->weight >= roll) return row;
        roll -= row->weight;
    }
    // Reached when the table has no usable row: null rows are skipped in the sum and in the walk.
    return nullptr;
}

std::shared_ptr<TreasureResult> TreasureUtils::OpenTreasure(const DBTreasure& row, int32_t worldId) {
    return OpenTreasure(row, worldId, EconomyRandom::Stream());
}

std::shared_ptr<TreasureResult> TreasureUtils::OpenTreasure(const DBTreasure& row, int32_t worldId,
                                                            engine::Random& draws) {
    auto result = std::make_shared<TreasureResult>();
    const std::string item = row.item.value_or("");
    // The exact name has to be tested before the prefix below, which it would also match.
    if (item == kPerk) {
        const GameDataManager* run = GameDataManager::GetRunning();
        // Returns an empty result without taking a draw, so the stream stays where it was.
        if (run == nullptr || run->m_ListPerksForLevelUp.empty()) return result;
        const auto& list = run->m_ListPerksForLevelUp;
        const auto& picked = list[static_cast<size_t>(draws.Below(list.size()))];
        // The run's list keeps its own perk, and the caller gets a clone to change freely. A null
        // entry leaves the result empty.
        if (picked) result->perk = picked->Clone();
        return result;
    }
    if (item.starts_with(kPerk)) {
        // A name with the prefix that the perk table does not know falls through to the item
        // lookup below.
        if (auto perk = DBHelper::GetPerkModelByNameCode(item)) {
            result->perk = std::move(perk);
            return result;
        }
    }
    result->offer =
        GachaManager::GetByBoxItemByName(row.item, "", row.AmountForWorld(worldId), 0, false, false);
    // An item name the catalogue gives no bundle for opens to an empty bundle.
    if (!result->offer) result->offer = std::make_shared<OfferData>();
    return result;
}
