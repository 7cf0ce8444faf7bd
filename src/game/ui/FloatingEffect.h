// Bobs its element's world y up by `amplitude` and back, once per `period` (game time), while enabled;
// disabling puts it back where it was created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenHandle.h"

class FloatingEffect : public engine::Component {
public:
    float amplitude = 0.5f;
    float period = 2.0f;

protected:
    void awake() override { start_ = transform().position(); }
    void onEnable() override;
    void onDisable() override;

private:
    engine::TweenHandle floatY(float endY);

    engine::Vec3 start_{};
    engine::TweenHandle float_;
};
