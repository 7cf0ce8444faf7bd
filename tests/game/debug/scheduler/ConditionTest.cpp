// Covers the timing record: construction by period, count and offset, the end test (exit test first, then
// the count), firing, and reset copying the exit test only when it is on.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/debug/scheduler/Condition.h"

namespace {

using ActionSystem::Condition;

TEST(ConditionTest, ConstructionSetsClockBoundAndDuration) {
    struct Case {
        float period;
        int32_t times;
        float offset;
        bool bounded;
        float duration;
    } cases[] = {
        {0.5f, 3, 0.0f, true, 1.5f},     // times x period - offset
        {1.0f, 1, 1.0f, true, 0.0f},     // starts due
        {2.0f, 0, 0.5f, false, 0.0f},    // 0: unbounded
        {2.0f, -4, -1.0f, false, 0.0f},  // below 0: unbounded
    };
    for (const Case& c : cases) {
        // The offset becomes the clock's starting value, so a positive one brings the first firing
        // nearer and a negative one puts it off. The second case starts at 1.0, already at its
        // period, and has 1 x 1.0 - 1.0 = 0 left to run.
        const Condition cond(c.period, c.times, c.offset);
        EXPECT_EQ(cond.localFrames, c.offset) << c.period << " " << c.times;
        EXPECT_EQ(cond.period, c.period);
        EXPECT_EQ(cond.hasTimesUB, c.bounded);
        // An unbounded record stores 0 here, so the -4 passed in is not kept.
        EXPECT_EQ(cond.timesUpperBound, c.bounded ? c.times : 0);
        EXPECT_EQ(cond.duration, c.duration);
        EXPECT_EQ(cond.timesExecuted, 0);
        EXPECT_FALSE(cond.exitByDelegate);
        EXPECT_FALSE(cond.Delete());
    }
}

TEST(ConditionTest, FiringDropsTheTimeBeyondThePeriodAndCountsOnlyWhileBounded) {
    Condition bounded(0.5f, 2, 0.0f);
    bounded.updateFrame(0.7f);
    EXPECT_TRUE(bounded.excutable());
    EXPECT_TRUE(bounded.filled());
    bounded.executedOnce();
    // The 0.2 s beyond the period is lost, not carried over: a long frame gives one firing, and
    // the next waits a full period again.
    EXPECT_EQ(bounded.localFrames, 0.0f);
    EXPECT_EQ(bounded.timesExecuted, 1);
    EXPECT_FALSE(bounded.timesEnough());
    // Recording a firing does not look at the clock, which stands at 0 here, so the count reaches
    // its bound of 2.
    bounded.executedOnce();
    EXPECT_TRUE(bounded.timesEnough());
    EXPECT_TRUE(bounded.Delete());

    bounded.CancelTimesUpperBound();
    EXPECT_FALSE(bounded.Delete()) << "the count no longer applies";
    bounded.executedOnce();
    EXPECT_EQ(bounded.timesExecuted, 2) << "not counted while unbounded";
}

TEST(ConditionTest, EndTestAsksTheExitTestFirstAndEndsOnEither) {
    int asked = 0;
    bool exitNow = false;
    Condition cond(0.0f, 1, 0.0f);
    cond.setExitFunc([&] {
        ++asked;
        return exitNow;
    });
    EXPECT_TRUE(cond.exitByDelegate);
    EXPECT_FALSE(cond.Delete());
    EXPECT_EQ(asked, 1);
    cond.executedOnce();
    EXPECT_TRUE(cond.Delete()) << "the count ends it though the exit test says no";
    // Each end test asks the exit test exactly once, even when the count alone would end the
    // record.
    EXPECT_EQ(asked, 2);

    Condition unbounded(0.0f, 0, 0.0f);
    unbounded.setExitFunc([&] { return exitNow; });
    EXPECT_FALSE(unbounded.Delete());
    exitNow = true;
    EXPECT_TRUE(unbounded.Delete());
}

TEST(ConditionTest, ResetCopiesTheExitTestOnlyWhenItIsOn) {
    int oldAsked = 0;
    int newAsked = 0;
    Condition target(9.0f, 9, 9.0f);
    target.setExitFunc([&] {
        ++oldAsked;
        return false;
    });

    Condition withoutExit(0.25f, 3, -1.0f);
    // The count is copied as it stands, not cleared, so a record reset from a used one starts with
    // 2 of its 3 firings spent.
    withoutExit.timesExecuted = 2;
    target.reset(withoutExit);
    EXPECT_EQ(target.localFrames, -1.0f);
    EXPECT_EQ(target.period, 0.25f);
    EXPECT_EQ(target.duration, withoutExit.duration);
    EXPECT_EQ(target.timesUpperBound, 3);
    EXPECT_EQ(target.timesExecuted, 2);
    EXPECT_TRUE(target.hasTimesUB);
    EXPECT_FALSE(target.exitByDelegate) << "switched off";
    // Raising the flag by hand brings back whichever exit test was set last. Code that switches it
    // on without setting a test runs that old one.
    target.exitByDelegate = true;
    target.Delete();
    EXPECT_EQ(oldAsked, 1) << "the old test stayed in place";

    Condition withExit(1.0f, 0, 0.0f);
    withExit.setExitFunc([&] {
        ++newAsked;
        return true;
    });
    target.reset(withExit);
    // With the count off, only the copied exit test can end the target.
    EXPECT_FALSE(target.hasTimesUB);
    EXPECT_TRUE(target.Delete());
    EXPECT_EQ(newAsked, 1);
    EXPECT_EQ(oldAsked, 1);
}

}  // namespace
