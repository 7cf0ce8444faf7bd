// Sprites that reach for a target.
#include "game/ui/RotateToTarget.h"

#include <cmath>
#include <numbers>

void RotateToTarget::fixedUpdate() {
    const engine::GameObject* target = m_Target.get();
    if (target == nullptr) return;
    engine::Transform& t = transform();
    const engine::Vec3 to = target->transform().position() - t.position();
    t.setRotationZ(std::atan2(to.y, to.x) * (180.0f / std::numbers::pi_v<float>));
    const engine::SpriteRenderer* sprite = sprite_.get();
    // A sprite of no width cannot be stretched to a length.
    if (sprite == nullptr || sprite->size().x == 0.0f) return;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    t.setLocalScale({distance / sprite->size().x, 1.0f, 1.0f});
}
