// The season event's table readers and countdowns through the record cache.
#include "game/liveops/DBHelperSeasonEvent.h"

#include <charconv>
#include <string>

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"

namespace DBHelper {

namespace {

// Copies into a new list, in table order, the rows that `keep` accepts. Null rows are dropped
// before the predicate runs, so `keep` can take its row by reference without a check of its own.
template <class T, class Keep>
RecordList<T> rowsWhere(Keep keep) {
    RecordList<T> kept;
    for (const auto& row : GetList<T>())
        if (row && keep(*row)) kept.push_back(row);
    return kept;
}

}  // namespace

std::shared_ptr<SeasonEventData> ResetSeasonEventData() {
    // Passing true replaces the stored record even when its event code still matches the running
    // event, so tokens, claims and logins start again from nothing.
    return GetSeasonEventData(true);
}

RecordList<DBSeasonEventQuest> GetDBSeasonEventQuest() {
    return GetList<DBSeasonEventQuest>();
}

RecordList<DBSeasonEventItem> GetDBSeasonEventItem() {
    return GetList<DBSeasonEventItem>();
}

int32_t GetSeasonEventLoginDays() {
    // The state is never null, so it is used unchecked. Fetching it may first swap in a fresh
    // record for a new event, so logins of the previous event are not counted.
    const auto state = GetSeasonEventData(false);
    int32_t days = 0;
    // A record without a login map counts as 0 days. Days stored as false are passed over: {0:
    // true, 1: false, 2: true} gives 2.
    if (state->daily_login)
        for (const auto& [day, logged] : *state->daily_login)
            if (logged) ++days;
    return days;
}

double GetSeasonEventTimeRemainInSeconds() {
    const auto info = GetSeasonEventInfo();
    if (!info || !info->_EndDate) return 0;
    // `Date()` cuts the end to midnight, so the end day itself lies outside the countdown: with an
    // end on the 10th at 18:00, noon on the 9th gives 43200. After that midnight the result is
    // negative, not 0.
    return (info->_EndDate->Date() - engine::Clock::Now()).TotalSeconds();
}

double GetSeasonEventSpinTimeRemainInSeconds() {
    // One clock reading serves both terms; two readings on either side of midnight would give a
    // wrong span. 23:59:30 gives 30, and exactly 00:00 gives a full 86400.
    const engine::DateTime now = engine::Clock::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

RecordList<DBSeasonEventReward> GetListSeasonEventRewards(int32_t type) {
    return rowsWhere<DBSeasonEventReward>(
        [type](const DBSeasonEventReward& row) { return row.type == type; });
}

RecordList<DBSeasonShopItem> GetListSeasonEventShopItem() {
    return GetList<DBSeasonShopItem>();
}

std::shared_ptr<DBSeasonShopItem> GetSeasonEventShopItem(int32_t Id) {
    for (const auto& row : GetList<DBSeasonShopItem>()) {
        if (!row || !row->item_code) continue;
        const std::string& code = *row->item_code;
        int32_t value = 0;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
        // `from_chars` stops at the first character that is not part of the number, so the `end`
        // test is what refuses a code such as "12a". Leading zeros still match: "007" is found for
        // 7. The first matching row wins.
        if (error == std::errc() && end == code.data() + code.size() && !code.empty() && value == Id)
            return row;
    }
    return nullptr;
}

RecordList<DBSeasonSpinPrice> GetListSpinPrice() {
    return GetList<DBSeasonSpinPrice>();
}

RecordList<DBSeasonSpinItem> GetListSpinItem() {
    return GetList<DBSeasonSpinItem>();
}

RecordList<DBSeasonSpinItem> GetListSpinItem(int32_t level) {
    return DBSeasonSpinItem::GetByLevel(GetList<DBSeasonSpinItem>(), level);
}

}  // namespace DBHelper
