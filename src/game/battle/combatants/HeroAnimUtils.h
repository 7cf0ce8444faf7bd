// The hero figure's vocabulary: its animation names, their choice by weapon pose, and the names of the
// events its animations raise.
#pragma once

#include <cstdint>

enum class WeaponPoseType : int32_t { gun1 = 1, gun2 = 2, melee_1 = 3, melee_2 = 4 };

class HeroAnimUtils {
public:
    static constexpr const char* APPEAR = "appear";
    static constexpr const char* IDLE_ANIM = "idle";
    static constexpr const char* HITTED_ANIM = "hitted";
    static constexpr const char* RUN_ANIM = "run";
    static constexpr const char* DIE_ANIM = "die";
    static constexpr const char* ATTACK_GUN1 = "attack_gun1";
    static constexpr const char* ATTACK_GUN2 = "attack_gun2";
    static constexpr const char* ATTACK_MELEE1 = "attack_melee_1";
    static constexpr const char* ATTACK_MELEE2 = "attack_melee_2";
    static constexpr const char* POSE_GUN1 = "pose_gun1";
    static constexpr const char* POSE_GUN2 = "pose_gun2";
    static constexpr const char* POSE_MELEE1 = "pose_melee_1";
    static constexpr const char* POSE_MELEE2 = "pose_melee_2";
    static constexpr const char* DANCE_GUN1 = "dance_gun1";
    static constexpr const char* DANCE_GUN2 = "dance_gun2";
    static constexpr const char* DANCE_MELEE1 = "dance_melee_1";
    static constexpr const char* DANCE_MELEE2 = "dance_melee_2";

    // Any value outside the three other poses (gun1 among them) gives the first gun's animation.
    static const char* GetAttackAnim(WeaponPoseType pose);
    static const char* GetPoseAnim(WeaponPoseType pose);
    static const char* GetDanceAnim(WeaponPoseType pose);
};

class HeroAnimEvent {
public:
    static constexpr const char* FootStep = "Foot_step";
    static constexpr const char* Dame = "Dame";
    static constexpr const char* Fire = "fire";
};
