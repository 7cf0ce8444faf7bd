// The continuous enemy damage boxes.
#include "game/battle/combatants/E_DMGBoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"
#include "game/battle/session/GameTag.h"
#include "game/ui/MyUtilsObjects.h"

// Deals the damage of enemy boxes for as long as a target overlaps them, with HitFromContinuousBox
// as the path shared by both box types. E_DMGBoxCollider passes its own modifier and channel on
// each trigger stay. E_MeleeDmgBox does so only while on_ is set, at modifier 1 and on the melee
// channel; Damage sets on_ and the end of the slash animation clears it.
void HitFromContinuousBox(engine::Component& box, EnemyController* owner, engine::Collider2D& other,
                          double modifier, DamType type) {
    engine::GameObject& object = other.gameObject();
    DamModel dm;
    // An attack of 20 with modifier 0.5 gives 10; without an owner the hit carries 0.
    dm.m_Dam = (owner != nullptr ? owner->m_ATK : 0.0) * modifier;
    dm.m_DamType = type;
    dm.m_InstanceID = 0;
    const engine::Vec3 d = box.transform().position() - object.transform().position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An offset of (3, 4, 0) gives (0.6, 0.8). When both positions are the same, the direction
    // stays zero and the division is skipped.
    if (length > 0) dm.m_ImpactDirect = {d.x / length, d.y / length};
    if (object.tag() == GameTag::HERO_HITBOX && other.isTrigger()) {
        const auto* hitBox = object.getComponent<HeroHitboxController>();
        HeroController* hero = hitBox != nullptr ? hitBox->Hero() : nullptr;
        if (hero != nullptr && hero->CanHitted()) {
            hero->DoHittedByEnemies(dm, owner);
            return;
        }
    }
    if (object.tag() == GameTag::HERO_ILLUSION)
        if (auto* illusion = object.getComponent<HeroIllusionHitboxController>())
            illusion->DoHittedByEnemies(dm, owner);
}

// The link is held as CharacterBase, so the cast gives null for an owner that is not an
// EnemyController.
EnemyController* E_DMGBoxCollider::Owner() const {
    return dynamic_cast<EnemyController*>(m_Owner.get());
}

void E_DMGBoxCollider::Refresh() {
    // A collider that is already linked is kept; the lookup only fills an empty link.
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::Collider2D>();
}

void E_DMGBoxCollider::onTriggerStay2D(engine::Collider2D& other) {
    HitFromContinuousBox(*this, Owner(), other, m_DmgModifier, damType);
}

EnemyController* E_MeleeDmgBox::Owner() const {
    return dynamic_cast<EnemyController*>(m_Owner.get());
}

void E_MeleeDmgBox::Damage(const std::string& animEffectName, bool isFlipY) {
    if (!animEffectName.empty()) SpawnFX(animEffectName, isFlipY);
    on_ = true;
}

void E_MeleeDmgBox::SpawnFX(const std::string& animName, bool isFlipY) {
    engine::SkeletonAnimation* effect = m_Effect.get();
    if (effect == nullptr) return;
    if (m_AffectByFlip) {
        engine::Transform& t = effect->transform();
        engine::Vec3 scale = t.localScale();
        // Taking the absolute value first makes the result depend on isFlipY alone: a scale of -2
        // becomes 2 without the flip and stays -2 with it, however often this runs.
        scale.y = std::fabs(scale.y) * (isFlipY ? -1.0f : 1.0f);
        t.setLocalScale(scale);
    }
    effect->state().clearTracks();
    if (!MyUtils::CheckExistAnim(effect, animName)) return;
    engine::TrackEntry entry = effect->state().setAnimation(0, animName, false);
    // The callback holds a handle instead of this, so a completion that arrives after the box is
    // gone finds null and does nothing.
    const engine::Handle<E_MeleeDmgBox> self(this);
    entry.onComplete([self](engine::TrackEntry) {
        if (E_MeleeDmgBox* box = self.get()) box->E_MeleeDmgBox_Complete();
    });
}

void E_MeleeDmgBox::ResetAnim() {
    engine::SkeletonAnimation* effect = m_Effect.get();
    if (effect == nullptr) return;
    effect->initialize(false);
    effect->state().clearTracks();
    // With the tracks empty nothing drives the slots, so they are put back to the setup pose here.
    effect->skeleton().setSlotsToSetupPose();
}

void E_MeleeDmgBox::SetAnimSkin(const std::string& skinName) {
    engine::SkeletonAnimation* effect = m_Effect.get();
    // An empty or blank name is refused before the lookup, and a name the skeleton data does not
    // have keeps the current skin.
    if (effect == nullptr || skinName.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (effect->skeletonData().findSkin(skinName) != nullptr) effect->skeleton().setSkin(skinName);
}

void E_MeleeDmgBox::onTriggerStay2D(engine::Collider2D& other) {
    if (on_) HitFromContinuousBox(*this, Owner(), other, 1.0, DamType::Melee);
}
