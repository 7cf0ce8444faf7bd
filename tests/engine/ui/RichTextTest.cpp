// Rich text: colour tags into runs, colour values, style tags dropped, and malformed tags kept as written.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

// Feeds short strings to parseRichText and parseTagColor and checks the plain text, the coloured
// runs and the single colour values. The base colour is white, so a run that no tag colours must
// come out white.
const Color kBase = Color::white();

TEST(RichTextTest, ColourTagsBecomeRuns) {
    const ParsedRichText p = parseRichText("Get <color=#FFDE00>100</color> gold", kBase);
    EXPECT_EQ(p.plain, "Get 100 gold");
    ASSERT_EQ(p.runs.size(), 3u);
    EXPECT_EQ(p.runs[0].text, "Get ");
    EXPECT_EQ(p.runs[0].color, kBase);
    EXPECT_EQ(p.runs[1].text, "100");
    EXPECT_EQ(p.runs[1].color, Color::fromRgba8(0xFF, 0xDE, 0x00));
    EXPECT_EQ(p.runs[2].text, " gold");
    EXPECT_TRUE(p.hasColorTags);
    EXPECT_EQ(p.runTagged, (std::vector<bool>{false, true, false}));
}

// Closing a tag returns to the colour around it: c is red again after the green b. The eight-digit
// value carries alpha last, 0x80 = 128.
TEST(RichTextTest, NestedAndUnclosedTags) {
    const ParsedRichText p =
        parseRichText("<color=red>a<color=#00FF0080>b</color>c</color><color=blue>d", kBase);
    EXPECT_EQ(p.plain, "abcd");
    ASSERT_EQ(p.runs.size(), 4u);
    EXPECT_EQ(p.runs[1].color, Color::fromRgba8(0, 255, 0, 128));
    EXPECT_EQ(p.runs[2].color, Color::red());
    EXPECT_EQ(p.runs[3].color, Color::blue());  // an unclosed tag colours to the end
}

// A colour tag whose value cannot be read opens nothing, so its closing tag stays in the text as
// well, just like a closing tag with no opening one. Quotes around a value are accepted.
TEST(RichTextTest, StyleTagsAreDroppedAndOddTagsKept) {
    struct Case {
        const char* text;
        const char* plain;
    } const cases[] = {
        {"<b>Bold</b> and <i>it</i>", "Bold and it"},
        {"<size=30>Big</size>", "Big"},
        {"a < b > c", "a < b > c"},
        {"<color=#GGGGGG>x</color>", "<color=#GGGGGG>x</color>"},
        {"</color>stray", "</color>stray"},
        {"<color=\"#FF0000\">q</color>", "q"},
        {"<3 <color=", "<3 <color="},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRichText(c.text, kBase).plain, c.plain) << c.text;
}

// In the three-digit form each digit stands for a pair, so F00 reads as FF0000. A value that
// cannot be read gives an empty result, not a default colour.
TEST(RichTextTest, TagColourValues) {
    EXPECT_EQ(parseTagColor("#F00"), Color::red());
    EXPECT_EQ(parseTagColor("#ff000080"), Color::fromRgba8(255, 0, 0, 128));
    EXPECT_EQ(parseTagColor("Yellow"), Color::fromRgba8(255, 255, 0));
    EXPECT_FALSE(parseTagColor("#12345"));
    EXPECT_FALSE(parseTagColor("mauve"));
    EXPECT_FALSE(parseTagColor(""));
}

}  // namespace
}  // namespace engine::ui
