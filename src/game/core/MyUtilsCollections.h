// MyUtils collection helpers: merging one map into another and shuffling a list in place.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace MyUtils {

// Every entry of `dicToAdd`, in its order, is written into `dic`: an existing key takes the new value (and
// keeps its place), a new key is added. `dicToAdd` is not changed. Works for any map with operator[].
template <typename Map, typename Source>
void AddRange(Map& dic, const Source& dicToAdd) {
    for (const auto& [key, value] : dicToAdd)
        dic[key] = value;
}

// The same effect as AddRange.
template <typename Map, typename Source>
void AddRangeOverride(Map& dic, const Source& dicToAdd) {
    for (const auto& [key, value] : dicToAdd)
        dic[key] = value;
}

// Adds only the entries whose key `dic` lacks; existing keys keep their values.
template <typename Map, typename Source>
void AddRangeNewOnly(Map& dic, const Source& dicToAdd) {
    for (const auto& [key, value] : dicToAdd)
        if (dic.find(key) == dic.end()) dic.emplace(key, value);
}

// Shuffles in place: each position i in turn swaps with a position drawn from the whole list, so the
// result is a permutation though not every order is equally likely. `range(min, max)` draws a whole
// number in [min, max) — the shared random service's range, passed in (a fight's own stream, say).
// A draw outside the list throws std::out_of_range and leaves the list a permutation of its items.
template <typename List, typename Range>
void MixRandom(List& input, Range&& range) {
    for (size_t i = 0; i < input.size(); ++i) {
        const auto j = range(0, static_cast<int>(input.size()));
        if (j < 0 || static_cast<size_t>(j) >= input.size())
            throw std::out_of_range("MixRandom: draw outside the list");
        using std::swap;
        swap(input[i], input[static_cast<size_t>(j)]);
    }
}

}  // namespace MyUtils
