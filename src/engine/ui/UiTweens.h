// Tweens of interface values: anchored position and size, colour and alpha of graphics and canvas groups,
// fill amounts, slider values and scroll positions. Each tween's target is the component it drives (so
// DOKill on that component stops it) and it stops without touching it once the component is gone.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

TweenHandle DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
TweenHandle DOAnchorPosX(RectTransform& rect, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& rect, float end, float duration);
TweenHandle DOSizeDelta(RectTransform& rect, Vec2 end, float duration);
TweenHandle DOColor(Graphic& graphic, Color end, float duration);
TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);
TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle DOFillAmount(Image& image, float end, float duration);
TweenHandle DOValue(Slider& slider, float end, float duration);
TweenHandle DONormalizedPos(ScrollRect& view, Vec2 end, float duration);
TweenHandle DOHorizontalNormalizedPos(ScrollRect& view, float end, float duration);
TweenHandle DOVerticalNormalizedPos(ScrollRect& view, float end, float duration);
// Kills the tweens whose target is this component (completing them when asked); returns how many.
int32_t DOKill(Component& target, bool complete = false);

}  // namespace engine::ui
