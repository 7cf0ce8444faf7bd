// An enemy's attack box: a trigger around the enemy that starts the owner's attack countdown when the
// hero's hit box enters and stops it when it leaves, holds the damage instance and the armed hit of the
// current strike, and lands that hit on the stored hero and illusion on the next frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"

class EnemyController;

class ZombieDamBox : public engine::Component, public engine::ContactHandler {
public:
    // The owning EnemyController: set by the owner when it wakes and again at every reset (each pooled life).
    engine::Handle<CharacterBase> m_EnemyController;
    // The box's own record; only its attack type is read.
    std::shared_ptr<EnemyModel> m_EnemyData;
    engine::Handle<engine::Collider2D> m_Collider;
    int32_t m_InstanceID = 0;
    bool m_BeLaser = false;
    // Run the owner's AOEExplosion hook before each hit.
    bool m_DamByTouch = false;
    float m_DmgTouchModifier = 1;
    // The hero whose hit box is inside the box.
    engine::Handle<HeroController> m_Hero;
    // An illusion inside the box.
    engine::Handle<HeroIllusionHitboxController> m_Illusion;
    // One hit is armed.
    bool m_AllowHit = false;

    // A new damage instance for the next strike; a melee box arms one hit.
    void ResetData();
    // Forgets the hero and disarms.
    void EndDamage();
    void SetDmgTouchModifier(float dmgModifier) { m_DmgTouchModifier = dmgModifier; }

    void HurtHero();
    void HurtIllusion();

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    EnemyController* Owner() const;

protected:
    // Lands an armed hit on the next fixed step; nothing while the battle is paused.
    void fixedUpdate() override;

private:
    bool meleeBox() const;
    DamModel TouchHit() const;
};
