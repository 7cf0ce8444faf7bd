// Character animation state.
#include "game/ui/CharacterAnimationController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/StringUtils.h"

// Drives an animator by state name and routes its clip events to stored actions. Until Initialize
// or setAnimator supplies an animator, play requests only record the name in currentState, which
// holds the last state asked for and not what the animator has reached. Events arrive only through
// the listener added here, which looks actions up by the event's text.
void CharacterAnimationController::Initialize() {
    // Dropping the old listener first keeps a repeated Initialize from running each action twice.
    stopListening();
    animator_ = gameObject().getComponent<engine::Animator>();
    engine::Animator* live = animator_.get();
    if (live == nullptr) return;
    engine::Handle<CharacterAnimationController> self(this);
    listener_ = live->onEvent([self](const engine::AnimatorStateInfo&, const engine::AnimationEvent& event) {
        if (event.name != kInvokeActionEvent) return;
        if (CharacterAnimationController* controller = self.get())
            controller->InvokeAction(event.stringValue);
    });
    listened_ = animator_;
}

void CharacterAnimationController::stopListening() {
    // The listener is removed from the animator it was added to; setAnimator may have changed
    // animator_ since then.
    if (engine::Animator* previous = listened_.get()) previous->removeListener(listener_);
    listened_.reset();
    listener_ = 0;
}

void CharacterAnimationController::PlayAnim(const std::string& newState) {
    // A state that has finished still counts as current, so asking for it again does nothing here;
    // ResetAnimationState replays it.
    if (StringUtils::CompareStringAlphabet(newState, currentState, true)) return;
    if (engine::Animator* live = animator_.get()) live->play(engine::Animator::stringToHash(newState));
    currentState = newState;
}

void CharacterAnimationController::ResetAnimationState(const std::string& newState) {
    if (engine::Animator* live = animator_.get()) live->play(newState, 0, 0.0f);
    currentState = newState;
}

// The name is taken by value because the coroutine goes on using it after the caller's string may
// be gone.
engine::Task<void> CharacterAnimationController::PlayAttackAnimationTillEnd(std::string newState) {
    if (currentState == newState) co_await engine::nextFrame();
    if (engine::Animator* live = animator_.get()) live->play(newState);
    currentState = newState;
    // The state information is first read at the end of the frame, giving the animator time to
    // enter the new state; reading the old state's name would end the wait at once.
    co_await engine::endOfFrame();
    for (;;) {
        const engine::Animator* live = animator_.get();
        if (live == nullptr) co_return;
        const engine::AnimatorStateInfo info = live->currentStateInfo(0);
        // A normalized time of 0.4 keeps waiting and 1.0 ends it, so a looping state is also left
        // after its first pass.
        if (info.name != newState || info.normalizedTime >= 1.0f) co_return;
        co_await engine::endOfFrame();
    }
}

engine::AnimatorStateInfo CharacterAnimationController::GetCurrentAnimatorStateInfo() const {
    const engine::Animator* live = animator_.get();
    return live != nullptr ? live->currentStateInfo(0) : engine::AnimatorStateInfo{};
}

void CharacterAnimationController::AddAction(const std::string& animName, std::function<void()> action) {
    actionAnimation.insert_or_assign(animName, std::move(action));
}

void CharacterAnimationController::InvokeAction(const std::string& animName) {
    const auto found = actionAnimation.find(animName);
    // An empty function can be stored under a name, so it is tested as well as the name.
    if (found != actionAnimation.end() && found->second) found->second();
}
