// The local-notification stand-in of the desktop build.
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"

namespace platform {
namespace {

// Keeps scheduled notifications in memory and turns them from pending to delivered as the engine
// clock passes their fire time. Sends and updates both end in schedule(), which checks the
// channel, stores the entry and hooks deliverDue() into the running engine's frame loop. The four
// service calls first append to the call log, then throw a queued failure of their kind if there
// is one. An id is either pending or delivered, not both, and status() relies on this. A channel
// has to be registered before anything can be scheduled on it.
std::shared_ptr<LocalNotifications>& installed() {
    static std::shared_ptr<LocalNotifications> service;
    return service;
}

}  // namespace

void LocalNotificationsStandIn::registerChannel(const NotificationChannel& channel) {
    // The log entry comes before the checks that can throw, so a failed call is recorded too.
    calls_.push_back("registerChannel " + channel.id);
    failIfScripted(Call::RegisterChannel);
    if (channel.id.empty()) throw LocalNotificationError("a channel needs an id");
    channels_[channel.id] = channel;
    // Counts repeated registrations as well: registering "a" twice leaves one channel and a count
    // of 2.
    ++registrations_;
}

NotificationStatus LocalNotificationsStandIn::status(int32_t id) {
    calls_.push_back("status " + std::to_string(id));
    failIfScripted(Call::Status);
    // A scripted answer wins over the real record and is used up by one query. When a queued
    // failure throws above, the answer stays queued for the next query.
    if (!statuses_.empty()) {
        const NotificationStatus scripted = statuses_.front();
        statuses_.pop_front();
        return scripted;
    }
    if (pending_.count(id) != 0) return NotificationStatus::Scheduled;
    if (std::find(delivered_.begin(), delivered_.end(), id) != delivered_.end())
        return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

void LocalNotificationsStandIn::sendWithExplicitId(const LocalNotification& notification,
                                                   const std::string& channelId, int32_t id, int32_t layout) {
    calls_.push_back("send " + std::to_string(id));
    failIfScripted(Call::Send);
    schedule(id, notification, channelId, layout);
}

void LocalNotificationsStandIn::updateScheduled(int32_t id, const LocalNotification& notification,
                                                const std::string& channelId, int32_t layout) {
    calls_.push_back("update " + std::to_string(id));
    failIfScripted(Call::Update);
    // The id need not be known: updating one that was never sent schedules it just as a send does.
    schedule(id, notification, channelId, layout);
}

void LocalNotificationsStandIn::schedule(int32_t id, const LocalNotification& notification,
                                         const std::string& channelId, int32_t layout) {
    // Must come before the writes below, so that an unknown channel throws with the pending and
    // delivered records unchanged.
    requireChannel(channelId);
    pending_[id] = Pending{id, notification, channelId, layout};
    // An id scheduled again leaves the delivered list. If 7 was delivered and is sent once more,
    // status(7) goes from Delivered back to Scheduled, and a later delivery lists it only once.
    delivered_.erase(std::remove(delivered_.begin(), delivered_.end(), id), delivered_.end());
    watchFrames();
}

void LocalNotificationsStandIn::requireChannel(const std::string& channelId) const {
    if (channels_.count(channelId) == 0)
        throw LocalNotificationError("no notification channel \"" + channelId + "\"");
}

void LocalNotificationsStandIn::failIfScripted(Call call) {
    // Takes the oldest failure of this kind and skips the others. With Send "a", Status "b", Send
    // "c" queued, a status call throws "b" while two sends throw "a", then "c".
    const auto it = std::find_if(failures_.begin(), failures_.end(),
                                 [call](const auto& failure) { return failure.first == call; });
    if (it == failures_.end()) return;
    // Copied out first, because erasing the entry destroys the string and invalidates the
    // iterator.
    const std::string message = it->second;
    failures_.erase(it);
    throw LocalNotificationError(message);
}

void LocalNotificationsStandIn::failNext(Call call, std::string message) {
    failures_.emplace_back(call, std::move(message));
}

void LocalNotificationsStandIn::answerStatus(NotificationStatus status) {
    statuses_.push_back(status);
}

// The engine of the frame loop gets one hook; a later engine (a new run) gets its own.
void LocalNotificationsStandIn::watchFrames() {
    engine::Engine* running = engine::Engine::current();
    // Without a running engine nothing is hooked, and the entry stays pending until a later
    // schedule() finds an engine or deliverDue() is called directly. The pointer comparison keeps
    // repeated scheduling in one engine from adding a hook each time.
    if (running == nullptr || running == watchedEngine_) return;
    watchedEngine_ = running;
    running->addHook(engine::FrameHook::Tweens, [this] { deliverDue(); });
}

// Goes through the map in id order, so notifications that fall due in the same pass are delivered
// by id and not by fire time: id 3 due at 10:01 is listed before id 5 due at 10:00 if both are
// found at 10:02.
void LocalNotificationsStandIn::deliverDue() {
    if (pending_.empty()) return;
    // Read once, so that the whole pass judges each entry against the same moment.
    const engine::DateTime now = engine::Clock::Now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A fire time equal to now counts as due.
        if (it->second.notification.fireTime > now) {
            ++it;
            continue;
        }
        engine::log::info("Local notification {} is due: {}", it->first, it->second.notification.title);
        delivered_.push_back(it->first);
        // erase() returns the next entry, which is why the loop header has no increment. The title
        // and id are read before this, while the entry still exists.
        it = pending_.erase(it);
    }
}

std::vector<LocalNotificationsStandIn::Pending> LocalNotificationsStandIn::pending() const {
    std::vector<Pending> out;
    out.reserve(pending_.size());
    for (const auto& [id, entry] : pending_)
        out.push_back(entry);
    return out;
}

std::optional<LocalNotificationsStandIn::Pending> LocalNotificationsStandIn::pendingOf(int32_t id) const {
    const auto it = pending_.find(id);
    if (it == pending_.end()) return std::nullopt;
    return it->second;
}

std::vector<int32_t> LocalNotificationsStandIn::delivered() const {
    return delivered_;
}

std::optional<NotificationChannel> LocalNotificationsStandIn::channel(const std::string& id) const {
    const auto it = channels_.find(id);
    if (it == channels_.end()) return std::nullopt;
    return it->second;
}

void LocalNotificationsStandIn::reset() {
    channels_.clear();
    registrations_ = 0;
    pending_.clear();
    delivered_.clear();
    failures_.clear();
    statuses_.clear();
    calls_.clear();
    // The engine's hook (if that engine still runs) finds nothing pending; a new engine gets a new one.
    watchedEngine_ = nullptr;
}

LocalNotificationsStandIn& localNotificationsStandIn() {
    static LocalNotificationsStandIn standIn;
    static const engine::ResetEntry reset("local notifications stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

LocalNotifications& localNotifications() {
    // The returned reference shares no ownership. Installing another service drops the pointer
    // held here, so fetch the service anew instead of keeping the reference.
    if (const auto& service = installed()) return *service;
    return localNotificationsStandIn();
}

void installLocalNotifications(std::shared_ptr<LocalNotifications> service) {
    installed() = std::move(service);
}

}  // namespace platform
