// Covers the upload queue against the loopback game server: a new guest's creation first, the retry bound,
// the game-time timer, rows without a runner, a failed query, and a drain through a server outage and
// garbage replies.
#include <fmt/format.h>

#include <set>
#include <vector>

#include "engine/loop/Time.h"
#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/TaskCreator.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using gameserver::Fault;

// Adds rows and records of "player-1" to the queue fixture. A test that wants them accepted calls
// createServerPlayer("player-1") first, because that call also sets the client's token.
class UpdateTaskMgrTest : public uploadtest::UploadQueueTest {
protected:
    static void addShopItem(const std::string& uid) {
        DBPlayerShopItem item;
        item.uid = uid;
        item.playerUid = "player-1";
        item.item_code = "gold_pack";
        TaskCreator::AddTaskAddShopItem(item);
    }
    // Stores only the hero record. The upload row is written separately by AddTaskUpdateHeroId and
    // carries the uid, from which the runner finds the record when it sends.
    static void addHero(const std::string& uid) {
        auto hero = std::make_shared<DBPlayerHero>();
        hero->uid = uid;
        hero->playerUid = "player-1";
        hero->hero_name_code = "Knight";
        hero->level = 2;
        DBHelper::AddNewItem(hero);
    }
    // A null task counts as not complete, so waits can poll row() before the row exists.
    static bool isComplete(const std::shared_ptr<DBUpdateTask>& task) {
        return task && task->status == TaskConstant::TASK_STATUS_COMPLETE;
    }
    // One frame of `gameSeconds` after letting in a worker result that is ready by then.
    void frame(double gameSeconds) {
        engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(2));
        step(gameSeconds);
    }
    // Steps `seconds` of game time in frames of 0.25 s, letting worker results in between.
    void runFor(double seconds) {
        // The margin of 1e-9 keeps a rounding error in the summed frame times from costing one
        // more frame. Twelve seconds take 48 frames, and pumpUntil's limit of ten seconds of wall
        // time holds here too.
        const double end = gameTime() + seconds;
        pumpUntil([&] { return gameTime() >= end - 1e-9; });
    }
};

TEST_F(UpdateTaskMgrTest, ANewGuestIsCreatedOnTheServerBeforeAnyOtherRowIsSent) {
    startServer();
    OfflineMgr::InitData("");
    // The id is read back because the token's prefix, the saved preference and the server's stored
    // uploads are all compared with it below.
    const std::string playerId = DBHelper::GetPlayerId();
    // The three rows are the player's creation, the game data and the hero; each must end
    // complete.
    ASSERT_EQ(rows().size(), 3u);
    // The first two creations are refused and the third is taken, which is why three requests are
    // expected at the end.
    server->injectFault(api->API_V2_CREATE_PLAYER, Fault::errorCode(2), 2);
    startQueue(1);

    const std::string gameDataPath = api->API_V2_UPDATE_GAME_DATA;
    const std::string heroPath = api->API_V2_UPDATE_HERO;
    bool sentBeforeCreation = false;
    ASSERT_TRUE(pumpUntil([&] {
        // The condition is evaluated before each frame. While fewer than three creations have
        // arrived the server has accepted none, so a game-data or hero request seen at that point
        // went out too early.
        if (server->receivedCount(api->API_V2_CREATE_PLAYER) < 3 &&
            server->receivedCount(gameDataPath) + server->receivedCount(heroPath) > 0)
            sentBeforeCreation = true;
        return isComplete(row(TaskConstant::TASK_UPDATE_HERO_ID));
    }));
    EXPECT_FALSE(sentBeforeCreation);
    EXPECT_EQ(server->receivedCount(api->API_V2_CREATE_PLAYER), 3);
    // The loop includes the creation row, so its two refusals must not show in its own retry_count
    // either.
    for (const auto& task : rows()) {
        EXPECT_EQ(task->status, TaskConstant::TASK_STATUS_COMPLETE) << task->name_code.value_or("");
        EXPECT_EQ(task->retry_count, 0) << "no row was tried before the player existed on the server";
    }

    const std::string token = APIHelper::GetPlayerToken();
    // This token came through the queue and not through createServerPlayer, so it has to be
    // registered by hand for the log check in TearDown to look for it.
    rememberToken(token);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN), token);
    EXPECT_EQ(token.substr(0, token.find('|')), playerId);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), playerId);
    auto player = DBHelper::GetPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->uid, playerId);

    auto uploads = server->received(gameDataPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].header("token"), token);
    // The hash covers the exact bytes of the body, so the text must not be serialised again
    // between hashing and sending.
    EXPECT_EQ(uploads[0].header("hash"), MyUtils::Md5Sum(uploads[0].body));
    auto sent = JsonForm::FromTextLenient<DBGameData>(uploads[0].body);
    ASSERT_TRUE(sent && sent->data && sent->data->user_property);
    // The stamp is the day of the test's manual clock, not of the machine's.
    EXPECT_EQ(savedstate::entryOf(sent->data->user_property, "last_save_time"), "2024-03-05");
    EXPECT_EQ(server->storedUploads(playerId, "game_data").size(), 1u);
    EXPECT_EQ(server->storedUploads(playerId, "heroes").size(), 1u);
}

TEST_F(UpdateTaskMgrTest, ARowThatKeepsBeingRefusedIsTriedTwiceThenLaterRowsGoOn) {
    startServer();
    createServerPlayer("player-1");
    addHero("h1");
    TaskCreator::AddTaskUpdateHeroId("h1");
    addShopItem("s1");
    // A hundred refusals are far more than the two attempts use up, so the hero upload cannot
    // succeed merely because the faults ran out.
    server->injectFault(api->API_V2_UPDATE_HERO, Fault::errorCode(2), 100);
    startQueue(1);

    // The shop row was queued after the hero row, so its completion shows that the queue moved
    // past the refused one.
    ASSERT_TRUE(pumpUntil([&] { return isComplete(row(TaskConstant::TASK_ADD_SHOP_ITEM)); }));
    runFor(10.0);  // ten more checks: the refused row is not taken again
    EXPECT_EQ(server->receivedCount(api->API_V2_UPDATE_HERO), 2);
    auto hero = row(TaskConstant::TASK_UPDATE_HERO_ID);
    ASSERT_TRUE(hero);
    // A row given up stays pending with a count of 2 and is held back by that count. The failed
    // status is kept for rows without a runner.
    EXPECT_EQ(hero->status, TaskConstant::TASK_STATUS_PENDING);
    EXPECT_EQ(hero->retry_count, 2);
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 1);
    EXPECT_EQ(server->storedUploads("player-1", "shop_items").size(), 1u);
}

TEST_F(UpdateTaskMgrTest, ARowGivenUpIsTriedAgainOnTheNextStart) {
    startServer();
    createServerPlayer("player-1");
    addHero("h1");
    TaskCreator::AddTaskUpdateHeroId("h1");
    // Exactly two refusals: this run's two attempts use them up, and the attempt after the restart
    // meets a working server.
    server->injectFault(api->API_V2_UPDATE_HERO, Fault::errorCode(2), 2);
    startQueue(1);
    // With checks at 5 s and then every second, twelve seconds hold about eight checks, more than
    // the two attempts need.
    runFor(12.0);
    auto hero = row(TaskConstant::TASK_UPDATE_HERO_ID);
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->retry_count, 2) << "given up in this run";
    ASSERT_EQ(server->receivedCount(api->API_V2_UPDATE_HERO), 2);

    // The next start of the queue sends it once more, and the server takes it now.
    engine::destroy(&manager->gameObject());
    // The destroyed manager needs a frame to go before startQueue asks for an instance again.
    // Until then the fixture's pointer must not be used.
    step(0.25);
    startQueue(1);
    ASSERT_TRUE(pumpUntil([&] { return isComplete(row(TaskConstant::TASK_UPDATE_HERO_ID)); }));
    EXPECT_EQ(server->receivedCount(api->API_V2_UPDATE_HERO), 3);
    EXPECT_EQ(server->storedUploads("player-1", "heroes").size(), 1u);
}

TEST_F(UpdateTaskMgrTest, RowsWrittenWithoutATokenAreAbandonedAfterTwoAttemptsAndNothingIsSent) {
    startServer();
    // No server player is created here, so the client has no token. The runner then fails before
    // sending, and such an attempt counts because no reply was lost.
    addShopItem("s1");
    startQueue(1);
    runFor(12.0);
    auto shop = row(TaskConstant::TASK_ADD_SHOP_ITEM);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->status, TaskConstant::TASK_STATUS_PENDING);
    EXPECT_EQ(shop->retry_count, 2);
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 0);
}

TEST_F(UpdateTaskMgrTest, ChecksComeFiveSecondsAfterTheStartThenEveryIntervalOfGameTime) {
    // Offline, a check reports failure to the callback at once and needs no server, so the
    // callback's times are the times of the checks themselves.
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    startQueue(3);
    step(0.25);  // the manager starts in this frame
    const double started = gameTime();
    std::vector<double> ticks;  // game seconds after the start at which a check heard "offline"
    // Registers the callback and runs a check straight away, which gives the tick at 0.
    manager->ImmediatelyRunTask([&](bool ok) {
        EXPECT_FALSE(ok);
        ticks.push_back(gameTime() - started);
    });
    while (gameTime() - started < 12.0 - 1e-9)
        step(0.25);
    // The first timed check comes at 5 s and the interval of 3 s gives 8 and 11; the next, at 14,
    // lies beyond this loop. The times compare exactly because multiples of 0.25 have no rounding
    // error in a double.
    EXPECT_EQ(ticks, (std::vector<double>{0, 5, 8, 11}));

    engine::Time::setTimeScale(0);
    engineLoop->runFrames(200, 0.25);  // 50 s of real time, no game time
    EXPECT_EQ(ticks.size(), 4u);
    engine::Time::setTimeScale(1);
    while (gameTime() - started < 14.0 - 1e-9)
        step(0.25);
    // The timer goes on from where it stood: the check after 11 comes at 14, with the 50 real
    // seconds neither added nor made up for.
    EXPECT_EQ(ticks.back(), 14.0);

    manager->ClearCallback();
    while (gameTime() - started < 30.0)
        step(0.25);
    // Checks would still fall due at 17, 20 and so on, but none reaches the cleared callback, so
    // the five ticks 0, 5, 8, 11 and 14 remain.
    EXPECT_EQ(ticks.size(), 5u);
}

TEST_F(UpdateTaskMgrTest, TheRemoteIntervalIsReadOnceAndTooSmallAValueIsRaised) {
    struct Case {
        const char* remote;  // none: the key is absent
        // An absent or unreadable value gives 2 s, while a number below 1 is raised to 1 s.
        double interval;
    } cases[] = {{nullptr, 2.0}, {"4", 4.0}, {"1", 1.0}, {"0", 1.0}, {"-3", 1.0}, {"x", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote ? c.remote : "absent");
        if (c.remote) {
            platform::remoteConfigStandIn().activate({{MyFirebase::SYNC_DATA_INTERVAL, c.remote}});
        } else {
            platform::remoteConfigStandIn().activate({});
        }
        // Takes the manager directly, since startQueue accepts only a number and would write the
        // remote value itself.
        UpdateTaskMgr* queue = UpdateTaskMgr::getInstance();
        step(0.25);
        EXPECT_EQ(queue->CheckInterval(), c.interval);
        // The value was read in the frame before, so a later 9 must not reach the running manager.
        platform::remoteConfigStandIn().activate({{MyFirebase::SYNC_DATA_INTERVAL, "9"}});
        step(0.25);
        EXPECT_EQ(queue->CheckInterval(), c.interval);
        // The next case needs a manager that has not read its interval yet, hence the destruction
        // and the frame after it.
        engine::destroy(&queue->gameObject());
        step(0.25);
    }
}

TEST_F(UpdateTaskMgrTest, AtTimeScaleZeroNothingIsSent) {
    startServer();
    createServerPlayer("player-1");
    addShopItem("s1");
    engine::Time::setTimeScale(0);
    startQueue(1);
    for (int i = 0; i < 100; ++i)
        frame(0.25);
    EXPECT_EQ(gameTime(), 0.0);
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 0);

    engine::Time::setTimeScale(1);
    // Stops one frame short of the first check, so the count of zero below is taken at the last
    // moment before 5 s.
    while (gameTime() < 4.75 - 1e-9)
        frame(0.25);
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 0);
    step(0.25);  // the first check, 5 s after the start
    // Frames of zero seconds let the reply arrive without moving game time, so the clock can still
    // read exactly 5.0 afterwards.
    ASSERT_TRUE(pumpUntil([&] { return isComplete(row(TaskConstant::TASK_ADD_SHOP_ITEM)); }, 0.0));
    EXPECT_EQ(gameTime(), 5.0);
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 1);
}

TEST_F(UpdateTaskMgrTest, PauseAndWaitCountHoldChecksBack) {
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    startQueue(1);
    int heard = 0;
    manager->pauseTask = true;
    // The paused call runs no check but does keep the callback, which is how the last check is
    // heard.
    manager->ImmediatelyRunTask([&](bool) { ++heard; });
    EXPECT_EQ(heard, 0);
    manager->pauseTask = false;
    // Each held-back check takes one off the count: 2, 1, 0. Only the third call gets through.
    manager->waitCount = 2;
    manager->CheckTask();
    manager->CheckTask();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(manager->waitCount, 0);
    manager->CheckTask();
    EXPECT_EQ(heard, 1);
}

TEST_F(UpdateTaskMgrTest, ARowWithoutARunnerIsMarkedFailedAndLaterRowsGoOn) {
    startServer();
    createServerPlayer("player-1");
    // Both rows without a runner stand before the shop row, so the shop row can complete only if
    // the queue passes them. An unknown name, such as one saved by another build, is handled like
    // a known name that has no runner.
    addRow(TaskConstant::TASK_UPDATE_CHEST, "");
    addRow("task_from_a_newer_build", "x");
    addShopItem("s1");
    startQueue(1);
    ASSERT_TRUE(pumpUntil([&] { return isComplete(row(TaskConstant::TASK_ADD_SHOP_ITEM)); }));
    EXPECT_EQ(row(TaskConstant::TASK_UPDATE_CHEST)->status, TaskConstant::TASK_STATUS_FAILED);
    EXPECT_EQ(row("task_from_a_newer_build")->status, TaskConstant::TASK_STATUS_FAILED);
}

TEST_F(UpdateTaskMgrTest, AFailedPendingQueryCountsAsEmptyAndTheQueueGoesOn) {
    startServer();
    createServerPlayer("player-1");
    // Removing the table makes the query itself fail, which is different from a query that finds
    // no rows.
    DBService::getInstance().GetConnection().exec("DROP TABLE DBUpdateTask");
    startQueue(1);
    runFor(7.0);  // checks at 5 and 6 s find no table
    // The failed query ends the check once its thread answers; game time stands still meanwhile.
    ASSERT_TRUE(pumpUntil([&] { return !manager->HasTaskRunning(); }, 0.0));
    // The table returns only after the running check has ended, so the failed query cannot pick up
    // the new row.
    DBService::getInstance().CreateTable<DBUpdateTask>();
    addShopItem("s1");
    ASSERT_TRUE(pumpUntil([&] { return isComplete(row(TaskConstant::TASK_ADD_SHOP_ITEM)); }));
}

TEST_F(UpdateTaskMgrTest, WhileARowIsInFlightChecksOnlyLogAndALostReplyDoesNotCount) {
    startServer();
    createServerPlayer("player-1");
    addShopItem("s1");
    addShopItem("s2");
    // The stall is far longer than the test's waits, so the first upload stays in flight until the
    // server is stopped.
    server->injectFault(api->API_V2_ADD_SHOPITEM, Fault::stallFor(std::chrono::minutes(5)));
    startQueue(1);
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(api->API_V2_ADD_SHOPITEM) == 1; }));
    // Five seconds cover several checks at an interval of one second, and none of them may send
    // the second row while the first is unanswered.
    runFor(5.0);
    EXPECT_TRUE(manager->HasTaskRunning());
    EXPECT_EQ(server->receivedCount(api->API_V2_ADD_SHOPITEM), 1);

    server->stop();  // cuts the stall short: the client hears no usable reply
    // With game time standing still no further check can start, so the retry count is read before
    // the row is sent again.
    ASSERT_TRUE(pumpUntil([&] { return !manager->HasTaskRunning(); }, 0.0));
    EXPECT_EQ(row(TaskConstant::TASK_ADD_SHOP_ITEM)->retry_count, 0);
    server->start();
    ASSERT_TRUE(pumpUntil([&] {
        auto all = rows();
        return isComplete(all.at(0)) && isComplete(all.at(1));
    }));
    EXPECT_EQ(server->storedUploads("player-1", "shop_items").size(), 2u);
}

TEST_F(UpdateTaskMgrTest, ADrainOf500RowsThroughAnOutageAndGarbageRepliesLosesNoneAndStoresNoneTwice) {
    startServer();
    createServerPlayer("player-1");
    constexpr int kRows = 500;
    std::set<std::string> uids;
    // Each row has its own uid, shop-000 to shop-499, so the stored keys can be compared with the
    // queued ones as sets.
    for (int i = 0; i < kRows; ++i) {
        const std::string uid = fmt::format("shop-{:03}", i);
        uids.insert(uid);
        addShopItem(uid);
    }
    startQueue(1);
    // A frame normally carries at most a third of a second, so without the higher limit each
    // one-second interval would take several frames.
    engineLoop->clock().maximumDeltaTime = 1.0;  // one check per frame keeps the run short
    int uploaded = 0;
    int failed = 0;
    // Successes and failures are counted apart: the uploaded count times the stages of the drain,
    // and the failed count proves that the outage was noticed.
    manager->ImmediatelyRunTask([&](bool ok) { ++(ok ? uploaded : failed); });
    const std::string path = api->API_V2_ADD_SHOPITEM;
    // 500 round trips take as long as the build is slow: the drain's waits allow a minute each.
    constexpr std::chrono::seconds kDrainLimit{60};

    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(path) >= 150; }, 1.0, kDrainLimit));
    server->stop();
    // A request in flight at the stop may take a while to fail: wait for the first failure itself.
    EXPECT_TRUE(pumpUntil([&] { return failed > 0; }, 1.0)) << "checks ran during the outage";
    // The client is not pointed at the server again, so the restarted server has to answer at its
    // former address and still know the player and token.
    server->start();
    ASSERT_TRUE(pumpUntil([&] { return uploaded >= 300; }, 1.0, kDrainLimit));
    // These seven replies are unusable, so each costs one more request for its row but no retry.
    // Were they counted, rows could reach the bound of two and be given up.
    server->injectFault(path, Fault::garbage(), 5);
    server->injectFault(path, Fault::httpStatus(500), 2);
    ASSERT_TRUE(pumpUntil([&] { return uploaded == kRows; }, 1.0, kDrainLimit));

    for (const auto& task : rows()) {
        EXPECT_EQ(task->status, TaskConstant::TASK_STATUS_COMPLETE) << task->data.value_or("");
        EXPECT_EQ(task->retry_count, 0) << task->data.value_or("");
    }
    std::set<std::string> stored;
    // A second row under the same key makes the insertion report false, so a resent item that was
    // stored twice is caught by name.
    for (const auto& [key, body] : server->storedUploads("player-1", "shop_items"))
        EXPECT_TRUE(stored.insert(key).second) << key << " stored twice";
    EXPECT_EQ(stored, uids);
    // Seven extra requests are the minimum; a request cut off by the stop may have been received
    // and then sent again.
    EXPECT_GE(server->receivedCount(path), kRows + 7);
}

TEST_F(UpdateTaskMgrTest, SetCreatePlayerFalseMarksOnlyTheFirstCreatePlayerRow) {
    struct Case {
        int32_t firstStatus;
        int32_t expectedFirst;
        int32_t expectedSecond;
    } cases[] = {{TaskConstant::TASK_STATUS_PENDING, 1, 0}, {TaskConstant::TASK_STATUS_COMPLETE, 1, 0}};
    for (const Case& c : cases) {
        // Emptying the table for each case keeps the positions 0, 1 and 2 used below tied to the
        // rows added here.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto first = addRow(TaskConstant::TASK_CREATE_PLAYER, "", TaskConstant::TYPE_OVERRIDE);
        first->status = c.firstStatus;
        DBService::getInstance().UpdateItem(first);
        // Differs from the task's name only in case and must stay untouched, so the name is
        // matched exactly.
        addRow("Task_Create_Player", "", TaskConstant::TYPE_OVERRIDE);
        addRow(TaskConstant::TASK_CREATE_PLAYER, "", TaskConstant::TYPE_OVERRIDE);
        // The first matching row ends at 1 whichever status it had, and the later match stays at
        // 0: the row is chosen by position, not as the first one still pending.
        UpdateTaskMgr::SetCreatePlayerFalse();
        // The rows must outlast this call, with their statuses as set: all three are still counted
        // and read afterwards.
        UpdateTaskMgr::ClearAllTask();
        auto all = rows();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0]->status, c.expectedFirst);
        EXPECT_EQ(all[1]->status, 0);
        EXPECT_EQ(all[2]->status, c.expectedSecond);
    }
}

}  // namespace
