// The melee box hit: damage, crit and push.
#include "game/battle/combatants/MeleeBoxHit.h"

#include <cmath>
#include <cstdint>

#include "engine/random/Random.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroModel.h"

DamModel MeleeBoxHit(const HeroModel& hero, const ActivePerkStat& stat, bool isSkill, engine::Vec2 box,
                     engine::Vec2 enemy) {
    double damage = hero.m_Dmg * stat.dmgRatio * (1 + hero.CalculateDmgBonusRatio(isSkill));
    const int32_t roll = engine::random().gameplay().Range(0, 100);
    const bool crit = HeroBulletController::IsCritical(hero.m_CritChance, roll);
    if (crit) damage *= 1 + hero.m_CritDmg;
    const engine::Vec2 d = enemy - box;
    const float length = std::hypot(d.x, d.y);
    DamModel dm;
    dm.m_Dam = damage;
    dm.m_ImpactDirect = length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
    dm.m_Knockback = stat.knockback;
    dm.m_IsCrit = crit;
    return dm;
}
