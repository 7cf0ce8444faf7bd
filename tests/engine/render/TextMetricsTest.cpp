// Text measuring for layout: lines, wrapping, font size and weight, and agreement with what is drawn.
#include <gtest/gtest.h>

#include "RenderTestKit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextMetrics.h"

namespace engine {
namespace {

// Checks the line count, width, height and line height that measureText gives for a text, a font
// size and an optional bold flag and wrap width. Widths are compared with one another or with a
// wrap limit instead of fixed pixel values, so the tests do not depend on exact glyph sizes. The
// last test also draws each text with SoftwareRenderer and compares its ink with the measured
// size, which needs the installed font.
TEST(TextMetricsTest, EmptyTextHasNoLines) {
    const TextMetrics metrics = measureText("", 20.0f);
    EXPECT_EQ(metrics.lineCount, 0);
    EXPECT_EQ(metrics.width, 0.0f);
    EXPECT_EQ(metrics.height, 0.0f);
    // The line height does not depend on there being any text, so it is set even with no lines.
    EXPECT_GT(metrics.lineHeight, 0.0f);
}

TEST(TextMetricsTest, LinesBreakAtNewlines) {
    struct Case {
        const char* text;
        int32_t lines;
    } cases[] = {{"one", 1}, {"a\nb\nc", 3}, {"a\n", 2}, {"\n\n", 3}, {"a\n\nb", 3}};
    // Each newline opens another line, even at the end of the text, so the count is the number of
    // newlines plus one: "a\n" has 2 lines.
    for (const Case& c : cases) {
        const TextMetrics metrics = measureText(c.text, 18.0f);
        EXPECT_EQ(metrics.lineCount, c.lines) << c.text;
        EXPECT_FLOAT_EQ(metrics.height, metrics.lineHeight * static_cast<float>(c.lines)) << c.text;
    }
    // The width is that of the widest line, neither the last one nor a sum.
    EXPECT_FLOAT_EQ(measureText("wide line\nx", 18.0f).width, measureText("wide line", 18.0f).width);
}

TEST(TextMetricsTest, SizeGrowsWithTextFontAndWeight) {
    const TextMetrics small = measureText("Victory", 16.0f);
    const TextMetrics large = measureText("Victory", 32.0f);
    EXPECT_GT(small.width, 0.0f);
    EXPECT_GT(measureText("Victory!", 16.0f).width, small.width);
    // Doubling the font size about doubles the width; the 15 percent leaves room for rounding at
    // each size.
    EXPECT_NEAR(large.width, 2.0f * small.width, 0.15f * large.width);
    EXPECT_GT(large.lineHeight, small.lineHeight);
    EXPECT_GE(measureText("Victory", 16.0f, true).width, small.width);
    EXPECT_EQ(measureText("Victory", 16.0f).width, small.width);  // the same every time
}

TEST(TextMetricsTest, WrappingFitsWordsToTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const TextMetrics single = measureText(text, 16.0f);
    const TextMetrics wrapped = measureText(text, 16.0f, false, 120.0f);
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 120.0f);
    // Spaces at a break are dropped, so a wrap wider than the text changes nothing.
    EXPECT_EQ(measureText(text, 16.0f, false, single.width + 1.0f).lineCount, 1);
    // A word wider than the limit is not split, so it stays on one line and the width may exceed
    // the wrap width.
    const TextMetrics longWord = measureText("incomprehensibilities", 16.0f, false, 40.0f);
    EXPECT_EQ(longWord.lineCount, 1);
    EXPECT_GT(longWord.width, 40.0f);
    // Neither letter fits into 1 pixel, yet each takes just one line and no empty line is added.
    EXPECT_EQ(measureText("a b", 16.0f, false, 1.0f).lineCount, 2);
}

TEST(TextMetricsTest, MeasuredWidthMatchesTheDrawnText) {
    if (!textFontAvailable()) GTEST_SKIP() << "the DejaVu font is not installed";
    std::string error;
    auto renderer = SoftwareRenderer::create(400, 60, error);
    ASSERT_TRUE(renderer) << error;
    for (const char* text : {"Gold 1,250", "HHHH", "Level Up!"}) {
        renderer->clear(Color::black());
        DrawList list;
        TextStyle style;
        style.fontSize = 24.0f;
        list.text({10, 5, 380, 50}, text, style);
        renderer->draw(list);
        const auto ink = testing::inkBox(*renderer, 0x000000ffu);
        const TextMetrics metrics = measureText(text, 24.0f);
        // The ink lies within the measured advance, short of it by the side bearings only.
        EXPECT_GE(ink.left, 10) << text;
        // The text box starts at x = 10, so the measured width counts from there.
        EXPECT_LE(static_cast<float>(ink.right), 10.0f + metrics.width) << text;
        EXPECT_NEAR(static_cast<float>(ink.right - ink.left + 1), metrics.width, 8.0f) << text;
        EXPECT_LE(ink.bottom - ink.top + 1, static_cast<int>(metrics.height)) << text;
    }
}

}  // namespace
}  // namespace engine
