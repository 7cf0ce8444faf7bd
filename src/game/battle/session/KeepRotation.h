// Keeps its object upright whatever its parents do.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class KeepRotation : public engine::Component {
public:
    // Its own transform, taken when the object is created; it lives as long as this component.
    engine::Transform* m_CacheTransform = nullptr;

protected:
    void awake() override;
    void fixedUpdate() override;
};
