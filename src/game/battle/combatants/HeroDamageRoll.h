// The hero side's damage rule, the one every attacker of that side uses (hero and skill bullets, melee
// boxes, skills, unique skills, pets): base × (1 + max(0, bonus)), then one crit roll from the fight's
// stream. A pet bullet's damage takes no bonus: it goes through the crit roll alone.
#pragma once

#include <cstdint>

#include "engine/random/Random.h"
#include "game/hero/HeroModel.h"

struct HeroDamageRoll {
    double damage = 0;
    bool crit = false;

    // `base` is the hero's attack times the attacker's ratio; `isSkill` adds the skill damage bonus.
    static HeroDamageRoll Roll(const HeroModel& hero, double base, bool isSkill) {
        return RollCrit(&hero, base * (1 + hero.CalculateDmgBonusRatio(isSkill)));
    }

    // The crit roll on `damage`: drawn even without a hero, which then never crits.
    static HeroDamageRoll RollCrit(const HeroModel* hero, double damage) {
        HeroDamageRoll roll{damage, false};
        const int32_t draw = engine::random().gameplay().Range(0, 100);
        roll.crit = hero != nullptr && hero->m_CritChance * 100 > draw;
        if (roll.crit) roll.damage *= 1 + hero->m_CritDmg;
        return roll;
    }
};
