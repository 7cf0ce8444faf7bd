// Gear stat helpers of the interface: the built-in maximum of each stat, the full length of stat bars.
#pragma once

#include <cstdint>
#include <string>

class ItemUtils {
public:
    // The maximum of the stat `key` for the item kind `type` ("gear" or "weapon") and the hero class number;
    // kind and key in any letter case; 0 when the table has no such row.
    static float GetMaxStat(const std::string& type, int32_t hero_class, const std::string& key);
};
