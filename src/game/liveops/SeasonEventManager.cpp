// The season event's status by the fetched server time, and its spin item levels.
#include "game/liveops/SeasonEventManager.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/player/GameFeaturesUtils.h"

// Both the event status and the button check take their time here, so the two agree on what "now"
// is. An installed ServerTime slot is preferred to the device clock, with a default DateTime as
// its fallback answer.
engine::DateTime SeasonEventManager::GetServerTime() {
    return SeasonEventCalls::ServerTime ? SeasonEventCalls::ServerTime.callOr(engine::DateTime())
                                        : engine::Clock::Now();
}

SeasonEventStatus SeasonEventManager::CheckSeasonEvent() {
    DBHelper::GetSeasonEventData(false);
    const auto info = DBHelper::GetSeasonEventInfo();
    SeasonEventStatus status = SeasonEventStatus::ComingSoon;
    if (info && info->_StartDate && info->_EndDate) {
        const engine::DateTime now = GetServerTime();
        // The end is tested first, because a time past the end is also past the start and would
        // otherwise count as Available. The strict comparison keeps the end instant itself
        // Available.
        if (now > *info->_EndDate)
            status = SeasonEventStatus::End;
        else if (now >= *info->_StartDate)
            status = SeasonEventStatus::Available;
    }
    _OnSeasonEvent = status == SeasonEventStatus::Available;
    return status;
}

// The start date plays no part: with a show date of 1 May and a start of 3 May, the button can
// show on 2 May while CheckSeasonEvent still answers ComingSoon.
bool SeasonEventManager::CanShowSeasonEventButton() {
    const auto info = DBHelper::GetSeasonEventInfo();
    if (!info || !info->_ShowDate || !info->_EndDate) return false;
    const engine::DateTime now = GetServerTime();
    return now >= *info->_ShowDate && now <= *info->_EndDate &&
           GameFeaturesUtils::CanUnlockFeature(GameFeature::SeasonEvent);
}

// The level is only ever raised, from its initial 1: rows of levels 3, 7 and 5 leave 7, and an
// empty table leaves it unchanged.
void SeasonEventManager::LoadSeasonEventData() {
    for (const auto& row : DBHelper::GetList<DBSeasonSpinItem>())
        if (row && row->data) m_MaxLevelSpinItem = std::max(m_MaxLevelSpinItem, row->data->level);
}
