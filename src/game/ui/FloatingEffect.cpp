// Floating elements.
#include "game/ui/FloatingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"

// Moves the element with an endless sequence of two eased legs, each built by floatY and lasting
// half the period. A leg rereads the position on every step and replaces only y, so x and z remain
// free for other code to move.
engine::TweenHandle FloatingEffect::floatY(float endY) {
    engine::Handle<engine::GameObject> self(&gameObject());
    return engine::TweenManager::current()
        .to<float>([self] { return self ? self->transform().position().y : 0.0f; },
                   [self](float y) {
                       if (engine::GameObject* object = self.get()) {
                           engine::Vec3 at = object->transform().position();
                           at.y = y;
                           object->transform().setPosition(at);
                       }
                   },
                   endY, period * 0.5f)
        .setEase(engine::Ease::InOutSine)
        .setTarget(&gameObject(), [self] { return static_cast<bool>(self); });
}

void FloatingEffect::onEnable() {
    // Amplitude and period are read here, so changes apply from the next enable. Starting at y 3
    // with the defaults, it rises to 3.5 in one second and returns in the next.
    float_.kill();
    float_ = engine::TweenManager::current()
                 .sequence()
                 .append(floatY(start_.y + amplitude))
                 .append(floatY(start_.y))
                 .setLoops(-1, engine::LoopType::Restart)
                 .setTarget(this, aliveCheck());
}

void FloatingEffect::onDisable() {
    // Killed before the position is restored, so no later step can move it again.
    float_.kill();
    transform().setPosition(start_);
}
