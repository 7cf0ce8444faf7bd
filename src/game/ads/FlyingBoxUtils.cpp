// The flying box requests of the features.
#include "game/ads/FlyingBoxUtils.h"

#include "engine/log/Log.h"
#include "game/database/EnumNames.h"

bool FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType type) {
    engine::log::debug("Flying box {} asked for; no flying box is on screen in this build",
                       EnumToString(type));
    return false;
}
