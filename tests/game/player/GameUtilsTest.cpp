// Covers the shared game rules: story positions, world counts, the tester check, the local day with its
// resets under a fixed clock and zone, rarity tables and the formula wrappers.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/GameUtils.h"
#include "game/services/TrackingCalls.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Gives each test a guest "player-7" and keeps its game data record. The rules under test read
// that same record, so fields set here take effect without a save.
class GameUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        // The base has to come first, since the guest is created in the database that it sets up.
        GameRulesTest::SetUp();
        gameData = makeGuest("player-7");
    }

    // The position is the chapter the player has reached, not the last one finished: the chapters
    // before it count as cleared, and the chapter itself does not.
    void standAt(int32_t world, int32_t level, int32_t chapter) {
        gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(world, level, chapter);
    }

    std::shared_ptr<DBGameData> gameData;
};

// The result is the second position's order key minus the first's, so a positive number means that
// the second comes later. A world is worth 100, a level 10 and a chapter 1: (1,1,10) gives 120 and
// (1,2,1) gives 121, a difference of 1 across the level boundary. Worlds 1 and 3 are 200 apart.
TEST_F(GameUtilsTest, StoryPositionsCompareByTheirOrderKey) {
    EXPECT_EQ(GameUtils::CompareStoryModeChapter(1, 1, 10, 1, 2, 1), 1);
    EXPECT_EQ(GameUtils::CompareStoryModeChapter(1, 2, 1, 1, 1, 10), -1);
    EXPECT_EQ(GameUtils::CompareStoryModeChapter(2, 5, 9, 2, 5, 9), 0);
    EXPECT_EQ(GameUtils::CompareStoryModeChapter(1, 1, 1, 3, 1, 1), 200);

    // Standing at 121 clears what lies below it: (1,1,10) with 120 is cleared, (1,2,1) itself is
    // not.
    standAt(1, 2, 1);
    EXPECT_TRUE(GameUtils::IsClearStoryModeChapter(1, 1, 10));
    EXPECT_FALSE(GameUtils::IsClearStoryModeChapter(1, 2, 1));
    EXPECT_FALSE(GameUtils::IsClearStoryModeChapter(1, 2, 2));

    // Unlike clearing, trying includes the position itself: with 259 stored, (2,5,9) counts as
    // tried and (2,5,10) with 260 does not. (1,9,10) has the key 200 and is below it although its
    // level number is higher.
    gameData->data->try_story_mode_chapter = StoryModeChapterData::Make(2, 5, 9);
    EXPECT_TRUE(GameUtils::IsTryStoryModeChapter(2, 5, 9));
    EXPECT_TRUE(GameUtils::IsTryStoryModeChapter(1, 9, 10));
    EXPECT_FALSE(GameUtils::IsTryStoryModeChapter(2, 5, 10));

    // The best level is compared strictly: 4 means that 3 is cleared and 4 is not. An unplayed
    // dungeon reads 1, so its level 1 is open as well.
    gameData->data->SetDungeonBestLevel(GameMode::BossRaid, 4);
    EXPECT_TRUE(GameUtils::IsClearDungeonModeChapter(GameMode::BossRaid, 3));
    EXPECT_FALSE(GameUtils::IsClearDungeonModeChapter(GameMode::BossRaid, 4));
    EXPECT_FALSE(
        GameUtils::IsClearDungeonModeChapter(GameMode::GoldRush, 1));  // best level 1 when never played
}

TEST_F(GameUtilsTest, WorldCountsAndChapterNames) {
    EXPECT_EQ(GameUtils::GetMaxWorldAvail(), 25);
    EXPECT_EQ(GameUtils::GetMaxChallengeAvail(), 75);
    // A configured 40 does not raise the world count above the built-in 25, but the challenge
    // count is three per configured world, 40 * 3 = 120. A smaller value such as 10 does lower the
    // worlds.
    setConfig({{"max_world", "40"}});
    EXPECT_EQ(GameUtils::GetMaxWorldAvail(), 25);
    EXPECT_EQ(GameUtils::GetMaxChallengeAvail(), 120);
    setConfig({{"max_world", "10"}});
    EXPECT_EQ(GameUtils::GetMaxWorldAvail(), 10);
    // Three times two billion is beyond 32 bits, so the result has to stop at the largest integer
    // instead of wrapping to some other number.
    setConfig({{"max_world", "2000000000"}});
    EXPECT_EQ(GameUtils::GetMaxChallengeAvail(), std::numeric_limits<int32_t>::max());

    // Without localised texts the title is the member name, or the number past the named worlds.
    EXPECT_EQ(GameUtils::GetStoryModeChapterName(1, 2, 3), "Normal 2 - 3");
    EXPECT_EQ(GameUtils::GetStoryModeChapterName(6, 1, 10), "Hell3 1 - 10");
    EXPECT_EQ(GameUtils::GetStoryModeChapterName(9, 1, 1), "9 1 - 1");
}

TEST_F(GameUtilsTest, TestersAreListedByPlayerIdNeverByName) {
    EXPECT_FALSE(GameUtils::IsTester());
    auto player = DBHelper::GetPlayer();
    ASSERT_TRUE(player);
    // The player names themselves after an entry of the list used below, which must not make them
    // a tester.
    player->username = "tester2";
    DBHelper::SavePlayer(player);

    // The list is split at commas and the entries are not trimmed, so " player-7" with its leading
    // space does not match. The last row holds a longer and a shorter relative of the id and rules
    // out prefix and substring matches.
    struct Case {
        const char* list;
        bool tester;
    } cases[] = {
        {"", false},
        {"tester1,tester2", false},  // the player's chosen name
        {"someone,player-7", true},
        {"player-7", true},
        {"someone, player-7", false},  // entries are compared exactly
        {"player-77,player", false},
    };
    for (const auto& c : cases) {
        platform::remoteConfigStandIn().activate({{"list_tester", c.list}});
        EXPECT_EQ(GameUtils::IsTester(), c.tester) << c.list;
        // The fallback is the opposite of the expected answer, so a hook that nobody has connected
        // fails in each row instead of passing by chance.
        EXPECT_EQ(TrackingCalls::PlayerIsTester.callOr(!c.tester), c.tester)
            << "what tracking asks, " << c.list;
    }
}

TEST_F(GameUtilsTest, TestBuildsAlsoCountTheTesterFlag) {
    gameData->data->is_tester = 1;
    // The expectation comes from the build constant, so the test holds in both kinds of build: the
    // flag counts in a test build and is ignored in a release build.
    EXPECT_EQ(GameUtils::IsTester(), !Constants::IS_RELEASE_BUILD);
    gameData->data->is_tester = 0;
    // With the flag cleared and no player stored, the check has to answer no without a player
    // record to read from.
    DBHelper::SavePlayer(nullptr);
    EXPECT_FALSE(GameUtils::IsTester());
}

TEST_F(GameUtilsTest, ANewDayIsSeenOncePerLocalDay) {
    // 22:30 UTC on 5 March is 00:30 on 6 March at UTC+2.
    clock->setUtcNow(DateTime(2024, 3, 5, 22, 30, 0, 0, DateTimeKind::Utc));
    gameData->data->SetDungeonAdsTime(GameMode::BossRaid, 2);
    gameData->data->SetSummonAdsTime("gear", 3);

    // At 00:30 local on 6 March there is no marker, so a new day is reported, the marker is set to
    // local midnight in month/day/year order, and the counters 2 and 3 fall to 0.
    EXPECT_TRUE(GameUtils::CheckNewDay());  // a first run has no marker
    EXPECT_EQ(DBHelper::GetUserProperty("daily_time", ""), "03/06/2024 00:00:00");
    EXPECT_EQ(gameData->data->GetDungeonAdsTime(GameMode::BossRaid), 0);
    EXPECT_EQ(gameData->data->GetSummonAdsTime("gear"), 0);

    // Set to 1 again so that a reset on a call that reports no new day would be noticed.
    gameData->data->SetDungeonAdsTime(GameMode::BossRaid, 1);
    clock->advance(engine::TimeSpan::FromHours(23));  // 23:30 local, still 6 March
    EXPECT_FALSE(GameUtils::CheckNewDay());
    EXPECT_EQ(gameData->data->GetDungeonAdsTime(GameMode::BossRaid), 1);

    clock->advance(engine::TimeSpan::FromMinutes(30));  // local midnight
    // 00:30 plus 23 hours plus 30 minutes is exactly 00:00 on 7 March, and midnight itself already
    // belongs to the new day. The call moves the marker, which is why the same question right
    // after it gets a no.
    EXPECT_TRUE(GameUtils::CheckNewDay());
    EXPECT_FALSE(GameUtils::CheckNewDay());
    EXPECT_EQ(GameUtils::GetDailyTime(), DateTime(2024, 3, 7));

    // The marker is saved with the game data.
    ASSERT_TRUE(DBHelper::PersitGameData());
    openDatabase();
    // The marker now comes from the reopened database; had it been lost, this call would take the
    // run for a first one and return true.
    EXPECT_FALSE(GameUtils::CheckNewDay());
}

TEST_F(GameUtilsTest, AnUnreadableMarkerCountsAsUnset) {
    clock->setUtcNow(DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Utc));
    // The marker has to match the full format: a month of 13 fails, and so does a correct date
    // without its time part. An unreadable marker reads as five days before the current local day,
    // here 29 February for 5 March, which lies in the past and so lets the next check see a new
    // day.
    for (const char* marker : {"", "yesterday", "13/40/2024 00:00:00", "03/05/2024"}) {
        DBHelper::SetUserProperty("daily_time", marker);
        EXPECT_EQ(GameUtils::GetDailyTime(), DateTime(2024, 2, 29)) << marker;
    }
    DBHelper::SetUserProperty("daily_time", "03/05/2024 00:00:00");
    // 12:00 UTC is 14:00 local on 5 March, the day of this well-formed marker, so nothing is due.
    EXPECT_FALSE(GameUtils::CheckNewDay());
}

TEST_F(GameUtilsTest, TimeToTheNextLocalMidnight) {
    clock->setUtcNow(DateTime(2024, 3, 5, 21, 0, 0, 0, DateTimeKind::Utc));  // 23:00 local
    // One hour is left at 23:00 local. Counting to midnight UTC would give three hours, or 10800
    // seconds.
    EXPECT_DOUBLE_EQ(GameUtils::GetTimeRemainToNextDay(), 3600);
    EXPECT_DOUBLE_EQ(GameUtils::GetTimeRemainIndayInSeconds(), 3600);
}

// A plain test without the fixture, since the tables need neither a player nor a configuration.
TEST(GameUtilsRarityTest, RarityTables) {
    struct Case {
        int32_t rarity;
        const char* colour;
        const char* shortText;
        const char* letter;
    } cases[] = {
        {0, "FFFFFF", "Com", "F"},  {1, "42FF00", "Unc", "D"},   {2, "00CFFD", "Rare", "C"},
        {3, "FF00DC", "Epic", "B"}, {4, "FFF853", "Legen", "A"}, {5, "42E4AA", "Myth", "S"},
        {6, "FF0003", "Exo", "SS"}, {7, "556a75", "", ""},       {-1, "556a75", "", ""},
    };
    for (const auto& c : cases) {
        // The cast also produces 7 and -1, values outside the known rarities. They must reach the
        // fallback colour and empty texts instead of reading beyond a table.
        const auto rarity = static_cast<ItemRarity>(c.rarity);
        EXPECT_EQ(GameUtils::GetHexColorQuality(rarity), c.colour);
        EXPECT_EQ(GameUtils::GetShortTextQuality(rarity), c.shortText);
        EXPECT_EQ(GameUtils::GetCharTextQuality(rarity), c.letter);
        const engine::Color colour = GameUtils::GetColorOfRarity(rarity);
        const engine::Color expected = GameUtils::GetColorFromHex(c.colour);
        EXPECT_EQ(colour.r, expected.r);
        EXPECT_EQ(colour.b, expected.b);
    }
    // Heroes have a colour of their own for Epic, 205/154/244 instead of the table's FF00DC, while
    // the green of Rare equals that of the table's 00CFFD.
    const engine::Color epicHero = GameUtils::GetColorOfHeroRarity(ItemRarity::Epic);
    EXPECT_FLOAT_EQ(epicHero.r, 205 / 255.0f);
    EXPECT_FLOAT_EQ(epicHero.g, 154 / 255.0f);
    EXPECT_FLOAT_EQ(epicHero.b, 244 / 255.0f);
    EXPECT_FLOAT_EQ(GameUtils::GetColorOfHeroRarity(ItemRarity::Rare).g, 0xCF / 255.0f);
    // Unreadable text gives full red and green, as in white, and not black or an error.
    const engine::Color bad = GameUtils::GetColorFromHex("not a colour");
    EXPECT_EQ(bad.r, 1.0f);
    EXPECT_EQ(bad.g, 1.0f);
}

// No configuration is set, so these numbers pin the built-in formula texts. Changing one of those
// texts changes the game's balance and must change the number here too.
TEST_F(GameUtilsTest, FormulaWrappersWithTheBuiltInTexts) {
    EXPECT_EQ(GameUtils::GetMaxIngameLevel(), 60);
    EXPECT_EQ(GameUtils::GetMinIngameLevel(), 2);
    EXPECT_EQ(GameUtils::CalcNoClearReward(15), 7);
    EXPECT_EQ(GameUtils::CalcBaseNextLevelEXP(), 10.0f);
    EXPECT_EQ(GameUtils::CalcNextLevelAfter2(3), 12.0f);
    EXPECT_EQ(GameUtils::GetInGameEXPToLevelUp(3), 12.0f);
    EXPECT_EQ(GameUtils::CalcStat(100, 1, 1), 100.0f);
    // With both arguments at 1 the base stays 100. Going to 2 multiplies by 1.07 for the first and
    // 1.09 for the second, about 116.63. The product is formed in double and narrowed at the end.
    EXPECT_FLOAT_EQ(GameUtils::CalcStat(100, 2, 2), static_cast<float>(100 * 1.07 * 1.09));
    EXPECT_EQ(GameUtils::CalcStatBossRaid(50, 3), 300.0f);
    EXPECT_EQ(GameUtils::CalcEnemyPowerChallenge(100), 125.0f);
    EXPECT_EQ(GameUtils::CalcBaseGreenEXPDrop(), 1.0f);
    EXPECT_EQ(GameUtils::CalcBaseBigGreenEXPDrop(), 2.0f);
    EXPECT_EQ(GameUtils::CalcBaseBlueEXPDrop(), 5.0f);
    EXPECT_EQ(GameUtils::CalcBaseYellowEXPDrop(), 10.0f);
    EXPECT_EQ(GameUtils::CalcBaseGoldValue(), 1.0f);
    EXPECT_EQ(GameUtils::CalcBasePileOfGoldValue(), 5.0f);
    EXPECT_EQ(GameUtils::CalcBaseBagOfGoldValue(), 10.0f);
    EXPECT_EQ(GameUtils::GetGoldDropRate(), 20.0f);
    EXPECT_EQ(GameUtils::GetGoldDropRate2(), 20.0f);
    EXPECT_EQ(GameUtils::GetGoldDropRate3(), 20.0f);
    EXPECT_EQ(GameUtils::GetMeatDropRate(), 10.0f);
    EXPECT_EQ(GameUtils::GetMagnetDropRate(), 10.0f);
    EXPECT_EQ(GameUtils::GetBombDropRate(), 10.0f);
}

TEST_F(GameUtilsTest, ConfiguredLevelsAreCutTowardZero) {
    setConfig({{"level_ingame_max", "59.9"},
               {"level_ingame_min", "-1.5"},
               {"reward_no_clear_chap", "reward_clear_chap*1e12"}});
    // 59.9 is cut to 59. Below zero, -1.5 goes to -1, where rounding down would give -2. The
    // reward of 15 * 1e12 does not fit 32 bits and is held at the largest integer.
    EXPECT_EQ(GameUtils::GetMaxIngameLevel(), 59);
    EXPECT_EQ(GameUtils::GetMinIngameLevel(), -1);
    EXPECT_EQ(GameUtils::CalcNoClearReward(15), std::numeric_limits<int32_t>::max());
}

TEST_F(GameUtilsTest, ABrokenStatFormulaUsesTheFallbackGrowthAndLogsOnce) {
    // The closing parenthesis is missing, so the text cannot be compiled. The stat function then
    // stays null, and CalcStat has to work without it.
    setConfig({{"calc_stats_func", "base_stat*(level"}});
    engine::log::Capture capture;
    MyUtils::LoadFunc();
    EXPECT_EQ(MyUtils::GetStatsFunc(), nullptr);
    // The fallback multiplies the base by 1.07 and by the level less one: 100 * 1.07 * 2 = 214 at
    // level 3. The last argument adds 9 percent per step above 1, so 3 gives the factor 1.18.
    EXPECT_FLOAT_EQ(GameUtils::CalcStat(100, 3, 1), 2 * 1.07f * 100);
    EXPECT_FLOAT_EQ(GameUtils::CalcStat(100, 3, 3), 2 * 1.07f * 100 * 1.18f);
    // The same broken text is loaded a second time. It must not be reported again, or each load
    // would repeat the message; the count below expects a single line.
    MyUtils::LoadFunc();
    EXPECT_FLOAT_EQ(GameUtils::CalcStat(10, 2, 1), 10.7f);
    int reports = 0;
    for (const auto& line : capture.lines())
        reports += line.find("calc_stats_func") != std::string::npos;
    EXPECT_EQ(reports, 1);

    // A text mended by the next configuration is taken at the next load.
    setConfig({{"calc_stats_func", "base_stat*level"}});
    // The new text takes effect through this load. 10 * 3 = 30 without a 1.07 shows that the
    // fallback is no longer in use.
    MyUtils::LoadFunc();
    EXPECT_EQ(GameUtils::CalcStat(10, 3, 1), 30.0f);
}

}  // namespace
