// Delayed calls, repeating calls, frame passes, the main-thread queue, spawned tasks, the refusal outside
// every scheduler scope and scheduler teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

using testing::FrameDriver;
using testing::FrameGuard;
using testing::Trace;

// Drives a Scheduler through hand-counted frames and compares which callbacks and tasks ran, in
// which frame and in what order. FrameDriver::step() calls beginFrame, then the test's update,
// then runFrame and the end-of-frame pass, so work scheduled from the update belongs to a frame
// whose pass is still ahead. Callbacks write to locals captured by reference, which are read after
// the steps. Steps of 0.125 s add up exactly in binary, so due times can be compared with ==.
// QuietLog silences stderr for tests that provoke failures and keeps the text for their checks.
class QuietLog {
public:
    QuietLog() { log::setStderrEnabled(false); }
    // Switches stderr on whatever it was before, so with two nested objects the inner one's end
    // would already bring the output back.
    ~QuietLog() { log::setStderrEnabled(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    log::Capture capture;
};

TEST(SchedulerDelayedCalls, ZeroDelayRunsOnTheNextFrameNotWithinTheCall) {
    FrameDriver d;
    int runs = 0;
    // The update runs before this frame's own pass, so that pass has to leave the new call alone
    // although it is already due.
    d.step(0.125, [&] { d.scheduler.callDelayed(0.0, TimeKind::Game, [&] { ++runs; }); });
    EXPECT_EQ(runs, 0);
    d.step();
    EXPECT_EQ(runs, 1);
    d.steps(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerDelayedCalls, DelayCountsFromTheFrameItWasScheduledIn) {
    FrameDriver d;
    d.steps(8);  // game time 1.0
    std::vector<uint64_t> firedAt;
    d.step(0.125, [&] {  // frame 9, game time 1.125
        // beginFrame has already moved the clock to 1.125. Counted from the previous pass at 1.0,
        // the call would be due at 1.5 and run in frame 12.
        d.scheduler.callDelayed(0.5, TimeKind::Game, [&] { firedAt.push_back(d.frame); });
    });
    d.steps(6);
    EXPECT_EQ(firedAt, std::vector<uint64_t>{13});  // first frame at 1.625
}

TEST(SchedulerDelayedCalls, DelayFiresOnTimeWhenFrameTimesCarryRoundingError) {
    FrameDriver d;
    std::vector<uint64_t> firedAt;
    d.step(1.0 / 60.0,
           [&] { d.scheduler.callDelayed(0.5, TimeKind::Game, [&] { firedAt.push_back(d.frame); }); });
    d.steps(31, 1.0 / 60.0);  // 30 sixtieths sum to just under 0.5
    // Made in frame 1 at 1/60 and due half a second later, which is frame 31. The summed clock can
    // fall a hair short of the due time there, so without a tolerance the call would slip to frame
    // 32.
    EXPECT_EQ(firedAt, std::vector<uint64_t>{31});
}

// Many calls of a few delays (as thousands of 3 s despawns), more distinct delays than the queues for equal
// delays hold, calls cancelled among them and a time scale change that stops game time: each call runs
// once, in the first frame at or after its due time, and the calls of one frame in scheduling order.
TEST(SchedulerDelayedCalls, ManyCallsOfManyDelaysRunOnceOnTimeInSchedulingOrder) {
    FrameDriver d;
    struct Made {
        double due;
        uint64_t seq;
        TimeKind kind;
    };
    std::vector<Made> made;
    std::vector<std::pair<uint64_t, uint64_t>> ran;  // (frame, seq)
    std::vector<DelayedCallId> ids;
    uint64_t seq = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // step() raises the driver's frame first, so index 20 is frame 21: game time stands still
        // in frames 21 to 26.
        if (frame == 20) d.timeScale = 0.0;
        if (frame == 26) d.timeScale = 1.0;
        d.step(0.125, [&] {
            for (int i = 0; i < 60; ++i) {
                // Three common delays and fourteen others, on both clocks.
                const double delay = i % 4 != 3 ? 0.25 * (i % 3 + 1) : 0.1 * (i % 14 + 1);
                // Every fifth call runs on real time, so the two clocks drift apart during the
                // pause and the order across them is tested too.
                const TimeKind kind = i % 5 == 0 ? TimeKind::Real : TimeKind::Game;
                const double now = kind == TimeKind::Game ? d.gameTime : d.realTime;
                // Copied into the callback by value; seq itself has moved on by the time the call
                // runs. It also equals the call's index in ids, which is why the cancelled calls
                // are those with seq % 7 == 0.
                const uint64_t mine = seq++;
                made.push_back({now + delay, mine, kind});
                ids.push_back(
                    d.scheduler.callDelayed(delay, kind, [&, mine] { ran.emplace_back(d.frame, mine); }));
            }
            // Every seventh call is cancelled in the frame that made it (the older ones again, for nothing).
            for (size_t i = 0; i < ids.size(); i += 7)
                d.scheduler.cancel(ids[i]);
        });
    }
    d.timeScale = 1.0;
    // The longest delay is 1.4 s, or 12 frames, so 40 more frames also finish the calls made last.
    d.steps(40);
    // What should have run, and when: replay the clocks.
    std::vector<double> gameAt(81), realAt(81);
    {
        double game = 0, real = 0;
        for (uint64_t f = 1; f <= 80; ++f) {
            real += 0.125;
            game += f >= 21 && f <= 26 ? 0.0 : 0.125;
            gameAt[f] = game;
            realAt[f] = real;
        }
    }
    std::vector<std::pair<uint64_t, uint64_t>> expected;
    for (const Made& m : made) {
        if (m.seq % 7 == 0) continue;  // cancelled in the frame that made it
        const std::vector<double>& clock = m.kind == TimeKind::Game ? gameAt : realAt;
        // Due from the next frame on (a call never runs in the frame that made it).
        const uint64_t madeIn = m.seq / 60 + 1;
        // Seq 3 has a game delay of 0.4 s from 0.125, so it is due at 0.525: frame 4 is at 0.5,
        // too early, and frame 5 at 0.625 runs it. The 1e-9 absorbs the rounding of the tenths.
        for (uint64_t f = madeIn + 1; f <= 80; ++f)
            if (m.due <= clock[f] + 1e-9) {
                expected.emplace_back(f, m.seq);
                break;
            }
    }
    // Pairs sort by frame and then by seq, so the comparison also demands scheduling order within
    // each frame. ran is deliberately left unsorted.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerDelayedCalls, CallScheduledInsideACallRunsInALaterPass) {
    FrameDriver d;
    Trace trace(d);
    d.scheduler.callDelayed(0.0, TimeKind::Game, [&] {
        trace.mark("outer");
        d.scheduler.callDelayed(0.0, TimeKind::Game, [&] { trace.mark("inner zero"); });
        // Asking for a negative delay does not move the call ahead: it counts as due at once and
        // keeps its place behind the zero delay scheduled before it.
        d.scheduler.callDelayed(-1.0, TimeKind::Real, [&] { trace.mark("inner negative"); });
    });
    d.step();
    ASSERT_EQ(trace.labels(), (std::vector<std::string>{"outer"}));
    d.step();
    EXPECT_EQ(trace.labels(), (std::vector<std::string>{"outer", "inner zero", "inner negative"}));
    EXPECT_EQ(trace.marks[1].frame, 2u);
}

TEST(SchedulerDelayedCalls, WithoutBeginFrameAWaitRegisteredBetweenPassesRunsAtTheNextPass) {
    // No driver here, as its step() would call beginFrame. Without that call, a wait registered
    // after pass 1 does not count as made in frame 2, so pass 2 may run it.
    Scheduler s(1);
    int runs = 0;
    s.runFrame(0.0, 0.0, 1);
    s.callDelayed(0.0, TimeKind::Game, [&] { ++runs; });
    s.runFrame(0.0, 0.0, 2);
    EXPECT_EQ(runs, 1);
}

TEST(SchedulerDelayedCalls, DueCallsRunInSchedulingOrderAcrossTimeKinds) {
    FrameDriver d;
    std::vector<int> order;
    d.scheduler.callDelayed(0.5, TimeKind::Game, [&] { order.push_back(1); });
    d.scheduler.callDelayed(0.25, TimeKind::Real, [&] { order.push_back(2); });
    d.scheduler.callDelayed(0.5, TimeKind::Game, [&] { order.push_back(3); });
    d.scheduler.callDelayed(0.125, TimeKind::Game, [&] { order.push_back(4); });
    // Sorted by due time the order would be 4, 2, 1, 3; within one pass the order of scheduling
    // decides instead.
    d.step(1.0);  // one long frame: all due together
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SchedulerDelayedCalls, SameScheduleGivesTheSameExecutionOrder) {
    auto run = [] {
        FrameDriver d;
        std::vector<std::string> log;
        RoutineSet routines;
        for (int i = 0; i < 20; ++i) {
            // Gives 0, 2, 4, 1, 3 eighths of a second in turn, so several calls fall due together,
            // on both clocks.
            const double delaySeconds = (i * 7 % 5) * 0.125;
            const TimeKind kind = i % 3 == 0 ? TimeKind::Real : TimeKind::Game;
            d.scheduler.callDelayed(delaySeconds, kind,
                                    [&log, i] { log.push_back("call " + std::to_string(i)); });
        }
        // Its four waits end at 0.25, 0.5, 0.75 and 1.0 s, where its wakes mix with the plain
        // calls.
        routines.start([](std::vector<std::string>& out) -> Task<void> {
            for (int i = 0; i < 4; ++i) {
                co_await delay(0.25);
                out.push_back("routine " + std::to_string(i));
            }
        }(log));
        d.steps(10);
        return log;
    };
    const std::vector<std::string> first = run();
    // 20 calls and 4 routine steps; the count shows that the two equal logs are not equal merely
    // by being cut short.
    EXPECT_EQ(first.size(), 24u);
    EXPECT_EQ(run(), first);
}

TEST(SchedulerDelayedCalls, GameTimeHoldsAtTimeScaleZeroWhileRealTimeRuns) {
    // The paused 0.0001 s case bounds the due-time tolerance: it must stay below that delay, or
    // the call would fire with the clock stopped. The slow-motion case reaches only 10 * 0.125 *
    // 0.25 = 0.3125 s of game time, short of 0.5.
    struct Case {
        const char* name;
        TimeKind kind;
        double delaySeconds;
        double timeScale;
        bool fires;
    } cases[] = {
        {"game delay, paused", TimeKind::Game, 0.5, 0.0, false},
        {"tiny game delay, paused", TimeKind::Game, 0.0001, 0.0, false},
        {"real delay, paused", TimeKind::Real, 0.5, 0.0, true},
        {"zero game delay, paused (next frame)", TimeKind::Game, 0.0, 0.0, true},
        {"game delay, running", TimeKind::Game, 0.5, 1.0, true},
        {"game delay, slow motion not yet due", TimeKind::Game, 0.5, 0.25, false},
    };
    for (const Case& c : cases) {
        for (bool asTask : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (asTask ? " (task)" : " (call)"));
            FrameDriver d;
            // Both clocks are past zero before the scale changes, so the delay has to count from
            // the current time.
            d.steps(2);
            d.timeScale = c.timeScale;
            bool fired = false;
            if (asTask) {
                // Runs the same case through a coroutine wait, which must agree with the plain
                // call; spawn finds the scheduler through the driver's scope.
                spawn([](double seconds, TimeKind kind, bool& out) -> Task<void> {
                    co_await delay(seconds, kind);
                    out = true;
                }(c.delaySeconds, c.kind, fired));
            } else {
                d.scheduler.callDelayed(c.delaySeconds, c.kind, [&] { fired = true; });
            }
            d.steps(10);  // 1.25 s of real time
            EXPECT_EQ(fired, c.fires);
        }
    }
}

TEST(SchedulerDelayedCalls, BadDelaysAreTreatedSafely) {
    struct Case {
        const char* name;
        double delaySeconds;
        bool firesNextFrame;
    } cases[] = {
        {"NaN", std::nan(""), true},
        {"negative", -3.0, true},
        {"negative infinity", -std::numeric_limits<double>::infinity(), true},
        {"infinity", std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver d;
        int runs = 0;
        const DelayedCallId id = d.scheduler.callDelayed(c.delaySeconds, TimeKind::Game, [&] { ++runs; });
        d.step();
        EXPECT_EQ(runs, c.firesNextFrame ? 1 : 0);
        // cancel() reports whether the call was still pending: false for one that has run, true
        // for the infinite delay, which never falls due and leaves the queue only this way.
        EXPECT_EQ(d.scheduler.cancel(id), !c.firesNextFrame);
        EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
    }
}

TEST(SchedulerDelayedCalls, EmptyActionSchedulesNothing) {
    FrameDriver d;
    // With no function to run, the id comes back invalid and nothing is left pending.
    const DelayedCallId id = d.scheduler.callDelayed(0.0, TimeKind::Game, {});
    EXPECT_FALSE(id.valid());
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
    d.step();
}

TEST(SchedulerDelayedCalls, OwnedCallWhoseOwnerDiedDoesNotRunAndIsDropped) {
    FrameDriver d;
    bool ownerAlive = true;
    int runs = 0;
    d.scheduler.callDelayed(
        0.25, TimeKind::Game, [&] { ++runs; }, DelayedCallOptions().ownedBy([&] { return ownerAlive; }));
    d.scheduler.callDelayed(
        0.25, TimeKind::Game, [&] { runs += 10; }, DelayedCallOptions().ownedBy([] { return true; }));
    d.step();
    // The owner is alive in frame 1 and gone before the call is due in frame 2. The second call,
    // equally due, runs and adds 10, so a total of 10 tells the two apart.
    ownerAlive = false;
    d.steps(3);
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerDelayedCalls, ACallWhoseOwnerIsGoneIsFreedWithWhatItHoldsLongBeforeItIsDue) {
    FrameDriver d;
    bool ownerAlive = true;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    d.scheduler.callDelayed(
        3600.0, TimeKind::Real, [held] { (void)*held; },
        DelayedCallOptions().ownedBy([&] { return ownerAlive; }));
    // From here the callback's copy is the sole owner of the int, so the weak pointer expires
    // exactly when the scheduler frees the callback.
    held.reset();
    d.step();
    EXPECT_FALSE(watch.expired());
    ownerAlive = false;
    // A single frame is enough: owners are checked while a call waits, not just when it falls due
    // an hour later.
    d.step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerRepeatingCalls, RunsOnItsGridOfGameTimeHoldsAtTimeScaleZeroAndStopsWithItsOwner) {
    FrameDriver d;
    bool ownerAlive = true;
    std::vector<double> ranAt;
    d.scheduler.callRepeating(
        2.0, 2.0, [&] { ranAt.push_back(d.gameTime); },
        DelayedCallOptions().ownedBy([&] { return ownerAlive; }));
    // The first argument is the delay to the first run and the second the interval, here both 2 s.
    d.steps(49);  // 6.125 s of game time
    EXPECT_EQ(ranAt, (std::vector<double>{2.0, 4.0, 6.0}));
    d.timeScale = 0.0;
    d.steps(40);
    EXPECT_EQ(ranAt.size(), 3u);
    d.timeScale = 1.0;
    d.steps(15);  // game time 8.0
    EXPECT_EQ(ranAt, (std::vector<double>{2.0, 4.0, 6.0, 8.0}));
    // A repeating call stays a single pending entry between its runs.
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 1u);
    ownerAlive = false;
    d.steps(40);
    EXPECT_EQ(ranAt.size(), 4u);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerRepeatingCalls, TheRealTimeFormKeepsItsIntervalAtTimeScaleZeroAndStopsWithItsOwner) {
    FrameDriver d;
    bool ownerAlive = true;
    std::vector<double> ranAt;
    d.timeScale = 0.0;
    d.scheduler.callRepeating(
        2.0, 2.0, TimeKind::Real, [&] { ranAt.push_back(d.realTime); },
        DelayedCallOptions().ownedBy([&] { return ownerAlive; }));
    d.steps(49);  // 6.125 s of real time, no game time
    EXPECT_EQ(ranAt, (std::vector<double>{2.0, 4.0, 6.0}));
    d.step(5.0);  // spans 8 and 10: runs once and stays on the grid
    d.steps(16);  // real time 13.125
    // The long frame ends at 11.125 and stands for both 8 and 10. The next run is at 12.0, on the
    // original grid, and not 2 s after the late one.
    EXPECT_EQ(ranAt, (std::vector<double>{2.0, 4.0, 6.0, 11.125, 12.0}));
    ownerAlive = false;
    d.steps(40);
    EXPECT_EQ(ranAt.size(), 5u);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerRepeatingCalls, FirstDelayThenIntervalLongFramesSkipTicksAndCancelStopsIt) {
    FrameDriver d;
    std::vector<double> ranAt;
    const DelayedCallId id = d.scheduler.callRepeating(
        5.0, 2.0, [&] { ranAt.push_back(d.gameTime); }, DelayedCallOptions().named("CheckTask"));
    d.steps(56);  // 7.0 s
    EXPECT_EQ(ranAt, (std::vector<double>{5.0, 7.0}));
    d.step(5.0);  // spans 9 and 11: runs once, at 12, and stays on the grid
    d.steps(16);  // 14.0 s
    // The grid is 5, 7, 9, 11, 13, 15. After the run at 12 the next point is 13, and 15 lies
    // beyond the 14.0 s reached here.
    EXPECT_EQ(ranAt, (std::vector<double>{5.0, 7.0, 12.0, 13.0}));
    EXPECT_TRUE(d.scheduler.cancel(id));
    EXPECT_FALSE(d.scheduler.cancel(id));
    d.steps(40);
    EXPECT_EQ(ranAt.size(), 4u);

    // By name, and from inside its own run.
    int runs = 0;
    d.scheduler.callRepeating(
        0.5, 0.5, [&] { ++runs; }, DelayedCallOptions().named("Tick"));
    d.steps(8);
    EXPECT_EQ(d.scheduler.cancelByName("Tick"), 1);
    d.steps(8);
    // Two runs in the 1 s before the cancel and none in the second after it.
    EXPECT_EQ(runs, 2);
    DelayedCallId self;
    // Captured by reference because the id exists only once callRepeating returns; the first run
    // comes in a later step, when it is set.
    self = d.scheduler.callRepeating(0.5, 0.5, [&] {
        ++runs;
        // The call is running and is not to be queued again afterwards, so runs grows by just one
        // in 2 s.
        d.scheduler.cancel(self);
    });
    d.steps(16);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerRepeatingCalls, AnIntervalOfZeroOrLessRunsEveryFrame) {
    for (const double interval : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        FrameDriver d;
        int runs = 0;
        d.scheduler.callRepeating(0.0, interval, [&] { ++runs; });
        // Registered before the first frame, so it runs in all five. It must not come round again
        // within one pass, or a zero interval would never let the pass end.
        d.steps(5);
        EXPECT_EQ(runs, 5) << interval;
    }
}

TEST(SchedulerCurrent, OutsideEveryScopeSchedulingFailsLoudly) {
    ASSERT_THROW(Scheduler::current(), std::logic_error);
    try {
        // Even a task that would finish at once is refused, with the exception reaching the caller
        // instead of the log.
        spawn([]() -> Task<void> { co_return; }());
        ADD_FAILURE() << "a task was spawned on no scheduler";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("No engine scheduler is running"), std::string::npos);
    }
    // Creating the set needs no scheduler; only start() looks one up.
    RoutineSet routines;
    EXPECT_THROW(routines.start([]() -> Task<void> { co_return; }()), std::logic_error);
    {
        FrameDriver d;
        EXPECT_EQ(&Scheduler::current(), &d.scheduler);
    }
    // The driver's scope ended with the block, so there is no current scheduler again.
    EXPECT_THROW(Scheduler::current(), std::logic_error);
}

TEST(SchedulerDelayedCalls, CancelByIdAndByNameWithinAScope) {
    FrameDriver d;
    // Only the addresses serve, as scope keys; the equal values show that the scheduler does not
    // compare contents.
    const int ownerA = 0;
    const int ownerB = 0;
    std::vector<std::string> ran;
    auto call = [&](std::string name, const void* scope) {
        return d.scheduler.callDelayed(
            0.25, TimeKind::Game, [&ran, name] { ran.push_back(name); },
            DelayedCallOptions().named(name).inScope(scope));
    };
    call("TrackMinuteData", &ownerA);
    call("TrackMinuteData", &ownerA);
    call("TrackMinuteData", &ownerB);
    call("BossIntroFinish", &ownerA);
    const DelayedCallId byId = call("ShowSettingAfterPause", nullptr);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 5u);

    // Both of ownerA's calls go, while ownerB's call of the same name stays and runs below.
    EXPECT_EQ(d.scheduler.cancelByName("TrackMinuteData", &ownerA), 2);
    EXPECT_EQ(d.scheduler.cancelByName("NoSuchCall"), 0);
    EXPECT_EQ(d.scheduler.cancelByName(""), 0);
    EXPECT_TRUE(d.scheduler.cancel(byId));
    EXPECT_FALSE(d.scheduler.cancel(byId));
    // A default-made id names no call, so cancelling it does nothing.
    EXPECT_FALSE(d.scheduler.cancel(DelayedCallId{}));
    d.steps(3);
    // Of the five calls two were cancelled by name and one by id. These two remain, in scheduling
    // order.
    EXPECT_EQ(ran, (std::vector<std::string>{"TrackMinuteData", "BossIntroFinish"}));

    call("TrackMinuteData", &ownerA);
    call("TrackMinuteData", &ownerB);
    EXPECT_EQ(d.scheduler.cancelByName("TrackMinuteData"), 2);  // no scope: every owner's
}

TEST(SchedulerDelayedCalls, ACallCancelledByAnEarlierCallOfTheSamePassDoesNotRun) {
    FrameDriver d;
    int runs = 0;
    DelayedCallId second;
    // The id is filled in by the next statement and read when the pass runs. Both calls are due in
    // that pass, so the cancel has to be noticed between one call and the next.
    d.scheduler.callDelayed(0.0, TimeKind::Game, [&] { d.scheduler.cancel(second); });
    second = d.scheduler.callDelayed(0.0, TimeKind::Game, [&] { ++runs; });
    d.step();
    EXPECT_EQ(runs, 0);
}

TEST(SchedulerDelayedCalls, ThrowingCallIsLoggedAndLaterCallsStillRun) {
    QuietLog quiet;
    FrameDriver d;
    int runs = 0;
    d.scheduler.callDelayed(
        0.0, TimeKind::Game, [] { throw std::runtime_error("broken popup"); },
        DelayedCallOptions().named("ShowPopup"));
    d.scheduler.callDelayed(0.0, TimeKind::Game, [&] { ++runs; });
    d.scheduler.callDelayed(0.25, TimeKind::Real, [&] { ++runs; });
    d.steps(3);
    // One later call runs in the same pass as the failure and the other a frame later, so the
    // exception ends neither the pass nor the scheduler.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(quiet.capture.contains("Delayed call \"ShowPopup\" failed: broken popup"));
}

TEST(SchedulerDelayedCalls, CompactingCancelledCallsKeepsTheLiveOnes) {
    FrameDriver d;
    int runs = 0;
    d.scheduler.callDelayed(0.25, TimeKind::Game, [&] { ++runs; });
    d.scheduler.callDelayed(0.25, TimeKind::Real, [&] { ++runs; });
    for (int i = 0; i < 5000; ++i) {
        const DelayedCallId id = d.scheduler.callDelayed(1e9, TimeKind::Game, [&] { runs += 100; });
        // A step of zero runs a full pass without moving the clocks: the two live calls stay not
        // yet due however many cancelled ones pile up around them.
        d.step(0.0);
        d.scheduler.cancel(id);
    }
    d.step(0.0);
    EXPECT_EQ(runs, 0);
    // Cancelled calls do not count as pending, and the two live ones have survived 5000 rounds.
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 2u);
    d.step(0.25);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(d.scheduler.pendingDelayedCalls(), 0u);
}

TEST(SchedulerMainThreadQueue, PostsFromManyThreadsAllRunOnTheMainThreadInPostingOrderPerThread) {
    FrameDriver d;
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMainThread{0};
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                d.scheduler.postToMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    // No lock is needed on seen, since the posted work runs on one thread, item
                    // after item.
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Joined before the step, so all 4000 posts are queued when the one frame drains them.
    for (std::thread& t : threads)
        t.join();
    d.step();
    EXPECT_EQ(offMainThread.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts));
        // Order is checked within each posting thread only; how the threads interleave is not
        // fixed.
        for (int i = 0; i < kPosts; ++i)
            EXPECT_EQ(seen[t][i], i);
    }
}

TEST(SchedulerMainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrameAndFailuresAreLogged) {
    QuietLog quiet;
    FrameDriver d;
    std::vector<uint64_t> frames;
    d.scheduler.postToMainThread([&] {
        frames.push_back(d.frame);
        // Posted before the throw, so it also shows that a failing item does not take its
        // follow-up with it. Draining it at once would let work that reposts itself hold the frame
        // forever.
        d.scheduler.postToMainThread([&] { frames.push_back(d.frame); });
        throw std::runtime_error("bad reply");
    });
    d.steps(2);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(quiet.capture.contains("Main-thread work failed: bad reply"));
}

TEST(SchedulerMainThreadQueue, NestedPassIsRefused) {
    FrameDriver d;
    bool refused = false;
    d.scheduler.callDelayed(0.0, TimeKind::Game, [&] {
        try {
            d.scheduler.runFrame(0.0, 0.0, 99);
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    d.step();
    EXPECT_TRUE(refused);
}

TEST(SchedulerSpawn, ThrowingFireAndForgetTaskIsLoggedAndLaterFramesGoOn) {
    QuietLog quiet;
    FrameDriver d;
    spawn([]() -> Task<void> {
        co_await nextFrame();
        throw std::runtime_error("reward grant failed");
    }());
    spawn([]() -> Task<void> {
        throw std::runtime_error("at once");
        // Never reached, but co_return makes this lambda a coroutine. Without it the exception
        // would leave the plain lambda call before spawn had a task to run.
        co_return;
    }());
    int later = 0;
    spawn([](int& out) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await nextFrame();
            ++out;
        }
    }(later));
    // One frame more than the three waits need; the two failed tasks and the finished one must all
    // be gone from activeTasks by then.
    d.steps(4);
    EXPECT_TRUE(quiet.capture.contains("Task failed: reward grant failed"));
    EXPECT_TRUE(quiet.capture.contains("Task failed: at once"));
    EXPECT_EQ(later, 3);
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
}

TEST(SchedulerSpawn, TaskWhoseOwnerIsGoneIsDestroyedAndNeverResumed) {
    FrameDriver d;
    bool ownerAlive = true;
    int destroyed = 0;
    int steps = 0;
    spawn(
        [](int& destroyedCount, int& stepCount) -> Task<void> {
            FrameGuard guard(destroyedCount);
            for (;;) {
                ++stepCount;
                co_await delay(0.125);
            }
        }(destroyed, steps),
        [&] { return ownerAlive; });
    d.steps(2);
    // One step inside spawn and one in each of the two frames.
    EXPECT_EQ(steps, 3);
    ownerAlive = false;
    d.steps(3);
    EXPECT_EQ(steps, 3);
    // The task is freed at its wait, not merely left asleep, so what its frame holds is released
    // too.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
}

TEST(SchedulerSpawn, OwnerIsCheckedBeforeTheFirstStepAndBeforeEachConditionPoll) {
    FrameDriver d;
    int firstSteps = 0;
    spawn(
        [](int& out) -> Task<void> {
            ++out;
            co_return;
        }(firstSteps),
        [] { return false; });
    EXPECT_EQ(firstSteps, 0);

    bool ownerAlive = true;
    int polls = 0;
    spawn([](int& pollCount) -> Task<void> { co_await waitUntil([&] { return ++pollCount > 100; }); }(polls),
          [&] { return ownerAlive; });
    d.steps(2);
    EXPECT_EQ(polls, 3);  // once at the await, once per frame
    ownerAlive = false;
    d.steps(2);
    // The condition may use things the owner held, so it is not called once the owner is gone.
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
}

TEST(SchedulerTeardown, DestroyingTheSchedulerFreesEverySuspendedTask) {
    int destroyed = 0;
    // Declared outside the block so that it outlives the driver and its scheduler.
    RoutineSet outlivesScheduler;
    CompletionSource<int> neverSet;
    {
        FrameDriver d;
        // The awaitable is taken by value, so the coroutine frame owns it and frees it on
        // teardown.
        auto guarded = [](int& counter, auto awaitable) -> Task<void> {
            FrameGuard guard(counter);
            co_await std::move(awaitable);
        };
        spawn([](int& counter) -> Task<void> {
            FrameGuard guard(counter);
            co_await delay(1000.0);
        }(destroyed));
        spawn([](int& counter) -> Task<void> {
            FrameGuard guard(counter);
            co_await waitUntil([] { return false; });
        }(destroyed));
        spawn(guarded(destroyed, neverSet.task()));
        outlivesScheduler.start([](int& counter) -> Task<void> {
            FrameGuard guard(counter);
            co_await endOfFrame();
            co_await delay(1000.0, TimeKind::Real);
        }(destroyed));
        // A pending call that holds a component's routines, freed along with the scheduler.
        auto heldRoutines = std::make_shared<RoutineSet>();
        // After two frames this routine is past nextFrame() and sits in the long delay, so
        // teardown meets it with a second wait registered.
        heldRoutines->start([](int& counter) -> Task<void> {
            FrameGuard guard(counter);
            co_await nextFrame();
            co_await delay(1000.0);
        }(destroyed));
        d.scheduler.callDelayed(1000.0, TimeKind::Game, [heldRoutines] { heldRoutines->stopAll(); });
        // The pending call now holds the last reference. Freeing the call destroys the set, which
        // stops its routine while the scheduler is itself being torn down, so that path must cope
        // with being entered again.
        heldRoutines.reset();
        d.steps(2);
        EXPECT_EQ(destroyed, 0);
        // Three spawned tasks and one routine in each of the two sets.
        EXPECT_EQ(d.scheduler.activeTasks(), 5u);
    }
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(outlivesScheduler.running(), 0u);
    // The set must not reach for the scheduler any more: its routine was already ended by the
    // teardown, and stopping again has nothing to do.
    outlivesScheduler.stopAll();
    EXPECT_TRUE(neverSet.setResult(1));  // nobody waits on it any more
}

}  // namespace
}  // namespace engine
