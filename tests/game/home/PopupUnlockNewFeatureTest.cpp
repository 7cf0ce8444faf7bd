// Covers the new-feature popup: the animation over the greyed icon, then the title, name and tap line in
// a headless screenshot; the icon's flight to its home button, and the close by tap or back key.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/PopupUnlockNewFeature.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

namespace fs = std::filesystem;

// Opens the new-feature popup over a loaded home scene and follows it stage by stage, moving
// engine time on with run(). The first test checks what stays hidden until the animation ends,
// then counts screenshot pixels inside the boxes of the popup's parts. The second goes on from a
// finished animation: one tap sends the icon off, the next closes, and a second popup is closed by
// key. The order matters, as a tap before the animation's end is expected to change nothing.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class PopupUnlockNewFeatureTest : public hometest::HomeSceneFixture {
protected:
    // The scene must be loaded before its Instance() is read. A failed ASSERT here keeps the test
    // body from running, so the tests use home unchecked.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
    }
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // How many pixels of a box (centre and size in screen points, y from the top) differ from its mean
    // colour by a clear margin: a picture or a text, not a flat area.
    static int detailIn(const engine::Image& image, engine::Vec2 centre, engine::Vec2 size) {
        // Two passes over the same box: the first finds the mean of red + green + blue (0 to 765,
        // alpha left out), the second counts pixels more than 90 away from it. For a box half
        // white (765) and half black (0) the mean is 382 and every pixel counts; a flat box gives
        // 0.
        int64_t sum = 0;
        int n = 0;
        const auto luma = [](uint32_t rgba) {
            return static_cast<int>((rgba >> 24) & 0xFF) + static_cast<int>((rgba >> 16) & 0xFF) +
                   static_cast<int>((rgba >> 8) & 0xFF);
        };
        const int x0 = static_cast<int>(centre.x - size.x / 2), x1 = static_cast<int>(centre.x + size.x / 2);
        const int y0 = static_cast<int>(centre.y - size.y / 2), y1 = static_cast<int>(centre.y + size.y / 2);
        // A box may reach past the picture's edge; both passes skip those pixels, so at() is asked
        // only for pixels the image has.
        const auto inside = [&image](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width && y < image.height;
        };
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (!inside(x, y)) continue;
                sum += luma(image.at(x, y));
                ++n;
            }
        // A box wholly outside the image leaves n at 0; the mean is then set to 0 instead of
        // dividing by zero.
        const int64_t mean = n > 0 ? sum / n : 0;
        int detail = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                detail += inside(x, y) && std::abs(luma(image.at(x, y)) - mean) > 90 ? 1 : 0;
        return detail;
    }

    engine::ui::UiDriver driver{engine, input};
    SceneHome* home = nullptr;
};

TEST_F(PopupUnlockNewFeatureTest, TheAnimationRevealsTheTitleAndNameOverTheIcon) {
    PopupUnlockNewFeature* popup = PopupUnlockNewFeature::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(GameFeature::BattlePass);
    run(0.1);
    EXPECT_FALSE(shown(popup->m_Title));
    EXPECT_FALSE(popup->m_LbFeatureName->gameObject().activeSelf());
    EXPECT_FALSE(shown(popup->m_LbTapToContinue));
    EXPECT_EQ(popup->m_ImgIconFeature->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(popup->m_ImgIconFeature->sprite(), "Images/GameFeatureIcon/icFeature_BattlePass");
    EXPECT_EQ(popup->m_LbFeatureName->text(), GameFeaturesUtils::GetFeatureName(GameFeature::BattlePass));
    driver.click("PopupUnlockNewFeature");  // a tap before the end does nothing
    EXPECT_FALSE(popup->IsUnlockFinished());

    run(1.6);
    ASSERT_TRUE(popup->IsUnlockFinished());
    EXPECT_TRUE(shown(popup->m_Title));
    EXPECT_TRUE(popup->m_LbFeatureName->gameObject().activeInHierarchy());
    EXPECT_TRUE(shown(popup->m_LbTapToContinue));
    EXPECT_EQ(popup->m_ImgIconFeature->color(), engine::Color::white());

    const fs::path file = fs::path(::testing::TempDir()) / "popup-unlock-new-feature.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, file, kWidth, kHeight, error)) << error;
    const std::optional<engine::Image> image = engine::readImage(file, error);
    ASSERT_TRUE(image) << error;
    for (const char* part : {"Title", "ImgIconFeature", "LbFeatureName"}) {
        engine::GameObject* object = driver.find(part);
        ASSERT_NE(object, nullptr) << part;
        // Screen pixels from the bottom; the picture's rows from the top.
        const engine::ui::Rect box = engine::ui::ensureRect(*object).screenRect();
        // The flip needs the height the screenshot was made with: a box at y 400 and 40 high has
        // its centre at 640 - 420 = 220 from the top.
        const engine::Vec2 centre{box.x + box.width / 2,
                                  static_cast<float>(kHeight) - (box.y + box.height / 2)};
        EXPECT_GT(detailIn(*image, centre, {box.width, box.height}), 30) << part << " is drawn";
    }
}

TEST_F(PopupUnlockNewFeatureTest, ATapFliesTheIconToItsHomeButtonAndTheNextOrTheBackKeyCloses) {
    PopupUnlockNewFeature* popup = PopupUnlockNewFeature::getInstance();
    popup->Show(GameFeature::Loadout);
    run(1.6);
    engine::ui::RectTransform& icon = engine::ui::ensureRect(popup->m_ImgIconFeature->gameObject());
    // A copy, since icon is a reference and gives the new position after the flight.
    const engine::Vec2 start = icon.anchoredPosition();
    ASSERT_TRUE(driver.click("PopupUnlockNewFeature"));
    EXPECT_FALSE(shown(popup->m_Title));
    EXPECT_FALSE(shown(popup->m_LbTapToContinue));
    run(1.1);
    const engine::Vec2 moved = icon.anchoredPosition();
    EXPECT_NE(moved, start);
    const engine::ui::RectTransform& button = engine::ui::ensureRect(home->m_BtnLoadout->gameObject());
    // The icon must end at the button's size, to within half a unit; its position need only have
    // changed.
    EXPECT_NEAR(icon.size().x, button.size().x, 0.5f);
    EXPECT_NEAR(icon.size().y, button.size().y, 0.5f);
    // This tap closes the popup, so icon and the old popup pointer must not be used after it.
    ASSERT_TRUE(driver.click("PopupUnlockNewFeature"));
    run(0.1);
    EXPECT_EQ(PopupUnlockNewFeature::Instance(), nullptr);
    EXPECT_EQ(home->GetPopupCount(), 0);

    // Instance() has just given null, yet getInstance() returns a popup to show: a check that the
    // popup is closed has to use Instance().
    popup = PopupUnlockNewFeature::getInstance();
    popup->Show(GameFeature::Relic);
    // The key comes 0.1 s after Show, a moment at which the first test still finds the animation
    // unfinished, so the back key does not wait for the end as a tap does.
    run(0.1);
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_EQ(PopupUnlockNewFeature::Instance(), nullptr);
}

}  // namespace
