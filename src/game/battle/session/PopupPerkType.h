// The kinds of perk popup a run may still have to show.
#pragma once

#include <cstdint>

enum class PopupPerkType : int32_t {
    None = 0,
    PerkStart = 1,
    PerkLevelUp = 2,
    PerkChest = 3,
    PerkGoldChest = 4,
    PerkInstant = 5,
};
