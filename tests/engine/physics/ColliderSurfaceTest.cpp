// Collider friction and bounciness on the Box2D contact: a ball dropped on a floor, a box sliding on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

class ColliderSurfaceTest : public PhysicsTest {};

TEST_F(ColliderSurfaceTest, ADroppedBallRisesAgainOnlyWhenBouncy) {
    struct Case {
        const char* what;
        float ball;   // bounciness at creation
        float floor;  // the floor's, mixed by the larger
        std::function<void(CircleCollider2D&)> afterFirstStep;
        bool rises;
    } cases[] = {
        {"default", 0.0f, 0.0f, nullptr, false},
        {"bouncy ball", 0.8f, 0.0f, nullptr, true},
        {"bouncy floor", 0.0f, 0.8f, nullptr, true},
        {"set after creation", 0.0f, 0.0f, [](CircleCollider2D& c) { c.setBounciness(0.8f); }, true},
        {"cleared after creation", 0.8f, 0.0f, [](CircleCollider2D& c) { c.setBounciness(0.0f); }, false},
        {"kept through a rebuilt fixture", 0.8f, 0.0f, [](CircleCollider2D& c) { c.setRadius(0.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* floor = object("Floor", {0, 0});
        box(floor, {10, 1})->setBounciness(c.floor);
        GameObject* ball = object("Ball", {0, 3});
        Rigidbody2D* rb = body(ball, BodyType::Dynamic, 1.0f);
        CircleCollider2D* round = circle(ball, 0.5f);
        round->setBounciness(c.ball);
        step();
        if (c.afterFirstStep) c.afterFirstStep(*round);
        // Falls 2 units onto the floor's top (resting height 1), then 2 s more.
        float lowest = 3.0f;
        float riseAfterLowest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            step();
            const float y = rb->position().y;
            lowest = std::min(lowest, y);
            riseAfterLowest = std::max(riseAfterLowest, y - lowest);
        }
        EXPECT_NEAR(lowest, 1.0f, 0.05f) << "lands on the floor, not through it";
        if (c.rises) {
            EXPECT_GT(riseAfterLowest, 0.6f);  // about 0.8^2 of the drop
        } else {
            EXPECT_LT(riseAfterLowest, 0.02f);
        }
        destroyImmediate(ball);
        destroyImmediate(floor);
        step();
    }
}

TEST_F(ColliderSurfaceTest, FrictionSlowsASlidingBoxAndASetterReachesATouchingContact) {
    GameObject* floor = object("Floor", {0, 0});
    box(floor, {100, 1});
    GameObject* sled = object("Sled", {0, 1});
    Rigidbody2D* rb = body(sled, BodyType::Dynamic, 1.0f);
    rb->setConstraints(BodyConstraints::FreezeRotation);
    BoxCollider2D* base = box(sled, {1, 1});
    EXPECT_FLOAT_EQ(base->friction(), 0.4f) << "the default";
    base->setFriction(0.0f);
    step(5);  // resting on the floor, touching
    rb->setVelocity({4, 0});
    step(25);
    EXPECT_NEAR(rb->velocity().x, 4.0f, 0.01f) << "no friction keeps the speed";
    base->setFriction(0.4f);  // mixed with the floor's 0.4
    step(25);                 // 0.5 s at 0.4 x 9.81 takes about 1.96 off
    EXPECT_NEAR(rb->velocity().x, 2.04f, 0.1f);
}

}  // namespace
}  // namespace engine
