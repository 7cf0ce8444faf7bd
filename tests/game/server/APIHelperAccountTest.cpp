// Covers the facade's account calls against the loopback server: the device login storing its player, the
// social sign-ins and their awaitable forms, and a name change without a token; no log line holds a token.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/time/Clock.h"
#include "game-server/TestCertificates.h"
#include "game/database/GameDataStore.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/FacadeFixture.h"
#include "platform/auth/IdToken.h"

namespace {

using namespace DataServices::API::Response;
using ExternalModules::LoginManager::LoginData;
using facadetest::Answer;
using gameserver::Fault;

// Sends account calls through the facade, waits for their answers, and compares the replies with
// the player and token the client holds and the requests the server received. The tests begin with
// guestOnServer, which leaves a player named Guest, so a changed username shows that a reply was
// stored. googleSignIn signs with the private key made in SetUp, whose public half the base
// fixture is given. Tokens met on the way go to rememberToken for the log check at teardown.
class APIHelperAccountTest : public facadetest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // The base SetUp has to run first, since the keys go into its folder, and the public key's
        // path is set before a test body calls guestOnServer.
        keys = gameserver::makeTestSigningKeys(folder / "keys");
        authPublicKeyFile = keys.publicKey.string();
    }

    // A sign-in whose ID token the authentication service signed for `userId`.
    LoginData googleSignIn(const std::string& userId) {
        platform::idtoken::IdTokenClaims claims;
        claims.subject = userId;
        // The clock counts milliseconds and the claim takes seconds: 1700000000000 becomes
        // 1700000000.
        claims.issuedAt = engine::Clock::UnixMilliseconds() / 1000;
        claims.audience = platform::idtoken::kGameAudience;
        LoginData data;
        data.ftoken = platform::idtoken::signIdToken(claims, *engine::readWholeFile(keys.privateKey));
        rememberToken(*data.ftoken);
        data.f_user_id = userId;
        data.username = "Signed In";
        data.login_provider = 1;
        return data;
    }

    gameserver::TestSigningKeys keys;

    // Runs the awaitable to its end on the engine's frames.
    std::shared_ptr<FBLoginResponse> await(engine::Task<std::shared_ptr<FBLoginResponse>> task) {
        bool done = false;
        // Starts as an empty reply and not as null, so a null result can only come from the
        // awaitable itself; the test with the garbage reply depends on that.
        std::shared_ptr<FBLoginResponse> result = std::make_shared<FBLoginResponse>();
        // The wrapper coroutine captures nothing: its parameters live in the coroutine's frame,
        // whereas captures would go with the temporary lambda at the end of this statement. The
        // flag and the result are references to locals, so this method has to keep pumping until
        // the flag is set.
        engineLoop->scheduler().spawn([](engine::Task<std::shared_ptr<FBLoginResponse>> inner, bool& finished,
                                         std::shared_ptr<FBLoginResponse>& out) -> engine::Task<void> {
            out = co_await inner;
            finished = true;
        }(std::move(task), done, result));
        EXPECT_TRUE(pumpUntil([&] { return done; }, 0.0));
        if (result && result->data && result->data->token) rememberToken(*result->data->token);
        return result;
    }
};

TEST_F(APIHelperAccountTest, TheDeviceLoginStoresTheServersPlayerAndLogsNoToken) {
    guestOnServer("p1");
    ASSERT_EQ(DBHelper::GetPlayer()->username, "Guest");
    Answer<LoginResponse> login;
    APIHelper::LoginDevice(login.callback());
    ASSERT_TRUE(wait(login));
    ASSERT_TRUE(login.ok) << login.code;
    ASSERT_TRUE(login.reply && login.reply->data && login.reply->data->token);
    EXPECT_EQ(*login.reply->data->token, APIHelper::GetPlayerToken());

    // Guest has become Tester in the cached player, and the single database row below says the
    // same, so the login wrote both.
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Tester");
    auto stored = DBService::getInstance().GetList<DBPlayer>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->username, "Tester");
    EXPECT_FALSE(stored[0]->session_token.has_value()) << "the token never reaches the database";
    // The query carries the set and the client version; the token travels but is never logged (TearDown).
    auto sent = server->received(api->API_LOGIN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].query.find("config_set_name=main"), std::string::npos);
    EXPECT_NE(sent[0].query.find("client_version=10"), std::string::npos);
}

TEST_F(APIHelperAccountTest, AFailedDeviceLoginStoresNothing) {
    guestOnServer("p1");
    // Garbage and HTTP 500 leave no parsed reply, so they give -1 and null; a refusal keeps its
    // own code and its reply.
    struct Case {
        const char* name;
        Fault fault;
        int32_t code;
        bool reply;
    } cases[] = {
        {"refused", Fault::errorCode(2), 2, true},
        {"garbage", Fault::garbage(), -1, false},
        {"HTTP 500", Fault::httpStatus(500), -1, false},
        {"success without a player", Fault::replyBody(R"({"success":1,"data":{"need_reload":true}})"), 0,
         true},
    };
    for (const auto& c : cases) {
        server->injectFault(api->API_LOGIN, c.fault);
        Answer<LoginResponse> login;
        APIHelper::LoginDevice(login.callback());
        ASSERT_TRUE(wait(login)) << c.name;
        EXPECT_EQ(login.calls, 1) << c.name;
        // Success follows the code alone: the last case answers ok with code 0 although its data
        // holds no player, and the name still stays Guest.
        EXPECT_EQ(login.ok, c.code == 0) << c.name;
        EXPECT_EQ(login.code, c.code) << c.name;
        EXPECT_EQ(login.reply != nullptr, c.reply) << c.name;
        EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest") << c.name;
    }
}

TEST_F(APIHelperAccountTest, SocialSignInsAnswerUnchangedAndStoreNothing) {
    guestOnServer("p1");
    const std::string before = APIHelper::GetPlayerToken();

    // This call goes first because it ties google-1 to the device's player p1; the sign-in after
    // it uses the same id and gets p1 back through that link.
    auto linked = await(APIHelper::LoginWithFirebaseAsync(googleSignIn("google-1")));
    ASSERT_TRUE(linked && linked->data);
    EXPECT_EQ(linked->success, 1);
    EXPECT_EQ(linked->data->player_id, "p1") << "the device's player was linked";

    Answer<FBLoginResponse> first;
    APIHelper::LoginWithFirebaseFirst(googleSignIn("google-1"), first.callback());
    ASSERT_TRUE(wait(first));
    ASSERT_TRUE(first.ok) << first.code;
    ASSERT_TRUE(first.reply && first.reply->data && first.reply->data->token);
    rememberToken(*first.reply->data->token);
    EXPECT_EQ(first.reply->data->player_id, "p1");
    EXPECT_EQ(APIHelper::GetPlayerToken(), before) << "the login manager decides what to keep";
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");

    // Any sign-in line carries only ok and the code.
    EXPECT_TRUE(capture->contains("LoginWithFirebaseFirst True 0"));
}

TEST_F(APIHelperAccountTest, AnAwaitedSignInWithoutAReplyCompletesWithNone) {
    guestOnServer("p1");
    // Each fault goes on the endpoint of the call that follows it: the unreadable body makes the
    // await give null, while the refusal with code 3 comes through as a reply.
    server->injectFault(api->API_LOGIN_WITH_FB_FIRST, Fault::garbage());
    EXPECT_EQ(await(APIHelper::LoginWithFirebaseFirstAsync(googleSignIn("google-2"))), nullptr);
    server->injectFault(api->API_LOGIN_WITH_FB, Fault::errorCode(3));
    auto refused = await(APIHelper::LoginWithFirebaseAsync(googleSignIn("google-2")));
    ASSERT_TRUE(refused) << "a refusal keeps its reply";
    EXPECT_EQ(refused->error_code, 3);
}

TEST_F(APIHelperAccountTest, ANameChangeWithoutATokenAnswersAtOnceAndSendsNothing) {
    guestOnServer("p1");
    APIHelper::ClearPlayerToken();
    Answer<ChangeNameResponse> answer;
    APIHelper::ChangeName("Newname", answer.callback());
    // No frame has run since the call, so one answer here means the callback ran inside
    // ChangeName.
    ASSERT_EQ(answer.calls, 1) << "answered before the call returned";
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, -1);
    ASSERT_TRUE(answer.reply) << "every answer of the name change carries a reply";
    EXPECT_EQ(answer.reply->success, 0);
    EXPECT_EQ(answer.reply->error_code, -1);
    // Gives a request that was merely queued time to leave before the count of zero is read.
    step(0.1);
    EXPECT_EQ(server->receivedCount(api->API_V2_CHECK_NAME), 0);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");
}

}  // namespace
