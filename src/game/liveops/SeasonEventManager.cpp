// The season event's status by the clock.
#include "game/liveops/SeasonEventManager.h"

#include "game/liveops/SeasonEventInfo.h"
#include "game/server/MyTimeManager.h"

SeasonEventStatus SeasonEventManager::CheckSeasonEvent() {
    const auto info = DBHelper::GetSeasonEventInfo();
    if (!info || !info->_StartDate || !info->_EndDate) return SeasonEventStatus::ComingSoon;
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    if (now < *info->_StartDate) return SeasonEventStatus::ComingSoon;
    if (now > *info->_EndDate) return SeasonEventStatus::End;
    return SeasonEventStatus::Available;
}
