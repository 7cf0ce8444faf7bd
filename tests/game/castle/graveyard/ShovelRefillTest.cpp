// Covers the graveyard's shovel refill on a fixed clock (the maximum and the interval research sets, whole
// intervals from the stored time, a new record, a clock set back, an interval of 0, a damaged stored time,
// counts above the maximum, the minutes until full) and the daily reset of the tools' ad counts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/player/UserData.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// A stat model whose research totals are the given values.
HeroMainStatModel shovelRefillStats(double limit, double chargeSpeed) {
    // Only these two totals are written; the rest of the model stays as constructed.
    HeroMainStatModel stats;
    stats.graveyard_shovel_limit_total->value = limit;
    stats.graveyard_shovel_charge_spd_total->value = chargeSpeed;
    return stats;
}

// Each test starts from a guest account holding no shovels, with no refill time stored. A test
// that needs a known start calls storeTime first; otherwise the first refill treats the record as
// new.
class ShovelRefillTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The guest comes first because progress() dereferences gameData.
        gameData = makeGuest();
        progress().graveyard_shovel = 0;
    }

    // Goes through gameData on each call, so a test that reloads the database and reassigns
    // gameData reads the reloaded record from then on.
    DBUserProperty& progress() { return *gameData->data; }
    // The fallback is no date, so a missing key can be told apart from a stored time.
    static std::string storedText() {
        return DBHelper::GetUserProperty(CastleGraveyardUtils::LAST_GRAVEYARD_SHOVEL_TIME, "<unset>");
    }
    // Parses the stored text afresh, so the expectations check what was written and not a value
    // kept in memory.
    static std::optional<DateTime> storedTime() { return DateTime::Parse(storedText()); }
    // Uses the game's own writer, so the refill reads back the format it stores itself.
    static void storeTime(DateTime time) { CastleGraveyardUtils::SaveLastGraveyardShovelTime(time); }
    // The clock stands still until a test moves it. Two calls in a row give the same instant,
    // which the exact comparisons below depend on.
    static DateTime now() { return engine::Clock::Now(); }

    // The baseline of most tests: a maximum of 60 and an interval of 480 s.
    HeroMainStatModel noResearch = shovelRefillStats(0, 0);
    std::shared_ptr<DBGameData> gameData;
};

// The limit bonus loses its fraction before it is added to 60, and the charge speed takes a share
// off the 480 s.
TEST_F(ShovelRefillTest, ResearchRaisesTheMaximumAndShortensTheIntervalInSinglePrecision) {
    EXPECT_EQ(CastleGraveyardUtils::GetMaxShovelCount(&noResearch), 60);
    EXPECT_EQ(CastleGraveyardUtils::GetShovelRechargeSeconds(&noResearch), 480);
    // Examples: 12.9 adds 12, giving 72, and -3.5 adds -3, giving 57. A speed of 0.25 leaves 480 x
    // 0.75 = 360 s. Speeds of 1 and more stop at 0 s, and a negative one does not lengthen the
    // interval. A huge limit is held at INT32_MAX and NaN counts as no bonus, since converting
    // either to an integer directly would be undefined.
    struct Case {
        double limit, chargeSpeed;
        int32_t maximum, seconds;
    } cases[] = {
        {12.9, 0.25, 72, 360},
        {-3.5, 0, 57, 480},
        // 1 - 0.1f is 0.9f, and 480 x 0.9f rounds to 432 in single precision (431.99... in double).
        {0, static_cast<double>(0.1f), 60, 432},
        {0, 1, 60, 0},
        {0, 1.5, 60, 0},
        {0, -0.5, 60, 480},
        {1e12, 0, INT32_MAX, 480},
        {std::nan(""), std::nan(""), 60, 480},
    };
    for (const Case& c : cases) {
        // Several rows share the limit 0, so the speed is traced too; together they identify the
        // failing row.
        SCOPED_TRACE(c.limit);
        SCOPED_TRACE(c.chargeSpeed);
        const HeroMainStatModel stats = shovelRefillStats(c.limit, c.chargeSpeed);
        EXPECT_EQ(CastleGraveyardUtils::GetMaxShovelCount(&stats), c.maximum);
        EXPECT_EQ(CastleGraveyardUtils::GetShovelRechargeSeconds(&stats), c.seconds);
    }
    // The configured value replaces the 480 s base.
    setConfig({{"graveyard_shovel_time", "300"}});
    EXPECT_EQ(CastleGraveyardUtils::GetShovelRechargeSeconds(&noResearch), 300);
    // Text that is no number falls back to 480, neither to 0 nor to the 300 set just before.
    setConfig({{"graveyard_shovel_time", "soon"}});
    EXPECT_EQ(CastleGraveyardUtils::GetShovelRechargeSeconds(&noResearch), 480);
}

// Calls without an argument take the bonuses from the game's own stats, so research rows, stats
// and researched levels all have to be in place.
TEST_F(ShovelRefillTest, WithoutAModelTheRunningGamesResearchCounts) {
    DBHelper::SaveConfigs(RecordList<DBResearch>{});
    auto limit = std::make_shared<DBResearch>();
    limit->id = 1;
    limit->type = "ShovelBox";
    limit->boost = "ShovelLimit";
    limit->level = 1;
    limit->value = 5;
    // A separate copy of the first row: level 1 carries over, and the fields that differ are
    // overwritten without touching the original.
    auto speed = std::make_shared<DBResearch>(*limit);
    speed->id = 2;
    speed->type = "ShovelStorage";
    speed->boost = "ShovelChargeSpeed";
    speed->value = 0.5f;
    DBHelper::SaveConfigs(RecordList<DBResearch>{limit, speed});
    stats().InitMainStatModel();
    stats().LoadStatConfig();
    // The levels are set after the stats were loaded and still count in the results below.
    progress().SetResearchLevel("ShovelBox", 1);
    progress().SetResearchLevel("ShovelStorage", 1);
    // 60 + 5 shovels, and 480 s x (1 - 0.5) = 240 s.
    EXPECT_EQ(CastleGraveyardUtils::GetMaxShovelCount(), 65);
    EXPECT_EQ(CastleGraveyardUtils::GetShovelRechargeSeconds(), 240);
}

// Without a stored time the refill counts from 100 days ago, which is enough to fill up from 0.
TEST_F(ShovelRefillTest, ANewRecordFillsUpAndKeepsItsUnfinishedInterval) {
    // 7 s does not divide 100 days evenly, so a remainder is left to check. The default 480 s
    // would fit exactly 18,000 times and hide a lost remainder.
    setConfig({{"graveyard_shovel_time", "7"}});
    EXPECT_EQ(storedText(), "<unset>");
    ASSERT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 60);
    // 100 days are 8,640,000 s: 1,234,285 whole intervals of 7 s, and 5 s of the next have run.
    const DateTime start = now().AddDays(-100);
    ASSERT_TRUE(storedTime());
    EXPECT_EQ(*storedTime(), start.AddSeconds(1234285.0 * 7));
    // The same instant seen from the other end: 1,234,285 x 7 = 8,639,995 s, which is 5 s short of
    // 100 days.
    EXPECT_EQ(*storedTime(), now().AddSeconds(-5));
    EXPECT_EQ(storedText(), now().AddSeconds(-5).ToIsoText()) << "ISO 8601 local time with its offset";

    // Both reach the database file.
    DBHelper::ForceSaveGameData();
    openDatabase();
    // Fetched again so that progress() reads the reloaded record and not the object filled above.
    gameData = DBHelper::GetGameData();
    EXPECT_EQ(progress().graveyard_shovel, 60);
    EXPECT_EQ(storedTime(), now().AddSeconds(-5));
}

TEST_F(ShovelRefillTest, WholeIntervalsRefillFromTheStoredTime) {
    progress().graveyard_shovel = 10;
    // 1000 s hold two whole intervals (960 s) and 40 s of a third, so 10 shovels become 12.
    storeTime(now().AddSeconds(-1000));
    ASSERT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 12);
    EXPECT_EQ(storedTime(), now().AddSeconds(-40)) << "moved by 960 s, not to now";
    // (48 x 480 - 40) s = 383.3 minutes.
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 383);

    // A second call at the same instant adds nothing, because the first one moved the stored time
    // past the intervals it paid out.
    EXPECT_FALSE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch)) << "40 s of 480";
    // 40 + 439 = 479 s, one second short of an interval.
    clock->advanceSeconds(439);
    EXPECT_FALSE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    // Exactly 480 s counts as a whole interval and leaves no remainder.
    clock->advanceSeconds(1);
    EXPECT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 13);
    EXPECT_EQ(storedTime(), now());

    // Capped at the maximum; the interval clock runs on while full.
    progress().graveyard_shovel = 59;
    // Three intervals have passed but there is room for one shovel. The stored time still moves by
    // all three, leaving 100 s, so the surplus is not saved up for later.
    clock->advanceSeconds(3 * 480 + 100);
    EXPECT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 60);
    EXPECT_EQ(storedTime(), now().AddSeconds(-100));
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 0);

    // The same instant written in UTC reads the same.
    DBHelper::SetUserProperty(CastleGraveyardUtils::LAST_GRAVEYARD_SHOVEL_TIME,
                              now().AddSeconds(-100).ToUniversalTime().ToIsoText());
    EXPECT_EQ(CastleGraveyardUtils::GetLastGraveyardShovelTime(), now().AddSeconds(-100));

    // A time zone change of the device does not move the stored instant.
    storeTime(now().AddSeconds(-100));
    // The text was written under the old offset and is compared with a now() under the new one, so
    // the match is one of instants, not of wall clock readings.
    engine::TimeZone::SetFixedOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(CastleGraveyardUtils::GetLastGraveyardShovelTime(), now().AddSeconds(-100));
}

TEST_F(ShovelRefillTest, NothingRefillsBackwardsWithoutAnIntervalOrFromADamagedTime) {
    progress().graveyard_shovel = 3;
    const DateTime stored = now();
    storeTime(stored);

    // The clock set back: nothing until it passes the stored time again.
    clock->advanceSeconds(-3600);
    // The elapsed time is negative here; the count and the stored time must both stay as they are.
    EXPECT_FALSE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 3);
    EXPECT_EQ(storedTime(), stored);
    // The clock is set in UTC, hence the conversion. It lands one interval after the stored time,
    // so the hour set back neither costs nor gives a shovel.
    clock->setUtcNow(stored.ToUniversalTime().AddSeconds(480));
    EXPECT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 4);

    // An interval of 0: nothing, ever, and nothing divides by it.
    const HeroMainStatModel instant = shovelRefillStats(0, 1);
    // Ten days back, so that any positive interval of ordinary length would have refilled
    // something.
    storeTime(now().AddDays(-10));
    const std::string before = storedText();
    EXPECT_FALSE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&instant));
    EXPECT_EQ(progress().graveyard_shovel, 4);
    EXPECT_EQ(storedText(), before);
    // 0 minutes here does not mean full: 4 of 60 are held, but there is no interval to count with.
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&instant), 0);

    // A stored time that does not read back counts from now: no free refill.
    for (const char* damaged : {"garbage", "05/03/2024 14:00:00", "2024-13-40T99:00:00"}) {
        SCOPED_TRACE(damaged);
        DBHelper::SetUserProperty(CastleGraveyardUtils::LAST_GRAVEYARD_SHOVEL_TIME, damaged);
        EXPECT_FALSE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
        EXPECT_EQ(progress().graveyard_shovel, 4);
        // The call returns false yet replaces the damaged text with the current time.
        EXPECT_EQ(storedTime(), now());
    }
    // The repaired time starts an ordinary interval, which pays out one shovel when it ends.
    clock->advanceSeconds(480);
    EXPECT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
    EXPECT_EQ(progress().graveyard_shovel, 5);
}

// The maximum limits what a refill adds; it does not cut a count that is already higher.
TEST_F(ShovelRefillTest, ShovelsAboveTheMaximumStay) {
    progress().graveyard_shovel = 80;
    storeTime(now().AddDays(-30));
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // 480,000 s are 1000 whole intervals per round.
        clock->advanceSeconds(480.0 * 1000);
        // True says that whole intervals passed and the stored time moved, not that shovels were
        // gained.
        EXPECT_TRUE(CastleGraveyardUtils::CheckLoadGraveyardShovel(&noResearch));
        EXPECT_EQ(progress().graveyard_shovel, 80);
        EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 0);
    }
    EXPECT_EQ(storedTime(), now()) << "30 days are whole intervals: the clock still moved";
    progress().graveyard_shovel = 60;
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 0);
    // One shovel is missing and the stored time equals now, so a full 480 s = 8 minutes remain.
    progress().graveyard_shovel = 59;
    EXPECT_EQ(CastleGraveyardUtils::GetShovelFullTimeInMinutes(&noResearch), 8);
}

// The stored day and today are compared as dates, so the time of day plays no part. A stored day
// in the future resets nothing, which keeps a clock set back from renewing the ad counts.
TEST_F(ShovelRefillTest, TheDailyResetComesWithALaterDateOnly) {
    // The fixed clock reads 14:00 local time.
    const DateTime today = now().Date();
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: nothing stored
        bool resets;
    } cases[] = {
        {"earlier the same day", today.AddHours(0.5).ToIsoText(), false},
        {"today's midnight", today.ToIsoText(), false},
        {"later the same day", today.AddHours(23.9).ToIsoText(), false},
        {"yesterday", today.AddDays(-1).ToIsoText(), true},
        {"tomorrow: the clock was set back", today.AddDays(1).ToIsoText(), false},
        {"a year ahead", today.AddDays(365).ToIsoText(), false},
        {"nothing stored", std::nullopt, true},
        {"unreadable", std::string("not a day"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            UserData::SetDataString(DBHelper::GRAVEYARD_ACTIVE_DAY, *c.stored);
        else
            UserData::ClearKey(DBHelper::GRAVEYARD_ACTIVE_DAY);
        // Set again in each round, so that a reset shows as a change to 0 and zeros from the
        // previous row cannot pass for one.
        progress().SetGraveyardAdsTime("Shovel", 2);
        progress().SetGraveyardAdsTime("TNT", 1);
        EXPECT_EQ(DBHelper::CheckNewDayGraveyard(), c.resets);
        EXPECT_EQ(progress().GetGraveyardAdsTime("Shovel"), c.resets ? 0 : 2);
        EXPECT_EQ(progress().GetGraveyardAdsTime("TNT"), c.resets ? 0 : 1);
        if (c.resets) {
            // A reset also stores today's date, which is why the second call finds nothing to do.
            EXPECT_EQ(DBHelper::GetGraveyardActiveDay(), today);
            EXPECT_FALSE(DBHelper::CheckNewDayGraveyard()) << "once per day";
        }
    }
    UserData::ClearKey(DBHelper::GRAVEYARD_ACTIVE_DAY);
    // A missing day reads as five days ago, an earlier date, so a new record gets its reset.
    EXPECT_EQ(DBHelper::GetGraveyardActiveDay(), today.AddDays(-5));
    DBHelper::SetGraveyardActiveDay();
    EXPECT_EQ(DBHelper::GetGraveyardActiveDay(), today);
    // Local midnight starts the next day.
    clock->advance(TimeSpan(10, 0, 0));
    progress().SetGraveyardAdsTime("Sword", 3);
    EXPECT_TRUE(DBHelper::CheckNewDayGraveyard());
    EXPECT_EQ(progress().GetGraveyardAdsTime("Sword"), 0);
}

}  // namespace
