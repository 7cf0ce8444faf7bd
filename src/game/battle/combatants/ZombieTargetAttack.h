// The point enemies attack: on the hero, on forced illusions and on decoy avatars.
#pragma once

#include "engine/core/Component.h"

class ZombieTargetAttack : public engine::Component {
public:
    bool IS_HERO = true;
    bool IS_FORCED_DISTANCE = true;
    // Switched by the hero as it starts and stops fighting.
    bool CAN_ATTACK = true;
};
