// Rules of the achievement rows: the comparison and the recording kinds.
#include "game/database/records/QuestTables.h"

#include <algorithm>
#include <limits>

bool DBAchievement::Compare(int32_t recorded) const {
    if (!comparison) return false;
    const std::string& op = *comparison;
    if (op == ">") return recorded > value;
    if (op == ">=") return recorded >= value;
    if (op == "<") return recorded < value;
    if (op == "<=") return recorded <= value;
    if (op == "=") return recorded == value;
    return false;
}

std::optional<int32_t> DBAchievement::Record(std::optional<int32_t> stored, int32_t newValue) const {
    switch (rtype) {
        case 0: {
            const int64_t sum = static_cast<int64_t>(stored.value_or(0)) + newValue;
            return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
        }
        case 1:
            if (newValue > stored.value_or(0)) return newValue;
            return std::nullopt;
        case 2:
            if (newValue < stored.value_or(999)) return newValue;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}
