// Covers the target frame rate of the running engine: its default, a change, and refused values.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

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

}  // namespace
