// Covers the libcurl transport against a bare peer on 127.0.0.1: bytes and headers sent, replies, redirects,
// the size cap, time-outs, refused requests and shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/http/RawHttpServer.h"

namespace {

using namespace platform::http;
using testhttp::RawHttpServer;

// Sends one request and waits for its completion.
Result roundTrip(HttpClient& client, Request request) {
    std::promise<Result> done;
    std::future<Result> result = done.get_future();
    client.send(std::move(request), [&done](Result r) { done.set_value(std::move(r)); });
    return result.get();
}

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
    const std::string body = "{\"a\":\"\xC3\xA9|x\"}";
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

TEST(CurlHttpClientTest, StalledReplyTimesOut) {
    RawHttpServer server([](const std::string&) { return std::string(); });
    auto client = makeCurlHttpClient();
    Request request;
    request.url = server.url("/stall");
    request.timeout = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    Result result = roundTrip(*client, request);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.response);
    EXPECT_EQ(result.failure, Failure::Timeout);
    EXPECT_GE(waited, std::chrono::milliseconds(290));
}

TEST(CurlHttpClientTest, UnusableRequestsAreRefusedUnsent) {
    RawHttpServer server([](const std::string&) { return RawHttpServer::reply(200, "{}"); });
    struct Case {
        const char* name;
        Request request;
    } cases[] = {
        {"line break in a value", {Method::Get, server.url("/a"), {{"token", "x\r\nX-Injected: 1"}}, "", {}}},
        {"colon in a name", {Method::Get, server.url("/a"), {{"to:ken", "x"}}, "", {}}},
        {"file scheme", {Method::Get, "file:///etc/hostname", {}, "", {}}},
        {"no scheme", {Method::Get, "/v2/info", {}, "", {}}},
    };
    auto client = makeCurlHttpClient();
    for (const Case& c : cases) {
        Result result = roundTrip(*client, c.request);
        EXPECT_FALSE(result.response) << c.name;
        EXPECT_EQ(result.failure, Failure::BadRequest) << c.name;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttpClientTest, RefusedConnectionFails) {
    int32_t closedPort = 0;
    {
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
    std::atomic<int> calls{0};
    std::promise<Result> done;
    Request request;
    request.url = server.url("/stall");
    client->send(request, [&](Result r) {
        if (calls++ == 0) done.set_value(std::move(r));
    });
    while (server.requests().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    client.reset();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(done.get_future().get().failure, Failure::Cancelled);
}

}  // namespace
