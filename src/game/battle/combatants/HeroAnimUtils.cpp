// Animation names by weapon pose.
#include "game/battle/combatants/HeroAnimUtils.h"

namespace {

// Picks one of four animation names by weapon pose: the three public getters each pass their own
// set of names to one shared switch, so the pose rule lives in one place. GetPoseAnim(melee_1),
// for example, returns "pose_melee_1"; a new pose needs a case and a parameter here.
const char* byPose(WeaponPoseType pose, const char* gun1, const char* gun2, const char* melee1,
                   const char* melee2) {
    switch (pose) {
        case WeaponPoseType::gun2:
            return gun2;
        case WeaponPoseType::melee_1:
            return melee1;
        case WeaponPoseType::melee_2:
            return melee2;
        default:
            return gun1;
    }
}

}  // namespace

const char* HeroAnimUtils::GetAttackAnim(WeaponPoseType pose) {
    return byPose(pose, ATTACK_GUN1, ATTACK_GUN2, ATTACK_MELEE1, ATTACK_MELEE2);
}

const char* HeroAnimUtils::GetPoseAnim(WeaponPoseType pose) {
    return byPose(pose, POSE_GUN1, POSE_GUN2, POSE_MELEE1, POSE_MELEE2);
}

const char* HeroAnimUtils::GetDanceAnim(WeaponPoseType pose) {
    return byPose(pose, DANCE_GUN1, DANCE_GUN2, DANCE_MELEE1, DANCE_MELEE2);
}
