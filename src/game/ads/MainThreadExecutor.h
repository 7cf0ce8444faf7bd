// The queue that moves ad SDK events onto the main thread: any thread appends an action, the executor's
// object (hidden, kept across scene loads) runs what was queued once per frame, in the order queued.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Scheduler.h"

class MainThreadExecutor : public engine::Component {
public:
    // Makes the executor's object when none is active. Main thread.
    static void Initialize();
    static bool IsActive();
    // Any thread. The action runs on the main thread in the next frame; it is skipped when `target` (if
    // given) reports its object gone by then. Actions queued while the queue drains run a frame later.
    static void ExecuteInUpdate(std::function<void()> action, engine::AliveCheck target = {});
    // Any thread: fires `event` on the main thread in the next frame.
    static void InvokeInUpdate(std::function<void()> event);

protected:
    void update() override;
    void onDisable() override;

private:
    struct Queued {
        std::function<void()> action;
        engine::AliveCheck target;
    };
    struct Queue {
        std::mutex lock;
        std::vector<Queued> adEventsQueue;
        std::atomic<bool> adEventsQueueEmpty{true};
    };

    static Queue& queue();
    static engine::Handle<MainThreadExecutor>& instance();
};
