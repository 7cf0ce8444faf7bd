// A line through a list of points, kept for a renderer to draw: positions in world or local space, widths
// and colours at its two ends, whether it closes on itself, and the material it is drawn with.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer : public Component {
public:
    LineRenderer() { setDrawnInWorld(true); }

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // New points start at the origin; a negative count is refused with an error line.
    void setPositionCount(int32_t count);
    // An index outside 0..positionCount-1 logs an error and changes nothing (reads give the origin).
    void setPosition(int32_t index, Vec3 position);
    Vec3 getPosition(int32_t index) const;
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }
    // The points in world space: as kept when useWorldSpace, else through the object's transform.
    std::vector<Vec3> worldPositions() const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }  // the last point joins the first
    void setLoop(bool loop) { loop_ = loop; }

    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color color) { endColor_ = color; }
    // Shared with every renderer given the same one; null for the default look.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_;
    Color endColor_;
    std::shared_ptr<Material> material_;
    int32_t sortingOrder_ = 0;
};

}  // namespace engine
