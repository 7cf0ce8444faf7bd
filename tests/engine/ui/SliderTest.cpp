// Sliders: clamping and whole numbers, listeners only on change, the fill and handle following the value,
// and setting the value by pressing and dragging along the track.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

class SliderTest : public testing::UiTest {
protected:
    void SetUp() override {
        GameObject* object = createElement("Volume", &canvas()->gameObject(),
                                           ElementOptions::at({0, 0}, {100, 100}, {400, 40}));
        object->addComponent<Image>();
        slider = object->addComponent<Slider>();
        GameObject* area = createElement("Fill Area", object, ElementOptions::stretch());
        fill = &createImage("Fill", area, ElementOptions::stretch())->rectTransform();
        slider->setFillRect(fill);
        slider->onValueChanged().addListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedAndReportedOnChange) {
    slider->setRange(0.0f, 10.0f);
    slider->setValue(12.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->setValue(10.0f);
    slider->setWholeNumbers(true);
    slider->setValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    slider->setValueWithoutNotify(5.0f);
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 3.0f}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    driver.press({200, 120});  // a quarter along the 400-unit track from x = 100
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    driver.moveTo({400, 120});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    driver.moveTo({900, 120});
    driver.release({900, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

    slider->setDirection(Slider::Direction::RightToLeft);
    driver.clickAt({200, 120});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
