// Covers the burn: the bomb's arc to the aim point, the burning patch's ticks from its appearance until the
// stop, the patch's removal at the stop, and a delayed burning dropped when the skill object was reused.
#include <gtest/gtest.h>

#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/skills/Skill_burn.h"
#include "game/battle/skills/StrikeSkillFixture.h"

namespace {

class BurnTest : public skilltest::StrikeSkillTest {};

TEST_F(BurnTest, WithoutATargetTheBombFliesFourUnitsRightAndThePatchBurnsThere) {
    ASSERT_EQ(fighter->GetCurrentTarget(), nullptr);
    const engine::Vec2 hero = heroAt();
    Skill_burn* burn = cast<Skill_burn>("burn", 5);
    ASSERT_NE(burn, nullptr);
    ASSERT_EQ(activeNamed("bullet_burn_bomb").size(), 1u);
    const float startX = fighter->m_HitBox->transform().position().x;
    EXPECT_NEAR(burn->throw_time, (hero.x + 4.0f - startX) / 10.0f, 1e-4f)
        << "the horizontal distance / speed";
    EXPECT_EQ(burn->deltatime_burn, 1.0f) << "5 s over 5 gaps";
    EXPECT_EQ(burn->fire_burn.get(), nullptr);

    run(burn->throw_time + 0.05);
    engine::GameObject* patch = burn->fire_burn.get();
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->activeInHierarchy());
    EXPECT_NEAR(patch->transform().position().x, hero.x + 4.0f, 1e-4f);
    EXPECT_NEAR(patch->transform().position().y, hero.y, 1e-4f);
}

TEST_F(BurnTest, TicksFallASecondApartFromThePatchAndNoneAfterTheStop) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    Skill_burn* burn = spawnSkill<Skill_burn>("burn", 5);
    ASSERT_NE(burn, nullptr);
    burn->bullet_burn.reset();  // no bomb: only the patch strikes, after the default throw time
    const double full = enemy->m_HP;
    burn->StartSkill();
    const std::vector<double> first = hitTimes(enemy, 5.0);
    burn->StopSkill();  // the slot's stop at the duration
    EXPECT_EQ(burn->fire_burn.get(), nullptr);
    const std::vector<double> after = hitTimes(enemy, 2.0);
    EXPECT_TRUE(activeNamed("fx_burn_fire").empty()) << "the patch is destroyed at the stop";

    // The sixth tick would fall at 5.4 s.
    skilltest::expectTimes(first, {0.4, 1.4, 2.4, 3.4, 4.4}, 2 * kFrame, 1.5 * kFrame);
    EXPECT_TRUE(after.empty());
    EXPECT_DOUBLE_EQ(full - enemy->m_HP, 5 * 200.0) << "each tick: 2 x 100";
}

TEST_F(BurnTest, ABurnWhoseSkillObjectWasReusedBeforeTheThrowEndedStartsNoPatch) {
    Skill_burn* burn = cast<Skill_burn>("burn", 5);
    ASSERT_NE(burn, nullptr);
    run(0.1);
    burn->StopSkill();
    Skill_burn* again = nullptr;
    for (int i = 0; i < 20 && again != burn; ++i)
        again = spawnSkill<Skill_burn>("burn", 5);
    ASSERT_EQ(again, burn) << "the pool hands out the same object again";
    run(1.0);
    EXPECT_EQ(again->fire_burn.get(), nullptr);
    EXPECT_TRUE(activeNamed("fx_burn_fire").empty());
}

}  // namespace
