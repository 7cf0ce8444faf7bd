// The attack box of an enemy.
#include "game/battle/combatants/ZombieDamBox.h"

#include "engine/core/GameObject.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"

namespace {

// The hero behind a collider tagged as the hero's hit box, or null.
HeroController* heroOf(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO_HITBOX) return nullptr;
    if (auto* hero = other.gameObject().getComponentInParent<HeroController>()) return hero;
    return nullptr;
}

}  // namespace

EnemyController* ZombieDamBox::Owner() const {
    return dynamic_cast<EnemyController*>(m_EnemyController.get());
}

bool ZombieDamBox::meleeBox() const {
    const EnemyModel* record = m_EnemyData.get();
    if (record == nullptr)
        if (const EnemyController* owner = Owner()) record = owner->m_EnemyData.get();
    return record != nullptr && record->m_EnemyAtkType == EnemyAttackType::Melee;
}

void ZombieDamBox::ResetData() {
    m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
    if (meleeBox()) m_AllowHit = true;
}

void ZombieDamBox::EndDamage() {
    m_Hero = {};
    m_AllowHit = false;
}

void ZombieDamBox::onTriggerEnter2D(engine::Collider2D& other) {
    EnemyController* owner = Owner();
    if (owner == nullptr || !owner->IS_ALIVE) return;
    HeroController* hero = heroOf(other);
    if (hero == nullptr) return;
    owner->StartAttack();
    m_Hero = hero;
    if (meleeBox()) m_AllowHit = true;
}

void ZombieDamBox::onTriggerExit2D(engine::Collider2D& other) {
    HeroController* hero = heroOf(other);
    if (hero == nullptr) return;
    if (EnemyController* owner = Owner()) owner->EndAttack();
    if (m_Hero.get() == hero) m_Hero = {};
}
