// PNG encoding and in-memory decoding: pixels survive the round trip, and what is no picture is refused.
#include <gtest/gtest.h>

#include "engine/render/ImageFile.h"

namespace {

// Neighbouring pixels differ in red, green and alpha, half-transparent red against opaque green,
// so a shifted row, swapped channels or a dropped alpha shows up when pixels are compared.
engine::Image checker(int width, int height) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back((x + y) % 2 == 0 ? 0xFF000080u : 0x00FF00FFu);
    return image;
}

TEST(ImageFileTest, PngRoundTripKeepsEveryPixel) {
    // Width and height differ so that swapping them cannot pass.
    const engine::Image original = checker(5, 3);
    std::string error;
    const auto png = engine::encodePng(original, error);
    ASSERT_TRUE(png) << error;
    // Byte 0 of a PNG signature is 0x89, so the letters begin at index 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const auto decoded = engine::decodeImage(*png, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(ImageFileTest, WhatIsNoPictureIsRefused) {
    std::string error;
    EXPECT_FALSE(engine::decodeImage("", error));
    EXPECT_FALSE(engine::decodeImage("not a picture at all", error));
    EXPECT_FALSE(error.empty());
    // The signature and header chunk take 33 bytes, so 40 keeps a whole header but cuts into what
    // follows it.
    const std::string truncated = engine::encodePng(checker(8, 8), error)->substr(0, 40);
    EXPECT_FALSE(engine::decodeImage(truncated, error));

    // Leaves 15 pixels for a declared 4 by 4, which needs 16.
    engine::Image incomplete = checker(4, 4);
    incomplete.pixels.pop_back();
    EXPECT_FALSE(engine::encodePng(incomplete, error));
    EXPECT_FALSE(engine::encodePng(engine::Image{}, error));
}

}  // namespace
