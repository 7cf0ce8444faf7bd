// Headless screenshots of a small scene: a PNG of the requested size showing world and canvas, which
// changes with the texts drawn; bad sizes and paths fail cleanly.
#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"

namespace engine {
namespace {

// Takes screenshots of one small scene through the PNG file and back, then checks single pixels or
// whole images. The fixture sets up a camera, a hero and a canvas pass, and shoot() writes, reads
// and returns one picture. This function packs a Color as 0xRRGGBBAA, the form in which image
// pixels are compared.
uint32_t rgba8(Color c) {
    return (uint32_t{toChannel8(c.r)} << 24) | (uint32_t{toChannel8(c.g)} << 16) |
           (uint32_t{toChannel8(c.b)} << 8) | toChannel8(c.a);
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cameraObject = GameObject::create("Main Camera");
        cameraObject->transform().setPosition({0, 0, -10});
        camera = cameraObject->addComponent<Camera>();
        camera->setBackgroundColor(Color::fromRgba8(30, 40, 60));
        GameObject* hero = GameObject::create("Hero");
        hero->transform().setPosition({0.0f, -2.0f, 0.0f});
        hero->addComponent<SpriteRenderer>("Heroes/FireMage")->setSize({2.0f, 2.0f});
        // A test canvas: a panel and a label, drawn above the world.
        canvas = FrameRenderer::main().registerPass(10, [this](DrawList& list, ScreenInfo screen) {
            const float w = static_cast<float>(screen.width);
            list.fillRect({0, 0, w, 60}, Color::fromRgba8(0, 0, 0, 200));
            TextStyle style;
            style.fontSize = 28.0f;
            style.alignment = TextAlign::MiddleCenter;
            // The label is read through the captured fixture each time the pass draws, so a test
            // can change it between two shots.
            list.text({0, 0, w, 60}, label, style);
        });
    }

    // Uses EXPECT rather than ASSERT because gtest's fatal checks need a function returning void.
    // If reading fails, the failure is recorded and a default Image is returned. Every shot
    // overwrites the same file.
    Image shoot(int width, int height) {
        std::string error;
        const auto path = folder.path() / "shot.png";
        EXPECT_TRUE(writeScreenshot(engine, path, width, height, error)) << error;
        auto image = readImage(path, error);
        EXPECT_TRUE(image) << error;
        return image ? *image : Image{};
    }

    testing::TempFolder folder;
    Engine engine;
    Camera* camera = nullptr;
    PassToken canvas;
    std::string label = "Wave 1";
};

TEST_F(ScreenshotTest, IsAPngOfTheRequestedSizeWithWorldAndCanvas) {
    engine.runFrames(3);
    struct Case {
        int width, height;
    } cases[] = {{360, 640}, {720, 1280}, {100, 200}};
    for (const Case& c : cases) {
        const Image image = shoot(c.width, c.height);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        // Near the bottom left corner neither the panel nor the hero covers the background. At 100
        // x 200 a unit is 20 px, so the hero spans only x 30 to 70 and y 120 to 160.
        EXPECT_EQ(image.at(2, c.height - 2), rgba8(camera->backgroundColor()));
    }
    // 360 x 640 with orthographic size 5: 64 px per unit; the hero's centre is 2 units below the middle.
    const Image image = shoot(360, 640);
    // The hero is 128 px high and centred at y 448, so it starts at y 384. Row 392 is 8 px inside
    // its top edge, away from the initials in the middle.
    EXPECT_EQ(image.at(180, 320 + 128 - 56), rgba8(placeholderColor("Heroes/FireMage")));
    EXPECT_NE(image.at(5, 30), rgba8(camera->backgroundColor()));  // the panel darkens the top
}

TEST_F(ScreenshotTest, PixelsDifferBetweenTwoTexts) {
    // Without the font the two labels could not be told apart in the pictures.
    if (!textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    const Image first = shoot(360, 640);
    label = "Game Over";
    const Image second = shoot(360, 640);
    const Image again = shoot(360, 640);
    int differing = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i)
        differing += first.pixels[i] != second.pixels[i] ? 1 : 0;
    EXPECT_GT(differing, 100);
    EXPECT_EQ(second.pixels, again.pixels);  // the same frame draws the same pixels
}

TEST_F(ScreenshotTest, BadSizeOrPathFails) {
    std::string error;
    EXPECT_FALSE(writeScreenshot(engine.world(), folder.path() / "a.png", 0, 100, error));
    EXPECT_NE(error.find("screen size"), std::string::npos);
    // Cleared so that the next search can match only the second call's message.
    error.clear();
    // The folder "no" was never created, and the call must fail rather than create it.
    EXPECT_FALSE(writeScreenshot(engine.world(), folder.path() / "no" / "a.png", 10, 10, error));
    EXPECT_NE(error.find("a.png"), std::string::npos);
    // Looks at the path of the first call: a rejected size must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.png"));
}

}  // namespace
}  // namespace engine
