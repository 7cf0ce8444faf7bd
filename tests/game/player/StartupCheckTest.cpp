// The start-up bookkeeping: the UTC day change (ad counters, stamina, login days; one commit, applied once
// across a stop), the advertising id and configuration version sent until the server accepts them, the
// one-time migrations and the guard that stops them at the first failure; against the loopback game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/PlayerTables.h"
#include "game/player/StartupCheck.h"
#include "game/player/UserData.h"
#include "game/server/UploadQueueFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "platform/ads/AdvertisingId.h"

namespace {

// The tests count the requests to this route and make the server refuse them.
constexpr const char* kUpdatePlayerData = "/v2/player/update_player_data";

// Adds to the upload queue fixture what the start-up checks read: a stamina limit and two ad
// locations. openGame stands for one start of the game, and tests move the clock between calls to
// make days pass. The server is optional; tests that look at the database and the preferences run
// without it.
class StartupCheckTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        sentanalytics::Clear();
        platform::advertisingIdStandIn().clear();
        auto config = std::make_shared<DBGameConfig>();
        config->id = 1;
        config->name = "stamina_max";
        // Configuration values are stored as text. The refills in the tests below end at this 25.
        config->value = "25";
        DBHelper::SaveConfigs(RecordList<DBGameConfig>{config});
        RecordList<DBWatchAdReward> ads;
        // The location becomes part of a preference key, such as "pref_watch_ads_count_home". The
        // ids are taken from the list size before the push and so start at 1.
        for (const char* location : {"home", "shop"}) {
            auto row = std::make_shared<DBWatchAdReward>();
            row->id = static_cast<int32_t>(ads.size()) + 1;
            row->location = location;
            ads.push_back(row);
        }
        DBHelper::SaveConfigs(ads);
    }
    void TearDown() override {
        platform::advertisingIdStandIn().clear();
        sentanalytics::Clear();
        UploadQueueTest::TearDown();
    }

    // A new local guest "p1" without the upload rows its creation queued.
    static std::shared_ptr<DBGameData> guest() {
        auto gameData = OfflineMgr::InitData("p1");
        // Creating the guest queues uploads of its own. With the queue emptied, pendingRows counts
        // what the checks under test have added.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        return gameData;
    }
    // No value removes the stamina record altogether, which is a case of its own for the refill.
    static void setStamina(DBGameData& gameData, std::optional<std::pair<int32_t, int32_t>> typeValue) {
        if (!typeValue) {
            gameData.stamina.reset();
            return;
        }
        gameData.stamina = std::make_shared<DBStamina>();
        gameData.stamina->type = typeValue->first;
        gameData.stamina->value = typeValue->second;
        // A start time far in the past: if it equals the clock after a start, the refill has set
        // it; if not, the stamina was left alone.
        gameData.stamina->start_time = engine::DateTime(2020, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    }
    static std::string adCount(const std::string& location) {
        // The default of -1 tells a counter that was never written from one that was reset to 0.
        return std::to_string(GamePlayerPrefs::GetInt(std::string("pref_watch_ads_count_") + location, -1));
    }
    static std::string loginDayProperty() { return sentanalytics::Property("login_day_count"); }
    // Counts rows that still wait to be sent, so a task in another state does not add to the
    // number.
    static int pendingRows(const char* name_code) {
        int count = 0;
        for (const auto& task : rows())
            if (task->name_code == name_code && task->status == TaskConstant::TASK_STATUS_PENDING) ++count;
        return count;
    }
    // Player-data updates the server received that carry `field`.
    int32_t updatesWith(const std::string& field) const {
        int32_t count = 0;
        // Looks for the field's name inside quotes, so a longer name that merely contains it does
        // not match. Requests are counted when received, including those the server answers with a
        // refusal.
        for (const auto& call : server->received(kUpdatePlayerData))
            if (call.body.find("\"" + field + "\"") != std::string::npos) ++count;
        return count;
    }
    // Runs the start-up checks and lets the server's answers arrive.
    void openGame() {
        StartupCheck::CheckOnOpenGame();
        // Without a server there is no answer to wait for, and the barrier's own request could not
        // be answered either.
        if (server) {
            barrier();
        }
    }
    // A request of the test's own, answered after the ones the checks sent.
    void barrier() {
        bool answered = false;
        api->RequestDate([&](bool, int32_t, auto) { answered = true; });
        EXPECT_TRUE(pumpUntil([&] { return answered; }, 0.0));
        // Two more frames run after the answer, before the caller looks at the results.
        engineLoop->runFrames(2, 0.0);
    }
    engine::DateTime utcNow() const { return clock->utcNow(); }
};

TEST_F(StartupCheckTest, TheFirstRunFillsStaminaResetsAdCountersAndStoresTheDay) {
    auto gameData = guest();
    setStamina(*gameData, std::pair{1, 3});
    GamePlayerPrefs::SetInt("pref_watch_ads_count_home", 4);
    // Copied before the start, because the checks change the same record that gameData points to.
    const int32_t loginDays = gameData->data->login_day_count;
    const int32_t sessions = gameData->data->session_count;

    openGame();
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE),
              MyUtils::GetTimeFrameNow(24));
    EXPECT_EQ(adCount("home"), "0");
    EXPECT_EQ(adCount("shop"), "0");
    // The 3 is raised to the configured 25, and the start time leaves 2020 for the current moment.
    // Both belong to the refill.
    EXPECT_EQ(gameData->stamina->value, 25);
    EXPECT_EQ(gameData->stamina->start_time, utcNow());
    EXPECT_EQ(gameData->data->login_day_count, loginDays) << "the first day is already counted";
    // The session count goes up with each start, unlike the login days, which depend on the date.
    EXPECT_EQ(gameData->data->session_count, sessions + 1);
    EXPECT_EQ(gameData->daily_reset_time, utcNow());
    // The cache still hands out the same object after the commit, so pointers taken before the day
    // change see its results.
    EXPECT_EQ(DBHelper::GetGameData(), gameData);
    // Stamina, reset time and session count all changed, yet they share one upload row.
    EXPECT_EQ(pendingRows(TaskConstant::TASK_UPDATE_GAME_DATA), 1);
    EXPECT_EQ(loginDayProperty(), std::to_string(loginDays));
}

TEST_F(StartupCheckTest, AnotherStartOnTheSameUtcDayChangesNothingButStillReportsTheLoginDays) {
    auto gameData = guest();
    openGame();
    // Set after the first start has dealt with the day, so a second refill would show as 25
    // instead of 3.
    setStamina(*gameData, std::pair{1, 3});
    GamePlayerPrefs::SetInt("pref_watch_ads_count_home", 2);
    const int32_t loginDays = gameData->data->login_day_count;
    const int32_t sessions = gameData->data->session_count;
    // Emptied so that the property checked at the end must come from the second start.
    sentanalytics::Clear();

    // 23:30 UTC is already the next day in the device's time zone (UTC+2): still the same UTC day.
    clock->advance(engine::TimeSpan(11, 30, 0));
    // The local clock shows 01:30 on the next day. A comparison by local date would refill the
    // stamina and reset the counter here.
    openGame();
    EXPECT_EQ(gameData->stamina->value, 3);
    EXPECT_EQ(adCount("home"), "2");
    EXPECT_EQ(gameData->data->login_day_count, loginDays);
    EXPECT_EQ(gameData->data->session_count, sessions + 1);
    EXPECT_EQ(loginDayProperty(), std::to_string(loginDays));
}

TEST_F(StartupCheckTest, EachNewUtcDayCountsALoginDayAndRefillsWithoutLoweringStamina) {
    // The rows cover a value above the limit, which is kept, one exactly at it, which does not
    // restart the timer, one below it, another stamina type, and no record at all, for which a
    // counted one is created at 25.
    struct Case {
        std::optional<std::pair<int32_t, int32_t>> stamina;  // (type, value)
        int32_t type;
        int32_t value;
        bool refilled;
    } cases[] = {
        {std::pair{1, 35}, 1, 35, false}, {std::pair{1, 25}, 1, 25, false}, {std::pair{1, 5}, 1, 25, true},
        {std::pair{0, 5}, 0, 5, false},  // only the counted kind is refilled
        {std::nullopt, 1, 25, true},
    };
    auto gameData = guest();
    openGame();
    // The rows share one record and each moves the clock on by a day, so the login days are read
    // again per row instead of being compared with a fixed number.
    for (const auto& c : cases) {
        setStamina(*gameData, c.stamina);
        const int32_t loginDays = gameData->data->login_day_count;
        GamePlayerPrefs::SetInt("pref_watch_ads_count_shop", 3);
        clock->advance(engine::TimeSpan::FromDays(1));
        openGame();
        EXPECT_EQ(gameData->data->login_day_count, loginDays + 1);
        ASSERT_TRUE(gameData->stamina);
        EXPECT_EQ(gameData->stamina->type, c.type);
        EXPECT_EQ(gameData->stamina->value, c.value);
        // Compares two truth values: the start time must equal the clock when a refill is expected
        // and must differ from it when none is.
        EXPECT_EQ(gameData->stamina->start_time == utcNow(), c.refilled);
        EXPECT_EQ(adCount("shop"), "0");
        EXPECT_EQ(loginDayProperty(), std::to_string(loginDays + 1));
    }
}

TEST_F(StartupCheckTest, AClockSetBackIsNoNewDayUntilItPassesTheLastDayApplied) {
    auto gameData = guest();
    openGame();
    clock->advance(engine::TimeSpan::FromDays(1));
    openGame();
    // Calling the first day D, this is D+1, the latest day applied so far. The clock then goes
    // back to D.
    const std::string laterDay = MyUtils::GetTimeFrameNow(24);
    const int32_t loginDays = gameData->data->login_day_count;

    // Back a day: the stored day is tomorrow. Nothing refills, no login day, the ad counters stay.
    clock->advance(engine::TimeSpan::FromDays(-1));
    setStamina(*gameData, std::pair{1, 3});
    GamePlayerPrefs::SetInt("pref_watch_ads_count_home", 4);
    // The rows already waiting are counted first, since the earlier day changes have queued
    // uploads as well.
    const int uploads = pendingRows(TaskConstant::TASK_UPDATE_GAME_DATA);
    openGame();
    EXPECT_EQ(gameData->data->login_day_count, loginDays);
    EXPECT_EQ(gameData->stamina->value, 3);
    EXPECT_EQ(adCount("home"), "4");
    // The stored day must not follow the clock backwards. If it became D, the return to D+1 would
    // look like a new day and pay out a second time.
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE), laterDay);
    EXPECT_EQ(pendingRows(TaskConstant::TASK_UPDATE_GAME_DATA), uploads);

    // Forward to the day already applied: still nothing; the day after it is a new day once.
    clock->advance(engine::TimeSpan::FromDays(1));
    openGame();
    // The clock is at D+1 again, which equals the stored day, so nothing is due.
    EXPECT_EQ(gameData->data->login_day_count, loginDays);
    EXPECT_EQ(gameData->stamina->value, 3);
    clock->advance(engine::TimeSpan::FromDays(1));
    // Two starts on D+2: the first applies the day and the second finds it done, hence a single
    // login day more.
    openGame();
    openGame();
    EXPECT_EQ(gameData->data->login_day_count, loginDays + 1);
    EXPECT_EQ(gameData->stamina->value, 25);
    EXPECT_EQ(adCount("home"), "0");

    // The saved file keeps the later day: a start that reads it again, with the clock set back and the
    // preferences gone, counts no day either.
    clock->advance(engine::TimeSpan::FromDays(-3));
    openDatabase();
    // With the preference gone, the record read from the file has to supply the last day applied.
    // Otherwise this would count as a first run and refill the stamina, although the clock shows
    // D-1.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, "");
    const auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    // The reopened database gives a new object, so the changes go to it and no longer to gameData.
    setStamina(*stored, std::pair{1, 3});
    openGame();
    EXPECT_EQ(stored->data->login_day_count, loginDays + 1);
    EXPECT_EQ(stored->stamina->value, 3);
}

TEST_F(StartupCheckTest, TheDayChangeReachesTheFileWithItsUploadAndIsAppliedOnceAcrossAStop) {
    auto gameData = guest();
    openGame();
    const std::string firstDay = MyUtils::GetTimeFrameNow(24);
    // Puts the delayed write an hour away. Whatever is found in the file soon after a start was
    // then written by the day change itself.
    DBHelper::SetGameDataWriteDelay(3600);
    setStamina(*gameData, std::pair{1, 3});
    const int32_t loginDays = gameData->data->login_day_count;
    // Reads the table instead of the cached record. It throws if the table is empty, which fails
    // the test.
    auto stored = [] { return DBService::getInstance().GetList<DBGameData>().at(0); };

    // A refused commit changes nothing and leaves the day to the next start.
    clock->advance(engine::TimeSpan::FromDays(1));
    // Makes SQLite abort each insert into the game data table, the way a full disk could make the
    // write fail.
    DBService::getInstance().GetConnection().exec(
        R"(create trigger refuse before insert on "DBGameData" begin select raise(abort, 'full'); end;)");
    openGame();
    // The record in memory must be unchanged too. Were the new values kept there or the day stored
    // despite the failure, the next start would either count twice or skip the day.
    EXPECT_EQ(gameData->data->login_day_count, loginDays);
    EXPECT_EQ(gameData->stamina->value, 3);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE), firstDay);
    DBService::getInstance().GetConnection().exec("drop trigger refuse");

    // With the coalesced write an hour away, the day's changes and their upload are in the file at once.
    openGame();
    EXPECT_EQ(stored()->data->login_day_count, loginDays + 1);
    EXPECT_EQ(stored()->stamina->value, 25);
    // One row and not two: the refused attempt left no upload behind, because the row belongs to
    // the same commit as the record.
    EXPECT_EQ(pendingRows(TaskConstant::TASK_UPDATE_GAME_DATA), 1);

    // The process stopped before the preferences reached their file: the next start counts no second day.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, firstDay);
    GamePlayerPrefs::SetInt("pref_watch_ads_count_home", 3);
    setStamina(*gameData, std::pair{1, 4});
    openGame();
    EXPECT_EQ(gameData->data->login_day_count, loginDays + 1);
    EXPECT_EQ(gameData->stamina->value, 4) << "no second refill";
    // The counters live in the preferences and not in the commit, so they are reset again and the
    // stored day is brought up to date, while the record's own changes are skipped.
    EXPECT_EQ(adCount("home"), "0");
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE),
              MyUtils::GetTimeFrameNow(24));
}

TEST_F(StartupCheckTest, WithoutGameDataTheDayChangeWaitsForTheFirstStartThatHasARecord) {
    // There is no record to apply a day to, so the day must stay unmarked. If it were stored here,
    // the first start with a record on the same day would find nothing left to do.
    openGame();
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE), "");
    EXPECT_EQ(adCount("home"), "-1");
    EXPECT_EQ(loginDayProperty(), "<unset>");

    auto gameData = guest();
    const int32_t loginDays = gameData->data->login_day_count;
    openGame();
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE),
              MyUtils::GetTimeFrameNow(24));
    // The day change has run, as the stored day and counters show, but a new guest's first day is
    // already in its count.
    EXPECT_EQ(gameData->data->login_day_count, loginDays);
    EXPECT_EQ(adCount("home"), "0");
}

TEST_F(StartupCheckTest, TheAdvertisingIdIsSentUntilTheServerAcceptsItAndThenNeverAgain) {
    guest();
    startServer();
    platform::advertisingIdStandIn().set("ad-123", true);

    // No token yet: nothing can be sent, so nothing is marked.
    openGame();
    EXPECT_EQ(GamePlayerPrefs::GetString(StartupCheck::PREF_ADVERTISING_ID), "ad-123");
    // The mark stands for an accepted answer, not for an attempt, so storing the id locally does
    // not set it.
    EXPECT_EQ(GamePlayerPrefs::GetInt(StartupCheck::PREF_SENT_ADS_ID_TO_SERVER, 0), 0);
    EXPECT_EQ(updatesWith("advertisingId"), 0);

    // Registers the player with the server, after which the update can be sent.
    createServerPlayer("p1");
    server->injectFault(kUpdatePlayerData, gameserver::Fault::errorCode(1), 2);
    openGame();
    // Waits for the logged refusal, so that the mark is read after the answer has been handled and
    // not while it is still on its way.
    ASSERT_TRUE(
        pumpUntil([&] { return capture->contains("Player data update not accepted (code 1)"); }, 0.0));
    EXPECT_EQ(updatesWith("advertisingId"), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(StartupCheck::PREF_SENT_ADS_ID_TO_SERVER, 0), 0)
        << "refused: not marked";

    server->clearFaults();
    openGame();
    ASSERT_TRUE(pumpUntil(
        [] { return GamePlayerPrefs::GetInt(StartupCheck::PREF_SENT_ADS_ID_TO_SERVER, 0) == 1; }, 0.0));
    // One refused request and one accepted one. The body holds the id as its single field, so the
    // retry overwrites nothing else on the server.
    EXPECT_EQ(updatesWith("advertisingId"), 2);
    EXPECT_EQ(server->received(kUpdatePlayerData).back().body, R"({"advertisingId":"ad-123"})");

    // Counts the questions to the platform as well: once the id is accepted, a start must not even
    // ask for it.
    const int asked = platform::advertisingIdStandIn().requests();
    openGame();
    EXPECT_EQ(platform::advertisingIdStandIn().requests(), asked) << "accepted once: never asked again";
    EXPECT_EQ(updatesWith("advertisingId"), 2);
}

TEST_F(StartupCheckTest, AnEmptyAdvertisingIdIsStoredButNotSent) {
    guest();
    startServer();
    createServerPlayer("p1");
    // An old id is put in place to show that an empty answer replaces it instead of being ignored.
    GamePlayerPrefs::SetString(StartupCheck::PREF_ADVERTISING_ID, "old");
    openGame();  // the desktop stand-in has no identifier
    EXPECT_EQ(platform::advertisingIdStandIn().requests(), 1);
    // The default tells a stored empty text, as expected here, from a key that was removed.
    EXPECT_EQ(GamePlayerPrefs::GetString(StartupCheck::PREF_ADVERTISING_ID, "<unset>"), "");
    EXPECT_EQ(updatesWith("advertisingId"), 0);
}

TEST_F(StartupCheckTest, TheConfigurationVersionIsSentOnlyWhenThePlayerLastRanAnother) {
    // The running configuration version is 10. A player last seen with 10 needs no update and one
    // with 9 does, but without a player id nothing is sent even though the version differs.
    struct Case {
        const char* uid;
        int32_t last_config;
        bool sent;
    } cases[] = {{"p1", 10, false}, {"p1", 9, true}, {"", 9, false}};
    guest();
    startServer();
    createServerPlayer("p1");
    for (const auto& c : cases) {
        // The requests of the row before are dropped, so each row expects 0 or 1 of its own.
        server->clearReceived();
        GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, c.uid);
        auto player = std::make_shared<DBPlayer>();
        player->uid = c.uid;
        player->last_config = c.last_config;
        DBHelper::SavePlayer(player);
        StartupCheck::CheckPlayerLastConfig();
        // A request that is expected can be waited for, but one that must not come cannot. In that
        // case the barrier's answer shows that an earlier request would have arrived by now.
        if (c.sent) {
            ASSERT_TRUE(pumpUntil([&] { return updatesWith("last_config") > 0; }, 0.0));
        } else {
            barrier();
        }
        EXPECT_EQ(updatesWith("last_config"), c.sent ? 1 : 0) << c.uid << " " << c.last_config;
        if (c.sent) {
            // The version travels as text, "10" in quotes, though it is a number in the player
            // record.
            EXPECT_EQ(server->received(kUpdatePlayerData).at(0).body, R"({"last_config":"10"})");
            EXPECT_EQ(player->last_config, 10) << "the cached player runs this version now";
        }
    }
}

TEST_F(StartupCheckTest, TalentUpgradesAreQueuedOncePerInstall) {
    guest();
    // With no upgrades there is nothing to queue, but the step is still marked as done.
    StartupCheck::MigratePlayerUpgrade();
    EXPECT_EQ(pendingRows(TaskConstant::TASK_UPDATE_PLAYER_UPGRADE), 0);
    EXPECT_EQ(GamePlayerPrefs::GetInt(StartupCheck::PREF_MIGRATED_PLAYER_UPGRADE, 0), 1);

    // Adds the upgrade to the database without queueing an upload for it; the zero count after the
    // next call depends on that.
    auto addUpgrade = [](const std::string& name) {
        auto upgrade = std::make_shared<DBPlayerUpgrade>();
        upgrade->uid = "u-" + name;
        upgrade->playerUid = "p1";
        upgrade->upgrade_name = name;
        upgrade->level = 2;
        DBHelper::AddNewItem(upgrade);
    };
    addUpgrade("attack");
    StartupCheck::MigratePlayerUpgrade();
    EXPECT_EQ(pendingRows(TaskConstant::TASK_UPDATE_PLAYER_UPGRADE), 0) << "marked done: nothing more";

    // Without the mark the install looks as if the step had not run yet. Both upgrades are then
    // queued, including "attack", which the marked run passed over.
    GamePlayerPrefs::DeleteKey(StartupCheck::PREF_MIGRATED_PLAYER_UPGRADE);
    addUpgrade("health");
    StartupCheck::MigratePlayerUpgrade();
    std::vector<std::string> queued;
    // The task's data is the name of the upgrade, so two rows with different names show one upload
    // per upgrade.
    for (const auto& task : rows())
        if (task->name_code == TaskConstant::TASK_UPDATE_PLAYER_UPGRADE)
            queued.push_back(task->data.value_or(""));
    // Sorted because the order in the queue is no part of what is checked.
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::string>{"attack", "health"}));
}

TEST_F(StartupCheckTest, TheOldFirstDropProgressMovesIntoThePlayersDataOnce) {
    // The entry in the player's data, the older preference, and the value expected afterwards. An
    // entry of -1 counts as unset and gives way to the preference 2, while an entry of 1 wins over
    // the preference 3. With neither present, 0 is written.
    struct Case {
        std::optional<std::string> entry;
        std::optional<int32_t> pref;
        int32_t expected;
    } cases[] = {
        {std::nullopt, std::nullopt, 0},
        {std::nullopt, 3, 3},
        {"-1", 2, 2},
        {"1", 3, 1},
    };
    guest();
    for (const auto& c : cases) {
        // The rows share one player, so both places are set or cleared each time; otherwise the
        // result of one row would be the input of the next.
        if (c.entry) {
            UserData::SetDataString(UserData::FIRST_DROP_FINISH, *c.entry);
        } else {
            UserData::ClearKey(UserData::FIRST_DROP_FINISH);
        }
        GamePlayerPrefs::DeleteKey(StartupCheck::PREF_FIRST_DROP_FINISH);
        if (c.pref) GamePlayerPrefs::SetInt(StartupCheck::PREF_FIRST_DROP_FINISH, *c.pref);
        openGame();
        // The default of -5 occurs in no row. The first one therefore shows that 0 was really
        // stored and not merely read as a default.
        EXPECT_EQ(UserData::GetDataInt(UserData::FIRST_DROP_FINISH, -5), c.expected);
    }
}

TEST_F(StartupCheckTest, AFailingOneTimeStepEndsTheRestSilentlyAndTheNextStartRunsThem) {
    guest();
    UserData::ClearKey(UserData::FIRST_DROP_FINISH);
    // Gives the step after the failing one something to move, so it can be seen whether that step
    // ran.
    GamePlayerPrefs::SetInt(StartupCheck::PREF_FIRST_DROP_FINISH, 4);
    // Without its table the talent upgrade step fails when it reads the upgrades.
    DBService::getInstance().GetConnection().exec("drop table DBPlayerUpgrade");

    // The failure ends inside the checks and must not reach the caller, where it would stop the
    // start of the game.
    EXPECT_NO_THROW(openGame());
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE),
              MyUtils::GetTimeFrameNow(24))
        << "the day change comes first";
    // The mark is set after the step has succeeded, so the failed step stays due.
    EXPECT_EQ(GamePlayerPrefs::GetInt(StartupCheck::PREF_MIGRATED_PLAYER_UPGRADE, 0), 0);
    EXPECT_EQ(UserData::GetDataInt(UserData::FIRST_DROP_FINISH, -5), -5) << "the later step did not run";

    DBService::getInstance().CreateTable<DBPlayerUpgrade>();
    // The same day as before: the one-time steps go by their own marks and not by the day change,
    // so they run although the day has already been applied.
    openGame();
    EXPECT_EQ(GamePlayerPrefs::GetInt(StartupCheck::PREF_MIGRATED_PLAYER_UPGRADE, 0), 1);
    // The preference outlived the failed start, and its 4 now arrives in the player's data.
    EXPECT_EQ(UserData::GetDataInt(UserData::FIRST_DROP_FINISH, -5), 4);
}

}  // namespace
