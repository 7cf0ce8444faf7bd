// Draws a sprite on a world object, seen through the main camera. Sprites are drawn by sorting layer, then
// order in layer, then farther (higher z) first, then tree order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    SpriteRenderer() { setDrawnInWorld(true); }
    explicit SpriteRenderer(std::string spritePath) : sprite_(std::move(spritePath)) {
        setDrawnInWorld(true);
    }

    // The sprite's resource path; empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string spritePath) { sprite_ = std::move(spritePath); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Size in world units before the object's scale.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    int32_t sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int32_t layer) { sortingLayer_ = layer; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    // Material values of this renderer alone (a property block); the flash colour is honoured in drawing.
    MaterialProperties& propertyBlock() { return propertyBlock_; }
    const MaterialProperties& propertyBlock() const { return propertyBlock_; }

private:
    std::string sprite_;
    Color color_ = Color::white();
    Vec2 size_{1.0f, 1.0f};
    int32_t sortingLayer_ = 0;
    int32_t sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    MaterialProperties propertyBlock_;
};

}  // namespace engine
