// Lightning paths: the jagged points between the anchors, redrawn every frame in automatic mode from the
// cosmetic stream and held in manual mode.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LightningPath.h"
#include "engine/effects/LineRenderer.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"

namespace engine {
namespace {

// Stretches a lightning path between two anchors and reads the drawn points back from the line
// renderer on the same object. The constructor places the anchors 4 apart at the same height, so a
// point's distance from y = 1 is its sideways jitter. Stepping the engine redraws the path in
// automatic mode; in manual mode only redraw does.
class LightningPathTest : public ::testing::Test {
protected:
    LightningPathTest() {
        from = GameObject::create("From");
        to = GameObject::create("To");
        from->transform().setPosition({0.0f, 1.0f, 0.0f});
        to->transform().setPosition({4.0f, 1.0f, 0.0f});
        GameObject* bolt = GameObject::create("Bolt");
        path = bolt->addComponent<LightningPath>();
        path->setAnchors(from, to);
        path->setSegments(8);
        path->setJitter(0.3f);
        line = bolt->getComponent<LineRenderer>();
    }

    std::vector<Vec3> points() const { return line->positions(); }

    Engine engine;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
    LightningPath* path = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(LightningPathTest, AutomaticModeChangesThePointsEveryFrameBetweenFixedEnds) {
    ASSERT_NE(line, nullptr) << "the path brings its own line";
    engine.step(0.02);
    std::vector<Vec3> before = points();
    // Eight segments need nine points, counting both ends.
    ASSERT_EQ(before.size(), 9u);
    for (int frame = 0; frame < 5; ++frame) {
        engine.step(0.02);
        const std::vector<Vec3> now = points();
        EXPECT_NE(now, before) << frame;
        // The ends are compared exactly: jitter applies only between the anchors.
        EXPECT_EQ(now.front(), (Vec3{0.0f, 1.0f, 0.0f}));
        EXPECT_EQ(now.back(), (Vec3{4.0f, 1.0f, 0.0f}));
        for (const Vec3& p : now)
            EXPECT_LE(std::fabs(p.y - 1.0f), 0.3f + 1e-5f);
        before = now;
    }
}

TEST_F(LightningPathTest, ManualModeHoldsThePathUntilRedrawn) {
    // One automatic frame first, so that there is a drawn path to hold.
    engine.step(0.02);
    path->setMode(LightningPath::Mode::Manual);
    const std::vector<Vec3> held = points();
    for (int frame = 0; frame < 5; ++frame)
        engine.step(0.02);
    EXPECT_EQ(points(), held);
    path->redraw();
    EXPECT_NE(points(), held);
}

TEST_F(LightningPathTest, TheSameCosmeticSeedDrawsTheSamePath) {
    random().reseed(42);
    path->redraw();
    const std::vector<Vec3> first = points();
    // Drawing uses up random numbers, so the stream has to be put back to the same seed before the
    // second redraw; otherwise it would go on from where the first ended.
    random().reseed(42);
    path->redraw();
    EXPECT_EQ(points(), first);
}

}  // namespace
}  // namespace engine
