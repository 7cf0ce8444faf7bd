// GameTime frames counted from the player's first start, and the app-start time.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/core/GameTime.h"
#include "game/database/SavedStateFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Frame numbers are tested in two ways: first with the current and the initial time passed in,
// which needs no saved state, then through the player's data under a hand-moved clock. A frame is
// the elapsed time divided by the interval, with the fraction dropped.
const DateTime kInit(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);

// The division drops the fraction toward zero: 25 minutes at interval 10 is 2.5 and gives 2, and
// minus 25 minutes gives -2, not -3. The span of 10 days, 1 hour and 10 minutes is 14,470 minutes,
// so frame 1447.
TEST(GameTimeTest, FramesOfMinutes) {
    struct Case {
        TimeSpan since;
        int interval;
        int64_t frame;
    } cases[] = {
        {TimeSpan(0, 25, 0), 10, 2},
        {TimeSpan(0, 25, 0), 0, 1500},  // below 1: whole seconds
        {TimeSpan(0, 25, 0), -5, 1500},
        {TimeSpan(0, 0, 0, 59, 999), 1, 0},
        {TimeSpan(10, 1, 10, 0), 10, 1447},
        {-TimeSpan(0, 25, 0), 10, -2},  // a clock set back counts toward zero
        {TimeSpan(0, 0, 0, 1, 500), 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameTime::GetTimeFrameNowMin(c.interval, kInit + c.since, kInit), c.frame)
            << c.since.TotalSeconds() << " / " << c.interval;
    EXPECT_EQ(GameTime::GetTimeFrameNowString(10, kInit + TimeSpan(0, 25, 0), kInit), "game_time_2");
    EXPECT_EQ(GameTime::GetTimeFrameNowString(0, kInit + TimeSpan(0, 25, 0), kInit), "game_time_1500");
    EXPECT_EQ(GameTime::GetTimeFrameNowString(10, kInit + TimeSpan(10, 1, 10, 0), kInit), "game_time_1447");
}

TEST(GameTimeTest, FramesOfSecondsDoNotDriftAfterMonths) {
    // Past 2^24 seconds a single-precision division would lose the last second.
    const TimeSpan longSpan(200, 0, 0, 1);  // 17,280,001 s
    // A float holds only even whole numbers in this range, so 17,280,001 would turn into
    // 17,280,000.
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(1, kInit + longSpan, kInit), 17280001);
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(3, kInit + longSpan, kInit), 5760000);
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(1, kInit + TimeSpan(3650, 0, 0, 7), kInit), 315360007);
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(0, kInit + TimeSpan(0, 0, 0, 9, 900), kInit), 9);
    // 89 seconds at interval 30 is 2.97, so the third frame has not begun.
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(30, kInit + TimeSpan(0, 0, 0, 89), kInit), 2);
}

TEST(GameTimeTest, StartTimeIsTakenOnceAndCanBeReset) {
    auto clock = std::make_shared<engine::ManualClock>(DateTime(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    engine::ScopedClockSource installed(clock);
    // The copy matters because the function hands out a reference to the stored time. The check
    // holds even if an earlier test already caused the time to be taken.
    const DateTime first = GameTime::start_game_time();
    clock->advance(TimeSpan(0, 1, 0));
    EXPECT_EQ(GameTime::start_game_time(), first);
    // Assigning through the returned reference is how the start time is reset.
    GameTime::start_game_time() = engine::Clock::UtcNow();
    EXPECT_EQ(GameTime::start_game_time(), DateTime(2024, 5, 1, 8, 1, 0, 0, DateTimeKind::Utc));
}

}  // namespace

namespace {

class GameTimeOfThePlayer : public savedstate::SavedStateTest {};

TEST_F(GameTimeOfThePlayer, FramesCountFromTheGuestsFirstStart) {
    // Creating the guest's data stamps the first start with the fixture's clock, and the frames
    // below count from that moment.
    OfflineMgr::InitData("");
    EXPECT_EQ(GameTime::GetInitTime(), clock->utcNow());
    clock->advance(engine::TimeSpan(0, 25, 0));
    EXPECT_EQ(GameTime::GetTimeFrameNowString(10), "game_time_2");
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(0), 1500);
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(-5), 1500);
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(60), 25);
}

TEST_F(GameTimeOfThePlayer, WithoutGameDataFramesCountFromTheAppStart) {
    // No data is initialised here, so counting falls back to the app start. It is set explicitly
    // because the stored value outlives a single test. 90 seconds at one minute then give frame 1.
    GameTime::start_game_time() = clock->utcNow();
    clock->advance(engine::TimeSpan(0, 0, 90));
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(1), 1);
}

}  // namespace
