/*
 * Draws one boost from the table, each row with a chance in proportion to its weight. The total
 * and the walk over the rows read weights through one helper, so a null row or a negative weight
 * counts as 0 in both and the roll stays in step with the running sum.
 */
#include "game/modes/dungeons/FallenWarriorUtils.h"

#include <algorithm>
#include <limits>

#include "engine/random/Random.h"
#include "game/core/EnumNames.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonHelper.h"

namespace {

int64_t weightOf(const std::shared_ptr<DBFallenWarriorBoost>& row) {
    return row ? std::max<int64_t>(0, row->chance_weight) : 0;
}

}  // namespace

int64_t FallenWarriorUtils::TotalWeight(const RecordList<DBFallenWarriorBoost>& rows) {
    int64_t total = 0;
    for (const auto& row : rows)
        total += weightOf(row);
    return total;
}

size_t FallenWarriorUtils::DrawIndex(const RecordList<DBFallenWarriorBoost>& rows, int64_t roll) {
    int64_t sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t weight = weightOf(rows[i]);
        sum += weight;
        // With weights 5, 0 and 15, a roll of 5 gives row 0 and a roll of 6 gives row 2.
        if (weight > 0 && sum >= roll) return i;
    }
    return 0;
}

std::optional<FallenWarriorBoostModel> FallenWarriorUtils::GetRandomBoostModel(engine::Random& draws) {
    const auto rows = DBHelper::GetListDBFallenWarriorBoost();
    if (rows.empty()) return std::nullopt;
    // The service rolls in int range; a larger total (bad data) is capped to it.
    const int64_t total = std::min<int64_t>(TotalWeight(rows), std::numeric_limits<int32_t>::max() - 1);
    // The upper bound is exclusive, hence the + 1, which the cap above keeps within int32_t.
    const int64_t roll = draws.Range(1, static_cast<int32_t>(total) + 1);
    FallenWarriorBoostModel boost;
    const auto& row = rows[DrawIndex(rows, roll)];
    // Only the fallback to row 0 can meet a null row; the caller then gets a boost with no name
    // and value 0, not an empty optional.
    if (!row) return boost;
    boost.namecode = row->name_code.value_or(std::string());
    boost.boost_type =
        EnumFromName<HeroMainStat>(row->boost_type.value_or(std::string())).value_or(HeroMainStat::ATK);
    boost.value = row->value;
    return boost;
}
