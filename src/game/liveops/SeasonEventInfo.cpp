// Season-event lookups through the record cache.
#include "game/liveops/SeasonEventInfo.h"

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"

namespace DBHelper {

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
    return row ? GetSeasonEventInfo(*row) : nullptr;
}

int32_t GetCurrentSeasonEventDay() {
    const auto info = GetSeasonEventInfo();
    if (!info || !info->_StartDate) return 0;
    const engine::DateTime today = engine::Clock::Now().Date();
    return (today - info->_StartDate->Date()).Days();
}

std::shared_ptr<DBSeasonEventQuest> GetDBSeasonEventQuestByType(SeasonEventQuestType type) {
    return DBSeasonEventQuest::GetQuestForType(GetList<DBSeasonEventQuest>(), type);
}

bool IsClaimSeasonEventQuest(SeasonEventQuestType questType, int32_t point) {
    return GetSeasonEventData(false)->GetQuestClaimPoint(questType) >= point;
}

}  // namespace DBHelper
