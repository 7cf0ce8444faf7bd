// The flying box requests of the features.
#include "game/ads/FlyingBoxUtils.h"

#include <cstdint>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"

bool FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType type) {
    engine::log::debug("Flying box {} asked for; no flying box is on screen in this build",
                       EnumToString(type));
    return false;
}

bool FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType type) {
    if (type == FlyingBoxType::Cooldown) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    auto& counts = gameData->data->flying_box_daily_count;
    if (!counts) counts.emplace();
    bool added = false;
    for (const FlyingBoxType kind : {FlyingBoxType::Gold, FlyingBoxType::Ruby}) {
        if (counts->get(EnumToString(kind)) != nullptr) continue;
        counts->set(EnumToString(kind), 0);
        added = true;
    }
    if (added) DBHelper::SaveGameData(gameData, false);
    const FlyingBoxType other = type == FlyingBoxType::Gold ? FlyingBoxType::Ruby : FlyingBoxType::Gold;
    auto countOf = [&counts](FlyingBoxType kind) -> int64_t {
        const int32_t* count = counts->get(EnumToString(kind));
        return count != nullptr ? *count : 0;
    };
    const int64_t gap = DBHelper::GetConfigInt("flying_box_gap", 3);
    return countOf(type) < gap + countOf(other);
}
