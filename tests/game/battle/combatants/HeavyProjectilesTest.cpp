// Tests of the heavy projectiles and drawn shots: the mega bullet's flight, pierce and fixed direction, the
// beam's stop at a wall and its hits, the line's colours, the shot line's life, the charge effect's phases
// and the reflecting surface's normal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/battle/combatants/BeamController.h"
#include "game/battle/combatants/ChargeFX.h"
#include "game/battle/combatants/DamageObjectsFixture.h"
#include "game/battle/combatants/LineController.h"
#include "game/battle/combatants/MegaBulletController.h"
#include "game/battle/combatants/ReflexPlane.h"
#include "game/battle/session/GameTag.h"

namespace {

// Adds builders for a pooled mega bullet, a bare line object and a beam to the shared damage
// fixture. Each test puts the pieces in the scene, starts the controller under test, then steps
// the engine by fixed frames and compares positions, hit points or pool contents.
class HeavyProjectilesTest : public damagetest::DamageObjectsTest {
protected:
    static constexpr const char* kMega = "Test/MegaBullet";
    static constexpr const char* kShotLine = "Test/BulletLine";

    // Takes the bullet from the pool under kMega, so a second call can hand back an object that
    // has already flown. Tests that fly it twice depend on StartMove to clear the count left by
    // the former flight.
    MegaBulletController* mega(engine::Vec3 at) {
        engine::GameObject* object = pooled(
            kMega,
            [] {
                engine::GameObject* root = engine::GameObject::create("MegaBullet");
                root->setLayer(templatefields::layerNumber(GameTag::BULLET));
                auto* body = root->addComponent<engine::Rigidbody2D>();
                body->setBodyType(engine::BodyType::Kinematic);
                auto* collider = root->addComponent<engine::CircleCollider2D>();
                collider->setRadius(0.4f);
                collider->setTrigger(true);
                auto* bullet = root->addComponent<MegaBulletController>();
                // The collider is handed over by hand, and a later test reads m_Collider to see it
                // switched off.
                bullet->m_Collider = collider;
                return root;
            },
            at);
        return object->getComponent<MegaBulletController>();
    }

    static engine::GameObject* lineObject(const char* name) {
        engine::GameObject* root = engine::GameObject::create(name);
        root->addComponent<engine::LineRenderer>()->setStartWidth(0.1f);
        return root;
    }

    // Builds a beam from three small templates that are registered on the first call and reused
    // afterwards. Once it returns, the activation has run, so tests can use line, beamStart and
    // beamEnd straight away.
    BeamController* beamAt(engine::Vec3 at) {
        // The factory copies the pointer, not the text. That holds because the names are string
        // literals, which outlive the loop and the stored lambda.
        for (const char* part : {"Test/BeamStart", "Test/BeamEnd"})
            if (!engine.resources().hasTemplate(part))
                engine.resources().registerTemplate(part,
                                                    [part] { return engine::GameObject::create(part); });
        if (!engine.resources().hasTemplate("Test/BeamLine"))
            engine.resources().registerTemplate("Test/BeamLine", [] { return lineObject("BeamLine"); });
        engine::GameObject* object = engine::GameObject::create("Beam");
        // The object stays inactive until its three prefabs are set, so the component does not
        // wake with empty prefab fields.
        object->setActive(false);
        object->transform().setPosition(at);
        auto* beam = object->addComponent<BeamController>();
        beam->beamStartPrefab = engine.resources().loadTemplate("Test/BeamStart");
        beam->beamEndPrefab = engine.resources().loadTemplate("Test/BeamEnd");
        beam->beamLineRendererPrefab = engine.resources().loadTemplate("Test/BeamLine");
        object->setActive(true);
        return beam;
    }
};

// StartMove doubles the speed of 10 to 20, and 2 s at 20 covers 40 units, so a bullet started at x
// = 2 ends at x = 42. The three enemies all stand on that path, which leaves the pierce of 2 as
// the limit on hits.
TEST_F(HeavyProjectilesTest,
       AMegaBulletAtSpeedTenFliesAtTwentyCovers40In2sAndHitsEachEnemyOnceUpToItsPierce) {
    EnemyController* first = enemyAt(5.0f);
    EnemyController* second = enemyAt(9.0f);
    EnemyController* third = enemyAt(13.0f);
    engine.step(kFrame);
    MegaBulletController* bullet = mega({2.0f, 0.6f, 0.0f});
    // The handle turns false when the bullet goes back to its pool, which the raw pointer cannot
    // show. It is what ends the flight loop.
    const engine::Handle<MegaBulletController> life(bullet);
    bullet->m_Speed = 10;
    bullet->m_Pierce = 2;
    bullet->m_Dam = 100;
    bullet->StartMove(MoveDirect::Right);
    EXPECT_FLOAT_EQ(bullet->m_Speed, 20.0f);
    EXPECT_EQ(bullet->m_PierceCount, 0);
    float furthest = 0;
    double flown = 0;
    // The 3 s bound ends the loop if the bullet fails to expire. The position is read before the
    // step because the bullet may be gone after it, so furthest holds the last place seen in
    // flight.
    while (life && flown < 3.0) {
        furthest = bullet->transform().position().x;
        EXPECT_NEAR(bullet->transform().position().y, 0.6f, 1e-4);
        engine.step(kFrame);
        flown += kFrame;
    }
    EXPECT_FALSE(life);
    EXPECT_NEAR(flown, 2.0, 0.03);
    EXPECT_NEAR(furthest, 42.0f, 0.05f);
    // Body and hit box both touch each enemy: one flight, one hit each, and the third is passed.
    EXPECT_DOUBLE_EQ(first->m_HP, 900);
    EXPECT_DOUBLE_EQ(second->m_HP, 900);
    // At x = 13 this enemy is well short of the end at 42, so only the used-up pierce explains its
    // full health.
    EXPECT_DOUBLE_EQ(third->m_HP, 1000);
    EXPECT_EQ(idle(kMega), 1);

    // The next flight from the pool starts its count and its damage instance afresh.
    MegaBulletController* again = mega({2.0f, 0.6f, 0.0f});
    // Read before StartMove, since that call is what gives the flight its new instance number.
    const int32_t oldInstance = again->m_DamInstanceID;
    again->StartMove(MoveDirect::Right);
    EXPECT_EQ(again->m_PierceCount, 0);
    EXPECT_NE(again->m_DamInstanceID, oldInstance);
    run(2.1);
    // 900 less another 100: a new damage instance lets the same enemy be hit again by the same
    // pooled object.
    EXPECT_DOUBLE_EQ(first->m_HP, 800);
    EXPECT_DOUBLE_EQ(third->m_HP, 1000);
}

// StartMove with an object takes its bearing once. The target starts level with the bullet, so the
// angle is 0, and its later climb must not bend the path.
TEST_F(HeavyProjectilesTest, AMegaBulletStartedAtAMovingTargetKeepsItsFirstDirection) {
    engine::GameObject* target = engine::GameObject::create("Target");
    target->transform().setPosition({10.0f, 0.0f, 0.0f});
    MegaBulletController* bullet = mega({0.0f, 0.0f, 0.0f});
    const engine::Handle<MegaBulletController> life(bullet);
    bullet->m_Range = 20;
    bullet->StartMove(target);
    EXPECT_NEAR(bullet->transform().rotationZ(), 0.0f, 1e-4);
    for (int step = 0; step < 40 && life; ++step) {
        // The target rises half a unit a step, up to y = 19.5 on the last one, so a bullet that
        // kept aiming would soon leave y = 0.
        target->transform().setPosition({10.0f, step * 0.5f, 0.0f});
        engine.step(kFrame);
        if (life) {
            EXPECT_NEAR(bullet->transform().position().y, 0.0f, 1e-4) << step;
        }
    }
    // Past 15 the bullet has gone beyond the target's x of 10, so the flat path was held on both
    // sides of it.
    EXPECT_GT(bullet->transform().position().x, 15.0f);

    // At a point up and right: 45 degrees.
    MegaBulletController* aimed = mega({0.0f, 0.0f, 0.0f});
    aimed->StartMove(engine::Vec3{3.0f, 3.0f, 0.0f});
    EXPECT_NEAR(aimed->transform().rotationZ(), 45.0f, 1e-3);
    // The collider must be off as soon as the call returns, as no step runs before the check.
    aimed->ForceDestroy();
    EXPECT_FALSE(aimed->m_Collider->enabled());
}

// The beam starts at x = 0.5 and points right, with the enemy at 6 and a wall put between them at
// 3. The test goes through the idle beam, the blocked beam, the beam with the wall removed and the
// beam switched off.
TEST_F(HeavyProjectilesTest, ABeamStopsAtAWallAndHitsNothingBehindAndHitsWhatItReachesOnEveryTrace) {
    EnemyController* enemy = enemyAt(6.0f, 1000);
    engine.step(kFrame);
    BeamController* beam = beamAt({0.5f, 0.6f, 0.0f});
    ASSERT_TRUE(beam->line);
    EXPECT_FALSE(beam->beam->activeSelf());
    EXPECT_EQ(beam->beamStart->transform().localScale().x, 0.5f);

    // Not shooting: the direction still redraws the line to its full length, and nothing is hit.
    beam->SetDirect(MoveDirect::Left);
    // The free length is 15, so facing left from 0.5 the line ends at -14.5.
    EXPECT_NEAR(beam->line->getPosition(1).x, 0.5f - 15.0f, 1e-4);
    beam->SetDirect(MoveDirect::Right);
    run(0.2);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 1000);

    // The wall is 0.2 wide around x = 3, so its near face, where the beam has to end, is at 2.9.
    engine::GameObject* blocker = wall("Wall", GameTag::GROUND, {3.0f, 0.6f}, {0.2f, 4.0f});
    engine.step(kFrame);
    beam->StartShoot();
    EXPECT_TRUE(beam->beam->activeSelf());
    run(0.5);
    EXPECT_NEAR(beam->line->getPosition(1).x, 2.9f, 1e-3);
    EXPECT_NEAR(beam->beamEnd->transform().position().x, 2.9f, 1e-3);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 1000);
    // The texture stretches over the beam and scrolls.
    const engine::MaterialProperties& values = beam->line->material()->properties();
    // The beam is 2.9 - 0.5 = 2.4 long, and the scale is that length divided by 3, which gives
    // 0.8.
    EXPECT_NEAR(*values.floatValue(BeamController::kTextureScaleX), 2.4f / 3.0f, 1e-3);
    EXPECT_LT(values.textureOffset(engine::material_property::kMainTexture).x, 0.0f);

    engine::destroy(blocker);
    // A step passes before the health is read, so the wall is gone when the ten counted steps
    // begin.
    engine.step(kFrame);
    const double before = enemy->m_HP;
    for (int i = 0; i < 10; ++i)
        engine.step(kFrame);
    EXPECT_DOUBLE_EQ(enemy->m_HP, before - 50);
    // With the wall gone the beam ends at the near side of the enemy, short of its centre at 6,
    // and does not run on to 15.5.
    EXPECT_GT(beam->line->getPosition(1).x, 4.0f);
    EXPECT_LT(beam->line->getPosition(1).x, 6.0f);

    beam->EndShoot();
    EXPECT_FALSE(beam->beamEnd->activeSelf());
    const double stopped = enemy->m_HP;
    run(0.2);
    EXPECT_DOUBLE_EQ(enemy->m_HP, stopped);
}

// No colour is set here, so the first two checks cover the defaults applied on activation: the
// same green at both ends, with alpha 0.5 at the start and 0 at the end.
TEST_F(HeavyProjectilesTest, ALineOf00FF00StartsGreenAtHalfOpacityAndFadesOutAtItsEnd) {
    engine::GameObject* root = lineObject("Line");
    root->setActive(false);
    auto* line = root->addComponent<LineController>();
    line->m_Line = root->getComponent<engine::LineRenderer>();
    line->m_PointStart = engine::GameObject::create("Start");
    line->m_PointEnd = engine::GameObject::create("End");
    line->m_PointEnd->transform().setPosition({4.0f, 1.0f, 0.0f});
    root->setActive(true);
    engine::LineRenderer& renderer = *line->m_Line;
    EXPECT_EQ(renderer.startColor(), (engine::Color{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(renderer.endColor(), (engine::Color{0.0f, 1.0f, 0.0f, 0.0f}));
    engine.step(kFrame);
    EXPECT_EQ(renderer.getPosition(1), (engine::Vec3{4.0f, 1.0f, 0.0f}));

    line->SetOpacity(1.0f);
    EXPECT_FLOAT_EQ(renderer.startColor().a, 1.0f);
    // Text that cannot be read as a colour gives white, and SetColor also puts the start alpha
    // back to 0.5 after the 1.0 set just before.
    line->SetColor("not a colour");
    EXPECT_EQ(renderer.startColor(), (engine::Color{1.0f, 1.0f, 1.0f, 0.5f}));
    line->m_CastByLength = true;
    line->m_Length = 1;
    engine.step(kFrame);
    // With m_Length at 1 the line ends halfway to the end point at (4, 1), so the value does not
    // act as a distance in world units.
    EXPECT_EQ(renderer.getPosition(1), (engine::Vec3{2.0f, 0.5f, 0.0f}));
    line->HideLine();
    EXPECT_FALSE(renderer.enabled());
}

// The line starts at x = 1 and runs 10 units left, to -9. The two short runs bracket its life: it
// is still out after the first and back in the pool after the second.
TEST_F(HeavyProjectilesTest, AShotLineSpansItsLengthAndIsBackInItsPoolAfterATenthOfASecond) {
    if (!engine.resources().hasTemplate(kShotLine))
        engine.resources().registerTemplate(kShotLine, [] {
            engine::GameObject* root = lineObject("BulletLine");
            auto* drawn = root->addComponent<LineController>();
            drawn->m_Line = root->getComponent<engine::LineRenderer>();
            // Both end points are children of the root, so they travel with the line when it is
            // spawned and pooled.
            drawn->m_PointStart = engine::GameObject::create("Start", &root->transform());
            drawn->m_PointEnd = engine::GameObject::create("End", &root->transform());
            root->addComponent<BulletLine>()->m_LineController = drawn;
            return root;
        });
    BulletLine* shot =
        BulletLine::Spawn(*engine.resources().loadTemplate(kShotLine), {1.0f, 2.0f, 0.0f}, MoveDirect::Left);
    ASSERT_NE(shot, nullptr);
    const engine::Handle<BulletLine> life(shot);
    engine.step(kFrame);
    EXPECT_EQ(shot->m_LineController->m_Line->getPosition(1), (engine::Vec3{-9.0f, 2.0f, 0.0f}));
    run(0.06);
    EXPECT_TRUE(life);
    run(0.06);
    EXPECT_FALSE(life);
    EXPECT_EQ(idle(kShotLine), 1);
}

// A charge of 1 s is cut by 0.05 to 0.95, when the trail and seed are hidden. The centre plays on
// for 0.25 more, to 1.20, so the checks at 0.92, 0.98, 1.18 and 1.24 sit on either side of both
// moments.
TEST_F(HeavyProjectilesTest, AChargeOfOneSecondHidesAt095AndStopsItsCentre025Later) {
    engine::GameObject* root = engine::GameObject::create("Charge");
    root->setActive(false);
    auto* charge = root->addComponent<ChargeFX>();
    engine::ParticleSystem* parts[3];
    const char* names[3] = {"Trail", "Seed", "Center"};
    for (int i = 0; i < 3; ++i) {
        parts[i] =
            engine::GameObject::create(names[i], &root->transform())->addComponent<engine::ParticleSystem>();
        // Looping parts do not run out by themselves, so a stopped centre must be the work of the
        // charge effect.
        parts[i]->setLoop(true);
        parts[i]->setSimulationSpeed(2.0f);
    }
    charge->m_Trail = parts[0];
    charge->m_Seed = parts[1];
    charge->m_Center = parts[2];
    // Activation records the centre's speed of 2 as its default. Later factors multiply that
    // value: 2 x 1.5 = 3.
    root->setActive(true);
    EXPECT_FLOAT_EQ(charge->m_CenterDefaultSimulationSpeed, 2.0f);

    charge->StartCharge();
    charge->SetLifeTime(1.0f, 1.5f);
    EXPECT_FLOAT_EQ(charge->timeLife, 0.95f);
    EXPECT_FLOAT_EQ(parts[2]->startLifetime(), 0.95f);
    EXPECT_FLOAT_EQ(parts[2]->simulationSpeed(), 3.0f);
    run(0.92);
    EXPECT_TRUE(parts[0]->gameObject().activeSelf());
    run(0.06);
    EXPECT_FALSE(parts[0]->gameObject().activeSelf());
    EXPECT_FALSE(parts[1]->gameObject().activeSelf());
    EXPECT_TRUE(parts[2]->isPlaying());
    run(0.2);
    EXPECT_TRUE(parts[2]->isPlaying());
    run(0.06);
    EXPECT_FALSE(parts[2]->isPlaying());

    charge->ResetCharge();
    EXPECT_FLOAT_EQ(parts[2]->simulationSpeed(), 2.0f);
    // Unlike SetLifeTime, this call keeps the full 2 s. The speed is 1 because the factor of 0.5
    // applies to the restored default of 2.
    charge->SetLifeTimeAll(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(charge->timeLife, 2.0f);
    EXPECT_FLOAT_EQ(parts[2]->simulationSpeed(), 1.0f);
}

// The normal is the surface's own up direction turned with it: (0, 1) rotated by 90 degrees
// becomes (-1, 0). The rotation is set before activation, and the collider is found without being
// assigned here.
TEST_F(HeavyProjectilesTest, AReflectingSurfaceTurnedBy90DegreesFacesLeft) {
    engine::GameObject* object = engine::GameObject::create("Plane");
    object->setActive(false);
    object->transform().setRotationZ(90.0f);
    templatefields::box(object, {2.0f, 0.2f}, {}, false);
    auto* plane = object->addComponent<ReflexPlane>();
    object->setActive(true);
    EXPECT_TRUE(plane->m_Collider);
    EXPECT_NEAR(plane->m_Normal.x, -1.0f, 1e-5);
    EXPECT_NEAR(plane->m_Normal.y, 0.0f, 1e-5);
}

}  // namespace
