// Line renderer: point list upkeep and world positions.
#include "engine/effects/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

// Keeps the point list and converts it to world space on request. A refused count or index leaves
// the list as it was.
void LineRenderer::setPositionCount(int32_t count) {
    if (count < 0) {
        log::error("Line position count {} refused ({})", count, name());
        return;
    }
    // Growing from 2 to 5 keeps the first two points and appends three; shrinking drops points
    // from the end.
    positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::setPosition(int32_t index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        log::error("Line position {} refused: {} has {} points", index, name(), positionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int32_t index) const {
    // Unlike setPosition, a bad index is not logged here.
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    // Returns a copy, so callers may change the result without touching the line.
    if (useWorldSpace_) return positions_;
    std::vector<Vec3> world;
    world.reserve(positions_.size());
    for (const Vec3& local : positions_)
        world.push_back(transform().transformPoint(local));
    return world;
}

}  // namespace engine
