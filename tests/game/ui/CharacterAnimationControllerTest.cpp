// Covers the character animation layer over a real animator: plays that do not restart the current state
// (letter case ignored), replays from the start, the attack routine that ends with its state or when another
// takes over, and actions raised by clip events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationTestPackage.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/ui/CharacterAnimationController.h"

namespace {

// Drives a real animator, built from a small JSON state table, through the controller and compares
// what both report. The fixture writes the table to a temporary package, puts animator and
// controller on one object and runs one frame before each test body. Tests then alternate
// controller calls with fixed frames, since clip time and routines move on only in an engine step.
// The frame is 1/16 s because binary floating point holds that exactly: four frames are 0.25 s and
// eight are 0.5 s, with no rounding in the frame counts.
constexpr double kAnimationFrame = 1.0 / 16.0;

const char* const kHero = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "duration": 1.0, "loop": true},
    {"name": "Run", "duration": 1.0, "loop": true},
    {"name": "Attack", "duration": 0.5, "next": "Idle",
     "events": [{"name": "InvokeAction", "time": 0.25, "string": "hit"}, {"name": "sound", "time": 0.25}]}
  ]
})";

class CharacterAnimationControllerTest : public ::testing::Test {
protected:
    // The animator goes on the object before Initialize(), which looks for it there. The package
    // is declared ahead of the engine, so its files outlive every engine object that came from
    // them.
    CharacterAnimationControllerTest() {
        engine::log::setStderrEnabled(false);
        package.writeAnimator("Hero", kHero);
        engine::GameObject* hero = engine::GameObject::create("Hero");
        animator = hero->addComponent<engine::Animator>("Hero");
        controller = hero->addComponent<CharacterAnimationController>();
        controller->Initialize();
        engine.step(kAnimationFrame);
    }
    ~CharacterAnimationControllerTest() override { engine::log::setStderrEnabled(true); }

    float normalized() const { return controller->GetCurrentAnimatorStateInfo().normalizedTime; }
    std::string playing() const { return controller->GetCurrentAnimatorStateInfo().name; }

    animation_test::TempPackage package;
    engine::Engine engine;
    engine::Animator* animator = nullptr;
    CharacterAnimationController* controller = nullptr;
};

TEST_F(CharacterAnimationControllerTest, PlayingTheCurrentStateAgainChangesNothing) {
    EXPECT_EQ(controller->animator(), animator);
    controller->PlayAnim("Run");
    EXPECT_EQ(playing(), "Run");
    engine.runFrames(4, kAnimationFrame);
    controller->PlayAnim("Run");
    controller->PlayAnim("rUN");  // the same name in other letters: still the current state
    // The name keeps the spelling of the first call; "rUN" does not overwrite it.
    EXPECT_EQ(controller->currentState, "Run");
    // Four frames of 1/16 s in a 1 s clip give 0.25. A restart by either repeated call would show
    // 0 here.
    EXPECT_FLOAT_EQ(normalized(), 0.25f);
    controller->PlayAnim("Idle");
    EXPECT_EQ(playing(), "Idle");
    EXPECT_EQ(controller->currentState, "Idle");
}

TEST_F(CharacterAnimationControllerTest, ResetReplaysTheStateFromItsStart) {
    controller->PlayAnim("Run");
    engine.runFrames(8, kAnimationFrame);
    EXPECT_FLOAT_EQ(normalized(), 0.5f);
    // PlayAnim("Run") would leave the clip at 0.5, as Run is already current; this call rewinds it
    // at once, without a step.
    controller->ResetAnimationState("Run");
    EXPECT_FLOAT_EQ(normalized(), 0.0f);
    EXPECT_EQ(controller->currentState, "Run");
}

TEST_F(CharacterAnimationControllerTest, AttackRoutineRunsUntilItsStateHasPlayedOnce) {
    controller->startRoutine(controller->PlayAttackAnimationTillEnd("Attack"));
    EXPECT_EQ(playing(), "Attack");
    int frames = 0;
    // The limit of 40 frames turns a routine that never ends into a failed count instead of a
    // hang.
    while (controller->runningRoutines() > 0 && frames < 40) {
        engine.step(kAnimationFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 8);  // 0.5 s of frames of 1/16 s
    EXPECT_EQ(controller->currentState, "Attack");
}

TEST_F(CharacterAnimationControllerTest, AttackRoutineEndsWhenAnotherStateTakesOver) {
    controller->startRoutine(controller->PlayAttackAnimationTillEnd("Attack"));
    // Two frames are 0.125 s of the 0.5 s attack, so the routine is still waiting.
    engine.runFrames(2, kAnimationFrame);
    EXPECT_EQ(controller->runningRoutines(), 1u);
    controller->PlayAnim("Run");
    // The routine notices the new state only when it is next resumed, hence the extra frame.
    engine.step(kAnimationFrame);
    EXPECT_EQ(controller->runningRoutines(), 0u);
}

TEST_F(CharacterAnimationControllerTest, ClipEventsRunTheLatestActionOfTheirName) {
    std::vector<std::string> ran;
    controller->AddAction("hit", [&] { ran.push_back("first"); });
    controller->AddAction("hit", [&] { ran.push_back("second"); });
    controller->InvokeAction("miss");  // no action of that name
    controller->PlayAnim("Attack");
    // Eight frames cover the whole 0.5 s clip once, so the event passes a single time and the list
    // holds one entry.
    engine.runFrames(8, kAnimationFrame);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    auto* bare = engine::GameObject::create("Bare")->addComponent<CharacterAnimationController>();
    bare->Initialize();  // no animator on its element
    bare->PlayAnim("Run");
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo().name, "");
}

}  // namespace
