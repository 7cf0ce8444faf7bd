// Interface tweens: anchored position and group alpha reach their ends, ease linearly when asked, stop when
// their component is killed by target or destroyed.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

class UiTweensTest : public testing::UiTest {
protected:
    RectTransform& element() {
        return *rectOf(
            *createElement("Panel", &canvas()->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {10, 10})));
    }
};

TEST_F(UiTweensTest, AnchoredPositionAndAlphaReachTheirEnds) {
    RectTransform& rect = element();
    auto* group = rect.gameObject().addComponent<CanvasGroup>();
    DOAnchorPos(rect, {100.0f, -50.0f}, 0.5f).setEase(Ease::Linear);
    DOFade(*group, 0.0f, 0.5f).setEase(Ease::Linear);
    driver.frames(16);  // the tweens move from the frame after they were made
    EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, 5.0f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    driver.frames(20);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{100.0f, -50.0f}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiTweensTest, KilledOrDestroyedTargetsStopTheirTweens) {
    RectTransform& rect = element();
    Image* image = rect.gameObject().addComponent<Image>();
    DOSizeDelta(rect, {500.0f, 500.0f}, 1.0f);
    DOColor(*image, Color::red(), 1.0f);
    driver.frames(5);
    EXPECT_EQ(DOKill(rect), 1);
    const Vec2 stopped = rect.sizeDelta();
    driver.frames(5);
    EXPECT_EQ(rect.sizeDelta(), stopped);
    destroy(&rect.gameObject());
    driver.frames(80);  // the colour tween ends quietly with its image gone
}

}  // namespace
}  // namespace engine::ui
