// Spinning elements.
#include "game/ui/RotateLoop.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/CallFuncDelay.h"

namespace {
// Drives two independent spins, each with its own tween handle: one endless relative tween, and a
// chain of steps in which step() books the next.
constexpr float kStepSeconds = 1.0f;
}

engine::GameObject& RotateLoop::spun() {
    engine::GameObject* object = m_Object.get();
    return object != nullptr ? *object : gameObject();
}

void RotateLoop::StartRotateInfinite() {
    spin_.kill();
    // At 0.2 turns per second this is 72 degrees each second, or -72 for Clockwise.
    const float degrees =
        rotate_speed * 360.0f * (rotateType == RotateLoopType::AntiClockwise ? 1.0f : -1.0f);
    spin_ = engine::DOLocalRotateZ(spun(), degrees, 1.0f)
                .setRelative()
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Incremental)
                .setIgnoreTimeScale();
}

void RotateLoop::StartRotate() {
    stepTween_.kill();
    stepAngle_ = spun().transform().localRotationZ();
    step(++stepRun_);
}

void RotateLoop::step(uint32_t run) {
    // Killing the tween does not cancel a delayed call already booked, so a call carrying an older
    // run number stops here.
    if (run != stepRun_) return;
    stepAngle_ += rotate_speed * 360.0f;
    stepTween_ = engine::DOLocalRotateZ(spun(), stepAngle_, kStepSeconds).setEase(engine::Ease::Linear);
    engine::Handle<RotateLoop> self(this);
    CallFuncDelay::CallFunc(
        kStepSeconds, false,
        [self, run] {
            if (RotateLoop* live = self.get()) live->step(run);
        },
        aliveCheck());
}
