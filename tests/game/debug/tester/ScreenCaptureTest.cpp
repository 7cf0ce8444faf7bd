// The screen capture: the frame just drawn arrives as RGB at the screen's size, the newest callback
// receives every capture still waiting, and a capture without a callback is dropped.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/render/AfterFrame.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/debug/tester/ScreenCapture.h"

namespace {

using Rgb = std::array<uint8_t, 3>;

// Fixture that draws into a 64 x 48 software renderer with one registered pass. Frames are drawn
// by hand through drawFrame, so a test decides when a waiting capture can be delivered. Members
// are destroyed in reverse order: the pass token goes first, then the renderer, then the engine.
class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = engine::SoftwareRenderer::create(64, 48, error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    // A black frame with one orange rectangle at (20, 10), 12 x 6 pixels.
    void drawFrame() { engine::FrameRenderer::main().render(engine.world(), *renderer); }

    engine::Engine engine;
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    // The fill covers x 20 to 31 and y 10 to 15, as the right and bottom edges are exclusive. The
    // colour 0xff8020ff is read as red, green, blue, alpha, so its RGB bytes are ff 80 20.
    engine::PassToken pass =
        engine::FrameRenderer::main().registerPass(0, [](engine::DrawList& list, engine::ScreenInfo) {
            list.fillRect({20, 10, 12, 6}, engine::Color::fromHex(0xff8020ffu));
        });
};

TEST_F(ScreenCaptureTest, TheDrawnFrameArrivesAsRgbAtScreenSize) {
    ScreenCapture* capture = ScreenCapture::getInstance();
    std::vector<engine::RgbImage> received;
    capture->CaptureScreen([&](engine::RgbImage image) { received.push_back(std::move(image)); });
    EXPECT_TRUE(received.empty());  // not before the frame is drawn
    drawFrame();
    ASSERT_EQ(received.size(), 1u);
    const engine::RgbImage& image = received[0];
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    // Three bytes a pixel with no alpha and no row padding: 64 * 48 * 3 = 9216.
    ASSERT_EQ(image.pixels.size(), size_t{64 * 48 * 3});
    // The first two points are the rectangle's opposite corners: 20 + 12 - 1 = 31 and 10 + 6 - 1 =
    // 15.
    for (const auto& [x, y] : {std::pair{20, 10}, std::pair{31, 15}, std::pair{25, 12}})
        EXPECT_EQ(image.at(x, y), (Rgb{0xff, 0x80, 0x20})) << x << "," << y;
    // One step outside the left, right and bottom edges, then the frame's own corner.
    for (const auto& [x, y] : {std::pair{19, 10}, std::pair{32, 15}, std::pair{25, 16}, std::pair{0, 0}})
        EXPECT_EQ(image.at(x, y), (Rgb{0, 0, 0})) << x << "," << y;
    // One frame per request.
    drawFrame();
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(ScreenCaptureTest, TwoRequestsBeforeTheFrameBothReportToTheNewerCallback) {
    ScreenCapture* capture = ScreenCapture::getInstance();
    int older = 0;
    int newer = 0;
    capture->CaptureScreen([&](engine::RgbImage) { ++older; });
    capture->CaptureScreen([&](engine::RgbImage) { ++newer; });
    drawFrame();
    // The second request replaces the callback but not the first request, so one frame calls the
    // newer callback twice.
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 2);
}

TEST_F(ScreenCaptureTest, WithoutACallbackTheCaptureIsDropped) {
    ScreenCapture* capture = ScreenCapture::getInstance();
    capture->CaptureScreen(nullptr);
    // A null callback is still accepted as a request and counts as pending until the frame is
    // drawn.
    EXPECT_EQ(capture->PendingCaptures(), 1u);
    drawFrame();
    EXPECT_EQ(capture->PendingCaptures(), 0u);
    EXPECT_EQ(engine::pendingAfterFrame(), 0u);
}

TEST_F(ScreenCaptureTest, AServiceDestroyedBeforeTheFrameReportsNothing) {
    ScreenCapture* capture = ScreenCapture::getInstance();
    int calls = 0;
    capture->CaptureScreen([&](engine::RgbImage) { ++calls; });
    engine::destroy(&capture->gameObject());
    engine.step(1.0 / 60.0);
    // Checked before any frame is drawn, so the request must have gone with the destroyed service
    // rather than been used up by a frame.
    EXPECT_EQ(engine::pendingAfterFrame(), 0u);
    drawFrame();
    EXPECT_EQ(calls, 0);
    // The next request makes a new service.
    ScreenCapture* next = ScreenCapture::getInstance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().name(), "ScreenCapture");
}

}  // namespace
