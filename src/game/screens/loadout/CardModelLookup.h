// Lookups in a card list's models by name code (the list's index maps a name code to its position): the
// model itself, and the next or previous one, wrapping around the list's ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace CardModelLookup {

using Index = std::unordered_map<std::string, int32_t>;

template <class Model>
std::shared_ptr<Model> At(const Index& index, const std::vector<std::shared_ptr<Model>>& models,
                          const std::string& namecode) {
    const auto found = index.find(namecode);
    if (found == index.end() || found->second < 0 || static_cast<size_t>(found->second) >= models.size())
        return nullptr;
    return models[static_cast<size_t>(found->second)];
}

template <class Model>
std::shared_ptr<Model> Next(const Index& index, const std::vector<std::shared_ptr<Model>>& models,
                            const std::string& namecode) {
    const auto found = index.find(namecode);
    if (found == index.end() || models.empty()) return nullptr;
    const size_t next = static_cast<size_t>(found->second) + 1;
    return models[next < models.size() ? next : 0];
}

template <class Model>
std::shared_ptr<Model> Prev(const Index& index, const std::vector<std::shared_ptr<Model>>& models,
                            const std::string& namecode) {
    const auto found = index.find(namecode);
    if (found == index.end() || models.empty()) return nullptr;
    const int32_t prev = found->second - 1;
    return models[prev >= 0 && static_cast<size_t>(prev) < models.size() ? static_cast<size_t>(prev)
                                                                         : models.size() - 1];
}

}  // namespace CardModelLookup
