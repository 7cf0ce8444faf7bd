// The headless software renderer: surface sizes, rectangles, clips, placeholder sprites and their fills,
// rotation, lines, texts (alignment, rich runs, outline, wrap), bad values, and PNG output.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RenderTestKit.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextMetrics.h"

namespace engine {
namespace {

using testing::inkBox;
using testing::TempFolder;

// Draws small command lists into a 200 by 120 surface in memory and checks the resulting pixels,
// so no display is needed. The fixture clears the surface to opaque black, tests queue commands in
// a shared DrawList, and draw() paints that list and empties it, so nothing reaches the pixels
// before draw() runs. Checks read single pixels as packed RGBA, or ask inkBox for the bounds of
// the pixels that differ from a given background. Text tests use a derived fixture that skips them
// when the font is not installed.
constexpr uint32_t kBlack = 0x000000ffu;
constexpr uint32_t kRed = 0xff0000ffu;

// Puts red in the highest byte and alpha in the lowest, the layout pixelRgba8 returns, so opaque
// red becomes 0xff0000ff. Each colour channel is widened to an unsigned 32-bit value before its
// shift, so red can reach the top byte without touching a sign bit.
uint32_t packedRgba8(Color c) {
    return (uint32_t{toChannel8(c.r)} << 24) | (uint32_t{toChannel8(c.g)} << 16) |
           (uint32_t{toChannel8(c.b)} << 8) | toChannel8(c.a);
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = SoftwareRenderer::create(200, 120, error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use renderer
        // without checking it for null.
        ASSERT_TRUE(renderer) << error;
        renderer->clear(Color::black());
    }
    // Emptying the list lets a test queue a second batch that holds only its own commands. The
    // surface keeps its pixels between draws until renderer->clear.
    void draw() {
        renderer->draw(list);
        list.clear();
    }
    std::unique_ptr<SoftwareRenderer> renderer;
    DrawList list;
};

TEST(SoftwareRendererCreateTest, RefusesSizesOutsideTheRange) {
    // Each case spoils one side and leaves the other valid, so a check of only the width or only
    // the height would fail here. The last case is one past the largest side.
    struct Case {
        int width, height;
    } cases[] = {{0, 10}, {10, 0}, {-5, 10}, {10, -1}, {SoftwareRenderer::kMaxSide + 1, 10}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(SoftwareRenderer::create(c.width, c.height, error), nullptr) << c.width << "x" << c.height;
        EXPECT_NE(error.find("screen size"), std::string::npos) << error;
    }
    std::string error;
    // Unequal sides show that width and height are not swapped on their way to screen().
    auto renderer = SoftwareRenderer::create(3, 7, error);
    ASSERT_TRUE(renderer) << error;
    EXPECT_EQ(renderer->screen(), (ScreenInfo{3, 7}));
}

TEST_F(SoftwareRendererTest, RectanglesSnapToPixelsAndBlend) {
    // Both edges round to the nearest pixel: x runs from 10.4 to 15.4 and fills columns 10 to 14,
    // y runs from 10.6 to 15.6 and fills rows 11 to 15. That is why column 15 and row 10 must stay
    // black.
    list.fillRect({10.4f, 10.6f, 5.0f, 5.0f}, Color::red());
    list.fillRect({50, 50, 10, 10}, Color::white().withAlpha(0.5f));
    draw();
    EXPECT_EQ(renderer->pixelRgba8(10, 11), kRed);
    EXPECT_EQ(renderer->pixelRgba8(14, 15), kRed);
    EXPECT_EQ(renderer->pixelRgba8(15, 15), kBlack);
    EXPECT_EQ(renderer->pixelRgba8(10, 10), kBlack);
    // Half-transparent white over black gives about 0.5, and the tolerance covers rounding to 8
    // bits. Alpha stays 1 because the surface below was opaque.
    const Color half = renderer->pixel(55, 55);
    EXPECT_NEAR(half.r, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
}

TEST_F(SoftwareRendererTest, ClipsClipNestAndEndWithTheList) {
    const RectF screen{0, 0, 200, 120};
    list.pushClip({20, 20, 40, 40});
    // The fills cover the whole surface, so the shape of each colour comes from the clip alone.
    list.fillRect(screen, Color::red());
    list.pushClip({40, 40, 100, 100});  // intersected with the outer clip: 40..60
    list.fillRect(screen, Color::green());
    list.pushClip({150, 0, 10, 10});  // outside the enclosing clip: nothing is drawn
    list.fillRect(screen, Color::blue());
    list.popClip();
    list.popClip();
    list.popClip();
    list.popClip();                     // unmatched: ignored
    list.pushClip({100, 100, 10, 10});  // left open: does not reach the next list
    draw();

    // The bounds are inclusive: a clip from 20 with a width of 40 ends at pixel 59. Green painted
    // later inside it does not widen the box.
    EXPECT_EQ(inkBox(*renderer, kBlack).left, 20);
    EXPECT_EQ(inkBox(*renderer, kBlack).right, 59);
    EXPECT_EQ(inkBox(*renderer, kBlack).bottom, 59);
    EXPECT_EQ(renderer->pixelRgba8(25, 25), kRed);
    EXPECT_EQ(renderer->pixelRgba8(45, 45), 0x00ff00ffu);
    EXPECT_EQ(renderer->pixelRgba8(155, 5), kBlack);

    // This rectangle lies outside the clip left open at 100 to 110, so it can appear only if the
    // second draw starts without that clip.
    list.fillRect({190, 110, 5, 5}, Color::red());
    draw();
    EXPECT_EQ(renderer->pixelRgba8(192, 112), kRed);
}

TEST_F(SoftwareRendererTest, PlaceholderSpriteTakesItsColourFromThePath) {
    const std::string path = "UI/Icons/gold_coin";
    list.sprite({0, 0, 60, 60}, path);
    list.sprite({100, 0, 60, 60}, path, Color::red());
    SpriteOptions grey;
    grey.grey = true;
    list.sprite({0, 60, 60, 60}, path, Color::white(), grey);
    list.sprite({100, 60, 60, 60}, "", Color::green());  // no sprite: a plain rectangle in the tint
    draw();

    const Color base = placeholderColor(path);
    // Row 4 of a tile is clear of the rounded corners and the initials, so the bare tile colour
    // can be read there: plain, multiplied by the tint, and turned grey.
    EXPECT_EQ(renderer->pixelRgba8(30, 4), packedRgba8(base));
    EXPECT_EQ(renderer->pixelRgba8(130, 4), packedRgba8(base * Color::red()));
    EXPECT_EQ(renderer->pixelRgba8(30, 64), packedRgba8(greyscale(base)));
    // Placeholder corners are rounded; a plain rectangle's are not.
    EXPECT_EQ(renderer->pixelRgba8(0, 0), kBlack);
    EXPECT_EQ(renderer->pixelRgba8(100, 60), 0x00ff00ffu);
    // The initials are drawn across the middle in a contrasting ink.
    const auto letters = inkBox(*renderer, packedRgba8(base), 5, 10, 55, 50);
    // The background given to inkBox is the tile's own colour, not black, so the letters count as
    // ink and the tile around them does not.
    EXPECT_GT(letters.pixels, 50);
}

TEST_F(SoftwareRendererTest, FillAmountsCoverTheirShare) {
    struct Case {
        // Points are offsets inside a 100 by 100 sprite. A vertical fill of 0.25 covers the lowest
        // 25 rows, so offset 90 is red and offset 60 is black. A radial fill of 0.75 goes
        // clockwise from the top and leaves the upper left quarter empty, so (20, 80) is red and
        // (20, 20) is black.
        FillMethod method;
        float amount;
        int filledX, filledY;  // a point inside the filled part, relative to the sprite
        int emptyX, emptyY;    // a point outside it
    } cases[] = {
        {FillMethod::Horizontal, 0.5f, 10, 50, 70, 50},
        {FillMethod::Vertical, 0.25f, 50, 90, 50, 60},
        {FillMethod::Radial, 0.25f, 70, 20, 20, 20},  // clockwise from the top: the upper right quarter
        {FillMethod::Radial, 0.75f, 20, 80, 20, 20},
    };
    for (const Case& c : cases) {
        // Without this clear, red from the horizontal case would still cover (20, 20), which both
        // radial cases expect to be black.
        renderer->clear(Color::black());
        SpriteOptions options;
        options.fillMethod = c.method;
        options.fillAmount = c.amount;
        // With an empty path there are no initials or rounded corners to meet a test point, and
        // the colour is exactly the tint.
        list.sprite({50, 10, 100, 100}, "", Color::red(), options);
        draw();
        EXPECT_EQ(renderer->pixelRgba8(50 + c.filledX, 10 + c.filledY), kRed) << static_cast<int>(c.method);
        EXPECT_EQ(renderer->pixelRgba8(50 + c.emptyX, 10 + c.emptyY), kBlack) << static_cast<int>(c.method);
    }
    renderer->clear(Color::black());
    SpriteOptions none;
    none.fillAmount = 0.0f;
    // This sprite has a path, so a fill of zero must hide the whole placeholder and not just a
    // plain rectangle.
    list.sprite({50, 10, 100, 100}, "A", Color::white(), none);
    draw();
    EXPECT_TRUE(inkBox(*renderer, kBlack).empty());
}

TEST_F(SoftwareRendererTest, RotationTurnsCounterClockwiseOnScreen) {
    SpriteOptions options;
    options.rotationDegrees = 45.0f;
    // The half length is 40, so after 45 degrees the right end lies about 28 pixels right of and
    // above the centre, near (128, 32). The test points sit 25 pixels off the centre on both axes,
    // within the bar's length. Screen y grows downwards, so a smaller y is higher.
    list.sprite({60, 57, 80, 6}, "", Color::red(), options);  // centred on (100, 60)
    draw();
    EXPECT_EQ(renderer->pixelRgba8(125, 35), kRed);    // the right end went up
    EXPECT_EQ(renderer->pixelRgba8(125, 85), kBlack);  // not down
    EXPECT_EQ(renderer->pixelRgba8(75, 85), kRed);
}

TEST_F(SoftwareRendererTest, LinesHaveTheirWidth) {
    list.line({20, 50}, {180, 50}, 6.0f, Color::red());
    list.line({20, 100}, {180, 100}, 1.0f, Color::red());
    draw();
    // Only the upper 80 rows are searched, which keeps the thin line at y = 100 out of the
    // measured height.
    const auto thick = inkBox(*renderer, kBlack, 0, 0, 200, 80);
    EXPECT_NEAR(thick.bottom - thick.top + 1, 6, 1);
    EXPECT_NEAR(thick.left, 20, 1);
    EXPECT_NEAR(thick.right, 180, 1);
    // A width of 1 around y = 100 spans 99.5 to 100.5. Full red in row 100 shows that the line is
    // not spread over two half-bright rows.
    EXPECT_EQ(renderer->pixelRgba8(100, 100), kRed);
}

class SoftwareRendererTextTest : public SoftwareRendererTest {
protected:
    // The base SetUp must run first to create the renderer. Skipping here, rather than in each
    // test, keeps the bodies from running without the font.
    void SetUp() override {
        SoftwareRendererTest::SetUp();
        if (!textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    }
    // Clears first, so the returned bounds belong to this text alone. They are in surface
    // coordinates, not relative to the box.
    testing::InkBox drawText(std::string_view text, TextStyle style, RectF box = {0, 0, 200, 120}) {
        renderer->clear(Color::black());
        list.text(box, text, style);
        draw();
        return inkBox(*renderer, kBlack);
    }
};

TEST_F(SoftwareRendererTextTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        TextAlign align;
        int column;  // 0 left, 1 centre, 2 right
        int row;
    } cases[] = {
        {TextAlign::UpperLeft, 0, 0},  {TextAlign::UpperCenter, 1, 0},  {TextAlign::UpperRight, 2, 0},
        {TextAlign::MiddleLeft, 0, 1}, {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
        {TextAlign::LowerLeft, 0, 2},  {TextAlign::LowerCenter, 1, 2},  {TextAlign::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = 20.0f;
        style.alignment = c.align;
        const auto ink = drawText("Wave", style);
        ASSERT_FALSE(ink.empty());
        const float midX = (ink.left + ink.right) / 2.0f;
        const float midY = (ink.top + ink.bottom) / 2.0f;
        // The values mirror each other across the 200 by 120 box: 25 and 200 - 25 = 175, 13 and
        // 120 - 13 = 107. Neighbouring centres are 75 and 47 pixels apart, well beyond the
        // tolerances of 14 and 8, so text in the wrong column or row cannot pass.
        const float expectedX[] = {25.0f, 100.0f, 175.0f};
        const float expectedY[] = {13.0f, 60.0f, 107.0f};
        EXPECT_NEAR(midX, expectedX[c.column], 14.0f) << static_cast<int>(c.align);
        EXPECT_NEAR(midY, expectedY[c.row], 8.0f) << static_cast<int>(c.align);
    }
}

TEST_F(SoftwareRendererTextTest, DifferentTextsGiveDifferentPixels) {
    TextStyle style;
    style.fontSize = 24.0f;
    drawText("Hello", style);
    // The pixels are copied because the next drawText clears and repaints the same surface. They
    // are stored row by row, which is why the later lookup uses y * 120 + x.
    std::vector<uint32_t> first;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            first.push_back(renderer->pixelRgba8(x, y));
    drawText("World", style);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            differing += renderer->pixelRgba8(x, y) != first[static_cast<size_t>(y * 120 + x)] ? 1 : 0;
    EXPECT_GT(differing, 50);
}

TEST_F(SoftwareRendererTextTest, RichRunsKeepTheirColours) {
    TextStyle style;
    style.fontSize = 30.0f;
    style.bold = true;
    // The runs replace the text passed to drawText. Both hold the same letters, so their border
    // falls at the middle of the ink.
    style.richColorRuns = {{"MMM", Color::red()}, {"MMM", Color::green()}};
    const auto ink = drawText("ignored", style);
    ASSERT_FALSE(ink.empty());
    int red = 0;
    int green = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) {
            const Color c = renderer->pixel(x, y);
            // A pixel on the wrong side counts -1000 instead of 1, so misplaced colour pulls the
            // sum down sharply. The limits of 0.8 and 0.2 leave out blended edge pixels.
            if (c.r > 0.8f && c.g < 0.2f) red += x < (ink.left + ink.right) / 2 ? 1 : -1000;
            if (c.g > 0.8f && c.r < 0.2f) green += x > (ink.left + ink.right) / 2 ? 1 : -1000;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(green, 20);
}

TEST_F(SoftwareRendererTextTest, OutlineWidensTheInkInItsColour) {
    TextStyle style;
    style.fontSize = 24.0f;
    style.alignment = TextAlign::MiddleCenter;
    const auto plain = drawText("Go", style);
    style.outlineWidth = 3.0f;
    style.outlineColor = Color::red();
    const auto outlined = drawText("Go", style);
    // The outline grows outwards by its width on each side without moving the text, so both edges
    // shift by 3 pixels.
    EXPECT_NEAR(outlined.left, plain.left - 3, 1);
    EXPECT_NEAR(outlined.right, plain.right + 3, 1);
    int red = 0;
    for (int y = outlined.top; y <= outlined.bottom; ++y)
        for (int x = outlined.left; x <= outlined.right; ++x)
            red += renderer->pixel(x, y).r > 0.6f && renderer->pixel(x, y).g < 0.2f ? 1 : 0;
    EXPECT_GT(red, 100);
}

TEST_F(SoftwareRendererTextTest, WrapBreaksLinesToTheBoxWidth) {
    TextStyle style;
    style.fontSize = 16.0f;
    const std::string text = "one two three four five six";
    const auto single = drawText(text, style, {0, 0, 100, 120});
    style.wrap = true;
    const auto wrapped = drawText(text, style, {0, 0, 100, 120});
    // Ink beyond 100 shows that the text is too long for the box and that the box alone does not
    // cut it.
    EXPECT_GT(single.right, 100);
    EXPECT_LE(wrapped.right, 100);
    // More than twice the height of one line means that at least three lines were drawn.
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (single.bottom - single.top));
    // Newlines break lines here although wrap is left off.
    const auto breaks = drawText("a\nb\nc", TextStyle{}, {0, 0, 100, 120});
    EXPECT_GT(breaks.bottom - breaks.top, 30);
}

TEST_F(SoftwareRendererTextTest, TextCacheStaysBounded) {
    TextStyle style;
    style.fontSize = 8.0f;
    // Each number is a new text, so one list asks for 50 more entries than the cache may hold.
    // Ending exactly at the limit means that the cache is not simply emptied when it is full.
    for (size_t i = 0; i < SoftwareRenderer::kMaxCachedTexts + 50; ++i)
        list.text({0, 0, 200, 20}, std::to_string(i), style);
    draw();
    EXPECT_EQ(renderer->cachedTexts(), SoftwareRenderer::kMaxCachedTexts);
    list.text({0, 0, 200, 20}, "again", style);
    draw();
    EXPECT_EQ(renderer->cachedTexts(), SoftwareRenderer::kMaxCachedTexts);
}

TEST_F(SoftwareRendererTest, BadValuesDrawNothingAndDoNotCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const RectF bad[] = {
        {nan, 0, 10, 10}, {0, 0, inf, 10}, {0, 0, -10, 10}, {0, 0, 10, nan}, {-inf, -inf, inf, inf}};
    for (const RectF& rect : bad) {
        list.fillRect(rect, Color::red());
        list.sprite(rect, "UI/x", Color::red());
        list.text(rect, "x", TextStyle{});
        // The rectangle's size serves as the second end point, so its bad values reach the line
        // code too.
        list.line({rect.x, rect.y}, {rect.w, rect.h}, 3.0f, Color::red());
        list.pushClip(rect);
        // This fill would turn the whole surface red if a bad clip were treated as no clip.
        list.fillRect({0, 0, 200, 120}, Color::red());
        list.popClip();
    }
    SpriteOptions options;
    options.fillAmount = nan;
    options.rotationDegrees = nan;
    // The rectangle is valid here, so only the NaN fill and rotation can keep the sprite from
    // being drawn.
    list.sprite({0, 0, 10, 10}, "UI/x", Color::red(), options);
    TextStyle style;
    for (const float size : {nan, 0.0f, -4.0f, 1e9f}) {
        style.fontSize = size;
        style.outlineWidth = size;
        list.text({0, 0, 0.5f, 0.5f}, "x", style);
    }
    // With both ends equal, the line has no direction from which to lay out its width.
    list.line({10, 10}, {10, 10}, 5.0f, Color::red());
    list.text({300, 300, 10, 10}, "\xff\xfe broken \xc3", TextStyle{});  // off screen: only must not crash
    // The name ends in the first two bytes of a three-byte UTF-8 sequence, so the placeholder has
    // to cope with a character cut short.
    list.sprite({300, 300, 10, 10}, "UI/\xe2\x82", Color::white());
    draw();
    // Only the huge-font texts (clamped to the largest size) may have drawn.
    EXPECT_EQ(inkBox(*renderer, kBlack, 0, 0, 200, 120).empty(), !textFontAvailable());
}

TEST_F(SoftwareRendererTest, PngHoldsTheSurface) {
    TempFolder folder;
    list.fillRect({0, 0, 100, 60}, Color::red());
    list.sprite({120, 20, 60, 60}, "Heroes/FireMage");
    draw();
    std::string error;
    const auto path = folder.path() / "shot.png";
    ASSERT_TRUE(renderer->writePng(path, error)) << error;
    // A finished write leaves the image under its final name only, with no temporary file beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    auto image = readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 200);
    EXPECT_EQ(image->height, 120);
    // The points cover the red rectangle, the sprite and the last pixel of the surface, so a
    // shifted row or column in the file would show.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{150, 25}, std::pair{199, 119}})
        EXPECT_EQ(image->at(x, y), renderer->pixelRgba8(x, y)) << x << "," << y;
}

TEST_F(SoftwareRendererTest, PngToAMissingFolderFails) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(renderer->writePng(folder.path() / "missing" / "shot.png", error));
    // The message has to name the file that could not be written.
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    auto image = readImage(folder.path() / "missing" / "shot.png", error);
    EXPECT_FALSE(image);
}

}  // namespace
}  // namespace engine
