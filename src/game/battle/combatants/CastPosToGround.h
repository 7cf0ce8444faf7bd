// Drops its object onto the ground below it, keeping a height above it.
#pragma once

#include "engine/core/Component.h"

class CastPosToGround : public engine::Component {
public:
    static constexpr float kRayStartAbove = 2.0f;
    static constexpr float kRayLength = 30.0f;

    float m_Height = 0;

    // A ray from 2 above the object straight down for 30 units on the layer "Ground"; without a hit the
    // object stays.
    void SetPosToGround();
};
