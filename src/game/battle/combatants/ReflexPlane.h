// A reflecting surface marker: the normal of its box is the up vector turned by the object's rotation.
// Nothing reads it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

class ReflexPlane : public engine::Component {
public:
    engine::Vec3 m_Normal{};
    engine::Handle<engine::BoxCollider2D> m_Collider;

    void CalcNormalVector();

protected:
    void awake() override;
};
