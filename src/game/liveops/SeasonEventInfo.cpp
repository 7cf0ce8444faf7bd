// Season-event lookups through the record cache.
#include "game/liveops/SeasonEventInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"

// An absent variable and a name the enum does not know both fall back to Login, so callers get a
// usable kind for any row.
SeasonEventQuestType SeasonEventQuestKind(const std::optional<std::string>& variable) {
    if (!variable) return SeasonEventQuestType::Login;
    return EnumFromName<SeasonEventQuestType>(*variable).value_or(SeasonEventQuestType::Login);
}

// Gives the first multiple of `value` above `claimed`, using integer division. With a step of 5,
// claimed 0 gives 5, claimed 5 gives 10, and claimed 7 also gives 10. A step of 0 or less has no
// goal and returns 0, which also avoids dividing by zero.
int32_t SeasonEventQuestNextGoal(int32_t value, int32_t claimed) {
    if (value <= 0) return 0;
    // Computed in 64 bits because the next multiple can pass the 32-bit range: a step and a claim
    // of 2000000000 give 4000000000, which the next line caps at 2147483647.
    const int64_t goal = int64_t{value} * (claimed / value + 1);
    return static_cast<int32_t>(std::min<int64_t>(goal, std::numeric_limits<int32_t>::max()));
}

namespace DBHelper {

// Only converts the row. A date that does not read is left empty here, and the overload without
// arguments decides whether the event can run.
std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo(const DBSeasonEventConfig& row) {
    auto model = std::make_shared<SeasonEventConfigModel>();
    model->_EventCode = row.event_code;
    model->_EventActivity = row.event_activity;
    model->_EventName = row.event_name;
    model->_StartDate = DBSeasonEventConfig::ParseDate(row.start_date);
    model->_EndDate = DBSeasonEventConfig::ParseDate(row.end_date);
    model->_ShowDate = DBSeasonEventConfig::ParseDate(row.show_date);
    model->_HideDate = DBSeasonEventConfig::ParseDate(row.hide_date);
    return model;
}

std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo() {
    const auto row = DBSeasonEventConfig::GetSeasonEvent(GetList<DBSeasonEventConfig>());
    if (!row) return nullptr;
    auto model = GetSeasonEventInfo(*row);
    // Only the start and the end are required; an unreadable show or hide date does not stop the
    // event.
    if (model->_StartDate && model->_EndDate) return model;
    // Logged once for each row text, as the event is read many times a second.
    static std::string reported;
    const std::string text = row->event_code.value_or("") + "|" + row->start_date.value_or("<none>") + "|" +
                             row->end_date.value_or("<none>");
    // Only the last reported text is remembered, so a row that changes to another unreadable text
    // is reported again.
    if (text != reported) {
        reported = text;
        engine::log::warn(
            "Season event: the row \"{}\" has a start \"{}\" or end \"{}\" that does not read; no "
            "event runs",
            row->event_code.value_or(""), row->start_date.value_or("<none>"),
            row->end_date.value_or("<none>"));
    }
    return nullptr;
}

int32_t GetCurrentSeasonEventDay() {
    const auto info = GetSeasonEventInfo();
    if (!info || !info->_StartDate) return 0;
    const engine::DateTime today = engine::Clock::Now().Date();
    // Both sides are cut to midnight, so this counts calendar days, not spans of 24 hours: a start
    // on the 1st at 20:00 makes 01:00 on the 2nd day 1. The start day is 0, and earlier days are
    // negative.
    return (today - info->_StartDate->Date()).Days();
}

std::shared_ptr<DBSeasonEventQuest> GetDBSeasonEventQuestByType(SeasonEventQuestType type) {
    return DBSeasonEventQuest::GetQuestForType(GetList<DBSeasonEventQuest>(), type);
}

bool IsClaimSeasonEventQuest(SeasonEventQuestType questType, int32_t point) {
    // Claims are kept as one running total per kind, so a goal counts as claimed once the total
    // reaches it: with 10 claimed, 5 and 10 are claimed and 15 is not. Fetching the state first
    // drops claims left from another event.
    return GetSeasonEventData(false)->GetQuestClaimPoint(questType) >= point;
}

}  // namespace DBHelper
