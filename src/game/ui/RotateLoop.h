// Spins an element about its depth axis: endlessly in real time while enabled, or in one-second steps of
// game time on request (StartRotate), which go on until the component is destroyed.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

enum class RotateLoopType : int32_t {
    Clockwise = 0,
    AntiClockwise = 1,
};

class RotateLoop : public engine::Component {
public:
    RotateLoopType rotateType = RotateLoopType::AntiClockwise;
    float rotate_speed = 0.2f;                    // turns per second
    engine::Handle<engine::GameObject> m_Object;  // what spins; its own element when not set

    // The enable-time spin: rotate_speed x 360 degrees a second, in real time, replacing the last spin.
    void StartRotateInfinite();
    // The stepped spin: each second of game time the angle grows by rotate_speed x 360 degrees (always
    // counter-clockwise), reached in one linear second. Restarting replaces a stepped spin already running.
    void StartRotate();

protected:
    void onEnable() override { StartRotateInfinite(); }
    void onDisable() override { spin_.kill(); }

private:
    engine::GameObject& spun();
    void step(uint32_t run);

    engine::TweenHandle spin_;
    engine::TweenHandle stepTween_;
    uint32_t stepRun_ = 0;  // a newer StartRotate ends the steps of the older one
    float stepAngle_ = 0.0f;
};
