// The upright keeper's fixed step.
#include "game/battle/session/KeepRotation.h"

#include "engine/core/Transform.h"

// Caches the transform at creation, then sets its z rotation back to zero on every fixed step.
void KeepRotation::awake() {
    m_CacheTransform = &transform();
}

void KeepRotation::fixedUpdate() {
    if (m_CacheTransform != nullptr) m_CacheTransform->setRotationZ(0.0f);
}
