// Contrast by relative luminance of sRGB colours.
#include "game/ui/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

float luminance(engine::Color c) {
    const auto linear = [](float v) {
        // Undoes the sRGB curve: a straight line near black, a power curve above it. A channel of
        // 0.5 becomes about 0.214.
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. White
    // on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color ReadableTextOn(engine::Color background) {
    const engine::Color light = engine::Color::white();
    const engine::Color dark = engine::Color::black();
    // A tie goes to white.
    return ContrastRatio(light, background) >= ContrastRatio(dark, background) ? light : dark;
}
