// The attack box of an enemy.
#include "game/battle/combatants/ZombieDamBox.h"

#include "engine/core/GameObject.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"

namespace {

// The hit-box component of a collider tagged as the hero's hit box, or null.
HeroHitboxController* heroBoxOf(engine::Collider2D& other) {
    // The tag decides first: a hit-box component on an object with another tag is ignored.
    if (other.gameObject().tag() != GameTag::HERO_HITBOX) return nullptr;
    return other.gameObject().getComponent<HeroHitboxController>();
}

HeroIllusionHitboxController* illusionOf(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO_ILLUSION) return nullptr;
    return other.gameObject().getComponent<HeroIllusionHitboxController>();
}

}  // namespace

EnemyController* ZombieDamBox::Owner() const {
    return dynamic_cast<EnemyController*>(m_EnemyController.get());
}

bool ZombieDamBox::meleeBox() const {
    // The box's own record wins; the owner's is read only when the box has none. With neither, the
    // box does not count as melee.
    const EnemyModel* record = m_EnemyData.get();
    if (record == nullptr)
        if (const EnemyController* owner = Owner()) record = owner->m_EnemyData.get();
    return record != nullptr && record->m_EnemyAtkType == EnemyAttackType::Melee;
}

void ZombieDamBox::ResetData() {
    m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
    // With a hero still inside, this arms a melee box again, so the next fixed step strikes
    // without a new enter. For other attack types the flag is left as it was.
    if (meleeBox()) m_AllowHit = true;
}

void ZombieDamBox::EndDamage() {
    m_Hero = {};
    m_AllowHit = false;
}

void ZombieDamBox::onTriggerEnter2D(engine::Collider2D& other) {
    EnemyController* owner = Owner();
    // A dead owner starts nothing on enter. The exit handler has no such test, so EndAttack still
    // runs after death.
    if (owner == nullptr || !owner->IS_ALIVE) return;
    if (const HeroHitboxController* box = heroBoxOf(other)) {
        HeroController* hero = box->Hero();
        if (hero == nullptr) return;
        // Called for every attack type; only the arming below depends on melee.
        owner->StartAttack();
        m_Hero = hero;
        // A touch hit: only a melee owner strikes on contact.
        if (owner->m_EnemyData && owner->m_EnemyData->m_EnemyAtkType == EnemyAttackType::Melee)
            m_AllowHit = true;
    } else if (HeroIllusionHitboxController* illusion = illusionOf(other)) {
        // An illusion arms the hit whatever the owner's attack type, and does not call
        // StartAttack.
        m_Illusion = illusion;
        m_AllowHit = true;
    }
}

void ZombieDamBox::onTriggerExit2D(engine::Collider2D& other) {
    if (const HeroHitboxController* box = heroBoxOf(other)) {
        if (EnemyController* owner = Owner()) owner->EndAttack();
        // Cleared only if the leaving hero is the stored one, so another hero stored since then is
        // kept.
        if (HeroController* hero = box->Hero(); hero != nullptr && m_Hero.get() == hero) m_Hero = {};
    } else if (HeroIllusionHitboxController* illusion = illusionOf(other)) {
        if (illusion->isActiveAndEnabled() && m_Illusion.get() == illusion) m_Illusion = {};
    }
}

void ZombieDamBox::fixedUpdate() {
    // A pause returns before the flag is touched, so an armed hit waits and lands after the pause.
    if (InGameManager::IS_PAUSE || !m_AllowHit) return;
    if (m_Hero) HurtHero();
    if (m_Illusion) HurtIllusion();
    // The flag is tested once at the top, so one armed hit can strike both the hero and the
    // illusion. It is dropped here even if nobody was struck.
    m_AllowHit = false;
}

DamModel ZombieDamBox::TouchHit() const {
    DamModel dm;
    const EnemyController* owner = Owner();
    // An m_ATK of 20 with a modifier of 1.5 gives 30; without an owner the damage is 0.
    dm.m_Dam = (owner != nullptr ? owner->m_ATK : 0.0) * m_DmgTouchModifier;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = m_InstanceID;
    return dm;
}

void ZombieDamBox::HurtHero() {
    EnemyController* owner = Owner();
    HeroController* hero = m_Hero.get();
    // Checked again because the owner may have died between the arming and this step.
    if (owner == nullptr || !owner->IS_ALIVE || hero == nullptr) return;
    if (m_DamByTouch) owner->AOEExplosion();
    hero->DoHittedByEnemies(TouchHit(), owner);
    m_AllowHit = false;
}

void ZombieDamBox::HurtIllusion() {
    HeroIllusionHitboxController* illusion = m_Illusion.get();
    if (illusion == nullptr) return;
    // An illusion that was switched off is forgotten here instead of being struck.
    if (!illusion->gameObject().activeInHierarchy()) {
        m_Illusion = {};
        return;
    }
    EnemyController* owner = Owner();
    if (owner == nullptr) return;
    if (m_DamByTouch) owner->AOEExplosion();
    illusion->DoHittedByEnemies(TouchHit(), owner);
    m_AllowHit = false;
}
