// Small helpers over configuration maps and the cached record lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"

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

namespace DBHelper {

// The cached rows of T that `keep` accepts, in list order.
template <DBRecord T, class Keep>
RecordList<T> filtered(const Keep& keep) {
    RecordList<T> kept;
    for (const auto& row : GetList<T>())
        if (row && keep(*row)) kept.push_back(row);
    return kept;
}

// The first cached row of T that `match` accepts, or null.
template <DBRecord T, class Match>
std::shared_ptr<T> firstOf(const Match& match) {
    for (const auto& row : GetList<T>())
        if (row && match(*row)) return row;
    return nullptr;
}

}  // namespace DBHelper
