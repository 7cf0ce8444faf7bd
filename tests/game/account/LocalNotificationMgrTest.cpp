// Covers the local-notification wrapper against the stand-in: the single instances and the channel they
// register, status-then-update-or-send, fire times from the clock, platform failures caught and logged on
// the delay form, and the absolute form that lets them through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/account/LocalNotificationMgr.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/server/UploadQueueFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using platform::NotificationStatus;
using Call = platform::LocalNotificationsStandIn::Call;

platform::LocalNotificationsStandIn& stand() {
    return platform::localNotificationsStandIn();
}

class LocalNotificationMgrTest : public uploadtest::UploadQueueTest {};

TEST_F(LocalNotificationMgrTest, TheManagersAreSingleAndRegisterTheGamesChannel) {
    LocalNotificationMgr* mgr = LocalNotificationMgr::getInstance();
    EXPECT_EQ(mgr->gameObject().name(), "LocalNotificationMgr");
    EXPECT_EQ(LocalNotificationMgr::getInstance(), mgr);
    // The count is still 1 after two getInstance calls, so the second call returned the existing
    // manager without registering again.
    EXPECT_EQ(stand().channelRegistrations(), 1u) << "creation registers the channel";

    const platform::DeviceInfo& device = platform::deviceInfo();
    EXPECT_EQ(LocalNotificationMgr::GetNotificationChannelIDDefault(), device.applicationIdentifier);
    // The channel is looked up by the application identifier, which is also the default channel
    // id. Under another id the lookup would come back empty, and the assertion stops the test
    // before the optional is read.
    const auto channel = stand().channel(device.applicationIdentifier);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, device.productName);
    EXPECT_EQ(channel->description, "Notification Channel " + device.productName);
    EXPECT_EQ(channel->importance, platform::NotificationImportance::Default);
    EXPECT_FALSE(channel->canBypassDnd);
    EXPECT_FALSE(channel->canShowBadge);
    EXPECT_FALSE(channel->enableLights);
    EXPECT_FALSE(channel->enableVibration);
    EXPECT_TRUE(channel->vibrationPattern.empty());
    EXPECT_EQ(channel->lockScreenVisibility, platform::LockScreenVisibility::Private);

    MyLocalNotificationManager* notifications = MyLocalNotificationManager::getInstance();
    EXPECT_EQ(notifications->gameObject().name(), "MyLocalNotificationManager");
    // Initialisation does not check for an earlier registration, so the count goes from 1 to 2
    // while the manager instance stays the same.
    notifications->InitNotifications();
    EXPECT_EQ(stand().channelRegistrations(), 2u) << "initialisation registers it again";
    EXPECT_EQ(LocalNotificationMgr::getInstance(), mgr);
}

TEST_F(LocalNotificationMgrTest, AKnownIdIsUpdatedAndAnUnknownOneSent) {
    LocalNotificationMgr* mgr = LocalNotificationMgr::getInstance();
    // Taken before the clock moves, because the expected fire time is worked out from it: 5
    // minutes of advance plus a delay of 30 gives 35.
    const engine::DateTime now = engine::Clock::Now();
    mgr->SendNotification(1017, "T1", "M1", 30, 1017);
    clock->advance(engine::TimeSpan::FromMinutes(5));
    mgr->SendNotification(1017, "T2", "M2", 30, 1017);
    // A status the game does not know (the service is unavailable) still goes the update way.
    stand().answerStatus(NotificationStatus::Unavailable);
    // Id 1018 was never sent, so it is the scripted status alone that leads to an update here.
    mgr->SendNotification(1018, "T3", "M3", 0, 1018);

    // The first recorded call is left out: it is the channel registration made when the manager
    // was created.
    const std::vector<std::string> calls(stand().calls().begin() + 1, stand().calls().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"status 1017", "send 1017", "status 1017", "update 1017",
                                               "status 1018", "update 1018"}));
    const auto patrol = stand().pendingOf(1017);
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->notification.title, "T2");
    EXPECT_EQ(patrol->notification.text, "M2");
    EXPECT_EQ(patrol->notification.fireTime, now.AddMinutes(35));
    EXPECT_EQ(patrol->notification.fireTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(patrol->layout, 1017);
    EXPECT_EQ(patrol->channelId, LocalNotificationMgr::GetNotificationChannelIDDefault());
    // The log line carries the delay as the caller passed it, 30, and not the computed fire time.
    EXPECT_TRUE(capture->contains("Send noti: title: T2-msg:M2-delayMinutes:30-layout:1017"));
}

TEST_F(LocalNotificationMgrTest, PlatformFailuresAreLoggedAndTheCallerGoesOn) {
    const struct Case {
        Call call;
        // The update case needs a pending id, since an unknown one would be sent and never reach
        // the failing update.
        bool known;  // whether the id is pending before the call
        const char* message;
    } cases[] = {{Call::Status, false, "status refused"},
                 {Call::Send, false, "send refused"},
                 {Call::Update, true, "update refused"}};
    LocalNotificationMgr* mgr = LocalNotificationMgr::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        stand().reset();
        // The manager registered its channel at creation and already exists by now, so after the
        // reset the test has to register it again.
        mgr->RegisterChannel();
        if (c.known) mgr->SendNotification(1019, "old", "old", 10, 1019);
        // Armed after the preparing send, which would otherwise use up the failure itself.
        stand().failNext(c.call, c.message);
        EXPECT_NO_THROW(mgr->SendNotification(1019, "new", "new", 20, 1019));
        EXPECT_TRUE(capture->contains(std::string("Local Notification false: ") + c.message));
        const auto pending = stand().pendingOf(1019);
        // A failed call changes nothing: an id that was pending keeps its old content, and an
        // unknown one does not become pending.
        EXPECT_EQ(pending.has_value(), c.known);
        if (pending) {
            EXPECT_EQ(pending->notification.title, "old");
        }
    }
    // The channel's registration too: the game starts without it.
    stand().failNext(Call::RegisterChannel, "channel refused");
    EXPECT_NO_THROW(mgr->RegisterChannel());
    EXPECT_TRUE(capture->contains("Local Notification false: channel refused"));
}

TEST_F(LocalNotificationMgrTest, TheFireTimeFormSchedulesAtThatTimeAndLetsErrorsThrough) {
    LocalNotificationMgr* mgr = LocalNotificationMgr::getInstance();
    const engine::DateTime at = engine::Clock::Now().AddMinutes(90);
    mgr->SendNotification(1009, "Gate", "Free", at, 1009);
    ASSERT_TRUE(stand().pendingOf(1009));
    EXPECT_EQ(stand().pendingOf(1009)->notification.fireTime, at);
    EXPECT_TRUE(capture->contains(" - fireTime:"));

    // Id 1009 is pending from the first send, so the second call takes the update way and meets
    // this failure. The form with an absolute time does not catch it, so a caller has to be ready
    // for the exception.
    stand().failNext(Call::Update, "refused");
    EXPECT_THROW(mgr->SendNotification(1009, "Gate", "Free", at, 1009), platform::LocalNotificationError);
}

}  // namespace
