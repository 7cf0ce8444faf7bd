// Accumulation of the asset-change totals.
#include "game/services/GameTracking.h"

#include <nlohmann/json.hpp>

#include "game/database/GameDataStore.h"
#include "game/services/TkGameLog.h"

namespace {

// Main thread only.
std::vector<AssetChangeTotal>& totals() {
    static std::vector<AssetChangeTotal> list;
    return list;
}

void track(const std::string& asset_type, const std::string& change_type, const std::string& location,
           double change_value) {
    AssetChangeTotal key{asset_type, change_type, location};
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        if (const auto& chapter = gameData->data->current_story_mode_chapter) {
            key.world = chapter->world_id;
            key.level = chapter->level;
            key.chapter = chapter->chapter;
        }
    }
    for (auto& entry : totals()) {
        if (entry.asset_type == key.asset_type && entry.change_type == key.change_type &&
            entry.location == key.location && entry.world == key.world && entry.level == key.level &&
            entry.chapter == key.chapter) {
            entry.total += change_value;
            ++entry.count;
            return;
        }
    }
    key.total = change_value;
    key.count = 1;
    totals().push_back(std::move(key));
}

}  // namespace

void GameTracking::TrackSession(DBGameData* gameData) {
    if (gameData == nullptr || !gameData->data) return;
    gameData->data->session_count += 1;
    TkGameLog::SetFirebaseUserProperty("session_count", std::to_string(gameData->data->session_count));
}

void GameTracking::TrackCoreLevel(DBGameData* gameData, int32_t level) {
    if (gameData == nullptr || !gameData->data) return;
    gameData->data->current_run_core_level = level;
    TkGameLog::SetFirebaseUserProperty("current_run_core_level", std::to_string(level));
}

void GameTracking::TrackWorldStart(DBGameData* gameData, int32_t world) {
    if (gameData == nullptr || !gameData->data) return;
    auto& starts = gameData->data->world_start;
    if (!starts) starts.emplace();
    (*starts)[std::to_string(world)] += 1;
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& [name, count] : *starts)
        counts[name] = count;
    TkGameLog::SetFirebaseUserProperty("world_start", counts.dump());
}

void GameTracking::TrackAssetChangeElementIncrease(const std::string& asset_type, const std::string& location,
                                                   double, double change_value) {
    track(asset_type, "earn", location, change_value);
}

void GameTracking::TrackAssetChangeElementDecrease(const std::string& asset_type, const std::string& location,
                                                   double, double change_value) {
    track(asset_type, "sink", location, change_value);
}

const std::vector<AssetChangeTotal>& GameTracking::PendingAssetChanges() {
    return totals();
}

void GameTracking::ClearPendingAssetChanges() {
    totals().clear();
}
