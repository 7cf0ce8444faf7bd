// Text labels: the shown text without tags, drawn runs with the text's fade, outline and alignment, the
// measured preferred size, and sizes of a fraction of a unit on a world canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Builds labels on a canvas and checks them from two sides: what the label reports about itself
// (plain text, runs, preferred and drawn size) and what a rendered frame holds for it. The second
// way goes through drawn(), which renders the world into the shared list and looks the label up by
// its text without tags. Runs and styles are then read from that same list, so it must outlive the
// call. Tests that draw repeatedly clear the list before each frame.
class TextTest : public testing::UiTest {
protected:
    // Returns null when no command carries the text, which is how tests see that a label drew
    // nothing.
    const DrawCommand* drawn(std::string_view text) {
        FrameRenderer::main().buildFrame(engine.world(), {640, 1280}, list);
        return list.findText(text);
    }
    DrawList list;
};

// A tag replaces the label's colour but not its fade: the tagged run is pure red with the label's
// alpha of 0.5, and the opaque black outline fades to 0.5 as well.
TEST_F(TextTest, DrawsTagColouredRunsFadedWithTheLabel) {
    Text* label = createText("Reward", &canvas()->gameObject(), "x<color=#FF0000>5</color>",
                             ElementOptions::at({0.5f, 0.5f}, {}, {200, 50}));
    label->setColor(Color{1.0f, 1.0f, 1.0f, 0.5f});
    label->setOutline(Color::black(), 2.0f);
    label->setAlignment(Alignment::MiddleCenter);
    EXPECT_EQ(label->plainText(), "x5");
    const DrawCommand* command = drawn("x5");
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(list.runCount(*command), 2u);
    EXPECT_FLOAT_EQ(list.run(*command, 0).color.a, 0.5f);
    EXPECT_EQ(list.run(*command, 1).color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    const TextStyle& style = list.textStyle(*command);
    EXPECT_EQ(style.alignment, TextAlign::MiddleCenter);
    EXPECT_FLOAT_EQ(style.outlineWidth, 2.0f);
    EXPECT_FLOAT_EQ(style.outlineColor.a, 0.5f);
}

TEST_F(TextTest, PlainTextWhenRichTextIsOff) {
    Text* label = createText("Raw", &canvas()->gameObject(), "<b>x</b>");
    label->setRichText(false);
    EXPECT_EQ(label->plainText(), "<b>x</b>");
    label->setText("");
    // An empty label must add no command at all, not one with an empty string.
    EXPECT_EQ(drawn(""), nullptr);
}

// Changing the colour of a label that already has runs must give the same result as parsing its
// text anew with that colour. The cases cover plain, tagged, nested and style-tagged text, and a
// tag shown literally because rich text is off.
TEST_F(TextTest, AColourChangeGivesTheRunsOfAFreshParse) {
    struct Case {
        const char* text;
        bool rich;
    };
    const Case cases[] = {
        {"1234", true},
        {"a<color=#FF0000>b</color>c", true},
        {"<color=#00FF00>a</color>b<color=#0000FF80>c</color>", true},
        {"<color=red>a<color=blue>b</color></color>", true},
        {"x<b>y</b>z", true},
        {"<color=red>a</color>", false},
    };
    const Color before{1.0f, 1.0f, 1.0f, 1.0f};
    const Color after{0.2f, 0.4f, 0.6f, 0.3f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* label = createText("Label", &canvas()->gameObject(), c.text);
        label->setRichText(c.rich);
        label->setColor(before);
        // Reading the runs here makes them exist under the first colour. Without this, the first
        // parse could happen after the second setColor and the test would compare two fresh
        // parses.
        EXPECT_FALSE(label->colorRuns().empty());
        label->setColor(after);
        Text* fresh = createText("Fresh", &canvas()->gameObject(), c.text);
        fresh->setRichText(c.rich);
        fresh->setColor(after);
        const std::vector<ColorRun>& got = label->colorRuns();
        const std::vector<ColorRun>& want = fresh->colorRuns();
        // Must stop the test on a mismatch, since the loop indexes both lists by the size of one.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].text);
            EXPECT_EQ(got[i].color, want[i].color);
        }
        EXPECT_EQ(label->plainText(), fresh->plainText());
    }
}

// Tags take no room: the expected size is that of the plain words. The box is 1000 wide so that
// the text starts out on a single line.
TEST_F(TextTest, PreferredSizeIsTheMeasuredText) {
    Text* label = createText("Line", &canvas()->gameObject(), "Hello <color=red>world</color>",
                             ElementOptions::at({0.5f, 0.5f}, {}, {1000, 50}));
    label->setFontSize(20.0f);
    const TextMetrics metrics = measureText("Hello world", 20.0f);
    EXPECT_FLOAT_EQ(label->preferredWidth(), metrics.width);
    EXPECT_FLOAT_EQ(label->preferredHeight(), metrics.height);
    // The preferred height depends on the current width. At 0.6 of the full width one word still
    // fits but not both, so the height doubles.
    rectOf(label->gameObject())->setSizeDelta({metrics.width * 0.6f, 50.0f});  // wraps onto two lines
    EXPECT_FLOAT_EQ(label->preferredHeight(), 2.0f * metrics.lineHeight);
}

// The drawn size must lie between the least size and the font size of 24. Each case is checked
// against measureText rather than fixed numbers, so the test does not depend on the font's exact
// widths.
TEST_F(TextTest, BestFitShrinksATextToItsBoxAndNoFurtherThanTheLeastSize) {
    struct Case {
        const char* text;
        bool wrap;
        float boxWidth;
        float minSize;
    } cases[] = {
        {"HP", false, 140, 12},           // fits at its own size
        {"HP Recovery", false, 140, 12},  // one line, narrowed
        {"HP Recovery", true, 140, 12},   // would break into two lines that the box cannot hold
        {"A very long stat name that no size fits", false, 60, 16},
    };
    Text* previous = nullptr;
    for (const Case& c : cases) {
        // Two cases share the text "HP Recovery"; hiding the earlier label leaves one for the
        // lookup by text to find.
        if (previous != nullptr) previous->gameObject().setActive(false);
        Text* label = createText("Fit", &canvas()->gameObject(), c.text,
                                 ElementOptions::at({0.5f, 0.5f}, {}, {c.boxWidth, 40}));
        label->setFontSize(24);
        label->setWrap(c.wrap);
        label->setBestFit(c.minSize);
        previous = label;
        // Makes sure that the command found comes from this case's frame.
        list.clear();
        const DrawCommand* command = drawn(c.text);
        ASSERT_NE(command, nullptr) << c.text;
        const float size = list.textStyle(*command).fontSize;
        EXPECT_FLOAT_EQ(size, label->drawnFontSize()) << c.text;
        EXPECT_GE(size, c.minSize) << c.text;
        EXPECT_LE(size, 24.0f) << c.text;
        // Measures at the full size first, to learn whether any shrinking is due. A wrap width of
        // 0 measures the text unbroken.
        const TextMetrics whole = measureText(c.text, 24, false, c.wrap ? c.boxWidth : 0.0f);
        const bool fitsAtItsSize = whole.width <= c.boxWidth && whole.height <= 40;
        if (fitsAtItsSize) {
            EXPECT_FLOAT_EQ(size, 24.0f) << c.text;
            continue;
        }
        const TextMetrics drawnAt = measureText(c.text, size, false, c.wrap ? c.boxWidth : 0.0f);
        // At the least size the text may still overflow, as the long stat name is meant to, so
        // fitting is required just above that size.
        if (size > c.minSize) {
            EXPECT_LE(drawnAt.width, c.boxWidth) << c.text;
            EXPECT_LE(drawnAt.height, 40.0f) << c.text;
            // One unit more must overflow in width or height; otherwise the label was shrunk
            // further than needed.
            const TextMetrics larger = measureText(c.text, size + 1, false, c.wrap ? c.boxWidth : 0.0f);
            EXPECT_TRUE(larger.width > c.boxWidth || larger.height > 40.0f)
                << c.text << ": the largest size that fits";
        }
    }
    // Off, the font size stands whatever the box.
    Text* label = createText("NoFit", &canvas()->gameObject(), "HP Recovery",
                             ElementOptions::at({0.5f, 0.5f}, {}, {20, 20}));
    // Best fit was not turned on for this label, so even a 20 x 20 box leaves it at 24.
    label->setFontSize(24);
    EXPECT_FLOAT_EQ(label->drawnFontSize(), 24.0f);
}

// The orthographic size is half the view's height, so 20 units span 1280 rows: 64 pixels each. A
// size of 0.14 then draws at 0.14 * 64 = 8.96 pixels, with no rounding to whole sizes and no lower
// limit at these values.
TEST_F(TextTest, AWorldCanvasTextDrawsAtItsSizeEvenAFractionOfAUnit) {
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->addComponent<Camera>()->setOrthographicSize(10.0f);  // 64 pixels per unit on 1280 rows
    cameraObject->transform().setPosition({0.0f, 0.0f, -10.0f});
    Canvas* world = canvas("World");
    world->setRenderMode(RenderMode::WorldSpace);
    // The box is 0.8 units high, yet the case of size 1.5 must still draw at its full 96 pixels.
    rectOf(world->gameObject())->setSizeDelta({3.0f, 0.8f});
    Text* label = createText("Number", &world->gameObject(), "1234", ElementOptions::stretch());
    label->setOutline(Color::black(), 0.03f);
    struct Case {
        float size;
        float pixels;  // 0: nothing drawn
    } cases[] = {{0.4f, 25.6f}, {0.14f, 8.96f}, {0.05f, 3.2f}, {1.5f, 96.0f}, {0.0f, 0.0f}, {-2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        label->setFontSize(c.size);
        // All cases draw the same string, so a command left from an earlier one could hide that
        // sizes 0 and -2 draw nothing.
        list.clear();
        const DrawCommand* command = drawn("1234");
        if (c.pixels == 0.0f) {
            EXPECT_EQ(command, nullptr);
            continue;
        }
        ASSERT_NE(command, nullptr);
        // The label keeps its size in world units; the conversion to pixels shows in the drawn
        // style alone. The outline is converted alike: 0.03 * 64 = 1.92.
        EXPECT_FLOAT_EQ(label->fontSize(), c.size);
        EXPECT_NEAR(list.textStyle(*command).fontSize, c.pixels, 1e-3f);
        EXPECT_NEAR(list.textStyle(*command).outlineWidth, 0.03f * 64.0f, 1e-3f);
    }
    // Sizes that are no number leave the size as it was.
    label->setFontSize(0.4f);
    label->setFontSize(std::numeric_limits<float>::quiet_NaN());
    label->setFontSize(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(label->fontSize(), 0.4f);
}

// 0.4 is a hundredth of 40, so each measure must be a hundredth too, within 5 percent. Rounding
// sizes or advances to whole units would break this for small text.
TEST_F(TextTest, AFractionOfAUnitMeasuresInProportionToALargerSize) {
    const TextMetrics large = measureText("12,345 crit", 40.0f);
    const TextMetrics small = measureText("12,345 crit", 0.4f);
    EXPECT_NEAR(small.width, large.width / 100.0f, large.width / 100.0f * 0.05f);
    EXPECT_NEAR(small.lineHeight, large.lineHeight / 100.0f, large.lineHeight / 100.0f * 0.05f);
    EXPECT_EQ(small.lineCount, 1);
    // Wrapping breaks the same words as at the larger size.
    const float wrap = measureText("12,345", 40.0f).width * 1.2f;
    // The limit is 1.2 times the width of the first word, so that word fits with a little to spare
    // and the rest has to wrap.
    const TextMetrics wrappedLarge = measureText("12,345 crit hit", 40.0f, false, wrap);
    // The wrap width shrinks by the same factor as the size; left as it was, the small text would
    // fit on one line.
    const TextMetrics wrappedSmall = measureText("12,345 crit hit", 0.4f, false, wrap / 100.0f);
    EXPECT_GT(wrappedLarge.lineCount, 1);
    EXPECT_EQ(wrappedSmall.lineCount, wrappedLarge.lineCount);
    EXPECT_NEAR(wrappedSmall.height, wrappedLarge.height / 100.0f, wrappedLarge.height / 100.0f * 0.05f);
    // A label of that size prefers the measured size; one of size 0 none.
    Text* label = createText("Small", &canvas()->gameObject(), "12,345 crit");
    // The sizes compared with were measured unbroken, so the label must not wrap either.
    label->setWrap(false);
    label->setFontSize(0.4f);
    EXPECT_FLOAT_EQ(label->preferredWidth(), small.width);
    EXPECT_FLOAT_EQ(label->preferredHeight(), small.height);
    label->setFontSize(0.0f);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 0.0f);
}

}  // namespace
}  // namespace engine::ui
