// Colour of an effect's drawing (line and trail ends, particles): red, green, blue and alpha in 0..1.
#pragma once

namespace engine {

struct EffectColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend constexpr bool operator==(EffectColor, EffectColor) = default;
};

}  // namespace engine
