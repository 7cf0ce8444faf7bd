// Animation state: events at their data times at several time scales, completion once per play and once per
// loop, queueing with delays, empty animations with mixes, clearing, track and state time scales, callback
// order and re-entrant listeners, and handles that never dangle.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTestPackage.h"
#include "engine/animation/AnimationState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using animation_test::kTesterSkeleton;

// Plays short animations step by step and compares the callbacks raised with the exact sequence
// expected. The fixture gives each test a fresh AnimationState and a Recorder, whose state-wide
// listeners turn callbacks into text lines; taking the lines empties the list, so the next
// comparison sees only what came after. The skeleton data is parsed once and shared. The expected
// times rest on it: attack lasts 0.5 s with swing at 0.125 and hit at 0.375, idle 1 s with blink
// at 0.25, walk 0.25 s with step at 0 and 0.125.
std::shared_ptr<const SkeletonData> tester() {
    static const std::shared_ptr<const SkeletonData> data =
        std::make_shared<const SkeletonData>(*SkeletonData::parse("Tester", kTesterSkeleton).data);
    return data;
}

// Every callback of the state as "kind:animation" ("event:attack:hit"), with the clock it happened at.
class Recorder {
public:
    // The listeners capture this, so a Recorder must stay at its address for as long as the state
    // may call them.
    explicit Recorder(AnimationState& state) : state_(state) {
        state.onStart([this](TrackEntry e) { note("start", e); });
        state.onInterrupt([this](TrackEntry e) { note("interrupt", e); });
        state.onEnd([this](TrackEntry e) { note("end", e); });
        state.onDispose([this](TrackEntry e) { note("dispose", e); });
        state.onComplete([this](TrackEntry e) { note("complete", e); });
        state.onEvent([this](TrackEntry e, const AnimationEvent& ev) { note("event", e, ":" + ev.name); });
    }

    // Steps `count` frames of `seconds`.
    void step(double seconds, int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the update, so a callback is stamped with the end of its
            // frame: an event reached between 0.0625 and 0.125 reads 0.125. Calling state.update
            // directly leaves this clock behind.
            now_ += seconds;
            state_.update(seconds);
        }
    }
    // Empties the untimed list only; the timed lines stay until takeTimed, and the other way
    // round.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    // Lines with the clock: "0.375 event:attack:hit".
    std::vector<std::string> takeTimed() { return std::exchange(timed_, {}); }

private:
    void note(const char* kind, const TrackEntry& e, const std::string& extra = {}) {
        // A fixed label keeps the expected lists independent of the name the state gives an empty
        // animation. The entry must still be readable during its own dispose callback, or
        // "dispose:attack" would lose its name.
        const std::string animation = e.isEmptyAnimation() ? "<empty>" : e.animationName();
        const std::string line = fmt::format("{}:{}{}", kind, animation, extra);
        lines_.push_back(line);
        // The "g" format drops trailing zeros, so the expected lines say "0.5" and "1".
        timed_.push_back(fmt::format("{:g} {}", now_, line));
    }

    AnimationState& state_;
    double now_ = 0.0;
    std::vector<std::string> lines_;
    std::vector<std::string> timed_;
};

class AnimationStateTest : public ::testing::Test {
protected:
    // Several tests provoke warnings and errors on purpose. The switch outlives the fixture, so
    // TearDown has to turn it back on.
    void SetUp() override { log::setStderrEnabled(false); }
    void TearDown() override { log::setStderrEnabled(true); }

    // Must stay declared before the recorder: members are built in this order, and the recorder
    // registers its listeners on the state.
    AnimationState state{tester()};
    Recorder recorder{state};
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsFireAtTheirDataTimesAtSeveralTimeScales) {
    // The two scales multiply, and a data time is divided by their product: at 0.5 and 1, swing
    // comes at 0.125 / 0.5 = 0.25 s and the end at 0.5 / 0.5 = 1 s. The last case, 2 times 0.5,
    // must match the first.
    struct Case {
        float stateScale;
        float trackScale;
        Lines expected;  // at steps of 1/16 s
    } cases[] = {
        {1.0f, 1.0f, {"0.125 event:attack:swing", "0.375 event:attack:hit", "0.5 complete:attack"}},
        {0.5f, 1.0f, {"0.25 event:attack:swing", "0.75 event:attack:hit", "1 complete:attack"}},
        {1.0f, 2.0f, {"0.0625 event:attack:swing", "0.1875 event:attack:hit", "0.25 complete:attack"}},
        {2.0f, 0.5f, {"0.125 event:attack:swing", "0.375 event:attack:hit", "0.5 complete:attack"}},
    };
    for (const Case& c : cases) {
        AnimationState scaled(tester());
        Recorder log(scaled);
        scaled.setTimeScale(c.stateScale);
        scaled.setAnimation(0, "attack", false).setTimeScale(c.trackScale);
        // A sixteenth is exact in binary, so the clock gathers no rounding and each expected time
        // falls on a frame. The 32 steps make 2 s, twice the slowest play, so a repeated
        // completion would show up.
        log.step(1.0 / 16.0, 32);
        Lines fired;
        for (const std::string& line : log.takeTimed())
            if (line.find("event:") != std::string::npos || line.find("complete:") != std::string::npos)
                fired.push_back(line);
        EXPECT_EQ(fired, c.expected) << "state " << c.stateScale << " track " << c.trackScale;
    }
}

TEST_F(AnimationStateTest, AnEventFiresInTheFirstFrameThatReachesIt) {
    state.setAnimation(0, "attack", false);
    recorder.step(1.0 / 60.0, 7);  // 0.1167 s: not yet at 0.125
    EXPECT_EQ(recorder.take(), (Lines{"start:attack"}));
    recorder.step(1.0 / 60.0);  // 0.1333 s
    EXPECT_EQ(recorder.take(), (Lines{"event:attack:swing"}));
    // Steps that only sum to the time (ten of 0.1 make 0.9999999999999999) still reach it.
    state.setAnimation(0, "idle", false);
    // A step of zero settles the replaced attack, whose end and dispose lines are then thrown away
    // with the start of idle.
    state.update(0.0);
    recorder.take();
    recorder.step(0.1, 10);
    EXPECT_EQ(recorder.take(), (Lines{"event:idle:blink", "complete:idle"}));
}

TEST_F(AnimationStateTest, ABigStepFiresEverythingItPassesInOrder) {
    state.setAnimation(0, "walk", true);
    recorder.step(0.6);  // 2.4 loops of 0.25 s with steps at 0 and 0.125
    // The loops end at 0.25 and 0.5, and each completion precedes the step at 0 of the following
    // loop. The third loop is only 0.1 s in, so its step at 0.125 is still to come.
    EXPECT_EQ(recorder.take(),
              (Lines{"start:walk", "event:walk:step", "event:walk:step", "complete:walk", "event:walk:step",
                     "event:walk:step", "complete:walk", "event:walk:step"}));
    TrackEntry entry = state.getCurrent(0);
    EXPECT_FLOAT_EQ(entry.trackTime(), 0.6f);
    // The track time runs on while the animation time wraps: 0.6 - 2 * 0.25 = 0.1. The tolerance
    // allows for float rounding in the wrap.
    EXPECT_NEAR(entry.animationTime(), 0.1, 1e-6);
}

TEST_F(AnimationStateTest, EventsCarryTheirPayload) {
    std::vector<AnimationEvent> seen;
    TrackEntry entry = state.setAnimation(0, "attack", false);
    entry.onEvent([&](TrackEntry, const AnimationEvent& event) { seen.push_back(event); });
    state.update(1.0);
    // Stops the test here on a wrong count, as the lines below index into the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].name, "hit");
    EXPECT_FLOAT_EQ(seen[1].time, 0.375f);
    EXPECT_EQ(seen[1].intValue, 7);
    EXPECT_FLOAT_EQ(seen[1].floatValue, 1.5f);
    EXPECT_EQ(seen[1].stringValue, "left");
    // The swing event has no string in the data, which reads as empty text.
    EXPECT_EQ(seen[0].stringValue, "");
}

TEST_F(AnimationStateTest, AOneShotCompletesOncePerPlay) {
    int completions = 0;
    TrackEntry first = state.setAnimation(0, "attack", false);
    first.onComplete([&](TrackEntry) { ++completions; });
    recorder.step(0.25, 12);  // 3 s: far past the end, the last pose holds
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(first.isComplete());
    EXPECT_FLOAT_EQ(first.animationTime(), 0.5f);
    EXPECT_EQ(state.getCurrent(0), first);  // a one-shot keeps its track

    // Playing it again is a new play with its own completion.
    TrackEntry second = state.setAnimation(0, "attack", false);
    // Entry listeners belong to one play, so the second needs its own. A total of 2 means that
    // neither play completed twice.
    second.onComplete([&](TrackEntry) { ++completions; });
    recorder.step(0.25, 12);
    EXPECT_EQ(completions, 2);
    Lines completes;
    for (const std::string& line : recorder.take())
        if (line.rfind("complete", 0) == 0) completes.push_back(line);
    EXPECT_EQ(completes.size(), 2u);
}

TEST_F(AnimationStateTest, ALoopCompletesAndRaisesItsEventsEveryLoop) {
    state.setAnimation(0, "idle", true);
    // Steps of 0.125 are exact, so the third loop ends precisely on the last frame and the next
    // blink, at 3.25, stays out.
    recorder.step(0.125, 24);  // 3 s
    EXPECT_EQ(recorder.takeTimed(),
              (Lines{"0 start:idle", "0.25 event:idle:blink", "1 complete:idle", "1.25 event:idle:blink",
                     "2 complete:idle", "2.25 event:idle:blink", "3 complete:idle"}));
}

TEST_F(AnimationStateTest, AnEventAtTimeZeroFiresOnTheFirstUpdateEvenOfZero) {
    state.setAnimation(0, "walk", false);
    // The start line comes from setAnimation itself, the event from this first update. The second
    // zero step covers no new time and must not raise it again.
    state.update(0.0);
    EXPECT_EQ(recorder.take(), (Lines{"start:walk", "event:walk:step"}));
    state.update(0.0);
    EXPECT_TRUE(recorder.take().empty());
}

TEST_F(AnimationStateTest, QueuedAnimationsTakeOverAtTheirDelayWithTheTimeLeft) {
    state.setAnimation(0, "attack", false);
    TrackEntry idle = state.addAnimation(0, "idle", true, 0.0f);
    // A delay of 0 is replaced by one worked out from the entry before it, here the 0.5 s that
    // attack lasts.
    EXPECT_FLOAT_EQ(idle.delay(), 0.5f);  // when attack completes
    TrackEntry walk = state.addAnimation(0, "walk", false, 0.25f);
    EXPECT_FLOAT_EQ(walk.delay(), 0.25f);  // explicit: a quarter second into idle
    // Attack uses 0.5 of this step and idle receives the remaining 0.125. The outgoing entry
    // delivers its events and completion before it is interrupted.
    recorder.step(0.625);
    EXPECT_EQ(recorder.take(),
              (Lines{"start:attack", "event:attack:swing", "event:attack:hit", "complete:attack",
                     "interrupt:attack", "start:idle", "end:attack", "dispose:attack"}));
    EXPECT_EQ(state.getCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle.trackTime(), 0.125f);
    recorder.step(0.125);  // idle reaches 0.25: blink, then walk takes over and steps at its 0
    EXPECT_EQ(recorder.take(), (Lines{"event:idle:blink", "interrupt:idle", "start:walk", "end:idle",
                                      "dispose:idle", "event:walk:step"}));
    EXPECT_EQ(state.getCurrent(0), walk);
    EXPECT_FALSE(idle.valid());  // disposed: the handle reads invalid
    EXPECT_EQ(idle.animationName(), "");
}

TEST_F(AnimationStateTest, AQueuedAnimationAfterALoopWaitsForTheNextLoopEnd) {
    state.setAnimation(0, "walk", true);
    recorder.step(0.3);  // into the second loop
    TrackEntry attack = state.addAnimation(0, "attack", false, 0.0f);
    // The delay counts from the start of walk, not from the call: at 0.3 s the second loop of 0.25
    // s is running, and it ends at 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(attack.delay(), 0.5f);
    // At 0.45 s the loop is still unfinished; the next 0.05 brings the switch.
    recorder.step(0.15);
    EXPECT_TRUE(state.getCurrent(0).animationName() == "walk");
    recorder.step(0.05);
    EXPECT_EQ(state.getCurrent(0), attack);
}

TEST_F(AnimationStateTest, AnAnimationAddedToAnEmptyTrackWaitsForItsDelay) {
    TrackEntry attack = state.addAnimation(2, "attack", false, 0.25f);
    // With nothing to wait behind, the entry becomes current and starts at once; only its time is
    // held back by the delay.
    EXPECT_EQ(recorder.takeTimed(), (Lines{"0 start:attack"}));
    recorder.step(0.125, 3);  // 0.25 of waiting, then 0.125 of play: the swing
    EXPECT_EQ(recorder.takeTimed(), (Lines{"0.375 event:attack:swing"}));
    EXPECT_FLOAT_EQ(attack.trackTime(), 0.125f);
    // The count reaches up to the highest track used, so track 2 gives 3 although 0 and 1 are
    // empty.
    EXPECT_EQ(state.trackCount(), 3);
}

TEST_F(AnimationStateTest, AQueuedEmptyAnimationEmptiesTheTrackWhenTheOneShotEnds) {
    // Clearing a track that was never used raises no callback, as the expected list shows.
    state.clearTrack(2);
    state.setAnimation(2, "attack", false);
    state.addEmptyAnimation(2, 0.0f, 0.0f);
    recorder.step(0.25, 2);
    // With no length and no mix, the empty animation starts, completes and is disposed within the
    // update in which attack ends.
    EXPECT_EQ(recorder.take(),
              (Lines{"start:attack", "event:attack:swing", "event:attack:hit", "complete:attack",
                     "interrupt:attack", "start:<empty>", "end:attack", "dispose:attack", "complete:<empty>",
                     "end:<empty>", "dispose:<empty>"}));
    EXPECT_FALSE(state.getCurrent(2).valid());
}

TEST_F(AnimationStateTest, AnEmptyAnimationWithAMixFadesOutThenEmptiesTheTrack) {
    TrackEntry idle = state.setAnimation(0, "idle", true);
    recorder.step(0.5);
    recorder.take();
    TrackEntry empty = state.setEmptyAnimation(0, 0.25f);
    // The replaced idle is interrupted immediately, but its end waits until the fade is over.
    EXPECT_EQ(recorder.take(), (Lines{"interrupt:idle", "start:<empty>"}));
    EXPECT_EQ(empty.mixingFrom(), idle);
    // The mix length becomes the track end, which is what removes the empty entry once the fade is
    // done.
    EXPECT_FLOAT_EQ(empty.trackEnd(), 0.25f);
    recorder.step(0.125);
    EXPECT_TRUE(idle.valid());  // still fading out: it keeps its time but raises no events
    EXPECT_FLOAT_EQ(idle.trackTime(), 0.625f);
    EXPECT_FLOAT_EQ(empty.mixTime(), 0.125f);
    // The empty animation has no length of its own, so it completes on its first step, with the
    // fade only half done at 0.125 of 0.25.
    EXPECT_EQ(recorder.take(), (Lines{"complete:<empty>"}));
    recorder.step(0.125);
    // The second 0.125 fills the mix; the faded entry goes first, then the empty one that it was
    // fading into.
    EXPECT_EQ(recorder.take(), (Lines{"end:idle", "dispose:idle", "end:<empty>", "dispose:<empty>"}));
    EXPECT_FALSE(state.getCurrent(0).valid());
}

TEST_F(AnimationStateTest, AMixSetAfterTheCallKeepsTheOldEntryFadingForItsLength) {
    state.setAnimation(0, "idle", true);
    recorder.step(0.1);
    TrackEntry attack = state.setAnimation(0, "attack", false);
    // Setting the mix this late still works because idle, already updated once, is not ended
    // before the next update.
    attack.setMixDuration(0.2f);
    recorder.take();
    recorder.step(0.1);
    EXPECT_TRUE(attack.mixingFrom().valid());
    recorder.step(0.1);
    EXPECT_FALSE(attack.mixingFrom().valid());
    // The fade is settled before the incoming entry's time moves on.
    EXPECT_EQ(recorder.take(), (Lines{"end:idle", "dispose:idle", "event:attack:swing"}));
}

TEST_F(AnimationStateTest, WithoutAMixTheReplacedEntryEndsOnTheNextUpdate) {
    state.setAnimation(0, "idle", true);
    // Idle needs an update before it is replaced; without one it would end inside setAnimation, as
    // the next test shows.
    recorder.step(0.1);
    state.setAnimation(0, "attack", false);
    EXPECT_EQ(recorder.take(), (Lines{"start:idle", "interrupt:idle", "start:attack"}));
    recorder.step(0.0);
    EXPECT_EQ(recorder.take(), (Lines{"end:idle", "dispose:idle"}));
}

TEST_F(AnimationStateTest, ReplacingAnEntryNeverShownEndsItAtOnce) {
    state.setAnimation(0, "idle", true);
    state.setAnimation(0, "attack", false);
    // End and dispose come between interrupt and start, all within the second setAnimation.
    EXPECT_EQ(recorder.take(),
              (Lines{"start:idle", "interrupt:idle", "end:idle", "dispose:idle", "start:attack"}));
}

TEST_F(AnimationStateTest, ClearingEndsTheCurrentAndDisposesTheQueued) {
    state.setAnimation(1, "attack", false);
    state.addAnimation(1, "idle", true, 0.0f);
    // 0.1 s is short of the swing at 0.125, so no event is left to come.
    recorder.step(0.1);
    recorder.take();
    state.clearTrack(1);
    // The queued idle never started, so it is disposed without an end.
    EXPECT_EQ(recorder.take(), (Lines{"end:attack", "dispose:attack", "dispose:idle"}));
    EXPECT_FALSE(state.getCurrent(1).valid());
    recorder.step(1.0);
    EXPECT_TRUE(recorder.take().empty());

    state.setAnimation(0, "idle", true);
    // Tracks 1 and 2 lie empty between the two in use, and clearTracks must pass over them in
    // rising order.
    state.setAnimation(3, "walk", true);
    recorder.take();
    state.clearTracks();
    EXPECT_EQ(recorder.take(), (Lines{"end:idle", "dispose:idle", "end:walk", "dispose:walk"}));
}

TEST_F(AnimationStateTest, TrackTimeScaleZeroHoldsTheTrackAndOthersRunOn) {
    TrackEntry held = state.setAnimation(0, "attack", false);
    held.setTimeScale(0.0f);
    TrackEntry running = state.setAnimation(1, "attack", false);
    recorder.step(1.0);
    EXPECT_FLOAT_EQ(held.trackTime(), 0.0f);
    // A held track does not block the others: in the same second, track 1 runs to its end.
    EXPECT_FALSE(held.isComplete());
    EXPECT_TRUE(running.isComplete());
    held.setTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(held.timeScale(), 0.0f);
}

TEST_F(AnimationStateTest, JumpingToTheEndSkipsTheEventsBetween) {
    TrackEntry attack = state.setAnimation(0, "attack", false);
    state.update(0.0);
    recorder.take();
    attack.clearListeners();
    // Setting the time plays nothing on the way, so swing and hit stay silent. The update after it
    // raises no callback either, though isComplete then reads true.
    attack.setTrackTime(attack.animationEnd());
    state.update(0.0);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_TRUE(attack.isComplete());
}

TEST_F(AnimationStateTest, AnAnimationEndShortensWhatPlays) {
    TrackEntry attack = state.setAnimation(0, "attack", false);
    // The hit at 0.375 now lies beyond the end, and completion comes at 0.25, once, although the
    // step goes on to 0.5.
    attack.setAnimationEnd(0.25f);
    recorder.step(0.5);
    EXPECT_EQ(recorder.take(), (Lines{"start:attack", "event:attack:swing", "complete:attack"}));
}

TEST_F(AnimationStateTest, AListenerMayChangeTheTracksAndItsEffectsAreDeliveredInTheSamePass) {
    // Like a level-up figure: when the one-shot completes, the figure settles into its idle loop.
    state.onComplete([this](TrackEntry e) {
        // The name check matters: idle loops and completes too, and would otherwise restart itself
        // at each loop end.
        if (e.animationName() == "attack") state.setAnimation(0, "idle", true);
    });
    state.setAnimation(0, "attack", false);
    recorder.step(0.5);
    // There is no end line for attack yet, since a replaced entry that has been shown ends on the
    // next update.
    EXPECT_EQ(recorder.take(), (Lines{"start:attack", "event:attack:swing", "event:attack:hit",
                                      "complete:attack", "interrupt:attack", "start:idle"}));
    EXPECT_EQ(state.getCurrent(0).animationName(), "idle");
}

TEST_F(AnimationStateTest, EntryListenersRunBeforeStateListenersAndCanBeRemoved) {
    Lines order;
    // Registered before the entry's listeners, yet expected after them, so the order cannot come
    // from registration time.
    state.onComplete([&](TrackEntry) { order.push_back("state"); });
    TrackEntry attack = state.setAnimation(0, "attack", false);
    const AnimationListenerId first = attack.onComplete([&](TrackEntry) { order.push_back("entry 1"); });
    attack.onComplete([&](TrackEntry) { order.push_back("entry 2"); });
    attack.removeListener(first);
    state.update(1.0);
    EXPECT_EQ(order, (Lines{"entry 2", "state"}));
}

TEST_F(AnimationStateTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Collects the log lines for the checks below even though stderr output is switched off.
    log::Capture capture;
    int after = 0;
    TrackEntry attack = state.setAnimation(0, "attack", false);
    attack.onComplete([](TrackEntry) { throw std::runtime_error("boom"); });
    // Runs after the throwing entry listener, so a count of 1 shows that the exception did not cut
    // the delivery short.
    state.onComplete([&](TrackEntry) { ++after; });
    state.update(1.0);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture.contains("Animation listener failed: boom"));
    state.setAnimation(0, "idle", true);  // the state still works
    EXPECT_EQ(state.getCurrent(0).animationName(), "idle");
}

TEST_F(AnimationStateTest, UnknownNamesAndBadTracksGiveInvalidEntriesAndLeaveTheTrack) {
    log::Capture capture;
    TrackEntry idle = state.setAnimation(0, "idle", true);
    EXPECT_FALSE(state.setAnimation(0, "fly", true).valid());
    EXPECT_FALSE(state.addAnimation(0, "fly", true, 0.0f).valid());
    EXPECT_FALSE(state.setAnimation(-1, "idle", true).valid());
    // Track numbers begin at 0, so kMaxTracks itself is the first one too high.
    EXPECT_FALSE(state.setAnimation(AnimationState::kMaxTracks, "idle", true).valid());
    // None of the refused calls may have replaced, interrupted or cleared the idle entry.
    EXPECT_EQ(state.getCurrent(0), idle);
    EXPECT_TRUE(capture.contains("Animation not found: fly (skeleton Tester)"));
    EXPECT_TRUE(capture.contains("Animation track -1 refused"));
}

TEST_F(AnimationStateTest, HandlesReadNeutralValuesOnceTheStateIsGone) {
    TrackEntry entry;
    {
        // The inner scope destroys the state while the handle outside lives on.
        AnimationState local(tester());
        entry = local.setAnimation(0, "attack", false);
        EXPECT_TRUE(entry.valid());
    }
    EXPECT_FALSE(entry.valid());
    EXPECT_EQ(entry.trackIndex(), -1);
    EXPECT_FLOAT_EQ(entry.trackTime(), 0.0f);
    entry.setLoop(true);  // does nothing
    EXPECT_FALSE(entry.loop());
    // 0 is the answer when no listener was registered.
    EXPECT_EQ(entry.onComplete([](TrackEntry) {}), 0);
    EXPECT_FALSE(entry.next().valid());
}

TEST_F(AnimationStateTest, AZeroLengthAnimationCompletesOnce) {
    state.setAnimation(0, "flash", false);
    // Each of the three steps lies past the end of an animation without length, yet only the first
    // completes it.
    recorder.step(0.1, 3);
    EXPECT_EQ(recorder.take(), (Lines{"start:flash", "complete:flash"}));
}

TEST_F(AnimationStateTest, NewDataClearsTheTracksAndKeepsTheListeners) {
    state.setAnimation(0, "attack", false);
    recorder.take();
    state.setData(std::make_shared<const SkeletonData>(SkeletonData::makeDefault("Other")));
    EXPECT_EQ(recorder.take(), (Lines{"end:attack", "dispose:attack"}));
    // The default skeleton knows idle but not attack, so this shows that names are looked up in
    // the new data.
    EXPECT_FALSE(state.setAnimation(0, "attack", false).valid());
    state.setAnimation(0, "idle", false);
    // The recorder never registered again, so this line proves that its listeners survived the
    // change.
    EXPECT_EQ(recorder.take(), (Lines{"start:idle"}));
}

TEST_F(AnimationStateTest, AnEntryMadeAfterAnotherWentStartsAfreshAndTheOldHandleStaysInvalid) {
    // Counts the copies of the listener: its capture holds a second reference, so a return to 1
    // means that the listener was destroyed.
    const auto held = std::make_shared<int>(0);
    int oldCompletes = 0;
    TrackEntry walk = state.setAnimation(0, "walk", true);
    // These settings differ from the defaults, so anything carried over to a later entry would
    // show in the checks below.
    walk.setTimeScale(0.5f);
    walk.setTrackEnd(0.3f);
    walk.setMixDuration(0.2f);
    walk.onComplete([&oldCompletes, held](TrackEntry) { ++oldCompletes; });
    recorder.step(0.1);
    state.clearTrack(0);
    EXPECT_EQ(held.use_count(), 1);  // its listeners went with it
    recorder.take();

    // Three rounds set the same old handle against several later entries, each of which must start
    // from the defaults.
    for (int round = 0; round < 3; ++round) {
        TrackEntry attack = state.setAnimation(0, "attack", false);
        EXPECT_FALSE(walk.valid());
        EXPECT_NE(attack, walk);
        EXPECT_FLOAT_EQ(attack.timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(attack.trackTime(), 0.0f);
        EXPECT_FLOAT_EQ(attack.delay(), 0.0f);
        EXPECT_FLOAT_EQ(attack.mixDuration(), 0.0f);
        EXPECT_EQ(attack.trackEnd(), AnimationState::kNoTrackEnd);
        EXPECT_FALSE(attack.mixingFrom().valid());
        EXPECT_FALSE(attack.loop());
        recorder.step(0.5);
        EXPECT_EQ(recorder.take(),
                  (Lines{"start:attack", "event:attack:swing", "event:attack:hit", "complete:attack"}));
        walk.setTimeScale(3.0f);  // a stale handle changes nothing
        EXPECT_FLOAT_EQ(attack.timeScale(), 1.0f);
        state.clearTrack(0);
        recorder.take();
    }
    // Attack completed three times on the track that walk had used, and none of these reached the
    // old listener.
    EXPECT_EQ(oldCompletes, 0);
}

TEST_F(AnimationStateTest, AListenerMayDestroyItsOwnState) {
    struct Case {
        const char* name;
        // Chooses where the state is destroyed: inside an event during update, or inside the end
        // callback raised by clearTrack.
        bool onEvent;
    } cases[] = {{"at an end", false}, {"at an event", true}};
    for (const Case& c : cases) {
        auto owned = std::make_unique<AnimationState>(tester());
        TrackEntry attack = owned->setAnimation(0, "attack", false);
        int calls = 0;
        if (c.onEvent)
            owned->onEvent([&](TrackEntry, const AnimationEvent&) {
                // Counted before the reset, after which the listener may touch nothing that
                // belonged to the state.
                ++calls;
                owned.reset();
            });
        else
            attack.onEnd([&](TrackEntry) {
                ++calls;
                owned.reset();
            });
        if (c.onEvent)
            owned->update(0.5);
        else
            owned->clearTrack(0);
        // The step of 0.5 passes both swing and hit, so one call means that delivery stopped when
        // the state went.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(owned, nullptr) << c.name;
        EXPECT_FALSE(attack.valid()) << c.name;
    }
}

}  // namespace
}  // namespace engine
