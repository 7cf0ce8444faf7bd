// Draws a textured quad on a world object (a mesh renderer): a size, a drawing order and a material of its
// own, so a change to this quad's material (its scrolling texture offset) reaches no other renderer. The
// texture's picture spans the quad and repeats, scrolled by the main texture's offset; a texture without a
// picture shows as a placeholder of its colour with a stripe pattern that moves with the offset.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class QuadRenderer final : public Component {
public:
    QuadRenderer() { setDrawnInWorld(true); }
    // The main texture of its material.
    explicit QuadRenderer(std::string texturePath);

    // The quad's own material instance.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    // The main texture's sprite path; empty draws nothing.
    std::string texture() const;
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Size in world units before the object's scale.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    int32_t sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int32_t layer) { sortingLayer_ = layer; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }

private:
    Material material_;
    Color color_ = Color::white();
    Vec2 size_{1.0f, 1.0f};
    int32_t sortingLayer_ = 0;
    int32_t sortingOrder_ = 0;
};

}  // namespace engine
