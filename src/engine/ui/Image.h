// An image: a sprite by resource path (none draws a plain rectangle in its colour), tinted, optionally
// filled by an amount (bars, cooldowns) and greyed out.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Image() = default;
    explicit Image(std::string spritePath) : sprite_(std::move(spritePath)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string spritePath) { sprite_ = std::move(spritePath); }
    bool hasSprite() const { return !sprite_.empty(); }

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Only a Filled image shows part of itself.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    // Drawn in shades of grey (a locked or unavailable item).
    bool grey() const { return grey_; }
    void setGrey(bool value) { grey_ = value; }
    // The material it renders with, shared with every image given the same one; null for the default look.
    // Drawing reads no texture values of the material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // A rectangle cut out of the image (an Unmask sets it): not drawn, and pointers there pass through.
    RectTransform* hole() const { return hole_.get(); }
    void setHole(RectTransform* hole) { hole_ = hole; }

    void draw(DrawContext& context) const override;
    bool hitTest(Vec2 localPoint, const Rect& rect) const override;

private:
    // The hole in this image's local space, clipped to `rect`; false when there is none.
    bool holeIn(const Rect& rect, Rect& out) const;
    void drawPiece(DrawContext& context, const Rect& piece, Color tint, const SpriteOptions& options) const;

    Handle<RectTransform> hole_;
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
    bool grey_ = false;
    std::shared_ptr<Material> material_;
};

}  // namespace engine::ui
