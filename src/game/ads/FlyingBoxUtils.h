// The flying box's entry point for the features that ask for one.
#pragma once

#include <cstdint>

#include "game/database/EnumNames.h"

enum class FlyingBoxType : int32_t { Ruby = 0, Gold = 1, Cooldown = 2 };

template <>
struct EnumNames<FlyingBoxType> {
    static constexpr EnumName<FlyingBoxType> entries[] = {
        {FlyingBoxType::Ruby, "Ruby"},
        {FlyingBoxType::Gold, "Gold"},
        {FlyingBoxType::Cooldown, "Cooldown"},
    };
};

class FlyingBoxUtils {
public:
    // Shows a flying box of the type when the story battle, the box's state, cooldown and daily limit allow
    // it; whether one was shown. This build has no flying box on screen yet, so none is ever shown: the
    // features' arming flag (flying_box_show_ruby_next) stays set for it.
    static bool TryTriggerFlyingBox(FlyingBoxType type);
    // For Gold or Ruby: false once today's count of the kind is at least the other kind's plus the
    // configuration "flying_box_gap" (default 3), true otherwise; both kinds get a count (0) when missing.
    // False for Cooldown and without game data.
    static bool IsFlyingBoxBeingPrioritized(FlyingBoxType type);
};
