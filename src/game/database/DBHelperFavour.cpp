// Favour rows through the record cache.
#include "game/database/DBHelperFavour.h"

#include <algorithm>

#include "game/database/DBHelper.h"

namespace DBHelper {

namespace {

// Picks favour rows by scanning the cached list, with this function as the shared test that ties a
// row to a FavourType. Ignoring case lets the member name midas match "FavourOfMidas"; a row
// without a favour_type never matches. VIP rows carry another name and are matched only in
// GetVipFavourByAdsCount. GetEffectByTypeAndLevel builds on GetFavourByLevel and turns the row's
// value into one hero stat.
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
        // The comparison is strict and the first hit in table order wins, so the result is the
        // next goal only while the VIP rows rise by goal. With goals 5, 10 and 20, a count of 5
        // gives the row of 10, and a count of 25 runs through to `top`, the row of 20.
        if (row->goal > adsCount) return row;
        if (!top || row->goal > top->goal) top = row;
    }
    return top;
}

RecordList<DBFavour> GetListFavour() {
    return GetList<DBFavour>();
}

RecordList<DBFavour> GetListFavourByType(FavourType type) {
    RecordList<DBFavour> rows;
    for (const auto& row : GetList<DBFavour>())
        if (isFavourOf(*row, type)) rows.push_back(row);
    return rows;
}

std::shared_ptr<DBFavour> GetFavourByLevel(FavourType type, int32_t level) {
    if (level <= 0) {
        auto none = std::make_shared<DBFavour>();
        none->favour_type = EnumToString(type);
        return none;
    }
    for (const auto& row : GetList<DBFavour>())
        if (isFavourOf(*row, type) && row->level == level) return row;
    return nullptr;
}

std::pair<std::optional<HeroMainStat>, double> GetEffectByTypeAndLevel(FavourType type, int32_t level) {
    // VIP is ruled out before any lookup. At level 0 or below GetFavourByLevel gives a row without
    // a value, so the check below ends in no stat.
    const auto row = type == FavourType::vip ? nullptr : GetFavourByLevel(type, level);
    if (!row || !row->value) return {std::nullopt, 0.0};
    switch (type) {
        case FavourType::midas:
            return {HeroMainStat::GoldObtain, row->value->GoldObtain};
        case FavourType::kratos:
            return {HeroMainStat::ATK, row->value->ATK};
        case FavourType::hestia:
            return {HeroMainStat::SkillCooldown, row->value->FavourSkillCooldown};
        default:
            return {std::nullopt, 0.0};
    }
}

}  // namespace DBHelper
