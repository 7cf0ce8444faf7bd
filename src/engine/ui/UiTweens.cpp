// Interface tweens: each captures a handle to its component, never the component itself.
#include "engine/ui/UiTweens.h"

#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"

namespace engine::ui {
namespace {

// `Plain`: the setter only stores the value in the component (see TweenAccess::plain).
template <typename T, bool Plain = false, typename C, typename Get, typename Set>
TweenHandle componentTween(C& component, const T& end, float duration, Get, Set) {
    // The component is alive here because the caller passes a reference, so its id and life are
    // read now and stand in for it in the callbacks below.
    const Handle<C> handle(&component);
    // The manager finds the component by the handle's id and life and calls these only while it lives.
    TweenAccess access{handle.id(), handle.life(),
                       [](Object* target) {
                           // Get and Set arrive as types, and Get{} builds the lambda anew on each
                           // call. That compiles only for lambdas without captures, so an accessor
                           // that captures a local would be rejected. A null target yields T{},
                           // for example 0 for a float.
                           return TweenTraits<T>::pack(
                               target != nullptr ? static_cast<T>(Get{}(*static_cast<C*>(target))) : T{});
                       },
                       [](Object& target, const TweenValue& value) {
                           // The downcast is unchecked. It holds because the id and life in this
                           // access were taken from a C.
                           Set{}(static_cast<C&>(target), TweenTraits<T>::unpack(value));
                       },
                       Plain};
    // The end value is packed once, here. The component is passed as the target, and DOKill later
    // matches on that.
    return TweenManager::current().to(&component, access, TweenTraits<T>::kSize, TweenTraits<T>::pack(end),
                                      duration);
}

}  // namespace

TweenHandle DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
    // Both axes are written at every step, so a DOAnchorPosX or DOAnchorPosY running on the same
    // rect would compete with this tween.
    return componentTween(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.setAnchoredPosition(v); });
}

TweenHandle DOAnchorPosX(RectTransform& rect, float end, float duration) {
    // T is deduced from the float end value, so the tween carries one number and not a Vec2.
    return componentTween(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) {
            // The other axis is read again at every step, not remembered from the start. An X and
            // a Y tween can therefore run together: if y has meanwhile reached 40 and this step
            // gives x = 10, it writes {10, 40}.
            r.setAnchoredPosition({v, r.anchoredPosition().y});
        });
}

TweenHandle DOAnchorPosY(RectTransform& rect, float end, float duration) {
    return componentTween(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) {
            // Same as for X: the current x is kept, so movement along the other axis is not
            // undone.
            r.setAnchoredPosition({r.anchoredPosition().x, v});
        });
}

TweenHandle DOSizeDelta(RectTransform& rect, Vec2 end, float duration) {
    return componentTween(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vec2 v) { r.setSizeDelta(v); });
}

TweenHandle DOColor(Graphic& graphic, Color end, float duration) {
    // Plain is a promise about setColor. If that setter ever does more than store the colour, the
    // flag has to go. T is spelled out because Plain follows it in the template's parameter list.
    return componentTween<Color, true>(
        graphic, end, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, Color c) { g.setColor(c); });
}

TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration) {
    return componentTween<float, true>(
        graphic, endAlpha, duration, [](Graphic& g) { return g.alpha(); },
        [](Graphic& g, float a) { g.setAlpha(a); });
}

TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return componentTween<float, true>(
        group, endAlpha, duration, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.setAlpha(a); });
}

TweenHandle DOFillAmount(Image& image, float end, float duration) {
    return componentTween<float, true>(
        image, end, duration, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.setFillAmount(v); });
}

TweenHandle DOValue(Slider& slider, float end, float duration) {
    // Plain stays false here, unlike for the fades and the fill amount, so the manager is not told
    // that setValue merely stores.
    return componentTween(
        slider, end, duration, [](Slider& s) { return s.value(); },
        [](Slider& s, float v) { s.setValue(v); });
}

TweenHandle DONormalizedPos(ScrollRect& view, Vec2 end, float duration) {
    return componentTween(
        view, end, duration, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, Vec2 v) { s.setNormalizedPosition(v); });
}

TweenHandle DOHorizontalNormalizedPos(ScrollRect& view, float end, float duration) {
    // The scroll view has a setter for each axis, so the other axis need not be read and written
    // back as in DOAnchorPosX.
    return componentTween(
        view, end, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.setHorizontalNormalizedPosition(v); });
}

TweenHandle DOVerticalNormalizedPos(ScrollRect& view, float end, float duration) {
    return componentTween(
        view, end, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.setVerticalNormalizedPosition(v); });
}

int32_t DOKill(Component& target, bool complete) {
    // This reaches every kind of tween on the component: for a RectTransform, both a DOAnchorPos
    // and a DOSizeDelta end. Tweens on another component of the same object have a different
    // target and go on.
    return TweenManager::current().killByTarget(&target, complete);
}

}  // namespace engine::ui
