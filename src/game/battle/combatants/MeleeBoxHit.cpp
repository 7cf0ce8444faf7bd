// The melee box hit: damage, crit and push.
#include "game/battle/combatants/MeleeBoxHit.h"

#include <cmath>
#include <cstdint>

#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroModel.h"

// Rolls the hero's damage and crit for one contact and packs them with the push into a damage
// record.
DamModel MeleeBoxHit(const HeroModel& hero, const ActivePerkStat& stat, bool isSkill, engine::Vec2 box,
                     engine::Vec2 enemy) {
    const HeroDamageRoll roll = HeroDamageRoll::Roll(hero, hero.m_Dmg * stat.dmgRatio, isSkill);
    const engine::Vec2 d = enemy - box;
    const float length = std::hypot(d.x, d.y);
    DamModel dm;
    dm.m_Dam = roll.damage;
    // The push keeps only the direction: a box at (1, 0) and an enemy at (4, 4) give (3, 4) / 5 =
    // (0.6, 0.8). Equal positions give a zero direction instead of a division by zero.
    dm.m_ImpactDirect = length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
    dm.m_Knockback = stat.knockback;
    dm.m_IsCrit = roll.crit;
    return dm;
}
