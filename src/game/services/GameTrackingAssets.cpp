// The aggregates of currency and material changes and their "asset_change_new" events.
#include <utility>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/database/records/DBGameData.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"

// Filled by TrackAssetChangeElement and emptied by TrackAssetChange or by the reset below. Each
// element repeats the four texts of its key, so an event can be built from the element alone.
OrderedMap<GameTracking::AssetChangeKey, AssetChangeElement> GameTracking::asset_change_comp;

namespace {

// A reset drops the gathered changes without sending them, so whatever should be reported has to
// go through TrackAssetChange first.
const engine::ResetEntry resetAggregates("asset change aggregates", engine::ResetStage::Instances,
                                         [] { GameTracking::asset_change_comp.clear(); });

// Whole numbers, halves away from zero, no separators.
std::string wholeText(double value) {
    return engine::formatFixed(value, 0);
}

// The balance afterwards is derived, not recorded: 100 before and 30 earned gives 130. Gains and
// spends of one asset sit in separate aggregates, so it covers only the changes of this one and
// may differ from the player's real balance.
AnalyticsParams eventData(const AssetChangeElement& element) {
    // Worked out from the unrounded numbers and rounded only as text. With 10.4 before and 0.4
    // earned the event says "10", "0" and "11", so the three texts need not add up exactly.
    const double after = element.change_type == "earn" ? element.change_before + element.change_value
                                                       : element.change_before - element.change_value;
    AnalyticsParams data;
    data.set("currency_type", element.asset_type);
    data.set("location", element.location);
    data.set("change_type", element.change_type);
    data.set("amount", wholeText(element.change_value));
    data.set("change_before", wholeText(element.change_before));
    data.set("change_after", wholeText(after));
    data.set("time_change", std::to_string(element.time_change));
    // The chapter stored when the aggregate was made, not the one the player is in at sending
    // time.
    data.set(TkGameLog::WORLD_LEVEL_CHAPTER, element.world_level_chapter);
    return data;
}

}  // namespace

// Deliberately without effect, like the two below. The aggregates are fed only through the
// TrackAssetChangeElement methods.
void GameTracking::TrackAssetIncrease(DBGameData*, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&,
                                      const OrderedMap<std::string, std::string>*) {}

void GameTracking::TrackAssetIncrease(DBGameData*, const std::string&, int32_t, const std::string&,
                                      const std::string&, const std::string&,
                                      const OrderedMap<std::string, std::string>*) {}

void GameTracking::TrackAssetDecrease(DBGameData*, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&,
                                      const OrderedMap<std::string, std::string>*) {}

// The "earn" text is part of the key and also what eventData compares to decide between adding and
// subtracting, so the two places must agree.
void GameTracking::TrackAssetChangeElementIncrease(const std::string& asset_type, const std::string& location,
                                                   double change_before, double change_value) {
    TrackAssetChangeElement(asset_type, "earn", location, change_before, change_value);
}

// The amount is expected as a positive size: eventData subtracts it for a "sink".
void GameTracking::TrackAssetChangeElementDecrease(const std::string& asset_type, const std::string& location,
                                                   double change_before, double change_value) {
    TrackAssetChangeElement(asset_type, "sink", location, change_before, change_value);
}

void GameTracking::TrackAssetChangeElement(const std::string& asset_type, const std::string& change_type,
                                           const std::string& location, double change_before,
                                           double change_value) {
    // Asked anew for every change, so a change made after the chapter moves on starts its own
    // aggregate. When nothing is installed in the slot, the chapter is an empty text.
    std::string chapter = TrackingCalls::ChapterTracking.callOr(std::string());
    AssetChangeKey key{asset_type, change_type, location, chapter};
    // For a known key the new change_before is ignored and the first one kept. Gains of 20 at a
    // balance of 100 and 5 at 120 end as before 100, value 25, count 2.
    if (AssetChangeElement* element = asset_change_comp.get(key)) {
        element->change_value += change_value;
        element->time_change += 1;
        return;
    }
    // The chapter can be moved here because the key already took its own copy above.
    asset_change_comp.set(key, AssetChangeElement{asset_type, change_type, location, std::move(chapter),
                                                  change_before, change_value, 1});
}

void GameTracking::TrackAssetChange() {
    // Built first, so a failure to build one drops none of the others from the aggregates.
    std::vector<AnalyticsParams> events;
    events.reserve(asset_change_comp.size());
    // Events follow the order in which their keys first came in.
    for (const auto& [key, element] : asset_change_comp)
        events.push_back(eventData(element));
    for (const AnalyticsParams& data : events)
        TkGameLog::FirebaseLogEvent(TkGameLogCode::asset_change_new, data);
    // After this, a key seen again starts a new aggregate with a fresh starting balance and a
    // count of 1, so no change is reported twice.
    asset_change_comp.clear();
}
