// The pet-like melee box's hit.
#include "game/battle/combatants/PetDmgBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/HeroActiveSkill.h"
#include "game/hero/HeroModel.h"

void PetDmgBox::SetSkill(HeroController* owner, HeroActiveSkill* skill) {
    m_Hero = owner;
    m_OwnerSkill = skill;
}

void PetDmgBox::onTriggerEnter2D(engine::Collider2D& other) {
    auto* enemy = other.gameObject().getComponentInParent<EnemyController>();
    if (enemy == nullptr || !enemy->CanHitted()) return;
    const HeroController* hero = m_Hero.get();
    const HeroActiveSkill* skill = m_OwnerSkill.get();
    if (hero == nullptr || !hero->m_HeroDataCurrent || skill == nullptr) return;
    const HeroModel& stats = *hero->m_HeroDataCurrent;
    const ActivePerkStat& stat = skill->m_CurrentSkillStat;
    double damage = stats.m_Dmg * stat.dmgRatio * (1 + stats.CalculateDmgBonusRatio(m_IsSkill));
    const int32_t roll = engine::random().gameplay().Range(0, 100);
    const bool crit = HeroBulletController::IsCritical(stats.m_CritChance, roll);
    if (crit) damage *= 1 + stats.m_CritDmg;
    const engine::Vec2 d = enemy->transform().position().xy() - transform().position().xy();
    const float length = std::hypot(d.x, d.y);
    DamModel dm;
    dm.m_Dam = damage;
    dm.m_DamType = DamType::Bullet;
    if (InGameManager* manager = InGameManager::getInstance()) dm.m_InstanceID = manager->GenDamInstanceID();
    dm.m_ImpactDirect = length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
    dm.m_Knockback = stat.knockback;
    dm.m_IsCrit = crit;
    enemy->DoHitted(dm);
}
