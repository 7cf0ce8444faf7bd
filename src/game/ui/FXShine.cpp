// Scheduled shines.
#include "game/ui/FXShine.h"

#include "engine/core/GameObject.h"

namespace {
// StartEffect plays the animation once on track 0, then books its own next call under this name,
// so the single call from start keeps the chain going.
constexpr const char* kScheduleCall = "StartEffect";
}

void FXShine::awake() {
    if (const engine::SkeletonGraphic* shine = m_AnimShine.get()) m_AnimName = shine->startingAnimation();
}

void FXShine::StartEffect() {
    if (engine::SkeletonGraphic* shine = m_AnimShine.get()) {
        try {
            shine->state().clearTracks();
            shine->state().setAnimation(0, m_AnimName, false);
        } catch (...) {
            // A broken figure must not end the schedule.
        }
    }
    // The delayed call holds a handle, not a bare pointer, and does nothing once the component is
    // gone.
    engine::Handle<FXShine> self(this);
    callDelayed(
        m_TimeSchedule, engine::TimeKind::Game,
        [self] {
            if (FXShine* live = self.get()) live->StartEffect();
        },
        kScheduleCall);
}
