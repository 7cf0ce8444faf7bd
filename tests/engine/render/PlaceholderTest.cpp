// Placeholder sprites: initials from the name, colours stable per path, readable ink, grey.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Placeholder.h"

namespace engine {
namespace {

// Checks the initials and colour derived from a sprite's path string, then the ink and grey
// conversions on fixed colours. Exact values are pinned where a change would show, while the
// colour range is sampled over 200 generated paths.
TEST(PlaceholderTest, InitialsComeFromTheLastPathComponent) {
    // A separator, a capital after a small letter and a digit after a letter each start a new
    // word, so Slime01 gives S and 0. A lone word gives its first two characters, and a name
    // without letters or digits gives a question mark.
    struct Case {
        const char* path;
        const char* initials;
    } cases[] = {
        {"UI/Icons/gold_coin", "GC"},
        {"Heroes/FireMage", "FM"},
        {"Items/sword", "Sw"},
        {"Sprites/boss-2", "B2"},
        {"Icons/icon_ruby.png", "IR"},
        {"Skills\\ice bolt", "IB"},
        {"Enemies/Slime01", "S0"},
        {"x", "X"},
        {"", "?"},
        {"UI/___", "?"},
        {"Héros/épée", "ép"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spriteInitials(c.path), c.initials) << c.path;
}

TEST(PlaceholderTest, ColourIsStablePerPath) {
    const Color coin = placeholderColor("UI/Icons/gold_coin");
    EXPECT_EQ(placeholderColor("UI/Icons/gold_coin"), coin);
    // Pinned, so the same path looks the same on every machine and in every version.
    EXPECT_EQ(int{toChannel8(coin.r)}, 48);
    EXPECT_EQ(int{toChannel8(coin.g)}, 155);
    EXPECT_EQ(int{toChannel8(coin.b)}, 161);
    EXPECT_EQ(coin.a, 1.0f);
    // One extra character or a change of case must lead to another colour.
    EXPECT_NE(placeholderColor("UI/Icons/gold_coin2"), coin);
    EXPECT_NE(placeholderColor("ui/icons/gold_coin"), coin);
}

TEST(PlaceholderTest, ColoursStayInAReadableRange) {
    for (int i = 0; i < 200; ++i) {
        const Color c = placeholderColor(fmt::format("Sprites/item_{}", i));
        const float high = std::max({c.r, c.g, c.b});
        EXPECT_GE(high, 0.6f);
        EXPECT_LE(high, 1.0f);
        EXPECT_GT(high - std::min({c.r, c.g, c.b}), 0.25f);  // never a grey: greyed-out sprites stay distinct
    }
}

TEST(PlaceholderTest, InkAndGrey) {
    EXPECT_EQ(contrastingTextColor(Color::white()), Color::black());
    EXPECT_EQ(contrastingTextColor(Color::fromRgba8(20, 20, 120)), Color::white());
    const Color grey = greyscale(Color{1.0f, 0.0f, 0.0f, 0.5f});
    // Only red is set, at full strength, so the result is the weight of red itself: 0.299 * 1.
    EXPECT_FLOAT_EQ(grey.r, 0.299f);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_EQ(grey.a, 0.5f);
}

}  // namespace
}  // namespace engine
