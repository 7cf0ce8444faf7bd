// Covers the dungeon keys: the daily refill by local date (forwards, backwards, a missing or unreadable
// stored day), the keys-refilled notice when the last key is spent, and the rows' defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/modes/dungeons/DungeonUtils.h"
#include "game/player/UserData.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// These five modes get a row in SetUp and should all be refilled. DungeonRescueOperation is left
// out on purpose: the first test expects its count to stay at 0 while these rise.
constexpr GameMode kDungeonKeysModes[] = {GameMode::BossRaid, GameMode::GoldRush, GameMode::FallenWarrior,
                                          GameMode::TyrantDragon, GameMode::DungeonChallengeBalrog};

class DungeonKeysTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // 01:00 local time on 11 March in the fixture's UTC+2 zone, still 10 March in UTC: a refill by the
        // UTC date would show.
        clock->setUtcNow(DateTime(2026, 3, 10, 23, 0, 0, 0, DateTimeKind::Utc));
        // Tests change and read the counts through this pointer. The calls that take no game data,
        // such as CheckNewDayDungeon, must act on the same object, or the counts read here would
        // not move.
        gameData = makeGuest("p1");
        RecordList<DBDungeon> rows;
        int32_t id = 0;
        for (const GameMode mode : kDungeonKeysModes) {
            auto row = std::make_shared<DBDungeon>();
            row->id = ++id;
            // Rows are found by an exact match on this text, so it has to be the enum's own
            // spelling.
            row->name_code = EnumToString(mode);
            row->daily_key = 2;
            row->ads_key = 2;
            row->max_level = 10;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        platform::localNotificationsStandIn().reset();
    }
    void TearDown() override {
        platform::localNotificationsStandIn().reset();
        GameRulesTest::TearDown();
    }

    // Midnight at the start of the local day, 11 March at set-up. It follows the clock, so a test
    // that advances past midnight gets a different day from the next call.
    static DateTime today() { return engine::Clock::Now().Date(); }
    // Nothing pending, and the channel the game registers at start-up.
    static void resetNotices() {
        // The reset comes first, so that it cannot drop what InitNotifications has just put in
        // place.
        platform::localNotificationsStandIn().reset();
        MyLocalNotificationManager::getInstance()->InitNotifications();
    }
    void setKeys(int32_t count) {
        for (const GameMode mode : kDungeonKeysModes)
            gameData->data->SetDungeonKey(mode, count);
    }
    // Minutes from now to the pending notice of `id`; none when nothing is pending.
    static std::optional<double> minutesUntil(int32_t id) {
        // The clock moves only when a test moves it, so no time passes between scheduling and this
        // reading, and a notice one day ahead gives 1440 minutes.
        const auto pending = platform::localNotificationsStandIn().pendingOf(id);
        if (!pending) return std::nullopt;
        return (pending->notification.fireTime - engine::Clock::Now()).TotalMinutes();
    }

    engine::Engine engine;
    std::shared_ptr<DBGameData> gameData;
};

// Each stored day is tried with fewer and with more keys than the daily 2. A missing or unreadable
// day counts as an old one and refills; today or a later day leaves the counts alone.
TEST_F(DungeonKeysTest, OnlyALaterLocalDateRaisesEveryModeToItsDailyKeys) {
    struct Case {
        const char* stored;  // the text stored under "dungeon_active"; null for none
        bool refills;
        bool setBack;  // the stored day is later than today: the clock was set back
    };
    // These strings are named locals because the cases keep only their c_str() pointers, which
    // would dangle if they came from temporaries.
    const std::string yesterday = today().AddDays(-1).ToIsoText();
    const std::string tomorrow = today().AddDays(1).ToIsoText();
    const std::string now = today().ToIsoText();
    const Case cases[] = {
        {yesterday.c_str(), true, false}, {tomorrow.c_str(), false, true}, {now.c_str(), false, false},
        {nullptr, true, false},           {"not a day", true, false},
    };
    for (const Case& c : cases) {
        // 0 lies below the daily count and 5 above it: a refill lifts 0 to 2 but must leave 5 as
        // it is, not cut it down to 2.
        for (const int32_t keys : {0, 5}) {
            SCOPED_TRACE(std::string(c.stored ? c.stored : "<none>") + " with " + std::to_string(keys) +
                         " keys");
            // A refill in the previous round has stored today's date, so the key is cleared first;
            // otherwise the case without a stored day would find one.
            UserData::ClearKey(DBHelper::kDungeonActiveDayKey);
            if (c.stored) UserData::SetDataString(DBHelper::kDungeonActiveDayKey, c.stored);
            setKeys(keys);
            EXPECT_EQ(DBHelper::CheckNewDayDungeon(), c.refills);
            const int32_t expected = c.refills ? std::max(keys, 2) : keys;
            for (const GameMode mode : kDungeonKeysModes)
                EXPECT_EQ(gameData->data->GetDungeonKey(mode), expected) << EnumToString(mode);
            EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::DungeonRescueOperation), 0) << "never refilled";
            // A refill moves the stored day to today. With the clock set back nothing is written,
            // so tomorrow's date stays stored and holds off refills until the local date passes
            // it.
            EXPECT_EQ(DBHelper::GetDungeonActiveDay(), c.setBack ? today().AddDays(1) : today());
            if (c.refills) {
                EXPECT_EQ(UserData::GetDataString(DBHelper::kDungeonActiveDayKey, ""), now);
            }

            // Comparing the whole record as text shows that a second call on the same day changes
            // no serialised field, not just that the key counts stay put.
            const std::string before = JsonForm::ToText(*gameData->data);
            EXPECT_FALSE(DBHelper::CheckNewDayDungeon()) << "the same day again";
            EXPECT_EQ(JsonForm::ToText(*gameData->data), before);
        }
    }
}

// With nothing stored the active day reads as 6 March, five days before the local 11 March, which
// is old enough for the first check to refill.
TEST_F(DungeonKeysTest, AMissingStoredDayReadsAsFiveDaysAgoAndTheNextLocalDayRefillsAgain) {
    EXPECT_EQ(DBHelper::GetDungeonActiveDay(), today().AddDays(-5));
    ASSERT_TRUE(DBHelper::CheckNewDayDungeon());
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::BossRaid), 2) << "the first opening fills every mode";
    gameData->data->SetDungeonKey(GameMode::BossRaid, 0);
    // The UTC date has turned from 10 to 11 March by now while the local date has not, so a check
    // by UTC would refill too early here.
    clock->advance(TimeSpan(22, 30, 0));  // 23:30 local, 21:30 UTC
    EXPECT_FALSE(DBHelper::CheckNewDayDungeon());
    clock->advance(TimeSpan(0, 31, 0));  // 00:01 local on 12 March, 22:01 UTC of 11 March
    EXPECT_TRUE(DBHelper::CheckNewDayDungeon());
    EXPECT_EQ(gameData->data->GetDungeonKey(GameMode::BossRaid), 2);
}

// Each mode goes from 2 to 1, from 1 to 0, and then spends once more at 0. Reaching 0 schedules
// the mode's own notice 1440 minutes ahead, and so does the attempt at 0.
TEST_F(DungeonKeysTest, SpendingTheLastKeySchedulesTheModesNoticeADayAheadAndTheCountStopsAtZero) {
    struct Case {
        GameMode mode;
        int32_t noticeId;
    };
    const Case cases[] = {{GameMode::BossRaid, 1020},
                          {GameMode::GoldRush, 1021},
                          {GameMode::DungeonChallengeBalrog, 1022},
                          {GameMode::DungeonRescueOperation, 1023},
                          {GameMode::TyrantDragon, 1024},
                          {GameMode::FallenWarrior, 1025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode));
        resetNotices();
        gameData->data->SetDungeonKey(c.mode, 2);
        DungeonUtils::UseDungeonKey(c.mode, gameData);
        EXPECT_EQ(gameData->data->GetDungeonKey(c.mode), 1);
        EXPECT_TRUE(platform::localNotificationsStandIn().pending().empty()) << "2 to 1 schedules nothing";

        // Passing null spends from the cached account data. The count read through gameData falls
        // to 0, which shows that both are the same object.
        DungeonUtils::UseDungeonKey(c.mode, nullptr);  // the cached game data
        EXPECT_EQ(gameData->data->GetDungeonKey(c.mode), 0);
        ASSERT_TRUE(minutesUntil(c.noticeId));
        EXPECT_DOUBLE_EQ(*minutesUntil(c.noticeId), 1440);

        // The notice from the previous spend is cleared, so the one found below can only come from
        // spending at 0.
        resetNotices();
        DungeonUtils::UseDungeonKey(c.mode, gameData);
        EXPECT_EQ(gameData->data->GetDungeonKey(c.mode), 0) << "never below 0";
        ASSERT_TRUE(minutesUntil(c.noticeId));
        EXPECT_DOUBLE_EQ(*minutesUntil(c.noticeId), 1440);
    }
    // StoryMode goes from 1 to 0 as well, the step that schedules a notice for the modes above,
    // yet nothing may be pending afterwards.
    resetNotices();
    gameData->data->SetDungeonKey(GameMode::StoryMode, 1);
    DungeonUtils::UseDungeonKey(GameMode::StoryMode, gameData);
    EXPECT_TRUE(platform::localNotificationsStandIn().pending().empty()) << "a mode without a notice";
}

TEST_F(DungeonKeysTest, ModesWithoutARowTakeTheDefaultsAndRowsMatchTheirNameExactly) {
    // Saving an empty list replaces the rows from SetUp, so the values below are the fallbacks: 2
    // daily keys, level 1 and time 0.
    DBHelper::SaveConfigs(RecordList<DBDungeon>{});
    EXPECT_EQ(DBHelper::GetDungeonDailyKey(GameMode::BossRaid), 2);
    EXPECT_EQ(DBHelper::GetDungeonMaxLevel(GameMode::BossRaid), 1);
    EXPECT_FLOAT_EQ(DBHelper::GetDungeonTime(GameMode::BossRaid), 0);
    EXPECT_FLOAT_EQ(DBHelper::GetBossRaidTime(), 0);
    EXPECT_FLOAT_EQ(DBHelper::GetGoldRushTime(), 0);
    EXPECT_EQ(DBHelper::GetBossRaidMaxLevel(), 1);
    // Gold Rush reads 172 even without a row, while the other modes fall back to 1.
    EXPECT_EQ(DBHelper::GetGoldRushMaxLevel(), 172);

    auto row = std::make_shared<DBDungeon>();
    row->id = 7;
    row->name_code = "GoldRush";
    row->max_level = 12;
    DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
    // The lookup is case-sensitive: "GoldRush" finds the row with id 7 and "goldrush" finds
    // nothing. A lookup without a name also comes back empty.
    ASSERT_TRUE(DBHelper::GetDBDungeon(std::string("GoldRush")));
    EXPECT_EQ(DBHelper::GetDBDungeon(std::string("GoldRush"))->id, 7);
    EXPECT_FALSE(DBHelper::GetDBDungeon(std::string("goldrush")));
    EXPECT_FALSE(DBHelper::GetDBDungeon(std::nullopt));
}

}  // namespace
