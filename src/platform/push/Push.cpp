// The push stand-in of the desktop build.
#include "platform/push/Push.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/Scheduler.h"

namespace platform {
namespace {

// Records what the game tells the push service and passes subscription changes on to registered
// handlers. A change may arrive on another thread: it updates the current state under the mutex
// and posts one task per handler to the scheduler stored at registration. Each task looks its
// handler up again by id when it runs, so removal and reset also affect changes already posted.
std::shared_ptr<Push>& installed() {
    static std::shared_ptr<Push> service;
    return service;
}

}  // namespace

void PushStandIn::initialize(const std::string& appId) {
    // Failures are used up oldest first, one per call, and a failed initialisation does not record
    // its app id.
    if (!initFailures_.empty()) {
        const std::string message = initFailures_.front();
        initFailures_.pop_front();
        throw PushError(message);
    }
    initializations_.push_back(appId);
}

int PushStandIn::addSubscriptionHandler(SubscriptionHandler handler) {
    // Captured now because the delivering thread may have no scheduler of its own to ask.
    engine::Scheduler& scheduler = engine::Scheduler::current();
    std::lock_guard lock(mutex_);
    const int id = nextHandlerId_++;
    handlers_.push_back(Registered{id, std::move(handler), &scheduler});
    return id;
}

void PushStandIn::removeSubscriptionHandler(int id) {
    std::lock_guard lock(mutex_);
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [id](const Registered& entry) { return entry.id == id; }),
                    handlers_.end());
}

PushSubscriptionState PushStandIn::currentSubscription() const {
    std::lock_guard lock(mutex_);
    return current_;
}

size_t PushStandIn::handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
}

void PushStandIn::deliverSubscriptionChange(PushSubscriptionChange change) {
    std::lock_guard lock(mutex_);
    // Set before any handler is posted, so a handler that asks for the current subscription sees
    // this change or a later one.
    current_ = change.current;
    for (const Registered& entry : handlers_) {
        // A handler removed before its turn comes is not called.
        entry.scheduler->postToMainThread([this, id = entry.id, change] {
            SubscriptionHandler handler;
            {
                std::lock_guard inner(mutex_);
                for (const Registered& live : handlers_)
                    if (live.id == id) handler = live.handler;
            }
            // Called on a copy with the mutex released, since the handler may itself add or remove
            // handlers and the mutex is not recursive.
            if (handler) handler(change);
        });
    }
}

// nextHandlerId_ is deliberately not restarted here: a task posted before the reset must not match
// a handler added after it.
void PushStandIn::reset() {
    std::lock_guard lock(mutex_);
    initFailures_.clear();
    initializations_.clear();
    permission_ = PushPermission::NotDetermined;
    current_ = {};
    handlers_.clear();
    externalUserIds_.clear();
    emails_.clear();
    tags_.clear();
}

PushStandIn& pushStandIn() {
    static PushStandIn standIn;
    static const engine::ResetEntry reset("push stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Push& push() {
    if (const auto& service = installed()) return *service;
    return pushStandIn();
}

void installPush(std::shared_ptr<Push> service) {
    installed() = std::move(service);
}

}  // namespace platform
