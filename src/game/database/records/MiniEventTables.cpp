// Rules of the mini-event rows: reward categories, square kinds and the mole kinds' number lists.
#include "game/database/records/MiniEventTables.h"

#include <cmath>

#include "game/database/RecordFields.h"
#include "game/database/TextPieces.h"

bool DBMiniEventReward::IsProgressChest() const {
    return category && equalsIgnoringCase(*category, "Progress");
}

bool DBMiniEventReward::IsSmashPointTier() const {
    return category == "WhackAMoleSmashPoint";
}

RecordList<DBMiniEventReward> DBMiniEventReward::GetByCategory(const RecordList<DBMiniEventReward>& rows,
                                                               std::string_view miniEventNameCode,
                                                               MiniEventRewardCategory category) {
    RecordList<DBMiniEventReward> matching;
    for (const auto& row : rows) {
        if (!row || !row->mini_event_name_code || *row->mini_event_name_code != miniEventNameCode) continue;
        const bool inCategory =
            category == MiniEventRewardCategory::Progress ? row->IsProgressChest() : row->IsSmashPointTier();
        if (inCategory) matching.push_back(row);
    }
    return matching;
}

MonopolySlotType DBMiniEventMonopolySpin::GetSlotType() const {
    if (!slot_type) return MonopolySlotType::None;
    return EnumFromName<MonopolySlotType>(*slot_type).value_or(MonopolySlotType::None);
}

namespace {

std::vector<float> numbersOf(const std::optional<std::string>& text) {
    std::vector<float> values;
    if (!text) return values;
    for (const auto& piece : SplitPieces(*text, '|'))
        values.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
    return values;
}

}  // namespace

std::vector<float> DBMiniEventWhackAMoleHole::GetShowTimes() const {
    return numbersOf(show_time);
}

std::vector<float> DBMiniEventWhackAMoleHole::GetSpawnRates() const {
    std::vector<float> rates = numbersOf(spawn_rate);
    for (float& rate : rates)
        rate = static_cast<float>(std::round(static_cast<double>(rate) * 1000.0) / 1000.0);
    return rates;
}

float DBMiniEventWhackAMoleHole::ValueAt(const std::vector<float>& values, int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= values.size()) return 0;
    return values[static_cast<size_t>(position)];
}
