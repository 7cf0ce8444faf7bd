// Season lookups over the cached battle-pass season rows.
#include "game/liveops/BattlePassUtils.h"

#include <string>

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"

std::pair<bool, int32_t> BattlePassUtils::GetRunningSeason() {
    const auto running = DBBattlePassSeason::GetRunningSeason(DBHelper::GetList<DBBattlePassSeason>(),
                                                              engine::Clock::UtcNow());
    return running ? std::pair{true, running->season} : std::pair{false, 0};
}

bool BattlePassUtils::IsSeasonRunning(int32_t season) {
    const auto row = DBHelper::GetItemById<DBBattlePassSeason>(std::to_string(season));
    return row && row->IsRunning(engine::Clock::UtcNow());
}
