// Running totals of currency and token changes, per asset, change kind, location and story chapter. The
// periodic report of the totals (the "asset_change_new" events) is not built yet, so the totals stay here,
// unsent, for it to take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AssetChangeTotal {
    std::string asset_type;
    std::string change_type;  // "earn" or "sink"
    std::string location;
    int32_t world = 0;  // the player's current story chapter when the change happened
    int32_t level = 0;
    int32_t chapter = 0;
    double total = 0;
    int32_t count = 0;
};

struct DBGameData;

class GameTracking {
public:
    // One more app start in the progress record's session count, also set as the analytics user property
    // "session_count". Nothing without a record or its progress record.
    static void TrackSession(DBGameData* gameData);
    // The run level into the progress record's current_run_core_level and the user property of that name.
    // Nothing without a record or its progress record.
    static void TrackCoreLevel(DBGameData* gameData, int32_t level);
    // One more start of the world in the progress record's world_start counts, published as the user
    // property "world_start" (the counts as JSON). Nothing without a record or its progress record.
    static void TrackWorldStart(DBGameData* gameData, int32_t world);

    // Adds `count` to the record's collected-item count, also set as the analytics user property
    // "item_collected". Nothing without a record or its progress record.
    static void TrackItemCollected(DBGameData* gameData, int32_t count);

    static void TrackAssetChangeElementIncrease(const std::string& asset_type, const std::string& location,
                                                double change_before, double change_value);
    static void TrackAssetChangeElementDecrease(const std::string& asset_type, const std::string& location,
                                                double change_before, double change_value);

    // The totals in the order their keys first came in.
    static const std::vector<AssetChangeTotal>& PendingAssetChanges();
    static void ClearPendingAssetChanges();
};
