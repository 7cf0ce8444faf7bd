// The game's door to the device's local notifications: it registers the game's one channel and schedules a
// notification under an explicit id, replacing the pending one of that id.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/SingletonObject.h"
#include "platform/notifications/LocalNotifications.h"

class LocalNotificationMgr : public SingletonObject<LocalNotificationMgr> {
public:
    // The live instance, else a new persistent object "LocalNotificationMgr" carrying one (which registers
    // the channel). Needs an engine world.
    static LocalNotificationMgr* getInstance() {
        return SingletonObject<LocalNotificationMgr>::getInstance("LocalNotificationMgr");
    }

    // The channel: the application identifier, the product name, importance Default, every extra off.
    // Safe to run again; a platform error is logged and the game goes on.
    void RegisterChannel();
    void InitLocalNotification() { RegisterChannel(); }
    static std::string GetNotificationChannelIDDefault();

    // Fire time: the local time now plus the minutes.
    static platform::LocalNotification CreateNotification(const std::string& title,
                                                          const std::string& message, int32_t minutes);
    static platform::LocalNotification CreateNotification(const std::string& title,
                                                          const std::string& message,
                                                          engine::DateTime fireTime);

    // Updates the notification of `id` when the platform knows the id, else sends it under that id. A
    // platform error is logged ("Local Notification false: ...") and never reaches the caller.
    void SendNotification(int32_t id, const std::string& title, const std::string& message,
                          int32_t delayMinutes, int32_t customLayout);
    // The same with an absolute fire time; platform errors reach the caller.
    void SendNotification(int32_t id, const std::string& title, const std::string& message,
                          engine::DateTime fireTime, int32_t customLayout);

protected:
    void awake() override;

private:
    void Schedule(int32_t id, const platform::LocalNotification& notification, int32_t customLayout);
};
