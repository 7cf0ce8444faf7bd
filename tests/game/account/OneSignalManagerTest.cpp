// Covers the push wrapper against the push stand-in and the loopback game server: initialisation with the
// build's app id (and its failures), the subscription handler (permission not asked, a new id stored and
// sent once, the same id again, the push token handed to attribution, token and user id kept out of the
// log), the id-sent flag for a guest and after a server login, a refused send, and the checks on user id,
// e-mail and tags.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/account/OneSignalManager.h"
#include "game/core/BuildConfigsFile.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/push/Push.h"

namespace {

constexpr const char* kUpdatePlayerData = "/v2/player/update_player_data";
// An easily recognised text, so that a search through the log can find it wherever it might slip
// in.
constexpr const char* kPushToken = "fcm-push-token-4f9c2e";
constexpr const char* kAppId = "5eb5a37e-push-app";

platform::PushStandIn& pushStand() {
    return platform::pushStandIn();
}

// The first pair is the new state and the second the previous one. The default describes a first
// subscription, with no id before it.
platform::PushSubscriptionChange subscribed(const std::string& userId, const std::string& previous = "") {
    return {{userId, kPushToken}, {previous, ""}};
}

// Prepares the build settings, the server's asset folder and an authorised permission, but starts
// neither the server nor the push service. Each test does that itself, so it can arm faults or
// change the permission first.
class OneSignalManagerTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        // Comes first because the folder used in the next lines belongs to the base fixture.
        UploadQueueTest::SetUp();
        serverAssetsDir = (folder / "server-assets").string();
        std::filesystem::create_directories(folder / "server-assets" / "db");
        // Writes {"OneSignalKey": "5eb5a37e-push-app"}, the setting from which Init takes its app
        // id.
        buildconfigs::Write(std::string(R"({"OneSignalKey": ")") + kAppId + "\"}");
        rememberToken(kPushToken);  // checked against every log line at the end
        pushStand().setPermission(platform::PushPermission::Authorized);
    }

    // Returns the manager after Init. Tests that want the first start to fail call getInstance and
    // Init themselves.
    OneSignalManager* started() {
        OneSignalManager* push = OneSignalManager::getInstance();
        push->Init();
        return push;
    }
    // Delivers the change as the service would, then lets the handler and any server call finish.
    void change(const platform::PushSubscriptionChange& delivered) {
        // Only hands the change over; the frames that follow give the handler its turn, so checks
        // belong after this helper returns.
        pushStand().deliverSubscriptionChange(delivered);
        step(0.02);
        settle();
    }
    // A second of frames: ample for a player-data call on the loopback to arrive and be answered.
    void settle() {
        (void)pumpUntil([] { return false; }, 0.05, std::chrono::seconds(1));
    }
    // Counts the requests that arrived, including those the server answered with an error. Whether
    // one was accepted shows only in the id-sent flag.
    int32_t sent() const { return server->receivedCount(kUpdatePlayerData); }
};

TEST_F(OneSignalManagerTest, InitStartsTheServiceWithTheBuildsAppIdAndListensOnce) {
    OneSignalManager* push = started();
    EXPECT_EQ(push->gameObject().name(), "OneSignalManager");
    EXPECT_EQ(OneSignalManager::getInstance(), push);
    EXPECT_EQ(pushStand().initializations(), std::vector<std::string>{kAppId});
    EXPECT_TRUE(capture->contains(std::string("OneSignal: AppID: ") + kAppId));
    push->Init();
    // With two listeners a single change would be handled, and possibly sent, twice.
    EXPECT_EQ(pushStand().handlers(), 1u) << "a second start keeps one listener";
}

TEST_F(OneSignalManagerTest, AFailedStartIsLoggedAndTheGameGoesOnWithoutPush) {
    pushStand().failNextInitialize("push services missing");
    OneSignalManager* push = OneSignalManager::getInstance();
    EXPECT_NO_THROW(push->Init());
    EXPECT_TRUE(capture->contains("OneSignal: Init error: push services missing"));
    EXPECT_EQ(pushStand().handlers(), 0u);

    std::filesystem::remove(engine::folders().packageDir / "BuildConfig" / "BuildConfigs.json");
    // Drops the settings already read, so that the next Init has to go to the file that was just
    // removed.
    BuildConfigs::Reset();
    // The same manager tries again after its failed start, and this time fails before the service
    // is asked.
    EXPECT_NO_THROW(push->Init());
    EXPECT_TRUE(capture->contains("OneSignal: Init error: the build settings could not be read"));
    EXPECT_FALSE(pushStand().initialized());
}

TEST_F(OneSignalManagerTest, ANewIdIsStoredAndSentOnceAndTheSameIdAgainSendsNothing) {
    startServer();
    // Gives the game a player token; as the guest test shows, nothing is sent to the server
    // without one.
    createServerPlayer("p-push");
    started();
    change(subscribed("os-user-1"));
    // The flag is set only once the server has accepted the id, so waiting for it also waits for
    // the answer.
    ASSERT_TRUE(pumpUntil([] { return GamePlayerPrefs::IsSaveOneSignalID(); }));
    EXPECT_EQ(GamePlayerPrefs::GetOneSignalUserID(), "os-user-1");
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(server->received(kUpdatePlayerData).at(0).body, R"({"one_signal_key":"os-user-1"})");
    EXPECT_EQ(platform::attributionStandIn().pushTokens(), 1) << "attribution gets the push token";
    EXPECT_TRUE(capture->contains("OneSignal: push userId: <set>"));
    EXPECT_TRUE(capture->contains("OneSignal: push token: <set>"));
    // Runs after the send and its answer, so the lines written on the way to the server are
    // searched too.
    for (const std::string& line : capture->lines()) {
        EXPECT_EQ(line.find(kPushToken), std::string::npos) << line;
        EXPECT_EQ(line.find("os-user-1"), std::string::npos) << "the push user id stays out of the log";
    }

    change(subscribed("os-user-1", "os-user-1"));
    EXPECT_EQ(sent(), 1) << "the same id is not sent again";
    // Attribution gets the push token on every delivered change, even when the id is unchanged and
    // the server call is skipped.
    EXPECT_EQ(platform::attributionStandIn().pushTokens(), 2);
}

TEST_F(OneSignalManagerTest, PermissionNotAskedOnlyLogsTheEvent) {
    startServer();
    createServerPlayer("p-push");
    started();
    // Forgets events from the start-up, so the list below holds just what the change caused.
    sentanalytics::Clear();
    pushStand().setPermission(platform::PushPermission::NotDetermined);
    change(subscribed("os-user-1"));
    std::vector<std::string> names;
    for (const auto& event : sentanalytics::Events())
        names.push_back(event.name);
    EXPECT_EQ(names, std::vector<std::string>{"onesignal_user_not_prompted"});
    EXPECT_EQ(GamePlayerPrefs::GetOneSignalUserID(), "");
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    // The handler stops after logging: no id is stored, nothing is sent and attribution gets no
    // token.
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(platform::attributionStandIn().pushTokens(), 0);
}

TEST_F(OneSignalManagerTest, AGuestNeverSetsTheFlagAndAfterALoginTheStoredIdIsResent) {
    startServer();
    started();
    change(subscribed("os-guest"));
    // The id is kept although it could not be sent, and that stored copy is what the resend after
    // the login uses.
    EXPECT_EQ(GamePlayerPrefs::GetOneSignalUserID(), "os-guest");
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    EXPECT_EQ(sent(), 0) << "without a player token nothing reaches the server";
    OneSignalManager::ReSendIdToServer();
    // That nothing happens can be shown only by giving it time to happen; without the wait a late
    // request would go unseen.
    settle();
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());

    createServerPlayer("p-guest");
    OneSignalManager::ReSendIdToServer();
    ASSERT_TRUE(pumpUntil([] { return GamePlayerPrefs::IsSaveOneSignalID(); }));
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(server->received(kUpdatePlayerData).at(0).body, R"({"one_signal_key":"os-guest"})");

    // With the flag set the call does nothing, so it can be repeated without causing more
    // requests.
    OneSignalManager::ReSendIdToServer();
    settle();
    EXPECT_EQ(sent(), 1) << "an accepted id is not sent again";
}

TEST_F(OneSignalManagerTest, ARefusedSendLeavesTheFlagUnset) {
    startServer();
    createServerPlayer("p-refused");
    // The fault is used up by one request, so the resend at the end is accepted without clearing
    // it.
    server->injectFault(kUpdatePlayerData, gameserver::Fault::errorCode(2));
    started();
    change(subscribed("os-user-2"));
    ASSERT_TRUE(pumpUntil([&] { return sent() == 1; }));
    // The request has arrived, but its answer may still be on the way; the flag means something
    // only after that answer was handled.
    settle();
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    EXPECT_EQ(GamePlayerPrefs::GetOneSignalUserID(), "os-user-2");

    OneSignalManager::ReSendIdToServer();
    ASSERT_TRUE(pumpUntil([] { return GamePlayerPrefs::IsSaveOneSignalID(); }));
    // One refused request and one accepted, both counted.
    EXPECT_EQ(sent(), 2);
}

// Valid and unusable values are mixed, and the exact lists at the end prove that only the good
// ones got through. An address without an at sign is dropped, and a tag needs both a name and a
// value. Init is not called here, so these setters do not depend on it.
TEST_F(OneSignalManagerTest, EmptyOrMalformedValuesNeverReachTheService) {
    OneSignalManager::SetUserID("");
    OneSignalManager::SetUserID("1234");
    OneSignalManager::SetUserEmail("");
    OneSignalManager::SetUserEmail("player.example.com");
    OneSignalManager::SetUserEmail("player@example.com");
    OneSignalManager::SendTag("player_level", "");
    OneSignalManager::SendTag("", "12");
    OneSignalManager::SendTag("player_level", "12");
    EXPECT_EQ(pushStand().externalUserIds(), std::vector<std::string>{"1234"});
    EXPECT_EQ(pushStand().emails(), std::vector<std::string>{"player@example.com"});
    // The outer parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the template and the braces.
    EXPECT_EQ(pushStand().tags(), (std::vector<std::pair<std::string, std::string>>{{"player_level", "12"}}));
}

}  // namespace
