// Trail renderers: points taken as the object moves, dropped once older than the trail's time, the
// distance rule, emitting off, clear and refused settings.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

constexpr double kTrailFrame = 1.0 / 16.0;

class TrailRendererTest : public ::testing::Test {
protected:
    TrailRendererTest() {
        bullet = GameObject::create("Bullet");
        trail = bullet->addComponent<TrailRenderer>();
        trail->setTime(0.5f);
        trail->setMinVertexDistance(0.1f);
    }
    // One frame after moving the object to x.
    void moveAndStep(float x) {
        bullet->transform().setPosition({x, 0.0f, 0.0f});
        engine.step(kTrailFrame);
    }

    Engine engine;
    GameObject* bullet = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, KeepsThePointsOfItsTimeOldestFirst) {
    for (int frame = 0; frame <= 10; ++frame)
        moveAndStep(0.25f * static_cast<float>(frame));
    // Half a second at 1/16 s a frame: the points of the last 8 frames.
    ASSERT_EQ(trail->positionCount(), 8);
    EXPECT_FLOAT_EQ(trail->getPosition(0).x, 0.25f * 3.0f);
    EXPECT_FLOAT_EQ(trail->getPosition(7).x, 2.5f);
    EXPECT_DOUBLE_EQ(trail->points()[0].age, 7.0 / 16.0);
    EXPECT_EQ(trail->getPosition(8), (Vec3{}));
}

TEST_F(TrailRendererTest, SmallMovesAddNoPoint) {
    moveAndStep(0.0f);
    moveAndStep(0.05f);
    moveAndStep(0.09f);
    EXPECT_EQ(trail->positionCount(), 1);
    moveAndStep(0.1f);
    EXPECT_EQ(trail->positionCount(), 2);
}

TEST_F(TrailRendererTest, WhileNotEmittingThePointsAgeOut) {
    moveAndStep(0.0f);
    moveAndStep(1.0f);
    trail->setEmitting(false);
    moveAndStep(2.0f);
    EXPECT_EQ(trail->positionCount(), 2);
    for (int frame = 0; frame < 8; ++frame)
        moveAndStep(3.0f);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, ClearEmptiesItAndItStartsAgainWhereTheObjectIs) {
    moveAndStep(0.0f);
    moveAndStep(1.0f);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
    moveAndStep(5.0f);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_FLOAT_EQ(trail->getPosition(0).x, 5.0f);
}

TEST_F(TrailRendererTest, ANegativeTimeIsRefused) {
    log::setStderrEnabled(false);
    log::Capture capture;
    trail->setTime(-1.0f);
    log::setStderrEnabled(true);
    EXPECT_FLOAT_EQ(trail->time(), 0.5f);
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
