// Bodies the engine moves itself or keeps without a Box2D fixture: a kinematic body with only triggers moves
// exactly as one stepped by Box2D, and a solid collider with nothing solid to meet collides as soon as
// something it can meet arrives, whatever made that possible.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// Checks two things: that a trigger-only kinematic body moves bit for bit like a solid one, and
// that a solid collider starts to collide once a partner appears. The fixture tests build their
// scene with object, body, box and circle, advance it with step, and read the recorded contact
// lines with take, which also empties them. The test with three cases makes an engine and world
// for each, so that one case's layer settings cannot reach the next.
class BodyMotionPathsTest : public PhysicsTest {};

TEST_F(BodyMotionPathsTest, KinematicBodyWithOnlyTriggersMovesAsOneSteppedByBox2D) {
    physics.layers().define(8, "Mover");
    physics.layers().define(9, "Post");
    // The post gives the stepped body's solid collider something it could meet, so Box2D steps that body.
    GameObject* post = object("Post", {0, 500});
    // At y 500 the post never touches the movers; it matters only as a solid on a layer that the
    // stepped body can meet.
    post->setLayer(9);
    box(post, {1, 1}, false);

    GameObject* own = object("Own", {1, 2});
    own->setLayer(8);
    Rigidbody2D* ownBody = body(own, BodyType::Kinematic);
    circle(own, 0.3f, true);
    GameObject* stepped = object("Stepped", {1, 2});
    stepped->setLayer(8);
    Rigidbody2D* steppedBody = body(stepped, BodyType::Kinematic);
    box(stepped, {0.5f, 0.5f}, false);

    // The cases run in turn on the same two bodies without a reset, so each starts from the pose
    // the last one left and a small difference would carry on into the rest.
    struct Case {
        const char* name;
        Vec2 velocity;
        float spin;  // degrees per second
        int steps;
    } cases[] = {
        {"drift and turn", {3.0f, -1.5f}, 45.0f, 30},
        {"over the translation cap", {150.0f, 40.0f}, 0.0f, 5},
        {"over the rotation cap", {0.0f, 0.0f}, 5000.0f, 5},
        {"slow enough to fall asleep", {0.004f, 0.0f}, 0.0f, 40},
        {"woken by a new velocity", {0.003f, 0.002f}, 0.5f, 40},
        {"at rest", {0.0f, 0.0f}, 0.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Rigidbody2D* rb : {ownBody, steppedBody}) {
            rb->setVelocity(c.velocity);
            rb->setAngularVelocity(c.spin);
        }
        // Two bodies that both stay awake would also agree at each step, so this records whether
        // sleep was reached at all.
        bool slept = false;
        for (int i = 0; i < c.steps; ++i) {
            step();
            // The comparison is exact, with no tolerance: the same operations in another order
            // could round differently and fail here.
            ASSERT_EQ(own->transform().position(), stepped->transform().position()) << "step " << i;
            ASSERT_EQ(own->transform().rotationZ(), stepped->transform().rotationZ()) << "step " << i;
            ASSERT_EQ(ownBody->velocity(), steppedBody->velocity()) << "step " << i;
            ASSERT_EQ(ownBody->angularVelocity(), steppedBody->angularVelocity()) << "step " << i;
            ASSERT_EQ(ownBody->isSleeping(), steppedBody->isSleeping()) << "step " << i;
            slept = slept || ownBody->isSleeping();
        }
        // The name is a char pointer, so it is wrapped in a string to compare text. Renaming a
        // case in the table means renaming it here too.
        if (std::string(c.name) == "slow enough to fall asleep") {
            EXPECT_TRUE(slept);
        }
        // The speed is about 155 units per second, or 3.1 units in a step of 0.02 s. The cap
        // lowers the velocity itself, not only the distance moved, so reading it back shows less
        // than 150.
        if (std::string(c.name) == "over the translation cap") {
            EXPECT_LT(ownBody->velocity().x, 150.0f) << "the cap slows it as Box2D does";
        }
    }
    // Waking restarts the wait for sleep on both bodies. The 30 steps are 0.6 s, past Box2D's
    // default of half a second, and both must doze off in the same step.
    ownBody->wakeUp();
    steppedBody->wakeUp();
    for (int i = 0; i < 30; ++i) {
        step();
        ASSERT_EQ(ownBody->isSleeping(), steppedBody->isSleeping()) << "after waking, step " << i;
    }
    EXPECT_TRUE(ownBody->isSleeping());
}

TEST(BodyMotionPathsWorldTest, SolidColliderWithNothingToMeetCollidesOnceSomethingCanMeetIt) {
    enum class Way { SpawnedLater, LayerSwitched, CollisionSwitchedOn };
    struct Case {
        const char* name;
        Way way;
    } cases[] = {
        {"floor spawned later", Way::SpawnedLater},
        {"floor moved to a layer crates meet", Way::LayerSwitched},
        {"collision of the layers switched on", Way::CollisionSwitchedOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and world per case: the last case switches a layer pair on, which would
        // otherwise stay on for a case added after it.
        Engine caseEngine;
        PhysicsWorld world(caseEngine);
        PhysicsLayers& layers = world.layers();
        layers.define(8, "Crate");
        layers.define(9, "Floor");
        layers.define(10, "Ghost");
        // With its own layer and Ghost switched off, a crate has no solid partner in the scene
        // until the change below.
        layers.setCollision("Crate", "Crate", false);
        layers.setCollision("Crate", "Ghost", false);
        testing::Lines lines;

        GameObject* crate = GameObject::create("Crate");
        crate->transform().setPosition({0, 3});
        crate->setLayer(8);
        crate->addComponent<Rigidbody2D>()->setGravityScale(1.0f);
        crate->addComponent<BoxCollider2D>()->setSize({1, 1});
        crate->addComponent<testing::ContactRecorder>(lines, "Crate");
        // A second crate on the same layer overlaps the first and never meets it.
        GameObject* twin = GameObject::create("Twin");
        // The unit boxes overlap by 0.8, so if they did meet, the solver would push them apart and
        // the x check at the end would fail.
        twin->transform().setPosition({0.2f, 3});
        twin->setLayer(8);
        twin->addComponent<Rigidbody2D>()->setGravityScale(1.0f);
        twin->addComponent<BoxCollider2D>()->setSize({1, 1});

        GameObject* floor = nullptr;
        auto makeFloor = [&](int32_t layer) {
            floor = GameObject::create("Floor");
            floor->setTag("Floor");
            floor->transform().setPosition({0, 0});
            // The layer is set before the collider is added, so the collider never exists on a
            // layer the crates could meet too early.
            floor->setLayer(layer);
            floor->addComponent<BoxCollider2D>()->setSize({20, 1});
        };
        // The other two cases have the floor from the start, on the layer that crates ignore.
        if (c.way != Way::SpawnedLater) makeFloor(10);
        // These 0.2 s take the crates down by only about 0.2 units from y 3, so they are still
        // well above the floor when the change comes.
        for (int i = 0; i < 10; ++i)
            caseEngine.step(0.02);
        EXPECT_TRUE(lines.empty());
        switch (c.way) {
            case Way::SpawnedLater:
                makeFloor(9);
                break;
            case Way::LayerSwitched:
                floor->setLayer(9);
                break;
            case Way::CollisionSwitchedOn:
                layers.setCollision("Crate", "Ghost", true);
                break;
        }
        for (int i = 0; i < 100; ++i)
            caseEngine.step(0.02);
        // One hit for the whole landing and rest: the contact must neither be missed nor begin a
        // second time.
        EXPECT_EQ(lines, (testing::Lines{"Crate:hit:Floor/Floor"}));
        // The floor's top is at 0.5 and the crate's half height is 0.5, so it rests at 1.
        EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f) << "resting on the floor";
        EXPECT_NEAR(twin->transform().position().y, 1.0f, 0.05f);
        EXPECT_NEAR(crate->transform().position().x, 0.0f, 1e-4f) << "the twins never pushed each other";
    }
}

TEST_F(BodyMotionPathsTest, KinematicPusherWithNothingToMeetPushesWhatArrivesInItsWay) {
    physics.layers().define(8, "Pusher");
    physics.layers().define(9, "Crate");
    GameObject* pusher = object("Pusher", {0, 0});
    pusher->setLayer(8);
    body(pusher, BodyType::Kinematic)->setVelocity({2, 0});
    box(pusher, {1, 1}, false);
    // The pusher first travels alone, 10 steps of 0.02 s at 2 units per second, so it is already
    // on its way when the crate appears.
    step(10);
    EXPECT_NEAR(pusher->transform().position().x, 0.4f, 1e-4f);

    // The pusher's front is at 0.9 and the crate's near side at 1.5, so they meet after about 0.3
    // s, well within the 60 steps.
    GameObject* crate = object("Crate", {2, 0});
    crate->setLayer(9);
    body(crate, BodyType::Dynamic);
    box(crate, {1, 1}, false);
    record(crate);
    step(60);
    EXPECT_EQ(take(), (testing::Lines{"Crate:hit:Pusher/Untagged"}));
    EXPECT_GT(crate->transform().position().x, 2.5f) << "pushed along";
    // All 70 steps count: 1.4 s at 2 units per second is 2.8, with nothing lost to the crate.
    EXPECT_NEAR(pusher->transform().position().x, 2.8f, 1e-3f) << "a kinematic body keeps its pace";
}

TEST_F(BodyMotionPathsTest, FixtureLeftWithNothingToMeetIsPutAwayAndComesBackWithTheNextFloor) {
    physics.layers().define(8, "Crate");
    physics.layers().define(9, "Floor");
    physics.layers().setCollision("Crate", "Crate", false);
    GameObject* crate = object("Crate", {0, 3});
    crate->setLayer(8);
    body(crate, BodyType::Dynamic, 1.0f);
    box(crate, {1, 1}, false);
    record(crate);
    // Solid for a moment, as a collider set up in steps is: the crate has something to meet, then not.
    GameObject* shot = object("Shot", {5, 3});
    shot->setLayer(9);
    // Added as a solid and turned into a trigger at once, so layer 9 holds no solid collider until
    // floorAt runs.
    box(shot, {0.2f, 0.2f}, false)->setTrigger(true);
    auto floorAt = [&](float y) {
        GameObject* floor = object("Floor", {0, y});
        floor->setTag("Floor");
        floor->setLayer(9);
        box(floor, {20, 1}, false);
        return floor;
    };

    GameObject* floor = floorAt(0);
    step(60);
    EXPECT_EQ(take(), (testing::Lines{"Crate:hit:Floor/Floor"}));
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f);

    // The crate hears the parting during the destroy itself, before another step runs.
    destroyImmediate(floor);
    EXPECT_EQ(take(), (testing::Lines{"Crate:part:Floor/Floor"}));
    // In 0.6 s the crate falls about 1.8 units, from 1 to near -0.8: below the old floor, yet
    // still above where the next one will hold it.
    step(30);
    EXPECT_LT(crate->transform().position().y, 0.0f) << "nothing holds it up";

    floorAt(-5);
    step(100);
    EXPECT_EQ(take(), (testing::Lines{"Crate:hit:Floor/Floor"}));
    // The new floor's top is at -4.5, and half a crate above that is -4.
    EXPECT_NEAR(crate->transform().position().y, -4.0f, 0.05f) << "resting on the new floor";
    EXPECT_NEAR(crate->transform().position().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
