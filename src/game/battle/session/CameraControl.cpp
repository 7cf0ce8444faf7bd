// The camera shake. Leg points come from the cosmetic random stream, so shaking never changes a fight.
#include "game/battle/session/CameraControl.h"

#include <cmath>

#include "engine/core/Smoothing.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "game/player/GameSetting.h"

// Plays a shake as a chain of legs: Shake enables the component and picks the first point, update
// moves the axis and chooses the next leg, and finish restores the resting point and disables the
// component. The resting point is read once here, so the axis must be at rest by then.
void CameraControl::awake() {
    if (const engine::GameObject* axis = ShakeAxis.get()) {
        const engine::Vec3 rest = axis->transform().localPosition();
        _baseX = rest.x;
        _baseY = rest.y;
    }
    setEnabled(false);
}

void CameraControl::Shake(float intensity, int shakes, float speed) {
    if (!GameSetting::getInstance()->VIBRATION) return;
    // The negated comparisons also turn away NaN.
    if (!(intensity > 0.0f) || !(speed > 0.0f) || !ShakeAxis) return;
    setEnabled(true);
    // A call during a shake replaces the running one; points are drawn around the stored rest, so
    // overlapping shakes do not drift.
    _shakeCount = shakes;
    _isShaking = true;
    _shakeIntensity = intensity;
    _shakeSpeed = speed;
    pickNextPoint();
}

void CameraControl::pickNextPoint() {
    engine::Random& random = engine::random().cosmetic();
    const float x = random.Range(_baseX - _shakeIntensity, _baseX + _shakeIntensity);
    const float y = random.Range(_baseY - _shakeIntensity, _baseY + _shakeIntensity);
    const engine::GameObject* axis = ShakeAxis.get();
    _nextShakePosition = {x, y, axis != nullptr ? axis->transform().localPosition().z : 0.0f};
}

void CameraControl::update() {
    if (!_isShaking) return;
    engine::GameObject* axis = ShakeAxis.get();
    if (axis == nullptr) {
        _isShaking = false;
        setEnabled(false);
        return;
    }
    engine::Transform& moved = axis->transform();
    const engine::Vec3 now = engine::moveTowards(moved.localPosition(), _nextShakePosition,
                                                 _shakeSpeed * engine::Time::deltaTime());
    moved.setLocalPosition(now);
    const float dx = now.x - _nextShakePosition.x;
    const float dy = now.y - _nextShakePosition.y;
    // Close enough ends a leg: at intensity 0.5 that is within 0.1.
    if (std::sqrt(dx * dx + dy * dy) >= _shakeIntensity / 5.0f) return;
    --_shakeCount;
    // With 3 shakes, two legs are random and the third goes home; with 1, finish follows the
    // single random leg directly.
    if (_shakeCount <= 0) {
        finish(*axis);
    } else if (_shakeCount == 1) {
        _nextShakePosition = {_baseX, _baseY, now.z};
    } else {
        pickNextPoint();
    }
}

void CameraControl::finish(engine::GameObject& axis) {
    _isShaking = false;
    const float z = axis.transform().localPosition().z;
    // The last leg may stop slightly short, so the exact rest is written.
    axis.transform().setLocalPosition({_baseX, _baseY, z});
    setEnabled(false);
}
