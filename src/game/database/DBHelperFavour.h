// Favour and VIP lookups of the facade over the favour configuration rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "game/database/RecordList.h"
#include "game/database/models/FavourType.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/HeroMainStat.h"

namespace DBHelper {

// The type's rows are those whose favour_type is "FavourOf" + the member name, ignoring case.
std::shared_ptr<DBFavour> GetFavourByGoal(FavourType type, int32_t goal);
// The highest goal and the highest level among the type's rows; 0 when the type has none.
int32_t GetFavourMaxGoalByType(FavourType type);
int32_t GetFavourMaxLevelByType(FavourType type);
// The first "VipFavour" row (ignoring case) whose goal is above `adsCount`, else the VIP row of the highest
// goal (a favour row never stands for a VIP level); null when there are no VIP rows.
std::shared_ptr<DBFavour> GetVipFavourByAdsCount(int32_t adsCount);

RecordList<DBFavour> GetListFavour();
// The type's rows in table order.
RecordList<DBFavour> GetListFavourByType(FavourType type);
// Above level 0: the type's first row of the level, or null. At 0 or below: a new row of that type with
// level and goal 0 and no value.
std::shared_ptr<DBFavour> GetFavourByLevel(FavourType type, int32_t level);
// The stat a favour's level raises and by how much: midas the gold obtained, kratos attack, hestia the
// skill cooldown; (no stat, 0) for vip, another type, or a level without its row.
std::pair<std::optional<HeroMainStat>, double> GetEffectByTypeAndLevel(FavourType type, int32_t level);

}  // namespace DBHelper
