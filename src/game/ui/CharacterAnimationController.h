// A thin layer over the state-machine animator of a character element: plays states by name without
// restarting the one already playing, replays a state from its start, plays an attack through to its end,
// and runs named actions when the character's clips raise named events. Acts through its templates only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

class CharacterAnimationController : public engine::Component {
public:
    engine::Animator* animator() const { return animator_.get(); }
    void setAnimator(engine::Animator* animator) { animator_ = animator; }

    std::optional<std::string> currentState;                       // the state last asked for; none at first
    std::map<std::string, std::function<void()>> actionAnimation;  // actions by animation event name

    // Takes the animator on the same element and listens to its clips: an event named "InvokeAction" calls
    // InvokeAction with the event's text, as the clips are authored.
    void Initialize();
    // Plays `newState` unless it is the current one (letter case ignored).
    void PlayAnim(const std::string& newState);
    // Plays `newState` from its start, even when it is playing.
    void ResetAnimationState(const std::string& newState);
    // Plays `newState` and runs until it has played once or another state took over.
    engine::Task<void> PlayAttackAnimationTillEnd(std::string newState);
    // Layer 0; a default state information without an animator.
    engine::AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Replaces an action stored under the same name.
    void AddAction(const std::string& animName, std::function<void()> action);
    // A clip's named event calls it; nothing happens without an action of that name.
    void InvokeAction(const std::string& animName);

    static constexpr const char* kInvokeActionEvent = "InvokeAction";

protected:
    void onDestroy() override { stopListening(); }

private:
    void stopListening();

    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::Animator> listened_;
    engine::AnimationListenerId listener_ = 0;
};

// Sits beside the animation controller; moving is not done by it.
class CharacterMoveController : public engine::Component {
public:
    void MoveLeft() {}
    void MoveRight() {}
};
