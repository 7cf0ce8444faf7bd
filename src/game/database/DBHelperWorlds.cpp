// World lookups over the cached world configuration.
#include "game/database/DBHelperWorlds.h"

#include "game/core/GameUtils.h"
#include "game/database/DBHelper.h"
#include "game/player/UserData.h"

namespace DBHelper {

// Scans the world table anew on each call, skipping null rows, to pick worlds by type or index,
// and compares the player's progress with the last available world.
RecordList<DBWorldConfig> GetListWorldStorys() {
    RecordList<DBWorldConfig> stories;
    for (auto& world : GetList<DBWorldConfig>())
        if (world && world->type == "story") stories.push_back(world);
    return stories;
}

std::shared_ptr<DBWorldConfig> GetWorldByIndex(int32_t index) {
    for (auto& world : GetList<DBWorldConfig>())
        if (world && world->index == index) return world;
    return nullptr;
}

// The comparison is strict: with 20 as the highest available world, a best world of 20 is not
// enough and 21 is.
bool CanPlayEndless() {
    return UserData::GetBestWorld() > GameUtils::GetMaxWorldAvail();
}

}  // namespace DBHelper
