// Covers Super Mutant and Pointless: the bat's burns and their cap, the attack-speed node for the firing's
// duration, a hero reset during a firing, a pooled bat reused by a later firing; the dropped hit, the step
// back, the avatar's explosion, the fixed cooldown, the base-level gate and area hits never offered to it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/HeroSkillPointless.h"
#include "game/battle/skills/HeroSkillSuperMutant.h"
#include "game/battle/skills/UniqueSkillFixture.h"

namespace {

class HeroSkillCompanionsTest : public uniqueskilltest::UniqueSkillTest {
protected:
    static double speedNode() {
        return GameDataManager::getInstance()->m_HeroMainStat.ASPD_dracula_fury->value;
    }

    static std::vector<SuperMutantBat*> burningBats() {
        std::vector<SuperMutantBat*> bats;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (auto* bat = object.getComponent<SuperMutantBat>())
                if (bat->IS_ACTIVE && object.activeInHierarchy()) bats.push_back(bat);
            return true;
        });
        return bats;
    }

    // Super Mutant with bonus 2 and bat ratio 7, lasting `duration`, every `cooldown` seconds.
    HeroSkillSuperMutant* mutant(float cooldown = 10, float duration = 2) {
        fighter->m_ATK = 40;
        return giveSkill<HeroSkillSuperMutant>("SuperMutant", 0, cooldown, duration, {2, 7});
    }

    // Pointless with an avatar life of 1.5 s and explosion ratio 3, unlocked from level 5.
    HeroSkillPointless* pointless(int32_t level = 7) {
        return giveSkill<HeroSkillPointless>("Pointless", 5, 30, 9, {1.5f, 3}, level);
    }
};

TEST_F(HeroSkillCompanionsTest, TheBatBurnsAtOnceThenEveryHalfSecondUntilTheFiringEnds) {
    const engine::Vec3 hero = heroAt();
    EnemyController* enemy = enemyAt(hero + engine::Vec3{4.0f, 0.0f, 0.0f});
    const double full = enemy->m_HP;
    HeroSkillSuperMutant* skill = mutant(10, 1.8f);
    ASSERT_NE(skill, nullptr);
    std::vector<int> burns;
    double last = full;
    for (int step = 1; step <= 150; ++step) {
        engine.step(kFrame);
        if (enemy->m_HP < last) {
            // Each burn is the hero's attack x 7 per second over half a second.
            EXPECT_DOUBLE_EQ(last - enemy->m_HP, 140);
            burns.push_back(step);
        }
        last = enemy->m_HP;
    }
    ASSERT_EQ(burns.size(), 4u);
    EXPECT_EQ(burns[0], 1);
    for (size_t i = 1; i < burns.size(); ++i)
        EXPECT_NEAR((burns[i] - burns[i - 1]) * kFrame, 0.5, 0.03);
    EXPECT_TRUE(burningBats().empty());
    EXPECT_TRUE(skill->list_BatArmy.empty());
}

TEST_F(HeroSkillCompanionsTest, ABurnAmongMoreThanTwentyCollidersConsidersTwenty) {
    const engine::Vec3 at = heroAt() + engine::Vec3{4.0f, 0.0f, 0.0f};
    std::vector<EnemyController*> crowd;
    for (int i = 0; i < 15; ++i)
        crowd.push_back(enemyAt(at));
    const double full = crowd[0]->m_HP;
    HeroSkillSuperMutant* skill = mutant();
    ASSERT_NE(skill, nullptr);
    engine.step(kFrame);
    const auto bats = burningBats();
    ASSERT_EQ(bats.size(), 1u);
    std::vector<engine::Collider2D*> buffer(20, nullptr);
    const engine::Vec2 p = bats[0]->transform().position().xy();
    const int32_t found = physics.overlapCircle(
        p, bats[0]->m_DmgRadius, buffer, engine::QueryFilter{physics.layers().mask(GameTag::ENEMY), true});
    ASSERT_EQ(found, 20);
    std::set<const EnemyController*> inBuffer;
    for (int32_t i = 0; i < found; ++i)
        if (buffer[static_cast<size_t>(i)]->gameObject().tag() == GameTag::ENEMY)
            inBuffer.insert(
                buffer[static_cast<size_t>(i)]->gameObject().getComponentInParent<EnemyController>());
    int burnt = 0;
    for (const EnemyController* e : crowd)
        if (e->m_HP < full) ++burnt;
    EXPECT_EQ(burnt, static_cast<int>(inBuffer.size()));
    EXPECT_LT(burnt, static_cast<int>(crowd.size()));
}

TEST_F(HeroSkillCompanionsTest, TheSpeedNodeHoldsTheBonusForTheDurationAndThenZero) {
    HeroSkillSuperMutant* skill = mutant(10, 2);
    ASSERT_NE(skill, nullptr);
    engine.step(kFrame);
    EXPECT_DOUBLE_EQ(speedNode(), 2);
    EXPECT_EQ(fighter->m_SkeletonAnim->state().getCurrent(HeroSkillSuperMutant::kAnimTrack).animationName(),
              "skill_1");
    EXPECT_EQ(skill->list_BatArmy.size(), 1u);
    run(1.9);
    EXPECT_DOUBLE_EQ(speedNode(), 2);
    run(0.2);
    EXPECT_DOUBLE_EQ(speedNode(), 0);
    EXPECT_EQ(fighter->m_SkeletonAnim->state().getCurrent(HeroSkillSuperMutant::kAnimTrack).animationName(),
              "skill_1_end");
    EXPECT_TRUE(burningBats().empty());

    // A bonus of 0 still summons the bat.
    skill->m_ASPDBonus = 0;
    skill->ActiveSkill();
    EXPECT_EQ(burningBats().size(), 1u);
    EXPECT_DOUBLE_EQ(speedNode(), 0);
}

TEST_F(HeroSkillCompanionsTest, AHeroResetDuringAFiringLeavesNoBonusAndNoBatAndTheOldEndStopsNothing) {
    HeroSkillSuperMutant* skill = mutant(10, 2);
    ASSERT_NE(skill, nullptr);
    engine.step(kFrame);
    ASSERT_DOUBLE_EQ(speedNode(), 2);
    ASSERT_EQ(burningBats().size(), 1u);
    run(0.5);

    // The reset makes a new skill, which fires at once and may take the same pooled bat.
    fighter->ResetHero();
    fighter->m_CanShoot = false;
    EXPECT_DOUBLE_EQ(speedNode(), 0);
    EXPECT_TRUE(burningBats().empty());
    engine.step(kFrame);
    ASSERT_EQ(burningBats().size(), 1u);
    EXPECT_DOUBLE_EQ(speedNode(), 2);
    // The first firing's end passes: the second firing's bat and bonus stay until their own end.
    run(1.7);
    EXPECT_EQ(burningBats().size(), 1u);
    EXPECT_DOUBLE_EQ(speedNode(), 2);
    run(0.4);
    EXPECT_TRUE(burningBats().empty());
    EXPECT_DOUBLE_EQ(speedNode(), 0);
}

TEST_F(HeroSkillCompanionsTest, DestroyingTheHeroDuringAFiringLeavesNoBonusAndNoBat) {
    HeroSkillSuperMutant* skill = mutant(10, 2);
    ASSERT_NE(skill, nullptr);
    engine.step(kFrame);
    ASSERT_DOUBLE_EQ(speedNode(), 2);
    ASSERT_EQ(burningBats().size(), 1u);
    const engine::Handle<HeroUniqueSkill> held(skill);

    engine::destroy(&fighter->gameObject());
    fighter = nullptr;
    engine.step(kFrame);
    EXPECT_FALSE(held);
    EXPECT_DOUBLE_EQ(speedNode(), 0);
    EXPECT_TRUE(burningBats().empty());
    // The firing's end comes and finds nothing to stop.
    run(2.5);
    EXPECT_DOUBLE_EQ(speedNode(), 0);
}

TEST_F(HeroSkillCompanionsTest, TheFirstHitAfterTheCooldownIsDroppedAndTheHeroStepsBack) {
    HeroSkillPointless* skill = pointless();
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->m_Cooldown, 10);
    EXPECT_FLOAT_EQ(skill->m_Duration, 1.5f);
    ASSERT_TRUE(skill->avatar);
    EXPECT_FALSE(skill->avatar->gameObject().activeSelf());
    engine.step(kFrame);
    const engine::Vec3 before = heroAt();
    const double hp = fighter->m_HeroDataCurrent->m_HP;

    EXPECT_FALSE(fighter->DoHittedByEnemies(hit(50), nullptr));
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, hp);
    EXPECT_NEAR(heroAt().x, before.x - 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(heroAt().y, before.y);
    PointlessAvatar* avatar = skill->avatar.get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->gameObject().activeSelf());
    EXPECT_NEAR(avatar->transform().position().x, before.x, 1e-4f);
    EXPECT_FLOAT_EQ(skill->m_CurrentCooldown, 10);

    // During the cooldown the next hit is taken.
    EXPECT_TRUE(fighter->DoHittedByEnemies(hit(50), nullptr));
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, hp - 50);

    // The avatar explodes after its life, striking what stands around it, and hides.
    EnemyController* near = enemyAt(before + engine::Vec3{0.5f, 0.0f, 0.0f});
    const double full = near->m_HP;
    run(1.3);
    EXPECT_TRUE(avatar->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(near->m_HP, full);
    run(0.3);
    EXPECT_FALSE(avatar->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(full - near->m_HP, 120);
    EXPECT_EQ(engine::ObjectPools::current()->spawnedCount("fx_PointlessExplode"), 1);

    // Once the cooldown has run out, the next hit is dropped again.
    near->DoDie();
    run(8.5);
    EXPECT_FALSE(fighter->DoHittedByEnemies(hit(50), nullptr));
}

TEST_F(HeroSkillCompanionsTest, TheAvatarGoesWithTheHero) {
    HeroSkillPointless* skill = pointless();
    ASSERT_NE(skill, nullptr);
    const engine::Handle<PointlessAvatar> avatar = skill->avatar;
    ASSERT_TRUE(avatar);
    // A reset makes a new skill with an avatar of its own; the old one is gone.
    HeroSkillPointless* again = pointless();
    ASSERT_NE(again, nullptr);
    engine.step(kFrame);
    EXPECT_FALSE(avatar);
    const engine::Handle<PointlessAvatar> second = again->avatar;
    ASSERT_TRUE(second);

    engine::destroy(&fighter->gameObject());
    fighter = nullptr;
    engine.step(kFrame);
    EXPECT_FALSE(second);
}

TEST_F(HeroSkillCompanionsTest, AreaHitsAreNeverOfferedToIt) {
    HeroSkillPointless* skill = pointless();
    ASSERT_NE(skill, nullptr);
    engine.step(kFrame);
    const engine::Vec3 before = heroAt();
    const double hp = fighter->m_HeroDataCurrent->m_HP;
    EXPECT_TRUE(fighter->DoHitted(hit(30), nullptr));
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, hp - 30);
    EXPECT_FLOAT_EQ(heroAt().x, before.x);
    EXPECT_FALSE(skill->avatar->gameObject().activeSelf());
    EXPECT_LE(skill->m_CurrentCooldown, 0);
}

TEST_F(HeroSkillCompanionsTest, BelowTheUnlockLevelItNeverTriggers) {
    // Base level below the unlock: never asked to act, though the current level has reached it.
    HeroSkillPointless* skill = pointless(3);
    ASSERT_NE(skill, nullptr);
    fighter->m_HeroDataCurrent->m_Level = 9;
    engine.step(kFrame);
    EXPECT_TRUE(skill->IS_ACTIVE);
    EXPECT_FALSE(skill->CanActive());
    const double hp = fighter->m_HeroDataCurrent->m_HP;
    EXPECT_TRUE(fighter->DoHittedByEnemies(hit(20), nullptr));
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, hp - 20);

    // Base level reached but the current one not: the skill is inactive and answers no.
    HeroSkillPointless* again = pointless(7);
    ASSERT_NE(again, nullptr);
    fighter->m_HeroDataCurrent->m_Level = 2;
    engine.step(kFrame);
    EXPECT_FALSE(again->IS_ACTIVE);
    EXPECT_TRUE(again->CanActive());
    EXPECT_TRUE(fighter->DoHittedByEnemies(hit(20), nullptr));
}

}  // namespace
