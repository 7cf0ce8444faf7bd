// Covers the Play Games wrapper against the scripted stand-in: the single instance configuring the platform
// at its start when online, the Play Games and Google sign-ins (success, failure, never), a sign-in after an
// offline start, and that no log line holds the id token.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/account/PlayGameServices.h"
#include "game/server/UploadQueueFixture.h"
#include "platform/playgames/PlayGames.h"
#include "platform/reachability/Reachability.h"

namespace {

using platform::PlayGamesUser;

constexpr const char* kIdToken = "eyJhbGciOiJSUzI1NiJ9.id-token-of-ann";
constexpr const char* kAuthCode = "4/0AY0e-server-auth-code";

platform::PlayGamesStandIn& games() {
    return platform::playGamesStandIn();
}

PlayGamesUser ann() {
    return PlayGamesUser{"g-1", "Ann", "ann@example.invalid", kIdToken, kAuthCode};
}

void setOnline(bool online) {
    platform::reachabilityStandIn().set(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : platform::NetworkReachability::NotReachable);
}

template <class R>
engine::Task<void> collectResult(engine::Task<R> task, std::shared_ptr<std::optional<R>> result) {
    *result = co_await std::move(task);
}

class PlayGameServicesTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        Constants::SHOW_LOG = true;
        rememberToken(kIdToken);
        rememberToken(kAuthCode);
    }

    PlayGameServices* started() {
        PlayGameServices* services = PlayGameServices::getInstance();
        services->Init();
        step(0.02);
        return services;
    }
    template <class R>
    std::shared_ptr<std::optional<R>> await(engine::Task<R> task) {
        auto result = std::make_shared<std::optional<R>>();
        engineLoop->scheduler().spawn(collectResult(std::move(task), result));
        return result;
    }
};

TEST_F(PlayGameServicesTest, TheStartConfiguresAndActivatesThePlatformOnce) {
    PlayGameServices* services = PlayGameServices::getInstance();
    EXPECT_EQ(services->gameObject().name(), "PlayGameServices");
    EXPECT_EQ(PlayGameServices::getInstance(), services);
    services->Init();
    EXPECT_EQ(games().configurations(), 0u) << "Init leaves the work to the start";
    step(0.02);
    ASSERT_TRUE(games().config());
    EXPECT_TRUE(games().config()->requestEmail);
    EXPECT_TRUE(games().config()->requestServerAuthCode);
    EXPECT_FALSE(games().config()->forceRefreshServerAuthCode);
    EXPECT_TRUE(games().config()->requestIdToken);
    EXPECT_TRUE(games().debugLogEnabled());
    EXPECT_TRUE(games().activated());

    services->Init();
    services->InitPlayServices();
    step(0.02);
    EXPECT_EQ(games().configurations(), 1u);
}

TEST_F(PlayGameServicesTest, APlayGamesSignInReportsAnEmptyAuthCode) {
    PlayGameServices* services = started();
    games().authenticateCall.answer(ann());
    games().authenticateCall.fail("SIGN_IN_CANCELLED");
    games().authenticateCall.never();

    auto signedIn = await(services->LoginAsync());
    step(0.02);
    ASSERT_TRUE(*signedIn);
    EXPECT_TRUE((*signedIn)->success);
    EXPECT_EQ((*signedIn)->authCode, "");
    EXPECT_EQ(games().serverAuthCode(), kAuthCode) << "the login manager asks the platform for it";

    auto refused = await(services->LoginAsync());
    step(0.02);
    ASSERT_TRUE(*refused);
    EXPECT_FALSE((*refused)->success);
    EXPECT_EQ((*refused)->authCode, "");
    EXPECT_TRUE(capture->contains("Login failed False"));

    auto waiting = await(services->LoginAsync());
    step(1.0);
    EXPECT_FALSE(*waiting);

    std::vector<bool> answers;
    services->SignInWithPlayServices(nullptr);
    services->SignInWithPlayServices([&](PlayServiceResult r) { answers.push_back(r.success); });
    step(0.02);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the desktop default fails";
}

TEST_F(PlayGameServicesTest, AGoogleSignInReportsTheIdTokenOnly) {
    PlayGameServices* services = started();
    games().authenticateCall.answer(ann());
    auto signedIn = await(services->LoginGoogleAsync());
    step(0.02);
    ASSERT_TRUE(*signedIn);
    EXPECT_TRUE((*signedIn)->success);
    EXPECT_EQ((*signedIn)->googleIdToken, kIdToken);
    EXPECT_EQ((*signedIn)->userName, "");
    EXPECT_EQ((*signedIn)->googleAccessToken, "");
    EXPECT_TRUE(capture->contains("Login with Google start"));
    EXPECT_TRUE(capture->contains("Login with Google done. IdToken:  - UserName: Ann"));

    games().authenticateCall.fail("NETWORK_ERROR");
    auto refused = await(services->LoginGoogleAsync());
    step(0.02);
    ASSERT_TRUE(*refused);
    EXPECT_FALSE((*refused)->success);
    EXPECT_EQ((*refused)->googleIdToken, "");
    EXPECT_TRUE(capture->contains("Login with Google failed. NETWORK_ERROR"));
}

TEST_F(PlayGameServicesTest, OfflineAtStartThenOnlineAtSignInConfiguresOnceAndSignsIn) {
    setOnline(false);
    PlayGameServices* services = started();
    EXPECT_EQ(games().configurations(), 0u);
    EXPECT_FALSE(games().activated());

    setOnline(true);
    games().authenticateCall.answer(ann());
    games().authenticateCall.answer(ann());
    auto google = await(services->LoginGoogleAsync());
    step(0.02);
    ASSERT_TRUE(*google);
    EXPECT_TRUE((*google)->success);
    EXPECT_EQ((*google)->googleIdToken, kIdToken) << "configured with the id token asked for";
    auto playGames = await(services->LoginAsync());
    step(0.02);
    ASSERT_TRUE(*playGames);
    EXPECT_TRUE((*playGames)->success);
    EXPECT_EQ(games().configurations(), 1u);
}

TEST_F(PlayGameServicesTest, OfflineAtSignInFailsAtOnce) {
    setOnline(false);
    PlayGameServices* services = started();
    games().authenticateCall.answer(ann());
    std::optional<PlayServiceResult> playGames;
    std::optional<LoginGoogleResult> google;
    services->SignInWithPlayServices([&](PlayServiceResult r) { playGames = r; });
    services->SignInWithGoogle([&](LoginGoogleResult r) { google = r; });
    ASSERT_TRUE(playGames) << "answered before the call returned";
    EXPECT_FALSE(playGames->success);
    ASSERT_TRUE(google);
    EXPECT_FALSE(google->success);
    EXPECT_EQ(google->googleIdToken, "");

    auto awaited = await(services->LoginGoogleAsync());
    step(0.02);
    ASSERT_TRUE(*awaited);
    EXPECT_FALSE((*awaited)->success);
    EXPECT_EQ(games().configurations(), 0u);
    EXPECT_TRUE(games().authenticateCall.calls().empty());
    EXPECT_EQ(games().authenticateCall.queued(), 1u);
}

TEST_F(PlayGameServicesTest, NoLogLineHoldsTheIdTokenOrAuthCode) {
    PlayGameServices* services = started();
    games().authenticateCall.answer(ann());
    games().authenticateCall.answer(ann());
    auto google = await(services->LoginGoogleAsync());
    auto playGames = await(services->LoginAsync());
    step(0.02);
    ASSERT_TRUE(*google);
    ASSERT_TRUE(*playGames);
    ASSERT_FALSE(capture->lines().empty());
    for (const std::string& line : capture->lines()) {
        EXPECT_EQ(line.find(kIdToken), std::string::npos) << line;
        EXPECT_EQ(line.find(kAuthCode), std::string::npos) << line;
    }
}

}  // namespace
