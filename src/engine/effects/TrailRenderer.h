// A trail behind a moving object, kept for a renderer to draw: the points the object passed, each dropped
// once it is older than the trail's time.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {

struct TrailPoint {
    Vec3 position;  // world space
    double age = 0.0;
};

// Points are taken after the frame's scripts moved the object (late update), oldest first.
class TrailRenderer : public Component {
public:
    TrailRenderer() { setDrawnInWorld(true); }

    // Seconds a point lives. Negative and non-finite values are refused.
    float time() const { return time_; }
    void setTime(float seconds);
    // A new point is taken once the object is this far from the last one.
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    // While off, no points are taken; those there age out.
    bool emitting() const { return emitting_; }
    void setEmitting(bool emitting) { emitting_ = emitting; }
    bool useUnscaledTime() const { return unscaledTime_; }
    void setUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    void clear() { points_.clear(); }
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    Vec3 getPosition(int32_t index) const;  // the origin outside 0..positionCount-1
    const std::vector<TrailPoint>& points() const { return points_; }

    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color color) { endColor_ = color; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }
    // The picture drawn for each segment, tinted; empty, or a path without a picture, draws shapes.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string spritePath) { sprite_ = std::move(spritePath); }

    // Ages the points by `deltaSeconds`, drops the expired ones and takes the object's position.
    void advance(double deltaSeconds);

protected:
    void lateUpdate() override;

private:
    std::vector<TrailPoint> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    bool unscaledTime_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_;
    Color endColor_;
    int32_t sortingOrder_ = 0;
    std::string sprite_;
};

}  // namespace engine
