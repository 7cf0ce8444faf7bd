// Covers the target frame rate of the running engine (its default, a change, refused values) and the
// smoothed frame duration.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/loop/TimeSmoothing.h"

namespace {

TEST(TimeTest, TargetFrameRate) {
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);  // no engine
    engine::Time::setTargetFrameRate(30);            // no engine: nothing to set
    engine::Engine engine;
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    engine::Time::setTargetFrameRate(30);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(engine.clock().targetFrameRate, 30);
    engine::Time::setTargetFrameRate(0);
    engine::Time::setTargetFrameRate(-1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST(TimeTest, SmoothDeltaTimeIsTheMeanOfRecentGameFrames) {
    EXPECT_EQ(engine::smoothDeltaTime(), 0.0f);  // no engine
    engine::Engine engine;
    EXPECT_EQ(engine::smoothDeltaTime(), 0.0f);
    engine.step(0.02);
    engine.step(0.04);
    EXPECT_NEAR(engine::smoothDeltaTime(), 0.03, 1e-6);
    // Older frames leave the window: after a full window of 0.01 s frames the mean is 0.01 s.
    engine.runFrames(engine::FrameTimeAverage::kFrames, 0.01);
    EXPECT_NEAR(engine::smoothDeltaTime(), 0.01, 1e-6);
    // Game time: half speed halves it, and a paused game brings it to 0.
    engine::Time::setTimeScale(0.5f);
    engine.runFrames(engine::FrameTimeAverage::kFrames, 0.02);
    EXPECT_NEAR(engine::smoothDeltaTime(), 0.01, 1e-6);
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(engine::FrameTimeAverage::kFrames, 0.02);
    EXPECT_EQ(engine::smoothDeltaTime(), 0.0f);
}

TEST(TimeTest, ANewEngineStartsAFreshMean) {
    {
        engine::Engine first;
        first.runFrames(4, 0.1);
    }
    engine::Engine second;
    EXPECT_EQ(engine::smoothDeltaTime(), 0.0f);
    second.step(0.01);
    EXPECT_NEAR(engine::smoothDeltaTime(), 0.01, 1e-6);
}

}  // namespace
