// Tests of BulletController and HeroBulletController: flight paths, lifetime, end and reuse, hits.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/resources/ResourceStore.h"

namespace {

// The template under test. Most tests take it from its pool through bullet(), while the reuse test
// instantiates it directly.
constexpr const char* kKnightBullet = "Prefabs/Gameplay/Bullet/HeroBullet/bullet_knight";

// Keeps a motionless hero far from the flight area and gives the tests pooled bullets that it
// owns. A test sets the bullet's fields first, then calls StartMove, then steps the engine.
class BulletControllerTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        // The hero stands out of reach, so only the bullets a test launches fly.
        fighter->transform().setPosition({-30.0f, 0.0f, 0.0f});
        // The speed is changed before ResetHero, so the reset already works with a hero that does
        // not walk.
        fighter->m_HeroData->m_MoveSpeed = 0;
        fighter->ResetHero();
        engine.step(kFrame);
    }
    void TearDown() override {
        // The pause flag is static and outlives the fixture. Without this line, a test that stops
        // early while paused would leave the next one paused.
        InGameManager::IS_PAUSE = false;
        HeroBattleTest::TearDown();
    }

    // A pooled hero bullet at `at`, owned by the hero.
    HeroBulletController* bullet(engine::Vec3 at) {
        const auto prefab = ResourceStore::LoadTemplate(kKnightBullet);
        EXPECT_TRUE(prefab.has_value());
        engine::GameObject* object = engine::ObjectPools::current()->spawn(*prefab, at);
        auto* made = object->getComponent<HeroBulletController>();
        // The owner is set on every spawn and before any launch, so a bullet that comes out of the
        // pool belongs to this test's hero.
        made->m_Hero = fighter;
        return made;
    }

    // Steps until the bullet ends (at most `limit` seconds); the game time of its end, or -1.
    double flyUntilEnd(HeroBulletController* shot, double limit = 10) {
        // A negative value means the bullet is still flying, and the loop below runs on that
        // condition.
        double endedAt = -1;
        // This replaces any end callback set earlier. It writes to a local by reference, so it is
        // meant to run only while this call is stepping.
        shot->onEnd = [&endedAt] { endedAt = engine::Time::time(); };
        for (double t = 0; t < limit && endedAt < 0; t += kFrame)
            engine.step(kFrame);
        return endedAt;
    }
};

TEST_F(BulletControllerTest, TheHeroBulletTemplateCarriesItsAuthoredValues) {
    EXPECT_TRUE(fighter->m_Bullet_Pref.has_value());
    HeroBulletController* shot = bullet({0.0f, 0.0f, 0.0f});
    // A spawned bullet is idle until StartMove launches it.
    EXPECT_FALSE(shot->IS_ACTIVE);
    EXPECT_FLOAT_EQ(shot->m_Speed, 9.0f);
    EXPECT_FLOAT_EQ(shot->m_Range, 10.0f);
    EXPECT_TRUE(shot->m_Sprite);
    EXPECT_TRUE(shot->m_Trail);
    EXPECT_TRUE(shot->m_Impact.has_value());
    const auto* circle = shot->gameObject().getComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger());
}

// Goes through the launch arithmetic of straight and curved shots. Each block takes its own bullet
// and ends it before the next, so settings are made anew each time.
TEST_F(BulletControllerTest, FlightTable) {
    // A straight shot lives range / speed, whatever its target point.
    for (const float targetX : {1.0f, 50.0f}) {
        HeroBulletController* shot = bullet({0.0f, 5.0f, 0.0f});
        shot->m_Speed = 5;
        shot->m_Range = 10;
        // Range 10 at speed 5 gives 2 seconds for both targets. The one at x 1 is passed and the
        // one at x 50 is never reached, so the target point gives the direction but not the length
        // of the flight.
        shot->StartMove({targetX, 5.0f}, {}, BulletFlyType::Forward);
        const double started = shot->m_StartTime;
        EXPECT_FLOAT_EQ(shot->m_LifeTime, 2.0f);
        // An end is noticed only on a step, so half a frame of tolerance asks for the step nearest
        // to 2 seconds.
        EXPECT_NEAR(flyUntilEnd(shot) - started, 2.0, kFrame * 0.5) << targetX;
        EXPECT_FALSE(shot->IS_ACTIVE);
    }

    // A lob at its own x launches at min(3, cap) and lives 0.25 s.
    for (const float cap : {2.5f, 10.0f}) {
        HeroBulletController* shot = bullet({0.0f, 5.0f, 0.0f});
        shot->curve_MaxSpeed = cap;
        // The target is the bullet's own position, so there is no sideways distance to cover. A
        // cap of 2.5 cuts the launch speed of 3 down to 2.5, while a cap of 10 leaves it at 3.
        shot->StartMove({0.0f, 5.0f}, {1.0f, 0.0f}, BulletFlyType::Curve);
        const engine::Vec2 v = shot->m_Rigidbody->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.y), std::min(3.0f, cap), 1e-4f) << cap;
        // With no distance to travel, only the fixed quarter second is left of the lifetime, the
        // same 0.25 that is added to the travel time in the next block.
        EXPECT_FLOAT_EQ(shot->m_LifeTime, 0.25f);
        EXPECT_EQ(shot->m_Rigidbody->bodyType(), engine::BodyType::Dynamic);
        shot->End();
    }

    // A computed launch speed above the cap launches at exactly the cap.
    {
        // The cap is not set here, so the bullet must come with its own 2.5, even though the case
        // before set 10 on a pooled bullet.
        HeroBulletController* shot = bullet({0.0f, 5.0f, 0.0f});
        shot->m_Rigidbody->setGravityScale(1);
        shot->StartMove({10.0f, 5.0f}, {1.0f, 0.0f}, BulletFlyType::Curve);
        const engine::Vec2 v = shot->m_Rigidbody->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.y), 2.5f, 1e-4f);
        EXPECT_GT(v.x, 0.0f);
        EXPECT_FLOAT_EQ(shot->m_Range, 10.0f);
        // The lifetime follows the sideways speed. That speed is at most 2.5, so crossing 10 units
        // takes at least 4 seconds and the bullet lives at least 4.25.
        EXPECT_NEAR(shot->m_LifeTime, 10.0f / std::abs(v.x) + 0.25f, 1e-4f);
        shot->End();
    }

    // Speed 0 ends at the first late update instead of living forever.
    {
        HeroBulletController* shot = bullet({0.0f, 5.0f, 0.0f});
        // Range divided by a speed of 0 gives no finite lifetime, so this launch needs a case of
        // its own.
        shot->m_Speed = 0;
        shot->StartMove({5.0f, 5.0f}, {}, BulletFlyType::Forward);
        const double started = engine::Time::time();
        // flyUntilEnd returns an absolute game time, hence the start is added. The tiny tolerance
        // demands exactly one step.
        EXPECT_NEAR(flyUntilEnd(shot), started + kFrame, 1e-9);
    }
}

// Without a target the homing shot must steer to the centre of its own hero's hitbox instead of
// flying on.
TEST_F(BulletControllerTest, AHomingHeroBulletWhoseHeroHasNoTargetTurnsBackTowardTheHero) {
    fighter->SetCurrentTarget(nullptr);
    HeroBulletController* shot = bullet(fighter->transform().position() + engine::Vec3{3.0f, 1.0f, 0.0f});
    shot->m_Speed = 4;
    shot->m_LifeTime = 5;
    // It starts to the right of the hero and is launched straight up, so a leftward speed later on
    // can only come from steering.
    shot->StartMove({}, {0.0f, 1.0f}, BulletFlyType::Homing);
    engine.step(kFrame);
    const engine::Vec2 aim = fighter->m_HitboxCollider->bounds().center;
    EXPECT_FLOAT_EQ(shot->homing_target_position.x, aim.x);
    EXPECT_FLOAT_EQ(shot->homing_target_position.y, aim.y);
    const auto distance = [&] {
        const engine::Vec2 d = shot->transform().position().xy() - aim;
        return std::hypot(d.x, d.y);
    };
    const float before = distance();
    // 0.8 seconds is well within the lifetime of 5 set above, so the bullet is still homing when
    // it is measured.
    run(0.8);
    EXPECT_LT(shot->m_Rigidbody->velocity().x, 0.0f);
    EXPECT_LT(distance(), before);
}

TEST_F(BulletControllerTest, NothingEndsWhilePaused) {
    HeroBulletController* shot = bullet({0.0f, 5.0f, 0.0f});
    shot->m_Speed = 5;
    // Range 1 at speed 5 gives a life of 0.2 seconds, so the pause of one second outlasts it five
    // times over.
    shot->m_Range = 1;
    int ends = 0;
    shot->onEnd = [&ends] { ++ends; };
    shot->StartMove({5.0f, 5.0f}, {}, BulletFlyType::Forward);
    InGameManager::IS_PAUSE = true;
    run(1.0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(shot->IS_ACTIVE);
    InGameManager::IS_PAUSE = false;
    // The first step after the pause ends the bullet at once: the pause holds back the end but
    // does not extend the lifetime.
    engine.step(kFrame);
    EXPECT_EQ(ends, 1);
}

TEST_F(BulletControllerTest, OnEndRunsOncePerFlightAndNeverForALaterShooter) {
    // Built outside a pool, so the same object is launched twice.
    engine::GameObject* object = engine.resources().instantiate(kKnightBullet);
    auto* shot = object->getComponent<HeroBulletController>();
    int ends = 0;
    shot->onEnd = [&ends] { ++ends; };
    shot->StartMove({5.0f, 0.0f}, {}, BulletFlyType::Forward);
    shot->End();
    // The second End finds the flight already over and must not run the callback again.
    shot->End();
    EXPECT_EQ(ends, 1);
    // With no pool to go back to, the ended object is only switched off, which is why it can be
    // launched again below.
    EXPECT_FALSE(object->activeSelf());

    object->setActive(true);
    shot->StartMove({5.0f, 0.0f}, {}, BulletFlyType::Forward);
    shot->End();
    // The callback was dropped when the first flight ended. If it were kept, this second flight
    // would report to the earlier shooter and the count would be 2.
    EXPECT_EQ(ends, 1);
}

TEST_F(BulletControllerTest, APiercingBulletDamagesEachEnemyOncePerFlight) {
    EnemyController* enemies[] = {spawn(EnemyNameCode::orc1, {2.0f, 0.0f, 0.0f}, 1000, 0),
                                  spawn(EnemyNameCode::orc1, {3.5f, 0.0f, 0.0f}, 1000, 0),
                                  spawn(EnemyNameCode::orc1, {5.0f, 0.0f, 0.0f}, 1000, 0)};
    run(0.1);
    // The shot flies at the height of the hitbox centres, so it passes through all three enemies,
    // which stand still at speed 0.
    const float y = enemies[0]->m_HitboxCollider->bounds().center.y;
    HeroBulletController* shot = bullet({0.5f, y, 0.0f});
    shot->m_IsPiercing = true;
    shot->m_Speed = 5;
    // Range 20 at speed 5 gives 4 seconds, longer than the two runs of 1.4, so the bullet cannot
    // expire during the test.
    shot->m_Range = 20;
    shot->StartMove({20.0f, y}, {}, BulletFlyType::Forward);
    // 1.4 seconds at speed 5 take the bullet from x 0.5 to x 7.5, past the last enemy at x 5.
    run(1.4);
    const double dealt = 40;  // the record's attack, no bonus, no crit
    for (EnemyController* enemy : enemies)
        EXPECT_DOUBLE_EQ(enemy->m_HP, 1000 - dealt);
    // Back through all three in the same flight: every hit carries the flight's id and is refused.
    shot->m_Rigidbody->setVelocity({-5.0f, 0.0f});
    run(1.4);
    EXPECT_TRUE(shot->IS_ACTIVE);
    for (EnemyController* enemy : enemies)
        EXPECT_DOUBLE_EQ(enemy->m_HP, 1000 - dealt);
}

TEST_F(BulletControllerTest, ANonPiercingBulletEndsOnAnAcceptedHitAndFliesOnPastARefusedOne) {
    EnemyController* refusing = spawn(EnemyNameCode::orc1, {2.0f, 0.0f, 0.0f}, 100, 0);
    EnemyController* taking = spawn(EnemyNameCode::orc1, {4.0f, 0.0f, 0.0f}, 100, 0);
    run(0.1);
    // This enemy still stands in the way but refuses the hit, and a refused hit must not use up
    // the bullet.
    refusing->CAN_GET_DAM = false;
    const float y = refusing->m_HitboxCollider->bounds().center.y;
    HeroBulletController* shot = bullet({0.5f, y, 0.0f});
    shot->m_Speed = 5;
    shot->m_Range = 20;
    int ends = 0;
    shot->onEnd = [&ends] { ++ends; };
    shot->StartMove({20.0f, y}, {}, BulletFlyType::Forward);
    // Half a second brings the bullet to x 3, beyond the refusing enemy at 2 and short of the
    // other at 4.
    run(0.5);
    EXPECT_TRUE(shot->IS_ACTIVE);
    EXPECT_DOUBLE_EQ(refusing->m_HP, 100);
    // The second run would carry it on to x 6, so it must meet the enemy at 4 on the way. That one
    // loses 40 of its 100.
    run(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shot->IS_ACTIVE);
    EXPECT_DOUBLE_EQ(taking->m_HP, 60);
}

// The comparison is strict. A chance of 0.25 makes 25 the limit, so a roll of 24 is critical and
// 25 is not. Chance 0 therefore fails even on roll 0, and chance 1 accepts 99.
TEST(HeroBulletCrit, ARollBelowChanceTimesHundredIsCritical) {
    struct Case {
        double chance;
        int roll;
        bool crit;
    } cases[] = {{0.25, 0, true},   {0.25, 24, true}, {0.25, 25, false},
                 {0.25, 99, false}, {0.0, 0, false},  {1.0, 99, true}};
    for (const Case& c : cases)
        EXPECT_EQ(HeroBulletController::IsCritical(c.chance, c.roll), c.crit) << c.chance << " " << c.roll;
}

// The refused texts cover wrong top-level content, a missing or non-text name, an unknown shape or
// body type, negative sizes and times, and fields of the wrong form.
TEST(BulletTemplateData, BadTextsGiveAClearError) {
    const char* texts[] = {"",
                           "[]",
                           R"({"name": 3})",
                           R"({"speed": 5})",
                           R"({"name": "b", "collider": {"shape": "triangle"}})",
                           R"({"name": "b", "collider": {"radius": -1}})",
                           R"({"name": "b", "body_type": "Static"})",
                           R"({"name": "b", "lifetime": -2})",
                           R"({"name": "b", "trail": {"color": [1, 1]}})",
                           R"({"name": "b", "sprite": 1})"};
    for (const char* text : texts) {
        // A fresh string for each text, so a message left by an earlier failure cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(BulletTemplates::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // A name is enough to be valid: the omitted collider becomes a circle, and a trail object with
    // just a time still switches the trail on.
    const auto data = BulletTemplates::Parse(R"({"name": "b", "speed": 7, "trail": {"time": 0.2}})", error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_FLOAT_EQ(data->speed, 7.0f);
    EXPECT_TRUE(data->hasTrail);
    EXPECT_EQ(data->shape, "circle");
}

}  // namespace
