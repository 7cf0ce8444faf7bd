// Animator: state changes, the time walk of the current state and callback delivery.
#include "engine/animation/Animator.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/log/Log.h"

namespace engine {

// Plays one controller state at a time and tells listeners which clip events and clip ends a time
// step passed. An advance scales the step by the speed, walks the current state's timeline and may
// hand over to following one-shot targets within the same step. What the walk passes is first
// collected as self-contained copies, and listeners hear it only once the walk is over, so they
// may change state freely. The current state is a pointer into the held controller, so replacing
// the controller must be followed by entering one of its states.
struct Animator::Pending {
    AnimatorStateInfo info;
    bool complete = false;
    AnimationEvent event;
};

namespace {

// One-shots that chain into one another with no length could hand over forever in one step.
constexpr int kMaxHandOversPerStep = 64;

// Contains whatever a listener throws, so the remaining listeners and pending items are still
// delivered.
template <class Call>
void guardedListener(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("Animator listener failed: {}", e.what());
    } catch (...) {
        log::error("Animator listener failed with an unknown exception");
    }
}

}  // namespace

Animator::Animator()
    : controller_(std::make_shared<const AnimatorControllerData>(AnimatorControllerData::makeDefault({}))) {
    // The lookup result is dereferenced untested: a controller's default state must be one of its
    // own states.
    enter(*controller_->findState(controller_->defaultState), 0.0);
}

Animator::Animator(std::string controllerName) : Animator() {
    setController(std::move(controllerName));
}

void Animator::setController(std::string controllerName) {
    controllerName_ = std::move(controllerName);
    // From here until enter runs, state_ still points into the previous controller.
    controller_ = AnimatorControllerData::load(controllerName_);
    enter(*controller_->findState(controller_->defaultState), 0.0);
}

bool Animator::hasState(int32_t layer, int32_t stateNameHash) const {
    return layer == 0 && controller_->findState(stateNameHash) != nullptr;
}

void Animator::play(std::string_view stateName, int32_t layer, float normalizedTime) {
    if (controller_->findState(stateName) == nullptr) {
        log::warn("Animator state not found: {} (controller {})", stateName, controllerName_);
        return;
    }
    play(stringToHash(stateName), layer, normalizedTime);
}

void Animator::play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        log::error("Animator layer {} refused (controller {} has layer 0 only)", layer, controllerName_);
        return;
    }
    const AnimatorStateData* state = controller_->findState(stateNameHash);
    if (state == nullptr) {
        log::warn("Animator state not found: hash {} (controller {})", stateNameHash, controllerName_);
        return;
    }
    // The negated test also catches NaN. The default of minus infinity lands here too: the state
    // already playing is left untouched, another starts at 0.
    if (!(std::isfinite(normalizedTime) && normalizedTime >= 0.0f)) {
        if (state == state_) return;
        normalizedTime = 0.0f;
    }
    // With a 2 second clip, 0.5 enters at 1.0 second; events up to that moment count as passed and
    // are not raised.
    enter(*state, detail::floatToSeconds(normalizedTime) * state->duration);
}

AnimatorStateInfo Animator::currentStateInfo(int32_t layer) const {
    if (layer != 0 || state_ == nullptr) return {};
    return infoAt(*state_, time_);
}

void Animator::setSpeed(float speed) {
    if (std::isfinite(speed) && speed >= 0.0f)
        speed_ = speed;
    else
        log::error("Animator speed {} refused (controller {})", speed, controllerName_);
}

AnimationListenerId Animator::onEvent(AnimatorEventListener listener) {
    // Both listener lists draw ids from one counter, so an id is unique across them and
    // removeListener can search both.
    eventListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

AnimationListenerId Animator::onStateComplete(AnimatorStateListener listener) {
    completeListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Animator::removeListener(AnimationListenerId id) {
    std::erase_if(eventListeners_, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(completeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Animator::advance(double deltaSeconds) {
    // A delta of 0 goes through, so a state just entered still raises its events at time 0.
    if (state_ == nullptr || !std::isfinite(deltaSeconds) || deltaSeconds < 0.0) return;
    double rest = deltaSeconds * detail::floatToSeconds(speed_);
    std::vector<Pending> pending;
    for (int handOvers = 0;; ++handOvers) {
        const AnimatorStateData& state = *state_;
        const double target = time_ + rest;
        const AnimatorStateData* next =
            state.loop || state.next.empty() ? nullptr : controller_->findState(state.next);
        // The slack lets steps that sum to just under the duration still hand over. Once the
        // hand-over limit is reached, the state then current takes all the remaining time.
        if (next == nullptr || target + detail::kAnimationTimeSlack < state.duration ||
            handOvers >= kMaxHandOversPerStep) {
            walkTo(target, pending);
            break;
        }
        // A one-shot hands over to its next state at its end, with the time left.
        walkTo(std::max(state.duration, time_), pending);
        // With a duration of 1.0, a time of 0.9 and a step of 0.3, the target is 1.2 and the next
        // state gets 0.2. The clamp covers a target within the slack below the end.
        rest = std::max(0.0, target - state.duration);
        enter(*next, 0.0);
    }
    // Delivery waits until the loop is done because a listener may call play or setController,
    // which would change state_ under the walk.
    deliver(pending);
}

void Animator::update() {
    advance(animationFrameDelta(unscaledTime_));
}

void Animator::enter(const AnimatorStateData& state, double time) {
    state_ = &state;
    time_ = time;
    walked_ = time > 0.0;  // started at 0, its events at 0 are still due
}

AnimatorStateInfo Animator::infoAt(const AnimatorStateData& state, double time) const {
    AnimatorStateInfo info;
    info.name = state.name;
    info.nameHash = state.nameHash;
    info.length = static_cast<float>(state.duration);
    // A clip without length reports 1, its end, instead of dividing by zero.
    info.normalizedTime = state.duration > 0.0 ? static_cast<float>(time / state.duration) : 1.0f;
    info.speed = speed_;
    info.loop = state.loop;
    return info;
}

void Animator::walkTo(double time, std::vector<Pending>& pending) {
    const AnimatorStateData& state = *state_;
    const double from = walked_ ? time_ : detail::kNotWalked;
    detail::walkTimeline(
        state.duration, state.loop, state.events, from, time,
        [&](const AnimationEventData& event) {
            pending.push_back(Pending{infoAt(state, event.time), false,
                                      AnimationEvent{event.name, static_cast<float>(event.time),
                                                     event.intValue, event.floatValue, event.stringValue}});
        },
        [&](int64_t loops) {
            // The third loop end of a 2 second clip is reported at 6 seconds, a normalized time of
            // 3.
            pending.push_back(Pending{infoAt(state, static_cast<double>(loops) * state.duration), true, {}});
        });
    time_ = std::max(time, time_);
    walked_ = true;
}

void Animator::deliver(const std::vector<Pending>& pending) {
    for (const Pending& item : pending) {
        if (item.complete) {
            // The copy is taken per item: a listener removed during this item may still get it,
            // but not the next one.
            const auto listeners = completeListeners_;  // a listener may add or remove listeners
            // Named, not bound: clang before 16 cannot capture a structured binding.
            for (const auto& entry : listeners) {
                const auto& listener = entry.second;
                guardedListener([&] { listener(item.info); });
            }
        } else {
            const auto listeners = eventListeners_;
            for (const auto& entry : listeners) {
                const auto& listener = entry.second;
                guardedListener([&] { listener(item.info, item.event); });
            }
        }
    }
}

}  // namespace engine
