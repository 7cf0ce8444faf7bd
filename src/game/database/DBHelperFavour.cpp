// Favour rows through the record cache.
#include "game/database/DBHelperFavour.h"

#include <algorithm>

#include "game/database/DBHelper.h"

namespace DBHelper {

namespace {

bool isFavourOf(const DBFavour& row, FavourType type) {
    return row.favour_type && equalsIgnoringCase(*row.favour_type, "FavourOf" + EnumToString(type));
}

}  // namespace

std::shared_ptr<DBFavour> GetFavourByGoal(FavourType type, int32_t goal) {
    for (const auto& row : GetList<DBFavour>())
        if (isFavourOf(*row, type) && row->goal == goal) return row;
    return nullptr;
}

int32_t GetFavourMaxGoalByType(FavourType type) {
    int32_t best = 0;
    for (const auto& row : GetList<DBFavour>())
        if (isFavourOf(*row, type)) best = std::max(best, row->goal);
    return best;
}

int32_t GetFavourMaxLevelByType(FavourType type) {
    int32_t best = 0;
    for (const auto& row : GetList<DBFavour>())
        if (isFavourOf(*row, type)) best = std::max(best, row->level);
    return best;
}

std::shared_ptr<DBFavour> GetVipFavourByAdsCount(int32_t adsCount) {
    std::shared_ptr<DBFavour> top;
    for (const auto& row : GetList<DBFavour>()) {
        if (!row->favour_type || !equalsIgnoringCase(*row->favour_type, "VipFavour")) continue;
        if (row->goal > adsCount) return row;
        if (!top || row->goal > top->goal) top = row;
    }
    return top;
}

}  // namespace DBHelper
