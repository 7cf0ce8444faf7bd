// The player's lifetime play counters, kept in the progress record and reported as analytics user
// properties, the run-start, first-purchase and crash events, and the aggregates of currency and material
// changes that go out as "asset_change_new" events at fixed moments of a battle. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/database/OrderedMap.h"

struct DBGameData;
struct DBUserProperty;
struct PurchaseItemData;

// The gathered changes of one (asset, change type, location, chapter).
struct AssetChangeElement {
    std::string asset_type;
    std::string change_type;  // "earn" or "sink"
    std::string location;
    std::string world_level_chapter;  // the chapter when the aggregate was made
    double change_before = 0;         // the balance before its first change
    double change_value = 0;          // the sum of its amounts
    int32_t time_change = 0;          // how many changes it holds

    bool operator==(const AssetChangeElement&) const = default;
};

class GameTracking {
public:
    static constexpr const char* TYPE_EARN = "earn";
    static constexpr const char* TYPE_SPENT = "spent";
    static constexpr const char* TYPE_BUY = "buy";

    // Asset type, change type, location, chapter text.
    using AssetChangeKey = std::tuple<std::string, std::string, std::string, std::string>;
    // The aggregates not sent yet, in the order their keys first came in.
    static OrderedMap<AssetChangeKey, AssetChangeElement> asset_change_comp;

    // ---- counters: a missing record or progress record changes and sends nothing ----
    static void TrackSession(DBGameData* gameData);
    static void TrackGameOver(DBGameData* gameData);
    // Offers "game_win_count", which is never sent.
    static void TrackWinCount(DBGameData* gameData);
    // "game_play_count" = "story plays | wins | game overs".
    static void TrackGameplayCount(DBGameData* gameData);
    // The pairs are not read.
    static void TrackRewardAds(DBGameData* gameData, const std::string& action,
                               const OrderedMap<std::string, std::string>* extra = nullptr);
    static void TrackInterAds(DBGameData* gameData, const std::string& action,
                              const OrderedMap<std::string, std::string>* extra = nullptr);
    // Writes its log line even without a record.
    static void TrackItemCollected(DBGameData* gameData, int32_t count);
    // Counts the purchase and its price; the player's first single purchase sends "first_iap".
    static void TrackPurchase(DBGameData* gameData, int32_t count, const std::string& location,
                              const PurchaseItemData& purchase, float priceUsd);
    // The two halves of TrackPurchase, for a grant that commits the counts before anything is sent:
    // CountPurchase changes the record only; ReportPurchase sends what the counts now say.
    static void CountPurchase(DBGameData* gameData, int32_t count, float priceUsd);
    static void ReportPurchase(DBGameData* gameData, const std::string& location,
                               const PurchaseItemData& purchase, float priceUsd);
    static void TrackCoreLevel(DBGameData* gameData, int32_t level);
    // "current_run_core_level" = "-1"; the record is not touched.
    static void ClearCurrentMission();
    // The record is not read.
    static void TrackingRunTime(DBGameData* gameData, float seconds);
    static void TrackCurrentResume(DBGameData* gameData, int32_t count);
    // One more start of the world; offers the start counts of the story worlds, in table order.
    static void TrackWorldStart(DBGameData* gameData, int32_t world);
    // The start counts of the story worlds in table order, joined by ","; an absent count is 0.
    static std::string GetWorldStartText(const DBUserProperty& progress);

    // ---- playthrough events through the text-map send, at once ----
    static void TrackStartWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data);
    static void TrackWinWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data);
    static void TrackLoseWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data);
    // "Error Crash" with one parameter named by the location; never fails its caller.
    static void TrackErrorCrash(const std::string& location, const std::string& error) noexcept;

    // ---- currency and material changes ----
    // Reported by the rules with their detail texts; nothing is sent for them.
    static void TrackAssetIncrease(DBGameData* gameData, const std::string& asset_type,
                                   const std::string& location, const std::string& change_value,
                                   const std::string& change_before, const std::string& change_after,
                                   const OrderedMap<std::string, std::string>* extra = nullptr);
    static void TrackAssetIncrease(DBGameData* gameData, const std::string& asset_type, int32_t location,
                                   const std::string& change_value, const std::string& change_before,
                                   const std::string& change_after,
                                   const OrderedMap<std::string, std::string>* extra = nullptr);
    static void TrackAssetDecrease(DBGameData* gameData, const std::string& asset_type,
                                   const std::string& location, const std::string& change_value,
                                   const std::string& change_before, const std::string& change_after,
                                   const OrderedMap<std::string, std::string>* extra = nullptr);
    // Gathers a gain / a spend into the aggregate of its key at the current chapter.
    static void TrackAssetChangeElementIncrease(const std::string& asset_type, const std::string& location,
                                                double change_before, double change_value);
    static void TrackAssetChangeElementDecrease(const std::string& asset_type, const std::string& location,
                                                double change_before, double change_value);
    // Sends every aggregate as "asset_change_new", then empties them.
    static void TrackAssetChange();

private:
    static void TrackAssetChangeElement(const std::string& asset_type, const std::string& change_type,
                                        const std::string& location, double change_before,
                                        double change_value);
    static void SendWorldEvent(DBGameData* gameData, const OrderedMap<std::string, std::string>* data,
                               const char* line, const char* eventName);
};
