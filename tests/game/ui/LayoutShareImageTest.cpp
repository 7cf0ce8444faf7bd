// Covers the share overlay: the file a share writes (twice, the newer picture winning), the order of the
// share callback and the file, cancel, the destroy after closing, the overlay without a picture, the
// missing template, and what the share sheet receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Image.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LayoutShareImage.h"
#include "platform/share/NativeShare.h"

namespace {

namespace fs = std::filesystem;

// A picture of one colour (0xRRGGBBAA).
MyUtils::Texture picture(int width, int height, uint32_t colour) {
    // The picture is held by a shared pointer, so a test can keep it and compare its pixels after
    // the overlay has used it.
    auto image = std::make_shared<engine::Image>();
    image->width = width;
    image->height = height;
    // Both sides are widened before the multiplication, so the pixel count is worked out in size_t
    // and not in int.
    image->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
    return image;
}

// Registers the overlay's template and empties the list of shared paths before and after a test.
// That list is reached through a global function, so paths left in it would show up in the next
// test's comparison.
class LayoutShareImageTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine.resources().registerTemplate(LayoutShareImage::kTemplatePath,
                                            &LayoutShareImage::BuildTemplate);
        platform::nativeShareStandIn().clear();
    }
    void TearDown() override {
        platform::nativeShareStandIn().clear();
        GameUiTest::TearDown();
    }

    // Built from the current folders on each call, so it follows the data folder in force when the
    // check runs.
    static fs::path shareFile() {
        return engine::folders().dataDir / "CachedImages" / LayoutShareImage::kFileName;
    }
    // Empty when the file can't be read. The error text is dropped, so a test asserts the result
    // before looking into it.
    static std::optional<engine::Image> written() {
        std::string error;
        return engine::readImage(shareFile(), error);
    }
    // A missing button gives -1, which is neither the 0 before the pop-in nor the 1 after it, so
    // the equality checks fail instead of crashing.
    static float scaleOf(const engine::Handle<engine::ui::Button>& button) {
        return button ? button->gameObject().transform().localScale().x : -1.0f;
    }
};

TEST_F(LayoutShareImageTest, SharingTwiceRewritesOneFileWithTheNewerPictureAfterTheCallback) {
    int shares = 0;
    // Starts as true, so the check below also fails if the callback never ran.
    bool fileBeforeCallback = true;
    // The two pictures differ in size as well as colour, so a file left over from the first share
    // shows in its width too.
    const MyUtils::Texture first = picture(4, 3, 0xC83232FFu);
    const MyUtils::Texture second = picture(5, 2, 0x3264C8FFu);

    LayoutShareImage::showLayoutShare(
        first,
        [&] {
            ++shares;
            fileBeforeCallback = fs::exists(shareFile());
        },
        nullptr);
    // The buttons start at scale 0 and take 0.8 s to grow, so a full second passes before the
    // click.
    run(1.0);
    ASSERT_TRUE(driver.click("btnShare"));
    EXPECT_EQ(shares, 1);
    EXPECT_FALSE(fileBeforeCallback) << "the callback runs before the file is written";
    std::optional<engine::Image> image = written();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->pixels, first->pixels);

    LayoutShareImage::showLayoutShare(
        second, [&] { ++shares; }, nullptr);
    run(1.0);
    // The first overlay has closed, but only 1 s has run of the 3 s before its destroy. The click
    // must land on the newer overlay, which the pixel check below confirms.
    ASSERT_TRUE(driver.click("btnShare"));
    EXPECT_EQ(shares, 2);
    image = written();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels, second->pixels) << "the second share holds the newer picture";
    // One entry per share, though both name the same file.
    EXPECT_EQ(platform::nativeShareStandIn().shared(),
              (std::vector<std::string>{shareFile().string(), shareFile().string()}));
}

TEST_F(LayoutShareImageTest, CancelRunsOnlyItsCallbackAndTheOverlayIsDestroyedThreeSecondsAfterClosing) {
    int shares = 0;
    int cancels = 0;
    LayoutShareImage* overlay = LayoutShareImage::showLayoutShare(
        picture(2, 2, 0xFFFFFFFFu), [&] { ++shares; }, [&] { ++cancels; });
    // A handle reads false once its object is destroyed, where the raw overlay pointer would
    // dangle; the checks after closing depend on that.
    const engine::Handle<engine::GameObject> object(&overlay->gameObject());
    run(1.0);
    ASSERT_TRUE(driver.click("btnCancel"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(shares, 0);
    EXPECT_FALSE(fs::exists(shareFile()));
    EXPECT_TRUE(platform::nativeShareStandIn().shared().empty());
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->activeSelf()) << "closed at once";
    // The two runs bracket the delay: the object is still there at 2.8 s and gone by 3.2 s, which
    // leaves 0.2 s on either side for frame steps.
    run(2.8);
    EXPECT_TRUE(object) << "kept until 3 s after closing";
    run(0.4);
    EXPECT_FALSE(object) << "destroyed 3 s after closing";
}

TEST_F(LayoutShareImageTest, TheBackKeyCancels) {
    int cancels = 0;
    LayoutShareImage* overlay =
        LayoutShareImage::showLayoutShare(picture(2, 2, 0xFFFFFFFFu), nullptr, [&] { ++cancels; });
    const engine::Handle<engine::GameObject> object(&overlay->gameObject());
    run(1.0);
    driver.pressKey(engine::Key::Escape);
    EXPECT_EQ(cancels, 1);
    // Holds for an overlay that is closed and for one already destroyed, since a dead handle ends
    // the test before activeSelf() is reached.
    EXPECT_FALSE(object && object->activeSelf());
}

TEST_F(LayoutShareImageTest, ThePreviewShowsTheWholePictureAndEachCallMakesAFreshOverlay) {
    LayoutShareImage* first = LayoutShareImage::showLayoutShare(picture(8, 6, 0x10A040FFu), nullptr, nullptr);
    LayoutShareImage* second =
        LayoutShareImage::showLayoutShare(picture(8, 6, 0x10A040FFu), nullptr, nullptr);
    // Both overlays are alive here, so different addresses mean two objects and not one address
    // used again.
    ASSERT_NE(first, second);
    ASSERT_TRUE(first->mImageShare);
    // The image holds just a sprite name; the runtime sprites turn it into a rectangle and pivot.
    // Here the rectangle must cover all 8 by 6 pixels, with the pivot at the centre.
    const std::optional<engine::Sprite> sprite = engine::runtimeSprites().find(first->mImageShare->sprite());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect.x, 0.0f);
    EXPECT_EQ(sprite->rect.y, 0.0f);
    EXPECT_EQ(sprite->rect.w, 8.0f);
    EXPECT_EQ(sprite->rect.h, 6.0f);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_EQ(sprite->pivot.y, 0.5f);
    // Removed before the screenshot, so the preview drawn there can only be the first overlay's.
    engine::destroy(&second->gameObject());
    run(1.0);
    const fs::path shot = fs::path(::testing::TempDir()) / "layout-share-image.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
    const std::optional<engine::Image> image = engine::readImage(shot, error);
    ASSERT_TRUE(image) << error;
    // The point is in the middle column of the 640 wide shot, 80 pixels off the middle row. The
    // picture is opaque, so the colour can be compared exactly.
    EXPECT_EQ(image->at(320, 640 - 80), 0x10A040FFu) << "the preview draws the picture";
    // Copied before the destroy, because the image that holds the name goes away with the overlay.
    const std::string path = first->mImageShare->sprite();
    engine::destroy(&first->gameObject());
    run(0.1);
    EXPECT_FALSE(engine::runtimeSprites().find(path)) << "the preview's sprite goes with its overlay";
}

TEST_F(LayoutShareImageTest, WithoutAPictureThePreviewIsEmptyButPopsInAndShareClosesWritingNothing) {
    int shares = 0;
    LayoutShareImage* overlay = LayoutShareImage::showLayoutShare(
        nullptr, [&] { ++shares; }, nullptr);
    const engine::Handle<engine::GameObject> object(&overlay->gameObject());
    ASSERT_TRUE(overlay->mImageShare);
    EXPECT_TRUE(overlay->mImageShare->sprite().empty());
    EXPECT_EQ(overlay->mImageShare->color().a, 0.0f) << "no blank box stands for the missing picture";
    // Read before a frame has run: buttons and preview all start at scale 0, so the 1 found later
    // shows that the pop-in really ran.
    EXPECT_EQ(scaleOf(overlay->btnShare), 0.0f);
    EXPECT_EQ(scaleOf(overlay->btnCancel), 0.0f);
    EXPECT_EQ(overlay->mImageShare->gameObject().transform().localScale().x, 0.0f);
    // 0.45 s lies between the preview's 0.4 s and the buttons' 0.8 s. The next 0.5 s brings the
    // total to 0.95 s, past both.
    run(0.45);
    EXPECT_EQ(overlay->mImageShare->gameObject().transform().localScale().x, 1.0f) << "the preview in 0.4 s";
    EXPECT_LT(scaleOf(overlay->btnCancel), 1.0f) << "the cancel button takes 0.8 s";
    run(0.5);
    EXPECT_EQ(scaleOf(overlay->btnShare), 1.0f);
    EXPECT_EQ(scaleOf(overlay->btnCancel), 1.0f);
    ASSERT_TRUE(driver.click("btnShare"));
    EXPECT_EQ(shares, 1);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(fs::exists(shareFile()));
    EXPECT_TRUE(platform::nativeShareStandIn().shared().empty());
}

TEST_F(LayoutShareImageTest, TheOverlayPopsInOverAPausedGame) {
    // Game time stands still at scale 0, so the buttons can reach full size only if the pop-in
    // runs on unscaled time.
    engine::Time::setTimeScale(0.0f);
    LayoutShareImage* overlay =
        LayoutShareImage::showLayoutShare(picture(2, 2, 0xFFFFFFFFu), nullptr, nullptr);
    run(1.0);
    EXPECT_EQ(scaleOf(overlay->btnShare), 1.0f);
    EXPECT_EQ(scaleOf(overlay->btnCancel), 1.0f);
    // The time scale is global and would stay at 0 for whatever runs next.
    engine::Time::setTimeScale(1.0f);
}

// No template registered.
class LayoutShareImageWithoutTemplateTest : public gameui::GameUiTest {
protected:
    // Clears the shared paths afterwards only. The test below expects exactly one path, so it
    // relies on earlier tests having emptied the list as well.
    void TearDown() override {
        platform::nativeShareStandIn().clear();
        GameUiTest::TearDown();
    }
};

TEST_F(LayoutShareImageWithoutTemplateTest, AMissingTemplateGivesAnEmptyOverlayThatStillShares) {
    ASSERT_FALSE(engine.resources().hasTemplate(LayoutShareImage::kTemplatePath));
    int shares = 0;
    LayoutShareImage* overlay = LayoutShareImage::showLayoutShare(
        picture(3, 3, 0x202020FFu), [&] { ++shares; }, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject().name(), "LayoutShareImage");
    EXPECT_FALSE(overlay->btnShare);
    // Without a template there is no button for the driver to click, so the handler is called
    // directly.
    overlay->OnClickShare();
    EXPECT_EQ(shares, 1);
    // shareFile() belongs to the other fixture, so the path is put together again here; the two
    // must stay in step.
    const fs::path file = engine::folders().dataDir / "CachedImages" / LayoutShareImage::kFileName;
    std::string error;
    EXPECT_TRUE(engine::readImage(file, error)) << error;
    EXPECT_EQ(platform::nativeShareStandIn().shared(), std::vector<std::string>{file.string()});
}

}  // namespace
