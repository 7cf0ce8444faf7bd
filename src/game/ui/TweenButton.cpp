// Button press effects.
#include "game/ui/TweenButton.h"

#include "engine/tween/TransformTweens.h"

namespace Utils {

void TweenButton::scaleTo(float scale) {
    // Falls back to the button's own object when no target is set or the target is gone.
    engine::GameObject* target = tweenObject ? tweenObject.get() : &gameObject();
    // A quick release arrives while the press is still shrinking the target; stopping that tween
    // keeps the two from pulling at the same scale.
    engine::DOKill(*target);
    engine::DOScale(*target, scale, duration).setIgnoreTimeScale(ignoreTimeScale);
}

void TweenButton::onPointerDown(engine::ui::PointerEventData& /*data*/) {
    scaleTo(tweenScale);
}

void TweenButton::onPointerUp(engine::ui::PointerEventData& /*data*/) {
    scaleTo(normalScale);
}

}  // namespace Utils

void YoyoButton::start() {
    engine::GameObject* target = tweenObject ? tweenObject.get() : &gameObject();
    // Loops without end, each second pass running backwards: with the defaults it takes 0.4 s up
    // to 1.2 and 0.4 s back.
    engine::DOScale(*target, largerScale, duration)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setIgnoreTimeScale(ignoreTimeScale);
}
