// Covers the enemy controller: appearing, walking, the attack cycle with and without the animation event,
// the ended gold-rush fight, hits with the bar, number, death and pooling, repeated ids, knockback, the
// on-hit throttle, forced death, expiry, the fallen hero of a gunner, freeze and reuse from the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/home/SceneHome.h"
#include "game/server/GameConfigManager.h"

namespace {

using enemytest::EnemyTest;

// Records the death and expiry posts of the observer center as texts in order of arrival, for
// example "OnEnemyDie:orc1". Tests can then check which event came, for which enemy, and how
// often.
class EnemyControllerTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
        // The action captures the fixture, so it must not stay registered after the fixture is
        // gone.
        dieAction = MakeEnemyAction([this](EnemyController* e) {
            posts.push_back("OnEnemyDie:" + EnumToString(e->m_EnemyData->m_EnemyNameCode));
        });
        expireAction = MakeEnemyAction([this](EnemyController* e) {
            posts.push_back("OnEnemyExpired:" + EnumToString(e->m_EnemyData->m_EnemyNameCode));
        });
        center->AddObserver("OnEnemyDie", dieAction);
        center->AddObserver("OnEnemyExpired", expireAction);
    }
    void TearDown() override {
        EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
        // Removal needs the same action objects that were added, which is why they are members. It
        // happens before the base teardown, so enemies cleared there no longer post into this
        // test.
        center->RemoveObserver("OnEnemyDie", dieAction);
        center->RemoveObserver("OnEnemyExpired", expireAction);
        EnemyTest::TearDown();
    }

    // An enemy that went back to its pool is switched off, not destroyed, so the pointer a test
    // holds can still be asked.
    bool pooled(EnemyController* enemy) const { return !enemy->gameObject().activeInHierarchy(); }

    // Collects the numbers now on screen. Inactive texts are skipped, since they may be waiting in
    // a pool with an old label.
    std::vector<std::string> damageTexts() const {
        std::vector<std::string> texts;
        for (TextDMGEffect* text : engine::findAll<TextDMGEffect>())
            if (text->gameObject().activeInHierarchy())
                if (engine::ui::Text* label = text->m_LbDam.get()) texts.push_back(label->text());
        return texts;
    }

    EnemyAction dieAction;
    EnemyAction expireAction;
    std::vector<std::string> posts;
};

TEST_F(EnemyControllerTest, AppearingAtOnceIsAliveAndIdleInTheSameCallAndADelayKeepsItHidden) {
    // The last argument is the delay before the enemy appears. With 0 the whole appearance is
    // finished inside the spawn call, without a step.
    EnemyController* now = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 50, 2, 1, 0);
    EXPECT_TRUE(now->IS_ALIVE);
    EXPECT_EQ(now->m_CurrentState, EnemyState::Idle);
    EXPECT_TRUE(now->CanHitted());

    EnemyController* later = spawn(EnemyNameCode::orc1, {5.0f, 0.0f, 0.0f}, 50, 2, 1, 1.5f);
    EXPECT_FALSE(later->IS_ALIVE);
    EXPECT_EQ(later->m_CurrentState, EnemyState::Appear);
    EXPECT_FALSE(later->m_AnimationHolder->activeSelf());
    // 1.4 seconds is just short of the delay of 1.5, so the enemy must still be hidden and refuse
    // hits without losing health. The next run takes it to 1.6.
    run(1.4);
    EXPECT_FALSE(later->CanHitted());
    EXPECT_FALSE(later->DoHitted(hit(10)));
    EXPECT_DOUBLE_EQ(later->m_HP, 50);
    run(0.2);
    EXPECT_TRUE(later->IS_ALIVE);
    EXPECT_TRUE(later->m_AnimationHolder->activeSelf());
    EXPECT_TRUE(later->DoHitted(hit(10)));
}

TEST_F(EnemyControllerTest, ItWalksTowardsNegativeXAtTheRecordsSpeedAndStandsWhileAttacking) {
    // Far enough from the hero that its attack box meets nothing for a while.
    EnemyController* enemy = spawn(EnemyNameCode::slime1, {9.0f, 0.0f, 0.0f}, 50, 2);
    enemy->m_MoveSpeed = 0.5f;  // the live speed is not what it walks at
    const float x0 = enemy->transform().position().x;
    run(1.0);
    const float x1 = enemy->transform().position().x;
    // One second at the record's speed of 2 covers about 2 units. Walking at the live speed would
    // have covered only 0.5.
    EXPECT_NEAR(x0 - x1, 2.0f, 0.1f);
    EXPECT_TRUE(enemy->IS_MOVING);
    EXPECT_EQ(enemy->skeletonAnimation->state().getCurrent(0).animationName(), "run");

    enemy->StartAttack();
    // Gives the enemy a moment to come to rest before the position it must hold is read.
    run(0.1);
    const float x2 = enemy->transform().position().x;
    run(0.5);
    EXPECT_NEAR(enemy->transform().position().x, x2, 1e-4f);
    EXPECT_FALSE(enemy->IS_MOVING);
    EXPECT_EQ(enemy->skeletonAnimation->state().getCurrent(0).animationName(), "idle");
    enemy->EndAttack();
    run(0.5);
    // Half a second at speed 2 is about one unit. Asking for more than 0.5 leaves room for the
    // change back to walking.
    EXPECT_LT(enemy->transform().position().x, x2 - 0.5f);
}

TEST_F(EnemyControllerTest, ThePriestMaskSlowsTheWalkAndAFlyingEnemyKeepsRunningWhileItStands) {
    SceneHome* home = SceneHome::getInstance();
    auto* relics = home->gameObject().addComponent<RelicSkillController>();
    engine.step(kFrame);  // the registry loads the (empty) relic loadout as it starts
    RelicModel priest;
    priest.namecode = "priest_mask";
    // The mask takes 0.3 off the walking speed: 2 * (1 - 0.3) = 1.4, negative because enemies walk
    // towards negative x.
    priest.skill_model.main_value = {0.3};
    relics->AddRelicSkill(priest);
    home->relicSkillController = relics;
    EnemyController* enemy = spawn(EnemyNameCode::slime1, {9.0f, 0.0f, 0.0f}, 50, 2);
    engine.step(kFrame);
    EXPECT_NEAR(enemy->m_RigidBody->velocity().x, -1.4f, 1e-5f);
    // Taking the controller away restores the full speed on the next step, so the slowdown is
    // worked out anew while walking and not stored in the enemy.
    home->relicSkillController = {};
    engine.step(kFrame);
    EXPECT_NEAR(enemy->m_RigidBody->velocity().x, -2.0f, 1e-5f);

    EnemyController* bat = spawn(EnemyNameCode::bat1, {12.0f, 0.0f, 0.0f}, 50, 2);
    // The move type is what decides here: a flying enemy has no idle pose to fall back on while it
    // stands, so its run animation goes on.
    bat->m_EnemyData->move_type = "Fly";
    engine.step(kFrame);
    bat->StartAttack();
    engine.step(kFrame);
    EXPECT_FALSE(bat->IS_MOVING);
    EXPECT_EQ(bat->skeletonAnimation->state().getCurrent(0).animationName(), "run");
}

TEST_F(EnemyControllerTest, ASlowDownHalvesTheLiveSpeedForItsTimeAndARepeatRestartsIt) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {9.0f, 0.0f, 0.0f}, 50, 2);
    enemy->SlowDown(1);
    EXPECT_FLOAT_EQ(enemy->m_MoveSpeed, 1.0f);
    run(0.5);
    // The repeat comes while the first slowdown still runs. It must not halve again, so the speed
    // stays 1 and does not become 0.5.
    enemy->SlowDown(1);
    EXPECT_FLOAT_EQ(enemy->m_MoveSpeed, 1.0f);
    // This is 1.2 seconds after the first call, which alone would have ended at 1.0. The repeat
    // moved the end to 1.5, and the next run passes it.
    run(0.7);
    EXPECT_FLOAT_EQ(enemy->m_MoveSpeed, 1.0f);
    run(0.4);
    EXPECT_FLOAT_EQ(enemy->m_MoveSpeed, 2.0f);
}

TEST_F(EnemyControllerTest, AChestTakesHitsAndDiesButNeverAttacks) {
    engine::GameObject* object = engine::GameObject::create("Chest");
    // The chest is built by hand and not spawned, so the calls a spawn would need are made here in
    // order: stats, reset, appear, activate.
    auto* chest = object->addComponent<ItemChest>();
    chest->SetCalcStat(20, 5, 0);
    chest->ResetData();
    InGameManager::ChangeTargetAttack(chest);
    chest->DoAppear(0);
    chest->DoActive();
    chest->StartAttack();
    // Long enough for an ordinary enemy's first strike, which comes after one second, yet the
    // chest must still be idle.
    run(2.5);
    EXPECT_EQ(chest->m_CurrentState, EnemyState::Idle);
    EXPECT_TRUE(chest->DoHitted(hit(25)));
    EXPECT_EQ(chest->m_CurrentState, EnemyState::Die);
    // This chest has no enemy name of its own, so its death is posted under None.
    EXPECT_EQ(posts.back(), "OnEnemyDie:None");
}

TEST_F(EnemyControllerTest, AMeleeEnemyReachingTheHeroStopsInFrontOfItAndStrikes) {
    // The hero takes no hits: only the enemy's cycle is watched.
    fighter->CAN_HITTED = false;
    EnemyController* enemy = spawn(EnemyNameCode::slime1, {3.0f, 0.0f, 0.0f}, 50, 2);
    // Each strike gives the damage box a new instance id, so a changed id later shows that the
    // enemy has struck.
    const int32_t armed = enemy->m_ZombieDamBox->m_InstanceID;
    // At speed 2 the enemy could cover all 3 units to the hero in this time. It must have stopped
    // on the way, with the hero stored in its damage box.
    run(1.5);
    EXPECT_TRUE(enemy->IS_ATTACKING);
    EXPECT_EQ(enemy->m_ZombieDamBox->m_Hero.get(), fighter);
    const float stood = enemy->transform().position().x;
    EXPECT_GT(stood, fighter->transform().position().x);
    run(1.5);
    // It keeps its place while attacking instead of creeping towards the hero between strikes.
    EXPECT_NEAR(enemy->transform().position().x, stood, 1e-3f);
    EXPECT_NE(enemy->m_ZombieDamBox->m_InstanceID, armed);
    EXPECT_EQ(enemy->m_CurrentState, EnemyState::Attack);
}

TEST_F(EnemyControllerTest, TheStrikeComesOneSecondAfterTheStartThenEveryCooldownWithZeroCountingAsOne) {
    // slime1's attack has no event: the strike is the attack itself.
    EnemyController* enemy = spawn(EnemyNameCode::slime1, {3.0f, 0.0f, 0.0f}, 50, 0, 0);
    ZombieDamBox* box = enemy->m_ZombieDamBox.get();
    ASSERT_NE(box, nullptr);
    enemy->StartAttack();
    std::vector<double> strikes;
    int32_t seen = box->m_InstanceID;
    // The time starts at one frame because it is compared after the step, so it is the time
    // already played.
    for (double t = kFrame; t < 3.5; t += kFrame) {
        engine.step(kFrame);
        // A new id marks a strike. Remembering it makes each strike count once, however many
        // frames follow.
        if (box->m_InstanceID != seen) {
            strikes.push_back(t);
            seen = box->m_InstanceID;
            // Armed by the strike, then landed (on no stored hero) and disarmed by the frame's step.
            EXPECT_FALSE(box->m_AllowHit);
        }
    }
    // Each countdown restarts at its full value, so a strike lands on the first step at or past it.
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[0], 1.0, 0.03);
    EXPECT_NEAR(strikes[1] - strikes[0], 1.0, 0.03);
    EXPECT_NEAR(strikes[2] - strikes[1], 1.0, 0.03);
    // The zero is replaced in the enemy's own record, so later reads of the cooldown see 1 as
    // well.
    EXPECT_FLOAT_EQ(enemy->m_EnemyData->m_CoolDownATK, 1.0f);
    EXPECT_EQ(enemy->m_CurrentState, EnemyState::Attack);
}

// With an event in the attack animation, the countdown starts the animation and the event delivers
// the strike.
TEST_F(EnemyControllerTest, WithAnAttackEventTheStrikeWaitsForTheEventsTime) {
    // orc1 raises "attack" 0.45 s into its attack; the figure plays at 1.2 times game time.
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 50, 0, 2);
    // The timing below holds only if the event was found in the animation, so the test stops here
    // otherwise.
    ASSERT_TRUE(enemy->eventAttack);
    ZombieDamBox* box = enemy->m_ZombieDamBox.get();
    enemy->StartAttack();
    const int32_t before = box->m_InstanceID;
    double struck = -1;
    for (double t = kFrame; t < 2.0 && struck < 0; t += kFrame) {
        engine.step(kFrame);
        if (box->m_InstanceID != before) struck = t;
    }
    // One second of countdown plus 0.45 / 1.2 = 0.375 of animation puts the strike at about 1.375
    // seconds. The cooldown of 2 plays no part in the first strike.
    EXPECT_NEAR(struck, 1.0 + 0.45 / 1.2, 0.05);
}

TEST_F(EnemyControllerTest, AfterAGoldRushFightHasEndedNothingMovesOrStrikes) {
    controller->m_GameMode = GameMode::GoldRush;
    EnemyController* enemy = spawn(EnemyNameCode::slime1, {3.0f, 0.0f, 0.0f}, 50, 2, 1);
    // The fight ends after the spawn, so the enemy is alive and would otherwise walk and strike
    // within the two seconds below.
    controller->END_GAME = true;
    enemy->StartAttack();
    const float x0 = enemy->transform().position().x;
    const int32_t id = enemy->m_ZombieDamBox->m_InstanceID;
    run(2.0);
    EXPECT_NEAR(enemy->transform().position().x, x0, 1e-4f);
    EXPECT_EQ(enemy->m_ZombieDamBox->m_InstanceID, id);
}

TEST_F(EnemyControllerTest, AKillingHitSetsTheBarShowsTheNumberPostsTheDeathAndPoolsTheEnemyInOneCall) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 100);
    // A first hit that does not kill brings up the bar at 50 / 100 = 0.5, so the killing hit has a
    // bar to empty.
    ASSERT_TRUE(enemy->DoHitted(hit(50)));
    ASSERT_DOUBLE_EQ(enemy->m_HP, 50);
    BloodBar* bar = enemy->m_BloodBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->m_Value, 0.5, 1e-6);

    // The bar is set with the ratio -30 / 100, which it shows empty.
    double ratioAtDeath = 1;
    float fillAtDeath = 1;
    // The values are taken from inside the death callback, because the enemy is already back in
    // its pool when DoHitted returns.
    enemy->m_OnDie = [&](EnemyController* e) {
        ratioAtDeath = e->GetHPRatio();
        fillAtDeath = bar->m_ImgMainProgress->fillAmount();
    };
    ASSERT_TRUE(enemy->DoHitted(hit(80)));
    // Health goes from 50 to -30 and is not held at zero. The ratio keeps the sign, and only the
    // bar stops at empty.
    EXPECT_DOUBLE_EQ(ratioAtDeath, -0.3);
    EXPECT_FLOAT_EQ(fillAtDeath, 0.0f);
    EXPECT_FLOAT_EQ(bar->m_Value, 0.0f);
    EXPECT_EQ(enemy->m_CurrentState, EnemyState::Die);
    // No step runs between the hit and these checks, so the post and the pooling must both happen
    // inside the call.
    EXPECT_EQ(posts, (std::vector<std::string>{"OnEnemyDie:orc1"}));
    EXPECT_TRUE(pooled(enemy));
    const std::vector<std::string> texts = damageTexts();
    // The number shows the full damage of 80, not the 50 health that was left. The number of the
    // first hit is still up beside it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "80"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "50"), texts.end());
    EXPECT_FALSE(enemy->DoHitted(hit(1)));
}

TEST_F(EnemyControllerTest, ARepeatedDamageInstanceIsRefused) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 100);
    // The hit is kept in a variable so that both calls carry the same id. Calling the helper again
    // would make a new one.
    const DamModel dm = hit(10);
    EXPECT_TRUE(enemy->DoHitted(dm));
    EXPECT_FALSE(enemy->DoHitted(dm));
    EXPECT_DOUBLE_EQ(enemy->m_HP, 90);
}

TEST_F(EnemyControllerTest, AKnockbackStraightUpStartsAndEndsWithinAQuarterSecondAndASecondIsIgnored) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 100);
    // Pushed straight up, the enemy gains no sideways distance, so this checks that the knockback
    // ends even then.
    ASSERT_TRUE(enemy->DoHitted(hit(1, 5, {0.0f, 1.0f})));
    EXPECT_TRUE(enemy->IS_KNOCKING_BACK);
    EXPECT_FALSE(enemy->CheckCanMove());
    const engine::Vec2 start = enemy->m_KnockbackStart;
    enemy->DoKnockBack(50, {1.0f, 0.0f});  // ignored while one runs
    // An unchanged start point shows that the second, stronger push did not restart the knockback.
    EXPECT_EQ(enemy->m_KnockbackStart.x, start.x);
    double ended = -1;
    for (double t = kFrame; t < 0.5 && ended < 0; t += kFrame) {
        engine.step(kFrame);
        if (!enemy->IS_KNOCKING_BACK) ended = t;
    }
    EXPECT_GT(ended, 0);
    // One extra frame is allowed because the end can only be seen after a step.
    EXPECT_LE(ended, 0.25 + kFrame);

    // A frozen (static) enemy takes no knockback.
    enemy->StartFreezing(1);
    // The hit itself still counts on a frozen enemy. Only the push is dropped.
    EXPECT_TRUE(enemy->DoHitted(hit(1, 5, {1.0f, 0.0f})));
    EXPECT_FALSE(enemy->IS_KNOCKING_BACK);
    // Runs past the one second of freezing, after which the body must be dynamic again or the
    // enemy could never move.
    run(1.1);
    EXPECT_FALSE(enemy->OnFreezing);
    EXPECT_EQ(enemy->m_RigidBody->bodyType(), engine::BodyType::Dynamic);
}

// The second hit must be accepted as damage but show no new effect. Only the effect is throttled.
TEST_F(EnemyControllerTest, TwoHitsATenthOfASecondApartShowOneOnHitEffect) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 100);
    ASSERT_TRUE(enemy->OnHitDamFx_pref.has_value());
    const std::string effect = enemy->OnHitDamFx_pref->name();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    const int32_t before = pools->spawnedCount(effect);
    ASSERT_TRUE(enemy->DoHitted(hit(1)));
    run(0.1);
    ASSERT_TRUE(enemy->DoHitted(hit(1)));
    EXPECT_EQ(pools->spawnedCount(effect), before + 1);
    // 0.1 + 0.15 puts the third hit a quarter second after the first, when the throttle has run
    // out and an effect may show again.
    run(0.15);
    ASSERT_TRUE(enemy->DoHitted(hit(1)));
    EXPECT_EQ(pools->spawnedCount(effect), before + 2);
}

TEST_F(EnemyControllerTest, AForcedDisappearanceThenAKillDiesOnce) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 20);
    // The forced death is due at 3 seconds and the kill comes at 1. The later run goes on to 4, so
    // a timer that survived the kill would post a second death.
    enemy->ForceDisappear(3);
    run(1.0);
    ASSERT_TRUE(enemy->DoHitted(hit(30)));
    run(3.0);
    EXPECT_EQ(posts, (std::vector<std::string>{"OnEnemyDie:orc1"}));

    // Untouched, the forced death comes on its own.
    EnemyController* other = spawn(EnemyNameCode::slime1, {4.0f, 0.0f, 0.0f}, 20);
    // Here nothing interferes, and the forced death must be posted and pooled like an ordinary
    // one.
    other->ForceDisappear(0.5f);
    run(0.6);
    EXPECT_EQ(posts.back(), "OnEnemyDie:slime1");
    EXPECT_TRUE(pooled(other));
}

TEST_F(EnemyControllerTest, ExpiryHidesAtOncePostsOnlyTheExpiryAndPoolsTwoSecondsLater) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 20);
    int32_t told = 0;
    // The callback is told about an expiry too, although no death is posted, so whoever set it
    // cannot take it as proof of a kill.
    enemy->m_OnDie = [&told](EnemyController*) { ++told; };
    enemy->Expire(false);
    EXPECT_FALSE(enemy->m_AnimationHolder->activeSelf());
    EXPECT_EQ(posts, (std::vector<std::string>{"OnEnemyExpired:orc1"}));
    EXPECT_EQ(told, 1);
    // Hidden but not yet pooled, the enemy must already refuse hits, or it could still be killed
    // after expiring.
    EXPECT_FALSE(enemy->DoHitted(hit(30)));
    // The two runs sit on either side of the two seconds: still out at 1.9, pooled by 2.1.
    run(1.9);
    EXPECT_FALSE(pooled(enemy));
    run(0.2);
    EXPECT_TRUE(pooled(enemy));
    // The late return to the pool adds no post of its own.
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(EnemyControllerTest, AGunnerWhoseHeroHasFallenTakesHitsWithoutLosingHealth) {
    EnemyController* enemy = spawn(EnemyNameCode::orc3, {3.0f, 0.0f, 0.0f}, 40);
    // The rule looks at the hero stored in the gunner, so the link is made by hand here.
    enemy->m_Hero = fighter;
    fighter->IS_ALIVE = false;
    // The hit is reported as accepted although health stays at 40, so the return value alone does
    // not mean damage was dealt.
    EXPECT_TRUE(enemy->DoHitted(hit(30)));
    EXPECT_DOUBLE_EQ(enemy->m_HP, 40);
    fighter->IS_ALIVE = true;
    EXPECT_TRUE(enemy->DoHitted(hit(30)));
    // With the hero alive again an equal hit counts in full: 40 - 30 = 10.
    EXPECT_DOUBLE_EQ(enemy->m_HP, 10);
}

TEST_F(EnemyControllerTest, AKilledEnemySpawnedAgainStartsAFreshLifeWithTheNewGroupsValues) {
    GameConfigManager::getInstance()->CF_MAX_ENEMY_TYPE = 1;  // one pooled orc, so the second spawn reuses it
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 30);
    // Freezing is left running on purpose and reaches into the next life, so the reuse itself has
    // to clear it.
    enemy->StartFreezing(10);
    // Kept so that the same id can be sent again after the reuse.
    const DamModel first = hit(10);
    ASSERT_TRUE(enemy->DoHitted(first));
    ASSERT_TRUE(enemy->DoHitted(hit(30)));
    ASSERT_TRUE(pooled(enemy));

    // Health 75 and speed 3 differ from the first life's values, so anything left over from it
    // would be noticed.
    EnemyController* again = spawn(EnemyNameCode::orc1, {6.0f, 0.0f, 0.0f}, 75, 3);
    EXPECT_EQ(again, enemy);  // the same pooled object
    EXPECT_DOUBLE_EQ(again->m_HP, 75);
    EXPECT_FLOAT_EQ(again->m_EnemyData->m_MoveSpeed, 3.0f);
    EXPECT_TRUE(again->m_DamHistory.m_ListDam.empty());
    EXPECT_FALSE(again->OnFreezing);
    EXPECT_EQ(again->m_RigidBody->bodyType(), engine::BodyType::Dynamic);
    // The hit box must be on again after the death, or the reused enemy could be seen but not hit.
    EXPECT_TRUE(again->m_HitBox->activeSelf());
    EXPECT_TRUE(again->DoHitted(first));  // an id of the earlier life counts again
    // 75 - 10 = 65: the old hit is taken from the new life's health.
    EXPECT_DOUBLE_EQ(again->m_HP, 65);
}

}  // namespace
