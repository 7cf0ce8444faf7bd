// Draw lists: what each command stores and reads back, rich runs, lookups and reuse after clear.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Records drawing commands into a list and reads them back, together with the rectangle and colour
// helpers they use. A command is small and refers to its strings, sprite options, text style and
// text runs, so these are looked up through the list that recorded it. Clearing the list starts a
// new frame, after which lookups must give only the new frame's data.
TEST(DrawListTest, CommandsReadBackInOrder) {
    DrawList list;
    list.fillRect({1, 2, 3, 4}, Color::red());
    SpriteOptions options;
    options.fillAmount = 0.3f;
    options.fillMethod = FillMethod::Radial;
    options.grey = true;
    list.sprite({5, 6, 7, 8}, "UI/Icons/gold", Color::green(), options);
    list.pushClip({0, 0, 10, 10});
    TextStyle style;
    style.fontSize = 22.0f;
    style.alignment = TextAlign::LowerRight;
    style.outlineWidth = 2.0f;
    list.text({9, 9, 90, 20}, "Plain", style);
    list.popClip();
    list.line({1, 1}, {4, 5}, 2.0f, Color::blue());

    // Must stop the test on a mismatch, since the lines below index up to c[5].
    ASSERT_EQ(list.size(), 6u);
    const auto& c = list.commands();
    EXPECT_EQ(c[0].op, DrawOp::FillRect);
    EXPECT_EQ(c[0].rect, (RectF{1, 2, 3, 4}));
    EXPECT_EQ(c[1].op, DrawOp::Sprite);
    EXPECT_EQ(list.string(c[1]), "UI/Icons/gold");
    EXPECT_EQ(c[1].color, Color::green());
    EXPECT_FLOAT_EQ(list.spriteOptions(c[1]).fillAmount, 0.3f);
    EXPECT_EQ(list.spriteOptions(c[1]).fillMethod, FillMethod::Radial);
    EXPECT_TRUE(list.spriteOptions(c[1]).grey);
    EXPECT_EQ(c[2].op, DrawOp::PushClip);
    EXPECT_EQ(c[3].op, DrawOp::Text);
    EXPECT_EQ(list.textStyle(c[3]).alignment, TextAlign::LowerRight);
    EXPECT_FLOAT_EQ(list.textStyle(c[3]).fontSize, 22.0f);
    // Plain text is stored as a single run in the style's colour, white by default, so a reader
    // handles plain and rich text alike.
    ASSERT_EQ(list.runCount(c[3]), 1u);
    EXPECT_EQ(list.run(c[3], 0).text, "Plain");
    EXPECT_EQ(list.run(c[3], 0).color, Color::white());
    EXPECT_EQ(c[4].op, DrawOp::PopClip);
    EXPECT_EQ(c[5].op, DrawOp::Line);
    // A line keeps its start as the rectangle's origin and its end as right and bottom: (1, 1) to
    // (4, 5) is stored with a width of 3 and a height of 4. The thickness sits in a separate
    // field.
    EXPECT_FLOAT_EQ(c[5].rect.right(), 4.0f);
    EXPECT_FLOAT_EQ(c[5].rect.bottom(), 5.0f);
    EXPECT_FLOAT_EQ(c[5].width, 2.0f);
}

TEST(DrawListTest, RichRunsReplaceThePlainText) {
    DrawList list;
    TextStyle style;
    style.richColorRuns = {{"Gold ", Color::white()}, {"+50", Color::fromHex(0xffcc00ffu)}};
    // When the style brings runs, the marked-up string is not what gets drawn; the visible text is
    // the runs joined together.
    list.text({0, 0, 10, 10}, "Gold <color=#ffcc00>+50</color>", style);
    list.text({0, 0, 10, 10}, "Other", TextStyle{});
    const DrawCommand& rich = list.commands()[0];
    ASSERT_EQ(list.runCount(rich), 2u);
    EXPECT_EQ(list.run(rich, 1).text, "+50");
    EXPECT_EQ(list.run(rich, 1).color, Color::fromRgba8(255, 204, 0));
    // The runs move into the list's own storage, and the stored style is left without them.
    EXPECT_TRUE(list.textStyle(rich).richColorRuns.empty());
    EXPECT_EQ(list.visibleText(rich), "Gold +50");
    EXPECT_EQ(list.findText("Gold +50"), &rich);
    EXPECT_EQ(list.findText("Other"), &list.commands()[1]);
    // The lookup matches the whole visible text, not a prefix.
    EXPECT_EQ(list.findText("Gold"), nullptr);
}

TEST(DrawListTest, ClearEmptiesForTheNextFrame) {
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        // Each frame uses different strings, so anything left over from the frame before would
        // show up as a mismatch.
        const std::string path = fmt::format("A{}", frame);
        const std::string run = fmt::format("r{}", frame);
        list.clear();
        list.sprite({0, 0, 1, 1}, path);
        TextStyle style;
        style.richColorRuns = {{run, Color::red()}};
        list.text({0, 0, 1, 1}, "", style);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.string(list.commands()[0]), path);
        EXPECT_EQ(list.visibleText(list.commands()[1]), run);
    }
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(RectFTest, IntersectAndContains) {
    const RectF a{0, 0, 10, 10};
    // The overlap runs from 5 to 10 on both axes, hence a size of 5 by 5.
    EXPECT_EQ(RectF::intersect(a, {5, 5, 10, 10}), (RectF{5, 5, 5, 5}));
    EXPECT_TRUE(RectF::intersect(a, {20, 0, 5, 5}).empty());
    EXPECT_TRUE(RectF::intersect(a, {10, 0, 5, 5}).empty());  // touching edges do not overlap
    EXPECT_TRUE(a.contains({0, 0}));
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on a shared edge falls in just one of two neighbours.
    EXPECT_FALSE(a.contains({10, 5}));
    EXPECT_EQ(a.center(), (Vec2{5, 5}));
}

TEST(ColorTest, HelpersAndChannels) {
    // Channels are divided by 255: 51 becomes 0.2 and 102 becomes 0.4. The hex form reads as red,
    // green, blue, alpha from the highest byte down.
    EXPECT_EQ(Color::fromRgba8(255, 0, 51, 102), (Color{1.0f, 0.0f, 0.2f, 0.4f}));
    EXPECT_EQ(Color::fromHex(0xff000080u), Color::fromRgba8(255, 0, 0, 128));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // lerp limits the factor to the 0..1 range, so 2 gives the end colour; lerpUnclamped runs past
    // the ends.
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::lerpUnclamped(Color::black(), Color::white(), -1.0f).r, -1.0f);
    EXPECT_EQ(Color::red().withAlpha(0.25f), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(Color::clear().a, 0.0f);
    // 0.5 * 255 is 127.5, which rounds up instead of being cut to 127.
    EXPECT_EQ(int{toChannel8(0.5f)}, 128);
    EXPECT_EQ(int{toChannel8(-1.0f)}, 0);
    EXPECT_EQ(int{toChannel8(3.0f)}, 255);
    // NaN needs its own care, because converting it to an integer is undefined in C++.
    EXPECT_EQ(int{toChannel8(std::numeric_limits<float>::quiet_NaN())}, 0);
}

}  // namespace
}  // namespace engine
