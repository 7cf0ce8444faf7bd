// Sprites with pictures, drawn by the software renderer: scaled with the tint multiplied in, flipped and
// turned; letterboxed when keeping their aspect; nine-sliced with unscaled corners; filled horizontally,
// vertically and radially; tiled and scrolled; particles, trails and quads naming pictures; and the
// placeholder shape wherever a path has no pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "PictureTestKit.h"
#include "RenderTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Placeholder.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/storage/Folders.h"

namespace engine {
namespace {

using namespace engine::testing;

// Colours are packed as 0xRRGGBBAA, the form pixelRgba8 returns. Black is the cleared background,
// so the tests read a black pixel as one that nothing was drawn on.
constexpr uint32_t kBlack = 0x000000ffu;
constexpr uint32_t kGrey = 0x808080ffu;
constexpr uint32_t kBlue = 0x0000ffffu;

// Gives each test its own temporary package folder and a 96 by 96 surface cleared to black. The
// folders and the picture store are shared by the whole process, so both are put back or emptied
// afterwards; otherwise one test's files and pictures would reach the next.
class PictureDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before setFolders replaces them, since TearDown restores this copy.
        saved_ = folders();
        setFolders({package_.path(), package_.path() / "data"});
        // Pictures already found are kept by path, so one from an earlier test could answer for a
        // path that this test writes anew.
        spritePictures().clear();
        std::string error;
        renderer = SoftwareRenderer::create(96, 96, error);
        ASSERT_TRUE(renderer) << error;
        renderer->clear(Color::black());
    }
    void TearDown() override {
        spritePictures().clear();
        setFolders(saved_);
    }
    // Draws one sprite through a list of its own. It does not clear the surface, so repeated calls
    // paint over each other and a test that wants a fresh background clears it first.
    void draw(RectF dest, const std::string& path, Color tint = Color::white(),
              const SpriteOptions& options = {}) {
        DrawList list;
        list.sprite(dest, path, tint, options);
        renderer->draw(list);
    }
    uint32_t at(int x, int y) const { return renderer->pixelRgba8(x, y); }
    const std::filesystem::path& root() const { return package_.path(); }

    std::unique_ptr<SoftwareRenderer> renderer;

private:
    TempFolder package_;
    Folders saved_;
};

// Where each quadrant colour lands, read at the destination's corner pixels.
struct CornerCase {
    const char* name;
    SpriteOptions options;
    // The untinted picture colours expected in the four corners; the test applies the tint to them
    // before comparing.
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(PictureDrawTest, AQuadrantPictureAt4xShowsItsTintedCornersFlippedAndTurned) {
    // 16 pixels drawn across 64 is a scale of 4, so each 8-pixel quadrant covers 32 screen pixels
    // and the corner pixels lie far from any colour boundary.
    writeQuadrantPicture(root(), "Items/quad", 16);
    SpriteOptions flipX;
    flipX.flipX = true;
    SpriteOptions flipY;
    flipY.flipY = true;
    SpriteOptions quarterTurn;  // counter-clockwise: the top-right corner comes to the top-left
    quarterTurn.rotationDegrees = 90.0f;
    const CornerCase cases[] = {
        {"upright", {}, kTopLeft, kTopRight, kBottomLeft, kBottomRight},
        {"mirrored", flipX, kTopRight, kTopLeft, kBottomRight, kBottomLeft},
        {"upside down", flipY, kBottomLeft, kBottomRight, kTopLeft, kTopRight},
        {"a quarter turn", quarterTurn, kTopRight, kBottomRight, kTopLeft, kBottomLeft},
    };
    // A different factor for each channel, so a tint applied to the wrong channel changes the
    // result.
    const Color tint{0.5f, 0.75f, 1.0f, 1.0f};
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->clear(Color::black());
        draw({16, 16, 64, 64}, "Items/quad", tint, c.options);
        // One step of tolerance allows for rounding: 255 times 0.5 is 127.5, which may become 127
        // or 128.
        EXPECT_TRUE(withinOneStep(at(16, 16), tinted(c.topLeft, 0.5f, 0.75f, 1.0f)));
        EXPECT_TRUE(withinOneStep(at(79, 16), tinted(c.topRight, 0.5f, 0.75f, 1.0f)));
        EXPECT_TRUE(withinOneStep(at(16, 79), tinted(c.bottomLeft, 0.5f, 0.75f, 1.0f)));
        EXPECT_TRUE(withinOneStep(at(79, 79), tinted(c.bottomRight, 0.5f, 0.75f, 1.0f)));
        // Only the destination is drawn.
        const InkBox ink = inkBox(*renderer, kBlack);
        EXPECT_EQ(ink.left, 16);
        EXPECT_EQ(ink.top, 16);
        // The ink box includes its last column and row: 16 + 64 - 1 = 79.
        EXPECT_EQ(ink.right, 79);
        EXPECT_EQ(ink.bottom, 79);
    }
}

// The software renderer keeps pictures scaled to the sizes they are drawn at; the pixels are those of
// scaling at every copy, for targets inside the surface, across its edges, inside a clip and across one,
// tinted and translucent, whether the scaled picture was just made or is reused.
TEST_F(PictureDrawTest, PicturesKeptScaledDrawTheSamePixelsAsScalingEachCopy) {
    // Every channel stays within a byte: at most 6 * 36 = 216 for red and 4 * 60 = 240 for green,
    // blue between 80 and 200, alpha between 90 and 210. The pixels all differ, so sampling the
    // wrong one is noticed, and the varying alpha exercises blending as well.
    writePicture(root(), "gradient", 7, 5, [](int x, int y) {
        return (static_cast<uint32_t>(x * 36) << 24) | (static_cast<uint32_t>(y * 60) << 16) |
               (static_cast<uint32_t>(200 - 20 * x) << 8) | static_cast<uint32_t>(90 + 30 * y);
    });
    DrawList list;
    list.sprite({3.0f, 4.5f, 40.0f, 23.7f}, "gradient", Color::white());
    // Ends at 110.2 across and 111.9 down, beyond the 96-pixel surface on the right and at the
    // bottom.
    list.sprite({60.2f, 50.9f, 50.0f, 61.0f}, "gradient", {1.0f, 0.5f, 0.25f, 0.8f});  // across two edges
    // Starts 11.5 pixels left of the surface, so the first visible column comes from inside the
    // scaled picture and not from its start.
    list.sprite({-11.5f, 70.0f, 33.3f, 9.0f}, "gradient", Color::white().withAlpha(0.5f));
    // The clip covers 10 to 70 both ways. The first sprite in it ends at 41 and 37; the second
    // runs from 50 to 80 across and loses its last 10 columns.
    list.pushClip({10.0f, 10.0f, 60.0f, 60.0f});
    list.sprite({20.0f, 20.0f, 21.0f, 17.0f}, "gradient", {0.3f, 1.0f, 1.0f, 1.0f});  // inside the clip
    list.sprite({50.0f, 40.0f, 30.0f, 30.0f}, "gradient", Color::white());            // across the clip
    list.popClip();
    list.sprite({30.0f, 30.0f, 7.0f, 5.0f}, "gradient", Color::white());  // its own size
    std::string error;
    std::unique_ptr<SoftwareRenderer> plain = SoftwareRenderer::create(96, 96, error);
    ASSERT_TRUE(plain) << error;
    // With the cache off this renderer scales at every copy and serves as the reference.
    plain->setScaledPictureCache(false);
    // The first round makes the scaled pictures and the second finds them already kept, so both
    // paths are compared with the reference.
    for (int round = 0; round < 2; ++round) {
        for (SoftwareRenderer* target : {renderer.get(), plain.get()}) {
            target->clear(Color::fromRgba8(20, 40, 60));
            target->draw(list);
        }
        // Counting first gives one failure with a total instead of up to 9216 separate ones.
        int differing = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if (renderer->pixelRgba8(x, y) != plain->pixelRgba8(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "round " << round;
    }
}

TEST_F(PictureDrawTest, TintAlphaAndPictureAlphaBlendOverWhatIsBelow) {
    // The left half has alpha 0x80 and the right half is opaque. Drawn at twice its size, the
    // boundary falls at x = 16, well away from both pixels read below.
    writePicture(root(), "Items/glass", 16, 16, [](int x, int) { return x < 8 ? 0xff000080u : 0xff0000ffu; });
    renderer->clear(Color::fromHex(kGrey));
    // On the left the alphas multiply to about 0.25: red becomes 128 + 127 * 0.25, about 160 or
    // 0xa0, while green and blue fall to 128 * 0.75 = 96 or 0x60.
    draw({0, 0, 32, 32}, "Items/glass", Color::white().withAlpha(0.5f));
    // Half of the picture's half alpha over grey, then half of full alpha.
    EXPECT_TRUE(withinOneStep(at(2, 2), 0xa06060ffu));
    // On the right only the tint's 0.5 counts: red is 191.5, about 0xc0, and green and blue are 64
    // or 0x40.
    EXPECT_TRUE(withinOneStep(at(30, 2), 0xc04040ffu));
}

TEST_F(PictureDrawTest, PreserveAspectLetterboxesAWidePictureInsideItsDestination) {
    writePicture(root(), "Items/wide", 16, 8, [](int, int) { return 0xffffffffu; });
    SpriteOptions keep;
    // The smaller of 64 / 16 = 4 and 64 / 8 = 8 decides the scale, giving 64 by 32. The 32 spare
    // rows are split evenly, 16 above and 16 below, so the ink runs from row 32 to row 63.
    keep.preserveAspect = true;
    draw({16, 16, 64, 64}, "Items/wide", Color::white(), keep);
    const InkBox ink = inkBox(*renderer, kBlack);
    EXPECT_EQ(ink.left, 16);
    EXPECT_EQ(ink.right, 79);
    EXPECT_EQ(ink.top, 32);
    EXPECT_EQ(ink.bottom, 63);
}

// A 16x16 panel: a grey border 4 pixels wide with one red pixel in each corner, blue inside; its slice
// file gives the 4-pixel borders.
void writePanel(const std::filesystem::path& root) {
    writePicture(root, "UI/panel", 16, 16, [](int x, int y) {
        const bool cornerX = x == 0 || x == 15;
        const bool cornerY = y == 0 || y == 15;
        if (cornerX && cornerY) return 0xff0000ffu;
        const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
        return inside ? kBlue : kGrey;
    });
    // An output stream creates no folders, so UI has to exist by this point. The temporary closes
    // the file at the end of the statement, so it is complete before anything reads it.
    std::ofstream(root / "UI/panel.slice.json") << R"({"left": 4, "bottom": 4, "right": 4, "top": 4})";
}

TEST_F(PictureDrawTest, ANineSlicePanelAt3xKeepsItsCornersAtTheirScaleAndStretchesTheMiddle) {
    writePanel(root());
    struct Case {
        const char* name;
        float sliceScale;
        int corner;  // screen pixels per picture pixel in the corners
    };
    // The panel is stretched from 16 to 48 pixels in both cases; only the scale of the border
    // differs.
    for (const Case& c : {Case{"picture pixels", 1.0f, 1}, Case{"a canvas at 2x", 2.0f, 2}}) {
        SCOPED_TRACE(c.name);
        renderer->clear(Color::black());
        SpriteOptions sliced;
        sliced.sliced = true;
        sliced.sliceScale = c.sliceScale;
        draw({24, 24, 48, 48}, "UI/panel", Color::white(), sliced);
        // 4 screen pixels in the first case and 8 in the second. Grey therefore ends at x = 27 or
        // 31, blue spans 28 to 67 or 32 to 63, and the checks below read the pixel on each side of
        // those changes.
        const int border = 4 * c.corner;
        for (const auto& [x, y] :
             {std::pair{24, 24}, std::pair{71, 24}, std::pair{24, 71}, std::pair{71, 71}})
            EXPECT_EQ(at(x, y), 0xff0000ffu) << x << "," << y;
        // At scale 1 the red corner is a single pixel, so its neighbour is already grey. At scale
        // 2 it covers x = 24 and 25, and this check would not hold.
        if (c.corner == 1) {
            EXPECT_EQ(at(25, 24), kGrey);
        }
        EXPECT_EQ(at(24 + border - 1, 48), kGrey);
        EXPECT_EQ(at(24 + border, 48), kBlue);
        EXPECT_EQ(at(71 - border, 48), kBlue);
        EXPECT_EQ(at(71 - border + 1, 48), kGrey);
        EXPECT_EQ(at(48, 24 + border - 1), kGrey);
        EXPECT_EQ(at(48, 24 + border), kBlue);
    }
    // Unsliced, the same panel scales its border with it: 12 pixels wide.
    renderer->clear(Color::black());
    // The border now covers x = 24 to 35, so 30 is grey and 38 is blue. With 4-pixel borders, 30
    // would already be blue.
    draw({24, 24, 48, 48}, "UI/panel");
    EXPECT_EQ(at(30, 48), kGrey);
    EXPECT_EQ(at(38, 48), kBlue);
}

TEST_F(PictureDrawTest, ANineSlicePanelAtFractionalPlacesAndScaleLeavesNoSeamBetweenItsPieces) {
    writePanel(root());
    SpriteOptions sliced;
    sliced.sliced = true;
    // Makes each border 4 * 0.5625 = 2.25 pixels wide, so the joints between pieces fall inside
    // screen pixels, where rounding each piece separately could leave a black line.
    sliced.sliceScale = 0.5625f;  // a 640-point canvas on a 360-pixel screen
    for (const RectF& dest : {RectF{20.3f, 19.6f, 51.4f, 47.7f}, RectF{10.7f, 30.45f, 70.15f, 33.3f}}) {
        SCOPED_TRACE(::testing::Message() << dest.x << "," << dest.y << " " << dest.w << "x" << dest.h);
        renderer->clear(Color::black());
        draw(dest, "UI/panel", Color::white(), sliced);
        // Leaves out the outer pixels, which a fractional destination covers only in part. For the
        // first rectangle x runs from 21 to 69 and y from 20 to 65. The panel has no black of its
        // own, so black here means nothing was drawn.
        for (int y = static_cast<int>(dest.y) + 1; y < static_cast<int>(dest.bottom()) - 1; ++y)
            for (int x = static_cast<int>(dest.x) + 1; x < static_cast<int>(dest.right()) - 1; ++x)
                ASSERT_NE(at(x, y), kBlack) << "a gap at " << x << "," << y;
    }
}

TEST_F(PictureDrawTest, BadSliceFilesDrawThePictureWithoutBorders) {
    // Text that does not parse, a border that is not a number, and an array where an object is
    // expected.
    for (const char* text : {"not json", R"({"left": "four"})", "[4, 4, 4, 4]"}) {
        SCOPED_TRACE(text);
        // The same path is used in each round, so the picture and border found in the round before
        // must be forgotten for the new file to be read.
        spritePictures().clear();
        writePanel(root());
        // Replaces the valid slice file that writePanel has just written, so this must come
        // second.
        std::ofstream(root() / "UI/panel.slice.json") << text;
        renderer->clear(Color::black());
        SpriteOptions sliced;
        sliced.sliced = true;
        draw({24, 24, 48, 48}, "UI/panel", Color::white(), sliced);
        EXPECT_EQ(at(30, 48), kGrey);  // the border scaled 3x, as a simple picture
    }
    // A slice file that does not exist also gives an empty border.
    EXPECT_TRUE(readSliceBorder(root() / "UI/none.slice.json").empty());
}

TEST_F(PictureDrawTest, FillsShowTheirShareOfThePictureFromTheirOrigin) {
    writePicture(root(), "UI/bar", 16, 16, [](int, int) { return 0xffffffffu; });
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        InkBox expected;  // left, top, right, bottom
        int pixels;
    };
    // On the 64-pixel destination, half from the left is columns 16 to 47 and a quarter from the
    // bottom is rows 64 to 79. A quarter of the radial fill starts at the top and goes clockwise,
    // which is the top-right quadrant.
    const Case cases[] = {
        {"half from the left", FillMethod::Horizontal, 0.5f, {16, 16, 47, 79}, 32 * 64},
        {"a quarter from the bottom", FillMethod::Vertical, 0.25f, {16, 64, 79, 79}, 64 * 16},
        {"a quarter turn from the top", FillMethod::Radial, 0.25f, {48, 16, 79, 48}, 32 * 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->clear(Color::black());
        // No origin is set, so the cases also pin the default one of each method: left, bottom and
        // top.
        SpriteOptions fill;
        fill.fillMethod = c.method;
        fill.fillAmount = c.amount;
        draw({16, 16, 64, 64}, "UI/bar", Color::white(), fill);
        const InkBox ink = inkBox(*renderer, kBlack);
        EXPECT_NEAR(ink.left, c.expected.left, 1);
        EXPECT_NEAR(ink.top, c.expected.top, 1);
        EXPECT_NEAR(ink.right, c.expected.right, 1);
        EXPECT_NEAR(ink.bottom, c.expected.bottom, 1);
        // The count catches a shape with the right bounds but the wrong area, such as a triangle
        // in place of the quadrant. The allowance of 64 equals one full row or column of the
        // destination.
        EXPECT_NEAR(ink.pixels, c.pixels, 64);
    }
}

TEST_F(PictureDrawTest, ATiledPictureRepeatsAndItsOffsetScrollsIt) {
    writePicture(root(), "Map/ground", 16, 16, [](int x, int) { return x < 8 ? 0xff0000ffu : kBlue; });
    SpriteOptions tiled;
    tiled.tiled = true;
    // Two tiles across 64 pixels are 32 wide each, so the picture is drawn at twice its size: red
    // at 0 to 15, blue at 16 to 31, then the same again from 32.
    tiled.tiles = {2.0f, 1.0f};
    draw({0, 0, 64, 32}, "Map/ground", Color::white(), tiled);
    EXPECT_EQ(at(2, 10), 0xff0000ffu);
    EXPECT_EQ(at(20, 10), kBlue);
    EXPECT_EQ(at(34, 10), 0xff0000ffu);
    EXPECT_EQ(at(52, 10), kBlue);
    EXPECT_EQ(at(2, 40), kBlack);  // clipped to the destination
    // An offset of a quarter picture moves it left by a quarter tile: blue reaches the left edge.
    renderer->clear(Color::black());
    // The shift is 0.25 * 32 = 8 pixels: red keeps only 0 to 7, blue covers 8 to 23 and red
    // returns at 24.
    tiled.tileOffset = {0.25f, 0.0f};
    draw({0, 0, 64, 32}, "Map/ground", Color::white(), tiled);
    EXPECT_EQ(at(2, 10), 0xff0000ffu);
    EXPECT_EQ(at(10, 10), kBlue);
    EXPECT_EQ(at(26, 10), 0xff0000ffu);
}

TEST_F(PictureDrawTest, AGreyedPictureDrawsInShadesOfGrey) {
    writeQuadrantPicture(root(), "Items/quad", 16);
    SpriteOptions grey;
    grey.grey = true;
    draw({16, 16, 64, 64}, "Items/quad", Color::white(), grey);
    const uint32_t corner = at(16, 16);
    // Equal red, green and blue make a grey, whatever its brightness; alpha is not compared.
    EXPECT_EQ((corner >> 24) & 0xffu, (corner >> 16) & 0xffu);
    EXPECT_EQ((corner >> 16) & 0xffu, (corner >> 8) & 0xffu);
    // Black has equal channels too, so without this a sprite that was never drawn would pass.
    EXPECT_NE(corner, kBlack);
}

TEST_F(PictureDrawTest, APathWithoutPixelsStillDrawsItsPlaceholderShape) {
    // Today's look of the path, with no file at all.
    renderer->clear(Color::black());
    // This image stays on the fixture's renderer as the expected result. The loop below draws only
    // on the reference surface, so every case is compared with it.
    draw({16, 16, 64, 64}, "Items/sword");
    std::string error;
    const auto reference = SoftwareRenderer::create(96, 96, error);
    ASSERT_TRUE(reference) << error;
    struct Case {
        const char* name;
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<void()> write;
    };
    // A picture of a single pixel counts as having none, just like a file that cannot be decoded.
    // The second case writes through a plain stream, which makes no folder, so it relies on the
    // first having run.
    const Case cases[] = {
        {"a 1x1 stand-in",
         [&] { writePicture(root(), "Items/sword", 1, 1, [](int, int) { return 0xffffffffu; }); }},
        {"a file that is no picture", [&] { std::ofstream(root() / "Items/sword.png") << "not a png"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the path be looked up again, so the file written next is considered instead of the
        // answer from the draw before.
        spritePictures().clear();
        c.write();
        reference->clear(Color::black());
        DrawList list;
        list.sprite({16, 16, 64, 64}, "Items/sword", Color::white());
        reference->draw(list);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                ASSERT_EQ(reference->pixelRgba8(x, y), at(x, y)) << x << "," << y;
    }
    const Color shape = placeholderColor("Items/sword");
    EXPECT_TRUE(withinOneStep(at(48, 17), tinted(0xffffffffu, shape.r, shape.g, shape.b)));
    // Neither a path that climbs out of the root nor an absolute one yields a picture; the answer
    // is null, as for any path without one.
    EXPECT_EQ(spritePictures().find("../outside"), nullptr);
    EXPECT_EQ(spritePictures().find("/etc/passwd"), nullptr);
}

TEST_F(PictureDrawTest, APictureFileIsReadOnceAndARuntimeSpriteDrawsItsRectangle) {
    writeQuadrantPicture(root(), "Items/quad", 16);
    const std::shared_ptr<const Sprite> first = spritePictures().find("Items/quad");
    ASSERT_NE(first, nullptr);
    // With the file gone, an equal pointer from the next lookup can only come from the kept
    // picture.
    std::filesystem::remove(root() / "Items/quad.png");
    EXPECT_EQ(spritePictures().find("Items/quad"), first);

    // A runtime sprite showing only the top-right quadrant of its texture.
    Sprite sprite;
    // Shares the texture already loaded and differs only in the rectangle it shows.
    sprite.texture = first->texture;
    // Given as x, y, width and height with y counted from the top, so 8, 0 is the start of the
    // top-right quadrant. Its 8 pixels fill all 64 of the destination, which is why opposite
    // corners below have the same colour.
    sprite.rect = {8, 0, 8, 8};
    // The returned path stands for the sprite only until remove, so the draw has to happen in
    // between.
    const std::string path = runtimeSprites().add(sprite);
    draw({16, 16, 64, 64}, path);
    runtimeSprites().remove(path);
    EXPECT_EQ(at(16, 16), kTopRight);
    EXPECT_EQ(at(79, 79), kTopRight);
    EXPECT_EQ(spritePictures().find(path), nullptr);
}

TEST_F(PictureDrawTest, ParticlesTrailsAndQuadsWithPicturesDrawThemAndOthersKeepTheirShapes) {
    for (const char* path : {"Fx/spark", "Fx/streak", "Map/sky"})
        writePicture(root(), path, 8, 8, [](int, int) { return 0xffffffffu; });
    // Made before the objects: create is given no world, yet the frame built from this engine's
    // world has to contain them.
    Engine engine;
    GameObject* eye = GameObject::create("Main Camera");
    eye->transform().setPosition({0, 0, -10});
    eye->addComponent<Camera>();
    // A burst of 2 with no steady emission gives exactly two particles per system. The engine is
    // never stepped here, so advance is called by hand to bring them out.
    auto burst = [](const char* sprite, int32_t order) {
        auto* particles = GameObject::create(sprite)->addComponent<ParticleSystem>();
        particles->setSprite(sprite);
        particles->setSortingOrder(order);
        particles->setBurstCount(2);
        particles->setEmissionRate(0);
        particles->setStartColor(Color{0, 1, 0, 1});
        particles->play();
        particles->advance(0.01);
    };
    burst("Fx/spark", 1);
    // No file is written for this path, so its two particles keep the plain square.
    burst("Fx/no_picture", 2);
    GameObject* mover = GameObject::create("Trail");
    auto* trail = mover->addComponent<TrailRenderer>();
    trail->setSprite("Fx/streak");
    trail->setSortingOrder(3);
    trail->setStartColor(Color::white());
    trail->setEndColor(Color::white());
    // Three positions, each followed by advance, leave three trail points and so two segments,
    // each one world unit long.
    for (float x : {0.0f, 1.0f, 2.0f}) {
        mover->transform().setPosition({x, 0, 0});
        trail->advance(0.01);
    }
    auto* quad = GameObject::create("Sky")->addComponent<QuadRenderer>("Map/sky");
    quad->setSortingOrder(4);
    quad->material().properties().setTextureOffset(material_property::kMainTexture, {0.25f, 0.5f});

    DrawList list;
    // The sorting orders 1 to 4 fix the sequence of commands: sparks at 0 and 1, squares at 2 and
    // 3, trail segments at 4 and 5, and the quad at 6. The indices used below depend on it.
    FrameRenderer frames;
    frames.buildFrame(engine.world(), {720, 1280}, list);
    std::vector<std::string> drawn;
    for (const DrawCommand& command : list.commands())
        drawn.push_back(command.op == DrawOp::Sprite     ? std::string(list.string(command))
                        : command.op == DrawOp::FillRect ? "square"
                                                         : "other");
    EXPECT_EQ(drawn, (std::vector<std::string>{"Fx/spark", "Fx/spark", "square", "square", "Fx/streak",
                                               "Fx/streak", "Map/sky"}));
    // Each trail segment is its picture stretched from one point to the next.
    const DrawCommand& segment = list.commands()[4];
    // The screen size must match the one given to buildFrame, as the scale depends on it. A
    // segment of one unit is then exactly this many pixels wide, and unrotated because the trail
    // runs along x.
    const float ppu = eye->getComponent<Camera>()->pixelsPerUnit({720, 1280});
    EXPECT_FLOAT_EQ(segment.rect.w, ppu);
    EXPECT_NEAR(list.spriteOptions(segment).rotationDegrees, 0.0f, 1e-4f);
    const SpriteOptions& sky = list.spriteOptions(list.commands()[6]);
    // The quad's texture offset arrives unchanged as the tile offset of a tiled sprite.
    EXPECT_TRUE(sky.tiled);
    EXPECT_EQ(sky.tileOffset, (Vec2{0.25f, 0.5f}));
}

}  // namespace
}  // namespace engine
