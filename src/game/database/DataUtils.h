// Small helpers over configuration maps.
#pragma once

#include <string>
#include <vector>

struct DataUtils {
    // The map's keys as a new list, in the map's own order.
    template <class Map>
    static std::vector<std::string> GetKeys(const Map& map) {
        std::vector<std::string> keys;
        keys.reserve(map.size());
        for (const auto& entry : map)
            keys.push_back(entry.first);
        return keys;
    }
};
