// The shared service that runs an action after a delay of game time or real time, on an object kept
// across scene loads, so a pending call still fires after a scene change.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Scheduler.h"

class CallFuncDelay : public engine::Component {
public:
    // The live instance; otherwise the first active one in the loaded scenes; otherwise a new object.
    // Needs a current engine world.
    static CallFuncDelay* getInstance();

    // Runs `function` on the main thread once `delay` seconds have passed: real time with `isRealTime`
    // (it runs on while the time scale is 0), else game time. Never within this call: a delay of 0 means
    // the next frame. The call is dropped, untouched, when `target` reports its owner gone (pass the
    // aliveCheck() of the component the action touches) or when this service's object is destroyed. A
    // throwing `function` is logged in test builds and goes no further. A null `function` schedules
    // nothing.
    static void CallFunc(float delay, bool isRealTime, std::function<void()> function,
                         engine::AliveCheck target = {});
    // The same on this instance.
    void DoCallFunc(float delay, bool isRealTime, std::function<void()> function,
                    engine::AliveCheck target = {});

protected:
    // The first instance registers, is kept across scene loads and names its object "CallFuncDelay"; a
    // later one destroys its own object.
    void awake() override;

private:
    static engine::Handle<CallFuncDelay>& instance();
};
