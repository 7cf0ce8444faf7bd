// Orbits its element clockwise around a pivot at constant speed and radius, one turn per `duration`
// seconds of game time, forever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class RotateAroundPointEffect : public engine::Component {
public:
    engine::Vec3 pivotPoint{};
    float duration = 2.0f;  // seconds per turn

protected:
    void start() override;

private:
    void place();
    float angle_ = 0.0f;  // degrees, counter-clockwise from +x
};
