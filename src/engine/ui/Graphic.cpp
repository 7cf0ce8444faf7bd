// Graphic registration, draw colours and placement of rectangles on the surface.
#include "engine/ui/Graphic.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Graphic::awake() {
    layoutSource_ = dynamic_cast<const LayoutSource*>(this);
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

DrawPlacement placeOnSurface(const Affine2& m, const Rect& rect, ScreenInfo surface) {
    const Vec2 centre = m.apply(rect.center());
    // The lengths of the mapped axes give the size; the mapped y axis gives the turn.
    const float unitX = std::hypot(m.a, m.c);
    const float unitY = std::hypot(m.b, m.d);
    const float w = rect.width * unitX;
    const float h = rect.height * unitY;
    DrawPlacement p;
    p.rect = {centre.x - w * 0.5f, static_cast<float>(surface.height) - centre.y - h * 0.5f, w, h};
    p.flipX = m.a * m.d - m.b * m.c < 0.0f;
    if (m.b != 0.0f || m.d < 0.0f)
        p.rotationDegrees = static_cast<float>(std::atan2(-m.b, m.d) * 180.0 / std::numbers::pi);
    p.pixelsPerUnit = unitY;
    if (unitY > 0.0f && std::abs(unitX - unitY) > 1e-4f * unitY) p.squashX = unitX / unitY;
    return p;
}

}  // namespace engine::ui
