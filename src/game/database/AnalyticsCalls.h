// What the store reports to analytics: events, user properties, currency changes and the user-segment
// check after a forced save. The analytics services install the answers at start-up; while a slot is
// empty nothing is reported.
#pragma once

#include <string>

#include "game/core/UpCall.h"
#include "game/database/OrderedMap.h"

struct DBGameData;

namespace AnalyticsCalls {

inline constinit UpCall<void(const std::string& eventName,
                             const OrderedMap<std::string, std::string>& params)>
    LogEvent;
inline constinit UpCall<void(const std::string& key, const std::string& value)> SetUserProperty;
// A currency went up or down by `change` from `before`.
inline constinit UpCall<void(const std::string& assetType, const std::string& location, double before,
                             double change)>
    AssetIncreased;
inline constinit UpCall<void(const std::string& assetType, const std::string& location, double before,
                             double change)>
    AssetDecreased;
inline constinit UpCall<void(DBGameData& gameData)> CheckUserSegment;

}  // namespace AnalyticsCalls
