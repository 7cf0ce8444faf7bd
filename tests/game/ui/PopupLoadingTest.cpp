// Covers the busy overlay's timings in real time (also at time scale 0): a short wait blocks input without
// a spinner, back-to-back waits leave no gap, the first of two shows reveals the spinner; input under the
// overlay is not delivered; a screenshot shows the spinner box and its message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupLoading.h"

namespace {

class PopupLoadingTest : public gameui::GameUiTest {
protected:
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        GameUiTest::TearDown();
    }

    static PopupLoading* overlay() { return PopupLoading::getInstance(); }

    // Runs `seconds` of 60 Hz frames; `each` sees every frame's state after it ran.
    void runWatching(double seconds, const std::function<void()>& each) {
        const auto frameCount = static_cast<int64_t>(seconds * 60.0 + 0.5);
        for (int64_t i = 0; i < frameCount; ++i) {
            engine.runFrames(1);
            each();
        }
    }
};

TEST_F(PopupLoadingTest, TimingsHoldInRealTimeAtEveryTimeScale) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::setTimeScale(scale);

        // Show then hide within 0.1 s: input is blocked about 0.2 s more, no spinner is ever seen.
        PopupLoading::Show("short");
        EXPECT_TRUE(overlay()->IsShowing());
        bool spinnerSeen = false;
        runWatching(0.1, [&] { spinnerSeen |= overlay()->IsVisible(); });
        PopupLoading::Hide();
        runWatching(0.17, [&] { spinnerSeen |= overlay()->IsVisible(); });
        EXPECT_TRUE(overlay()->IsShowing());
        runWatching(0.05, [&] { spinnerSeen |= overlay()->IsVisible(); });
        EXPECT_FALSE(overlay()->IsShowing());
        runWatching(1.0, [&] { spinnerSeen |= overlay()->IsVisible(); });
        EXPECT_FALSE(spinnerSeen);
        EXPECT_TRUE(overlay()->gameObject().activeSelf());  // a hide leaves the object itself active

        // Hide then show within 0.2 s: the overlay stays up without a gap.
        PopupLoading::Show("long");
        run(0.6);
        EXPECT_TRUE(overlay()->IsVisible());
        PopupLoading::Hide();
        bool gap = false;
        runWatching(0.15, [&] { gap |= !overlay()->IsShowing(); });
        PopupLoading::Show("next");
        runWatching(0.5, [&] { gap |= !overlay()->IsShowing(); });
        EXPECT_FALSE(gap);
        PopupLoading::Hide();
        run(0.3);
        EXPECT_FALSE(overlay()->IsShowing());

        // Two shows 0.3 s apart: the second message, the spinner 0.5 s after the first.
        PopupLoading::Show("first");
        run(0.3);
        PopupLoading::Show("second");
        EXPECT_EQ(overlay()->Message(), "second");
        run(0.15);
        EXPECT_FALSE(overlay()->IsVisible());
        run(0.07);
        EXPECT_TRUE(overlay()->IsVisible());
        PopupLoading::Hide();
        run(0.3);
    }
}

TEST_F(PopupLoadingTest, ShowWithDelayHidesByItself) {
    PopupLoading::ShowWithDelay("saving", 0.5f);
    run(0.6);
    EXPECT_TRUE(overlay()->IsShowing());
    run(0.15);
    EXPECT_FALSE(overlay()->IsShowing());
}

TEST_F(PopupLoadingTest, APressUnderTheOverlayIsNotDeliveredWhileItBlocks) {
    engine::ui::Canvas* screen = engine::ui::createCanvas("Screen");
    engine::ui::Button* button =
        engine::ui::createButton("BtnPlay", &screen->gameObject(),
                                 engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {200, 100}), "Play");
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    run(0.1);
    ASSERT_TRUE(driver.click("BtnPlay"));
    EXPECT_EQ(clicks, 1);

    PopupLoading::Show("wait");
    EXPECT_FALSE(driver.click("BtnPlay"));  // the press lands on the transparent layer at once
    run(0.6);
    EXPECT_FALSE(driver.click("BtnPlay"));
    EXPECT_EQ(clicks, 1);
    PopupLoading::Hide();
    run(0.25);
    EXPECT_TRUE(driver.click("BtnPlay"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopupLoadingTest, ScreenshotShowsTheSpinnerBoxAndItsMessage) {
    PopupLoading::Show("Loading...");
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-loading.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    EXPECT_EQ(rgb(20, 20), rgb(20, 1260));        // the layer itself is unseen
    EXPECT_NE(rgb(320 - 170, 640), rgb(20, 20));  // the box darkens its part of the screen
    EXPECT_EQ(driver.text("m_LbMsg"), "Loading...");
    if (!engine::textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    int messagePixels = 0;
    for (int y = 640 + 45; y < 640 + 85; ++y)
        for (int x = 160; x < 480; ++x)
            if ((rgb(x, y) & 0xFF) > 0x80) ++messagePixels;
    EXPECT_GT(messagePixels, 30);
}

}  // namespace
