// Covers the plain typed GET against the local server: a readable 200 reaches the action once; a 404, an
// unreadable body and a refused connection each reach onFailed once and never the action.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "APIServiceFixture.h"
#include "engine/storage/AtomicFile.h"
#include "game/database/records/MailTables.h"
#include "game/server/HttpUtils.h"

namespace {

// Sends typed GET requests to the loopback server and counts which of the two callbacks answers.
// SetUp writes small JSON bodies into the assets folder, which the server offers under /images. A
// test starts the server, builds a URL from its base address and passes it to get, which steps
// frames until an answer is in and returns the counts with the parsed record.
class HttpUtilsTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        APIServiceTest::SetUp();
        // Set before any test calls startServer, and the images folder is created before put
        // writes into it.
        assetsDir = (folder / "assets").string();
        std::filesystem::create_directories(folder / "assets" / "images");
        put("entry.json", R"({"id": 3, "username": "Ana", "score": 7})");
        put("garbage.json", "this is not JSON");
        // Valid JSON whose score is text where the record needs a number, so it fails on the type
        // and not on the syntax.
        put("wrong.json", R"({"id": 3, "score": "seven"})");
    }
    // A failed ASSERT leaves only this helper; SetUp would carry on with the next file.
    void put(const std::string& name, const std::string& body) {
        std::string error;
        ASSERT_TRUE(engine::writeFileAtomic(folder / "assets" / "images" / name, body, error)) << error;
    }

    struct Outcome {
        int actions = 0;
        int failures = 0;
        std::optional<DBLeaderBoardUser> value;
    };
    Outcome get(const std::string& url) {
        // Both callbacks write to this local, so the answer has to arrive before get returns.
        Outcome outcome;
        HttpUtils::Get<DBLeaderBoardUser>(
            url,
            [&outcome](DBLeaderBoardUser entry) {
                ++outcome.actions;
                outcome.value = std::move(entry);
            },
            [&outcome] { ++outcome.failures; });
        // The sum lets either callback end the wait.
        EXPECT_TRUE(pumpUntil([&] { return outcome.actions + outcome.failures > 0; })) << url;
        engineLoop->runFrames(5);  // a second answer would arrive within these
        return outcome;
    }
};

TEST_F(HttpUtilsTest, AReadableReplyReachesTheActionOnceWithoutGameHeaders) {
    startServer();
    const Outcome outcome = get(server->baseUrl() + "/images/entry.json");
    EXPECT_EQ(outcome.actions, 1);
    EXPECT_EQ(outcome.failures, 0);
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->id, 3);
    EXPECT_EQ(outcome.value->username, "Ana");
    EXPECT_EQ(outcome.value->score, 7);
    const auto requests = server->received("/images/entry.json");
    ASSERT_EQ(requests.size(), 1u);
    // A plain GET must carry none of the headers listed here.
    for (const char* header : {"token", "_tk_platform", "_tk_version", "hash"})
        EXPECT_EQ(requests[0].headerCount(header), 0) << header;
}

TEST_F(HttpUtilsTest, EveryFailureReachesOnFailedOnceAndNeverTheAction) {
    startServer();
    // A copy, because the address is still needed after the server has stopped.
    const std::string base = server->baseUrl();
    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"404", base + "/images/missing.json"},
        {"not JSON", base + "/images/garbage.json"},
        {"member of the wrong type", base + "/images/wrong.json"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = get(c.url);
        EXPECT_EQ(outcome.actions, 0) << c.what;
        EXPECT_EQ(outcome.failures, 1) << c.what;
    }
    // This file is readable and succeeds in the test above, so only the injected 500 can cause the
    // failure.
    server->injectFault("/images/entry.json", gameserver::Fault::httpStatus(500));
    const Outcome refusedByStatus = get(base + "/images/entry.json");
    EXPECT_EQ(refusedByStatus.actions, 0);
    EXPECT_EQ(refusedByStatus.failures, 1);

    server->stop();
    // Nothing listens at the address now, so the failure comes from the connection rather than
    // from a reply.
    const Outcome refused = get(base + "/images/entry.json");
    EXPECT_EQ(refused.actions, 0);
    EXPECT_EQ(refused.failures, 1);
}

}  // namespace
