// Colours of sprites, texts and the screen: red, green, blue and alpha as floats from 0 to 1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // From 0-255 channels.
    static constexpr Color fromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0xRRGGBBAA.
    static constexpr Color fromHex(uint32_t rgba) {
        return fromRgba8(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                         static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
    }

    // Unclamped interpolation, as colour tweens with overshooting eases expect; drawing clamps.
    static constexpr Color lerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Interpolation with t clamped to 0..1.
    static constexpr Color lerp(Color from, Color to, float t) {
        return lerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Component-wise product (tinting).
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color x, Color y) = default;
};

// A channel as 0-255, clamped and rounded to nearest.
constexpr uint8_t toChannel8(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);  // NaN passes through clamp; caught below
    if (!(clamped >= 0.0f)) return 0;
    return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
}

}  // namespace engine
