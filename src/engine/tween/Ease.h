// Easing curves of tweens: the standard easing equations, mapping progress 0..1 to eased progress.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases swing past their ends (about 10 % of the change).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress of `t`, which is clamped to 0..1 (NaN counts as 0): exactly 0 at 0 and 1 at 1. The back
// eases use `overshoot`; the others ignore it.
float evaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
