// Reading the drawn frame back as RGB pixels, and the calls run after the game's frame is drawn.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/render/AfterFrame.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// Draws small frames on software renderers and reads them back to check both the pixel layout and
// the timing of after-frame calls. Those calls wait in a queue that rendering through
// FrameRenderer::main() empties, and each one receives the renderer just drawn on. The tests queue
// calls, render, then compare what ran with what is still pending.
TEST(ReadBackTest, SoftwareSurfaceReadsBackAsRgb) {
    std::string error;
    auto renderer = SoftwareRenderer::create(40, 30, error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->clear(Color::fromHex(0x102030ffu));
    DrawList list;
    // Covers columns 10 to 17 and rows 5 to 8, since the far edges are exclusive. The samples
    // below take both inner corners and the pixels just outside, at x 18 and x 9.
    list.fillRect({10, 5, 8, 4}, Color::fromHex(0xff8000ffu));
    renderer->draw(list);

    const std::optional<RgbImage> image = renderer->readRgb(error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 30);
    // Three bytes per pixel with no row padding or alpha: 3600 in all.
    ASSERT_EQ(image->pixels.size(), size_t{40 * 30 * 3});
    using Rgb = std::array<uint8_t, 3>;
    EXPECT_EQ(image->at(10, 5), (Rgb{0xff, 0x80, 0x00}));
    EXPECT_EQ(image->at(17, 8), (Rgb{0xff, 0x80, 0x00}));
    EXPECT_EQ(image->at(18, 8), (Rgb{0x10, 0x20, 0x30}));
    EXPECT_EQ(image->at(9, 5), (Rgb{0x10, 0x20, 0x30}));
    EXPECT_EQ(image->at(0, 29), (Rgb{0x10, 0x20, 0x30}));
}

TEST(ReadBackTest, AfterFrameCallsRunOnceAfterTheFrameIsDrawn) {
    Engine engine;
    FrameRenderer& frames = FrameRenderer::main();
    const PassToken pass = frames.registerPass(0, [](DrawList& list, ScreenInfo) {
        list.fillRect({0, 0, 4, 4}, Color::fromHex(0x00ff00ffu));
    });
    std::string error;
    auto renderer = SoftwareRenderer::create(8, 8, error);
    ASSERT_NE(renderer, nullptr) << error;

    std::vector<std::string> seen;
    runAfterNextFrame([&](Renderer& drawn) {
        std::string readError;
        const auto image = drawn.readRgb(readError);
        // Pixel (1, 1) lies inside the pass's green square, so a full green channel proves that
        // the passes were drawn before this call ran.
        seen.push_back(image && image->at(1, 1)[1] == 0xff ? "drawn" : "not drawn");
        // Asked for while the calls run: waits for the next frame.
        runAfterNextFrame([&](Renderer&) { seen.push_back("next"); });
    });
    const int32_t cancelled = runAfterNextFrame([&](Renderer&) { seen.push_back("cancelled"); });
    cancelAfterFrame(cancelled);
    // An id that was not handed out here must leave the queue alone, so one call is still pending
    // below.
    cancelAfterFrame(9999);
    EXPECT_EQ(pendingAfterFrame(), 1u);

    frames.render(engine.world(), *renderer);
    EXPECT_EQ(seen, (std::vector<std::string>{"drawn"}));
    frames.render(engine.world(), *renderer);
    // The extra frame shows that a call which has run is not run again.
    frames.render(engine.world(), *renderer);
    EXPECT_EQ(seen, (std::vector<std::string>{"drawn", "next"}));
    EXPECT_EQ(pendingAfterFrame(), 0u);
    // Another composer's frames run none of them.
    runAfterNextFrame([&](Renderer&) { seen.push_back("main only"); });
    FrameRenderer other;
    other.render(engine.world(), *renderer);
    EXPECT_EQ(pendingAfterFrame(), 1u);
    frames.render(engine.world(), *renderer);
    EXPECT_EQ(seen.back(), "main only");
}

TEST(ReadBackTest, ACallCancelledByAnEarlierOneInTheSameFrameDoesNotRun) {
    Engine engine;
    FrameRenderer& frames = FrameRenderer::main();
    std::string error;
    auto renderer = SoftwareRenderer::create(4, 4, error);
    ASSERT_NE(renderer, nullptr) << error;
    // Declared ahead of both calls because the first captures it by reference: the id is known
    // only once the second call is queued, and is read when the frame runs.
    int32_t second = 0;
    bool ran = false;
    runAfterNextFrame([&](Renderer&) { cancelAfterFrame(second); });
    second = runAfterNextFrame([&](Renderer&) { ran = true; });
    frames.render(engine.world(), *renderer);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
