// Edge setters on the engine's rect transform.
#include "game/core/RectTransformExtensions.h"

namespace RectTransformExtensions {

// The engine setter takes both coordinates, so the other one is read back and passed on unchanged.
void SetLeft(engine::ui::RectTransform& element, float left) {
    element.setOffsetMin({left, element.offsetMin().y});
}

void SetRight(engine::ui::RectTransform& element, float right) {
    element.setOffsetMax({-right, element.offsetMax().y});
}

// A top of 30 is stored as -30, so positive values move the edge inward, below its anchor.
void SetTop(engine::ui::RectTransform& element, float top) {
    element.setOffsetMax({element.offsetMax().x, -top});
}

void SetBottom(engine::ui::RectTransform& element, float bottom) {
    element.setOffsetMin({element.offsetMin().x, bottom});
}

}  // namespace RectTransformExtensions
