// The skeletal animation component in a running engine: events at their data times at two game time scales,
// completion once per play, real-time figures, the figure's own time scale, bone lookup through the
// transform, skins and slots, the starting animation, the default for a missing skeleton, handles after
// destroy, and figures that move on in the fixed steps.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestPackage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tasks/FixedStepDelay.h"

namespace engine {
namespace {

using animation_test::kTesterSkeleton;
using animation_test::TempPackage;
using Lines = std::vector<std::string>;

// The event times of the test skeleton are whole numbers of these frames: 0.125 s is two, 0.375 s
// is six and the 0.5 s end is eight. Events therefore fall exactly on a frame, without rounding.
constexpr double kSkeletonFrame = 1.0 / 16.0;

// Tests make figures with figure(), step the engine and read either the track handles or the lines
// filled by record(). The package comes before the engine among the members, so the folder is
// current for the engine's whole life.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        log::setStderrEnabled(false);
        package.writeSkeleton("Tester", kTesterSkeleton);
    }
    ~SkeletonAnimationTest() override { log::setStderrEnabled(true); }

    // Each call makes a new game object, so a test can set two figures side by side. The fixture
    // does not keep the pointer; it must not be used once the object is destroyed and the engine
    // has stepped.
    SkeletonAnimation* figure(const std::string& skeleton = "Tester") {
        return GameObject::create("Figure")->addComponent<SkeletonAnimation>(skeleton);
    }
    // Events and completions with the real time they happened at: "0.25 hit".
    void record(SkeletonAnimation& target) {
        // The listeners sit on the state and so hear all its tracks. The times are absolute, so a
        // test subtracts its own start, and the lines do not say which figure they came from.
        target.state().onEvent([this](TrackEntry, const AnimationEvent& event) {
            lines.push_back(fmt::format("{:g} {}", Time::realtimeSinceStartup(), event.name));
        });
        target.state().onComplete([this](TrackEntry entry) {
            lines.push_back(
                fmt::format("{:g} complete:{}", Time::realtimeSinceStartup(), entry.animationName()));
        });
    }

    TempPackage package;
    Engine engine;
    Lines lines;
};

// One run of the same attack. The data times are in game seconds, so at a game scale of 0.5 each
// expected real time doubles: 0.125 becomes 0.25.
struct TimeScaleCase {
    float gameTimeScale;
    Lines expected;  // real seconds after the play, frames of 1/16 s
};

class SkeletonTimeScaleTest : public SkeletonAnimationTest,
                              public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(SkeletonTimeScaleTest, EventsFireAtTheirDataTimes) {
    Time::setTimeScale(GetParam().gameTimeScale);
    SkeletonAnimation* target = figure();
    record(*target);
    // The waking frame is run before the play, so that the attack starts at zero and the start
    // time below matches it.
    engine.step(kSkeletonFrame);  // the figure wakes and starts in this frame
    target->state().setAnimation(0, "attack", false);
    const double startedAt = Time::realtimeSinceStartup();
    // Two real seconds outlast the attack at both scales, which ends after 1 s at the slower one.
    // A repeated event or completion would show up as an extra line.
    engine.runFrames(32, kSkeletonFrame);
    Lines shifted;
    // stod reads the leading number and stops at the space, and the substring from that space
    // keeps the name. With a start at 0.0625, "0.1875 swing" becomes "0.125 swing".
    for (const std::string& line : lines)
        shifted.push_back(fmt::format("{:g}{}", std::stod(line) - startedAt, line.substr(line.find(' '))));
    EXPECT_EQ(shifted, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    TwoGameTimeScales, SkeletonTimeScaleTest,
    ::testing::Values(TimeScaleCase{1.0f, {"0.125 swing", "0.375 hit", "0.5 complete:attack"}},
                      TimeScaleCase{0.5f, {"0.25 swing", "0.75 hit", "1 complete:attack"}}));

// The same attack is played at several frame lengths, and events are dated by the count of fixed
// steps since the play. The lists must be equal, because a figure on the fixed step must not
// depend on how the frames cut the time.
TEST_F(SkeletonAnimationTest, AFigureOnTheFixedStepFiresOnTheSameStepsAtAnyFrameTime) {
    // The fixed steps after the play on which each event and the completion came.
    auto stepsAt = [this](double frame) {
        SkeletonAnimation* target = figure();
        target->setAdvanceOnFixedStep(true);
        EXPECT_TRUE(target->advancesOnFixedStep());
        engine.step(frame);
        target->state().setAnimation(0, "attack", false);
        // The runs share one engine and its step counter goes on, so only the difference from this
        // value can be compared between them.
        const int64_t started = fixedStepsRun();
        Lines seen;
        target->state().onEvent([&](TrackEntry, const AnimationEvent& event) {
            seen.push_back(fmt::format("{} {}", fixedStepsRun() - started, event.name));
        });
        target->state().onComplete(
            [&](TrackEntry) { seen.push_back(fmt::format("{} complete", fixedStepsRun() - started)); });
        // The loop covers at least 1 s, twice the attack, so the completion is reached at each
        // frame length.
        for (double t = 0; t < 1.0; t += frame)
            engine.step(frame);
        // The listeners hold references to locals of this run. The figure is destroyed and the
        // engine stepped before they go out of scope.
        destroy(&target->gameObject());
        engine.step(frame);
        return seen;
    };
    const Lines reference = stepsAt(0.02);
    // Swing, hit and completion. Without this check an empty reference would match runs in which
    // nothing fired at all.
    ASSERT_EQ(reference.size(), 3u);
    // These lengths lie on both sides of the 0.02 s step. A frame of 1/144 s often runs no fixed
    // step, while one of 0.037 s runs one or two.
    for (double frame : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0, 0.037})
        EXPECT_EQ(stepsAt(frame), reference) << frame;
}

TEST_F(SkeletonAnimationTest, AFigureOnTheFixedStepStandsBetweenFixedSteps) {
    SkeletonAnimation* target = figure();
    target->setAdvanceOnFixedStep(true);
    engine.step(0.02);
    TrackEntry attack = target->state().setAnimation(0, "attack", false);
    engine.step(0.01);  // half a fixed step: none runs
    EXPECT_FLOAT_EQ(attack.trackTime(), 0.0f);
    // The two halves add up to one fixed step, so the track moves by the whole 0.02 s at once.
    engine.step(0.01);
    EXPECT_NEAR(attack.trackTime(), 0.02f, 1e-6f);
    // From here the frame's own 0.01 s counts again, added to the 0.02 s already played. The
    // tolerance is there because these decimals are not exact in binary.
    target->setAdvanceOnFixedStep(false);
    engine.step(0.01);
    EXPECT_NEAR(attack.trackTime(), 0.03f, 1e-6f) << "back on the frames";
}

TEST_F(SkeletonAnimationTest, ACompletionCallbackFiresOncePerPlay) {
    SkeletonAnimation* hero = figure();
    engine.step(kSkeletonFrame);
    int completions = 0;
    // Each shot clears the attack track and plays the attack once on it.
    for (int shot = 0; shot < 3; ++shot) {
        // On the first shot the track is still empty, so clearing an unused track has to be
        // accepted as well.
        hero->state().clearTrack(15);
        // The callback is attached to this one play and not to the state. If an earlier shot's
        // callback survived, the count would run ahead of shot + 1.
        hero->state().setAnimation(15, "attack", false).onComplete([&](TrackEntry) { ++completions; });
        engine.runFrames(30, kSkeletonFrame);  // 1.875 s, far past the 0.5 s attack
        EXPECT_EQ(completions, shot + 1);
    }
}

TEST_F(SkeletonAnimationTest, AFigureOnRealTimeRunsWhileGameTimeStands) {
    SkeletonAnimation* paused = figure();
    SkeletonAnimation* menu = figure();
    menu->setUseUnscaledTime(true);
    engine.step(kSkeletonFrame);
    TrackEntry stands = paused->state().setAnimation(0, "attack", false);
    TrackEntry runs = menu->state().setAnimation(0, "attack", false);
    // Both attacks are already set when game time stops. Four frames then give the menu figure
    // 0.25 s of real time and the other figure nothing.
    Time::setTimeScale(0.0f);
    engine.runFrames(4, kSkeletonFrame);
    EXPECT_FLOAT_EQ(stands.trackTime(), 0.0f);
    EXPECT_FLOAT_EQ(runs.trackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, TheFiguresTimeScaleSpeedsItsTracks) {
    SkeletonAnimation* enemy = figure();
    enemy->setTimeScale(2.0f);
    record(*enemy);
    engine.step(kSkeletonFrame);
    enemy->state().setAnimation(0, "attack", false);
    const double startedAt = Time::realtimeSinceStartup();
    // Half a real second is one second for this figure, well past the attack's end. The 0.5 s
    // attack completes after 0.25 s.
    engine.runFrames(8, kSkeletonFrame);
    // Stops the test here if a line is missing, because the next check reads the third one.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(std::stod(lines[2]) - startedAt, 0.25);
    enemy->setTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(enemy->timeScale(), 2.0f);
}

TEST_F(SkeletonAnimationTest, ABoneIsFoundByNameAndPlacedThroughTheTransform) {
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setPosition({10.0f, 5.0f, 0.0f});
    holder->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    auto* target =
        GameObject::create("Figure", &holder->transform())->addComponent<SkeletonAnimation>("Tester");
    // The holder's scale applies to this offset too: (1, 0) becomes (2, 0), which puts the figure
    // at (12, 5). The hand's doubled (1.5, 1) is added to that.
    target->transform().setLocalPosition({1.0f, 0.0f, 0.0f});

    BoneRef hand = target->findBone("hand");
    ASSERT_TRUE(hand.valid());
    EXPECT_EQ(hand.name(), "hand");
    // hand sits at (0.75, 0.5) in the skeleton (body 0.5, 1.0 plus 0.25, -0.5); the holder doubles it.
    EXPECT_EQ(*hand.worldPosition(), (Vec3{13.5f, 6.0f, 0.0f}));
    // Only the skeleton's own x is mirrored, around the figure and not around the holder: 12 - 1.5
    // gives 10.5.
    target->skeleton().setScaleX(-1.0f);  // facing left
    EXPECT_EQ(*hand.worldPosition(), (Vec3{10.5f, 6.0f, 0.0f}));
    // Seen from the holder the mirrored hand is at (0.5, 1) after scaling. A quarter turn makes
    // that (-1, 0.5), so the hand lands at (9, 5.5); the tolerance takes up the rounding of the
    // rotation.
    holder->transform().setRotationZ(90.0f);
    const Vec3 turned = *hand.worldPosition();
    EXPECT_NEAR(turned.x, 10.0f - 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 5.0f + 2.0f - 1.5f, 1e-5f);

    EXPECT_FALSE(target->findBone("tail").valid());
    // New data, or the figure's end, leaves the reference reading invalid.
    target->setSkeletonName("Tester");
    // Setting the very same name counts as new data, so a reference has to be looked up again
    // after it.
    EXPECT_FALSE(hand.valid());
    EXPECT_FALSE(hand.worldPosition());
    BoneRef body = target->findBone("body");
    destroy(&target->gameObject());
    engine.step(kSkeletonFrame);
    EXPECT_FALSE(body.valid());
    EXPECT_EQ(body.name(), "");
}

TEST_F(SkeletonAnimationTest, SkinsAndSlotAttachments) {
    SkeletonAnimation* target = figure();
    Skeleton& skeleton = target->skeleton();
    EXPECT_EQ(skeleton.attachment("weapon"), "sword");
    EXPECT_TRUE(skeleton.setSkin("gold"));
    EXPECT_EQ(skeleton.attachment("weapon"), "sword_gold");
    EXPECT_EQ(skeleton.attachment("body"), "body");  // not in the skin: the setup attachment

    log::Capture capture;
    EXPECT_FALSE(skeleton.setSkin("silver"));
    EXPECT_EQ(skeleton.skinName(), "gold");
    EXPECT_TRUE(capture.contains("Skin not found: silver (skeleton Tester)"));

    // No skin or slot in the data mentions "axe". The slot has to exist, as the refused "shield"
    // shows, but the attachment name is taken as given.
    EXPECT_TRUE(skeleton.setAttachment("weapon", "axe"));
    EXPECT_EQ(skeleton.attachment("weapon"), "axe");
    EXPECT_FALSE(skeleton.setAttachment("shield", "round"));
    // This drops the axe but keeps the skin, so the slot returns to the gold sword and not to the
    // plain one.
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.attachment("weapon"), "sword_gold");
    // An empty name takes the skin off and succeeds, unlike an unknown name, which returns false
    // and keeps the current skin.
    EXPECT_TRUE(skeleton.setSkin(""));
    EXPECT_EQ(skeleton.attachment("weapon"), "sword");
}

TEST_F(SkeletonAnimationTest, AMissingSkeletonGetsADefaultWithAShortIdle) {
    log::Capture capture;
    SkeletonAnimation* ghost = figure("Ghost");
    EXPECT_TRUE(ghost->skeletonData().isDefault);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Skeleton data not found: Ghost"));
    int completions = 0;
    // The default skeleton has an idle that can be played and that completes within the second run
    // below, so code waiting for a completion still goes on.
    ghost->state().setAnimation(0, "idle", false).onComplete([&](TrackEntry) { ++completions; });
    engine.runFrames(16, kSkeletonFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ghost->findBone("aim_taget").valid());
    // An animation the data does not have gives an invalid handle, which the caller can test.
    EXPECT_FALSE(ghost->state().setAnimation(0, "attack", false).valid());
}

TEST_F(SkeletonAnimationTest, InitializeKeepsWhatIsSetUnlessAskedToOverwrite) {
    SkeletonAnimation* target = figure();
    TrackEntry idle = target->state().setAnimation(0, "idle", true);
    target->skeleton().setSkin("gold");
    target->initialize(false);
    EXPECT_TRUE(idle.valid());
    EXPECT_EQ(target->skeleton().skinName(), "gold");
    int ends = 0;
    // The listener is added before the rebuild on purpose: the forced initialize must raise the
    // end of the running idle, and the same listener must hear the later clearTracks as well.
    target->state().onEnd([&](TrackEntry) { ++ends; });
    target->initialize(true);
    EXPECT_FALSE(idle.valid());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(target->skeleton().skinName(), "");
    target->state().setAnimation(0, "attack", false);
    target->state().clearTracks();
    EXPECT_EQ(ends, 2);  // state listeners outlive the rebuild
}

TEST_F(SkeletonAnimationTest, TheInterfaceVariantIsTheSameFigure) {
    auto* graphic = GameObject::create("Panel")->addComponent<SkeletonGraphic>("Tester");
    // Looking up the base type finds the derived component, so code written for SkeletonAnimation
    // also works on a SkeletonGraphic.
    EXPECT_EQ(graphic->gameObject().getComponent<SkeletonAnimation>(), graphic);
    TrackEntry attack = graphic->state().setAnimation(0, "attack", false);
    // A step of zero seconds must not end or replace the play. The eight frames below are then
    // exactly the 0.5 s of the attack.
    graphic->advance(0.0);  // played and applied at once
    EXPECT_TRUE(attack.valid());
    engine.runFrames(8, kSkeletonFrame);
    EXPECT_TRUE(attack.isComplete());
}

// A handle may outlive its figure. It then reads invalid and gives an empty name, so holders can
// keep it and check valid() before use.
TEST_F(SkeletonAnimationTest, TrackHandlesReadInvalidOnceTheFigureIsDestroyed) {
    SkeletonAnimation* target = figure();
    TrackEntry idle = target->state().setAnimation(0, "idle", true);
    destroy(&target->gameObject());
    engine.step(kSkeletonFrame);
    EXPECT_FALSE(idle.valid());
    EXPECT_EQ(idle.animationName(), "");
}

TEST_F(SkeletonAnimationTest, TheStartingAnimationPlaysWhenTheFigureWakes) {
    GameObject* object = GameObject::create("Figure");
    // The starting animation has to be set before the figure wakes, and an inactive object holds
    // that moment back.
    object->setActive(false);  // as a template sets its values before the figure wakes
    auto* looping = object->addComponent<SkeletonAnimation>("Tester");
    looping->setStartingAnimation("idle", true);
    auto* plain = GameObject::create("Plain")->addComponent<SkeletonAnimation>("Tester");
    EXPECT_FALSE(looping->state().getCurrent(0));
    // No engine step follows, so the checks show that the animation is already on track 0 when
    // setActive returns.
    object->setActive(true);
    ASSERT_TRUE(looping->state().getCurrent(0));
    EXPECT_EQ(looping->state().getCurrent(0).animationName(), "idle");
    EXPECT_TRUE(looping->state().getCurrent(0).loop());
    EXPECT_FALSE(plain->state().getCurrent(0));  // none set: nothing plays
}

}  // namespace
}  // namespace engine
