// Helpers of the picture drawing tests: small pictures written into a package folder, and colour checks
// that allow one step of rounding per channel.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"

namespace engine::testing {

// Opaque quadrant colours of the quadrant picture: one per corner, so scale, flips and turns show.
inline constexpr uint32_t kTopLeft = 0xff0000ffu;
inline constexpr uint32_t kTopRight = 0x00ff00ffu;
inline constexpr uint32_t kBottomLeft = 0x0000ffffu;
inline constexpr uint32_t kBottomRight = 0xffffffffu;

// Writes `<root>/<spritePath>.png` with one colour per pixel from `colorAt(x, y)` (0xRRGGBBAA).
inline void writePicture(const std::filesystem::path& root, const std::string& spritePath, int width,
                         int height, const std::function<uint32_t(int, int)>& colorAt) {
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(colorAt(x, y));
    std::string error;
    const std::optional<std::string> png = encodePng(image, error);
    ASSERT_TRUE(png) << error;
    const std::filesystem::path file = root / (spritePath + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << *png;
}

// A square picture whose four quadrants are kTopLeft, kTopRight, kBottomLeft and kBottomRight.
inline void writeQuadrantPicture(const std::filesystem::path& root, const std::string& spritePath, int side) {
    writePicture(root, spritePath, side, side, [side](int x, int y) {
        const bool right = x >= side / 2;
        const bool bottom = y >= side / 2;
        return bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
    });
}

// Each channel times the tint's (0..1), rounded, alpha left opaque: what a tinted opaque picture shows.
inline uint32_t tinted(uint32_t rgba, float r, float g, float b) {
    auto channel = [&](int shift, float factor) {
        return static_cast<uint32_t>(std::lround(static_cast<float>((rgba >> shift) & 0xffu) * factor))
               << shift;
    };
    return channel(24, r) | channel(16, g) | channel(8, b) | 0xffu;
}

inline ::testing::AssertionResult withinOneStep(uint32_t actual, uint32_t expected) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xffu);
        const int e = static_cast<int>((expected >> shift) & 0xffu);
        if (std::abs(a - e) > 1)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
