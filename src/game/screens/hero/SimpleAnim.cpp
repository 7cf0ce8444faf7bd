// The event-forwarding interface animation.
#include "game/screens/hero/SimpleAnim.h"

// Forwards one named event of a skeletal figure to the OnAnimEvent callback. The listener added
// here passes events to HandleEvent, which filters by eventName, and onDestroy removes it again.
void SimpleAnim::start() {
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    engine::Handle<SimpleAnim> self(this);
    listener_ = figure->state().onEvent([self](engine::TrackEntry entry, const engine::AnimationEvent& e) {
        if (SimpleAnim* live = self.get()) live->HandleEvent(entry, e);
    });
    // Remembered apart from skelGraphic, so onDestroy removes the listener from this figure even
    // after skelGraphic is pointed elsewhere.
    listenedOn_ = figure;
}

void SimpleAnim::onDestroy() {
    if (engine::SkeletonGraphic* figure = listenedOn_.get()) figure->state().removeListener(listener_);
}

void SimpleAnim::HandleEvent(const engine::TrackEntry&, const engine::AnimationEvent& e) {
    if (e.name == eventName && OnAnimEvent) OnAnimEvent();
}

void SimpleAnim::ShowAnim() {
    if (OnAnimEvent) OnAnimEvent();
}

void SimpleAnim::SetRepeatAnim(const std::string& name) {
    if (engine::SkeletonGraphic* figure = skelGraphic.get()) figure->state().setAnimation(0, name, true);
}
