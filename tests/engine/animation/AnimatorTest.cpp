// The animator: states from data played by name or hash, restart rules, normalized time, hand-over of a
// one-shot to its next state, events and completions with exact timing, speed, real time, the default for a
// missing controller and the controller reader's hostile-input table.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestPackage.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

using animation_test::TempPackage;
using Lines = std::vector<std::string>;

// A sixteenth is a power of two, so sums of frames are exact in binary. Four frames make exactly
// 0.25 s, which lets the tests compare printed times as text and expect an event on a known frame.
constexpr double kFrame = 1.0 / 16.0;

// The states cover the ways a clip can end: Idle and Run loop, Attack names a next state, and
// Appear has neither, so it stays current after its end.
const char* const kCharacter = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "duration": 1.0, "loop": true},
    {"name": "Attack", "duration": 0.5, "next": "Idle",
     "events": [{"name": "InvokeAction", "time": 0.25, "string": "hit"}]},
    {"name": "Appear", "duration": 0.5},
    {"name": "Run", "duration": 0.25, "loop": true, "events": [{"name": "step", "time": 0}]}
  ]
})";

// The constructor leaves a woken animator in Idle with clock() at zero; a test then plays states,
// runs frames and compares what the listeners put in lines. The package is declared before the
// engine, so its folder is current before the engine is built and is removed only after the engine
// is gone.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        log::setStderrEnabled(false);
        package.writeAnimator("Character", kCharacter);
        // The controller file has to be written by now, since a name without a file gets the
        // default controller. The fixture keeps a plain pointer and never deletes the component.
        animator = GameObject::create("Character")->addComponent<Animator>("Character");
        // An event line reads time, state, event and string payload, as in "0.25
        // Attack:InvokeAction(hit)". An event without a string leaves the brackets empty.
        animator->onEvent([this](const AnimatorStateInfo& state, const AnimationEvent& event) {
            lines.push_back(
                fmt::format("{:g} {}:{}({})", clock(), state.name, event.name, event.stringValue));
        });
        animator->onStateComplete([this](const AnimatorStateInfo& state) {
            lines.push_back(fmt::format("{:g} complete:{} {:g}", clock(), state.name, state.normalizedTime));
        });
        // This step already moves Idle by one frame. Idle has no events and lasts 1 s, so nothing
        // is recorded before a test begins.
        engine.step(kFrame);  // wakes
        // Taken after the waking step, so a state played at the start of a test is recorded in
        // seconds since its play.
        origin = Time::realtimeSinceStartup();
    }
    ~AnimatorTest() override { log::setStderrEnabled(true); }

    // Real time rather than game time, so a recorded time shows how long a clip took at the chosen
    // speed.
    double clock() const { return Time::realtimeSinceStartup() - origin; }
    std::string current() const { return animator->currentStateInfo().name; }
    float normalized() const { return animator->currentStateInfo().normalizedTime; }

    TempPackage package;
    Engine engine;
    Animator* animator = nullptr;
    double origin = 0.0;
    Lines lines;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndReportsIt) {
    const AnimatorStateInfo info = animator->currentStateInfo();
    EXPECT_EQ(info.name, "Idle");
    EXPECT_EQ(info.nameHash, Animator::stringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);
    // The fixture's waking step counts: 1/16 s of a 1 s clip is 0.0625.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0625f);
    EXPECT_EQ(animator->currentStateInfo(1).name, "");  // one layer only
}

TEST_F(AnimatorTest, NameHashesAreStable) {
    // The hash is a signed 32-bit number. This value has its top bit set, so the cast pins a
    // negative result.
    EXPECT_EQ(Animator::stringToHash("a"), static_cast<int32_t>(0xe40c292cu));  // FNV-1a
    EXPECT_TRUE(animator->hasState(0, Animator::stringToHash("Run")));
    // The hash is taken from the exact letters, so a name in another case is another state.
    EXPECT_FALSE(animator->hasState(0, Animator::stringToHash("run")));
    animator->play(Animator::stringToHash("Run"));
    EXPECT_EQ(current(), "Run");
}

TEST_F(AnimatorTest, PlayingTheCurrentStateGoesOnUnlessATimeIsGiven) {
    animator->play("Run");
    // Two frames are 0.125 s, half of the 0.25 s Run clip. The second play without a time must
    // leave that half untouched.
    engine.runFrames(2, kFrame);
    animator->play("Run");
    EXPECT_FLOAT_EQ(normalized(), 0.5f);  // not restarted
    animator->play("Run", 0, 0.0f);
    EXPECT_FLOAT_EQ(normalized(), 0.0f);  // from its start
    // Layer -1 is accepted like layer 0, and the last argument is read back as the normalized
    // time.
    animator->play("Idle", -1, 0.5f);
    EXPECT_EQ(current(), "Idle");
    EXPECT_FLOAT_EQ(normalized(), 0.5f);
}

// Appear has no loop and no next state, so its time is not held at the end: 0.75 s over 0.5 s
// reads 1.5. The completion belongs to the crossing of 1 and is not raised again as the time goes
// on.
TEST_F(AnimatorTest, AOneShotRisesPastOneAndCompletesOnce) {
    animator->play("Appear");
    engine.runFrames(12, kFrame);  // 0.75 s of a 0.5 s clip
    EXPECT_EQ(current(), "Appear");
    EXPECT_FLOAT_EQ(normalized(), 1.5f);
    EXPECT_EQ(lines, (Lines{"0.5 complete:Appear 1"}));
    engine.runFrames(16, kFrame);
    EXPECT_EQ(lines.size(), 1u);
    // Replaying it from its start is a new play.
    animator->play("Appear", 0, 0.0f);
    // Eight frames are exactly the 0.5 s of the clip, so the second completion falls on the last
    // of them.
    engine.runFrames(8, kFrame);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(AnimatorTest, AnAttackRaisesItsEventThenHandsOverToItsNextState) {
    animator->play("Attack");
    // The 0.75 s split into 0.5 s of Attack and 0.25 s of Idle. Idle begins afresh, so it reads
    // 0.25 and not the 0.0625 it had before the attack added on top.
    engine.runFrames(12, kFrame);
    EXPECT_EQ(lines, (Lines{"0.25 Attack:InvokeAction(hit)", "0.5 complete:Attack 1"}));
    EXPECT_EQ(current(), "Idle");
    EXPECT_FLOAT_EQ(normalized(), 0.25f);  // the quarter second left went to Idle
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsAndCompletesEveryLoop) {
    animator->play("Run");
    // The step at time 0 is due on the first frame after the play.
    engine.runFrames(8, kFrame);  // two loops of 0.25 s
    // At a loop's end the completion comes before the step at time 0 of the next loop, though both
    // fall on the same frame. The normalized time keeps counting whole loops: 1, then 2.
    EXPECT_EQ(lines, (Lines{"0.0625 Run:step()", "0.25 complete:Run 1", "0.25 Run:step()",
                            "0.5 complete:Run 2", "0.5 Run:step()"}));
}

TEST_F(AnimatorTest, SpeedAndRealTime) {
    // At double speed the 0.5 s clip ends after 0.25 s of real time, which is the four frames run
    // below.
    animator->setSpeed(2.0f);
    animator->play("Appear");
    engine.runFrames(4, kFrame);
    EXPECT_EQ(lines, (Lines{"0.25 complete:Appear 1"}));
    EXPECT_FLOAT_EQ(animator->currentStateInfo().speed, 2.0f);
    animator->setSpeed(-1.0f);  // refused
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);

    animator->setSpeed(1.0f);
    // The explicit time 0 puts Run at its start, so the readings below count only the frames run
    // under the stopped game time.
    animator->play("Run", 0, 0.0f);
    Time::setTimeScale(0.0f);
    engine.runFrames(2, kFrame);
    EXPECT_FLOAT_EQ(normalized(), 0.0f);  // game time stands
    // The frames still carry real time while the game time scale is 0. Two of them are 0.125 s,
    // half of Run.
    animator->setUseUnscaledTime(true);
    engine.runFrames(2, kFrame);
    EXPECT_FLOAT_EQ(normalized(), 0.5f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersChangeNothing) {
    // The capture has to exist before the refused calls, because the checks below look for their
    // log lines.
    log::Capture capture;
    animator->play("Run");
    animator->play("Fly");
    // Idle exists, so it is the layer alone that gets this call refused.
    animator->play("Idle", 2);
    animator->play(12345);
    EXPECT_EQ(current(), "Run");
    EXPECT_TRUE(capture.contains("Animator state not found: Fly (controller Character)"));
    EXPECT_TRUE(capture.contains("Animator layer 2 refused"));
}

TEST_F(AnimatorTest, AMissingControllerGetsAShortLoopingIdle) {
    log::Capture capture;
    auto* other = GameObject::create("Other")->addComponent<Animator>("Nothing");
    EXPECT_TRUE(other->controller().isDefault);
    // Exactly one line, so a missing file is reported but not repeated by the reads around it.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Animator data not found: Nothing"));
    EXPECT_EQ(other->currentStateInfo().name, "Idle");
    EXPECT_FLOAT_EQ(other->currentStateInfo().length, 0.5f);
    EXPECT_TRUE(other->currentStateInfo().loop);
}

// A row passes when no data comes back and the error contains the row's reason. Only a fragment is
// compared, so the wording around it may change, but the fragment itself may not.
TEST(AnimatorControllerDataTest, HostileInputIsRefusedWithAClearReason) {
    struct Case {
        const char* what;
        const char* text;
        const char* reason;
    } cases[] = {
        {"bad JSON", "{", "not valid JSON"},
        {"no states", R"({"states": []})", "no states"},
        {"states missing", R"({})", "no states"},
        {"negative duration", R"({"states": [{"name": "A", "duration": -1}]})", "negative"},
        {"no duration", R"({"states": [{"name": "A"}]})", "no duration"},
        {"loop not a flag", R"({"states": [{"name": "A", "duration": 1, "loop": 1}]})", "not true or false"},
        {"duplicate state", R"({"states": [{"name": "A", "duration": 1}, {"name": "A", "duration": 2}]})",
         "A appears twice"},
        {"unknown default", R"({"defaultState": "B", "states": [{"name": "A", "duration": 1}]})",
         "default state B does not exist"},
        {"unknown next", R"({"states": [{"name": "A", "duration": 1, "next": "B"}]})",
         "next state B does not exist"},
        {"event after the end",
         R"({"states": [{"name": "A", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
         "after the end"},
    };
    for (const Case& c : cases) {
        const AnimatorControllerDataParse parsed = AnimatorControllerData::parse("Hostile", c.text);
        EXPECT_FALSE(parsed.data) << c.what;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.what << ": " << parsed.error;
    }
    // The controller used by the fixture must read well, which shows that the reader does not
    // simply refuse everything.
    const AnimatorControllerDataParse good = AnimatorControllerData::parse("Character", kCharacter);
    ASSERT_TRUE(good.data) << good.error;
    EXPECT_EQ(good.data->defaultState, "Idle");
    // Without a defaultState the first listed state takes its place.
    const AnimatorControllerDataParse firstIsDefault =
        AnimatorControllerData::parse("One", R"({"states": [{"name": "Only", "duration": 1}]})");
    ASSERT_TRUE(firstIsDefault.data);
    EXPECT_EQ(firstIsDefault.data->defaultState, "Only");
}

}  // namespace
}  // namespace engine
