// Covers the light comes from dust, the death calls and the devil diablo: no strike when the skill ends
// before its delay while the effect is still removed on time, the death strike on the target of the strike
// moment, and the devil's heal, clamp and pooling during its charge.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "game/battle/skills/DevilDiabloController.h"
#include "game/battle/skills/Skill_death_calls.h"
#include "game/battle/skills/Skill_devil_diablo.h"
#include "game/battle/skills/Skill_light_comes_from_dust.h"
#include "game/battle/skills/StrikeSkillFixture.h"
#include "game/hero/HeroModel.h"

namespace {

// Tests of skills that strike some time after their cast. They read hit times through hitTimes,
// which count from the start of each call and not from the cast, so time already run has to be
// added.
class DelayedStrikeTest : public skilltest::StrikeSkillTest {
protected:
    // Returns a reference to the hero's live data, so a test can set the health directly and see a
    // heal in it.
    HeroModel& stats() { return *fighter->m_HeroDataCurrent; }
};

// The skill is stopped at 1.5 s, ahead of the strike due at 1.8. The two listening windows add up
// to 3.8 s, and the last 0.3 s carries the clock past four seconds, when the effect must go even
// though its skill ended long before.
TEST_F(DelayedStrikeTest, LightFromDustEndingBeforeItsDelayNeverStrikesAndItsEffectGoesAtFourSeconds) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    auto* skill = cast<Skill_light_comes_from_dust>("light_comes_from_dust", 1.5f);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(activeNamed("fx_light_dust").size(), 1u);
    std::vector<double> times = hitTimes(enemy, 1.5);
    skill->StopSkill();
    // These times count from the stop, not the cast, which does no harm as only the emptiness of
    // the joined list is checked.
    for (double t : hitTimes(enemy, 2.3))
        times.push_back(t);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(activeNamed("fx_light_dust").size(), 1u) << "3.8 s after the cast";
    run(0.3);
    EXPECT_TRUE(activeNamed("fx_light_dust").empty());
}

TEST_F(DelayedStrikeTest, LightFromDustStrikesItsTargetAtOnePointEightSeconds) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    const double full = enemy->m_HP;
    ASSERT_NE(cast<Skill_light_comes_from_dust>("light_comes_from_dust", 2), nullptr);
    const std::vector<double> times = hitTimes(enemy, 2.0);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 1.8, kFrame + 1e-9);
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 200.0);
}

TEST_F(DelayedStrikeTest, DeathCallsHitsTheTargetOfTheStrikeMoment) {
    EnemyController* first = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    EnemyController* second = enemyAt(heroAt() + engine::Vec2{7.0f, 0.0f});
    fighter->SetCurrentTarget(first);
    const double firstHp = first->m_HP, secondHp = second->m_HP;
    ASSERT_NE(cast<Skill_death_calls>("death_calls", 4), nullptr);
    const std::vector<engine::GameObject*> reaper = activeNamed("fx_death_calls");
    ASSERT_EQ(reaper.size(), 1u);
    // The reaper is placed from the target of the cast, 2 to its left and 1 above the hero. The
    // later change of target affects the strike alone.
    EXPECT_NEAR(reaper[0]->transform().position().x, first->transform().position().x - 2.0f, 1e-4f);
    EXPECT_NEAR(reaper[0]->transform().position().y, heroAt().y + 1.0f, 1e-4f);
    run(1.0);
    fighter->SetCurrentTarget(second);
    // Starts 1 s after the cast, so a strike at 3.0 s shows up as about 2.0 here, and the window
    // runs on to 3.2.
    const std::vector<double> times = hitTimes(second, 2.2);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(1.0 + times[0], 3.0, kFrame + 1e-9);
    EXPECT_DOUBLE_EQ(secondHp - second->m_HP, 200.0);
    EXPECT_EQ(first->m_HP, firstHp);
}

// The heal is half of the maximum. From 0.2 it gives 0.7; from 0.8 it would give 1.3 and is held
// at 1.0.
TEST_F(DelayedStrikeTest, TheDevilHealsWithNoEnemyInRangeAndNeverAboveTheMaximum) {
    struct Case {
        double startShare, endShare;
    } cases[] = {{0.2, 0.7}, {0.8, 1.0}};
    for (const Case& c : cases) {
        stats().m_HP = stats().m_MaxHP * c.startShare;
        auto* skill = cast<Skill_devil_diablo>("devil_diablo", 4);
        ASSERT_NE(skill, nullptr);
        DevilDiabloController* devil = skill->currentDiablo.get();
        ASSERT_NE(devil, nullptr);
        EXPECT_FLOAT_EQ(devil->hpHealingPercent, 0.5f);
        EXPECT_NEAR(devil->transform().position().x, heroAt().x + 4.0f, 1e-4f)
            << "no target: right of the hero";
        // Stops short of the end of the charge at about 1.8 s; the next run carries on to 2.0 and
        // past the heal.
        run(1.7);
        EXPECT_DOUBLE_EQ(stats().m_HP, stats().m_MaxHP * c.startShare) << "still charging";
        run(0.3);
        EXPECT_DOUBLE_EQ(stats().m_HP, stats().m_MaxHP * c.endShare) << c.startShare;
        skill->StopSkill();
        EXPECT_EQ(skill->currentDiablo.get(), nullptr);
        EXPECT_TRUE(activeNamed("fx_devil_diablo").empty());
    }
}

TEST_F(DelayedStrikeTest, ADevilPooledDuringItsChargeStrikesNoOneAndStartsAfreshWhenReused) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    // At half health the heal would fill the bar exactly, so a heal from the stopped devil could
    // not go unnoticed.
    stats().m_HP = stats().m_MaxHP * 0.5;
    auto* skill = cast<Skill_devil_diablo>("devil_diablo", 4);
    ASSERT_NE(skill, nullptr);
    DevilDiabloController* devil = skill->currentDiablo.get();
    ASSERT_NE(devil, nullptr);
    run(1.0);
    skill->StopSkill();
    // The charge had about 0.8 s left at the stop, so these 2 s would show a strike that had
    // survived the pooling.
    EXPECT_TRUE(hitTimes(enemy, 2.0).empty());
    EXPECT_DOUBLE_EQ(stats().m_HP, stats().m_MaxHP * 0.5);

    // The pool hands out its older devils first: take them, so the next cast reuses the stopped one.
    engine::ObjectPools* pools = engine::ObjectPools::current();
    ASSERT_TRUE(skill->devilDiablo.has_value());
    // Leaves one idle devil in the pool: with three idle, two are taken. They are spawned at x
    // -50, far from the fight.
    for (int32_t idle = pools->idleCount("fx_devil_diablo"); idle > 1; --idle)
        pools->spawn(*skill->devilDiablo, {-50.0f, 0.0f, 0.0f});
    skill = cast<Skill_devil_diablo>("devil_diablo", 4);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->currentDiablo.get(), devil);
    const std::vector<double> times = hitTimes(enemy, 2.0);
    ASSERT_EQ(times.size(), 1u);
    // A charge carried over from the first cast would strike after about 0.8 s, so 1.8 shows that
    // the reused devil began again from zero.
    EXPECT_NEAR(times[0], 1.8, 3 * kFrame) << "a full charge from the new cast";
    EXPECT_DOUBLE_EQ(stats().m_HP, stats().m_MaxHP);
}

}  // namespace
