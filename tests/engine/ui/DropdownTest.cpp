// Drop-downs: options and the caption, the value and its listeners, opening the list above everything,
// choosing an item, and closing by a tap elsewhere.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"

namespace engine::ui {
namespace {

// Plays taps on a drop-down with three options and checks its value, caption, open state and the
// changes its listener heard. SetUp() builds the control, and each test acts through the driver or
// the setters and compares heard with the changes expected.
class DropdownTest : public testing::UiTest {
protected:
    // The listener is added after the options, so heard starts empty whatever filling them does.
    void SetUp() override {
        Canvas* root = canvas("Settings", 10);
        createCanvas("Above", {50})->gameObject().setActive(true);
        GameObject* object =
            createElement("Fps", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {300, 50}));
        object->addComponent<Image>();
        dropdown = object->addComponent<Dropdown>();
        dropdown->setCaptionText(createText("Label", object, "", ElementOptions::stretch()));
        dropdown->addOptions(std::vector<std::string>{"30 FPS", "60 FPS", "120 FPS"});
        dropdown->onValueChanged().addListener([this](int32_t v) { heard.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int32_t> heard;
};

// With three options 7 is clamped to index 2. The silent set to 0 is not heard, and neither is
// setValue(0) after it, since the value is already 0.
TEST_F(DropdownTest, ValueIsClampedAndShownInTheCaption) {
    EXPECT_EQ(driver.text("Fps"), "30 FPS");
    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(driver.text("Fps"), "120 FPS");
    dropdown->setValueWithoutNotify(0);
    dropdown->setValue(0);
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(driver.text("Fps"), "");
}

TEST_F(DropdownTest, TapOpensTheListAndChoosingAnItemClosesIt) {
    EXPECT_TRUE(driver.click("Fps"));
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_EQ(driver.text("Item 1: 60 FPS"), "60 FPS");
    EXPECT_TRUE(driver.click("Item 1: 60 FPS"));  // on top of the other canvas
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(heard, (std::vector<int32_t>{1}));
    // The list counts as closed at once; its items are looked for after a further frame.
    driver.frames(1);
    EXPECT_EQ(driver.find("Item 1: 60 FPS"), nullptr);
}

TEST_F(DropdownTest, TapElsewhereClosesTheListWithoutChoosing) {
    driver.click("Fps");
    // This corner lies far from the centred 300 x 50 control.
    driver.clickAt({5, 5});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine::ui
