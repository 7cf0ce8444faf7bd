// The provoking area of a decoy avatar: a living enemy that enters takes the decoy's target point, and
// gets the hero's point back when it leaves alive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class AvatarProvoke : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<ZombieTargetAttack> m_TargetAttack;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;
};
