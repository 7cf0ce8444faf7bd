// Covers the unique-skill framework: the holder making the row's skill under its holder object and
// replacing it at each reset, the level gate and the cooldown, the hero-damage roll, an unknown skill name,
// a missing template, a short list_value, and the hero skill record built from its row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/battle/skills/HeroSkillProjectiles.h"
#include "game/battle/skills/HeroSkillSuperMutant.h"
#include "game/battle/skills/UniqueSkillFixture.h"
#include "game/core/Constants.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSkill.h"

namespace {

// Adds nothing to the shared fixture; the subclass only gives these tests a suite name of their
// own.
class HeroUniqueSkillTest : public uniqueskilltest::UniqueSkillTest {};

// Counts lines, not occurrences: a line holding the text twice adds 1. The match is a plain
// substring search, so an empty text would match every captured line.
int linesWith(const engine::log::Capture& capture, const std::string& text) {
    int count = 0;
    for (const std::string& line : capture.lines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

TEST_F(HeroUniqueSkillTest, TheRowsSkillIsMadeUnderTheHolderAndEachResetReplacesIt) {
    auto* ship = giveSkill<HeroSkillBountyShip>("BountyShip", 0, 10, 1, {0.8f});
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_Namecode, HeroUniqueSkillNameCode::BountyShip);
    EXPECT_EQ(ship->Hero(), fighter);
    EXPECT_EQ(ship->transform().parent(), &holder()->transform());
    EXPECT_FLOAT_EQ(ship->m_Cooldown, 10);
    EXPECT_FLOAT_EQ(ship->m_DmgRatio, 0.8f);
    EXPECT_EQ(ship->m_CurrentCooldown, 0);
    // Taken before the resets, because the raw pointer cannot tell whether its object still
    // exists. The handle turns false once the first skill is destroyed.
    const engine::Handle<HeroUniqueSkill> first(ship);

    // Two resets without a frame between them. If a reset added a skill instead of replacing the
    // old one, the list and the holder would end up with three entries, not one.
    fighter->ResetHero();
    fighter->ResetHero();
    engine.step(kFrame);
    EXPECT_EQ(fighter->m_SkillsController->m_UniqueSkills.size(), 1u);
    EXPECT_EQ(holder()->transform().childCount(), 1);
    HeroUniqueSkill* last = onlySkill();
    ASSERT_NE(last, nullptr);
    // The listed skill and the only child must be the same object; equal counts alone would also
    // pass with a stale list entry beside a new child.
    EXPECT_EQ(&last->transform(), holder()->transform().child(0));
    EXPECT_FALSE(first);
}

TEST_F(HeroUniqueSkillTest, BelowTheUnlockLevelNothingFiresAndTheCooldownWaitsThenTheNextStepFires) {
    auto* ship = giveSkill<HeroSkillBountyShip>("BountyShip", 10, 3, 1, {0.5f}, 7);
    ASSERT_NE(ship, nullptr);
    // Five seconds is longer than the 3 s cooldown, so a skill without the level gate would have
    // fired by now. The cooldown still reads 0 below, which is why reaching level 10 fires on the
    // very next step.
    run(5);
    EXPECT_FALSE(ship->IS_ACTIVE);
    EXPECT_EQ(ship->m_CurrentCooldown, 0);
    EXPECT_TRUE(flying("bullet_BountyShip").empty());

    // The hero levels up during the run: the next physics step fires.
    fighter->m_HeroDataCurrent->m_Level = 10;
    engine.step(kFrame);
    EXPECT_TRUE(ship->IS_ACTIVE);
    EXPECT_EQ(flying("bullet_BountyShip").size(), 1u);
    // Exactly 3 after the firing step: the cooldown is set in that step and not yet reduced by its
    // frame.
    EXPECT_FLOAT_EQ(ship->m_CurrentCooldown, 3);

    // No carry-over: the second ship comes a full cooldown later, not earlier.
    run(2.9);
    // About 0.1 s should be left after 2.9 of the 3 seconds; the upper bound of 0.2 leaves room
    // for whole frames.
    EXPECT_GT(ship->m_CurrentCooldown, 0);
    EXPECT_LT(ship->m_CurrentCooldown, 0.2f);
    // These 0.2 s cross zero about halfway, so the restarted cooldown reads about 2.9. A value of
    // at least 2.8 shows that it began again from the full 3 s.
    run(0.2);
    EXPECT_GE(ship->m_CurrentCooldown, 2.8f);
}

// For a base of 100, a crit multiplies by crit damage + 1, so crit damage 2 gives 100 x 3 = 300,
// and a bonus of 0.5 gives 100 x 1.5 = 150.
TEST_F(HeroUniqueSkillTest, TheHeroDamageRollFollowsBonusAndCrit) {
    struct Case {
        double critChance, critDmg, bonus, expected;
        bool crit;
    };
    const Case cases[] = {
        {0, 2, 0, 100, false},     // no crit chance never crits
        {1, 2, 0, 300, true},      // a chance of 1 always crits: x (crit damage + 1)
        {1.5, 1, 0, 200, true},    // above 1 too
        {0, 2, -0.5, 100, false},  // a negative bonus counts as 0
        {0, 2, 0.5, 150, false},   // a positive one adds
    };
    for (const Case& c : cases) {
        HeroModel hero;
        hero.m_CritChance = c.critChance;
        hero.m_CritDmg = c.critDmg;
        hero.m_BonusDmg = c.bonus;
        // Crits are rolled at random, so one roll could match by luck. With a chance of 0 or of at
        // least 1, each of the 200 rolls must agree.
        for (int i = 0; i < 200; ++i) {
            const DamModel dm = UniqueSkillHit::RollHeroDamage(hero, 100);
            ASSERT_DOUBLE_EQ(dm.m_Dam, c.expected) << c.critChance << " " << c.bonus;
            ASSERT_EQ(dm.m_IsCrit, c.crit);
            ASSERT_EQ(dm.m_DamType, DamType::Bullet);
        }
    }
    HeroModel hero;
    const int32_t first = UniqueSkillHit::RollHeroDamage(hero, 1).m_InstanceID;
    // The instance id belongs to the roll, not to the hero: two rolls of the same hero must
    // differ.
    EXPECT_NE(UniqueSkillHit::RollHeroDamage(hero, 1).m_InstanceID, first);
}

TEST_F(HeroUniqueSkillTest, AnUnknownSkillNameGivesNoSkillAndOneLogLine) {
    engine::log::Capture capture;
    EXPECT_EQ(giveSkill("Nonsense"), nullptr);
    // The log is counted after this frame, so a name reported again during the step would make the
    // count 2.
    engine.step(kFrame);
    EXPECT_TRUE(fighter->m_SkillsController->m_UniqueSkills.empty());
    EXPECT_EQ(holder()->transform().childCount(), 0);
    EXPECT_EQ(linesWith(capture, "Nonsense"), 1);

    // A row without a skill name: no skill and nothing to report.
    engine::log::Capture quiet;
    EXPECT_EQ(giveSkill(""), nullptr);
    // Searches for the start of the message instead of the skill name, since the name is empty
    // here and would match any line.
    EXPECT_EQ(linesWith(quiet, "Unique skill"), 0);
}

TEST_F(HeroUniqueSkillTest, AMissingTemplateGivesNoSkillAndIsLoggedInTestModeOnly) {
    const std::string path = std::string(HeroUniqueSkill::kFolder) + "Snowball/Snowball";
    // The flag is static and outlives this test, so its value is kept and put back at the end.
    const bool testMode = Constants::TEST_MODE;
    struct Case {
        bool testMode;
        bool registered;  // a template that builds an object without a skill
    };
    const Case cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        // A release build keeps test mode off whatever is asked.
        Constants::TEST_MODE = c.testMode;
        // Reads the flag back instead of using c.testMode, so the expected count is 0 wherever
        // setting it had no effect.
        const int lines = Constants::TEST_MODE ? 1 : 0;
        // Clears what an earlier case registered; otherwise the third case would still find the
        // template of the second.
        engine.resources().removeTemplate(path);
        if (c.registered)
            engine.resources().registerTemplate(path, [] { return engine::GameObject::create("NoSkill"); });
        engine::log::Capture capture;
        EXPECT_EQ(giveSkill("Snowball"), nullptr);
        engine.step(kFrame);
        EXPECT_TRUE(fighter->m_SkillsController->m_UniqueSkills.empty());
        // Holds for the registered template too: the object it built without a skill must not stay
        // under the holder.
        EXPECT_EQ(holder()->transform().childCount(), 0);
        EXPECT_EQ(linesWith(capture, "Unique skill missing - Snowball"), lines)
            << c.testMode << " " << c.registered;
    }
    // The loop checks with EXPECT, which does not leave the test, so a failed case still reaches
    // this restore.
    Constants::TEST_MODE = testMode;
}

TEST_F(HeroUniqueSkillTest, AShortListValueKeepsTheDefaultsItLacksAndIsLoggedOnce) {
    engine::log::Capture capture;
    // One value where the skill reads two: 3 replaces the first default, and the second field
    // keeps its default of 7.
    auto* mutant = giveSkill<HeroSkillSuperMutant>("SuperMutant", 0, 10, 2, {3});
    ASSERT_NE(mutant, nullptr);
    EXPECT_FLOAT_EQ(mutant->m_ASPDBonus, 3);
    EXPECT_FLOAT_EQ(mutant->m_BatDmgRatio, 7);
    EXPECT_EQ(linesWith(capture, "list_value"), 1);

    auto* grenade = giveSkill<HeroSkillDemolitionGrenade>("DemolitionGrenade", 0, 10, 1, {});
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->m_DmgRatio, 0.5f);
    EXPECT_FLOAT_EQ(grenade->m_DmgRadius, 1);
    // The same capture is still running, so 2 means one more line for the grenade, although both
    // of its values are missing: one report per skill, not per value.
    EXPECT_EQ(linesWith(capture, "list_value"), 2);
}

TEST_F(HeroUniqueSkillTest, DeactivatingAndReactivatingLeavesTheRhythm) {
    auto* ship = giveSkill<HeroSkillBountyShip>("BountyShip", 0, 1, 1, {0.5f});
    ASSERT_NE(ship, nullptr);
    engine.step(kFrame);
    fighter->m_SkillsController->DeactiveSkill();
    run(0.5);
    fighter->m_SkillsController->ReActivateSkill();
    // The first ship leaves in the first frame and the next is due 1 s later. About 1.1 s have
    // passed in all, 0.5 of them inactive, so a cooldown that stood still meanwhile would give
    // only one ship.
    run(0.6);
    EXPECT_EQ(flying("bullet_BountyShip").size(), 2u);
}

TEST(HeroSkillRecordTest, BuiltFromItsRowAndClonedWithASharedValueMap) {
    DBHeroSkill row;
    row.name = "Dash";
    row.name_code = "Chakram";
    row.cool_down = 4;
    row.charge = 3.7f;
    row.require_aim = true;
    row.desc = "desc_dash";
    row.data = OrderedMap<std::string, float>{};
    (*row.data)["range"] = 2.5f;
    const HeroSkill skill = DBHelper::GetHeroSkillFromDB(row);
    EXPECT_EQ(skill.m_NameCode, HeroSkill::NameCode::Chakram);
    EXPECT_EQ(skill.m_Name, "Dash");
    EXPECT_FLOAT_EQ(skill.m_CoolDown, 4);
    // The fraction is cut off, not rounded: 3.7 becomes 3.
    EXPECT_EQ(skill.m_Charge, 3);
    EXPECT_TRUE(skill.m_RequireAim);
    EXPECT_FALSE(skill.m_RequireJoystick);
    EXPECT_EQ(skill.m_Desc, "desc_dash");
    ASSERT_TRUE(skill.m_SkillData);
    EXPECT_FLOAT_EQ(*skill.m_SkillData->get("range"), 2.5f);

    // Clone copies the plain fields but shares the value map. The 9 written through the copy shows
    // up in the original, while the copy's cooldown of 1 leaves the original at 4.
    HeroSkill copy = skill.Clone();
    (*copy.m_SkillData)["range"] = 9;
    copy.m_CoolDown = 1;
    EXPECT_FLOAT_EQ(*skill.m_SkillData->get("range"), 9);
    EXPECT_FLOAT_EQ(skill.m_CoolDown, 4);

    const HeroSkill made(HeroSkill::NameCode::Hawkeye, 6);
    EXPECT_EQ(made.m_Charge, 1);
    // Without a row there is no value map, so m_SkillData must be tested before it is read.
    EXPECT_FALSE(made.m_SkillData);
    DBHeroSkill bare;
    bare.name_code = "NoSuchSkill";
    // An unknown name code falls back to Blink instead of failing, so the result alone does not
    // tell it from a real Blink row.
    EXPECT_EQ(DBHelper::GetHeroSkillFromDB(bare).m_NameCode, HeroSkill::NameCode::Blink);
    EXPECT_FALSE(DBHelper::GetHeroSkillFromDB(bare).m_SkillData);
}

}  // namespace
