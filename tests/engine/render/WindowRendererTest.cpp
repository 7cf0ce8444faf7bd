// The window's software path without a display: the software painter's frame, streamed into one texture of
// a surface's SDL software renderer, lands there pixel for pixel; and the renderer names of the setting and
// the command line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "PictureTestKit.h"
#include "RenderTestKit.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/WindowRenderer.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

// Checks that renderer names read back as their choices, then drives WindowRenderer on a surface
// in memory in place of a window. The fixture puts an SDL software renderer on a 96 by 64 surface
// and points the package folder at a temporary one holding a single picture. A frame is cleared,
// drawn and presented, after which shown() reads the surface for comparison with SoftwareRenderer
// painting the same list.
TEST(RendererChoiceTest, NamesReadBackAndOthersAreRefused) {
    for (RendererChoice choice : {RendererChoice::Auto, RendererChoice::Gpu, RendererChoice::Software})
        EXPECT_EQ(parseRendererChoice(rendererChoiceName(choice)), choice) << rendererChoiceName(choice);
    // These near misses show that case counts and that a trailing space is not trimmed.
    for (const char* name : {"", "Auto", "GPU", "soft", "software ", "opengl"})
        EXPECT_EQ(parseRendererChoice(name), std::nullopt) << '"' << name << '"';
}

// A window-like target: a surface in an X11 window's pixel format with SDL's software renderer on it.
class SoftwareWindowPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        std::string error;
        window = WindowRenderer::create(SDL_CreateSoftwareRenderer(surface), WindowRenderer::Paint::Software,
                                        error);
        ASSERT_TRUE(window) << error;
        // The folders and the sprite pictures are shared by the whole process, so the old folders
        // are kept for TearDown and pictures made earlier are dropped before the new folder is
        // used.
        saved = folders();
        setFolders({package.path(), package.path() / "data"});
        spritePictures().clear();
        testing::writeQuadrantPicture(package.path(), "Items/quad", 16);
    }
    void TearDown() override {
        spritePictures().clear();
        if (surface != nullptr) setFolders(saved);
        // The window goes before the surface because its SDL renderer draws into the surface's
        // pixels. Left to the member's destructor, it would outlive SDL_FreeSurface.
        window.reset();
        if (surface != nullptr) SDL_FreeSurface(surface);
    }

    // Steps down by pitch, which is in bytes and may include padding, then across in 32-bit
    // pixels. The format carries no alpha, so the low byte is set to 0xff to match an opaque
    // pixelRgba8 value.
    uint32_t shown(int x, int y) const {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], surface->format, &r, &g, &b);
        return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | 0xffu;
    }

    // The shift moves one rectangle and one sprite while the rest stays, so a frame left over from
    // the previous present would show. The half-transparent rectangle lies under both sprites,
    // which makes the result depend on blending and order.
    static DrawList frame(float shift) {
        DrawList list;
        list.fillRect({2 + shift, 2, 40, 10}, Color{0.2f, 0.3f, 0.4f, 1.0f});
        list.fillRect({10, 20, 70, 30}, Color{0.9f, 0.6f, 0.1f, 0.5f});
        list.sprite({4 + shift, 14, 32, 32}, "Items/quad", Color{0.5f, 0.75f, 1.0f, 0.9f});
        list.sprite({50, 30, 20, 20}, "Items/quad");
        return list;
    }

    testing::TempFolder package;
    Folders saved;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<WindowRenderer> window;
};

TEST_F(SoftwareWindowPathTest, PresentsThePainterPixelsOnceAFrame) {
    std::string error;
    PaintCounters first;
    for (int i = 0; i < 3; ++i) {
        const DrawList list = frame(static_cast<float>(i * 7));
        window->clear(Color::black());
        window->draw(list);
        // Reading comes before present, so the frame must be complete as soon as it is drawn.
        const std::optional<Image> read = window->readPixels(error);
        ASSERT_TRUE(read) << error;
        window->present();

        auto software = SoftwareRenderer::create(surface->w, surface->h, error);
        ASSERT_TRUE(software) << error;
        software->clear(Color::black());
        software->draw(list);
        int different = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const uint32_t expected = software->pixelRgba8(x, y) | 0xffu;
                // The count rises for each wrong pixel, but only the first five are reported; a
                // wholly wrong frame would otherwise print 6144 failures.
                if ((shown(x, y) != expected || read->at(x, y) != expected) && ++different <= 5)
                    ADD_FAILURE() << "frame " << i << " at " << x << "," << y << std::hex << ": shown 0x"
                                  << shown(x, y) << ", read 0x" << read->at(x, y) << ", painter 0x"
                                  << expected;
            }
        EXPECT_EQ(different, 0) << "frame " << i;
        // The first frame may include work done only once, so counting starts after it and the two
        // later frames account for the expected 2.
        if (i == 0) first = window->counters();
    }
    // Once the pictures are made, one upload and one copy of the whole frame at each present; the painter
    // wrote the rest into its surface itself.
    const PaintCounters counters = window->counters();
    EXPECT_EQ(counters.textureUploads - first.textureUploads, 2);
    EXPECT_EQ(counters.drawCalls - first.drawCalls, 2);
    EXPECT_EQ(window->paint(), WindowRenderer::Paint::Software);
    EXPECT_NE(window->describe().find("software painter"), std::string::npos) << window->describe();
}

TEST_F(SoftwareWindowPathTest, APresentBeforeAnyFrameShowsNothingAndKeepsGoing) {
    window->present();
    // With nothing painted yet there is no frame to upload, and reading fails with a message.
    EXPECT_EQ(window->counters().textureUploads, 0);
    std::string error;
    EXPECT_FALSE(window->readRgb(error));
    EXPECT_FALSE(error.empty());
    // A clear without a draw is enough to make a frame, and the earlier empty present does not
    // block it.
    window->clear(Color{1.0f, 0.0f, 0.0f, 1.0f});
    window->present();
    EXPECT_EQ(shown(5, 5), 0xff0000ffu);
}

}  // namespace
}  // namespace engine
