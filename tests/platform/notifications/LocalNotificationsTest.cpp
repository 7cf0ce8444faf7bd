// Covers the local-notification stand-in: channels, the status of an id through its life (unknown,
// scheduled, delivered, scheduled again), one pending notification per id, scripted failures and statuses,
// the due log line written while the engine runs, and the reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using platform::LocalNotification;
using platform::LocalNotificationError;
using platform::NotificationStatus;
using Call = platform::LocalNotificationsStandIn::Call;

constexpr const char* kChannel = "com.example.game";

// Runs on a clock that moves only when a test advances it, starting at 12:00 UTC, so notifications
// fall due without any real waiting.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first: it drops registered channels, and sends to an unregistered
        // one are refused.
        engine::resetProcessState();
        // A fixed offset keeps the time zone of the machine out of the fire times.
        engine::TimeZone::SetFixedOffset(engine::TimeSpan(2, 0, 0));
        platform::NotificationChannel channel;
        channel.id = kChannel;
        channel.name = "Game";
        stand().registerChannel(channel);
    }
    void TearDown() override { engine::resetProcessState(); }

    static platform::LocalNotificationsStandIn& stand() { return platform::localNotificationsStandIn(); }
    LocalNotification inMinutes(const std::string& title, double minutes) const {
        // Fire times count from the manual clock, so at the start 5 minutes means five past twelve
        // UTC.
        return LocalNotification{title, title + " text", engine::Clock::Now().AddMinutes(minutes)};
    }

    // Declared before the scope below because members are built in this order and the scope needs
    // the clock. Both are in place before SetUp runs and last until after TearDown.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        engine::DateTime(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    engine::ScopedClockSource clockScope{clock};
};

TEST_F(LocalNotificationsTest, AnIdHoldsOnePendingNotificationThroughItsLife) {
    EXPECT_EQ(stand().status(7), NotificationStatus::Unknown);
    stand().sendWithExplicitId(inMinutes("first", 5), kChannel, 7, 7);
    EXPECT_EQ(stand().status(7), NotificationStatus::Scheduled);
    // Updating an id replaces its pending entry instead of adding one. The layout 70 differs from
    // the id 7, so a mix-up of the two numbers would show.
    stand().updateScheduled(7, inMinutes("second", 60), kChannel, 70);
    ASSERT_EQ(stand().pending().size(), 1u);
    const auto pending = stand().pending().front();
    EXPECT_EQ(pending.id, 7);
    EXPECT_EQ(pending.notification.title, "second");
    EXPECT_EQ(pending.notification.text, "second text");
    EXPECT_EQ(pending.notification.fireTime, engine::Clock::Now().AddMinutes(60));
    EXPECT_EQ(pending.channelId, kChannel);
    EXPECT_EQ(pending.layout, 70);

    // Moves exactly to the fire time of the second version, which shows that a notification is due
    // at that very moment and not only after it.
    clock->advance(engine::TimeSpan::FromMinutes(60));
    stand().deliverDue();
    EXPECT_EQ(stand().status(7), NotificationStatus::Delivered);
    EXPECT_TRUE(stand().pending().empty());
    EXPECT_EQ(stand().delivered(), std::vector<int32_t>{7});

    // Scheduling a delivered id again also takes it off the delivered list, so an id is never in
    // both states.
    stand().updateScheduled(7, inMinutes("third", 1), kChannel, 7);
    EXPECT_EQ(stand().status(7), NotificationStatus::Scheduled);
    EXPECT_TRUE(stand().delivered().empty());
    // The first entry comes from SetUp. Status queries are recorded like the calls that change
    // something, while deliverDue and the readers pending and delivered leave no entry.
    EXPECT_EQ(stand().calls(),
              (std::vector<std::string>{"registerChannel com.example.game", "status 7", "send 7", "status 7",
                                        "update 7", "status 7", "update 7", "status 7"}));
}

TEST_F(LocalNotificationsTest, ChannelsAreKeptByIdAndAnUnknownChannelIsRefused) {
    platform::NotificationChannel again;
    again.id = kChannel;
    again.name = "Renamed";
    stand().registerChannel(again);
    // Counts calls, not channels: one from SetUp and one from here, though both share a single id
    // and the later name wins.
    EXPECT_EQ(stand().channelRegistrations(), 2u);
    ASSERT_TRUE(stand().channel(kChannel));
    EXPECT_EQ(stand().channel(kChannel)->name, "Renamed");

    EXPECT_THROW(stand().sendWithExplicitId(inMinutes("lost", 1), "other.channel", 3, 3),
                 LocalNotificationError);
    EXPECT_THROW(stand().updateScheduled(3, inMinutes("lost", 1), "other.channel", 3),
                 LocalNotificationError);
    EXPECT_TRUE(stand().pending().empty());
    EXPECT_THROW(stand().registerChannel(platform::NotificationChannel{}), LocalNotificationError);
}

TEST_F(LocalNotificationsTest, EachCallCanBeMadeToFailAndStatusesCanBeScripted) {
    const struct Case {
        Call call;
        const char* what;
    } cases[] = {{Call::RegisterChannel, "register"},
                 {Call::Status, "status"},
                 {Call::Send, "send"},
                 {Call::Update, "update"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure is armed for one kind of call just before that call is made, and its text
        // comes back as the exception's message.
        stand().failNext(c.call, std::string("refused ") + c.what);
        try {
            switch (c.call) {
                case Call::RegisterChannel: {
                    platform::NotificationChannel channel;
                    channel.id = "x";
                    stand().registerChannel(channel);
                    break;
                }
                case Call::Status:
                    stand().status(1);
                    break;
                case Call::Send:
                    stand().sendWithExplicitId(inMinutes("a", 1), kChannel, 1, 1);
                    break;
                case Call::Update:
                    stand().updateScheduled(1, inMinutes("a", 1), kChannel, 1);
                    break;
            }
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining kinds are still tried.
            ADD_FAILURE() << "the call did not fail";
        } catch (const LocalNotificationError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("refused ") + c.what);
        }
        // A send or an update that fails must not leave its notification behind.
        EXPECT_TRUE(stand().pending().empty());
    }
    // A failure is used once; the next call of that kind works.
    stand().sendWithExplicitId(inMinutes("a", 1), kChannel, 1, 1);
    EXPECT_EQ(stand().pending().size(), 1u);

    // A scripted status also counts once: the second query goes back to the real state, which is
    // the notification sent above.
    stand().answerStatus(NotificationStatus::Unavailable);
    EXPECT_EQ(stand().status(1), NotificationStatus::Unavailable);
    EXPECT_EQ(stand().status(1), NotificationStatus::Scheduled);
}

TEST_F(LocalNotificationsTest, OneLogLineWhenANotificationFallsDueWhileTheGameRuns) {
    // The lowest level lets the due line through whatever level it is written at.
    engine::log::setLevel(engine::log::Level::Trace);
    engine::log::setStderrEnabled(false);
    engine::log::Capture capture;
    engine::Engine engineLoop;
    stand().sendWithExplicitId(inMinutes("Patrol full", 30), kChannel, 1017, 1017);
    stand().sendWithExplicitId(inMinutes("Later", 90), kChannel, 1018, 1018);
    // Counts the matching lines instead of asking whether one exists, since a line repeated on
    // each frame would be wrong too.
    const auto dueLines = [&] {
        int count = 0;
        for (const std::string& line : capture.lines())
            if (line.find("Local notification 1017 is due: Patrol full") != std::string::npos) ++count;
        return count;
    };
    engineLoop.runFrames(3);
    EXPECT_EQ(dueLines(), 0);
    // Brings 1017 to its fire time, while 1018, set for 90 minutes, still has an hour to go.
    clock->advance(engine::TimeSpan::FromMinutes(30));
    // Several frames run after the due moment, so a second announcement would have a chance to
    // appear.
    engineLoop.runFrames(3);
    EXPECT_EQ(dueLines(), 1);
    EXPECT_EQ(stand().status(1017), NotificationStatus::Delivered);
    EXPECT_EQ(stand().status(1018), NotificationStatus::Scheduled);
    EXPECT_FALSE(capture.contains("Local notification 1018"));
}

TEST_F(LocalNotificationsTest, TheResetForgetsEverything) {
    stand().sendWithExplicitId(inMinutes("a", 1), kChannel, 1, 1);
    // This failure and the scripted status below are left unused on purpose. If the reset kept
    // them, the later status would read Delivered and the last send would throw.
    stand().failNext(Call::Send, "later");
    stand().answerStatus(NotificationStatus::Delivered);
    engine::resetProcessState();
    EXPECT_TRUE(stand().pending().empty());
    // Has to be checked before the status query below, which is itself recorded.
    EXPECT_TRUE(stand().calls().empty());
    EXPECT_FALSE(stand().channel(kChannel));
    EXPECT_EQ(stand().status(1), NotificationStatus::Unknown);
    platform::NotificationChannel channel;
    // The channel went with the reset, so without registering it again the send would be refused
    // for that reason.
    channel.id = kChannel;
    stand().registerChannel(channel);
    EXPECT_NO_THROW(stand().sendWithExplicitId(inMinutes("a", 1), kChannel, 1, 1));
}

}  // namespace
