// The kinds of shop summon. Their member names key the per-type summon maps of the progress record.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

enum class SummonType : int32_t { Gear = 0, Skill = 1, Pet = 2, Helmet = 3 };

template <>
struct EnumNames<SummonType> {
    static constexpr EnumName<SummonType> entries[] = {
        {SummonType::Gear, "Gear"},
        {SummonType::Skill, "Skill"},
        {SummonType::Pet, "Pet"},
        {SummonType::Helmet, "Helmet"},
    };
};
