// Covers how the server client reads a transfer's outcome (status, body, no response) into the callback's
// three values, the upload checksum and the URL of an operation.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/server/APIService.h"
#include "game/server/BaseResponse.h"

namespace {

using DataServices::API::Response::BaseResponse;
using platform::http::Failure;
using platform::http::Response;
using platform::http::Result;

// Feeds hand-made transfer results to APIService::ProcessResponse and checks the three values that
// come out, without a server. The two helpers build a result that has a response and one that has
// only a failure. The other tests pin BodyHash to known digests and check how a URL is put
// together, which needs an Engine because the client lives among its objects.
Result answered(int32_t status, std::string body) {
    Result result;
    result.response = Response{status, std::move(body)};
    return result;
}

// Leaves the response unset, which is what marks a transfer as unanswered; the failure kinds
// listed below all end in the same values.
Result unanswered(Failure failure) {
    Result result;
    result.failure = failure;
    return result;
}

// The status is judged first: 200, 201 and 304 go on to the body, while 302, 404 and 500 give -1
// and no reply even with a body that reports success. A readable body then decides by its success
// member, and a refusal passes on its error_code.
TEST(APIServiceReplyTest, OutcomesMapToTheCallbackValues) {
    const std::string ok = R"({"success":1,"error_code":0})";
    const std::string refused = R"({"success":0,"error_code":7})";
    // Two pairs of rows are easy to confuse. An empty body is a success with 304 but a failure
    // with 200. Success 2 counts as a refusal, so its code 3 is passed on together with the
    // record.
    struct Case {
        const char* name;
        Result result;
        bool ok;
        int32_t code;
        bool hasReply;
    } cases[] = {
        {"200 success", answered(200, ok), true, 0, true},
        {"201 success", answered(201, ok), true, 0, true},
        {"304 success", answered(304, ok), true, 0, true},
        {"304 without a body", answered(304, ""), true, 0, true},
        {"304 refused with code 7", answered(304, refused), false, 7, true},
        {"404 with a good body", answered(404, ok), false, -1, false},
        {"302 redirect", answered(302, ok), false, -1, false},
        {"500", answered(500, ok), false, -1, false},
        {"refused with code 7", answered(200, refused), false, 7, true},
        {"success 2 is no success", answered(200, R"({"success":2,"error_code":3})"), false, 3, true},
        {"not JSON", answered(200, "<html>busy</html>"), false, -1, false},
        {"JSON but no object", answered(200, "[1,2]"), false, -1, false},
        {"empty body", answered(200, ""), false, -1, false},
        {"time-out", unanswered(Failure::Timeout), false, -1, false},
        {"no connection", unanswered(Failure::Connect), false, -1, false},
        {"certificate refused", unanswered(Failure::Tls), false, -1, false},
        {"body too large", unanswered(Failure::TooLarge), false, -1, false},
    };
    for (const Case& c : cases) {
        APIReply<BaseResponse> reply = APIService::ProcessResponse<BaseResponse>("/v2/x", c.result);
        EXPECT_EQ(reply.ok, c.ok) << c.name;
        EXPECT_EQ(reply.errorCode, c.code) << c.name;
        EXPECT_EQ(reply.reply != nullptr, c.hasReply) << c.name;
    }
}

// A string or null in a number member leaves that member at 0 and does not spoil the reply:
// requestPath, which comes after both, is still read.
TEST(APIServiceReplyTest, AMemberOfTheWrongTypeKeepsItsDefault) {
    APIReply<BaseResponse> reply = APIService::ProcessResponse<BaseResponse>(
        "/v2/x", answered(200, R"({"success":1,"gold_need":"lots","ruby_need":null,"requestPath":"/p"})"));
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.reply->gold_need, 0);
    EXPECT_EQ(reply.reply->ruby_need, 0);
    EXPECT_EQ(reply.reply->requestPath, "/p");
}

TEST(APIServiceReplyTest, BodyHashIsTheMd5OfTheExactBytes) {
    EXPECT_EQ(APIService::BodyHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(APIService::BodyHash("{\"a\":1}"), APIService::BodyHash(std::string("{\"a\":1}")));
    EXPECT_NE(APIService::BodyHash("{\"a\":1}"), APIService::BodyHash("{\"a\":2}"));
    EXPECT_EQ(APIService::BodyHash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(APIServiceReplyTest, UrlJoinsTheEndpointPathAndEncodedQuery) {
    engine::Engine engine;
    // The setting has to be in place before getInstance(), which takes the endpoint from it. The
    // trailing slash is dropped there, so that adding "/v2/info" does not produce a double slash.
    ServerSettings::current().SERVER_LIVE = "https://127.0.0.1:8443/";
    APIService* api = APIService::getInstance();
    // The setting is shared by the whole process, so it is emptied again; the client keeps the
    // endpoint it has taken.
    ServerSettings::current().SERVER_LIVE.clear();
    EXPECT_EQ(api->API_ENDPOINT, "https://127.0.0.1:8443");
    EXPECT_EQ(api->Url("/v2/info"), "https://127.0.0.1:8443/v2/info");
    // In the query '|' becomes %7C, a space becomes '+', and "ë" becomes its two UTF-8 bytes,
    // %C3%AB.
    EXPECT_EQ(api->Url(api->API_V2_CHECK_NAME, {{"token", "12|ab cd"}, {"name", "Zoë"}}),
              "https://127.0.0.1:8443/v2/player/check_name?token=12%7Cab+cd&name=Zo%C3%AB");
}

}  // namespace
