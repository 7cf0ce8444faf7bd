// Small sequence and dictionary helpers shared by several subsystems.
#pragma once

#include <iterator>
#include <utility>

class MiscExtensions {
public:
    // The last N elements in order: all of them when N >= the count, none when N <= 0.
    template <typename Sequence>
    static Sequence TakeLast(const Sequence& sequence, int N) {
        const auto count = static_cast<long long>(std::size(sequence));
        const long long skip = N <= 0 ? count : (N >= count ? 0 : count - N);
        return Sequence(std::next(std::begin(sequence), static_cast<std::ptrdiff_t>(skip)),
                        std::end(sequence));
    }
};

class DictionaryCustomExtensions {
public:
    // The value under `key`, or `defaultValue` when the dictionary is absent or lacks the key.
    template <typename Map>
    static typename Map::mapped_type GetOrDefault(const Map* dictionary, const typename Map::key_type& key,
                                                  typename Map::mapped_type defaultValue) {
        if (dictionary == nullptr) return defaultValue;
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? defaultValue : found->second;
    }

    template <typename Map>
    static typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                                  typename Map::mapped_type defaultValue) {
        return GetOrDefault(&dictionary, key, std::move(defaultValue));
    }
};
