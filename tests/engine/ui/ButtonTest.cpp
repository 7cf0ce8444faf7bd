// Buttons: clicks from taps and from code, the interactable switch, the press and release state and the
// tint of each state.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

// Puts one button on the fixture's canvas and works it both through the driver's simulated touches
// and through press() from code. A listener added in SetUp counts clicks, so a test compares that
// count with the taps and presses that ought to get through, while tint() reads the colour that
// the current state gives the target graphic.
class ButtonTest : public testing::UiTest {
protected:
    void SetUp() override {
        button = createButton("Play", &canvas()->gameObject(),
                              ElementOptions::at({0.5f, 0.5f}, {}, {200, 80}), "PLAY");
        button->onClick().addListener([this] { ++clicks; });
    }
    Color tint() const { return button->targetGraphic()->tint(); }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapAndPressFromCodeRaiseTheClick) {
    EXPECT_TRUE(driver.click("Play"));
    EXPECT_TRUE(button->press());
    button->onClick().invoke();  // listeners can be raised directly, as a template binding would
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(driver.text("Play"), "PLAY");
}

TEST_F(ButtonTest, ListenersAreAddedAndRemovedById) {
    int other = 0;
    const int id = button->onClick().addListener([&] { ++other; });
    button->press();
    button->onClick().removeListener(id);
    button->press();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 2);
    // This drops the listener from SetUp as well, so clicks stays at 2.
    button->onClick().removeAllListeners();
    button->press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NotInteractableOrInactiveButtonsIgnoreTapsAndPresses) {
    button->setInteractable(false);
    driver.click("Play");
    EXPECT_FALSE(button->press());
    EXPECT_EQ(tint(), button->colors().disabled);
    // Switched back on first, so that the refusal below comes from the inactive object alone.
    button->setInteractable(true);
    button->gameObject().setActive(false);
    EXPECT_FALSE(button->press());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressedStateTintsTheGraphicUntilRelease) {
    EXPECT_EQ(tint(), button->colors().normal);
    driver.press({320, 640});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(tint(), button->colors().pressed);
    // Release doesn't lead back to the normal state: the button stays selected. Turning the
    // transition off then returns the tint to white.
    driver.release({320, 640});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->state(), Selectable::State::Selected);
    button->setTransition(Selectable::Transition::None);
    EXPECT_EQ(tint(), Color::white());
}

}  // namespace
}  // namespace engine::ui
