// Body controls: simulation on and off, constraints, velocities, gravity, forces and impulses by mass, body
// types switched at run time, sleep, and transforms moved by code.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

class Rigidbody2DTest : public PhysicsTest {};

TEST_F(Rigidbody2DTest, NotSimulatedAndFrozenIsUntouchedAndUnfoundThenMovesAtItsVelocity) {
    // Built off, as a template would leave a body waiting to appear.
    GameObject* enemy = GameObject::create("Enemy");
    // Switched off before the components are added, so the body is already unsimulated and frozen
    // when the object first becomes active.
    enemy->setActive(false);
    enemy->transform().setPosition({0, 0});
    auto* rb = enemy->addComponent<Rigidbody2D>();
    rb->setSimulated(false);
    rb->setConstraints(BodyConstraints::FreezeAll);
    box(enemy, {1, 1}, false);
    record(enemy);
    enemy->setActive(true);

    GameObject* bullet = object("Bullet", {-1, 0});
    body(bullet, BodyType::Kinematic)->setVelocity({10, 0});
    circle(bullet, 0.2f, true);
    record(bullet);

    // The bullet covers 20 * 0.02 * 10 = 4 units, from x -1 to 3, straight through the enemy at
    // the origin. Neither object may record a contact. The bullet is then clear of the overlap
    // query, so only the enemy could be found there.
    step(20);
    EXPECT_EQ(enemy->transform().position(), (Vec3{0, 0}));
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(physics.overlapCircleAll({0, 0}, 0.6f).empty());
    EXPECT_FALSE(enemy->getComponent<BoxCollider2D>()->isSimulated());

    rb->setSimulated(true);
    rb->setConstraints(BodyConstraints::FreezeRotation);
    // Without gravity the velocity stays (3, -1), and ten steps give exactly (0.6, -0.2).
    rb->setGravityScale(0);
    rb->setVelocity({3, -1});
    step(10);
    const Vec3 p = enemy->transform().position();
    EXPECT_NEAR(p.x, 0.6f, 1e-5f);
    EXPECT_NEAR(p.y, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(enemy->transform().rotationZ(), 0.0f);
    std::vector<Collider2D*> found = physics.overlapPointAll({0.6f, -0.2f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], enemy->getComponent<BoxCollider2D>());
}

TEST_F(Rigidbody2DTest, AForceActsForOneStepScaledByMass) {
    // The gain is force / mass * step time: 600 / 1 * 0.02 = 12, and 600 / 2 * 0.02 = 6.
    struct Case {
        float mass;
        float gain;
    } cases[] = {{1.0f, 12.0f}, {2.0f, 6.0f}, {0.5f, 24.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        GameObject* o = object("Pushed", {0, 0});
        Rigidbody2D* rb = body(o, BodyType::Dynamic);
        rb->setMass(c.mass);
        box(o, {1, 1}, false);
        rb->setVelocity({1, 0});
        rb->addForce({600, 0});  // the knockback force
        step();
        EXPECT_NEAR(rb->velocity().x, 1 + c.gain, 1e-4f);
        step();
        EXPECT_NEAR(rb->velocity().x, 1 + c.gain, 1e-4f) << "the force is spent";
        // An impulse adds impulse / mass, so scaling it by the mass gives 2 in each case: 1 + gain
        // + 2. No step runs before it is read.
        rb->addImpulse({c.mass * 2, 0});
        EXPECT_NEAR(rb->velocity().x, 3 + c.gain, 1e-4f) << "an impulse acts at once";
        destroyImmediate(o);
    }
}

TEST_F(Rigidbody2DTest, GravityScaleAndBodyTypesSwitchAtRunTime) {
    GameObject* o = object("Body", {0, 10});
    Rigidbody2D* rb = body(o, BodyType::Dynamic, 1.0f);
    box(o, {1, 1}, false);
    step();
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-5f);

    rb->setBodyType(BodyType::Static);
    EXPECT_EQ(rb->velocity(), (Vec2{}));
    // Taken after the first step, so the body has already dropped a little from y 10; later checks
    // compare with this height.
    const Vec3 held = o->transform().position();
    step(5);
    EXPECT_EQ(o->transform().position(), held);
    rb->setVelocity({5, 0});
    EXPECT_EQ(rb->velocity(), (Vec2{})) << "a static body has no velocity";

    rb->setBodyType(BodyType::Kinematic);
    rb->setVelocity({5, 0});
    // Two steps at 5 units a second move it 0.2 in x. The gravity scale is still 1 here, yet the
    // height must not change.
    step(2);
    EXPECT_NEAR(o->transform().position().x, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(o->transform().position().y, held.y) << "no gravity on a kinematic body";

    rb->setBodyType(BodyType::Dynamic);
    rb->setGravityScale(2.0f);
    rb->setVelocity({});
    step();
    EXPECT_NEAR(rb->velocity().y, -2 * 9.81f * 0.02f, 1e-5f);
}

TEST_F(Rigidbody2DTest, AngularVelocityIsInDegreesAndFreezingAnAxisHoldsIt) {
    GameObject* spinner = object("Spinner", {0, 0});
    Rigidbody2D* spin = body(spinner, BodyType::Kinematic);
    spin->setAngularVelocity(90);
    // Fifty steps make one second, so 90 degrees a second turns it by 90.
    step(50);
    EXPECT_NEAR(spinner->transform().rotationZ(), 90.0f, 1e-2f);
    EXPECT_NEAR(spin->angularVelocity(), 90.0f, 1e-3f);

    GameObject* slider = object("Slider", {5, 0});
    Rigidbody2D* slide = body(slider, BodyType::Dynamic, 1.0f);
    box(slider, {1, 1}, false);
    // Holds x despite the velocity of 4, while y stays free and gravity pulls the body down.
    slide->setConstraints(BodyConstraints::FreezePositionX);
    slide->setVelocity({4, 0});
    step(10);
    EXPECT_FLOAT_EQ(slider->transform().position().x, 5.0f);
    EXPECT_LT(slider->transform().position().y, -0.1f);

    slide->setConstraints(BodyConstraints::FreezePosition);
    const Vec3 held = slider->transform().position();
    // Set after the freeze, to show that the constraint holds against a velocity given later as
    // well as against gravity.
    slide->setVelocity({4, 4});
    step(10);
    EXPECT_EQ(slider->transform().position(), held);
}

TEST_F(Rigidbody2DTest, SleepWakeAndTransformsMovedByCode) {
    GameObject* o = object("Body", {0, 0});
    Rigidbody2D* rb = body(o, BodyType::Dynamic);
    circle(o, 0.5f, true);
    EXPECT_FALSE(rb->isSleeping());
    rb->sleep();
    EXPECT_TRUE(rb->isSleeping());
    rb->wakeUp();
    EXPECT_FALSE(rb->isSleeping());
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);

    o->transform().setPosition({7, 3});
    o->transform().setRotationZ(30);
    // The step hands the transform's new place to the body and its collider; the old place must
    // then be empty.
    step();
    EXPECT_EQ(rb->position(), (Vec2{7, 3}));
    EXPECT_EQ(physics.overlapPointAll({7, 3}).size(), 1u);
    EXPECT_TRUE(physics.overlapPointAll({0, 0}).empty());

    // A child collider moves with its body; its offset is turned with the body.
    GameObject* child = object("HitBox", {0, 0}, &o->transform());
    // Placed before its collider is added, so the collider starts at the right spot and needs no
    // step.
    child->transform().setLocalPosition({1, 0});
    circle(child, 0.25f, true);
    // 0.5235988 is 30 degrees in radians: the offset (1, 0) turns to about (0.866, 0.5). That
    // point is 1 away from the parent's centre, outside its radius of 0.5, so only the child can
    // be found there.
    const Vec2 expected{7 + std::cos(0.5235988f), 3 + std::sin(0.5235988f)};
    std::vector<Collider2D*> found = physics.overlapPointAll(expected);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->attachedRigidbody(), rb);
}

TEST_F(Rigidbody2DTest, DynamicBodiesCollideAndReportTheOtherTag) {
    GameObject* ground = object("Ground", {0, -1});
    ground->setTag("Ground");
    box(ground, {20, 1}, false);
    GameObject* chunk = object("Chunk", {0, 1});
    body(chunk, BodyType::Dynamic, 1.0f);
    circle(chunk, 0.25f, false);
    record(chunk);
    // The chunk falls 1.25 units in about 25 steps and rests for the others. Exactly one hit is
    // expected, so lying on the ground must not report again. Its centre rests at the ground's
    // top, -0.5, plus the radius 0.25.
    step(60);
    EXPECT_EQ(take(), (testing::Lines{"Chunk:hit:Ground/Ground"}));
    EXPECT_NEAR(chunk->transform().position().y, -0.25f, 0.05f) << "resting on the ground";

    chunk->getComponent<Rigidbody2D>()->setVelocity({0, 8});
    // After 0.4 seconds the chunk is still rising, at about 8 - 3.9 = 4.1 units a second, so it
    // cannot land again and the parting is the only new line.
    step(20);
    EXPECT_EQ(take(), (testing::Lines{"Chunk:part:Ground/Ground"}));
}

}  // namespace
}  // namespace engine
