// The ground snap.
#include "game/battle/combatants/CastPosToGround.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/session/PhysicsManager.h"

// Casts one ray downwards against the ground layer and, on a hit, moves the object to m_Height
// above the hit point; without a physics world or a PhysicsManager it does nothing.
void CastPosToGround::SetPosToGround() {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    const PhysicsManager* layers = PhysicsManager::getInstance();
    if (physics == nullptr || layers == nullptr) return;
    const engine::Vec3 at = transform().position();
    // Starting above the object lets it find ground it has sunk into: from y = -1 the ray begins
    // at 1 and reaches down to -29.
    const engine::RaycastHit2D hit =
        physics->raycast({at.x, at.y + kRayStartAbove}, {0.0f, -1.0f}, kRayLength,
                         engine::QueryFilter{layers->m_LayerGround, true});
    if (hit) transform().setPosition({at.x, hit.point.y + m_Height, at.z});
}
