// Base of everything an interface draws (images, texts): a colour, a tint that selectables set for their
// transitions, and whether pointer hit tests may land on it. Also the context a canvas draws with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/ScreenInfo.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;

// Where a rectangle lands on the draw surface (pixels, origin top-left, y down).
struct DrawPlacement {
    RectF rect;  // unrotated, centred where the rectangle's centre lands
    float rotationDegrees = 0.0f;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 1.0f;  // surface pixels per local unit (vertically): scales font sizes
    float squashX = 1.0f;        // horizontal pixels per vertical pixel of a local unit: squashes glyphs
};

// Where a rectangle of local space lands, given its map to the screen (origin bottom-left).
DrawPlacement placeOnSurface(const Affine2& localToScreen, const Rect& rect, ScreenInfo surface);

struct DrawContext {
    DrawList& list;
    ScreenInfo screen;
    const Canvas& canvas;
    float alpha = 1.0f;     // product of the canvas groups above
    Affine2 localToScreen;  // of the node being drawn
    Rect rect;              // of the node being drawn, in its local space

    // Where the node being drawn lands.
    DrawPlacement place() const { return placeOnSurface(localToScreen, rect, screen); }
    // A screen point (origin bottom-left) on the surface.
    Vec2 toSurface(Vec2 screenPoint) const {
        return {screenPoint.x, static_cast<float>(screen.height) - screenPoint.y};
    }
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    // Multiplied into the colour when drawn (a button's pressed or disabled look).
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform& rectTransform() const { return ensureRect(gameObject()); }
    Canvas* canvas() const { return rectTransform().canvas(); }

    // Whether a pointer at this point of its local space (within its rectangle `rect`) lands on it.
    virtual bool hitTest(Vec2 localPoint, const Rect& rect) const { return rect.contains(localPoint); }
    // Appends its draw commands.
    virtual void draw(DrawContext& context) const = 0;
    // Its colour times its tint, faded by the groups above.
    Color drawColor(float groupAlpha) const;
    // The graphic as a layout size source (a text), or null.
    const LayoutSource* layoutSource() const { return layoutSource_; }

protected:
    void awake() override;

private:
    const LayoutSource* layoutSource_ = nullptr;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

// The graphic on the object of this rectangle, or null.
Graphic* graphicOf(const RectTransform& rect);

}  // namespace engine::ui
