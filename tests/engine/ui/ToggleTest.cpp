// Toggles: flipping by tap and code, the check mark, listeners, and exclusive groups with and without
// switching off.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

// Drives toggles through taps and setters and compares what their listeners reported, in order.
// The helper builds a toggle with a check mark and subscribes it to one shared list of strings;
// tests then tap at the position they gave it. The group test steps the engine before its first
// tap, so that the group has started.
class ToggleTest : public testing::UiTest {
protected:
    Toggle* toggle(const char* name, Vec2 at) {
        // The element is anchored to the canvas corner with its pivot at the middle, so `at` is
        // its centre and also the point to tap.
        GameObject* object =
            createElement(name, &canvas()->gameObject(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, at, {60, 60}});
        object->addComponent<Image>();
        auto* t = object->addComponent<Toggle>();
        t->setGraphic(createImage("Check", object, ElementOptions::stretch()));
        t->onValueChanged().addListener(
            [this, name](bool on) { heard.push_back(std::string(name) + (on ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> heard;
};

TEST_F(ToggleTest, TapFlipsItAndShowsTheCheckMark) {
    Toggle* t = toggle("Sound", {100, 100});
    const Graphic* check = t->graphic();
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->enabled());
    driver.clickAt({100, 100});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(check->enabled());
    driver.clickAt({100, 100});
    EXPECT_FALSE(t->isOn());
    // This change must stay out of `heard`, and it leaves the toggle on for the non-interactable
    // tap below.
    t->setIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"Sound on", "Sound off"}));
    t->setInteractable(false);
    driver.clickAt({100, 100});
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto* group = createElement("Tabs", &canvas()->gameObject())->addComponent<ToggleGroup>();
    Toggle* a = toggle("A", {100, 100});
    Toggle* b = toggle("B", {200, 100});
    a->setGroup(group);
    b->setGroup(group);
    engine.step(1.0 / 60.0);  // the group starts: one toggle goes on
    EXPECT_TRUE(a->isOn());
    heard.clear();
    driver.clickAt({200, 100});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "B on"}));
    driver.clickAt({200, 100});  // the only one on cannot switch off
    EXPECT_TRUE(b->isOn());

    group->setAllowSwitchOff(true);
    driver.clickAt({200, 100});
    EXPECT_FALSE(group->anyTogglesOn());
}

}  // namespace
}  // namespace engine::ui
