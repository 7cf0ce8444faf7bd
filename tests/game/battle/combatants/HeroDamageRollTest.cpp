// Covers the hero side's damage roll: the bonus rule (never below no bonus, the skill bonus only for skills
// and only when positive), the crit threshold and multiplier, and one gameplay draw per roll.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/random/Random.h"
#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/hero/HeroModel.h"

namespace {

// Pins the damage roll to known random states: a small helper builds a hero model from four
// numbers, the roll runs on a base of 100, and damage and crit flag are compared with worked
// values. The generator is shared through the engine, so a reseed must come before a roll whose
// draws matter.
constexpr uint64_t kSeed = 20261229;

HeroModel hero(double bonus, double skillBonus, double critChance = 0, double critDamage = 0) {
    HeroModel model;
    model.m_BonusDmg = bonus;
    model.m_SkillDmg = skillBonus;
    model.m_CritChance = critChance;
    model.m_CritDmg = critDamage;
    return model;
}

TEST(HeroDamageRoll, TheBonusAddsToTheBaseAndNeverTakesFromIt) {
    // The two bonuses are summed before the floor at zero: for a skill, -0.5 + 0.2 is -0.3 and
    // gives 100, where flooring the first bonus alone would give 120.
    struct Case {
        double bonus, skillBonus;
        bool isSkill;
        double damage;
    } const cases[] = {
        {0.5, 0.0, false, 150}, {-0.3, 0.0, false, 100}, {0.5, 0.2, true, 170}, {0.5, 0.2, false, 150},
        {0.5, -0.2, true, 150}, {-0.5, 0.2, true, 100},  {0.0, 0.0, true, 100},
    };
    for (const Case& c : cases) {
        engine::random().reseed(kSeed);
        const HeroDamageRoll roll = HeroDamageRoll::Roll(hero(c.bonus, c.skillBonus), 100, c.isSkill);
        EXPECT_DOUBLE_EQ(roll.damage, c.damage) << c.bonus << " " << c.skillBonus << " " << c.isSkill;
        EXPECT_FALSE(roll.crit);
    }
}

TEST(HeroDamageRoll, ACritMultipliesTheBonusedDamageWhenTheChanceIsAboveTheDraw) {
    engine::random().reseed(kSeed);
    const HeroDamageRoll sure = HeroDamageRoll::Roll(hero(0.5, 0, 1.0, 0.5), 100, false);
    EXPECT_TRUE(sure.crit) << "a chance of 1 is above every draw of [0, 100)";
    // 100 * (1 + 0.5) is 150, and the crit makes it 150 * (1 + 0.5) = 225.
    EXPECT_DOUBLE_EQ(sure.damage, 225);

    int32_t crits = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::random().reseed(seed);
        // Peeks at the first two draws, then reseeds so that the roll meets the same first one. A
        // chance of 0.25 counts as 25, so a draw of 24 crits and 25 does not.
        const int32_t draw = engine::random().gameplay().Range(0, 100);
        const int32_t after = engine::random().gameplay().Range(0, 100);
        engine::random().reseed(seed);
        const HeroDamageRoll roll = HeroDamageRoll::Roll(hero(0, 0, 0.25, 1.0), 100, false);
        EXPECT_EQ(roll.crit, draw <= 24) << "draw " << draw;
        EXPECT_DOUBLE_EQ(roll.damage, roll.crit ? 200 : 100);
        EXPECT_EQ(engine::random().gameplay().Range(0, 100), after) << "one draw per roll";
        crits += roll.crit ? 1 : 0;
    }
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 200);
}

}  // namespace
