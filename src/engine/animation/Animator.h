// A state-machine animator played by state name: one layer of authored states with their clip lengths and
// events, a speed, and callbacks when a clip raises an event or reaches its end.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int32_t nameHash = 0;
    float length = 0.0f;          // seconds of the clip
    float normalizedTime = 0.0f;  // time / length: 1 at the first end, 2 at the second (looping) and so on
    float speed = 1.0f;
    bool loop = false;
};

using AnimatorEventListener = std::function<void(const AnimatorStateInfo&, const AnimationEvent&)>;
using AnimatorStateListener = std::function<void(const AnimatorStateInfo&)>;

// Plays take effect at once. Callbacks run after the frame's time walk, in the order things happened.
class Animator : public Component {
public:
    // Play's default: a state already playing goes on where it is; another starts from its beginning.
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    // Without a name it holds the default controller (one looping "Idle"), without a log line.
    Animator();
    explicit Animator(std::string controllerName);

    // Loads the controller (cached per name) and enters its default state.
    void setController(std::string controllerName);
    const std::string& controllerName() const { return controllerName_; }
    const AnimatorControllerData& controller() const { return *controller_; }

    static int32_t stringToHash(std::string_view name) { return AnimatorControllerData::stringToHash(name); }
    bool hasState(int32_t layer, int32_t stateNameHash) const;

    // Plays a state on layer 0 (-1 means the default layer, which is 0; other layers are refused).
    // A normalized time of 0 or more starts the state there, even when it plays already. An unknown state
    // logs a warning and changes nothing.
    void play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kDefaultTime);
    void play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = kDefaultTime);

    AnimatorStateInfo currentStateInfo(int32_t layer = 0) const;

    // Negative and non-finite speeds are refused.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    bool useUnscaledTime() const { return unscaledTime_; }
    void setUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    AnimationListenerId onEvent(AnimatorEventListener listener);
    // Each time a state's clip reaches its end: once for a one-shot, every loop for a looping state.
    AnimationListenerId onStateComplete(AnimatorStateListener listener);
    void removeListener(AnimationListenerId id);

    // Moves the current state on by `deltaSeconds` x speed now.
    void advance(double deltaSeconds);

protected:
    void update() override;

private:
    struct Pending;

    void enter(const AnimatorStateData& state, double time);
    AnimatorStateInfo infoAt(const AnimatorStateData& state, double time) const;
    void walkTo(double time, std::vector<Pending>& pending);
    void deliver(const std::vector<Pending>& pending);

    std::string controllerName_;
    std::shared_ptr<const AnimatorControllerData> controller_;
    const AnimatorStateData* state_ = nullptr;
    double time_ = 0.0;
    bool walked_ = false;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
    AnimationListenerId nextListenerId_ = 1;
    std::vector<std::pair<AnimationListenerId, AnimatorEventListener>> eventListeners_;
    std::vector<std::pair<AnimationListenerId, AnimatorStateListener>> completeListeners_;
};

}  // namespace engine
