// Covers the self-starting skeletal animation: a start animation then a looping one, or either alone, on
// both figures; at the first frame, or at every enable when asked.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationTestPackage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/ui/AutoLoopAnim.h"

namespace {

// Builds a hero with a world figure and a UI figure of one skeleton, lets the component choose the
// animation from its flags, and reads track 0 to see what plays. Each test calls element() with
// its flags and then steps the engine, because without restartOnEnable the first play waits for a
// frame. The figure pointers follow the newest hero, so checks must come before the next element()
// call.
constexpr double kLoopFrame = 1.0 / 16.0;

class AutoLoopAnimTest : public ::testing::Test {
protected:
    // The skeleton has to be written before element() runs, since the figures are created from its
    // name.
    AutoLoopAnimTest() {
        engine::log::setStderrEnabled(false);
        package.writeSkeleton("Tester", animation_test::kTesterSkeleton);
    }
    ~AutoLoopAnimTest() override { engine::log::setStderrEnabled(true); }

    // An element with both figures and the component, set up before it wakes.
    AutoLoopAnim* element(bool playBoth, bool onlyStart, bool onlyIdle, bool restartOnEnable) {
        engine::GameObject* object = engine::GameObject::create("Hero");
        // Inactive until every flag is set, so that the enable at the end sees the final setup.
        object->setActive(false);
        world = object->addComponent<engine::SkeletonAnimation>("Tester");
        ui = engine::GameObject::create("HeroUi", &object->transform())
                 ->addComponent<engine::SkeletonGraphic>("Tester");
        auto* anim = object->addComponent<AutoLoopAnim>();
        anim->skeletonAnimation = world;
        anim->skeletonGraphic = ui;
        anim->anim_start = "attack";
        anim->anim_loop = "idle";
        anim->playBoth = playBoth;
        anim->onlyPlayStart = onlyStart;
        anim->onlyPlayIdle = onlyIdle;
        anim->restartOnEnable = restartOnEnable;
        object->setActive(true);
        return anim;
    }
    static std::string current(const engine::SkeletonAnimation& figure) {
        return figure.state().getCurrent(0).animationName();
    }

    // Members are destroyed in reverse order, so the engine goes before the package its figures
    // were loaded from.
    animation_test::TempPackage package;
    engine::Engine engine;
    engine::SkeletonAnimation* world = nullptr;
    engine::SkeletonGraphic* ui = nullptr;
};

TEST_F(AutoLoopAnimTest, PlaysTheStartThenLoopsOnBothFigures) {
    element(true, false, false, false);
    engine.step(kLoopFrame);
    EXPECT_EQ(current(*world), "attack");
    EXPECT_EQ(current(*ui), "attack");
    // 12 frames of 1/16 s are 0.75 s.
    engine.runFrames(12, kLoopFrame);  // past the 0.5 s start
    EXPECT_EQ(current(*world), "idle");
    EXPECT_TRUE(world->state().getCurrent(0).loop());
    EXPECT_EQ(current(*ui), "idle");
}

TEST_F(AutoLoopAnimTest, OnlyOneOfThemWhenAsked) {
    // The last case sets both flags: the start animation wins and does not loop.
    struct Case {
        bool onlyStart, onlyIdle;
        std::string playing;
        bool loop;
    } cases[] = {{true, false, "attack", false}, {false, true, "idle", true}, {true, true, "attack", false}};
    for (const Case& c : cases) {
        element(false, c.onlyStart, c.onlyIdle, false);
        engine.step(kLoopFrame);
        EXPECT_EQ(current(*world), c.playing);
        EXPECT_EQ(world->state().getCurrent(0).loop(), c.loop);
    }
    // With playBoth and both single flags off, track 0 stays without an entry.
    element(false, false, false, false);
    engine.step(kLoopFrame);
    EXPECT_FALSE(world->state().getCurrent(0));  // nothing to play
}

TEST_F(AutoLoopAnimTest, RestartsOnEveryEnableWhenAsked) {
    AutoLoopAnim* anim = element(true, false, false, true);
    engine.runFrames(12, kLoopFrame);
    EXPECT_EQ(current(*world), "idle");
    anim->gameObject().setActive(false);
    anim->gameObject().setActive(true);
    // No frame is stepped between the enable and this check, so the restart happens within
    // setActive itself.
    EXPECT_EQ(current(*world), "attack");

    // From here the world pointer means this second hero, no longer the one above.
    AutoLoopAnim* once = element(true, false, false, false);
    engine.runFrames(12, kLoopFrame);
    once->gameObject().setActive(false);
    once->gameObject().setActive(true);
    // The start animation is not played again, as this hero has already started once and
    // restartOnEnable is off.
    EXPECT_EQ(current(*world), "idle");
    once->PlayAnim();  // the loading screen restarts it
    EXPECT_EQ(current(*world), "attack");
}

}  // namespace
