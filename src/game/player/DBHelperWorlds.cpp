// World lookups over the cached world configuration.
#include "game/player/DBHelperWorlds.h"

#include "game/database/DBHelper.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"

namespace DBHelper {

// Combines the cached world rows with the player's best world and the available-world limit to
// tell what may be played; CanPlayWorld finds the row by index, then applies the rule of its type.
RecordList<DBWorldConfig> GetListWorlds() {
    return GetList<DBWorldConfig>();
}

std::shared_ptr<DBWorldConfig> GetWorldByIndex(int32_t index) {
    for (auto& world : GetList<DBWorldConfig>())
        if (world && world->index == index) return world;
    return nullptr;
}

bool CanPlayEndless() {
    // Strictly greater: with a limit of 5, a best world of 5 is not enough, 6 is.
    return UserData::GetBestWorld() > GameUtils::GetMaxWorldAvail();
}

bool CanPlayEventEndless() {
    return true;
}

bool CanPlayEventStory() {
    return true;
}

bool CanPlayWorld(int32_t worldId) {
    const auto world = GetWorldByIndex(worldId);
    if (!world || !world->type) return false;
    const std::string& type = *world->type;
    // Both limits are inclusive: with a limit of 5 and a best world of 3, world 3 may be played
    // and world 4 may not.
    if (type == "story")
        return world->index <= GameUtils::GetMaxWorldAvail() && world->index <= UserData::GetBestWorld();
    if (type == "endless") return CanPlayEndless();
    if (type == "event_endless") return CanPlayEventEndless();
    if (type == "event_story") return CanPlayEventStory();
    return false;
}

}  // namespace DBHelper
