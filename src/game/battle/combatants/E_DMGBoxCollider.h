// The continuous enemy damage boxes: a hit on every physics step while the hero's hit box (or an
// illusion's) stays inside, with no damage history of their own. E_DMGBoxCollider is on while its object
// is active; E_MeleeDmgBox from Damage() until its slash effect's animation completes.
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamModel.h"

class EnemyController;

// The hit of a continuous box: owner's attack x modifier, id 0, impact direction from the hero collider
// to the box; to the hero when it can be hit, else to an illusion.
void HitFromContinuousBox(engine::Component& box, EnemyController* owner, engine::Collider2D& other,
                          double modifier, DamType type);

class E_DMGBoxCollider : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<CharacterBase> m_Owner;
    engine::Handle<engine::Collider2D> m_Collider;
    float m_DmgModifier = 1;
    DamType damType = DamType::Melee;

    void Refresh();
    EnemyController* Owner() const;

    void onTriggerStay2D(engine::Collider2D& other) override;

protected:
    void start() override { Refresh(); }
};

class E_MeleeDmgBox : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<CharacterBase> m_Owner;
    engine::Handle<engine::SkeletonAnimation> m_Effect;
    bool m_AffectByFlip = true;

    void Damage(const std::string& animEffectName, bool isFlipY);
    void SpawnFX(const std::string& animName, bool isFlipY);
    void ResetAnim();
    void SetAnimSkin(const std::string& skinName);
    EnemyController* Owner() const;
    bool IsOn() const { return on_; }

    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    void E_MeleeDmgBox_Complete() { on_ = false; }

    bool on_ = false;
};
