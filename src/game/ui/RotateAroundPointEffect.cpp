// Orbiting elements.
#include "game/ui/RotateAroundPointEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"

namespace {
// Moves an element around its pivot by tweening only angle_; after each tween update, place()
// turns that angle into a position.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

void RotateAroundPointEffect::start() {
    const engine::Vec3 offset = transform().position() - pivotPoint;
    // Begins at the element's present bearing, so it does not jump: an offset of (0, 2) gives 90
    // degrees, and the first turn runs to -270.
    angle_ = std::atan2(offset.y, offset.x) / kDegToRad;
    engine::Handle<RotateAroundPointEffect> self(this);
    engine::TweenManager::current()
        .to<float>([self] { return self ? self->angle_ : 0.0f; },
                   [self](float value) {
                       if (RotateAroundPointEffect* live = self.get()) live->angle_ = value;
                   },
                   angle_ - 360.0f, duration)
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Incremental)
        .onUpdate([self] {
            if (RotateAroundPointEffect* live = self.get()) live->place();
        })
        .setTarget(this, aliveCheck());
}

void RotateAroundPointEffect::place() {
    engine::Transform& t = transform();
    // The radius is measured again from the current position. A depth offset counts towards it and
    // is then flattened: (3, 0, 4) gives radius 5 at the pivot's own depth.
    const engine::Vec3 offset = t.position() - pivotPoint;
    const float radius = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    const float radians = angle_ * kDegToRad;
    t.setPosition(pivotPoint + engine::Vec3{std::cos(radians), std::sin(radians), 0.0f} * radius);
}
