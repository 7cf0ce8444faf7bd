// Covers the push stand-in: initialisation (desktop success, a scripted failure), subscription changes
// delivered from another thread reaching their handlers on the main thread, a removed handler, the records
// of user id, e-mail and tags, and the reset.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "platform/push/Push.h"

namespace {

using platform::PushSubscriptionChange;

// Exercises the process-wide push service, which each test reaches through this shorthand, so the
// reset around every test is what keeps them apart. A subscription change takes two steps:
// delivery, from the main or another thread, updates the current subscription at once, and the
// handlers are called when the engine loop runs a frame. Tests about changes therefore create an
// Engine, deliver, run a frame and then look at the result. Initialisation, permission and the
// recorded user data need no frame and are read directly.
platform::PushStandIn& stand() {
    return platform::pushStandIn();
}

class PushTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }
};

TEST_F(PushTest, InitialisationSucceedsUnlessAFailureIsQueued) {
    EXPECT_FALSE(stand().initialized());
    stand().failNextInitialize("no play services");
    try {
        stand().initialize("app-1");
        // Reached only when nothing was thrown. It records a failure without throwing, so the
        // catch below does not hide it.
        ADD_FAILURE() << "the initialisation did not fail";
    } catch (const platform::PushError& e) {
        EXPECT_STREQ(e.what(), "no play services");
    }
    EXPECT_FALSE(stand().initialized());
    // The queued failure applied to one call only, so the same id now succeeds.
    stand().initialize("app-1");
    // A single entry: the attempt that failed is not in the record.
    EXPECT_EQ(stand().initializations(), std::vector<std::string>{"app-1"});
    EXPECT_EQ(stand().permission(), platform::PushPermission::NotDetermined);
}

TEST_F(PushTest, AChangeFromAnotherThreadReachesTheHandlersOnTheMainThread) {
    engine::Engine engineLoop;
    // There is no lock, so handlers must run on the thread that runs the frames. They hold this
    // vector by reference and may only be called while this test body is active.
    std::vector<std::pair<std::string, std::thread::id>> seen;
    const int first = stand().addSubscriptionHandler([&](const PushSubscriptionChange& change) {
        seen.emplace_back("first " + change.current.userId + "<-" + change.previous.userId,
                          std::this_thread::get_id());
    });
    const int second = stand().addSubscriptionHandler([&](const PushSubscriptionChange& change) {
        seen.emplace_back("second " + change.current.userId, std::this_thread::get_id());
    });
    EXPECT_NE(first, second);

    // The first element is the current subscription, the second the previous one: user-2 replaces
    // user-1. Joining at once ensures the delivery is over before anything is checked.
    std::thread sdk([] { stand().deliverSubscriptionChange({{"user-2", "tok"}, {"user-1", ""}}); });
    sdk.join();
    EXPECT_TRUE(seen.empty()) << "handlers run in a frame, not on the service's thread";
    EXPECT_EQ(stand().currentSubscription().userId, "user-2");
    engineLoop.runFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    // Handlers are called in the order they were added.
    EXPECT_EQ(seen[0].first, "first user-2<-user-1");
    EXPECT_EQ(seen[1].first, "second user-2");
    for (const auto& [text, thread] : seen)
        EXPECT_EQ(thread, std::this_thread::get_id()) << text;

    // A handler removed before its turn is not called.
    stand().deliverSubscriptionChange({{"user-3", ""}, {"user-2", "tok"}});
    // Removed after the delivery but before the frame, so who gets called is settled at dispatch.
    // The record grows from two entries to three, not four.
    stand().removeSubscriptionHandler(first);
    engineLoop.runFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].first, "second user-3");
    EXPECT_EQ(stand().handlers(), 1u);
}

TEST_F(PushTest, TheServiceRecordsWhatTheGameSetsAndTheResetForgetsIt) {
    engine::Engine engineLoop;
    stand().initialize("app-1");
    stand().setPermission(platform::PushPermission::Authorized);
    stand().setExternalUserId("42");
    stand().setEmail("a@b.example");
    stand().sendTag("player_level", "7");
    (void)stand().addSubscriptionHandler([](const PushSubscriptionChange&) {});
    // No frame runs before the reset, so this change is still undelivered to the handler when the
    // reset comes.
    stand().deliverSubscriptionChange({{"user-1", "tok"}, {}});
    EXPECT_EQ(stand().externalUserIds(), std::vector<std::string>{"42"});
    EXPECT_EQ(stand().emails(), std::vector<std::string>{"a@b.example"});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(stand().tags(), (std::vector<std::pair<std::string, std::string>>{{"player_level", "7"}}));

    engine::resetProcessState();
    EXPECT_FALSE(stand().initialized());
    EXPECT_EQ(stand().permission(), platform::PushPermission::NotDetermined);
    EXPECT_EQ(stand().handlers(), 0u);
    EXPECT_TRUE(stand().currentSubscription().userId.empty());
    EXPECT_TRUE(stand().externalUserIds().empty());
    EXPECT_TRUE(stand().emails().empty());
    EXPECT_TRUE(stand().tags().empty());
    engineLoop.runFrames(1);  // the change posted before the reset finds no handler
}

}  // namespace
