// Push start-up, the subscription handler and the push id's trip to the game server.
#include "game/account/OneSignalManager.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "platform/attribution/Attribution.h"

// Starts the push service, follows its subscription changes and passes the push user id to the
// game server. Init takes the app id from the build settings and hands it to DoInit, which
// registers OnPushSubscriptionChange. That handler stores the id in the preferences and sends it
// when it differs from the one stored before. An accepted reply sets a stored flag, and
// ReSendIdToServer reads the id and the flag to decide whether to try again.
void OneSignalManager::Init() {
    try {
        const std::shared_ptr<const BuildConfigs> settings = BuildConfigs::NullableInstance();
        if (!settings) throw std::runtime_error("the build settings could not be read");
        DoInit(settings->OneSignalKey);
    } catch (const std::exception& e) {
        SimpleLog::LogError(std::string("OneSignal: Init error: ") + e.what());
    }
}

void OneSignalManager::DoInit(const std::string& appId) {
    SimpleLog::Log("OneSignal: AppID: " + appId);
    platform::Push& service = platform::push();
    service.initialize(appId);
    // A second start must not make every change run the handler twice.
    if (handlerId_ != 0) service.removeSubscriptionHandler(handlerId_);
    // The returned id is kept because removal needs it, both in a second DoInit and in onDestroy;
    // 0 means that no handler is registered.
    handlerId_ = service.addSubscriptionHandler(&OneSignalManager::OnPushSubscriptionChange);
}

void OneSignalManager::onDestroy() {
    if (handlerId_ != 0) platform::push().removeSubscriptionHandler(handlerId_);
    // Back at 0, a repeated onDestroy removes nothing and a later DoInit registers without trying
    // to remove a handler that is gone.
    handlerId_ = 0;
}

void OneSignalManager::OnPushSubscriptionChange(const platform::PushSubscriptionChange& change) {
    platform::Push& service = platform::push();
    // Until the player has answered the permission prompt, only the event is logged: the stored id
    // stays as it is and nothing goes to the server.
    if (service.permission() == platform::PushPermission::NotDetermined) {
        TkGameLog::LogEvent(EVENT_USER_NOT_PROMPTED);
        return;
    }
    const std::string userId = service.currentSubscription().userId;
    const std::string& pushToken = change.current.pushToken;
    if (Constants::ENABLE_ADJUST && !pushToken.empty()) platform::attribution().setPushToken(pushToken);
    // The token is a credential and the user id addresses pushes to this player: the log says only whether
    // each is there.
    SimpleLog::Log(std::string("OneSignal: push token: ") + (pushToken.empty() ? "<none>" : "<set>"));
    SimpleLog::Log(std::string("OneSignal: push userId: ") + (userId.empty() ? "<none>" : "<set>"));
    // The old id must be read before the next line overwrites it, or the comparison would find the
    // two equal each time. With "a" stored and "b" reported, "b" is saved and sent; a second
    // report of "b" sends nothing.
    const std::string previous = GamePlayerPrefs::GetOneSignalUserID();
    GamePlayerPrefs::SaveOneSignalUserID(userId);
    if (userId != previous) SendIdToServer(userId);
}

void OneSignalManager::SendIdToServer(const std::string& pushId) {
    OrderedMap<std::string, std::string> data;
    data[PLAYER_DATA_KEY] = pushId;
    // A refused or failed update does not touch the flag, so while it is still unset
    // ReSendIdToServer can send the id again.
    APIHelper::UpdatePlayerData(data, [](bool ok, int32_t, auto) {
        if (ok) GamePlayerPrefs::SetIsSaveOneSignalID(true);
    });
}

void OneSignalManager::ReSendIdToServer() {
    const std::string stored = GamePlayerPrefs::GetOneSignalUserID();
    if (!stored.empty() && !GamePlayerPrefs::IsSaveOneSignalID()) SendIdToServer(stored);
}

void OneSignalManager::SetUserID(const std::string& userId) {
    if (!userId.empty()) platform::push().setExternalUserId(userId);
}

void OneSignalManager::SetUserEmail(const std::string& email) {
    if (!email.empty() && email.find('@') != std::string::npos) platform::push().setEmail(email);
}

void OneSignalManager::SendTag(const std::string& tagName, const std::string& value) {
    if (!tagName.empty() && !value.empty()) platform::push().sendTag(tagName, value);
}
