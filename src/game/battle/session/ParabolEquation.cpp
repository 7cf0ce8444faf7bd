// The rate curve's coefficients and values.
#include "game/battle/session/ParabolEquation.h"

#include <cmath>

#include "engine/log/Log.h"

// Solves the curve with its vertex at x = 1, hence b = -2a and c = a + minRate: minRate 20 and
// maxShot 5 give a = 80 / 16 = 5, b = -10, c = 25.
void ParabolEquation::CreateEquation(float minRate, float maxShot) {
    _MinRate = minRate;
    _MaxShot = maxShot;
    const float span = (maxShot - 1.0f) * (maxShot - 1.0f);
    _A = span != 0.0f ? (100.0f - minRate) / span : NAN;
    if (!std::isfinite(_A)) {
        engine::log::warn("ParabolEquation: maxShot {} gives no curve; flat at {}", maxShot, minRate);
        _A = 0.0f;
    }
    _B = -2.0f * _A;
    _C = _A + minRate;
}

// Nothing is clamped: that curve gives 100 at x = 5 but 145 at x = 6.
float ParabolEquation::CalculateEquation(float x) const {
    return _C + (_B * x + _A * x * x);
}
