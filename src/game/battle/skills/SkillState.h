// The state of a skill-bar slot.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Gives a slot its three states, and each state its text through EnumNames; a new state needs an
// entry in both lists.
enum class SkillState : int32_t { Ready = 0, Using = 1, Cooldown = 2 };

template <>
struct EnumNames<SkillState> {
    static constexpr EnumName<SkillState> entries[] = {
        {SkillState::Ready, "Ready"}, {SkillState::Using, "Using"}, {SkillState::Cooldown, "Cooldown"}};
};
