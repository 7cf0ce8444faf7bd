// Component accessors and the enabled switch.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectLifeCheck.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

// Passes a component's requests on to whatever carries them out: identity comes from the owning
// object, enabled and step changes go to its world, and delayed calls go to the current scheduler.
// Flags are written before the world is told, so it reads the new value. Delayed calls carry an
// alive check and this component as their scope, which cancelDelayed passes again.
Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until GameObject::attach sets the owner there is no world to tell, so a call from a
    // constructor only records the flag.
    if (owner_ != nullptr) owner_->world().refresh(*this);
}

void Component::setStepPaused(Step step, bool paused) {
    // The bit is the step's enum value, as in StepProbe: LateUpdate is 2, so its bit is 1 << 2 =
    // 4.
    const auto bit = static_cast<StepMask>(1u << static_cast<int>(step));
    if (((paused_ & bit) != 0) == paused) return;
    paused_ = static_cast<StepMask>(paused ? paused_ | bit : paused_ & ~bit);
    if (owner_ != nullptr) owner_->world().stepPauseChanged(*this, static_cast<int>(step));
}

RoutineId Component::startRoutine(Task<void> routine) {
    if (!live_) {
        log::error("Cannot start a routine on '{}': the component is not active", name());
        return 0;
    }
    return routines_.start(std::move(routine));
}

// A bound handle takes the current life even while the object is being built. A plain handle would
// then take kEveryLife, and the check would stay true after the object went back to its pool.
AliveCheck Component::aliveCheck() const {
    // The test a bound handle makes, as a type the tween manager recognises and makes in place.
    const auto handle = Handle<const Component>::bound(this);
    return ObjectLifeCheck{handle.id(), handle.life()};
}

DelayedCallId Component::callDelayed(double delaySeconds, TimeKind kind, std::function<void()> action,
                                     std::string name) {
    return Scheduler::current().callDelayed(
        delaySeconds, kind, std::move(action),
        DelayedCallOptions().ownedBy(aliveCheck()).named(std::move(name)).inScope(this));
}

DelayedCallId Component::callRepeating(double firstDelay, double interval, std::function<void()> action,
                                       std::string name) {
    return Scheduler::current().callRepeating(
        firstDelay, interval, std::move(action),
        DelayedCallOptions().ownedBy(aliveCheck()).named(std::move(name)).inScope(this));
}

DelayedCallId Component::callRepeating(double firstDelay, double interval, TimeKind kind,
                                       std::function<void()> action, std::string name) {
    return Scheduler::current().callRepeating(
        firstDelay, interval, kind, std::move(action),
        DelayedCallOptions().ownedBy(aliveCheck()).named(std::move(name)).inScope(this));
}

int Component::cancelDelayed(std::string_view name) {
    return Scheduler::current().cancelByName(name, this);
}

}  // namespace engine
