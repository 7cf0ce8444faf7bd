// Covers the message box: its one- and two-button forms, titles, closing and disableHide, a show during a
// closing animation, and a headless screenshot showing the title and both buttons.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "game/ui/PopupMessage.h"

namespace {

// Drives the message box through its static calls and checks it from two sides: Pending(), which
// holds the messages still open, and the driver, which finds and clicks nodes by name in the
// running scene. Pending() changes at once on a show or a close, while the node itself goes away
// over the following frames. That is why the tests run a few tenths of a second before they click
// through the driver or expect the node to be gone.
class PopupMessageTest : public gameui::GameUiTest {};

TEST_F(PopupMessageTest, OneButtonBoxRunsItsActionAndCloses) {
    int clicks = 0;
    PopupMessage::Show(
        "first", "Notice", "OK", [&] { ++clicks; }, true);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    // The box keeps this title in capitals, while "Careful" in the two-button test below stays as
    // it was given.
    EXPECT_EQ(PopupMessage::Pending()[0].title, "NOTICE");
    EXPECT_FALSE(PopupMessage::Pending()[0].disableHide);
    run(0.4);
    EXPECT_TRUE(driver.click("BtnMiddle"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    run(0.3);
    EXPECT_EQ(driver.find("PopupMessage"), nullptr);
    // With no message pending a click has nothing to act on, and the call reports that with false.
    EXPECT_FALSE(PopupMessage::ClickMiddle());

    PopupMessage::Show("second", "", "Close", nullptr, false);
    EXPECT_EQ(PopupMessage::Pending()[0].title, "");  // no title line
    EXPECT_TRUE(PopupMessage::ClickMiddle());         // no action still closes
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(PopupMessageTest, TwoButtonBoxWithDisableHideStaysUpAfterEitherButton) {
    int left = 0;
    int right = 0;
    PopupMessage::Show2Btns(
        "sure?", "Careful", "No", [&] { ++left; }, "Yes", [&] { ++right; }, true);
    run(0.4);
    EXPECT_EQ(driver.text("Title"), "Careful");
    EXPECT_TRUE(driver.click("BtnLeft"));
    // The second click reaches the same box because the last argument, true, keeps the message
    // pending after the first one.
    EXPECT_TRUE(driver.click("BtnRight"));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(PopupMessage::Pending().size(), 1u);
    PopupMessage::HidePopup();
    run(0.3);
    EXPECT_EQ(driver.find("PopupMessage"), nullptr);

    // A fresh box with the untitled form shows the template's own title.
    PopupMessage::Show2Btns("again?", "No", nullptr, "Yes", nullptr, false);
    run(0.4);
    EXPECT_EQ(driver.text("Title"), "NOTICE");
    EXPECT_TRUE(driver.click("BtnRight"));
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(PopupMessageTest, AShowDuringTheClosingAnimationGetsALivePopup) {
    PopupMessage::Show("one", "A", "OK", nullptr, false);
    run(0.4);
    PopupMessage::HidePopup();
    run(0.1);  // half-way out
    PopupMessage::Show("two", "B", "OK", nullptr, false);
    // A full second outlasts the first box's closing animation, so an end of it that still took
    // the popup away would show in the checks below.
    run(1.0);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].msg, "two");
    EXPECT_NE(driver.find("PopupMessage"), nullptr);
    // A new show must also undo the scale that the interrupted closing had reached.
    EXPECT_FLOAT_EQ(driver.find("Popup")->transform().localScale().x, 1.0f);
}

TEST_F(PopupMessageTest, AnActionThatShowsANewMessageKeepsItUp) {
    // The action shows "second" from inside the click on "first", so the close that belongs to the
    // click must not take the new message with it.
    PopupMessage::Show(
        "first", "A", "Next", [] { PopupMessage::Show("second", "B", "OK", nullptr, false); }, false);
    EXPECT_TRUE(PopupMessage::ClickMiddle());
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].msg, "second");
}

TEST_F(PopupMessageTest, ScreenshotShowsTheTitleAndBothButtons) {
    PopupMessage::Show2Btns("Leave the battle?", "NOTICE", "Exit", nullptr, "Retry", nullptr, false);
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-message-box.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // Pixels are packed with red in the top byte, and the shift drops the lowest one, leaving a
    // value that compares directly with 0xRRGGBB.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // Both buttons at their places, away from their captions: left orange, right green.
    EXPECT_EQ(rgb(320 - 130 - 90, 640 + 130), 0xD68030u);
    EXPECT_EQ(rgb(320 + 130 + 90, 640 + 130), 0x4AA854u);
    EXPECT_EQ(driver.text("BtnLeft"), "Exit");
    EXPECT_EQ(driver.text("BtnRight"), "Retry");
    EXPECT_EQ(driver.text("Title"), "NOTICE");
    // The skip comes after the button colours and texts, so those are still checked where the font
    // is absent.
    if (!engine::textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    // The title's yellow letters are drawn in their band above the message.
    int titlePixels = 0;
    // The band covers rows 470 to 519. Exact equality counts just the solid parts of the letters,
    // not pixels blended with the background.
    for (int y = 640 - 170; y < 640 - 120; ++y)
        for (int x = 100; x < 540; ++x)
            if (rgb(x, y) == 0xFFD65Au) ++titlePixels;
    EXPECT_GT(titlePixels, 50);
}

}  // namespace
