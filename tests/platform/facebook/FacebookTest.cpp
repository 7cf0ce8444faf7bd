// Covers the Facebook stand-in: its desktop defaults, scripted initialisation, logins, graph requests and
// shares (values, errors, never, delays), the login state and token they leave, the hide callback, app
// events and the reset.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/ManualFrames.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/facebook/Facebook.h"

namespace {

using platform::FacebookAccessToken;
using platform::FacebookGraphResult;
using platform::FacebookLoginResult;
using platform::FacebookShareResult;
using platform::FacebookStandIn;

// Holds the outcome of a call where both the test and the running task can reach it. An unanswered
// call leaves done false and value empty.
template <typename T>
struct Answer {
    bool done = false;
    std::optional<T> value;
};

// Both parameters are taken by value, so they live in the coroutine while it waits: the call stays
// alive, and so does the place its result goes to. The value is stored before done is set, so a
// finished answer has its value.
template <typename T>
engine::Task<void> collect(engine::Task<T> call, std::shared_ptr<Answer<T>> answer) {
    answer->value = co_await std::move(call);
    answer->done = true;
}

// A task without a result leaves nothing to store, so true only says that the call ended. Whether
// it initialised anything has to be asked of the service itself.
engine::Task<void> collectInit(engine::Task<void> call, std::shared_ptr<Answer<bool>> answer) {
    co_await std::move(call);
    answer->value = true;
    answer->done = true;
}

// The token string contains "secret" so that a test can search the call record for a leak.
FacebookAccessToken token(const std::string& user) {
    return FacebookAccessToken{user, "EAAB-secret-" + user, {"public_profile", "email"}};
}

class FacebookTest : public ::testing::Test, protected enginetest::ManualFrames {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    template <typename T>
    std::shared_ptr<Answer<T>> start(engine::Task<T> call) {
        auto answer = std::make_shared<Answer<T>>();
        // The spawned task runs at once up to its first wait, which is why tests can look at done
        // without stepping a frame when the answer has no delay.
        scheduler.spawn(collect(std::move(call), answer));
        return answer;
    }
    std::shared_ptr<Answer<bool>> startInit(const std::string& appId) {
        auto answer = std::make_shared<Answer<bool>>();
        // The hide callback writes into this fixture, so it must not be called after the test
        // object is gone.
        scheduler.spawn(collectInit(sdk.init(appId, [this](bool shown) { hides.push_back(shown); }), answer));
        return answer;
    }
    std::shared_ptr<Answer<FacebookLoginResult>> login() {
        return start(sdk.logInWithReadPermissions({"public_profile", "email"}));
    }

    FacebookStandIn sdk;
    std::vector<bool> hides;
};

TEST_F(FacebookTest, DesktopInitialisesAtOnceAndRefusesEverythingElse) {
    EXPECT_FALSE(sdk.isInitialized());
    // Nothing is scripted here, so the calls below show the defaults.
    auto init = startInit("1234");
    EXPECT_TRUE(init->done);
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(sdk.appId(), "1234");

    auto loggedIn = login();
    ASSERT_TRUE(loggedIn->done) << "fails at once";
    EXPECT_FALSE(loggedIn->value->accessToken);
    EXPECT_EQ(loggedIn->value->error, "not available on this device");
    EXPECT_FALSE(sdk.isLoggedIn());
    EXPECT_FALSE(sdk.currentAccessToken());

    auto graph = start(sdk.graphGet("/me"));
    ASSERT_TRUE(graph->done);
    EXPECT_EQ(graph->value->error, "not available on this device");
    auto share = start(sdk.shareLink("https://example.invalid/a", "", "", ""));
    ASSERT_TRUE(share->done);
    EXPECT_EQ(share->value->error, "not available on this device");
    EXPECT_FALSE(share->value->cancelled);

    // Refused calls are recorded too. The permissions are joined with a comma, and the empty share
    // fields add nothing to the entry.
    EXPECT_EQ(sdk.loginCall.calls(),
              std::vector<std::string>{"logInWithReadPermissions public_profile,email"});
    EXPECT_EQ(sdk.graphCall.calls(), std::vector<std::string>{"graphGet /me"});
    EXPECT_EQ(sdk.shareCall.calls(), std::vector<std::string>{"shareLink https://example.invalid/a"});
}

TEST_F(FacebookTest, ScriptedInitialisationCanFailToTakeOrNeverFinish) {
    // This answer lets the call end but leaves the service uninitialised, so a finished call is no
    // proof of success.
    sdk.initCall.answer(false);
    auto first = startInit("1");
    EXPECT_TRUE(first->done);
    EXPECT_FALSE(sdk.isInitialized()) << "finished without initialising";

    sdk.initCall.never();
    auto second = startInit("2");
    step(10.0);
    EXPECT_FALSE(second->done);
    EXPECT_EQ(sdk.initCall.waitingForever(), 1u);
    EXPECT_EQ(sdk.appId(), "2") << "the settings are taken at the call";

    sdk.initCall.answer(true, 0.5);
    auto third = startInit("3");
    EXPECT_FALSE(third->done);
    // The first step passes the 0.5 second delay with 0.6; the short second one gives the call a
    // further frame to resume in.
    step(0.6);
    step(0.1);
    EXPECT_TRUE(third->done);
    EXPECT_TRUE(sdk.isInitialized());
}

TEST_F(FacebookTest, ALoginLeavesTheUserLoggedInWithItsToken) {
    // The three answers are used in the order they were queued, one for each login below: refused,
    // accepted, never answered.
    sdk.loginCall.fail("User cancelled login");
    sdk.loginCall.answer(token("42"));
    sdk.loginCall.never();

    auto refused = login();
    ASSERT_TRUE(refused->done);
    EXPECT_EQ(refused->value->error, "User cancelled login");
    EXPECT_FALSE(sdk.isLoggedIn());

    auto accepted = login();
    ASSERT_TRUE(accepted->done);
    ASSERT_TRUE(accepted->value->accessToken);
    EXPECT_EQ(accepted->value->accessToken->userId, "42");
    EXPECT_EQ(accepted->value->error, "");
    EXPECT_TRUE(sdk.isLoggedIn());
    ASSERT_TRUE(sdk.currentAccessToken());
    EXPECT_EQ(sdk.currentAccessToken()->tokenString, "EAAB-secret-42");
    EXPECT_EQ(sdk.currentAccessToken()->permissions, (std::vector<std::string>{"public_profile", "email"}));

    // The user from the accepted login must outlast both this open call and the failure after it.
    auto waiting = login();
    step(5.0);
    EXPECT_FALSE(waiting->done);
    EXPECT_TRUE(sdk.isLoggedIn()) << "an unanswered login changes nothing";

    sdk.loginCall.fail("network");
    auto failedLater = login();
    ASSERT_TRUE(failedLater->done);
    EXPECT_TRUE(sdk.isLoggedIn()) << "a failed login leaves the earlier user";
    for (const std::string& call : sdk.loginCall.calls())
        EXPECT_EQ(call.find("secret"), std::string::npos) << "no token in the record: " << call;
}

TEST_F(FacebookTest, GraphRequestsAndSharesAnswerTheirScript) {
    sdk.graphCall.answer(FacebookGraphResult::json(R"({"name":"Ann","id":"42"})"));
    // The length is given because these are bytes, not text: 0x89 followed by the three letters
    // makes 4.
    sdk.graphCall.answer(FacebookGraphResult::pictureBytes(std::string("\x89PNG", 4)));
    sdk.graphCall.fail("rate limited");
    // Each call starts and takes its answer before the next line runs, so the order of these three
    // lines decides which result each one gets.
    auto profile = start(sdk.graphGet("/me"));
    auto picture = start(sdk.graphGet("/me/picture"));
    auto failed = start(sdk.graphGet("/me"));
    EXPECT_EQ(profile->value->rawResult, R"({"name":"Ann","id":"42"})");
    EXPECT_EQ(profile->value->error, "");
    EXPECT_EQ(picture->value->picture, std::string("\x89PNG", 4));
    EXPECT_EQ(failed->value->error, "rate limited");

    sdk.shareCall.answer(FacebookShareResult::posted("post-7"));
    sdk.shareCall.answer(FacebookShareResult::cancelledByUser());
    sdk.shareCall.never();
    auto posted = start(sdk.shareLink("u", "", "", ""));
    auto cancelled = start(sdk.shareLink("u", "", "", ""));
    auto pending = start(sdk.shareLink("u", "", "", ""));
    EXPECT_EQ(posted->value->postId, "post-7");
    EXPECT_TRUE(cancelled->value->cancelled);
    EXPECT_FALSE(pending->done);
}

TEST_F(FacebookTest, HideCallbackAppEventsAndReset) {
    // Initialising is what hands over the hide callback; the two calls below then pass their flags
    // through unchanged and in order.
    startInit("9");
    sdk.showGame(false);
    sdk.showGame(true);
    EXPECT_EQ(hides, (std::vector<bool>{false, true}));

    sdk.activateApp();
    sdk.logAppEvent("level_up", std::nullopt, {{"level", "3"}});
    sdk.logAppEvent("purchase", 1.5f, {});
    EXPECT_EQ(sdk.activations(), 1u);
    ASSERT_EQ(sdk.appEvents().size(), 2u);
    EXPECT_EQ(sdk.appEvents()[0].parameters, (platform::FacebookEventParams{{"level", "3"}}));
    EXPECT_EQ(sdk.appEvents()[1].valueToSum, 1.5f);

    // A login and an unused answer are set up first, so the checks after the reset show that they
    // were removed and not merely that they never existed.
    sdk.setLoggedIn(token("7"));
    sdk.loginCall.answer(token("8"));
    sdk.reset();
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_FALSE(sdk.isLoggedIn());
    EXPECT_EQ(sdk.appId(), "");
    EXPECT_EQ(sdk.loginCall.queued(), 0u);
    EXPECT_EQ(sdk.activations(), 0u);
    EXPECT_TRUE(sdk.appEvents().empty());
    sdk.showGame(true);
    EXPECT_EQ(hides.size(), 2u) << "the hide callback went with the reset";
}

TEST_F(FacebookTest, TheProcessWideServiceIsTheStandInUnlessReplaced) {
    EXPECT_EQ(&platform::facebook(), &platform::facebookStandIn());
    auto other = std::make_shared<FacebookStandIn>();
    platform::installFacebook(other);
    EXPECT_EQ(&platform::facebook(), other.get());
    platform::installFacebook(nullptr);
    EXPECT_EQ(&platform::facebook(), &platform::facebookStandIn());

    // This uses the process-wide object, not the fixture's own sdk, because that is the one the
    // registry is expected to clear.
    platform::facebookStandIn().setLoggedIn(token("1"));
    engine::resetProcessState();
    EXPECT_FALSE(platform::facebookStandIn().isLoggedIn()) << "the reset registry resets the stand-in";
}

}  // namespace
