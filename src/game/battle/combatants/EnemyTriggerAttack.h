// An alternative attack trigger of some enemy templates: the hero's hit box entering starts the owner's
// attack countdown and leaving stops it. Illusions are ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/CharacterBase.h"

class EnemyController;
class HeroController;

class EnemyTriggerAttack : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<CharacterBase> m_EnemyController;
    engine::Handle<CharacterBase> m_Hero;

    EnemyController* Owner() const;
    HeroController* Hero() const;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;
};
