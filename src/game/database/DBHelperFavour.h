// Favour and VIP lookups of the facade over the favour configuration rows.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/models/FavourType.h"
#include "game/database/records/DBFavour.h"

namespace DBHelper {

// The type's rows are those whose favour_type is "FavourOf" + the member name, ignoring case.
std::shared_ptr<DBFavour> GetFavourByGoal(FavourType type, int32_t goal);
// The highest goal and the highest level among the type's rows; 0 when the type has none.
int32_t GetFavourMaxGoalByType(FavourType type);
int32_t GetFavourMaxLevelByType(FavourType type);
// The first "VipFavour" row (ignoring case) whose goal is above `adsCount`, else the VIP row of the highest
// goal (a favour row never stands for a VIP level); null when there are no VIP rows.
std::shared_ptr<DBFavour> GetVipFavourByAdsCount(int32_t adsCount);

}  // namespace DBHelper
