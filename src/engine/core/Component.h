// Base of the behaviours attached to game objects, with the steps the frame loop calls on them.
// Only the steps a class overrides are scheduled: a component without an update costs nothing per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Per-frame steps that run from lists; the other steps are called when their event happens.
enum class Step : uint8_t { FixedUpdate = 0, Update, LateUpdate, EndOfFrame };
inline constexpr int kFrameStepCount = 4;
using StepMask = uint8_t;

namespace detail {
template <class T>
struct StepProbe;
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return live_; }

    // Routines run on the current scheduler and stop when the component is disabled or destroyed.
    // The first step runs at once. Refused (0, with an error line) while the component is not active.
    RoutineId startRoutine(Task<void> routine);
    bool stopRoutine(RoutineId id) { return routines_.stop(id); }
    void stopAllRoutines() { routines_.stopAll(); }
    size_t runningRoutines() const { return routines_.running(); }

    // True while this component lives; it turns false at destroy and when its object goes back to a pool.
    AliveCheck aliveCheck() const;
    // A delayed call owned by this component (dropped once it is gone); `name` allows cancelDelayed.
    DelayedCallId callDelayed(double delaySeconds, TimeKind kind, std::function<void()> action,
                              std::string name = {});
    // A repeating game-time call owned by this component (Scheduler::callRepeating); `name` allows
    // cancelDelayed.
    DelayedCallId callRepeating(double firstDelay, double interval, std::function<void()> action,
                                std::string name = {});
    // The same on the clock of `kind`.
    DelayedCallId callRepeating(double firstDelay, double interval, TimeKind kind,
                                std::function<void()> action, std::string name = {});
    int cancelDelayed(std::string_view name);

protected:
    Component() = default;

    // For the world's draw pass: components of this kind are kept in the world's drawn list while they are
    // active and enabled, so a frame visits them and not every object. Called by the constructor.
    void setDrawnInWorld(bool drawn) { drawnInWorld_ = drawn; }
    // Takes this component out of (or back into) the per-frame list of one step while it stays enabled,
    // for a component with nothing to do until something restarts it.
    void setStepPaused(Step step, bool paused);

    // Steps. Override the ones the component needs; the bases do nothing and need not be called.
    virtual void awake() {}     // once, when the object is first active (after a template is fully built)
    virtual void onEnable() {}  // each time it becomes active and enabled
    virtual void start() {}     // once, before its first fixed update or update
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void endOfFrame() {}
    virtual void onDisable() {}  // each time it stops being active and enabled, also before destroy
    virtual void onDestroy() {}  // once, when destroyed, if it was ever woken

    // Application life cycle, delivered to active and enabled components.
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    template <class T>
    friend struct detail::StepProbe;

    GameObject* owner_ = nullptr;
    RoutineSet routines_;
    StepMask steps_ = 0;
    StepMask paused_ = 0;
    bool drawnInWorld_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Positions in the frame step lists and in the start queue (index kFrameStepCount); -1 when absent.
    int32_t slots_[kFrameStepCount + 1] = {-1, -1, -1, -1, -1};
    int32_t drawnSlot_ = -1;  // position in the world's drawn list; -1 when absent
};

namespace detail {

// Finds the per-frame steps T overrides. A step T declares privately cannot be named here; it is then
// scheduled anyway, which is correct and only forgoes the saving.
template <class T>
struct StepProbe {
    static constexpr StepMask mask() {
        StepMask mask = 0;
        if constexpr (requires { &T::fixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>)
                mask |= 1u << 0;
        } else {
            mask |= 1u << 0;
        }
        if constexpr (requires { &T::update; }) {
            if (!std::is_same_v<decltype(&T::update), decltype(&Component::update)>) mask |= 1u << 1;
        } else {
            mask |= 1u << 1;
        }
        if constexpr (requires { &T::lateUpdate; }) {
            if (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>) mask |= 1u << 2;
        } else {
            mask |= 1u << 2;
        }
        if constexpr (requires { &T::endOfFrame; }) {
            if (!std::is_same_v<decltype(&T::endOfFrame), decltype(&Component::endOfFrame)>) mask |= 1u << 3;
        } else {
            mask |= 1u << 3;
        }
        return mask;
    }
};

}  // namespace detail
}  // namespace engine
