// Covers the contrast ratio against known pairs, and that the chosen text colour reads on any background.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/ui/TextContrast.h"

namespace {

using engine::Color;

TEST(TextContrastTest, KnownPairsHaveTheirRatios) {
    const struct {
        Color a;
        Color b;
        float ratio;
    } cases[] = {
        {Color::white(), Color::black(), 21.0f},
        {Color::black(), Color::white(), 21.0f},
        {Color::fromRgba8(50, 50, 50), Color::fromRgba8(50, 50, 50), 1.0f},
        // The dark captions the first play found on dark faces.
        {Color::fromRgba8(50, 50, 50), Color::fromRgba8(58, 64, 92), 1.26f},
        {Color::fromRgba8(31, 31, 31), Color::fromRgba8(83, 83, 83), 2.14f},
        {Color::fromRgba8(118, 118, 118), Color::white(), 4.54f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f);
}

TEST(TextContrastTest, TheChosenTextColourReadsOnEveryBackground) {
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const Color background = Color::fromRgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                                          static_cast<uint8_t>(b));
                EXPECT_GE(ContrastRatio(ReadableTextOn(background), background), 4.5f)
                    << r << " " << g << " " << b;
            }
}

}  // namespace
