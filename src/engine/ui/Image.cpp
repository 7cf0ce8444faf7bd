// Image drawing.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(DrawContext& context) const {
    const Color tint = drawColor(context.alpha);
    if (!(tint.a > 0.0f)) return;
    const DrawPlacement place = context.place();
    if (place.rect.empty()) return;
    SpriteOptions options;
    options.fillAmount = type_ == Type::Filled ? fillAmount_ : 1.0f;
    options.fillMethod = fillMethod_;
    options.grey = grey_;
    options.preserveAspect = preserveAspect_;
    options.rotationDegrees = place.rotationDegrees;
    options.flipX = place.flipX;
    options.flipY = place.flipY;
    if (options.fillAmount <= 0.0f) return;
    context.list.sprite(place.rect, sprite_, tint, options);
}

}  // namespace engine::ui
