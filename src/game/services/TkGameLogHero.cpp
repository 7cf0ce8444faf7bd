// The hero's death report.
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/RoomModel.h"
#include "game/services/TkGameLog.h"

// Reports a hero's death from the health values kept on the hero itself; a null mission only
// leaves out game_mode and room_id, and an absent room id becomes empty text.
void TkGameLog::LogHeroDie(const RoomModel* mission, const HeroController& hero) {
    AnalyticsValues data;
    if (mission != nullptr) {
        data.set("game_mode", mission->m_GameMode);
        data.set("room_id", mission->m_RoomId.value_or(""));
    }
    data.set("hp_start", hero.m_StartRoomHP);
    data.set("hp_change", hero.m_InRoomHPLoss);
    data.set("hp_end", hero.m_ClearRoomHP);
    data.set("dmg_receive", hero.m_OriginDamReceive);
    LogEvent("hero_die", data);
}
