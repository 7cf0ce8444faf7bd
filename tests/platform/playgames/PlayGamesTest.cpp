// Covers the Play Games stand-in: configuration and activation, authentication refused before activation,
// the desktop default, scripted users, failures and never, the values a configuration lets out, and reset.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/playgames/PlayGames.h"

namespace {

using platform::PlayGamesAuthResult;
using platform::PlayGamesClientConfig;
using platform::PlayGamesStandIn;
using platform::PlayGamesUser;

struct Answer {
    bool done = false;
    PlayGamesAuthResult value;
};

// Both parameters are taken by value, so the coroutine frame owns them after the spawning
// statement ends. The value is stored before done is set, so done means the value is there.
// Nothing is caught here: a call that threw would leave done false.
engine::Task<void> collect(engine::Task<PlayGamesAuthResult> call, std::shared_ptr<Answer> answer) {
    answer->value = co_await std::move(call);
    answer->done = true;
}

// The fields all differ, so an accessor that returned the wrong one would show up.
PlayGamesUser user() {
    return PlayGamesUser{"g-1", "Ann", "ann@example.invalid", "id-token-secret", "auth-code-secret"};
}

PlayGamesClientConfig everything() {
    PlayGamesClientConfig config;
    config.requestEmail = true;
    config.requestServerAuthCode = true;
    config.requestIdToken = true;
    return config;
}

class PlayGamesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    // No frame is stepped here, yet most tests check done straight after: spawn has to run the
    // task up to its first real wait. An attempt that keeps waiting simply leaves done false.
    std::shared_ptr<Answer> authenticate() {
        auto answer = std::make_shared<Answer>();
        scheduler.spawn(collect(games.authenticate(), answer));
        return answer;
    }
    // The configuration has to come first; activate() without one leaves the platform off, as the
    // first test shows.
    void activate(PlayGamesClientConfig config) {
        games.initializeInstance(config);
        games.activate();
    }

    // Declared before the scope that refers to it, so that it is destroyed after it.
    engine::Scheduler scheduler{1};
    engine::Scheduler::Scope scope{scheduler};
    PlayGamesStandIn games;
};

TEST_F(PlayGamesTest, AuthenticationNeedsAnActivatedPlatform) {
    // Queued while the platform is still off, so the refused attempt shows whether a refusal uses
    // up the script.
    games.authenticateCall.answer(user());
    games.activate();
    EXPECT_FALSE(games.activated()) << "activation needs a configuration first";
    auto refused = authenticate();
    ASSERT_TRUE(refused->done);
    EXPECT_FALSE(refused->value.success);
    EXPECT_EQ(refused->value.message, "Play Games is not activated");
    EXPECT_EQ(games.authenticateCall.queued(), 1u) << "the script is kept for a real attempt";

    // Nothing is queued again here: the success below comes from the answer that survived the
    // refusal.
    activate(everything());
    EXPECT_TRUE(games.activated());
    EXPECT_EQ(games.configurations(), 1u);
    auto accepted = authenticate();
    ASSERT_TRUE(accepted->done);
    EXPECT_TRUE(accepted->value.success);
    EXPECT_TRUE(games.authenticated());
}

TEST_F(PlayGamesTest, DesktopFailsAtOnceAndScriptedFailuresCarryTheirMessage) {
    activate(everything());
    auto desktop = authenticate();
    ASSERT_TRUE(desktop->done);
    EXPECT_FALSE(desktop->value.success);
    EXPECT_EQ(desktop->value.message, "not available on this device");

    // Outcomes are taken in the order queued: the next attempt gets the failure, the one after it
    // stays unanswered.
    games.authenticateCall.fail("SIGN_IN_REQUIRED");
    games.authenticateCall.never();
    auto failed = authenticate();
    EXPECT_EQ(failed->value.message, "SIGN_IN_REQUIRED");
    auto waiting = authenticate();
    EXPECT_FALSE(waiting->done);
    EXPECT_FALSE(games.authenticated());
    // The configuration does ask for an id token, so the empty text comes from nobody being signed
    // in.
    EXPECT_EQ(games.localUserIdToken(), "");
}

TEST_F(PlayGamesTest, TheSignedInUsersValuesFollowTheConfiguration) {
    struct Case {
        const char* what;
        bool email, authCode, idToken;
    } cases[] = {
        {"everything", true, true, true},
        {"nothing", false, false, false},
        {"the id token only", false, false, true},
        {"the auth code only", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        games.reset();
        PlayGamesClientConfig config;
        config.requestEmail = c.email;
        config.requestServerAuthCode = c.authCode;
        config.requestIdToken = c.idToken;
        activate(config);
        games.authenticateCall.answer(user());
        ASSERT_TRUE(authenticate()->value.success);
        // The name depends on no option, so it is expected even in the row that requests nothing.
        EXPECT_EQ(games.localUserName(), "Ann");
        EXPECT_EQ(games.localUserEmail(), c.email ? "ann@example.invalid" : "");
        EXPECT_EQ(games.serverAuthCode(), c.authCode ? "auth-code-secret" : "");
        EXPECT_EQ(games.localUserIdToken(), c.idToken ? "id-token-secret" : "");
    }
}

TEST_F(PlayGamesTest, ResetAndTheProcessWideService) {
    // The state is moved away from its defaults first, so that the checks after the reset have
    // something to detect.
    activate(everything());
    games.setDebugLogEnabled(true);
    games.authenticateCall.answer(user());
    authenticate();
    games.reset();
    EXPECT_FALSE(games.activated());
    EXPECT_FALSE(games.authenticated());
    EXPECT_FALSE(games.config());
    EXPECT_EQ(games.configurations(), 0u);
    EXPECT_FALSE(games.debugLogEnabled());

    // Addresses are compared, so this shows it is the same object and not merely one in an equal
    // state.
    EXPECT_EQ(&platform::playGames(), &platform::playGamesStandIn());
    auto other = std::make_shared<PlayGamesStandIn>();
    platform::installPlayGames(other);
    EXPECT_EQ(&platform::playGames(), other.get());
    platform::installPlayGames(nullptr);
    platform::playGamesStandIn().initializeInstance(everything());
    engine::resetProcessState();
    EXPECT_EQ(platform::playGamesStandIn().configurations(), 0u);
}

}  // namespace
