// Covers the endless league on a manual clock against the local game server on 127.0.0.1: the frame names
// and bounds, the reward texts by rank, and the rank fetch of a finished frame with its stored state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "game-server/GameServer.h"
#include "game/database/DBHelper.h"
#include "game/database/records/MailTables.h"
#include "game/home/HomeServerFixture.h"
#include "game/modes/DBHelperLeague.h"
#include "game/modes/LeagueUtils.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Used both to count the requests the server received and to inject the failure, so it has to stay
// equal to the path the client calls.
constexpr const char* kLeagueRankPath = "/v2/endless/get_rank";

class LeagueUtilsTest : public hometest::HomeServerFixture {
protected:
    // The player token is static state in APIHelper and would outlive the test, so it is cleared
    // before the base fixture is taken down.
    void TearDown() override {
        APIHelper::SetPlayerToken("");
        HomeServerFixture::TearDown();
    }

    // Stores a single cycle row with id 1. The duration is in days, and the rewards are one
    // comma-separated text in rank order.
    static void leagueCycle(const std::string& name, engine::DateTime start, int32_t duration,
                            const std::string& rewards = "") {
        auto row = std::make_shared<DBLeagueCycle>();
        row->id = 1;
        row->name_code = name;
        row->start_date = start;
        row->duration = duration;
        row->rewards = rewards;
        DBHelper::SaveConfigs(RecordList<DBLeagueCycle>{row});
    }
    // Creates the player on the server and keeps the returned token for later calls. The request
    // is asynchronous, so the loop is pumped until the callback has run; a timeout, a refusal or
    // an empty token gives false.
    bool leagueSignIn(const std::string& uid) {
        DataServices::APIV2::Request::CreatePlayerData request;
        request.uid = uid;
        request.name = "Tester";
        bool answered = false;
        std::string token;
        APIService::getInstance()->V2_CreatePlayer(
            request, [&](bool ok, int32_t /*code*/,
                         std::shared_ptr<DataServices::APIV2::Response::V2_CreatePlayerResponse> reply) {
                answered = true;
                if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
            });
        if (!pumpUntil([&] { return answered; }) || token.empty()) return false;
        APIHelper::SetPlayerToken(token);
        return true;
    }
    // Builds the score body by joining texts, for example
    // {"time_frame":"endless_1","score":40,"time":12.5}. The frame name goes in unescaped, so it
    // must be free of quotes and backslashes.
    bool leagueScore(const std::string& frame, int32_t score) {
        bool answered = false;
        bool stored = false;
        APIService::getInstance()->V2_UpdateEndlessScore(
            APIHelper::GetPlayerToken(),
            R"({"time_frame":")" + frame + R"(","score":)" + std::to_string(score) + R"(,"time":12.5})",
            [&](bool ok, int32_t, auto) {
                answered = true;
                stored = ok;
            });
        return pumpUntil([&] { return answered; }) && stored;
    }
    // A fetch that asks the server nothing.
    void leagueLoad() {
        // There is no answer to wait for, so the loop runs for a fixed 0.2 seconds, giving an
        // unexpected request time to reach the server before the caller counts.
        LeagueUtils::LoadRankEndless();
        run(0.2);
    }
    static std::string storedFrame() {
        return GamePlayerPrefs::GetString(LeagueUtils::PREF_CURRENT_ENDLESS_FRAME);
    }
    // A missing entry reads as 0, which cannot be confused with a real rank because stored ranks
    // count from 1.
    static int32_t storedRank() { return GamePlayerPrefs::GetInt(LeagueUtils::PREF_RANK_ENDLESS_REWARD, 0); }
};

TEST_F(LeagueUtilsTest, FramesAreNamedByTheFloorOfTheirNumberAndRewardsReadByRank) {
    // Ten days into cycles of seven gives floor(10 / 7) = 1, so the current frame runs from day 7
    // to day 14.
    const engine::DateTime start = engine::Clock::UtcNow().AddDays(-10);
    leagueCycle("endless", start, 7, "gold:100,ruby:20,Shard:1:sword");
    EndlessTimeFrame frame = LeagueUtils::GetEndlessTimeFrame();
    EXPECT_EQ(frame.name, "endless_1");
    EXPECT_EQ(frame.start, start.AddDays(7));
    EXPECT_EQ(frame.end, start.AddDays(14));
    // The next three clock settings fix the edges: the start belongs to the frame, the last minute
    // before day 14 still does, and day 14 itself opens the next one.
    clock->setUtcNow(start.AddDays(7));
    EXPECT_EQ(LeagueUtils::GetEndlessTimeFrame().name, "endless_1") << "from day 7";
    clock->setUtcNow(start.AddDays(14).AddMinutes(-1));
    EXPECT_EQ(LeagueUtils::GetEndlessTimeFrame().name, "endless_1") << "to day 14";
    clock->setUtcNow(start.AddDays(14));
    EXPECT_EQ(LeagueUtils::GetEndlessTimeFrame().name, "endless_2");
    // One hour before the start is a small negative fraction of a cycle. Its floor is -1, while
    // cutting off the fraction would give 0 and merge this frame with the first.
    clock->setUtcNow(start.AddHours(-1));
    frame = LeagueUtils::GetEndlessTimeFrame();
    EXPECT_EQ(frame.name, "endless_-1") << "before the start";
    EXPECT_EQ(frame.start, start.AddDays(-7));

    // Ranks index the list from 0, and only commas separate rewards, so the colons in
    // "Shard:1:sword" stay inside one entry. An index outside the list gives an empty text.
    EXPECT_EQ(LeagueUtils::GetEndlessReward(0), "gold:100");
    EXPECT_EQ(LeagueUtils::GetEndlessReward(2), "Shard:1:sword");
    EXPECT_EQ(LeagueUtils::GetEndlessReward(3), "");
    EXPECT_EQ(LeagueUtils::GetEndlessReward(-1), "");
    // The list is read once: a changed row is not seen while the game runs.
    leagueCycle("endless", start, 7, "other");
    EXPECT_EQ(LeagueUtils::GetEndlessReward(0), "gold:100");
}

TEST_F(LeagueUtilsTest, CyclesWithoutFramesHaveNoNameAndFetchNothing) {
    for (const auto& [name, duration] :
         {std::pair<const char*, int32_t>{"endless", 0}, {"endless", -3}, {"story", 7}}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(duration));
        // The start lies 30 days back, so the missing frame is due to the duration or the name and
        // not to a cycle that has yet to begin.
        leagueCycle(name, engine::Clock::UtcNow().AddDays(-30), duration, "a,b");
        EXPECT_EQ(LeagueUtils::GetEndlessTimeFrame().name, "");
        LeagueUtils::LoadRankEndless();
        run(0.2);
        EXPECT_EQ(storedFrame(), "");
        EXPECT_EQ(server->receivedCount(kLeagueRankPath), 0);
    }
}

TEST_F(LeagueUtilsTest, AFinishedFrameIsAskedOnceAndAFailureAsksAgain) {
    ASSERT_TRUE(leagueSignIn(gameData->playerUid.value_or("")));
    const engine::DateTime start = engine::Clock::UtcNow().AddDays(-10);
    leagueCycle("endless", start, 7, "a,b,c");
    // Gives the player a place in endless_1, so the later rank request for that frame has
    // something to find.
    ASSERT_TRUE(leagueScore("endless_1", 40));

    // The first call only stores the frame.
    leagueLoad();
    EXPECT_EQ(storedFrame(), "endless_1");
    EXPECT_EQ(server->receivedCount(kLeagueRankPath), 0);
    leagueLoad();
    EXPECT_EQ(server->receivedCount(kLeagueRankPath), 0) << "the same frame asks nothing";

    // The frame moved on: the finished frame's rank is asked once and stored counted from 1.
    clock->setUtcNow(start.AddDays(15));
    LeagueUtils::LoadRankEndless();
    // The stored frame moves on only after a good answer, so waiting for it also waits for the
    // rank to be stored.
    ASSERT_TRUE(pumpUntil([&] { return storedFrame() == "endless_2"; }));
    EXPECT_EQ(server->receivedCount(kLeagueRankPath), 1);
    EXPECT_EQ(storedRank(), 1);
    leagueLoad();
    EXPECT_EQ(server->receivedCount(kLeagueRankPath), 1);

    // A failed answer stores nothing; the next call asks again. No score in the frame keeps the rank.
    clock->setUtcNow(start.AddDays(22));
    // The injected status hits one request; the retry further down gets a normal answer without
    // the fault being removed.
    server->injectFault(kLeagueRankPath, gameserver::Fault::httpStatus(500));
    LeagueUtils::LoadRankEndless();
    // The count shows that the request arrived, not that its answer came back. The extra half
    // second lets the client handle the failure before its state is checked.
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(kLeagueRankPath) == 2; }));
    run(0.5);
    EXPECT_EQ(storedFrame(), "endless_2");
    LeagueUtils::LoadRankEndless();
    ASSERT_TRUE(pumpUntil([&] { return storedFrame() == "endless_3"; }));
    EXPECT_EQ(server->receivedCount(kLeagueRankPath), 3);
    // The 1 was earned in endless_1. An empty result still moves the stored frame to endless_3 but
    // does not overwrite the rank.
    EXPECT_EQ(storedRank(), 1) << "no score in endless_2";
}

}  // namespace
