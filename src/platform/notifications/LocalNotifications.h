// The device's local notifications as its platform offers them: one registered channel, notifications
// scheduled under an explicit id (one pending notification per id), the scheduling status of an id, and the
// update of the notification of an id. Main thread only.
// The desktop build has no such service: its stand-in keeps the pending notifications by id with their
// title, text and fire time, and writes one log line when one falls due while the game runs. Any of its
// calls can be made to fail.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

// The failure of a platform call; its text is the platform's (or the one a test queued).
class LocalNotificationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;  // empty: none
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

// What a notification shows and when (local clock); everything else is the platform's default.
struct LocalNotification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Registering a channel again with the same id replaces its settings.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus status(int32_t id) = 0;
    // Schedules `notification` under `id` on the channel; a pending one of that id is replaced.
    virtual void sendWithExplicitId(const LocalNotification& notification, const std::string& channelId,
                                    int32_t id, int32_t layout) = 0;
    // Replaces the notification of `id` (scheduled or already shown) with `notification`.
    virtual void updateScheduled(int32_t id, const LocalNotification& notification,
                                 const std::string& channelId, int32_t layout) = 0;
};

// The desktop stand-in. A call on a channel that was never registered fails, as it would on a device.
class LocalNotificationsStandIn final : public LocalNotifications {
public:
    enum class Call { RegisterChannel, Status, Send, Update };

    struct Pending {
        int32_t id = 0;
        LocalNotification notification;
        std::string channelId;
        int32_t layout = 0;
    };

    void registerChannel(const NotificationChannel& channel) override;
    NotificationStatus status(int32_t id) override;
    void sendWithExplicitId(const LocalNotification& notification, const std::string& channelId, int32_t id,
                            int32_t layout) override;
    void updateScheduled(int32_t id, const LocalNotification& notification, const std::string& channelId,
                         int32_t layout) override;

    // The next call of that kind throws LocalNotificationError(message); queued failures are used in order.
    void failNext(Call call, std::string message);
    // The next status queries answer these, in order, instead of the stand-in's own record.
    void answerStatus(NotificationStatus status);

    // Marks every pending notification whose fire time has come (engine clock, local time) as delivered,
    // writing one log line for each. The stand-in runs it each frame of the engine it last scheduled in.
    void deliverDue();

    // Not yet delivered, by id.
    std::vector<Pending> pending() const;
    std::optional<Pending> pendingOf(int32_t id) const;
    std::vector<int32_t> delivered() const;
    // The channels registered, by id, and how often one was registered.
    std::optional<NotificationChannel> channel(const std::string& id) const;
    size_t channelRegistrations() const { return registrations_; }
    // Each call in order: "registerChannel <id>", "status <id>", "send <id>", "update <id>".
    const std::vector<std::string>& calls() const { return calls_; }

    // Back to a fresh stand-in: no channel, nothing pending, scripted or recorded.
    void reset();

private:
    void failIfScripted(Call call);
    void requireChannel(const std::string& channelId) const;
    void schedule(int32_t id, const LocalNotification& notification, const std::string& channelId,
                  int32_t layout);
    void watchFrames();

    std::map<std::string, NotificationChannel> channels_;
    size_t registrations_ = 0;
    std::map<int32_t, Pending> pending_;
    std::vector<int32_t> delivered_;
    std::deque<std::pair<Call, std::string>> failures_;
    std::deque<NotificationStatus> statuses_;
    std::vector<std::string> calls_;
    const void* watchedEngine_ = nullptr;
};

// The service the game asks: by default the process-wide stand-in; installLocalNotifications replaces it
// and installLocalNotifications(nullptr) goes back to the stand-in.
LocalNotifications& localNotifications();
LocalNotificationsStandIn& localNotificationsStandIn();
void installLocalNotifications(std::shared_ptr<LocalNotifications> service);

}  // namespace platform
