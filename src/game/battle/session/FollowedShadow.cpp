// The shadow's per-frame place and size.
#include "game/battle/session/FollowedShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Keeps the shadow on the ground line at the target's x and, when m_ScaleWhenJump is set, shrinks
// it as the target rises. Without a target it switches its object off.
void FollowedShadow::update() {
    engine::GameObject* target = m_Target.get();
    if (target == nullptr) {
        if (gameObject().activeSelf()) gameObject().setActive(false);
        return;
    }
    const engine::Vec3 at = target->transform().position();
    transform().setPosition({at.x, 0.0f, 0.0f});
    if (m_ScaleWhenJump) {
        // At height 2 the scale is 0.6; kSmallestScale stops it from reaching zero or turning
        // negative from height 5 up.
        const float scale = at.y <= 0.0f ? 1.0f : std::max(kSmallestScale, 1.0f - at.y / 5.0f);
        transform().setLocalScale({scale, scale, 0.0f});
    } else {
        gameObject().setActive(at.y <= kHideAboveY);
    }
}
