// The window backend, where a display exists (skipped headless), with each renderer: it draws a world frame
// and presents it; the software painter shows exactly the headless software renderer's pixels, and the
// accelerated renderer shows them within a stated tolerance.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "PictureTestKit.h"
#include "RenderTestKit.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

// The accelerated renderer filters, blends and rasterises edges in its own arithmetic (turned edges, the
// seams of sliced and radial pictures): a pixel counts as different when a channel differs by more than
// kChannelTolerance, and at most kDifferentShare of the pixels may (llvmpipe: 0.43%).
constexpr int kChannelTolerance = 12;
constexpr double kDifferentShare = 0.01;

// Opens a 320x480 window with the renderer of the parameter, or skips where no display can be used (or,
// for the accelerated renderer, where none can be made).
class SdlWindowTest : public ::testing::TestWithParam<RendererChoice> {
protected:
    void SetUp() override {
        if (!Window::displayAvailable()) GTEST_SKIP() << "no display";
        std::string error;
        WindowOptions options;
        options.width = 320;
        options.height = 480;
        options.renderer = GetParam();
        window = Window::open(options, error);
        if (!window) GTEST_SKIP() << "the display cannot be used: " << error;
        if (GetParam() == RendererChoice::Gpu && !window->accelerated())
            GTEST_SKIP() << "no accelerated renderer: " << window->rendererDescription();
    }

#if defined(__SANITIZE_ADDRESS__)
    // The X11, GL and D-Bus libraries SDL starts keep a few blocks for the life of the process. The drawing
    // code shared with the headless backend is leak-checked by the software renderer's tests.
    __lsan::ScopedDisabler systemLibraries;
#endif
    std::unique_ptr<Window> window;
};

int channelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 8; shift < 32; shift += 8)
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu)));
    return most;
}

TEST_P(SdlWindowTest, DrawsAndPresentsTheWorldFrame) {
    EXPECT_EQ(window->accelerated(), GetParam() == RendererChoice::Gpu) << window->rendererDescription();
    Engine engine;
    GameObject::create("Main Camera")->addComponent<Camera>();
    GameObject::create("Hero")->addComponent<SpriteRenderer>("Heroes/FireMage");
    EXPECT_TRUE(window->pumpEvents());
    const ScreenInfo screen = window->renderer().screen();
    EXPECT_GT(screen.width, 0);
    EXPECT_GT(screen.height, 0);
    window->presentFrame(engine.world());
    window->presentFrame(engine.world());
}

TEST_P(SdlWindowTest, DrawsThePixelsOfTheSoftwareRenderer) {
    std::string error;
    EXPECT_TRUE(window->pumpEvents());

    testing::TempFolder package;
    const Folders saved = folders();
    setFolders({package.path(), package.path() / "data"});
    spritePictures().clear();
    testing::writeQuadrantPicture(package.path(), "Items/quad", 16);
    testing::writePicture(package.path(), "UI/panel", 16, 16,
                          [](int x, int y) { return x < 4 || y < 4 ? 0x808080c0u : 0x2040ffffu; });
    std::ofstream(package.path() / "UI/panel.slice.json")
        << R"({"left": 4, "top": 4, "right": 4, "bottom": 4})";

    DrawList list;
    list.fillRect({0, 0, 160, 12}, Color{0.2f, 0.3f, 0.4f, 1.0f});
    list.fillRect({0, 120, 320, 60}, Color{0.9f, 0.6f, 0.1f, 0.5f});
    list.sprite({4, 14, 64, 64}, "Items/quad", Color{0.5f, 0.75f, 1.0f, 0.9f});
    list.sprite({200, 200, 16, 16}, "Items/quad");
    SpriteOptions turned;
    turned.rotationDegrees = 30.0f;
    turned.flipX = true;
    list.sprite({76, 14, 40, 40}, "Items/quad", Color::white(), turned);
    SpriteOptions radial;
    radial.fillMethod = FillMethod::Radial;
    radial.fillAmount = 0.6f;
    list.sprite({120, 14, 36, 36}, "Items/quad", Color::white(), radial);
    SpriteOptions sliced;
    sliced.sliced = true;
    list.sprite({76, 60, 80, 40}, "UI/panel", Color::white(), sliced);
    list.sprite({4, 82, 34, 34}, "Items/no_picture");
    TextStyle style;
    style.fontSize = 12.0f;
    list.text({40, 100, 120, 20}, "Vexbolt", style);

    window->renderer().clear(Color::black());
    window->renderer().draw(list);
    const std::optional<Image> shown = window->readPixels(error);
    ASSERT_TRUE(shown) << error;
    window->present();
    auto software = SoftwareRenderer::create(shown->width, shown->height, error);
    ASSERT_TRUE(software) << error;
    software->clear(Color::black());
    software->draw(list);
    spritePictures().clear();
    setFolders(saved);

    // The colours as shown: the surfaces keep blended alpha, which a screen does not show.
    int different = 0;
    int most = 0;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
            const int by = channelDifference(shown->at(x, y), software->pixelRgba8(x, y));
            most = std::max(most, by);
            const bool differs = GetParam() == RendererChoice::Software ? by != 0 : by > kChannelTolerance;
            if (differs && ++different <= 5 && GetParam() == RendererChoice::Software)
                ADD_FAILURE() << "at " << x << "," << y << ": window 0x" << std::hex << shown->at(x, y)
                              << ", software 0x" << software->pixelRgba8(x, y);
        }
    const int pixels = shown->width * shown->height;
    if (GetParam() == RendererChoice::Software) {
        EXPECT_EQ(different, 0);
    } else {
        EXPECT_LE(different, static_cast<int>(kDifferentShare * pixels))
            << different << " of " << pixels << " pixels differ by more than " << kChannelTolerance
            << "; the most is " << most;
    }
    RecordProperty("different_pixels", different);
    RecordProperty("largest_channel_difference", most);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindowTest,
                         ::testing::Values(RendererChoice::Software, RendererChoice::Gpu),
                         [](const ::testing::TestParamInfo<RendererChoice>& renderer) {
                             return std::string(rendererChoiceName(renderer.param));
                         });

}  // namespace
}  // namespace engine
