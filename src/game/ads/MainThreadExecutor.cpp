// The main-thread queue of ad SDK events and its per-frame drain.
#include "game/ads/MainThreadExecutor.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/ExceptionText.h"

// Any thread appends actions under the queue's lock, and the executor's per-frame update takes the
// whole list and runs it on the main thread. The queue is static and separate from the executor
// object, so actions queued while no executor is active stay there until one updates or a reset
// clears them. Initialize has to run first, on the main thread, since it makes both.
MainThreadExecutor::Queue& MainThreadExecutor::queue() {
    static Queue shared;
    static const engine::ResetEntry reset("ad events queue", engine::ResetStage::Instances, [] {
        std::lock_guard guard(shared.lock);
        shared.adEventsQueue.clear();
        shared.adEventsQueueEmpty = true;
    });
    return shared;
}

engine::Handle<MainThreadExecutor>& MainThreadExecutor::instance() {
    static engine::Handle<MainThreadExecutor> registered;
    static const engine::ResetEntry reset("main thread executor", engine::ResetStage::Instances,
                                          [] { registered.reset(); });
    return registered;
}

void MainThreadExecutor::Initialize() {
    // The queue is made here, on the main thread, before any SDK thread uses it.
    queue();
    if (IsActive()) return;
    engine::GameObject* object = engine::GameObject::create("MainThreadExecutor");
    engine::dontDestroyOnLoad(object);
    instance() = object->addComponent<MainThreadExecutor>();
}

bool MainThreadExecutor::IsActive() {
    return instance().get() != nullptr;
}

void MainThreadExecutor::ExecuteInUpdate(std::function<void()> action, engine::AliveCheck target) {
    if (!action) return;
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    q.adEventsQueue.push_back({std::move(action), std::move(target)});
    q.adEventsQueueEmpty = false;
}

void MainThreadExecutor::InvokeInUpdate(std::function<void()> event) {
    ExecuteInUpdate(std::move(event));
}

void MainThreadExecutor::update() {
    Queue& q = queue();
    // The atomic flag lets an idle frame return without taking the lock; an append that lands just
    // after this read is picked up in a later frame.
    if (q.adEventsQueueEmpty) return;
    std::vector<Queued> actions;
    {
        std::lock_guard guard(q.lock);
        // The swap empties the shared list under the lock and the actions run outside it, so an
        // action may itself call ExecuteInUpdate without locking the same mutex twice.
        actions.swap(q.adEventsQueue);
        q.adEventsQueueEmpty = true;
    }
    for (Queued& queued : actions) {
        // Checked just before each action, so a target destroyed by an earlier action of the same
        // batch is noticed.
        if (queued.target && !queued.target()) continue;
        try {
            queued.action();
        } catch (...) {
            engine::log::error("Ad event failed: {}", engine::describeException(std::current_exception()));
        }
    }
}

void MainThreadExecutor::onDisable() {
    // Only the registered executor clears the slot; disabling another one leaves the active one in
    // place.
    if (instance().get() == this) instance().reset();
}
