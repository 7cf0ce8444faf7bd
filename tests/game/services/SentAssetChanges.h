// The "asset_change_new" events of the gathered currency changes, as they reached the analytics stand-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/GameTracking.h"
#include "game/services/SentAnalytics.h"

namespace sentassets {

struct Change {
    std::string currency_type;
    std::string location;
    std::string change_type;
    std::string amount;
    std::string change_before;
    std::string change_after;
    std::string time_change;
    std::string world_level_chapter;

    bool operator==(const Change&) const = default;
};

inline std::vector<Change> sentChanges() {
    std::vector<Change> changes;
    for (const sentanalytics::Event& event : sentanalytics::Events()) {
        if (event.name != "asset_change_new") continue;
        using sentanalytics::Param;
        changes.push_back({Param(event, "currency_type"), Param(event, "location"),
                           Param(event, "change_type"), Param(event, "amount"), Param(event, "change_before"),
                           Param(event, "change_after"), Param(event, "time_change"),
                           Param(event, "world_level_chapter")});
    }
    return changes;
}

// Sends the aggregates gathered so far; the events this send added, in order.
inline std::vector<Change> Flush() {
    const size_t before = sentChanges().size();
    GameTracking::TrackAssetChange();
    std::vector<Change> changes = sentChanges();
    changes.erase(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(before));
    return changes;
}

// How many changes of this asset, type and location were gathered since the last discard (sent or not).
inline int32_t CountOf(const std::string& assetType, const std::string& location,
                       const std::string& changeType) {
    GameTracking::TrackAssetChange();
    int32_t count = 0;
    for (const Change& change : sentChanges())
        if (change.currency_type == assetType && change.location == location &&
            change.change_type == changeType)
            count += std::stoi(change.time_change);
    return count;
}

// Sends and forgets what was gathered so far, so a test starts from no aggregate.
inline void Discard() {
    GameTracking::TrackAssetChange();
    sentanalytics::Clear();
}

}  // namespace sentassets
