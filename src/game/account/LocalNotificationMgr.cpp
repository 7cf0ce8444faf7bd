// The notification channel and the scheduling of one local notification by id.
#include "game/account/LocalNotificationMgr.h"

#include <exception>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "platform/device/DeviceInfo.h"

// Registers the notification channel once the manager wakes, then turns each send request into a
// new or updated notification under the caller's id. Both SendNotification overloads build their
// record through CreateNotification and hand it to Schedule, which asks the platform whether it
// already knows the id. The channel id is read from the device info on each use instead of being
// stored, so registering and scheduling name the same channel. The overload with a delay catches
// platform exceptions, while the one with an absolute time lets them through.
void LocalNotificationMgr::awake() {
    SingletonObject<LocalNotificationMgr>::awake();
    // A duplicate is on its way out: the registered instance has done this already.
    if (instance().get() != this) return;
    RegisterChannel();
}

void LocalNotificationMgr::RegisterChannel() {
    const platform::DeviceInfo& device = platform::deviceInfo();
    platform::NotificationChannel channel;
    channel.id = GetNotificationChannelIDDefault();
    channel.name = device.productName;
    channel.description = "Notification Channel " + device.productName;
    channel.importance = platform::NotificationImportance::Default;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern.clear();
    channel.lockScreenVisibility = platform::LockScreenVisibility::Private;
    try {
        platform::localNotifications().registerChannel(channel);
    } catch (const std::exception& e) {
        // Start-up creates this manager with its first scene: a platform refusal must not stop it.
        SimpleLog::LogError(fmt::format("Local Notification false: {0}", e.what()));
    }
}

// RegisterChannel and Schedule both take the id from here. If one of them used another value,
// notifications would be sent to a channel that was not registered.
std::string LocalNotificationMgr::GetNotificationChannelIDDefault() {
    return platform::deviceInfo().applicationIdentifier;
}

platform::LocalNotification LocalNotificationMgr::CreateNotification(const std::string& title,
                                                                     const std::string& message,
                                                                     int32_t minutes) {
    // Minutes become an absolute time at the moment of the call: 90 minutes asked for at 10:00
    // give 11:30.
    return CreateNotification(title, message, engine::Clock::Now().AddMinutes(minutes));
}

platform::LocalNotification LocalNotificationMgr::CreateNotification(const std::string& title,
                                                                     const std::string& message,
                                                                     engine::DateTime fireTime) {
    return platform::LocalNotification{title, message, fireTime};
}

void LocalNotificationMgr::SendNotification(int32_t id, const std::string& title, const std::string& message,
                                            int32_t delayMinutes, int32_t customLayout) {
    SimpleLog::Log(fmt::format("Send noti: title: {}-msg:{}-delayMinutes:{}-layout:{}", title, message,
                               delayMinutes, customLayout));
    // The try covers building the record as well as scheduling it. The log line above stays
    // outside, so a refused request still leaves its title and delay in the log.
    try {
        Schedule(id, CreateNotification(title, message, delayMinutes), customLayout);
    } catch (const std::exception& e) {
        SimpleLog::LogError(fmt::format("Local Notification false: {0}", e.what()));
    }
}

void LocalNotificationMgr::SendNotification(int32_t id, const std::string& title, const std::string& message,
                                            engine::DateTime fireTime, int32_t customLayout) {
    SimpleLog::Log(fmt::format("Send noti: title: {}-msg:{} - fireTime:{}-layout:{}", title, message,
                               fireTime.ToIsoText(), customLayout));
    Schedule(id, CreateNotification(title, message, fireTime), customLayout);
}

void LocalNotificationMgr::Schedule(int32_t id, const platform::LocalNotification& notification,
                                    int32_t customLayout) {
    platform::LocalNotifications& service = platform::localNotifications();
    const std::string channelId = GetNotificationChannelIDDefault();
    // With id 7 sent twice, the first call finds Unknown and sends; the second updates that entry
    // if the platform still knows the id, so one id does not pile up notifications.
    if (service.status(id) != platform::NotificationStatus::Unknown)
        service.updateScheduled(id, notification, channelId, customLayout);
    else
        service.sendWithExplicitId(notification, channelId, id, customLayout);
}
