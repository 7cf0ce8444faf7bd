// Target marker: placement on the hit box and the fixed-step facing.
#include "game/battle/session/HitMarkTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/EnemyController.h"

// Attaches the marker to a living target's hit box and, on each fixed step, corrects its mirroring
// and rotation through the stored handle.
void HitMarkTarget::SetTarget(EnemyController* target) {
    m_Target = target;
    if (target == nullptr || !target->IS_ALIVE) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (engine::GameObject* hitBox = target->m_HitBox.get()) {
        transform().setPosition(hitBox->transform().position());
        transform().setParent(&hitBox->transform());
    }
}

void HitMarkTarget::fixedUpdate() {
    EnemyController* target = m_Target.get();
    if (target == nullptr) return;
    engine::GameObject* hitBox = target->m_HitBox.get();
    // A hit box with negative x scale mirrors its children. The holder's x is negated to answer
    // that: -1.2 becomes 1.2.
    if (hitBox != nullptr && hitBox->transform().localScale().x < 0.0f) {
        if (engine::GameObject* holder = target->m_AnimationHolder.get()) {
            const engine::Vec3 facing = holder->transform().localScale();
            transform().setLocalScale({-facing.x, facing.y, 1.0f});
        }
    }
    // Runs for either facing, so rotation inherited from the parent does not tilt the marker.
    transform().setRotationZ(0.0f);
}
