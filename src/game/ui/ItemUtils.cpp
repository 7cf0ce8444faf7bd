// The built-in maximum-stat table.
#include "game/ui/ItemUtils.h"

#include <array>
#include <string_view>

#include "game/resources/NamePart.h"

namespace {

struct MaxStat {
    std::string_view type;
    std::string_view key;
    std::array<float, 4> max;  // by hero class 0 to 3
};

constexpr MaxStat kMaxStats[] = {
    {"gear", "hp", {8820, 8820, 8820, 8820}},
    {"gear", "crit_chance", {5, 5, 5, 5}},
    {"gear", "max_bullet", {150, 5, 5, 5}},
    {"gear", "cd_reduce", {5, 5, 5, 5}},
    {"gear", "reload_reduce", {5, 5, 5, 5}},
    {"gear", "attack", {1500, 1500, 1500, 1500}},
    {"weapon", "dps", {2820, 2820, 2820, 2820}},
    {"weapon", "reload", {5, 3, 3, 3}},
    {"weapon", "rate", {5, 5, 5, 5}},
    {"weapon", "range", {30, 30, 30, 30}},
};

}  // namespace

float ItemUtils::GetMaxStat(const std::string& type, int32_t hero_class, const std::string& key) {
    if (hero_class < 0 || hero_class > 3) return 0.0f;
    const std::string lowerType = ToLowerAscii(type);
    const std::string lowerKey = ToLowerAscii(key);
    for (const MaxStat& row : kMaxStats)
        if (row.type == lowerType && row.key == lowerKey) return row.max[static_cast<size_t>(hero_class)];
    return 0.0f;
}
