// The camera shake: moves the shake axis (a child of the rig that carries the rendering camera) through
// random legs around its resting point and home again, only while the vibration setting is on. Its
// per-frame update runs only while a shake does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class CameraControl : public engine::Component {
public:
    engine::Handle<engine::GameObject> ShakeAxis;

    bool _isShaking = false;
    int _shakeCount = 0;  // legs left
    float _shakeIntensity = 0.0f;
    float _shakeSpeed = 0.0f;  // units per second
    float _baseX = 0.0f;
    float _baseY = 0.0f;
    engine::Vec3 _nextShakePosition{};

    // `shakes` legs within +-intensity of the resting point, the last one home, at `speed` units a second.
    // Ignored while the vibration setting is off, without a shake axis, and when intensity or speed is not
    // above 0 (such a leg would never end and keep every later shake out).
    void Shake(float intensity, int shakes, float speed);

protected:
    // Takes the resting point from the shake axis and goes idle.
    void awake() override;
    void update() override;

private:
    void pickNextPoint();
    void finish(engine::GameObject& axis);
};
