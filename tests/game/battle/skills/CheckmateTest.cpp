// Covers the checkmate, the explosion trap and the light of justice: the chess strikes at their times and
// after the stop but not in a later fight, the trap's growth and its explosions after the stop, and the
// swords' configured count, pool, placement, strikes, removal and their follow of the hero step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/skills/Skill_checkmate.h"
#include "game/battle/skills/Skill_explosion_trap.h"
#include "game/battle/skills/Skill_the_light_of_justice.h"
#include "game/battle/skills/StrikeSkillFixture.h"
#include "game/database/records/DBGameConfig.h"

namespace {

// These tests cast a skill at a known moment, collect the times at which an enemy is hit, and
// compare them with a timetable counted from the cast. hitTimes counts from its own call, so a
// test that watches in two stretches adds the time already gone before comparing. Stopping a skill
// does not mean the same for each: a checkmate strike and a trap outlive the stop, while the
// swords' later strikes are dropped. Strikes that outlive the stop are still tied to their fight,
// which the tests check by ending it or starting a new one and watching the same spot. Sword
// counts come from a configuration row, which has to be added before the cast.
class PlacedStrikeTest : public skilltest::StrikeSkillTest {
protected:
    static void configure(const char* name, const char* value) {
        auto row = std::make_shared<DBGameConfig>();
        row->name = name;
        row->value = value;
        DBHelper::AddNewItem(row);
    }
};

TEST_F(PlacedStrikeTest, CheckmateStrikesEveryHalfSecondFromSevenTenthsTheLastAfterTheStop) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    const double full = enemy->m_HP;
    Skill_checkmate* checkmate = cast<Skill_checkmate>("checkmate", 3);
    ASSERT_NE(checkmate, nullptr);
    EXPECT_FLOAT_EQ(checkmate->attack_delta_time, 0.5f);
    EXPECT_EQ(activeNamed("fx_chess_piece").size(), 1u);
    // Five strikes fall in this stretch, from 0.7 s to 2.7 s; the sixth, at 3.2 s, is due 0.2 s
    // after the stop.
    std::vector<double> times = hitTimes(enemy, 3.0);
    checkmate->StopSkill();
    for (double t : hitTimes(enemy, 1.0))
        times.push_back(3.0 + t);
    skilltest::expectTimes(times, {0.7, 1.2, 1.7, 2.2, 2.7, 3.2}, 2 * kFrame, 1.5 * kFrame);
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 6 * 200.0);
    EXPECT_TRUE(activeNamed("fx_chess_piece").empty()) << "each piece goes back after its attack";
}

TEST_F(PlacedStrikeTest, ACheckmateStrikeDueAfterANewFightStartedDoesNotLand) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    const engine::Vec2 spot = enemy->transform().position().xy();
    Skill_checkmate* checkmate = cast<Skill_checkmate>("checkmate", 3);
    ASSERT_NE(checkmate, nullptr);
    // The five strikes that land here prove that the skill was hitting this spot, so silence later
    // is not the result of a bad aim.
    EXPECT_EQ(hitTimes(enemy, 3.0).size(), 5u);
    checkmate->StopSkill();
    const int64_t fight = controller->fightId();
    controller->StartBattle();  // clears the fight's enemies and starts the next one
    ASSERT_EQ(controller->fightId(), fight + 1);
    // The newcomer stands exactly where the old enemy was, so a leftover strike would hit it; the
    // 0.6 s watched reach 3.6 s and include the one due at 3.2 s.
    EnemyController* newcomer = enemyAt(spot);
    EXPECT_TRUE(hitTimes(newcomer, 0.6).empty()) << "the strike due at 3.2 s belonged to the earlier fight";
}

TEST_F(PlacedStrikeTest, ACheckmateStrikeDueAfterADefeatDoesNotLand) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    Skill_checkmate* checkmate = cast<Skill_checkmate>("checkmate", 3);
    ASSERT_NE(checkmate, nullptr);
    EXPECT_EQ(hitTimes(enemy, 3.0).size(), 5u);
    checkmate->StopSkill();
    // Here the fight ends without another one starting, so the strike has to be dropped although
    // no new fight id has been handed out by the test.
    controller->DoBattleFail("die");
    EXPECT_TRUE(hitTimes(enemy, 0.6).empty()) << "the strike due at 3.2 s belonged to the ended fight";
}

TEST_F(PlacedStrikeTest, TheTrapGrowsOvershootingAndExplodesAtItsEventAndItsEndAfterTheStop) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    // One frame passes so that the hit box is in its place before its position is taken as the
    // expected aim.
    engine.step(kFrame);
    const engine::Vec2 aim = enemy->m_HitBox->transform().position().xy();
    const int32_t ids = InGameManager::getInstance()->m_DamInstanceID;
    Skill_explosion_trap* skill = cast<Skill_explosion_trap>("explosion_trap", 1);
    ASSERT_NE(skill, nullptr);
    engine::GameObject* trap = skill->trap.get();
    ASSERT_NE(trap, nullptr);
    EXPECT_NEAR(trap->transform().position().x, aim.x, 1e-4f);
    EXPECT_NEAR(trap->transform().position().y, aim.y - 0.2f, 1e-4f);
    EXPECT_EQ(trap->transform().localScale().x, 0.0f);
    float largest = 0;
    // The growth is sampled on every frame because the overshoot is brief: looking only at the
    // final scale would miss a peak above 1.
    for (double t = 0; t < 0.4; t += kFrame) {
        engine.step(kFrame);
        largest = std::max(largest, trap->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "the back ease-out overshoots";
    skill->StopSkill();  // the trap lives on
    const std::vector<double> times = hitTimes(enemy, 2.0);
    // Grown at 0.4 s; its "idle" raises "attack" at 0.75 s and ends at 1.5 s.
    std::vector<double> fromCast;
    // The watch began 0.4 s after the cast. The event at 0.75 s into the animation thus falls at
    // 0.4 + 0.75 = 1.15 s, and the end at 0.4 + 1.5 = 1.9 s.
    for (double t : times)
        fromCast.push_back(t + 0.4);
    skilltest::expectTimes(fromCast, {1.15, 1.9}, 2 * kFrame, 1.5 * kFrame);
    EXPECT_GE(InGameManager::getInstance()->m_DamInstanceID - ids, 2) << "a roll and an id per explosion";
    EXPECT_TRUE(activeNamed("fx_trap").empty()) << "destroyed after its last explosion";
    // About 2.4 s after the cast both explosion effects are still active although the trap is
    // gone, so they live on their own and need the extra two seconds below to vanish.
    EXPECT_EQ(activeNamed("fx_trap_explosion").size(), 2u);
    run(2.0);
    EXPECT_TRUE(activeNamed("fx_trap_explosion").empty());
}

TEST_F(PlacedStrikeTest, ATrapLeftFromAnEarlierFightDoesNotExplodeInTheNext) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    const engine::Vec2 spot = enemy->transform().position().xy();
    Skill_explosion_trap* skill = cast<Skill_explosion_trap>("explosion_trap", 1);
    ASSERT_NE(skill, nullptr);
    run(0.5);  // grown; its first explosion is due at 1.15 s
    skill->StopSkill();
    const int64_t fight = controller->fightId();
    controller->StartBattle();
    ASSERT_EQ(controller->fightId(), fight + 1);
    // Watched from 0.5 s to 2.5 s after the cast, which spans both explosion times, 1.15 s and 1.9
    // s.
    EnemyController* newcomer = enemyAt(spot);
    EXPECT_TRUE(hitTimes(newcomer, 2.0).empty()) << "both explosions belonged to the earlier fight";
    EXPECT_TRUE(activeNamed("fx_trap_explosion").empty());
}

TEST_F(PlacedStrikeTest, ThreeConfiguredSwordsStrikeAheadOfTheHeroWhileThePoolHoldsEleven) {
    // Must come before the cast, as the skill is expected to hold the configured count as soon as
    // it has been cast.
    configure(Skill_the_light_of_justice::kSwordCountKey, "3");
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    const double full = enemy->m_HP;
    auto* skill = cast<Skill_the_light_of_justice>("the_light_of_justice", 3);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->justiceSwordCount, 3);
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // Swords in use and swords waiting are added together, so the total holds however many the
    // skill has already taken; it stays at eleven though only three are configured.
    EXPECT_EQ(pools->spawnedCount("fx_justice_sword") + pools->idleCount("fx_justice_sword"), 11);
    // Early enough that only the first sword is out, which makes its distance from the hero easy
    // to check.
    run(0.3);
    const std::vector<engine::GameObject*> first = activeNamed("fx_justice_sword");
    ASSERT_EQ(first.size(), 1u);
    const float dx = first[0]->transform().position().x - heroAt().x;
    EXPECT_GE(dx, 3.5f - 1e-4f);
    EXPECT_LE(dx, 4.5f + 1e-4f);
    // Ends at 2.9 s, just inside the 3 s duration, so all three swords can still be counted after
    // their strikes.
    const std::vector<double> times = hitTimes(enemy, 2.6);
    std::vector<double> fromCast;
    for (double t : times)
        fromCast.push_back(t + 0.3);
    skilltest::expectTimes(fromCast, {1.55, 2.05, 2.55}, 2 * kFrame, 1.5 * kFrame);
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 3 * 200.0);
    EXPECT_EQ(activeNamed("fx_justice_sword").size(), 3u);
    // The test never calls StopSkill here: the skill has to switch itself off and remove its
    // swords by 3.1 s.
    run(0.2);  // past the 3 s duration
    EXPECT_TRUE(activeNamed("fx_justice_sword").empty());
    EXPECT_FALSE(skill->IS_ON);
}

TEST_F(PlacedStrikeTest, AShortLightOfJusticeCancelsTheLaterStrikes) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    auto* skill = cast<Skill_the_light_of_justice>("the_light_of_justice", 2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->justiceSwordCount, 6) << "the default without a configured count";
    std::vector<double> times = hitTimes(enemy, 2.0);
    skill->StopSkill();  // the slot's stop at the duration
    // The watch goes on to 4.5 s after the cast. At the half-second spacing seen with three
    // swords, the sixth strike would fall at 1.55 + 5 x 0.5 = 4.05 s, so a strike that was not
    // cancelled would show.
    for (double t : hitTimes(enemy, 2.5))
        times.push_back(2.0 + t);
    skilltest::expectTimes(times, {1.55}, 2 * kFrame, 0);
}

// The hero is carried along a step at a time; the first sword stands where the hero was on the step its
// follow ended, so with one seed it stands at one offset from there at any frame time.
TEST_F(PlacedStrikeTest, ASwordFollowsTheHeroOnTheFixedStepsAtAnyFrameTime) {
    // Keyed by the fixed step number rather than by time, so the hero's place on a given step can
    // be looked up whatever the frame length was.
    std::map<int64_t, float> heroX;  // the hero's x after each fixed step's scripts and physics
    const int carry = engine.addHook(engine::FrameHook::Physics, [&] {
        engine::Transform& at = fighter->transform();
        // The hero moves 0.05 on each fixed step, so a sword that followed for one step too many
        // or too few would end up 0.05 off.
        at.setPosition(at.position() + engine::Vec3{0.05f, 0.0f, 0.0f});
        heroX[engine::fixedStepsRun()] = at.position().x;
    });
    std::vector<float> offsets;
    // With 25 steps to half a second a step lasts 0.02 s: a frame of 1/25 s holds two of them,
    // while at 1/60 s some frames hold none.
    for (const double frame : {kFrame, 1.0 / 25.0, 1.0 / 60.0}) {
        // The sword's distance is drawn at random; the same seed before each cast makes the three
        // offsets comparable.
        engine::random().reseed(77);
        auto* skill = cast<Skill_the_light_of_justice>("the_light_of_justice", 3);
        ASSERT_NE(skill, nullptr);
        const int64_t castAt = engine::fixedStepsRun();
        const std::vector<engine::GameObject*> swords = activeNamed("fx_justice_sword");
        ASSERT_EQ(swords.size(), 1u);
        const engine::Handle<engine::GameObject> sword(swords[0]);
        // Runs at least 15 steps past the end of the follow, so a sword that kept moving with the
        // hero would have drifted by 0.75 or more.
        while (engine::fixedStepsRun() < castAt + 40)
            engine.step(frame);
        ASSERT_NE(sword.get(), nullptr);
        // It follows for half a second: the 25th step after the cast is the last it moves on.
        offsets.push_back(sword->transform().position().x - heroX.at(castAt + 25));
        // The swords of this pass have to be gone before the next cast, which expects to find
        // exactly one.
        skill->StopSkill();
    }
    engine.removeHook(carry);
    // Only the first offset is checked against the allowed range; the other two need only equal
    // it.
    EXPECT_GE(offsets[0], 3.5f - 1e-4f);
    EXPECT_LE(offsets[0], 4.5f + 1e-4f);
    EXPECT_FLOAT_EQ(offsets[1], offsets[0]) << "two steps a frame";
    EXPECT_FLOAT_EQ(offsets[2], offsets[0]) << "no step in some frames";
}

}  // namespace
