// Line renderers: the point list, refused indexes and counts, and world positions in local space.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Sets points on a line component through its setters and reads them back, with no frame ever
// stepped. The points stay as they were given. Local space changes only what worldPositions()
// answers, which applies the object's transform at the time of the call.
class LineRendererTest : public ::testing::Test {
protected:
    LineRendererTest() { line = GameObject::create("Beam")->addComponent<LineRenderer>(); }

    Engine engine;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, KeepsItsPoints) {
    line->setPositionCount(2);
    line->setPosition(0, {1.0f, 2.0f, 0.0f});
    line->setPosition(1, {5.0f, 2.0f, 0.0f});
    EXPECT_EQ(line->getPosition(1), (Vec3{5.0f, 2.0f, 0.0f}));
    line->setPositionCount(3);  // grows with points at the origin, keeps the others
    EXPECT_EQ(line->getPosition(0), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(line->getPosition(2), (Vec3{}));
    line->setPositionCount(1);
    EXPECT_EQ(line->positions().size(), 1u);
    line->setStartColor({1.0f, 0.0f, 0.0f, 1.0f});
    line->setEndColor({1.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(line->endColor().a, 0.0f);
}

TEST_F(LineRendererTest, RefusesIndexesOutsideTheLineAndNegativeCounts) {
    log::setStderrEnabled(false);
    log::Capture capture;
    line->setPositionCount(2);
    line->setPosition(2, {1.0f, 1.0f, 1.0f});
    line->setPosition(-1, {1.0f, 1.0f, 1.0f});
    line->setPositionCount(-4);
    log::setStderrEnabled(true);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->getPosition(0), (Vec3{}));
    // Reading outside the line gives the origin and logs nothing: the three captured lines are the
    // two refused setPosition calls and the refused count of -4.
    EXPECT_EQ(line->getPosition(7), (Vec3{}));
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    // A circle of radius 1 drawn in local space, as a range marker does, on an object at (3, 4) scaled 2.
    const int segments = 4;
    line->setUseWorldSpace(false);
    line->setPositionCount(segments + 1);
    // The loop runs to i == segments, so point 4 lies at the full turn and closes the circle on
    // point 0.
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        line->setPosition(i,
                          {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f});
    }
    line->transform().setPosition({3.0f, 4.0f, 0.0f});
    line->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    // Scale comes before translation: point 0 at (1, 0) becomes (2 * 1 + 3, 4) = (5, 4), and point
    // 1 at (0, 1) becomes (3, 2 * 1 + 4) = (3, 6).
    const std::vector<Vec3> world = line->worldPositions();
    ASSERT_EQ(world.size(), 5u);
    EXPECT_NEAR(world[0].x, 5.0f, 1e-5f);
    EXPECT_NEAR(world[1].y, 6.0f, 1e-5f);
    EXPECT_NEAR(world[4].x, 5.0f, 1e-5f);
    // The stored points were never rewritten, so switching back gives the plain x of 1 again.
    line->setUseWorldSpace(true);
    EXPECT_NEAR(line->worldPositions()[0].x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
