// Lightning path: jagged points between the anchors, redrawn each frame in automatic mode.
#include "engine/effects/LightningPath.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/random/Random.h"

namespace engine {

// Turns two anchors into a jagged list of world points and hands it to the LineRenderer on the
// same object, which awake adds if none is there. Awake draws once in either mode; update repeats
// redraw only while the mode is Automatic.
void LightningPath::awake() {
    if (line() == nullptr) gameObject().addComponent<LineRenderer>();
    redraw();
}

void LightningPath::update() {
    if (mode_ == Mode::Automatic) redraw();
}

void LightningPath::setAnchors(GameObject* start, GameObject* end) {
    // Nothing is redrawn here, so in Manual mode new anchors show only after the next redraw().
    start_ = start;
    end_ = end;
}

LineRenderer* LightningPath::line() {
    return gameObject().getComponent<LineRenderer>();
}

void LightningPath::redraw() {
    LineRenderer* renderer = line();
    if (renderer == nullptr) return;
    const Vec3 here = transform().position();
    const Vec3 a = start_ ? start_->transform().position() : here;
    const Vec3 b = end_ ? end_->transform().position() : here;
    const Vec3 d = b - a;
    // Depth is left out: d = (3, 4, z) gives length 5 and normal (-0.8, 0.6), whatever z is.
    const float length = std::hypot(d.x, d.y);
    // The unit normal of the bolt in the view plane; a bolt of no length strays nowhere.
    const Vec2 normal = length > 0 ? Vec2{-d.y / length, d.x / length} : Vec2{0.0f, 0.0f};
    Random& stream = random().cosmetic();
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(segments_) + 1);
    // Both ends count, so 8 segments give 9 points, 7 of them jittered; setSegments keeps the
    // divisor at 1 or more.
    for (int32_t i = 0; i <= segments_; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments_);
        Vec3 p = a + d * t;
        if (i > 0 && i < segments_) {
            const float offset = stream.Range(-jitter_, jitter_);
            p.x += normal.x * offset;
            p.y += normal.y * offset;
        }
        points.push_back(p);
    }
    // The points are already in world space; in local mode worldPositions() would transform them
    // again.
    renderer->setUseWorldSpace(true);
    renderer->setPositions(std::move(points));
}

}  // namespace engine
