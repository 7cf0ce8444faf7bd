// Rules of the gear tables: formulas by rarity, default level prices and gloves costs.
#include "game/database/records/GearTables.h"

#include <algorithm>
#include <limits>

#include "game/database/records/ItemRewardData.h"

const std::optional<std::string>& EquipmentStatData::GetDataByRarity(int32_t rarity) const {
    switch (static_cast<ItemRarity>(rarity)) {
        case ItemRarity::UnCommon:
            return uncommon;
        case ItemRarity::Rare:
            return rare;
        case ItemRarity::Epic:
            return epic;
        case ItemRarity::Legendary:
            return legendary;
        case ItemRarity::Mythic:
            return mythical;
        default:
            return common;
    }
}

namespace {

int32_t clampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

DBEquipmentUpgrade DBEquipmentUpgrade::GetDefault(int32_t level) {
    DBEquipmentUpgrade row;
    row.level = level;
    row.price = clampToInt(static_cast<int64_t>(level) * 1200);
    row.material = clampToInt(static_cast<int64_t>(level) * 50);
    return row;
}

int32_t DBGlovesUpgrade::CostOf(const std::optional<std::vector<int32_t>>& costs, int32_t rarity) {
    if (!costs || costs->empty() || rarity < 0) return 1;
    const size_t position = static_cast<size_t>(rarity);
    return position < costs->size() ? (*costs)[position] : costs->back();
}
