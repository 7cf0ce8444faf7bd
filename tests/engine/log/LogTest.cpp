// Log levels, level names, sinks and the capture that tests read while other threads log.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override { engine::log::setStderrEnabled(true); }
};

// The thread sanitizer pass flags any read that does not take the capture's lock.
TEST_F(LogCaptureTest, ReadersTakeSnapshotsWhileAnotherThreadLogs) {
    constexpr int kLines = 2000;
    engine::log::Capture capture;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kLines; ++i)
            engine::log::info("line {}", i);
        done = true;
    });
    // At least one read, even when the writer is done before this thread is scheduled again.
    do {
        const std::vector<std::string> lines = capture.lines();
        EXPECT_LE(lines.size(), static_cast<size_t>(kLines));
        EXPECT_LE(capture.count("line "), static_cast<size_t>(kLines));
    } while (!done);
    writer.join();
    ASSERT_EQ(capture.count("line "), static_cast<size_t>(kLines));
    EXPECT_EQ(capture.lines().back(), "line 1999");
}

TEST_F(LogCaptureTest, WaitForWakesOnTheLineFromAnotherThreadAndTimesOutWithoutIt) {
    engine::log::Capture capture;
    std::thread writer([] {
        engine::log::info("ready 1");
        engine::log::info("ready 2");
    });
    EXPECT_TRUE(capture.waitFor("ready", std::chrono::seconds(10), 2)) << "both lines came";
    writer.join();
    EXPECT_TRUE(capture.contains("ready 2"));
    EXPECT_FALSE(capture.waitFor("never", std::chrono::milliseconds(10)));
    EXPECT_FALSE(capture.waitFor("ready", std::chrono::milliseconds(10), 3));
}

}  // namespace
