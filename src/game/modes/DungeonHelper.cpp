// Dungeon rows through the record cache.
#include "game/modes/DungeonHelper.h"

#include "game/database/DBHelper.h"
#include "game/database/records/DBDungeon.h"

namespace DBHelper {

int32_t GetDungeonDailyKey(GameMode gamemode) {
    const std::string name = EnumToString(gamemode);
    // The first row whose name_code equals the member name wins; a later duplicate is never
    // reached.
    for (const auto& dungeon : GetList<DBDungeon>())
        if (dungeon->name_code == name) return dungeon->daily_key;
    return 2;
}

float GetDungeonTime(GameMode mode) {
    const std::string name = EnumToString(mode);
    // The comparison is exact, letter case included, so a row spelled differently counts as
    // absent.
    for (const auto& dungeon : GetList<DBDungeon>())
        if (dungeon->name_code == name) return dungeon->time;
    return 0;
}

}  // namespace DBHelper
