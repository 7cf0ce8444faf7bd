// Covers the skill area hit when its hits reach back into the battle: a kill inside the loop that strikes
// another area with the same shared buffer and brings in a new enemy where the first hit landed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/StrikeSkillFixture.h"

namespace {

class SkillHitTest : public skilltest::StrikeSkillTest {
protected:
    static constexpr int32_t kCapacity = 30;
    static constexpr double kHit = 100;  // the fixture's attack, no crit, ratio 1

    void TearDown() override {
        if (onDie) EnemyObserverCenter::DefaultCenter()->RemoveObserver("OnEnemyDie", onDie);
        skilltest::StrikeSkillTest::TearDown();
    }

    EnemyAction onDie;
};

TEST_F(SkillHitTest, AnAreaHitStrikesTheTargetsItFoundOnceThoughAKillInsideItsLoopStrikesElsewhereAndSpawns) {
    const engine::Vec2 spot = heroAt() + engine::Vec2{4.0f, 0.0f};
    const engine::Vec2 elsewhere = heroAt() + engine::Vec2{30.0f, 0.0f};
    // Made first, so it is struck first: its death runs while the others wait in the loop.
    EnemyController* weak = enemyAt(spot, 1);
    EnemyController* sturdy = enemyAt(spot + engine::Vec2{0.3f, 0.0f});
    EnemyController* other = enemyAt(spot + engine::Vec2{0.6f, 0.0f});
    EnemyController* far = enemyAt(elsewhere);
    engine.step(kFrame);
    const double full = sturdy->m_HP;

    const engine::Handle<EnemyController> weakLife(weak);
    int32_t nestedHits = -1;
    engine::Handle<EnemyController> newcomer;
    onDie = std::make_shared<const std::function<void(EnemyController*)>>([&](EnemyController* dead) {
        if (engine::Handle<EnemyController>(dead) != weakLife || nestedHits >= 0) return;
        // The same buffer size: this query overwrites what the outer one found.
        nestedHits = SkillHit::DamageAOE(fighter, elsewhere, 1.0f, kCapacity, 1);
        newcomer = enemyAt(spot);
    });
    EnemyObserverCenter::DefaultCenter()->AddObserver("OnEnemyDie", onDie);

    EXPECT_EQ(SkillHit::DamageAOE(fighter, spot, 2.0f, kCapacity, 1), 3);
    EXPECT_EQ(nestedHits, 1);
    EXPECT_DOUBLE_EQ(full - sturdy->m_HP, kHit);
    EXPECT_DOUBLE_EQ(full - other->m_HP, kHit);
    EXPECT_DOUBLE_EQ(full - far->m_HP, kHit) << "struck by the nested hit only";
    ASSERT_NE(newcomer.get(), nullptr);
    EXPECT_DOUBLE_EQ(newcomer->m_HP, full) << "it came after the targets were taken";
}

TEST_F(SkillHitTest, AnAreaHitSkipsATargetKilledByAnEarlierHitOfTheSameLoop) {
    const engine::Vec2 spot = heroAt() + engine::Vec2{4.0f, 0.0f};
    EnemyController* first = enemyAt(spot, 1);
    EnemyController* second = enemyAt(spot + engine::Vec2{0.3f, 0.0f}, 1);
    engine.step(kFrame);
    const engine::Handle<EnemyController> firstLife(first);
    const engine::Handle<EnemyController> secondLife(second);
    int32_t deaths = 0;
    onDie = std::make_shared<const std::function<void(EnemyController*)>>([&](EnemyController* dead) {
        ++deaths;
        // The first death takes the second enemy with it before the loop reaches it.
        if (engine::Handle<EnemyController>(dead) == firstLife)
            if (EnemyController* next = secondLife.get()) next->DoDie();
    });
    EnemyObserverCenter::DefaultCenter()->AddObserver("OnEnemyDie", onDie);
    EXPECT_EQ(SkillHit::DamageAOE(fighter, spot, 2.0f, kCapacity, 1), 1);
    EXPECT_EQ(deaths, 2);
}

}  // namespace
