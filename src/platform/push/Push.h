// The push service as its SDK offers it: initialisation with an app id, the push-subscription change event
// with the current and previous state, the notification permission, the device's external user id, its
// e-mail and tags. Change events reach their handlers on the main thread.
// The desktop build has no vendor: its stand-in initialises (unless a test queued a failure) and no
// subscription change ever arrives unless a test delivers one.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scheduler;
}

namespace platform {

class PushError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PushPermission { NotDetermined, Denied, Authorized };

// A subscription as the service knows it. `pushToken` is a credential: never logged nor recorded.
struct PushSubscriptionState {
    std::string userId;
    std::string pushToken;
};

struct PushSubscriptionChange {
    PushSubscriptionState current;
    PushSubscriptionState previous;
};

class Push {
public:
    using SubscriptionHandler = std::function<void(const PushSubscriptionChange&)>;

    virtual ~Push() = default;

    // Throws PushError when the service cannot start. Main thread.
    virtual void initialize(const std::string& appId) = 0;
    // The handler runs on the main thread (of the engine running when it was added) for each change.
    // Returns an id for removeSubscriptionHandler.
    virtual int addSubscriptionHandler(SubscriptionHandler handler) = 0;
    virtual void removeSubscriptionHandler(int id) = 0;
    virtual PushPermission permission() const = 0;
    virtual PushSubscriptionState currentSubscription() const = 0;

    virtual void setExternalUserId(const std::string& userId) = 0;
    virtual void setEmail(const std::string& email) = 0;
    virtual void sendTag(const std::string& key, const std::string& value) = 0;
};

// The desktop stand-in. Only the delivery of a change may come from another thread.
class PushStandIn final : public Push {
public:
    void initialize(const std::string& appId) override;
    int addSubscriptionHandler(SubscriptionHandler handler) override;
    void removeSubscriptionHandler(int id) override;
    PushPermission permission() const override { return permission_; }
    PushSubscriptionState currentSubscription() const override;

    void setExternalUserId(const std::string& userId) override { externalUserIds_.push_back(userId); }
    void setEmail(const std::string& email) override { emails_.push_back(email); }
    void sendTag(const std::string& key, const std::string& value) override {
        tags_.emplace_back(key, value);
    }

    // The next initialisation throws PushError(message).
    void failNextInitialize(std::string message) { initFailures_.push_back(std::move(message)); }
    void setPermission(PushPermission permission) { permission_ = permission; }

    // As the service does when the subscription changes: the current state becomes `change.current`, then
    // each handler gets the change on its main thread at the next frame. Any thread.
    void deliverSubscriptionChange(PushSubscriptionChange change);

    // The app ids of the initialisations that succeeded, in order.
    const std::vector<std::string>& initializations() const { return initializations_; }
    bool initialized() const { return !initializations_.empty(); }
    size_t handlers() const;
    const std::vector<std::string>& externalUserIds() const { return externalUserIds_; }
    const std::vector<std::string>& emails() const { return emails_; }
    const std::vector<std::pair<std::string, std::string>>& tags() const { return tags_; }

    // Back to a fresh stand-in: not initialised, permission not determined, no handler, nothing recorded.
    void reset();

private:
    struct Registered {
        int id = 0;
        SubscriptionHandler handler;
        engine::Scheduler* scheduler = nullptr;
    };

    // Guards the state a delivering thread reads or writes: the current subscription and the handlers.
    mutable std::mutex mutex_;
    std::deque<std::string> initFailures_;
    std::vector<std::string> initializations_;
    PushPermission permission_ = PushPermission::NotDetermined;
    PushSubscriptionState current_;
    std::vector<Registered> handlers_;
    int nextHandlerId_ = 1;
    std::vector<std::string> externalUserIds_;
    std::vector<std::string> emails_;
    std::vector<std::pair<std::string, std::string>> tags_;
};

// The service the game asks: by default the process-wide stand-in; installPush replaces it and
// installPush(nullptr) goes back to the stand-in.
Push& push();
PushStandIn& pushStandIn();
void installPush(std::shared_ptr<Push> service);

}  // namespace platform
