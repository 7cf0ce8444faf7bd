// The hero's hit box: its object is tagged "HeroHitBox", and enemy attack boxes and bullets find the hero
// through it.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"

class HeroController;

class HeroHitboxController : public engine::Component {
public:
    // The hero that owns the box (held through its base: the hero's header includes this one).
    engine::Handle<CharacterBase> m_Hero;

    HeroController* Hero() const;

protected:
    void awake() override;
};
