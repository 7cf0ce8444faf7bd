// Sequences: append, join, insert, intervals and callbacks on a timeline; lazy start values; loops;
// nested tweens owned by their sequence; kill, complete and restart of a whole sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using testing::Probe;

// Plays sequences of Probe tweens on the fixture's manager and checks, at chosen times, the values
// written, the callbacks fired and the tweens still counted. A test builds its timeline through
// chained handle calls, then moves it with step(), which passes the same seconds as game and real
// time. Probe::to sets a linear ease, so an expected value is the plain share of the time gone.
// Tweens and callbacks hold references to a test's locals, so a sequence must not be stepped after
// those locals end.
class TweenSequenceTest : public testing::TweenFixture {};

TEST_F(TweenSequenceTest, IntervalJoinAndCallbackOverTime) {
    Probe a;
    Probe b;
    std::vector<float> callbackSaw;  // a's value whenever the callback ran
    bool completed = false;
    tweens.sequence()
        .append(a.to(tweens, 10.0f, 1.0f))                        // 0 .. 1
        .join(b.to(tweens, 1.0f, 0.5f))                           // 0 .. 0.5
        .appendInterval(0.5f)                                     // 1 .. 1.5
        .appendCallback([&] { callbackSaw.push_back(a.value); })  // at 1.5
        .append(a.to(tweens, 20.0f, 1.0f))                        // 1.5 .. 2.5, from wherever a is then
        .onComplete([&] { completed = true; });

    struct Expect {
        float a;
        float b;
        size_t calls;
    };
    // Row i holds the state after 0.25 * (i + 1) seconds. Row 5 is 1.5 s, where the callback fires
    // and a's second tween begins; it starts from the 10 reached, so 1.75 s gives 10 + 0.25 * 10 =
    // 12.5.
    const Expect expected[] = {
        {2.5f, 0.5f, 0},  {5.0f, 1.0f, 0},  {7.5f, 1.0f, 0},  {10.0f, 1.0f, 0}, {10.0f, 1.0f, 0},
        {10.0f, 1.0f, 1}, {12.5f, 1.0f, 1}, {15.0f, 1.0f, 1}, {17.5f, 1.0f, 1}, {20.0f, 1.0f, 1},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(0.25 * static_cast<double>(i + 1));
        step(0.25);
        EXPECT_FLOAT_EQ(a.value, expected[i].a);
        EXPECT_FLOAT_EQ(b.value, expected[i].b);
        EXPECT_EQ(callbackSaw.size(), expected[i].calls);
    }
    EXPECT_EQ(callbackSaw, std::vector<float>{10.0f});
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.activeCount(), 0);
    step(1.0);
    EXPECT_EQ(callbackSaw.size(), 1u);
}

TEST_F(TweenSequenceTest, NestedTweensAreOwnedAndCountOnlyAsTheSequence) {
    Probe a;
    TweenHandle child = a.to(tweens, 1.0f, 1.0f);
    EXPECT_EQ(tweens.activeCount(), 1);
    TweenHandle seq = tweens.sequence().append(child);
    EXPECT_EQ(tweens.activeCount(), 1);
    EXPECT_TRUE(seq.isSequence());

    log::Capture capture;
    // A nested tween can't be killed or paused through its own handle: the refusal is logged and
    // the child plays on to 0.5.
    child.kill();
    child.pause();
    EXPECT_TRUE(capture.contains("inside a sequence"));
    step(0.5);
    EXPECT_TRUE(child.isActive());
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FLOAT_EQ(a.value, 0.5f);

    // Killing the owner ends the child with it, and a keeps the value last written instead of
    // jumping to the end.
    seq.kill();
    EXPECT_FALSE(child.isActive());
    step(0.5);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

TEST_F(TweenSequenceTest, InsertPrependIntervalAndInsertedCallbacks) {
    Probe a;
    Probe b;
    std::vector<std::string> events;
    // The prepended interval moves what was placed before it: "zero" goes from 0 to 0.25, a's
    // tween from 0.5 to 0.75 and "mid" from 0.75 to 1.0.
    tweens.sequence()
        .insertCallback(0.0f, [&] { events.push_back("zero"); })
        .insert(0.5f, a.to(tweens, 1.0f, 0.5f))
        .insertCallback(0.75f, [&] { events.push_back("mid"); })
        .prependInterval(0.25f)            // everything moves 0.25 s later
        .join(b.to(tweens, 1.0f, 0.25f));  // joins the prepended interval: 0 .. 0.25
    step(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"zero"});
    EXPECT_EQ(a.writes, 0);
    EXPECT_EQ(b.value, 1.0f);
    step(0.5);  // 0.75: a 0.0 .. 0.5 at 0.75 -> 0.0
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    EXPECT_EQ(events.size(), 1u);
    step(0.25);  // 1.0: the "mid" callback sat at 0.75 + 0.25
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"zero", "mid"}));
}

TEST_F(TweenSequenceTest, ScaleUpThenSettleStartsTheSecondStepWhereTheFirstEnded) {
    Probe scale;
    tweens.sequence()
        .append(scale.to(tweens, 1.2f, 0.2f))
        .append(scale.to(tweens, 1.0f, 0.1f))
        .setIgnoreTimeScale();
    // Only real time advances here, which setIgnoreTimeScale makes the sequence follow. Adding
    // 0.05 five times can round, hence the tolerance in the check below.
    for (int i = 0; i < 5; ++i)
        tweens.update(0.0, 0.05);
    EXPECT_NEAR(scale.value, 1.1f, 1e-5f);  // 0.25 s: halfway from 1.2 back to 1
    tweens.update(0.0, 0.1);
    EXPECT_EQ(scale.value, 1.0f);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartAndFireCallbacksEachLoop) {
    Probe colour;
    int32_t calls = 0;
    int32_t steps = 0;
    // One loop lasts 2.5 s: up for 1 s, down for 1 s, the callback at 2.0, then a hold of 0.5 s.
    // At 1.5 s the value is halfway down, so it is 5 again.
    tweens.sequence()
        .append(colour.to(tweens, 10.0f, 1.0f))
        .append(colour.to(tweens, 0.0f, 1.0f))
        .appendCallback([&] { ++calls; })
        .appendInterval(0.5f)
        .setLoops(-1, LoopType::Restart)
        .onStepComplete([&] { ++steps; });
    step(0.5);
    EXPECT_FLOAT_EQ(colour.value, 5.0f);
    step(1.0);
    EXPECT_FLOAT_EQ(colour.value, 5.0f);
    step(1.0);  // 2.5: the end of the first loop
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, 1);
    step(0.5);  // 3.0: half a second into the second loop
    EXPECT_FLOAT_EQ(colour.value, 5.0f);
    // The callbacks at 4.5 s and 7.0 s both fire within this one update, as do the loop ends at
    // 5.0 s and 7.5 s; the fourth loop's callback isn't due until 9.5 s.
    step(5.5);  // 8.5: two more loop ends crossed in one frame, then 1 s into the fourth loop
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(colour.value, 10.0f);
}

TEST_F(TweenSequenceTest, YoyoSequenceGoesThereAndBack) {
    Probe y;
    y.value = 1.0f;
    tweens.sequence()
        .append(y.to(tweens, 1.5f, 1.0f))
        .append(y.to(tweens, 1.0f, 1.0f))
        .setLoops(2, LoopType::Yoyo);
    // The second loop plays the 2 s timeline backwards. Up and down are symmetric, so the same
    // four values come twice.
    const float expected[] = {1.25f, 1.5f, 1.25f, 1.0f, 1.25f, 1.5f, 1.25f, 1.0f};
    for (float value : expected) {
        step(0.5);
        EXPECT_FLOAT_EQ(y.value, value);
    }
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenSequenceTest, YoyoSequenceRewindsOnTheWayBack) {
    Probe a;
    TweenHandle seq = tweens.sequence().append(a.to(tweens, 10.0f, 1.0f)).setLoops(2, LoopType::Yoyo);
    // Half of the way back is done at 1.5 s. The end at 2 s is the start value 0, not the tween's
    // end value 10.
    step(1.5);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    step(0.5);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequenceTest, SequenceDelayAndNestedDelay) {
    Probe a;
    // The delays add up: 0.25 s before the sequence and 0.5 s inside it put the tween's start at
    // 0.75 s.
    tweens.sequence().append(a.to(tweens, 1.0f, 1.0f).setDelay(0.5f)).setDelay(0.25f);
    step(0.5);
    EXPECT_EQ(a.writes, 0);
    step(0.75);  // 1.25: 0.5 s into the tween
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

TEST_F(TweenSequenceTest, CompleteJumpsToTheEndFiringWhatLiesOnTheWay) {
    Probe a;
    Probe b;
    int32_t calls = 0;
    bool completed = false;
    TweenHandle seq = tweens.sequence()
                          .append(a.to(tweens, 1.0f, 1.0f))
                          .appendCallback([&] { ++calls; })
                          .append(b.to(tweens, 2.0f, 1.0f))
                          .onComplete([&] { completed = true; });
    step(0.25);
    // b's tween hasn't started at 0.25 s, yet the jump takes it to its end too and fires the
    // callback between the two tweens once.
    seq.complete();
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequenceTest, KeptSequenceReplaysAfterJumpingToItsEnd) {
    // A flash: colour on, hold, colour off; built once and replayed.
    float alpha = 0.0f;
    int32_t ons = 0;
    TweenHandle flash = tweens.sequence()
                            .appendCallback([&] {
                                alpha = 1.0f;
                                ++ons;
                            })
                            .appendInterval(0.25f)
                            .appendCallback([&] { alpha = 0.0f; })
                            .setAutoKill(false);
    step(0.1);
    EXPECT_EQ(alpha, 1.0f);
    flash.complete();
    EXPECT_EQ(alpha, 0.0f);
    flash.restart();
    step(0.1);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(ons, 2);
    // 0.1 + 0.15 reaches the end at 0.25 s, where the second callback sits: one placed on the last
    // instant still fires.
    step(0.15);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(flash.isActive());
    EXPECT_TRUE(flash.isComplete());
}

TEST_F(TweenSequenceTest, RestartRewindsNestedValuesToTheirStart) {
    Probe a;
    TweenHandle seq = tweens.sequence()
                          .append(a.to(tweens, 10.0f, 1.0f))
                          .append(a.to(tweens, 20.0f, 1.0f))
                          .setAutoKill(false);
    step(1.5);
    EXPECT_FLOAT_EQ(a.value, 15.0f);
    // The rewind writes at once, so a is back at 0 before another update. The second tween then
    // starts from 10 again, and 1.5 s gives 15 as before.
    seq.restart();
    EXPECT_EQ(a.value, 0.0f);
    step(1.5);
    EXPECT_FLOAT_EQ(a.value, 15.0f);
}

TEST_F(TweenSequenceTest, KillByTargetOfANestedTweenLeavesTheRestRunning) {
    int owner = 0;
    Probe mine;
    Probe other;
    tweens.sequence()
        .append(mine.to(tweens, 1.0f, 1.0f).setTarget(&owner))
        .join(other.to(tweens, 1.0f, 1.0f));
    step(0.25);
    const int32_t writes = mine.writes;
    // The count is 0 although the nested tween does stop: mine gets no more writes while other
    // runs on to 0.5.
    EXPECT_EQ(tweens.killByTarget(&owner), 0);  // not a top-level tween
    step(0.25);
    EXPECT_EQ(mine.writes, writes);
    EXPECT_FLOAT_EQ(other.value, 0.5f);
}

TEST_F(TweenSequenceTest, SequenceTargetKillsItAndADeadNestedTargetIsSkipped) {
    int owner = 0;
    bool ownerAlive = true;
    bool childAlive = true;
    Probe a;
    Probe b;
    TweenHandle seq = tweens.sequence()
                          .append(a.to(tweens, 1.0f, 1.0f).setTarget(&a, [&] { return childAlive; }))
                          .join(b.to(tweens, 1.0f, 1.0f))
                          .setTarget(&owner, [&] { return ownerAlive; });
    step(0.25);
    childAlive = false;
    const int32_t writesA = a.writes;
    step(0.25);
    EXPECT_EQ(a.writes, writesA);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    EXPECT_TRUE(seq.isActive());
    // The sequence's own check governs the whole: once it fails, the next update ends the sequence
    // without writing b, whereas the failed check of a's tween only silenced that tween.
    ownerAlive = false;
    const int32_t writesB = b.writes;
    step(0.25);
    EXPECT_EQ(b.writes, writesB);
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(tweens.killByTarget(&owner), 0);
}

TEST_F(TweenSequenceTest, BuildingIsRefusedOncePlayingAndForTweensAlreadyPlaced) {
    Probe a;
    Probe b;
    TweenHandle tween = a.to(tweens, 1.0f, 1.0f);
    TweenHandle seq = tweens.sequence().append(tween);
    log::Capture capture;
    tweens.sequence().append(tween);  // already in a sequence
    EXPECT_TRUE(capture.contains("already playing or in a sequence"));
    seq.append(seq);
    // This update starts the sequence, which closes its timeline to new entries.
    step(0.25);
    seq.append(b.to(tweens, 1.0f, 1.0f));
    EXPECT_TRUE(capture.contains("the sequence is already playing"));
    tween.append(b.to(tweens, 1.0f, 1.0f));
    EXPECT_TRUE(capture.contains("not a sequence"));
    Probe looped;
    // An endless loop would leave the entry without an end on its parent's timeline, so it is cut
    // to one pass.
    tweens.sequence().append(looped.to(tweens, 1.0f, 1.0f).setLoops(-1));
    EXPECT_TRUE(capture.contains("looping forever plays its loop once"));
}

TEST_F(TweenSequenceTest, NestedSequencesPlayInsideTheirParent) {
    Probe a;
    Probe b;
    // inner lasts 1 s and sits at 0.5 .. 1.5 in its parent, so a is halfway at 0.75 s and b at
    // 1.25 s.
    TweenHandle inner = tweens.sequence().append(a.to(tweens, 1.0f, 0.5f)).append(b.to(tweens, 1.0f, 0.5f));
    tweens.sequence().appendInterval(0.5f).append(inner);
    step(0.75);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.writes, 0);
    step(0.5);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenSequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    Probe a;
    int32_t later = 0;
    // The callback refers to seq, which is assigned before step() runs it. The kill comes in the
    // middle of an update and must also stop the entries due at that same moment, time 0.
    TweenHandle seq;
    seq = tweens.sequence()
              .appendCallback([&] { seq.kill(); })
              .appendCallback([&] { ++later; })
              .append(a.to(tweens, 1.0f, 1.0f));
    step(0.5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(a.writes, 0);
    EXPECT_EQ(tweens.activeCount(), 0);
}

// Sequences of a few entries and of many play alike: entries inserted in reverse time order play in time
// order, each callback once, then a rewind by restart replays them.
TEST_F(TweenSequenceTest, SequencesOfFewAndManyEntriesPlayInTimeOrder) {
    for (int count = 1; count <= 7; ++count) {
        SCOPED_TRACE(count);
        std::vector<Probe> probes(static_cast<size_t>(count));
        std::vector<int> calls;
        TweenHandle sequence = tweens.sequence();
        // Entry i is a tween over i .. i + 1 and a callback at i + 0.5, inserted last to first.
        // With three entries the calls must still read 0, 1, 2.
        for (int i = count - 1; i >= 0; --i) {
            sequence.insert(static_cast<float>(i), probes[static_cast<size_t>(i)].to(tweens, 1.0f, 1.0f));
            sequence.insertCallback(static_cast<float>(i) + 0.5f, [&calls, i] { calls.push_back(i); });
        }
        sequence.setAutoKill(false);
        for (int t = 0; t < count; ++t) {
            step(0.5);
            step(0.5);
            for (int i = 0; i < count; ++i)
                EXPECT_FLOAT_EQ(probes[static_cast<size_t>(i)].value, i <= t ? 1.0f : 0.0f) << t << " " << i;
        }
        std::vector<int> inOrder(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            inOrder[static_cast<size_t>(i)] = i;
        EXPECT_EQ(calls, inOrder);
        EXPECT_TRUE(sequence.isComplete());
        sequence.restart();
        step(0.5);
        EXPECT_FLOAT_EQ(probes[0].value, 0.5f);
        // These probes had reached 1, so 0 here shows that the restart rewinds the later entries
        // as well as the first.
        for (int i = 1; i < count; ++i)
            EXPECT_FLOAT_EQ(probes[static_cast<size_t>(i)].value, 0.0f) << i;
        // With auto-kill off, the restarted sequence would play on in the next pass and write to
        // probes and calls that end with this one.
        sequence.kill();
    }
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesAtTheFirstUpdate) {
    bool completed = false;
    // Endless loops over zero length must not spin: even an update of 0 s completes the empty
    // sequence and removes it.
    tweens.sequence().setLoops(-1).onComplete([&] { completed = true; });
    step(0.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace engine
