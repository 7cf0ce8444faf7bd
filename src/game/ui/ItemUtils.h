// Gear stat helpers of the interface: the built-in maximum of each stat, the full length of stat bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of the maximum-stat table.
struct MaxStat {
    std::string type;  // "gear" or "weapon"
    int32_t hero_class = 0;
    std::string key;
    float max = 0.0f;
};

class ItemUtils {
public:
    // The 40 rows of the built-in table: per hero class 0 to 3 the six gear rows, then per class the four
    // weapon rows. Built on the first call and kept.
    static const std::vector<MaxStat>& GetMaxStats();
    // The maximum of the stat `key` for the item kind `type` ("gear" or "weapon") and the hero class number;
    // kind and key in any letter case; 0 when the table has no such row.
    static float GetMaxStat(const std::string& type, int32_t hero_class, const std::string& key);
};
