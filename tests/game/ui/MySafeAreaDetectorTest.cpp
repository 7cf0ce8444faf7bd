// Covers the safe-area panel: its anchors span the safe area's height and the full width, once, and a screen
// without height waits.
#include <gtest/gtest.h>

#include "LivePart.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/MySafeAreaDetector.h"

namespace {

using namespace engine::ui;

class MySafeAreaDetectorTest : public engine::ui::testing::UiTest {
protected:
    MySafeAreaDetector* panel() {
        engine::GameObject* object =
            createElement("SafeArea", &canvas()->gameObject(), ElementOptions::stretch());
        return object->addComponent<MySafeAreaDetector>();
    }
};

TEST_F(MySafeAreaDetectorTest, AnchorsFollowTheSafeAreaOnce) {
    engine::Screen::setSize(1080, 2400);
    engine::Screen::setSafeArea({40, 80, 1000, 2200});
    MySafeAreaDetector* detector = panel();
    RectTransform& rect = *detector->m_RectTransform;
    EXPECT_TRUE(detector->m_AppliedSafeArea);
    EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.0f);
    EXPECT_NEAR(rect.anchorMin().y, 0.0333333f, 1e-6f);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 1.0f);  // the full width whatever the area's sides
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
    EXPECT_EQ(detector->lastSafeArea, (engine::ScreenRect{40, 80, 1000, 2200}));

    engine::Screen::setSafeArea({0, 0, 1080, 2400});  // later changes are not followed
    engine.runFrames(2);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
}

TEST_F(MySafeAreaDetectorTest, AScreenWithoutHeightIsAppliedOnceItHasOne) {
    engine::Screen::setSize(1080, 0);
    MySafeAreaDetector* detector = panel();
    EXPECT_FALSE(detector->m_AppliedSafeArea);
    engine::Screen::setSize(1080, 2000);
    engine::Screen::setSafeArea({0, 100, 1080, 1800});
    engine.runFrames(1);
    EXPECT_TRUE(detector->m_AppliedSafeArea);
    EXPECT_FLOAT_EQ(gameui::live(detector->m_RectTransform).anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(gameui::live(detector->m_RectTransform).anchorMax().y, 0.95f);
}

}  // namespace
