// A scene marker with an angle and a direction that scenes may read; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class Dummy : public engine::Component {
public:
    float _Angle = 0.0f;
    engine::Vec3 _Dir{};
};
