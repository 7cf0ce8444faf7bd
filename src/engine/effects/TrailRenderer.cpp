// Trail renderer: point ageing and sampling of the object's path.
#include "engine/effects/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

// Records the path of a moving object as a list of ageing points. Once a frame lateUpdate() calls
// advance(), which ages the points, drops the expired ones and only then samples the object's
// position.
void TrailRenderer::setTime(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0f)
        time_ = seconds;
    else
        log::error("Trail time {} refused ({})", seconds, name());
}

Vec3 TrailRenderer::getPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::advance(double deltaSeconds) {
    // An unusable delta ages nothing, but expiry and sampling still run.
    if (std::isfinite(deltaSeconds) && deltaSeconds > 0.0)
        for (TrailPoint& point : points_)
            point.age += deltaSeconds;
    const double lifetime = detail::floatToSeconds(time_);
    std::erase_if(points_, [&](const TrailPoint& point) {
        return point.age + detail::kAnimationTimeSlack >= lifetime;
    });
    if (!emitting_) return;
    const Vec3 here = transform().position();
    // With no points left the position is taken without a distance test, so an object at rest
    // keeps a point.
    if (!points_.empty()) {
        const Vec3 step = here - points_.back().position;
        const float distance = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
        // Distance is measured from the last point kept, so slow movement adds up: at a minimum of
        // 0.1, steps of 0.06 give a point every second frame.
        if (distance < minVertexDistance_) return;
    }
    points_.push_back(TrailPoint{here, 0.0});
}

void TrailRenderer::lateUpdate() {
    advance(animationFrameDelta(unscaledTime_));
}

}  // namespace engine
