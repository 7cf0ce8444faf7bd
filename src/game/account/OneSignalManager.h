// The game's door to the push service: it starts the service with the build's push app id, keeps the
// device's push user id in the stored preferences when the subscription changes, tells the game server that
// id once (as a player-data field), names the device by the player's id and tags the player's level.
#pragma once

#include <string>

#include "game/core/SingletonObject.h"
#include "platform/push/Push.h"

class OneSignalManager : public SingletonObject<OneSignalManager> {
public:
    static constexpr const char* PLAYER_DATA_KEY = "one_signal_key";
    static constexpr const char* EVENT_USER_NOT_PROMPTED = "onesignal_user_not_prompted";

    // The live instance, else a new persistent object "OneSignalManager" carrying one. Needs an engine world.
    static OneSignalManager* getInstance() {
        return SingletonObject<OneSignalManager>::getInstance("OneSignalManager");
    }

    // DoInit with the build settings' push app id; an error is logged and the game goes on without push.
    void Init();
    // Starts the service and listens to its subscription changes (one listener, however often it runs).
    void DoInit(const std::string& appId);
    // Sends the id as "one_signal_key"; an accepted reply sets the id-sent flag.
    static void SendIdToServer(const std::string& pushId);
    // Sends the stored id when there is one and it was not accepted yet.
    static void ReSendIdToServer();
    static void SetUserID(const std::string& userId);
    // Only a text containing "@".
    static void SetUserEmail(const std::string& email);
    // Only when both are not empty.
    static void SendTag(const std::string& tagName, const std::string& value);

    // The subscription handler; runs on the main thread.
    static void OnPushSubscriptionChange(const platform::PushSubscriptionChange& change);

protected:
    void onDestroy() override;

private:
    int handlerId_ = 0;
};
