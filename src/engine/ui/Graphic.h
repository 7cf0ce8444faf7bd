// Base of everything an interface draws (images, texts): a colour, a tint that selectables set for their
// transitions, and whether pointer hit tests may land on it. Also the context a canvas draws with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/ScreenInfo.h"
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
};

struct DrawContext {
    DrawList& list;
    ScreenInfo screen;
    const Canvas& canvas;
    float alpha = 1.0f;  // product of the canvas groups above

    DrawPlacement place(const RectTransform& rect) const;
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

    // Whether a pointer at this screen point (origin bottom-left) lands on it.
    virtual bool hitTest(Vec2 screenPoint) const { return rectTransform().containsScreenPoint(screenPoint); }
    // Appends its draw commands.
    virtual void draw(DrawContext& context) const = 0;
    // Whether drawing it shows anything (a fully transparent graphic is skipped).
    Color drawColor(float groupAlpha) const;

protected:
    void awake() override;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

// The graphic on the object of this rectangle, or null.
Graphic* graphicOf(const RectTransform& rect);

}  // namespace engine::ui
