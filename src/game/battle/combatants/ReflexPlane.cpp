// The reflecting surface's normal.
#include "game/battle/combatants/ReflexPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MyUtilsMotion.h"

void ReflexPlane::awake() {
    // A collider assigned beforehand is kept.
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::BoxCollider2D>();
    CalcNormalVector();
}

void ReflexPlane::CalcNormalVector() {
    // Unrotated, the normal is (0, 1, 0). It is computed once on awake, so a later rotation needs
    // another call.
    const engine::Vec2 normal = MyUtils::RotateVector2({0.0f, 1.0f}, transform().rotationZ());
    m_Normal = {normal.x, normal.y, 0.0f};
}
