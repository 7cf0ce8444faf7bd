// Covers the server client against the loopback game server: what an upload carries, reply mapping over
// real HTTP, time-outs, main-thread callbacks, awaiting tasks of a destroyed client, TLS trust and
// token-free logs.
#include <strings.h>

#include "engine/tasks/CompletionSource.h"
#include "game/core/MyUtilsText.h"
#include "game/server/APIServiceFixture.h"
#include "game/server/BaseResponse.h"
#include "game/server/ServerResponses.h"

namespace {

using apitest::Answer;
using DataServices::API::Response::BaseResponse;
using DataServices::API::Response::RequestServerTimeResponse;

// Follows requests over real HTTP from the call to the callback. Each test starts the server
// itself, so that it can pick TLS or inject a fault before it sends, and then usually pumps frames
// until its Answer has been called. Replies are parsed on a worker and callbacks wait for the main
// thread, so nothing is answered while no frame is stepped. Several tests use that gap to look at
// a request under way, or to destroy the client before its reply comes.
class APIServiceTest : public apitest::APIServiceTest {};

// The order counts, because the upload test compares the whole list.
const std::vector<std::string> kClientHeaders = {"Content-Type", "hash", "token", "_tk_platform",
                                                 "_tk_version"};

// The received header names that the client itself sets, in their order.
std::vector<std::string> clientHeaderNames(const gameserver::ReceivedRequest& request) {
    // Headers added by the HTTP library are left out. Matching ignores case and stores the
    // spelling of kClientHeaders, and a header sent twice is listed twice, which breaks the
    // comparison.
    std::vector<std::string> names;
    for (const std::string& name : request.headerNames())
        for (const std::string& ours : kClientHeaders)
            if (::strcasecmp(name.c_str(), ours.c_str()) == 0) names.push_back(ours);
    return names;
}

TEST_F(APIServiceTest, UploadArrivesWithItsHeadersInOrderOneTokenAndTheBodyHash) {
    startServer();
    const std::string token = createPlayer("player-1");
    // The query check below splits the token at '|'; without one, both halves would be the whole
    // token.
    ASSERT_NE(token.find('|'), std::string::npos);
    // The '|' and the "é" would change if the body were encoded like a query or rewritten on its
    // way.
    const std::string body = R"({"uid":"h1","level":3,"hero_name_code":"Knight","note":"a|b é"})";
    Answer<BaseResponse> answer;
    api->V2_UpdateHero(token, body, answer.callback());
    ASSERT_TRUE(pump(answer));
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.code, 0);

    auto received = server->received("/v2/hero/update_hero");
    ASSERT_EQ(received.size(), 1u);
    const gameserver::ReceivedRequest& upload = received[0];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.body, body);
    EXPECT_EQ(clientHeaderNames(upload), kClientHeaders);
    EXPECT_EQ(upload.headerCount("token"), 1);
    EXPECT_EQ(upload.header("token"), token);
    EXPECT_EQ(upload.header("hash"), MyUtils::Md5Sum(upload.body));
    EXPECT_EQ(upload.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(upload.header("_tk_platform"), "android");
    EXPECT_EQ(upload.header("_tk_version"), std::to_string(Constants::CONFIG_VERSION));
    // The expected query is built by hand and not with formEncode, so it checks the encoding
    // independently: a token "12|ab" must give "token=12%7Cab".
    const std::string playerId = token.substr(0, token.find('|'));
    EXPECT_EQ(upload.query, "token=" + playerId + "%7C" + token.substr(token.find('|') + 1));
    EXPECT_EQ(server->storedUploads("player-1", "heroes").size(), 1u);
}

TEST_F(APIServiceTest, AWrongHashIsRefusedWith30) {
    startServer();
    const std::string token = createPlayer("player-1");
    Answer<BaseResponse> answer;
    // V2_UpdateHero is bypassed because it works out a matching hash itself. Here the body names
    // h1 while the hash belongs to the text that names h2.
    api->SendBasePost<BaseResponse>(api->Url(api->API_V2_UPDATE_HERO, {{"token", token}}), R"({"uid":"h1"})",
                                    answer.callback(),
                                    {{"hash", APIService::BodyHash(R"({"uid":"h2"})")}, {"token", token}});
    ASSERT_TRUE(pump(answer));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, 30);
    // A refusal is a readable reply, so the record comes along with the code, unlike the -1 cases.
    ASSERT_TRUE(answer.reply);
    EXPECT_EQ(answer.reply->error_code, 30);
    EXPECT_TRUE(server->storedUploads("player-1", "heroes").empty());
}

TEST_F(APIServiceTest, RepliesMapByStatusAndSuccess) {
    startServer();
    struct Case {
        const char* name;
        gameserver::Fault fault;
        bool ok;
        int32_t code;
        bool hasReply;
    } cases[] = {
        {"201 with success 1", gameserver::Fault::httpStatus(201), true, 0, true},
        // HTTP/1.1 gives a 304 no body, and libcurl drops one a peer sends anyway: the record's defaults.
        {"304 with success 1", gameserver::Fault::httpStatus(304), true, 0, true},
        {"404 with success 1", gameserver::Fault::httpStatus(404), false, -1, false},
        {"500 with success 1", gameserver::Fault::httpStatus(500), false, -1, false},
        {"refused with code 7", gameserver::Fault::errorCode(7), false, 7, true},
        {"a body that is no JSON", gameserver::Fault::garbage(), false, -1, false},
    };
    for (const Case& c : cases) {
        // A fault has to be set before its request and is used up by it: the request after the
        // loop gets a normal answer although nothing is cleared.
        server->injectFault(APIService::SERVER_TIME, c.fault);
        Answer<RequestServerTimeResponse> answer;
        api->RequestDate(answer.callback());
        ASSERT_TRUE(pump(answer)) << c.name;
        EXPECT_EQ(answer.ok, c.ok) << c.name;
        EXPECT_EQ(answer.code, c.code) << c.name;
        EXPECT_EQ(answer.reply != nullptr, c.hasReply) << c.name;
        // The -1 rows have no record. Where there is one, its error_code must equal the callback's
        // code, which for the bodiless 304 is the default 0.
        if (answer.reply) {
            EXPECT_EQ(answer.reply->error_code, c.code) << c.name;
        }
    }
    // Without a fault the server's time arrives.
    Answer<RequestServerTimeResponse> answer;
    api->RequestDate(answer.callback());
    ASSERT_TRUE(pump(answer));
    EXPECT_TRUE(answer.ok);
    ASSERT_TRUE(answer.reply && answer.reply->data);
}

TEST_F(APIServiceTest, AStalledReplyTimesOutNearTheConfiguredTimeOut) {
    startServer();
    // Counted in seconds. The 20 s stall is longer than this and than the 15 s limit of pump(), so
    // an answer in time can only come from the time-out.
    APIService::REQUEST_TIME_OUT = 1;
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::stallFor(std::chrono::seconds(20)));
    Answer<RequestServerTimeResponse> answer;
    const auto start = std::chrono::steady_clock::now();
    api->RequestDate(answer.callback());
    ASSERT_TRUE(pump(answer));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, -1);
    EXPECT_FALSE(answer.reply);
    // The lower bound sits a little under one second to allow for timer rounding; the upper one
    // leaves room for a slow machine and is still far from the stall.
    EXPECT_GE(waited, std::chrono::milliseconds(950));
    EXPECT_LT(waited, std::chrono::seconds(5));
}

TEST_F(APIServiceTest, CallbacksRunOnlyWhenTheMainThreadQueueIsDrainedAndOnce) {
    startServer();
    Answer<RequestServerTimeResponse> answer;
    api->RequestDate(answer.callback());
    // The reply is parsed on a worker; its callback waits in the main-thread queue until a frame drains it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Waiting reports that work is queued but does not run it, so the loop ends with the callback
    // still pending.
    while (!engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(20)))
        ASSERT_LT(std::chrono::steady_clock::now(), limit);
    // Gives a callback wrongly run on the worker time to show itself before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(answer.calls, 0);
    engineLoop->step(1.0 / 60.0);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_TRUE(answer.ok);
    // Further frames would reveal a callback that was queued twice.
    engineLoop->runFrames(30);
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(APIServiceTest, AnAnswerForADestroyedServiceIsDropped) {
    startServer();
    // The stall keeps the request open until after the client has been destroyed.
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::stallFor(std::chrono::milliseconds(300)));
    Answer<RequestServerTimeResponse> answer;
    api->RequestDate(answer.callback());
    engine::destroy(&api->gameObject());
    engineLoop->step(1.0 / 60.0);
    // Longer than the 300 ms stall, so the reply has had time to come in; the frames after it
    // would run a callback that was still queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    engineLoop->runFrames(10);
    EXPECT_EQ(answer.calls, 0);
}

// Counts its frame's destruction, so the test sees the awaiting task freed.
struct FrameFreed {
    // Placed as a local in a coroutine, it counts when the body ends or when the frame is
    // destroyed while suspended. The counter is held by reference and must outlive the coroutine.
    explicit FrameFreed(int& counter) : freed(counter) {}
    // A copy would be destroyed too and count the same frame twice.
    FrameFreed(const FrameFreed&) = delete;
    FrameFreed& operator=(const FrameFreed&) = delete;
    ~FrameFreed() { ++freed; }
    int& freed;
};

TEST_F(APIServiceTest, ATaskAwaitingAReplyWhoseClientIsDestroyedResumesWithTheAbandonedError) {
    startServer();
    server->injectFault(api->API_V2_LOAD_PLAYER_DATA, gameserver::Fault::stallFor(std::chrono::seconds(2)));
    using Outcome =
        std::tuple<bool, int32_t, std::shared_ptr<DataServices::API::Response::LoadAllGearsResponse>>;
    int freed = 0;
    std::string error;
    engine::Task<Outcome> request = api->V2_LoadPlayerDataAsync("token");
    // The lambda object is gone after this statement while the coroutine lives on, so everything
    // it needs is passed as a parameter. The request is moved in, which makes the frame its owner.
    engineLoop->scheduler().spawn(
        [](engine::Task<Outcome> reply, int& counter, std::string& out) -> engine::Task<void> {
            FrameFreed guard(counter);
            try {
                (void)co_await reply;
                // Reached only if a reply wins against the destruction; the text check at the end
                // would then fail.
                out = "answered";
            } catch (const engine::AbandonedError& e) {
                out = e.what();
            }
        }(std::move(request), freed, error));
    engineLoop->step(1.0 / 60.0);
    // The task has started and is suspended on the reply, so its guard is still alive.
    EXPECT_EQ(freed, 0);
    engine::destroy(&api->gameObject());
    // The pointer is no longer valid once the client is destroyed.
    api = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return freed == 1; }));
    // The count alone would also be 1 if the frame had simply been dropped; the message proves
    // that the task was resumed with the exception.
    EXPECT_EQ(error, "abandoned: the result's last producer went away without a result");
    EXPECT_EQ(engineLoop->scheduler().activeTasks(), 0u);
}

TEST_F(APIServiceTest, TlsSucceedsWithTheTestAuthorityAndFailsWithoutIt) {
    startServer(true);
    // rfind with position 0 tests for a prefix: it finds the text at the very start or not at all.
    ASSERT_EQ(server->baseUrl().rfind("https://", 0), 0u);
    Answer<RequestServerTimeResponse> untrusted;
    api->RequestDate(untrusted.callback());
    ASSERT_TRUE(pump(untrusted));
    EXPECT_FALSE(untrusted.ok);
    EXPECT_EQ(untrusted.code, -1);
    // The connection fails during the handshake, before any request is sent, so the server has
    // nothing to count.
    EXPECT_EQ(server->receivedCount(APIService::SERVER_TIME), 0);

    // The client already exists, so the new authority is set first and UpdateAPIEndpoint() is then
    // called for the client to take it up.
    ServerSettings::current().caFile = certificates.caCert;
    api->UpdateAPIEndpoint();
    Answer<RequestServerTimeResponse> trusted;
    api->RequestDate(trusted.callback());
    ASSERT_TRUE(pump(trusted));
    EXPECT_TRUE(trusted.ok) << trusted.code;
    EXPECT_EQ(server->receivedCount(APIService::SERVER_TIME), 1);
}

TEST_F(APIServiceTest, NoServerMeansNoResponse) {
    startServer();
    const int32_t port = server->port();
    // Stopped only after the client was pointed at it, so the request goes to an address where
    // nothing listens any more.
    server->stop();
    Answer<RequestServerTimeResponse> answer;
    api->RequestDate(answer.callback());
    ASSERT_TRUE(pump(answer));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, -1);
    // Shows that the server had really been given a port, and that the failure does not come from
    // an unset address.
    EXPECT_NE(port, 0);
    EXPECT_TRUE(capture->contains("API Request response null: /v2/info"));
}

}  // namespace
