// Base of the characters of a fight (the hero and the enemies): side, state flags, knockback limits,
// health, attack and move speed, and the questions every attacker asks before it sends a hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/battle/combatants/DamModel.h"

class CharacterBase : public engine::Component {
public:
    PlayTeam m_PlayTeam = PlayTeam::Team_B;
    // Set while the battle is paused; behaviour updates do nothing while it is set.
    bool IS_PAUSE = false;
    bool IS_KNOCKING_BACK = false;
    // In attack mode (an enemy stops walking).
    bool IS_ATTACKING = false;
    // The walk animation is on.
    bool IS_MOVING = false;
    // Where the current knockback began; it ends past the squared range.
    engine::Vec2 m_KnockbackStart{};
    float m_SqrMaxKnockbackRange = 1;
    float m_MaxKnockbackSpeed = 15;
    bool IS_ALIVE = false;
    bool IS_INVULNERABLE = false;
    // May be chosen as a target.
    bool CAN_FOCUS = false;
    bool CAN_HITTED = true;
    // May be hit by environment and attack boxes.
    bool CAN_HITTED_BY_ENVIRONMENT = true;
    double m_HP = 0;
    double m_ATK = 0;
    float m_MoveSpeed = 0;
    // Where damage numbers appear; set on the template.
    engine::Handle<engine::GameObject> m_TextDamSpawner;

    // Asked by every attacker before it builds a hit for this character.
    virtual bool CanHitted() {
        return !IS_INVULNERABLE && CAN_HITTED && IS_ALIVE && CAN_HITTED_BY_ENVIRONMENT;
    }
    virtual void DoPause() { IS_PAUSE = true; }
    virtual void DoResume() { IS_PAUSE = false; }
    // Where floating texts for this character appear.
    virtual engine::Vec2 GetTextFXPosition() { return {0.0f, 1.2f}; }
};
