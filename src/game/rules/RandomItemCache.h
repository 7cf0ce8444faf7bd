// The code and level rolled for each random equipment of an offer (an item without a code, named by its
// key), kept in "random_cache.json" in the data folder, so an item previewed once is granted as the same
// equipment. One instance for the application, created on first use. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/database/records/OfferData.h"

enum class CacheStatus : int32_t { NotHas = 0, Cached = 1, NotCached = 2 };

class RandomItemCache {
public:
    static constexpr const char* _jsonFileName = "random_cache.json";

    // Key K to the rolled code, K + "_level" to the rolled level as decimal text.
    OrderedMap<std::string, std::string> randomCacheId;
    // The value of the variable "max_level" of level formulas.
    int32_t max_level = 0;

    // Loads the file on construction.
    RandomItemCache();

    static RandomItemCache& getInstance();

    // Replaces the entries with the file's. A missing or empty file, or one that is not a JSON object of
    // texts, reads as empty (logged) and is left as it is.
    void LoadJson();
    // Writes the entries over the file, atomically; false (logged) when the write failed.
    bool SaveJson();
    void UpdateMaxLevel();
    // Rolls and remembers the code and level of an item without a code that has a key; others are left
    // alone. Kept in memory until SaveJson.
    void RandomEquipment(const EquipmentItem& item);
    // A level above 0 as it is; without a formula DBHelper::randomLevel(); otherwise the formula in
    // "max_level" rounded down, at least 1 (a non-finite value or a formula that does not compile gives 1).
    int32_t RandomLevel(int32_t level, const std::optional<std::string>& flevel, int32_t maxLevel) const;
    // The item's code, else the code cached under its key, else a fresh random code (not stored); empty when
    // the gear table is empty.
    std::string GetItemId(const EquipmentItem& item) const;
    // A level above 0, else the cached level of its key; 0 when none or not an integer.
    int32_t GetItemLevel(const EquipmentItem& item) const;
    // Whether the offer's first random item with a key is cached.
    CacheStatus IsExist(const OfferData& offer) const;

private:
    const std::string* cachedCode(const EquipmentItem& item) const;
};
