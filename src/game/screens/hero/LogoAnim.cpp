// The logo's animation sequence on the skeletal-animation stand-in.
#include "game/screens/hero/LogoAnim.h"

#include <utility>

// Registers one listener for the component's life, and it passes each completion to HandleEvent.
// The figure is remembered apart from skelGraphic, so onDestroy removes the listener from the
// figure it was added to even if skelGraphic was reassigned.
void LogoAnim::start() {
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    const engine::Handle<LogoAnim> self(this);
    listenedOn_ = figure;
    listener_ = figure->state().onComplete([self](engine::TrackEntry) {
        if (LogoAnim* logo = self.get()) logo->HandleEvent();
    });
}

void LogoAnim::onDestroy() {
    if (engine::SkeletonGraphic* figure = listenedOn_.get()) figure->state().removeListener(listener_);
}

void LogoAnim::ShowAnim(const std::string& animName, std::function<void()> OnFinish) {
    // Stored before play(), which advances the figure at once, so a completion raised there
    // already finds its action.
    OnAnimFinish = std::move(OnFinish);
    play(animName, false);
}

void LogoAnim::HandleEvent() {
    // Taken out first: the action may set the next one.
    std::function<void()> finish = std::move(OnAnimFinish);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the call, which may store a new action.
    OnAnimFinish = nullptr;
    if (finish) finish();
}

void LogoAnim::SetRepeatAnim(const std::string& animName) {
    play(animName, true);
    // A looping animation completes on every round, so an action left here would run at the end of
    // the first one.
    OnAnimFinish = nullptr;
}

void LogoAnim::ShowAnimAndRepeat(const std::string& firstAnim, const std::string& nextAnim) {
    OnAnimFinish = [this, nextAnim] { SetRepeatAnim(nextAnim); };
    play(firstAnim, false);
}

void LogoAnim::play(const std::string& animName, bool loop) {
    engine::SkeletonGraphic* figure = skelGraphic.get();
    if (figure == nullptr) return;
    engine::TrackEntry entry = figure->state().setAnimation(0, animName, loop);
    if (loop && entry) entry.setMixDuration(0.0f);
    figure->advance(0.0);
}
