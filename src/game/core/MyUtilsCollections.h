// MyUtils collection helpers: merging one map into another and shuffling a list in place.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/random/Random.h"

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
// result is a permutation though not every order is equally likely (engine::Random::Shuffle is the fair
// one). Draws from the stream it is given.
template <typename List>
void MixRandom(List& input, engine::Random& random) {
    for (size_t i = 0; i < input.size(); ++i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(input.size())));
        using std::swap;
        swap(input[i], input[j]);
    }
}

}  // namespace MyUtils
