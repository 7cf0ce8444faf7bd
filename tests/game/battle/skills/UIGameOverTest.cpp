// Covers the game-over panel: the caption first, the actions half a second later shrinking from three
// times their size, one instance across copies, and the buttons that only hide it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/skills/UIGameOver.h"
#include "game/database/GameRulesFixture.h"
#include "game/templates/BuiltInResources.h"

namespace {

// The panel needs only an engine with input and UI here, no home scene, so the tests step the
// engine themselves.
class UIGameOverTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        BuiltInResources::Register(engine.resources());
    }
    // Steps of 0.02 s. The small slack absorbs rounding in the running sum, so 0.48 s is 24 steps
    // and not sometimes 25.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02)
            engine.step(0.02);
    }

    // Declared before input and ui, which take a reference to it: members are built in this order
    // and destroyed in reverse.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
};

TEST_F(UIGameOverTest, TheCaptionComesFirstThenTheActionsShrinkIn) {
    UIGameOver* panel = UIGameOver::getInstance();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->txtGameOver->activeSelf());
    EXPECT_FALSE(panel->layoutAction->activeSelf());
    EXPECT_EQ(panel->gameObject().name(), "UIGameOver");
    // The two runs stop at 0.48 s and 0.52 s, one step either side of the half-second switch from
    // caption to actions.
    run(0.48);
    EXPECT_FALSE(panel->layoutAction->activeSelf());
    run(0.04);
    EXPECT_TRUE(panel->layoutAction->activeSelf());
    EXPECT_FALSE(panel->txtGameOver->activeSelf());
    // Barely on screen yet, the actions must still be well above normal size; 0.12 s later they
    // have settled at exactly 1.
    EXPECT_GT(panel->layoutAction->transform().localScale().x, 1.5f);
    run(0.12);
    EXPECT_FLOAT_EQ(panel->layoutAction->transform().localScale().x, 1.0f);

    panel->OnClickReplay();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIGameOverTest, ASecondCopyDestroysItself) {
    UIGameOver* panel = UIGameOver::getInstance();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    engine.step(0.02);
    EXPECT_EQ(UIGameOver::getInstance(), panel);
    engine::GameObject* copy = engine.resources().instantiate(UIGameOver::kTemplatePath);
    ASSERT_NE(copy, nullptr);
    // The handle turns false once the object is destroyed, whereas the raw pointer could not be
    // tested after the step.
    const engine::Handle<engine::GameObject> handle(copy);
    copy->setActive(true);
    engine.step(0.02);
    EXPECT_FALSE(handle) << "the copy is gone";
    EXPECT_EQ(UIGameOver::getInstance(), panel);
}

}  // namespace
