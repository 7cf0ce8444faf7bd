// Wobbling elements.
#include "game/ui/BubbleEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

namespace {

// The wobble's swing at time t: a fast sine that starts by shrinking, dying away by 100^(2t).
float swing(float t) {
    return std::sin(33.0f * (t + std::numbers::pi_v<float>)) / (3.0f * std::pow(100.0f, 2.0f * t));
}

constexpr float kMinWobble = 0.3f;  // the wobble ends at the first shrinking swing after this

}  // namespace

void BubbleEffect::fixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform& t = transform();
    if (!wobbling_) {
        countdown_ += step;
        if (countdown_ > _MaxCountDown) {
            wobbling_ = true;
            countdown_ = 0.0f;
        }
        t.setLocalScale(defaultScale_);
        return;
    }
    t_ += step;
    float a = swing(t_);
    if (t_ > kMinWobble && a < 0.0f) {
        wobbling_ = false;
        t_ = 0.0f;
        a = 0.0f;
    }
    t.setLocalScale(defaultScale_ + engine::Vec3{a, a, a});
}
