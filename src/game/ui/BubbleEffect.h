// A damped wobble of its element's scale, repeated after every `_MaxCountDown` seconds of rest; stepped
// with the physics steps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class BubbleEffect : public engine::Component {
public:
    float _MaxCountDown = 1.0f;

protected:
    void start() override { defaultScale_ = transform().localScale(); }
    void fixedUpdate() override;

private:
    engine::Vec3 defaultScale_{1.0f, 1.0f, 1.0f};
    bool wobbling_ = false;
    float countdown_ = 0.0f;
    float t_ = 0.0f;
};
