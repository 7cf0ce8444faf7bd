// The drifting offer button.
#include "game/screens/shop/FloatingOffer.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

void FloatingOffer::StartDrift() {
    engine::ui::Button* button = btnOffer.get();
    engine::GameObject* left = leftPos.get();
    engine::GameObject* right = rightPos.get();
    if (button == nullptr || left == nullptr || right == nullptr) return;
    engine::GameObject& object = button->gameObject();
    engine::DOKill(object);
    object.transform().setPosition(right->transform().position());
    // Each loop reverses the last: left, back right, and again; the tween dies with the button.
    engine::DOMove(object, left->transform().position(), kDriftSeconds)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo);
}
