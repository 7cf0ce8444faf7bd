// Covers the libcurl transport against a bare peer on 127.0.0.1: bytes and headers sent, replies, redirects,
// the size cap, time-outs, refused requests and URLs, and shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "support/RawHttpServer.h"

namespace {

using namespace platform::http;
using testhttp::RawHttpServer;

// Sends one request and waits for its completion.
Result roundTrip(HttpClient& client, Request request) {
    // The callback refers to the local promise, which holds because get() keeps this function from
    // returning until the completion has set it. The wait has no limit of its own: it relies on
    // the client completing each request, with failures such as a time-out arriving as a Result
    // too.
    std::promise<Result> done;
    std::future<Result> result = done.get_future();
    client.send(std::move(request), [&done](Result r) { done.set_value(std::move(r)); });
    return result.get();
}

// Keeps the headers in the order given, which the test of the sent bytes compares. The ten-second
// limit keeps a stuck transfer from holding the test for long.
Request post(std::string url, std::string body, std::vector<Header> headers) {
    Request request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeout = std::chrono::seconds(10);
    return request;
}

TEST(CurlHttpClientTest, PostSendsTheExactBodyAndHeadersInOrder) {
    RawHttpServer server([](const std::string&) { return RawHttpServer::reply(201, R"({"success":1})"); });
    auto client = makeCurlHttpClient();
    // Quotes, a two-byte UTF-8 character and a pipe would all show up changed if the body were
    // escaped or re-encoded on its way.
    const std::string body = "{\"a\":\"\xC3\xA9|x\"}";
    // The query is already encoded: %7C must reach the peer as it stands, neither decoded to a
    // pipe nor encoded again to %257C.
    Result result = roundTrip(*client, post(server.url("/up?token=1%7Cx"), body,
                                            {{"Content-Type", "application/json; charset=utf-8"},
                                             {"hash", "abc"},
                                             {"token", ""},
                                             {"_tk_platform", "android"}}));

    ASSERT_TRUE(result.response) << result.reason;
    EXPECT_EQ(result.response->status, 201);
    EXPECT_EQ(result.response->body, R"({"success":1})");
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string raw = server.requests()[0];
    EXPECT_EQ(raw.substr(0, raw.find("\r\n")), "POST /up?token=1%7Cx HTTP/1.1");
    EXPECT_EQ(testhttp::bodyOf(raw), body);
    std::vector<std::string> ours;
    // Leaves out the three headers the transport fills in itself. Whatever else was sent stays in
    // the list, so an unexpected extra header fails the comparison as surely as a missing one.
    for (const std::string& line : testhttp::headerLines(raw))
        if (line.rfind("Host:", 0) != 0 && line.rfind("Accept:", 0) != 0 &&
            line.rfind("Content-Length:", 0) != 0)
            ours.push_back(line);
    // An empty value still sends its header; curl's own form type never replaces ours.
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type: application/json; charset=utf-8", "hash: abc",
                                              "token:", "_tk_platform: android"}));
}

TEST(CurlHttpClientTest, RedirectIsReturnedNotFollowed) {
    RawHttpServer server([](const std::string&) {
        // The target is a different address, so following it would carry the token header below to
        // another host and would not end with the 302 expected here.
        return RawHttpServer::reply(302, "", "Location: http://127.0.0.2:1/elsewhere\r\n");
    });
    auto client = makeCurlHttpClient();
    Request request;
    request.url = server.url("/moved");
    request.headers = {{"token", "secret"}};
    Result result = roundTrip(*client, request);
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->status, 302);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(CurlHttpClientTest, ReplyBodiesPastTheCapFail) {
    // Both replies carry 2000 bytes against a cap of 1000. The chunked one gives no total in
    // advance, only a chunk size of 7d0, hexadecimal for 2000, so its size shows only as the body
    // is read.
    struct Case {
        const char* name;
        std::string response;
    } cases[] = {
        {"announced length", RawHttpServer::reply(200, std::string(2000, 'x'))},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n7d0\r\n" +
                        std::string(2000, 'x') + "\r\n0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        RawHttpServer server([&c](const std::string&) { return c.response; });
        ClientOptions options;
        options.maxResponseBytes = 1000;
        auto client = makeCurlHttpClient(options);
        Request request;
        request.url = server.url("/big");
        Result result = roundTrip(*client, request);
        EXPECT_FALSE(result.response) << c.name;
        EXPECT_EQ(result.failure, Failure::TooLarge) << c.name;
    }
}

TEST(CurlHttpClientTest, TheDefaultCapIsEightMebibytes) {
    // 8 << 20 is 8,388,608 bytes. The loop tries that size and one byte more, which fixes the
    // limit as inclusive: a body of exactly the cap still arrives whole.
    constexpr size_t kCap = size_t{8} << 20;
    for (size_t size : {kCap, kCap + 1}) {
        RawHttpServer server(
            [size](const std::string&) { return RawHttpServer::reply(200, std::string(size, 'x')); });
        auto client = makeCurlHttpClient();
        Request request;
        request.url = server.url("/big");
        request.timeout = std::chrono::seconds(10);
        Result result = roundTrip(*client, request);
        if (size == kCap) {
            ASSERT_TRUE(result.response) << result.reason;
            EXPECT_EQ(result.response->body.size(), kCap);
        } else {
            EXPECT_FALSE(result.response);
            EXPECT_EQ(result.failure, Failure::TooLarge);
        }
    }
}

TEST(CurlHttpClientTest, StalledReplyTimesOut) {
    // An empty string from the handler leaves the request unanswered, so the client's own time
    // limit has to end it.
    RawHttpServer server([](const std::string&) { return std::string(); });
    auto client = makeCurlHttpClient();
    Request request;
    request.url = server.url("/stall");
    request.timeout = std::chrono::milliseconds(300);
    // The steady clock is not moved by changes to the system time, so the measured wait is real
    // elapsed time.
    const auto start = std::chrono::steady_clock::now();
    Result result = roundTrip(*client, request);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.response);
    EXPECT_EQ(result.failure, Failure::Timeout);
    // Checks that the client did not give up early. The 10 ms below the limit of 300 allow for
    // timer rounding.
    EXPECT_GE(waited, std::chrono::milliseconds(290));
}

TEST(CurlHttpClientTest, UnusableRequestsAreRefusedUnsent) {
    RawHttpServer server([](const std::string&) { return RawHttpServer::reply(200, "{}"); });
    // The first row's value would end its header line and start a second header, X-Injected. In
    // the second, the colon would cut the name short at "to". The next two are no HTTP addresses
    // at all.
    struct Case {
        const char* name;
        Request request;
    } cases[] = {
        {"line break in a value", {Method::Get, server.url("/a"), {{"token", "x\r\nX-Injected: 1"}}, "", {}}},
        {"colon in a name", {Method::Get, server.url("/a"), {{"to:ken", "x"}}, "", {}}},
        {"file scheme", {Method::Get, "file:///etc/hostname", {}, "", {}}},
        {"no scheme", {Method::Get, "/v2/info", {}, "", {}}},
        // Loopback in truth, but not one of the names plain HTTP may go to.
        {"plain http to a mapped address",
         {Method::Get, "http://[::ffff:127.0.0.1]:" + std::to_string(server.port()) + "/a", {}, "", {}}},
    };
    auto client = makeCurlHttpClient();
    for (const Case& c : cases) {
        Result result = roundTrip(*client, c.request);
        EXPECT_FALSE(result.response) << c.name;
        EXPECT_EQ(result.failure, Failure::BadRequest) << c.name;
    }
    // The server was listening the whole time, so an empty list shows that the refusals came
    // before anything was sent to it.
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttpClientTest, RefusedConnectionFails) {
    int32_t closedPort = 0;
    {
        // This server exists only to obtain a port number. It is gone at the end of the block,
        // which leaves a port with nobody listening.
        RawHttpServer gone([](const std::string&) { return std::string(); });
        closedPort = gone.port();
    }
    auto client = makeCurlHttpClient();
    Request request;
    request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/x";
    Result result = roundTrip(*client, request);
    EXPECT_FALSE(result.response);
    EXPECT_EQ(result.failure, Failure::Connect);
}

TEST(CurlHttpClientTest, DestroyingTheClientCancelsOpenRequestsOnce) {
    RawHttpServer server([](const std::string&) { return std::string(); });
    auto client = makeCurlHttpClient();
    // The counter and the promise are shared with the callback, so a late call would still find
    // them alive.
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto done = std::make_shared<std::promise<Result>>();
    std::future<Result> result = done->get_future();
    Request request;
    request.url = server.url("/stall");
    client->send(request, [calls, done](Result r) {
        // Only the first completion fulfils the promise, as a second set_value would throw.
        // Further calls still raise the counter, which the last check reads.
        if ((*calls)++ == 0) done->set_value(std::move(r));
    });
    // Waits until the peer has the request, so that closing meets an open transfer and not one
    // that has yet to start.
    while (server.requests().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    client.reset();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get().failure, Failure::Cancelled);
    // Gives a wrong second completion time to arrive before the calls are counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls->load(), 1);
}

// The transfer thread may be held (here by a completion still running): closing tells it to stop and
// leaves the join to another thread rather than waiting.
TEST(CurlHttpClientTest, ClosingDoesNotWaitForTheTransferThread) {
    RawHttpServer server([](const std::string&) { return RawHttpServer::reply(200, "{}"); });
    auto client = makeCurlHttpClient();
    // Signals between the test and the held completion. It is shared because the completion goes
    // on running after the client has been destroyed.
    struct Shared {
        std::promise<void> started;
        std::promise<void> release;
        std::promise<void> finished;
        std::atomic<bool> returned{false};
    };
    auto shared = std::make_shared<Shared>();
    std::future<void> started = shared->started.get_future();
    std::future<void> finished = shared->finished.get_future();
    // A shared future can be copied into the callback and waited on there, which a plain future
    // does not allow.
    std::shared_future<void> release = shared->release.get_future().share();
    Request request;
    request.url = server.url("/held");
    client->send(request, [shared, release](Result) {
        shared->started.set_value();
        // The limit turns a wrong client into a failed test instead of a deadlock: if closing did
        // wait for this thread, the wait would run out, returned would become true, and the check
        // after the reset would report it.
        release.wait_for(std::chrono::seconds(10));
        shared->returned = true;
        shared->finished.set_value();
    });
    ASSERT_EQ(started.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    client.reset();
    EXPECT_FALSE(shared->returned) << "closing waited for the held completion";
    shared->release.set_value();
    // Waiting here lets the completion end while the server still exists.
    EXPECT_EQ(finished.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(CurlHttpClientTest, PlainHttpIsAllowedToLoopbackOnly) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://game.example.com/v2/info", true},
        {"https://192.0.2.1:8443", true},
        {"http://127.0.0.1:8080/v2/info", true},
        {"http://127.0.0.1", true},
        {"http://localhost:8080", true},
        {"http://LOCALHOST:8080", true},
        {"http://[::1]:8080/", true},
        {"HTTP://127.0.0.1:1/", true},
        {"http://192.0.2.1:8080", false},
        {"http://example.com/", false},
        {"http://127.0.0.2/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://example.com#@127.0.0.1/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/hostname", false},
        {"127.0.0.1:8080", false},
        {"/v2/info", false},
        {"", false},
        {"http://", false},
    };
    for (const Case& c : cases) {
        std::optional<std::string> refusal = urlRefusal(c.url);
        // urlRefusal gives a reason when it refuses and nothing when it allows, hence the
        // negation.
        EXPECT_EQ(!refusal.has_value(), c.allowed) << c.url << ": " << refusal.value_or("allowed");
        if (refusal) {
            // A reason has to be some text on a single line.
            EXPECT_EQ(refusal->find('\n'), std::string::npos);
            EXPECT_FALSE(refusal->empty());
        }
    }
}

}  // namespace
