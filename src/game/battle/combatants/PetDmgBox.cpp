// The pet-like melee box's hit.
#include "game/battle/combatants/PetDmgBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/MeleeBoxHit.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/HeroActiveSkill.h"

// Both are kept as handles and resolved again at each hit, so the box can meet a hero or skill
// that no longer resolves.
void PetDmgBox::SetSkill(HeroController* owner, HeroActiveSkill* skill) {
    m_Hero = owner;
    m_OwnerSkill = skill;
}

void PetDmgBox::onTriggerEnter2D(engine::Collider2D& other) {
    auto* enemy = other.gameObject().getComponentInParent<EnemyController>();
    // The collider may sit on a child of the enemy, hence the search up the parents. Anything
    // without an enemy above it is ignored.
    if (enemy == nullptr || !enemy->CanHitted()) return;
    const HeroController* hero = m_Hero.get();
    const HeroActiveSkill* skill = m_OwnerSkill.get();
    // Hero data and skill are dereferenced below, so all three must be there before the hit is
    // computed.
    if (hero == nullptr || !hero->m_HeroDataCurrent || skill == nullptr) return;
    DamModel dm = MeleeBoxHit(*hero->m_HeroDataCurrent, skill->m_CurrentSkillStat, m_IsSkill,
                              transform().position().xy(), enemy->transform().position().xy());
    dm.m_DamType = DamType::Bullet;
    // Each entering enemy gets its own damage id; without a manager the hit still lands with the
    // id it came with.
    if (InGameManager* manager = InGameManager::getInstance()) dm.m_InstanceID = manager->GenDamInstanceID();
    enemy->DoHitted(dm);
}
