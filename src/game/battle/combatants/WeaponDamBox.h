// The hero's weapon box: every enemy, breakable object or rival hero it enters after a Refresh takes one
// hit of the hero's attack, all sharing the refresh's damage instance.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/CharacterBase.h"

class HeroController;

class WeaponDamBox : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<CharacterBase> m_HeroController;
    engine::Handle<engine::Collider2D> m_Collider;
    int32_t m_InstanceID = 0;
    bool m_IsCrit = false;

    // A new damage instance for the next swing.
    void Refresh();
    HeroController* Owner() const;

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void start() override;
};

// The marker of the objects that carry a hero weapon box.
class WeaponBoxController : public engine::Component {};
