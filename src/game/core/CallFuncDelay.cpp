// Delayed calls on the engine scheduler, owned by the shared service and by the caller's target.
#include "game/core/CallFuncDelay.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/ExceptionText.h"
#include "game/core/SimpleLog.h"

namespace {

// C++ exceptions carry no stack trace; their message is the nearest thing the log line can show.
void logFailure(std::exception_ptr error) {
    SimpleLog::Log(StringLoggingExtensions::Colored("CallFuncDelay error:" + engine::describeException(error),
                                                    Colors::red));
}

}  // namespace

engine::Handle<CallFuncDelay>& CallFuncDelay::instance() {
    static engine::Handle<CallFuncDelay> registered;
    return registered;
}

CallFuncDelay* CallFuncDelay::getInstance() {
    if (CallFuncDelay* live = instance().get()) return live;
    if (auto* found = engine::findFirstActive<CallFuncDelay>()) {
        instance() = found;
        return found;
    }
    auto* created = engine::GameObject::create("CallFuncDelay")->addComponent<CallFuncDelay>();
    // Inside a scene or template build the creation step runs later; it then finds itself registered.
    if (!instance()) instance() = created;
    return created;
}

void CallFuncDelay::awake() {
    engine::Handle<CallFuncDelay>& registered = instance();
    // Only another instance counts as a duplicate: getInstance may have registered this one before it woke.
    if (registered && registered.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    registered = this;
    engine::dontDestroyOnLoad(&gameObject());
    gameObject().setName("CallFuncDelay");
}

void CallFuncDelay::CallFunc(float delay, bool isRealTime, std::function<void()> function,
                             engine::AliveCheck target) {
    getInstance()->DoCallFunc(delay, isRealTime, std::move(function), std::move(target));
}

void CallFuncDelay::DoCallFunc(float delay, bool isRealTime, std::function<void()> function,
                               engine::AliveCheck target) {
    if (!function) return;
    auto guarded = [function = std::move(function)] {
        try {
            function();
        } catch (...) {
            logFailure(std::current_exception());
        }
    };
    // The scheduler asks every pending call's owners each frame: the service is checked through its handle,
    // and a call without a target keeps its check small enough to live inside the function object.
    const auto service = engine::Handle<const engine::Component>::bound(this);
    engine::AliveCheck owners;
    if (target)
        owners = [service, target = std::move(target)] { return service.get() != nullptr && target(); };
    else
        owners = [service] { return service.get() != nullptr; };
    engine::Scheduler::current().callDelayed(
        static_cast<double>(delay), isRealTime ? engine::TimeKind::Real : engine::TimeKind::Game,
        std::move(guarded), engine::DelayedCallOptions().ownedBy(std::move(owners)).inScope(this));
}
