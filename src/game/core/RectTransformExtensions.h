// Setters for the four edges of an interface element: the offsets of its corners from its anchors.
#pragma once

#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

// Lower-left offset's x; its y is kept.
void SetLeft(engine::ui::RectTransform& element, float left);
// Upper-right offset's x = -right: the right edge sits `right` units inside its anchor.
void SetRight(engine::ui::RectTransform& element, float right);
// Upper-right offset's y = -top.
void SetTop(engine::ui::RectTransform& element, float top);
// Lower-left offset's y.
void SetBottom(engine::ui::RectTransform& element, float bottom);

}  // namespace RectTransformExtensions
