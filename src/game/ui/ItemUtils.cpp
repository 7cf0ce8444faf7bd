// The built-in maximum-stat table.
#include "game/ui/ItemUtils.h"

#include <array>
#include <string_view>

#include "game/resources/NamePart.h"

namespace {

// Two constant tables hold each stat's maximum, one column per hero class. The first query
// flattens them into a list with one row per class and stat, and later queries scan that same
// list. A lookup matches kind, class and key together and gives 0 when no row fits.
struct MaxStatColumn {
    std::string_view type;
    std::string_view key;
    std::array<float, 4> max;  // by hero class 0 to 3
};

constexpr MaxStatColumn kGearStats[] = {
    {"gear", "hp", {8820, 8820, 8820, 8820}}, {"gear", "crit_chance", {5, 5, 5, 5}},
    {"gear", "max_bullet", {150, 5, 5, 5}},   {"gear", "cd_reduce", {5, 5, 5, 5}},
    {"gear", "reload_reduce", {5, 5, 5, 5}},  {"gear", "attack", {1500, 1500, 1500, 1500}},
};
constexpr MaxStatColumn kWeaponStats[] = {
    {"weapon", "dps", {2820, 2820, 2820, 2820}},
    {"weapon", "reload", {5, 3, 3, 3}},
    {"weapon", "rate", {5, 5, 5, 5}},
    {"weapon", "range", {30, 30, 30, 30}},
};

template <size_t N>
void addRows(std::vector<MaxStat>& rows, const MaxStatColumn (&block)[N]) {
    // The class is the outer loop, so a block's rows come out grouped by class: six gear rows for
    // class 0, then six for class 1.
    for (int32_t heroClass = 0; heroClass < 4; ++heroClass)
        for (const MaxStatColumn& column : block)
            rows.push_back(MaxStat{std::string(column.type), heroClass, std::string(column.key),
                                   column.max[static_cast<size_t>(heroClass)]});
}

std::vector<MaxStat> buildRows() {
    std::vector<MaxStat> rows;
    addRows(rows, kGearStats);
    addRows(rows, kWeaponStats);
    return rows;
}

}  // namespace

const std::vector<MaxStat>& ItemUtils::GetMaxStats() {
    static const std::vector<MaxStat> rows = buildRows();
    return rows;
}

float ItemUtils::GetMaxStat(const std::string& type, int32_t hero_class, const std::string& key) {
    const std::string lowerType = ToLowerAscii(type);
    const std::string lowerKey = ToLowerAscii(key);
    // Only the arguments are lowered, since the table is already lower case. "Weapon" with
    // "Reload" gives 5 for class 0 and 3 for class 1; class 4 has no row and gives 0.
    for (const MaxStat& row : GetMaxStats())
        if (row.type == lowerType && row.hero_class == hero_class && row.key == lowerKey) return row.max;
    return 0.0f;
}
