// Season lookups over the battle-pass season rows, of which none exist until that table is built.
#include "game/liveops/BattlePassUtils.h"

std::pair<bool, int32_t> BattlePassUtils::GetRunningSeason() {
    return {false, 0};
}

bool BattlePassUtils::IsSeasonRunning(int32_t) {
    return false;
}
