// The player's progress along the ad-count rewards, kept in the progress record.
#pragma once

#include <cstdint>

#include "game/database/RecordFields.h"

struct DataAdRewards {
    int32_t current_level = 1;

    static const RecordFields<DataAdRewards>& fields();
};
