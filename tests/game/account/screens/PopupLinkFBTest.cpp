// Covers the link conflict popup: the server save's summary, the first choice reported once by each button
// with the popup removed, and a headless screenshot showing both save buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/core/AbbrevationUtils.h"
#include "game/player/GameUtils.h"
#include "game/screens/account/PopupLinkFB.h"
#include "game/ui/GameUiFixture.h"
#include "platform/reachability/Reachability.h"

namespace {

class PopupLinkFBTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The chapter, power and date texts expected below repeat these values as literals, so both
    // places have to change together.
    static LinkFBInfo info() {
        LinkFBInfo made;
        made.world = 2;
        made.level = 3;
        made.chapter = 4;
        made.power = 1234.6;
        made.lastSavedTime = "2026-12-01";
        return made;
    }
    std::shared_ptr<std::optional<LinkFBResult>> ask() {
        auto result = std::make_shared<std::optional<LinkFBResult>>();
        // The lambda captures nothing and takes the task and the slot as parameters. Parameters
        // are moved into the coroutine's own frame, while captures would die with the temporary
        // lambda as the coroutine still waits.
        engine.scheduler().spawn([](engine::Task<LinkFBResult> task,
                                    std::shared_ptr<std::optional<LinkFBResult>> out) -> engine::Task<void> {
            *out = co_await std::move(task);
        }(PopupLinkFB::ShowAsync(info()), result));
        run(0.1);
        return result;
    }
};

TEST_F(PopupLinkFBTest, EachButtonReportsItsChoiceOnceAndRemovesThePopup) {
    struct Case {
        const char* button;
        LinkFBResult choice;
    } cases[] = {{"BtnClose", LinkFBResult::None},
                 {"BtnSyncServer", LinkFBResult::SyncServer},
                 {"BtnOverrideServer", LinkFBResult::OverrideServer}};
    for (const Case& c : cases) {
        auto result = ask();
        EXPECT_EQ(driver.text("s_Chapter"), GameUtils::GetStoryModeChapterName(2, 3, 4));
        EXPECT_EQ(driver.text("s_Power"), AbbrevationUtils::AbbreviateNumber(1234.6, 2, 0, 3));
        EXPECT_EQ(driver.text("s_LastSavedTime"), "Last save \n2026-12-01");
        // The slot has to be empty before the click. One star reaches the optional, two reach the
        // choice inside it.
        EXPECT_FALSE(*result);
        EXPECT_TRUE(driver.click(c.button)) << c.button;
        run(0.1);
        ASSERT_TRUE(*result) << c.button;
        EXPECT_EQ(**result, c.choice) << c.button;
        EXPECT_EQ(PopupLinkFB::Instance(), nullptr) << c.button;
    }
}

TEST_F(PopupLinkFBTest, APopupRemovedWithoutAChoiceAnswersNone) {
    auto result = ask();
    // Removal without a click must still complete the awaitable, or the task would stay suspended
    // and the slot empty.
    PopupLinkFB::Instance()->RemovePopup();
    run(0.1);
    ASSERT_TRUE(*result);
    EXPECT_EQ(**result, LinkFBResult::None);
}

TEST_F(PopupLinkFBTest, ScreenshotShowsBothSaveButtons) {
    auto result = ask();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-link-fb.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // Drops the low byte of the pixel, leaving 0xRRGGBB.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // Away from their captions: the server's save blue on the left, this device's green on the right.
    EXPECT_EQ(rgb(320 - 130 - 100, 640 + 170), 0x4678BEu);
    EXPECT_EQ(rgb(320 + 130 + 100, 640 + 170), 0x46A05Au);
}

}  // namespace
