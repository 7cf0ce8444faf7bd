// Joysticks: values from a drag, clamped at the rim, the dead zone, fixed and floating bases, the dynamic
// base following the finger, and release and reset.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace engine::ui {
namespace {

class JoystickTest : public testing::UiTest {
protected:
    void SetUp() override {
        // A 400 x 400 touch area at the lower left; the 200-wide base rests at (200, 200).
        GameObject* area = createElement("MoveStick", &canvas()->gameObject(),
                                         ElementOptions::at({0, 0}, {0, 0}, {400, 400}));
        area->addComponent<Image>()->setColor(Color::clear());
        stick = area->addComponent<Joystick>();
        Image* base = createImage("Base", area, ElementOptions::at({0, 0}, {200, 200}, {200, 200}));
        base->rectTransform().setPivot({0.5f, 0.5f});
        base->rectTransform().setAnchoredPosition({200, 200});
        base->setRaycastTarget(false);
        Image* handle =
            createImage("Handle", &base->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {60, 60}));
        handle->setRaycastTarget(false);
        stick->setBase(&base->rectTransform());
        stick->setHandle(&handle->rectTransform());
        stick->onTouchStart().addListener([this] { ++starts; });
        stick->onTouchEnd().addListener([this] { ++ends; });
    }
    Vec2 basePosition() const { return stick->base()->anchoredPosition(); }
    Joystick* stick = nullptr;
    int starts = 0;
    int ends = 0;
};

TEST_F(JoystickTest, FixedStickGivesDirectionsClampedAtTheRim) {
    stick->setKind(Joystick::Kind::Fixed);
    driver.press({200, 200});
    EXPECT_EQ(starts, 1);
    driver.moveTo({250, 200});
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->vertical(), 0.0f, 1e-4f);
    driver.moveTo({200 + 300, 200 + 400});
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-4f);
    EXPECT_NEAR(stick->vertical(), 0.8f, 1e-4f);
    EXPECT_NEAR(stick->handle()->anchoredPosition().x, 60.0f, 1e-3f);
    driver.release({500, 600});
    EXPECT_EQ(stick->direction(), (Vec2{}));
    EXPECT_EQ(stick->handle()->anchoredPosition(), (Vec2{}));
    EXPECT_EQ(ends, 1);
}

TEST_F(JoystickTest, FloatingBaseJumpsToThePressAndGoesBackOnRelease) {
    driver.press({100, 300});
    EXPECT_EQ(basePosition(), (Vec2{100, 300}));
    driver.moveTo({100, 250});
    EXPECT_NEAR(stick->vertical(), -0.5f, 1e-4f);
    driver.release({100, 250});
    EXPECT_EQ(basePosition(), (Vec2{200, 200}));
}

TEST_F(JoystickTest, DynamicBaseFollowsAFingerPastTheRim) {
    stick->setKind(Joystick::Kind::Dynamic);
    driver.press({200, 200});
    driver.moveTo({450, 200});  // 250 from the centre, 150 past the rim
    EXPECT_NEAR(basePosition().x, 350.0f, 1e-3f);
    EXPECT_NEAR(stick->horizontal(), 1.0f, 1e-4f);
}

TEST_F(JoystickTest, DeadZoneAndReleaseFromCode) {
    stick->setDeadZone(0.2f);
    driver.press({200, 200});
    driver.moveTo({210, 200});  // under the dead zone (and under the drag threshold, which a stick ignores)
    EXPECT_EQ(stick->direction(), (Vec2{}));
    driver.moveTo({205, 200});
    EXPECT_NEAR(stick->handle()->anchoredPosition().x, 5.0f, 1e-3f);
    driver.moveTo({260, 200});
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-4f);
    stick->release();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(ends, 1);
    stick->release();  // not held: nothing more
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace engine::ui
