// Hostile values (NaN, infinities, sizes of 0 or below) through every setter and query: a clear error
// line, the state unchanged, nothing found.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// Feeds NaN, infinite, zero and negative values to a small scene: one dynamic body with a trigger
// box, and one circle without a body. The setter test compares a text snapshot from before and
// after each call, and the query test expects a count of zero. Both open a new log capture per
// case, so the single expected line belongs to that case. Valid calls at the end show that the
// scene was there to be found. The last test sends NaN through the transform, from where a step
// carries it towards the body.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsBadInputTest : public PhysicsTest {
protected:
    // The base members engine and physics already exist here, so the builders can be used.
    // Velocities and mass are non-zero, so a refused call that reset one of them to 0 would show
    // in state().
    PhysicsBadInputTest() {
        GameObject* o = object("Target", {1, 2});
        rb = body(o, BodyType::Dynamic, 1.0f);
        rb->setVelocity({1, 1});
        rb->setAngularVelocity(10);
        rb->setMass(2);
        boxCollider = box(o, {2, 1}, true);
        boxCollider->setOffset({0.5f, 0});
        GameObject* c = object("Round", {5, 5});
        round = circle(c, 0.75f, false);
    }

    // Everything a setter could change, in one comparable text.
    std::string state() const {
        // Comparing text rather than floats makes a stored NaN readable in a failure: it prints as
        // nan against the old number.
        std::ostringstream out;
        out << rb->velocity().x << ',' << rb->velocity().y << ',' << rb->angularVelocity() << ','
            << rb->gravityScale() << ',' << rb->mass() << ',' << boxCollider->size().x << ','
            << boxCollider->size().y << ',' << boxCollider->offset().x << ',' << boxCollider->offset().y
            << ',' << round->radius() << ',' << round->offset().x << ',' << round->offset().y << ','
            << round->friction() << ',' << round->bounciness();
        return out.str();
    }

    Rigidbody2D* rb = nullptr;
    BoxCollider2D* boxCollider = nullptr;
    CircleCollider2D* round = nullptr;
};

TEST_F(PhysicsBadInputTest, SettersRefuseAndKeepTheirState) {
    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"velocity NaN",
         [&] {
             // The valid 0 has to be refused along with the NaN: taking y alone would turn the
             // velocity (1, 1) into (1, 0).
             rb->setVelocity({kNaN, 0});
         }},
        {"velocity infinite",
         [&] {
             rb->setVelocity({0, -kInf});
         }},
        {"angular velocity NaN", [&] { rb->setAngularVelocity(kNaN); }},
        {"angular velocity infinite", [&] { rb->setAngularVelocity(kInf); }},
        {"gravity scale NaN", [&] { rb->setGravityScale(kNaN); }},
        {"gravity scale infinite", [&] { rb->setGravityScale(kInf); }},
        {"mass 0", [&] { rb->setMass(0); }},
        {"mass negative", [&] { rb->setMass(-1); }},
        {"mass NaN", [&] { rb->setMass(kNaN); }},
        {"mass infinite", [&] { rb->setMass(kInf); }},
        {"force NaN",
         [&] {
             rb->addForce({kNaN, 0});
         }},
        {"force infinite",
         [&] {
             rb->addForce({0, kInf});
         }},
        {"impulse NaN",
         [&] {
             rb->addImpulse({0, kNaN});
         }},
        {"impulse infinite",
         [&] {
             rb->addImpulse({-kInf, 0});
         }},
        {"box size 0",
         [&] {
             boxCollider->setSize({0, 1});
         }},
        {"box size negative",
         [&] {
             // Width 1 is acceptable by itself, so a setter that checked each side separately
             // would leave the width at 1 instead of 2.
             boxCollider->setSize({1, -2});
         }},
        {"box size NaN",
         [&] {
             boxCollider->setSize({kNaN, 1});
         }},
        {"box size infinite",
         [&] {
             boxCollider->setSize({1, kInf});
         }},
        {"box offset NaN",
         [&] {
             boxCollider->setOffset({kNaN, 0});
         }},
        {"box offset infinite",
         [&] {
             boxCollider->setOffset({0, kInf});
         }},
        {"radius NaN", [&] { round->setRadius(kNaN); }},
        {"radius 0", [&] { round->setRadius(0); }},
        {"radius negative", [&] { round->setRadius(-0.5f); }},
        {"radius infinite", [&] { round->setRadius(kInf); }},
        {"circle offset NaN",
         [&] {
             round->setOffset({0, kNaN});
         }},
        {"friction negative", [&] { round->setFriction(-0.1f); }},
        {"friction NaN", [&] { round->setFriction(kNaN); }},
        {"bounciness negative", [&] { round->setBounciness(-1); }},
        {"bounciness infinite", [&] { round->setBounciness(kInf); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for each case, so a setter that lets one value in does not also fail the
        // cases after it.
        const std::string before = state();
        log::Capture capture;
        c.call();
        EXPECT_EQ(capture.lines().size(), 1u) << "one clear error line";
        EXPECT_EQ(state(), before);
    }
    // The world still steps with the kept values.
    step();
    // Covers what state() does not print: a NaN force accepted above could surface only once a
    // step has used it.
    EXPECT_TRUE(std::isfinite(rb->position().x));
    // The point is 0.7 above the circle's centre at (5, 5): inside the kept radius of 0.75, but
    // outside 0.5, which the refused -0.5 would give if its sign were dropped.
    EXPECT_EQ(physics.overlapPointAll({5, 5.7f}).size(), 1u);
}

TEST_F(PhysicsBadInputTest, QueriesRefuseAndFindNothing) {
    // Four slots for a scene of two colliders, so the array's size cannot be what limits a count.
    Collider2D* slots[4] = {};
    struct Case {
        const char* what;
        std::function<size_t()> found;
    } cases[] = {
        {"point NaN",
         [&] {
             return static_cast<size_t>(physics.overlapPoint({kNaN, 2}, slots));
         }},
        {"point infinite",
         [&] {
             return physics.overlapPointAll({1, kInf}).size();
         }},
        {"circle centre NaN",
         [&] {
             return static_cast<size_t>(physics.overlapCircle({kNaN, 0}, 1, slots));
         }},
        {"circle radius NaN",
         [&] {
             return static_cast<size_t>(physics.overlapCircle({1, 2}, kNaN, slots));
         }},
        {"circle radius infinite",
         [&] {
             return physics.overlapCircleAll({1, 2}, kInf).size();
         }},
        {"circle radius 0",
         [&] {
             // The centre (1, 2) lies inside the box, which spans x 0.5 to 2.5 and y 1.5 to 2.5. A
             // radius of 0 handled as a plain point would therefore find it.
             return physics.overlapCircleAll({1, 2}, 0).size();
         }},
        {"circle radius negative",
         [&] {
             return physics.overlapCircleAll({1, 2}, -1).size();
         }},
        {"box size 0",
         [&] {
             return static_cast<size_t>(physics.overlapBox({1, 2}, {0, 1}, 0, slots));
         }},
        {"box size negative",
         [&] {
             return physics.overlapBoxAll({1, 2}, {-1, 1}, 0).size();
         }},
        {"box size infinite",
         [&] {
             return physics.overlapBoxAll({1, 2}, {kInf, 1}, 0).size();
         }},
        {"box angle NaN",
         [&] {
             return physics.overlapBoxAll({1, 2}, {1, 1}, kNaN).size();
         }},
        {"box centre infinite",
         [&] {
             return physics.overlapBoxAll({-kInf, 2}, {1, 1}, 0).size();
         }},
        {"ray origin NaN",
         [&] {
             return static_cast<size_t>(physics.raycast({kNaN, 0}, {1, 0}) ? 1 : 0);
         }},
        {"ray direction NaN",
         [&] {
             return static_cast<size_t>(physics.raycast({-5, 2}, {kNaN, 0}) ? 1 : 0);
         }},
        {"ray direction zero",
         [&] {
             // A zero vector has no direction, and dividing it by its own length would produce
             // NaN.
             return static_cast<size_t>(physics.raycast({-5, 2}, {0, 0}) ? 1 : 0);
         }},
        {"ray distance NaN",
         [&] {
             return static_cast<size_t>(physics.raycast({-5, 2}, {1, 0}, kNaN) ? 1 : 0);
         }},
        {"ray distance negative",
         [&] {
             return static_cast<size_t>(physics.raycast({-5, 2}, {1, 0}, -1) ? 1 : 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log::Capture capture;
        EXPECT_EQ(c.found(), 0u);
        EXPECT_EQ(capture.lines().size(), 1u) << "one clear error line";
    }
    // The same queries with sound values find the collider.
    EXPECT_EQ(physics.overlapCircle({1, 2}, 1, slots), 1);
    // The ray runs 5.5 units from x -5 to the box's left edge at 0.5. It hits although the box is
    // a trigger and no step has run since it was built.
    EXPECT_TRUE(physics.raycast({-5, 2}, {1, 0}));
}

TEST_F(PhysicsBadInputTest, ATransformMovedToNaNKeepsTheBodyWhereItWas) {
    // Opened before the move, so the message is caught whether the transform or the step reports
    // it.
    log::Capture capture;
    rb->transform().setPosition({kNaN, 0});
    step();
    EXPECT_TRUE(std::isfinite(rb->position().x));
    EXPECT_TRUE(capture.contains("not finite"));
    rb->transform().setPosition({3, 3});
    step();
    // Velocity x is still the 1 set in the constructor, so one step of 0.02 takes the body from 3
    // to 3.02. The NaN has neither blocked later moves nor cost the body its velocity. Gravity
    // acts on y, which is left unchecked.
    EXPECT_NEAR(rb->position().x, 3.0f + 0.02f, 1e-4f);
}

}  // namespace
}  // namespace engine
