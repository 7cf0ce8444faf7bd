// Single tweens: values over time, delays, loops, start values, game and real time, the tween time scale,
// callbacks, kill and complete (by handle, by target, by a dead target), handles and re-entrant calls.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using testing::Probe;

// Drives a TweenManager by hand with chosen time steps and compares the values, counters and log
// text it leaves behind. A chain of setters configures a tween before it starts; updates then read
// the start value, write new values and run the callbacks, and a finished tween is dropped unless
// auto-kill is off. Handles let a test act on a tween later and turn inactive once it is gone.
// Probe tweens move linearly unless an ease is set, so expected numbers are plain fractions of the
// duration. Setters and callbacks capture locals by reference, which must outlive the updates that
// use them.
class TweenManagerTest : public testing::TweenFixture {};

TEST_F(TweenManagerTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    float value = 0.0f;
    tweens.to([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    step(0.5);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10; a linear default would give 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
    step(0.5);
    // Compared without tolerance: the last write has to be the end value itself, not an
    // interpolation that lands near it.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    Probe probe;
    int32_t starts = 0;
    probe.to(tweens, 10.0f, 1.0f).setDelay(0.5f).onStart([&] { ++starts; });
    step(0.25);
    probe.value = 2.0f;  // moved during the delay: the tween starts from here
    step(0.125);
    // Only 0.375 s of the 0.5 s delay have passed, so neither getter nor setter may have run.
    EXPECT_EQ(probe.reads, 0);
    EXPECT_EQ(probe.writes, 0);
    step(0.625);  // 0.5 s past the delay
    EXPECT_EQ(probe.reads, 1);
    // Halfway from the value found at the end of the delay: 2 + (10 - 2) * 0.5 = 6. Reading the
    // start at creation would give 5.
    EXPECT_FLOAT_EQ(probe.value, 6.0f);
    EXPECT_EQ(starts, 1);
    step(0.5);
    EXPECT_EQ(probe.value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenManagerTest, TheTimePastTheDelayCarriesIntoTheTween) {
    Probe probe;
    probe.to(tweens, 10.0f, 1.0f).setDelay(0.3f);
    step(0.5);
    // 0.5 s less the 0.3 s delay leaves 0.2 s of play in the same update, so 2 of 10.
    EXPECT_NEAR(probe.value, 2.0f, 1e-5f);
}

TEST_F(TweenManagerTest, CallbacksFireOnceInOrder) {
    Probe probe;
    std::vector<std::string> events;
    probe.to(tweens, 1.0f, 0.5f)
        .onStart([&] { events.push_back("start"); })
        .onStepComplete([&] { events.push_back("step"); })
        .onComplete([&] { events.push_back("complete"); })
        .onKill([&] { events.push_back("kill"); });
    step(0.25);
    step(0.25);
    // The tween ended with the second step; these further steps show that nothing fires twice.
    step(0.25);
    step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenManagerTest, OnUpdateRunsOnEveryMove) {
    Probe probe;
    int32_t updates = 0;
    probe.to(tweens, 1.0f, 1.0f).onUpdate([&] { ++updates; });
    step(0.25);
    // A zero step leaves the tween where it is and does not count as a move, so onUpdate stays
    // silent.
    tweens.update(0.0, 0.0);  // did not move
    step(0.25);
    EXPECT_EQ(updates, 2);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // A negative count loops without end.
    int32_t loops;
    std::vector<float> expected;  // every 0.5 s, tween 0 -> 10 in 1 s, linear
};

TEST_F(TweenManagerTest, LoopTypesGoThereAndBackOrOnward) {
    // A step that lands exactly on a loop's end shows that loop's end value: restart reads 10 at
    // 1.0 s, not 0. Two yoyo loops finish back at 0, and each incremental loop starts where the
    // last one ended, so the third runs from 20 to 30.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 2, {5.0f, 10.0f, 5.0f, 10.0f, 10.0f}},
        {"yoyo", LoopType::Yoyo, 2, {5.0f, 10.0f, 5.0f, 0.0f, 0.0f}},
        {"yoyo forever", LoopType::Yoyo, -1, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f}},
        {"incremental", LoopType::Incremental, 3, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        int32_t steps = 0;
        int32_t completes = 0;
        probe.to(tweens, 10.0f, 1.0f)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            step(0.5);
            seen.push_back(probe.value);
        }
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.expected[i], 1e-5f) << "at " << i;
        // The five half-second steps add up to 2.5 s and pass the loop ends at 1 s and 2 s, so an
        // endless or three-loop tween has counted two by then. Only the two-loop cases have
        // completed.
        EXPECT_EQ(steps, c.loops < 0 ? 2 : std::min(c.loops, 2));
        EXPECT_EQ(completes, c.loops == 2 ? 1 : 0);
        // Endless and three-loop tweens are still running here, and their setters refer to this
        // round's probe and counters, so they have to go before those locals do.
        tweens.killAll();
    }
}

TEST_F(TweenManagerTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
    Probe probe;
    probe.to(tweens, 10.0f, 1.0f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
    step(0.25);
    const float forward = probe.value;  // 10 * 0.0625
    // Time now stands at 1.75 s. Playing back means the ease is read at 0.25 again, giving 0.625;
    // easing afresh from 10 down to 0 would give 10 * (1 - 0.5625) = 4.375.
    step(1.5);                          // 0.25 s before the end of the way back
    EXPECT_FLOAT_EQ(forward, 0.625f);
    EXPECT_FLOAT_EQ(probe.value, forward);
}

TEST_F(TweenManagerTest, IncrementalRelativeSpinContinuesFromEachLoop) {
    Probe angle;
    angle.value = 30.0f;
    // Relative makes 72 a distance from the start, 30. Ten real steps of 0.25 s are 2.5 loops, so
    // the angle reaches 30 + 180 = 210 without jumping back, although game time stands still.
    angle.to(tweens, 72.0f, 1.0f).setRelative().setLoops(-1, LoopType::Incremental).setIgnoreTimeScale();
    for (int i = 0; i < 10; ++i)
        tweens.update(0.0, 0.25);
    EXPECT_NEAR(angle.value, 30.0f + 72.0f * 2.5f, 1e-3f);
}

TEST_F(TweenManagerTest, OneLongFrameCrossesEveryLoop) {
    Probe probe;
    int32_t steps = 0;
    int32_t completes = 0;
    probe.to(tweens, 10.0f, 0.1f)
        .setLoops(3, LoopType::Restart)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    step(10.0);
    // One step covers all three loops of 0.1 s. The step callback still runs once for each loop
    // crossed, and the time left over is discarded with the finished tween.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(probe.value, 10.0f);
}

TEST_F(TweenManagerTest, RelativeAndFromStartValues) {
    Probe relative;
    relative.value = 5.0f;
    // The end becomes 5 + 10 = 15, hence 10 at half time.
    relative.to(tweens, 10.0f, 1.0f).setRelative();

    Probe from;  // jumps to the given value now, then tweens back to where it was
    from.value = 5.0f;
    // The given 20 becomes the start and is written at once, before any update; the old value 5
    // becomes the end. Half time is therefore 12.5.
    from.to(tweens, 20.0f, 1.0f).from();
    EXPECT_EQ(from.value, 20.0f);

    Probe fromRelative;
    fromRelative.value = 5.0f;
    // With true the start is an offset from the current value, 5 + 1 = 6, and the tween returns to
    // 5.
    fromRelative.to(tweens, 1.0f, 1.0f).from(true);
    EXPECT_EQ(fromRelative.value, 6.0f);

    Probe given;  // jumps to the start given, then tweens to the end
    // Unlike from(), setFrom() keeps the end: the probe goes from 2.5 to 1 and passes 1.75
    // halfway.
    given.to(tweens, 1.0f, 1.0f).setFrom(2.5f);
    EXPECT_EQ(given.value, 2.5f);

    step(0.5);
    EXPECT_FLOAT_EQ(relative.value, 10.0f);
    EXPECT_FLOAT_EQ(from.value, 12.5f);
    EXPECT_FLOAT_EQ(fromRelative.value, 5.5f);
    EXPECT_FLOAT_EQ(given.value, 1.75f);
    step(0.5);
    EXPECT_EQ(relative.value, 15.0f);
    EXPECT_EQ(from.value, 5.0f);
    EXPECT_EQ(fromRelative.value, 5.0f);
    EXPECT_EQ(given.value, 1.0f);
}

TEST_F(TweenManagerTest, RealTimeTweenCompletesWhileGameTimeStands) {
    Probe real;
    Probe game;
    bool done = false;
    real.to(tweens, 1.0f, 0.5f).setIgnoreTimeScale().onComplete([&] { done = true; });
    game.to(tweens, 1.0f, 0.5f);
    for (int i = 0; i < 3; ++i)
        tweens.update(0.0, 0.25);  // game time scale 0
    EXPECT_TRUE(done);
    EXPECT_EQ(real.value, 1.0f);
    EXPECT_EQ(game.value, 0.0f);
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenManagerTest, TweenTimeScaleAppliesToGameAndRealTime) {
    Probe real;
    Probe game;
    real.to(tweens, 1.0f, 1.0f).setIgnoreTimeScale();
    game.to(tweens, 1.0f, 1.0f);
    tweens.setTimeScale(2.0f);
    // Both steps are doubled: game 0.25 becomes 0.5 and real 0.125 becomes 0.25.
    tweens.update(0.25, 0.125);
    EXPECT_FLOAT_EQ(game.value, 0.5f);
    EXPECT_FLOAT_EQ(real.value, 0.25f);

    log::Capture capture;
    tweens.setTimeScale(-1.0f);
    tweens.setTimeScale(std::numeric_limits<float>::quiet_NaN());
    // Negative and NaN scales are refused with a log entry, and the last valid scale stays in
    // force.
    EXPECT_EQ(tweens.timeScale(), 2.0f);
    EXPECT_TRUE(capture.contains("time scale"));
    // Zero is a valid scale: it freezes the tweens, so a whole second changes nothing.
    tweens.setTimeScale(0.0f);
    step(1.0);
    EXPECT_FLOAT_EQ(game.value, 0.5f);
}

TEST_F(TweenManagerTest, ZeroAndInvalidDurationsCompleteAtTheFirstUpdate) {
    const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    for (float duration : durations) {
        Probe probe;
        int32_t completes = 0;
        // An endless loop with no usable length could never be played out, so the loop count is
        // overridden: the end is written and completion fires once, even for a step of zero.
        probe.to(tweens, 3.0f, duration).setLoops(-1).onComplete([&] { ++completes; });
        step(0.0);
        EXPECT_EQ(probe.value, 3.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(tweens.activeCount(), 0);
    }
}

TEST_F(TweenManagerTest, PauseHoldsAndPlayResumes) {
    Probe probe;
    TweenHandle tween = probe.to(tweens, 1.0f, 1.0f);
    step(0.25);
    tween.pause();
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_TRUE(tween.isActive());
    // Time that passes during a pause is not made up later: play resumes at 0.25 and reaches 0.5,
    // not 1.
    step(0.5);
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
    tween.play();
    EXPECT_TRUE(tween.isPlaying());
    step(0.25);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(TweenManagerTest, KillStopsAndKillWithCompleteJumpsToTheEnd) {
    Probe killed;
    Probe completed;
    int32_t completes = 0;
    int32_t kills = 0;
    TweenHandle a = killed.to(tweens, 1.0f, 1.0f).onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    TweenHandle b =
        completed.to(tweens, 1.0f, 1.0f).onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    step(0.25);
    a.kill();
    // kill(true) writes the end value and fires onComplete before the tween goes, while a plain
    // kill leaves the value at 0.25. onKill runs for both, hence one completion and two kills.
    b.kill(true);
    step(0.5);
    EXPECT_FLOAT_EQ(killed.value, 0.25f);
    EXPECT_EQ(completed.value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
}

TEST_F(TweenManagerTest, CompleteOnAnEndlessLoopEndsTheCurrentLoop) {
    Probe probe;
    int32_t completes = 0;
    TweenHandle tween =
        probe.to(tweens, 10.0f, 1.0f).setLoops(-1, LoopType::Incremental).onComplete([&] { ++completes; });
    step(1.5);
    // At 1.5 s the second loop is halfway, at 15. With no last loop to jump to, the end of the
    // running one counts: 20.
    tween.complete();
    EXPECT_EQ(probe.value, 20.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenManagerTest, KillByTargetStopsItsTweensAndOnlyThem) {
    // The integers are never read; their addresses alone tell one target from another.
    int owner = 0;
    int other = 0;
    Probe a;
    Probe b;
    Probe c;
    a.to(tweens, 1.0f, 1.0f).setTarget(&owner);
    b.to(tweens, 1.0f, 1.0f).setTarget(&owner).setDelay(0.5f);
    c.to(tweens, 1.0f, 1.0f).setTarget(&other);
    step(0.25);
    const int32_t writesA = a.writes;
    // The count includes b, which is still waiting out its delay and has written nothing yet.
    EXPECT_EQ(tweens.killByTarget(&owner), 2);
    EXPECT_EQ(tweens.killByTarget(&owner), 0);
    // A null target matches nothing, so it cannot sweep up tweens that were given no target.
    EXPECT_EQ(tweens.killByTarget(nullptr), 0);
    step(0.5);
    EXPECT_EQ(a.writes, writesA);
    EXPECT_EQ(b.writes, 0);
    EXPECT_FLOAT_EQ(c.value, 0.75f);
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenManagerTest, KillByTargetFollowsRetargetsMadeByAKillCallbackOnTheWay) {
    int owner = 0;
    int other = 0;
    Probe a;
    Probe b;
    Probe c;
    // Declared ahead of the callback that captures them. They are empty until assigned below,
    // which is before anything can be killed.
    TweenHandle joins;
    TweenHandle leaves;
    a.to(tweens, 1.0f, 1.0f).setTarget(&owner).onKill([&] {
        joins.setTarget(&owner);
        leaves.setTarget(&other);
    });
    joins = b.to(tweens, 1.0f, 1.0f).setTarget(&other);
    leaves = c.to(tweens, 1.0f, 1.0f).setTarget(&owner);
    // Met in the order they were made: both retargets land before their tweens are reached.
    EXPECT_EQ(tweens.killByTarget(&owner), 2);
    EXPECT_FALSE(joins.isActive());
    EXPECT_TRUE(leaves.isActive());
    EXPECT_EQ(tweens.killByTarget(&other), 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, CompleteByTargetJumpsItsTweensToTheirEnd) {
    int owner = 0;
    Probe a;
    Probe b;
    int32_t completes = 0;
    a.to(tweens, 4.0f, 1.0f).setTarget(&owner).onComplete([&] { ++completes; });
    b.to(tweens, 8.0f, 2.0f).setTarget(&owner).setDelay(1.0f).onComplete([&] { ++completes; });
    step(0.25);
    // b has not even finished its delay, yet it jumps to its end and reports completion like a.
    EXPECT_EQ(tweens.completeByTarget(&owner), 2);
    EXPECT_EQ(a.value, 4.0f);
    EXPECT_EQ(b.value, 8.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(tweens.activeCount(), 0);
}

// The predicate given with the target is asked before the tween touches anything. Once it says
// false, the setter and all callbacks are skipped, onKill too, since they may refer to the dead
// object.
TEST_F(TweenManagerTest, ADeadTargetKillsItsTweenWithoutSetterOrCallbacks) {
    bool alive = true;
    Probe probe;
    int32_t callbacks = 0;
    TweenHandle tween = probe.to(tweens, 1.0f, 1.0f)
                            .setTarget(&probe, [&] { return alive; })
                            .onComplete([&] { ++callbacks; })
                            .onKill([&] { ++callbacks; })
                            .onUpdate([&] { ++callbacks; });
    step(0.25);
    const int32_t writes = probe.writes;
    // The first step already counted one onUpdate, so the counter starts afresh for the dead
    // phase.
    callbacks = 0;
    alive = false;
    step(0.25);
    EXPECT_EQ(probe.writes, writes);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, ADeadTargetIsNeitherReadNorWrittenByFrom) {
    Probe probe;
    // from() reads and writes at once rather than at the next update, so it has to ask the
    // predicate itself; the tween is gone before any step.
    TweenHandle tween = probe.to(tweens, 1.0f, 1.0f).setTarget(&probe, [] { return false; }).from();
    EXPECT_EQ(probe.reads, 0);
    EXPECT_EQ(probe.writes, 0);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenManagerTest, HandlesOfDeadTweensReadInactiveAndDoNothing) {
    Probe first;
    TweenHandle old = first.to(tweens, 1.0f, 0.25f);
    step(0.25);  // completes and frees its slot
    EXPECT_FALSE(old.isActive());
    EXPECT_FALSE(old.isPlaying());
    EXPECT_FALSE(old.isComplete());

    Probe second;
    TweenHandle reuse = second.to(tweens, 1.0f, 1.0f);
    // The newer tween may occupy the place the old one freed, so a handle has to recognise its own
    // tween and not just a position. If one of these calls got through, the new tween would be
    // ended, paused or delayed by 5 s and miss 0.5 below.
    old.kill();
    old.complete();
    old.pause();
    old.setDelay(5.0f).setLoops(3);
    EXPECT_TRUE(reuse.isActive());
    step(0.5);
    EXPECT_FLOAT_EQ(second.value, 0.5f);

    // A default handle names no tween. Calls on it do nothing, and appending to it does not take
    // the other tween away.
    TweenHandle none;
    EXPECT_FALSE(none.isActive());
    none.kill();
    none.append(reuse);
}

TEST_F(TweenManagerTest, CompletedTweenKeptWithoutAutoKillCanRestart) {
    Probe probe;
    int32_t completes = 0;
    // Without auto-kill the finished tween stays with the manager, counts as active and keeps its
    // callbacks for the next play.
    TweenHandle tween = probe.to(tweens, 1.0f, 0.5f).setAutoKill(false).onComplete([&] { ++completes; });
    step(0.5);
    EXPECT_TRUE(tween.isActive());
    EXPECT_TRUE(tween.isComplete());
    EXPECT_FALSE(tween.isPlaying());
    tween.complete();  // already there: nothing fires again
    EXPECT_EQ(completes, 1);
    tween.restart();
    // restart() writes the start value itself, without waiting for an update.
    EXPECT_EQ(probe.value, 0.0f);
    EXPECT_TRUE(tween.isPlaying());
    step(0.25);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    step(0.25);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(tweens.activeCount(), 1);
    tween.kill();
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, ARestartedKeptTweenPlaysInItsOldPlaceInTheUpdateOrder) {
    // Two tweens write the same value, so what remains after a step shows which of them was
    // updated last.
    Probe shared;
    TweenHandle kept = shared.to(tweens, 1.0f, 0.5f).setAutoKill(false);
    step(0.5);
    // It moves 2 a second, giving 0.2 after 0.1 s and 0.4 after 0.2 s. The restarted tween would
    // write 0.1 / 0.5 = 0.2 at that second point, so the two can be told apart.
    TweenHandle later = shared.to(tweens, 20.0f, 10.0f).setFrom(0.0f);
    step(0.1);
    EXPECT_FLOAT_EQ(shared.value, 0.2f);
    kept.restart();
    step(0.1);
    // Both write; the one made later has the last word, as before the first completed.
    EXPECT_FLOAT_EQ(shared.value, 0.4f);
    later.kill();
    kept.kill();

    // Restarted from inside an update: played in that update only if it comes after the restarting tween.
    Probe before;
    Probe trigger;
    Probe after;
    bool restartNow = false;
    TweenHandle early = before.to(tweens, 1.0f, 0.5f).setAutoKill(false);
    TweenHandle late;
    trigger.to(tweens, 1.0f, 2.0f).onUpdate([&] {
        // The flag lets the restart happen in one chosen update; without it both tweens would be
        // set back on every move.
        if (!restartNow) return;
        restartNow = false;
        early.restart();
        late.restart();
    });
    late = after.to(tweens, 1.0f, 0.5f).setAutoKill(false);
    step(0.5);
    ASSERT_TRUE(early.isComplete() && late.isComplete());
    restartNow = true;
    step(0.1);
    // early stands before the trigger and its turn was over, so it shows just the start written by
    // restart(). late comes after it and still plays this step, 0.1 / 0.5 = 0.2.
    EXPECT_EQ(before.value, 0.0f);
    EXPECT_FLOAT_EQ(after.value, 0.2f);
    step(0.1);
    EXPECT_FLOAT_EQ(before.value, 0.2f);
    EXPECT_FLOAT_EQ(after.value, 0.4f);
}

TEST_F(TweenManagerTest, TimingIsFixedOnceATweenStarted) {
    Probe probe;
    TweenHandle tween = probe.to(tweens, 1.0f, 1.0f);
    step(0.25);
    log::Capture capture;
    // Both changes are refused with a warning. The tween keeps its single loop without delay and
    // so ends at 0.25 + 0.75 = 1 s.
    tween.setLoops(5).setDelay(2.0f);
    EXPECT_TRUE(capture.contains("ignored once the tween has started"));
    step(0.75);
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenManagerTest, TweenMadeInACallbackFirstMovesAtTheNextUpdate) {
    Probe first;
    Probe second;
    first.to(tweens, 1.0f, 0.25f).onComplete([&] { second.to(tweens, 1.0f, 1.0f); });
    step(0.25);
    // The new tween was added during an update and is left out of it, so it also gets none of that
    // step's time.
    EXPECT_EQ(second.writes, 0);
    EXPECT_EQ(tweens.activeCount(), 1);
    step(0.25);
    EXPECT_FLOAT_EQ(second.value, 0.25f);
}

TEST_F(TweenManagerTest, KillingInsideCallbacksIsSafe) {
    Probe self;
    Probe later;
    Probe survivor;
    int32_t selfCompletes = 0;
    TweenHandle laterTween;
    TweenHandle selfTween;
    // The callback uses both handles through references, so laterTween may be assigned after this
    // statement as long as no update runs in between.
    selfTween = self.to(tweens, 1.0f, 1.0f)
                    .onUpdate([&] {
                        laterTween.kill();
                        selfTween.kill();
                    })
                    .onComplete([&] { ++selfCompletes; });
    laterTween = later.to(tweens, 1.0f, 1.0f);
    survivor.to(tweens, 1.0f, 1.0f).onUpdate([&] { tweens.killAll(); });
    step(0.25);
    EXPECT_EQ(later.writes, 0);  // killed before its turn
    EXPECT_EQ(selfCompletes, 0);
    // killAll() comes from this tween's own onUpdate, after its value was written, so 0.25 stays
    // and the second step adds nothing.
    EXPECT_FLOAT_EQ(survivor.value, 0.25f);
    EXPECT_EQ(tweens.activeCount(), 0);
    step(0.25);
    EXPECT_FLOAT_EQ(survivor.value, 0.25f);
}

TEST_F(TweenManagerTest, CompleteAndRestartFromTheirOwnCallbacks) {
    Probe probe;
    TweenHandle tween;
    int32_t updates = 0;
    tween = probe.to(tweens, 1.0f, 1.0f).setAutoKill(false).onUpdate([&] {
        // The counter limits this to the first call, so complete() is not asked for again if
        // onUpdate runs once more.
        if (++updates == 1) tween.complete();
    });
    step(0.25);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_TRUE(tween.isComplete());

    int32_t completes = 0;
    Probe looped;
    TweenHandle again;
    again = looped.to(tweens, 1.0f, 0.5f).setAutoKill(false).onComplete([&] {
        if (++completes == 1) again.restart();
    });
    step(0.5);
    // The restart from onComplete has to win over the completion in progress, or the tween would
    // be left marked as finished.
    EXPECT_TRUE(again.isPlaying());
    step(0.25);
    EXPECT_FLOAT_EQ(looped.value, 0.5f);
}

TEST_F(TweenManagerTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    log::Capture capture;
    Probe probe;
    bool completed = false;
    probe.to(tweens, 1.0f, 0.5f)
        .onStart([] { throw std::runtime_error("boom"); })
        .onUpdate([] { throw 42; })
        .onComplete([&] { completed = true; });
    step(0.25);
    step(0.25);
    EXPECT_TRUE(completed);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_TRUE(capture.contains("Tween: callback failed: boom"));
    EXPECT_TRUE(capture.contains("unknown exception"));
}

TEST_F(TweenManagerTest, ThrowingSetterLeavesTheTargetAloneButTheTweenRuns) {
    log::Capture capture;
    int32_t writes = 0;
    bool completed = false;
    tweens
        .to([] { return 0.0f; },
            [&](float) {
                ++writes;
                throw std::runtime_error("gone");
            },
            1.0f, 0.5f)
        .onComplete([&] { completed = true; });
    step(0.25);
    step(0.25);
    // After the first throw the setter is not called again, although a second update follows. The
    // clock runs on, so whoever waits for onComplete still hears of the end.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(capture.contains("setting the value failed"));
}

TEST_F(TweenManagerTest, UpdateFromInsideAnUpdateIsIgnored) {
    log::Capture capture;
    Probe probe;
    // If the nested call were obeyed, it would add 0.5 s to the tween and run this callback again.
    probe.to(tweens, 1.0f, 1.0f).onUpdate([&] { tweens.update(0.5, 0.5); });
    step(0.25);
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
    EXPECT_TRUE(capture.contains("update called from inside"));
}

TEST_F(TweenManagerTest, CurrentFollowsTheInnermostScope) {
    EXPECT_EQ(&TweenManager::current(), &tweens);
    {
        TweenManager inner;
        // Declared after the manager and therefore destroyed before it, so current() is set back
        // while the inner manager still exists.
        TweenManager::Scope innerScope(inner);
        EXPECT_EQ(&TweenManager::current(), &inner);
    }
    EXPECT_EQ(&TweenManager::current(), &tweens);
}

TEST_F(TweenManagerTest, DestroyingTheManagerCallsNothing) {
    int32_t calls = 0;
    {
        TweenManager local;
        // The tween is still waiting for its first update when its manager goes. Neither the
        // setter nor onKill runs then, as what they capture may already be gone.
        local.to([] { return 0.0f; }, [&](float) { ++calls; }, 1.0f, 1.0f).onKill([&] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

// ---- Value types ----

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};
struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    Point3() = default;
    Point3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
};
struct Colour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};
struct Colour32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

TEST_F(TweenManagerTest, VectorsAndColoursTweenComponentWise) {
    Point2 anchored{0.0f, 10.0f};
    Point3 scale{0.0f, 0.0f, 1.0f};
    Colour tint{1.0f, 1.0f, 1.0f, 0.0f};
    tweens.to([&] { return anchored; }, [&](Point2 v) { anchored = v; }, Point2{4.0f, 20.0f}, 1.0f)
        .setEase(Ease::Linear);
    tweens.to([&] { return scale; }, [&](Point3 v) { scale = v; }, Point3{1.2f, 1.2f, 1.0f}, 1.0f)
        .setEase(Ease::Linear);
    tweens
        .to([&] { return tint; }, [&](Colour v) { tint = v; }, Colour{0.0f, 0.0f, 0.0f, 200.0f / 255.0f},
            1.0f)
        .setEase(Ease::Linear);
    step(0.5);
    EXPECT_FLOAT_EQ(anchored.x, 2.0f);
    EXPECT_FLOAT_EQ(anchored.y, 15.0f);
    EXPECT_FLOAT_EQ(scale.x, 0.6f);
    // Start and end are both 1 here, so this component must hold still while the others move.
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.a, 100.0f / 255.0f);
}

// Red has only 5 steps of room, from 250 to 255, and the strong overshoot pushes it beyond. Cast
// straight to a byte, 260 would wrap to 4, so no write below 250 means the value was held at the
// limit.
TEST_F(TweenManagerTest, ByteColoursRoundAndDoNotWrapWhenEasesOvershoot) {
    Colour32 colour{250, 0, 0, 0};
    std::vector<int> reds;
    tweens
        .to([&] { return colour; },
            [&](Colour32 v) {
                colour = v;
                reds.push_back(v.r);
            },
            Colour32{255, 0, 0, 255}, 1.0f)
        .setEase(Ease::OutBack, 10.0f);
    for (int i = 0; i < 4; ++i)
        step(0.25);
    for (int red : reds)
        EXPECT_GE(red, 250);
    EXPECT_EQ(colour.r, 255);
    EXPECT_EQ(colour.a, 255);
}

TEST_F(TweenManagerTest, SetFromWithAnotherValueTypeIsRefused) {
    log::Capture capture;
    Probe probe;
    probe.value = 3.0f;
    // The tween has one component and the given start has two. The call is logged and nothing is
    // written, so the probe keeps its 3.
    probe.to(tweens, 1.0f, 1.0f).setFrom(Point2{1.0f, 2.0f});
    EXPECT_EQ(probe.value, 3.0f);
    EXPECT_TRUE(capture.contains("components"));
}

}  // namespace
}  // namespace engine
