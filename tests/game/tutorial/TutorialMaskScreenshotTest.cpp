// Covers the look of a click step over the home screen in a headless screenshot: the start button shows
// through the hole as it does without the mask, and the screen around it is darkened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/tutorial/TutorialFixture.h"

namespace {

namespace fs = std::filesystem;

using TutorialMaskScreenshotTest = tutorialtest::TutorialFixture;
using tutorialtest::saveTutorials;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Red, green and blue summed.
int brightness(uint32_t rgba) {
    return static_cast<int>((rgba >> 24) & 0xFF) + static_cast<int>((rgba >> 16) & 0xFF) +
           static_cast<int>((rgba >> 8) & 0xFF);
}

// The mean brightness of a small square around a point given with y from the bottom.
double meanAround(const engine::Image& image, engine::Vec2 point) {
    const int cx = static_cast<int>(point.x);
    const int cy = kHeight - 1 - static_cast<int>(point.y);
    double sum = 0;
    int n = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) {
                sum += brightness(image.at(x, y));
                ++n;
            }
    return n > 0 ? sum / n : 0;
}

std::optional<engine::Image> shoot(engine::Engine& engine, const char* name) {
    const fs::path file = fs::path(::testing::TempDir()) / name;
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, file, kWidth, kHeight, error)) << error;
    std::optional<engine::Image> image = engine::readImage(file, error);
    EXPECT_TRUE(image) << error;
    return image;
}

TEST_F(TutorialMaskScreenshotTest, TheTargetShowsThroughTheHoleAndTheRestIsDarkened) {
    saveTutorials(R"([{"id":1,"tutorialId":80,"name_code":"StartTour"}])",
                  R"([{"id":1,"tutorialId":80,"scene":"SceneHome","action":"click","target_name":"BtnStart",
                       "data":{"show_text":1,"position":"top","pause_game":1}}])");
    engine::GameObject* start = driver.find("BtnStart");
    ASSERT_NE(start, nullptr);
    const engine::Vec2 onStart = centreOf(*start);
    // Beside the hole, clear of the text box.
    const engine::Vec2 beside{onStart.x - 60.0f, onStart.y - 130.0f};

    // With the fight paused the picture behind the mask holds still between the two shots.
    InGameBase::instance->DoPause(true);
    run(0.1);
    const std::optional<engine::Image> plain = shoot(engine, "home-plain.png");
    ASSERT_TRUE(TutorialMgr::ShowTutorial("StartTour"));
    run(0.4);
    ASSERT_EQ(shownStep(), 1);
    const std::optional<engine::Image> masked = shoot(engine, "tutorial-mask-click.png");
    ASSERT_TRUE(plain && masked);

    EXPECT_NEAR(meanAround(*masked, onStart), meanAround(*plain, onStart), 6.0)
        << "the hole shows the button";
    EXPECT_LT(meanAround(*masked, beside), meanAround(*plain, beside) * 0.5)
        << "around it the screen darkens";
    EXPECT_TRUE(driver.find("anim_top") != nullptr) << "the arrow points at it from above";
}

}  // namespace
