// World lookups over the cached world configuration.
#include "game/player/DBHelperWorlds.h"

#include "game/database/DBHelper.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"

namespace DBHelper {

std::shared_ptr<DBWorldConfig> GetWorldByIndex(int32_t index) {
    for (auto& world : GetList<DBWorldConfig>())
        if (world && world->index == index) return world;
    return nullptr;
}

bool CanPlayEndless() {
    return UserData::GetBestWorld() > GameUtils::GetMaxWorldAvail();
}

}  // namespace DBHelper
