// The uses left of a stamina offer: the current time frame of the stamina configuration and the purchases
// the player made in it.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/ProgressionTables.h"

class StaminaUtils {
public:
    // Hours of a time frame; below 1 (the default -1) the whole UTC day is one frame.
    static constexpr const char* kTimeFrameConfig = "stamina_time_frame";
    static constexpr int32_t kDefaultTimeFrameHours = -1;

    // The key of the frame that holds the engine clock's UTC now, as "2026_3_7_2"; frame 0 all day when the
    // configured length is below 1.
    static std::string GetTimeFrameNow();
    // The offer's limit (DBStaminaConfig::GetPurchaseLimit) less the player's purchases of it in the current
    // frame, never below 0. A missing record counts as none made.
    static int32_t GetCount(const DBStaminaConfig& config);
};
