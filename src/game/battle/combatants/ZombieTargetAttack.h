// The point enemies attack: on the hero, on forced illusions and on decoy avatars.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

class ZombieTargetAttack : public engine::Component {
public:
    bool IS_HERO = true;
    bool IS_FORCED_DISTANCE = true;
    // Switched by the hero as it starts and stops fighting.
    bool CAN_ATTACK = true;
    // The area a gunner aims at; the box on the same object unless set.
    engine::Handle<engine::BoxCollider2D> m_BoxCollider;

protected:
    void awake() override {
        if (!m_BoxCollider) m_BoxCollider = gameObject().getComponent<engine::BoxCollider2D>();
    }
};
