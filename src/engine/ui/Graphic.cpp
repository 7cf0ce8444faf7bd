// Graphic registration, draw colours and placement of rectangles on the surface.
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Graphic::awake() {
    rectTransform().attachPart(RectTransform::Part::Graphic, *this);
}

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

Graphic* graphicOf(const RectTransform& rect) {
    return static_cast<Graphic*>(rect.part(RectTransform::Part::Graphic));
}

DrawPlacement DrawContext::place(const RectTransform& rect) const {
    const Rect local = rect.rect();
    const Transform& t = rect.transform();
    const Vec3 centreWorld = t.transformPoint({local.center().x, local.center().y});
    const Vec3 scale = t.lossyScale();
    // The size on screen from the mapped world corners, which also covers world-space canvases.
    const Vec2 origin = canvas.worldToScreen(t.transformPoint({local.xMin(), local.yMin()}));
    const Vec2 right = canvas.worldToScreen(t.transformPoint({local.xMax(), local.yMin()}));
    const Vec2 up = canvas.worldToScreen(t.transformPoint({local.xMin(), local.yMax()}));
    const float w = std::hypot(right.x - origin.x, right.y - origin.y);
    const float h = std::hypot(up.x - origin.x, up.y - origin.y);
    const Vec2 centre = toSurface(canvas.worldToScreen(centreWorld));
    DrawPlacement p;
    p.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    p.rotationDegrees = t.rotationZ();
    p.flipX = scale.x < 0.0f;
    p.flipY = scale.y < 0.0f;
    if (local.height > 0.0f)
        p.pixelsPerUnit = h / local.height;
    else
        p.pixelsPerUnit = std::abs(canvas.worldToScreen(t.transformPoint({0.0f, 1.0f})).y -
                                   canvas.worldToScreen(t.transformPoint({0.0f, 0.0f})).y);
    return p;
}

}  // namespace engine::ui
