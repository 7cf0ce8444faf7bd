// Direct copies of the software backend: each kind of copy gives SDL_BlitSurface's pixels (formats,
// blending, colour and alpha modulation, clipping at the edges and inside a clip rectangle), and a
// renderer with them draws texts and pictures pixel for pixel as one without them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "RenderTestKit.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

using softblit::Format;
using softblit::Modulation;

uint32_t nextRandom(uint32_t& seed) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

struct Pixels {
    int width, height;
    std::vector<uint32_t> data;
    Pixels(int w, int h) : width(w), height(h), data(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    softblit::Target target() { return {data.data(), width, width, height}; }
};

// Random pixels with every alpha, and runs of transparent and opaque ones as glyphs have.
Pixels sourcePixels(int w, int h, uint32_t seed, Format format) {
    Pixels source(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = nextRandom(seed) & 0xffu;
            if (x % 37 < 9) a = 0;
            if (x % 37 > 30) a = 255;
            const uint32_t c = nextRandom(seed);
            source.data[static_cast<size_t>(y * w + x)] =
                format == Format::Argb8888 ? (a << 24) | (c & 0xffffffu) : (c & 0xffffff00u) | a;
        }
    return source;
}

Pixels targetPixels(int w, int h, uint32_t seed) {
    Pixels target(w, h);
    for (uint32_t& pixel : target.data)
        pixel = nextRandom(seed);
    return target;
}

int differing(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        count += a.data[i] != b.data[i] ? 1 : 0;
    return count;
}

TEST(SoftBlitTest, EachKindOfCopyGivesSdlsPixels) {
    struct Case {
        Format format;
        bool blend;
        Modulation m;
    } cases[] = {
        {Format::Argb8888, true, {}},                    // white text
        {Format::Argb8888, true, {0, 0, 0, 255}},        // black outline
        {Format::Argb8888, true, {255, 204, 0, 255}},    // tinted text
        {Format::Argb8888, true, {255, 255, 255, 90}},   // fading white text
        {Format::Argb8888, true, {40, 160, 250, 17}},    // fading tinted text
        {Format::Rgba8888, true, {}},                    // picture
        {Format::Rgba8888, true, {128, 255, 64, 255}},   // tinted picture
        {Format::Rgba8888, true, {255, 255, 255, 200}},  // translucent picture
        {Format::Rgba8888, false, {}},                   // opaque picture
        {Format::Rgba8888, false, {200, 100, 50, 255}},  // tinted opaque picture
        {Format::Argb8888, false, {}},                   // unblended text
    };
    uint32_t seed = 12345;
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.format)) +
                                 (c.blend ? " blend " : " none ") + std::to_string(c.m.r) + "," +
                                 std::to_string(c.m.g) + "," + std::to_string(c.m.b) + "," +
                                 std::to_string(c.m.a);
        // The kinds the game draws are handled on this SDL build; the test would pass vacuously otherwise.
        ASSERT_TRUE(softblit::handles(c.format, c.m, c.blend)) << what;
        const Pixels source = sourcePixels(83, 29, nextRandom(seed), c.format);
        const uint32_t under = nextRandom(seed);
        Pixels bySdl = targetPixels(120, 50, under);
        Pixels direct = targetPixels(120, 50, under);
        const softblit::Picture picture(c.format, 83, 29, source.data.data(), 83);
        // Whole, across the right and bottom edges, across the top-left corner, a part of the source, and
        // inside a clip rectangle.
        struct Place {
            softblit::Rect source;
            int x, y;
            softblit::Rect clip;
        } places[] = {{{0, 0, 83, 29}, 10, 7, {0, 0, 120, 50}},   {{0, 0, 83, 29}, 70, 35, {0, 0, 120, 50}},
                      {{0, 0, 83, 29}, -20, -9, {0, 0, 120, 50}}, {{5, 3, 40, 20}, 30, 12, {0, 0, 120, 50}},
                      {{0, 0, 83, 29}, 8, 4, {17, 9, 51, 23}},    {{0, 0, 83, 29}, 8, 4, {-5, 30, 200, 40}}};
        for (const Place& p : places) {
            ASSERT_TRUE(softblit::sdlCopy(c.format, source.data.data(), 83, 29, p.source, bySdl.target(), p.x,
                                          p.y, p.clip, c.m, c.blend));
            ASSERT_TRUE(softblit::copy(picture, p.source, direct.target(), p.x, p.y, p.clip, c.m, c.blend));
        }
        EXPECT_EQ(differing(bySdl, direct), 0) << what;
    }
}

// The same picture copied again in one colour (its prepared pixels kept) and in others between.
TEST(SoftBlitTest, CopiesInChangingColoursAndAlphasGiveSdlsPixels) {
    const Pixels source = sourcePixels(40, 20, 99, Format::Argb8888);
    const softblit::Picture picture(Format::Argb8888, 40, 20, source.data.data(), 40);
    Pixels bySdl = targetPixels(60, 30, 5);
    Pixels direct = targetPixels(60, 30, 5);
    const Modulation colours[] = {{255, 0, 0, 255},  {255, 0, 0, 255}, {255, 0, 0, 255},
                                  {0, 90, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 120},
                                  {255, 0, 0, 120},  {255, 0, 0, 119}, {255, 0, 0, 255}};
    int x = 0;
    for (const Modulation& m : colours)
        for (const bool blend : {true, false}) {
            ASSERT_TRUE(softblit::sdlCopy(Format::Argb8888, source.data.data(), 40, 20, {0, 0, 40, 20},
                                          bySdl.target(), x % 30, x % 13, {0, 0, 60, 30}, m, blend));
            ASSERT_TRUE(softblit::copy(picture, {0, 0, 40, 20}, direct.target(), x % 30, x % 13,
                                       {0, 0, 60, 30}, m, blend));
            x += 7;
        }
    EXPECT_EQ(differing(bySdl, direct), 0);
}

// Translucent and opaque fills are drawn here on this SDL build (else the draw tests below would pass
// vacuously), inside the clip; invisible ones stay with SDL.
TEST(SoftBlitTest, VisibleFillsAreDrawnHereInsideTheClip) {
    Pixels target = targetPixels(20, 10, 7);
    const Pixels before = target;
    EXPECT_FALSE(softblit::fill(target.target(), {0, 0, 20, 10}, {0, 0, 20, 10}, {10, 20, 30, 0}));
    EXPECT_EQ(differing(before, target), 0);
    ASSERT_TRUE(softblit::fill(target.target(), {-5, 2, 40, 3}, {3, 0, 10, 10}, {10, 20, 30, 128}));
    EXPECT_EQ(differing(before, target), 10 * 3);
    ASSERT_TRUE(softblit::fill(target.target(), {15, 8, 40, 40}, {0, 0, 20, 10}, {10, 20, 30, 255}));
    EXPECT_EQ(differing(before, target), 10 * 3 + 5 * 2);
    EXPECT_EQ(target.data[9 * 20 + 17], 0xff0a141eu);
}

class DirectCopyDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = folders();
        setFolders({package_.path(), package_.path() / "data"});
        spritePictures().clear();
    }
    void TearDown() override {
        spritePictures().clear();
        setFolders(saved_);
    }
    // Draws `list` twice on a renderer with direct copies and one without; counts the differing pixels.
    int differingPixels(const DrawList& list) {
        std::string error;
        std::unique_ptr<SoftwareRenderer> direct = SoftwareRenderer::create(160, 120, error);
        std::unique_ptr<SoftwareRenderer> plain = SoftwareRenderer::create(160, 120, error);
        EXPECT_TRUE(direct && plain) << error;
        if (!direct || !plain) return -1;
        plain->setDirectCopies(false);
        int differing = 0;
        for (int round = 0; round < 2; ++round)
            for (SoftwareRenderer* target : {direct.get(), plain.get()}) {
                target->clear(Color::fromRgba8(30, 60, 90));
                target->draw(list);
            }
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                differing += direct->pixelRgba8(x, y) != plain->pixelRgba8(x, y) ? 1 : 0;
        return differing;
    }
    const std::filesystem::path& root() const { return package_.path(); }

private:
    testing::TempFolder package_;
    Folders saved_;
};

TEST_F(DirectCopyDrawTest, TextsInEveryColourAlphaAndOutlineDrawTheSamePixels) {
    if (!textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    DrawList list;
    list.fillRect({0, 0, 160, 60}, Color::fromRgba8(200, 180, 20));
    list.fillRect({20, 20, 100, 70}, Color::fromRgba8(10, 250, 120, 128));
    const Color colours[] = {Color::white(),
                             Color::black(),
                             {1.0f, 0.8f, 0.0f, 1.0f},
                             {0.3f, 0.8f, 1.0f, 0.6f},
                             Color::white().withAlpha(0.25f)};
    float y = -8.0f;
    for (const Color& colour : colours) {
        TextStyle style;
        style.fontSize = 22.0f;
        style.bold = true;
        style.color = colour;
        style.outlineWidth = colour.a < 1.0f ? 0.0f : 2.0f;
        style.outlineColor = Color::black();
        list.text({-12.0f, y, 190.0f, 30.0f}, "12345 A", style);
        y += 27.0f;
    }
    list.pushClip({30.0f, 10.0f, 50.0f, 40.0f});
    TextStyle clipped;
    clipped.fontSize = 30.0f;
    clipped.color = {0.9f, 0.2f, 0.2f, 1.0f};
    list.text({20.0f, 5.0f, 100.0f, 50.0f}, "Stunned!", clipped);
    list.popClip();
    list.sprite({100.0f, 70.0f, 40.0f, 40.0f}, "Icons/coin", Color::white());  // a placeholder's initials
    EXPECT_EQ(differingPixels(list), 0);
}

TEST_F(DirectCopyDrawTest, TranslucentAndOpaqueFillsDrawTheSamePixels) {
    DrawList list;
    list.fillRect({0, 0, 160, 120}, Color::fromRgba8(200, 180, 20));
    // Every eighth alpha, in colours of every channel, overlapping, over the edges and inside clips.
    for (int i = 0; i < 32; ++i) {
        const auto f = static_cast<float>(i);
        const Color colour =
            Color::fromRgba8(static_cast<uint8_t>(37 * i), static_cast<uint8_t>(255 - 11 * i),
                             static_cast<uint8_t>(91 * i), static_cast<uint8_t>(1 + 8 * i));
        list.fillRect({-20.0f + 5.3f * f, -10.0f + 3.7f * f, 47.0f, 29.0f}, colour);
    }
    list.pushClip({30.0f, 40.0f, 61.0f, 33.0f});
    list.fillRect({0.0f, 0.0f, 160.0f, 120.0f}, Color::fromRgba8(0, 0, 255, 100));
    list.pushClip({50.0f, 50.0f, 100.0f, 100.0f});
    list.fillRect({40.5f, 45.5f, 30.0f, 30.0f}, Color::fromRgba8(255, 255, 255, 254));
    list.popClip();
    list.popClip();
    list.fillRect({150.0f, 110.0f, 40.0f, 40.0f}, Color::fromRgba8(10, 20, 30, 1));
    // Opaque ones over them, partly clipped and off the edge.
    list.fillRect({12.5f, 70.4f, 33.0f, 21.0f}, Color::fromRgba8(250, 3, 77));
    list.pushClip({100.0f, 0.0f, 40.0f, 50.0f});
    list.fillRect({90.0f, -10.0f, 100.0f, 40.0f}, Color::fromRgba8(0, 128, 255));
    list.popClip();
    EXPECT_EQ(differingPixels(list), 0);
}

TEST_F(DirectCopyDrawTest, PicturesAtTheirSizeAndKeptScaledDrawTheSamePixels) {
    testing::writePicture(root(), "glass", 9, 7, [](int x, int y) {
        return (static_cast<uint32_t>(x * 28) << 24) | (static_cast<uint32_t>(y * 36) << 16) |
               (static_cast<uint32_t>(250 - 25 * x) << 8) | static_cast<uint32_t>(x == 0 ? 0 : 30 * y + x);
    });
    testing::writePicture(root(), "solid", 6, 6, [](int x, int y) {
        return (static_cast<uint32_t>(40 * x) << 24) | (static_cast<uint32_t>(40 * y) << 16) | 0x8000ffu;
    });
    DrawList list;
    list.sprite({3.0f, 4.0f, 9.0f, 7.0f}, "glass", Color::white());                      // its size
    list.sprite({20.4f, 10.7f, 9.0f, 7.0f}, "glass", {1.0f, 0.5f, 0.25f, 0.8f});         // tinted
    list.sprite({150.0f, 115.0f, 9.0f, 7.0f}, "glass", Color::white());                  // over the edge
    list.sprite({40.0f, 30.0f, 45.0f, 33.0f}, "glass", Color::white().withAlpha(0.5f));  // scaled
    list.sprite({-10.0f, 60.0f, 60.0f, 50.0f}, "solid", Color::white());                 // opaque, scaled
    list.sprite({90.0f, 20.0f, 6.0f, 6.0f}, "solid", {0.5f, 1.0f, 0.2f, 1.0f});          // tinted opaque
    list.pushClip({100.0f, 50.0f, 40.0f, 40.0f});
    list.sprite({95.0f, 45.0f, 30.0f, 30.0f}, "solid", Color::white());  // across the clip
    list.sprite({110.0f, 60.0f, 9.0f, 7.0f}, "glass", Color::white());   // inside it
    list.popClip();
    // Mirrored, at their size and scaled, at whole and fractional places, tinted, across an edge.
    SpriteOptions mirroredX;
    mirroredX.flipX = true;
    SpriteOptions mirroredY;
    mirroredY.flipY = true;
    SpriteOptions both = mirroredX;
    both.flipY = true;
    list.sprite({60.0f, 5.0f, 9.0f, 7.0f}, "glass", Color::white(), mirroredX);
    list.sprite({70.3f, 5.6f, 27.5f, 21.2f}, "glass", {1.0f, 0.7f, 0.2f, 0.9f}, mirroredX);
    list.sprite({101.7f, 3.2f, 18.0f, 14.0f}, "glass", Color::white(), mirroredY);
    list.sprite({121.5f, 8.5f, 33.0f, 25.0f}, "solid", Color::white(), both);
    list.sprite({145.2f, 90.9f, 31.0f, 40.0f}, "glass", Color::white(), mirroredX);
    list.sprite({60.0f, 5.0f, 9.0f, 7.0f}, "glass", Color::white(), mirroredX);  // drawn again from the cache
    EXPECT_EQ(differingPixels(list), 0);
}

}  // namespace
}  // namespace engine
