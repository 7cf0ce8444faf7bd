// Log levels, level names and sinks.
#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

TEST(Log, LinesBelowTheLevelAreDropped) {
    engine::log::setStderrEnabled(false);
    engine::log::Capture capture;
    engine::log::setLevel(engine::log::Level::Warn);
    engine::log::info("quiet {}", 1);
    engine::log::warn("loud {}", 2);
    engine::log::setLevel(engine::log::Level::Info);
    engine::log::setStderrEnabled(true);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "loud 2");
}

TEST(Log, ParsesLevelNames) {
    engine::log::Level level = engine::log::Level::Info;
    EXPECT_TRUE(engine::log::parseLevel("error", level));
    EXPECT_EQ(level, engine::log::Level::Error);
    EXPECT_FALSE(engine::log::parseLevel("loud", level));
    EXPECT_EQ(level, engine::log::Level::Error);
}

}  // namespace
