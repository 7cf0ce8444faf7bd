// Covers the daily-event helpers: the daily plays of each mode from their own sources, the refill on a new
// local day to each mode's dungeon keys, and the start and end events with their values as texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/time/Clock.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/DailyEventUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"

namespace {

// Both dungeon helpers and the play counters work on the store behind DBHelper, so a test sets up
// its rows first, then spends the plays and asks the mode helpers what they make of it.
class DailyEventUtilsTest : public gamerules::GameRulesTest {
protected:
    static void storeDungeon(const char* mode, int32_t dailyKey) {
        auto row = std::make_shared<DBDungeon>();
        row->id = 1;
        row->name_code = mode;
        row->daily_key = dailyKey;
        DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
    }
    // Saves both rows in one call because a second storeDungeon call would leave the first mode
    // without its row. The ids follow the list size, so GoldRush gets 1 and BossRaid gets 2.
    static void storeDungeons(int32_t goldRushKeys, int32_t bossRaidKeys) {
        RecordList<DBDungeon> rows;
        for (const auto& [mode, keys] :
             {std::pair{"GoldRush", goldRushKeys}, std::pair{"BossRaid", bossRaidKeys}}) {
            auto row = std::make_shared<DBDungeon>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->name_code = mode;
            row->daily_key = keys;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    // Zeroes both counters so that a later non-zero reading can come from nothing but a refill.
    static void usePlays() {
        auto gameData = DBHelper::GetGameData();
        gameData->data->gold_mine_play_time = 0;
        gameData->data->boss_raid_play_time = 0;
        DBHelper::SaveGameData(gameData, false);
    }
    // The gold mine comes first and the boss raid second, the same order as the arguments of
    // storeDungeons, so storeDungeons(3, 4) is matched by std::pair(3, 4).
    static std::pair<int32_t, int32_t> playsLeft() {
        const auto gameData = DBHelper::GetGameData();
        return {gameData->data->gold_mine_play_time, gameData->data->boss_raid_play_time};
    }
};

TEST_F(DailyEventUtilsTest, DailyPlaysComeFromEachModesOwnSource) {
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 2) << "no configuration";
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 2) << "no dungeon row";

    // The two sources get different numbers, 4 and 3, so a helper reading the other mode's source
    // would show.
    setConfig({{"gold_mine_daily_play", "4"}});
    storeDungeon("BossRaid", 3);
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 4);
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 3);

    // This row reuses id 1 and takes the place of the BossRaid row, which sends the boss raid back
    // to its fallback of 2.
    storeDungeon("GoldRush", 7);
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 4) << "the gold mine's plays are not its dungeon keys";
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 2) << "only the boss-raid row counts";
}

TEST_F(DailyEventUtilsTest, ANewLocalDayRefillsEachModeToItsDungeonKeys) {
    makeGuest();
    // The 5 matches neither dungeon key, so a refill taken from the configuration would be told
    // apart from the expected 3 and 4.
    setConfig({{"gold_mine_daily_play", "5"}});
    storeDungeons(3, 4);
    usePlays();

    // Nothing stored counts as five days ago.
    EXPECT_TRUE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_TRUE(BossRaidUtils::CheckBossRaidTime());
    EXPECT_EQ(playsLeft(), std::pair(3, 4)) << "the dungeon rows' daily keys, not \"gold_mine_daily_play\"";
    // A successful check also stores the current local date without its time, and that is what
    // makes a second check on the same day answer false.
    EXPECT_EQ(GoldMineUtils::GetGoldMineTime(), engine::Clock::Now().Date());
    EXPECT_EQ(BossRaidUtils::GetBossRaidTime(), engine::Clock::Now().Date());
    EXPECT_EQ(UserData::GetDataString(GoldMineUtils::gold_mine_time, ""),
              UserData::GetDataString(BossRaidUtils::boss_raid_time, ""));

    // Later the same day: nothing.
    usePlays();
    // Stops exactly one hour before local midnight: the remaining seconds less 3600 are skipped,
    // so both time-left helpers must report 3600.
    clock->advanceSeconds(GameUtils::GetTimeRemainToNextDay() - 3600);
    EXPECT_FALSE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_FALSE(BossRaidUtils::CheckBossRaidTime());
    EXPECT_EQ(playsLeft(), std::pair(0, 0));
    EXPECT_DOUBLE_EQ(GoldMineUtils::GetGoldMineTimeLeft(), 3600);
    EXPECT_DOUBLE_EQ(BossRaidUtils::GetBossRaidTimeLeft(), 3600);

    // Past midnight; a clock set back before the stored day refills nothing until it passes that day.
    clock->advanceSeconds(3600);
    // The clock now stands exactly on midnight, and the first moment of the day already counts as
    // new.
    EXPECT_TRUE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_TRUE(BossRaidUtils::CheckBossRaidTime());
    EXPECT_EQ(playsLeft(), std::pair(3, 4));
    usePlays();
    clock->advanceSeconds(-3 * 86400);
    EXPECT_FALSE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_FALSE(BossRaidUtils::CheckBossRaidTime());
    EXPECT_EQ(playsLeft(), std::pair(0, 0));
    // Three days back and four forward end one day after the stored date, the first moment at
    // which a refill is due again.
    clock->advanceSeconds(4 * 86400);
    EXPECT_TRUE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_TRUE(BossRaidUtils::CheckBossRaidTime());
    EXPECT_EQ(playsLeft(), std::pair(3, 4));
}

TEST_F(DailyEventUtilsTest, TheStartOfARunIsSentWithTextValuesOnly) {
    sentanalytics::Clear();
    DailyEventUtils::LogTrackStartEvent(GameMode::BossRaid, "ruby", 2, 2, 2);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "daily_event_start");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"event_type", "BossRaid"}, {"start_by", "ruby"},       {"start_count", "2"},
        {"max_count", "2"},         {"total_start_count", "2"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(sentanalytics::Param(sent[0], name), value) << name;
    // Looks at the held type itself, since a count sent as a number could still look right once
    // read as text.
    for (const auto& parameter : sent[0].parameters)
        EXPECT_TRUE(std::holds_alternative<std::string>(parameter.value)) << parameter.name;
    // The completion type belongs to the end event; "<unset>" is the answer for a parameter that
    // was not sent.
    EXPECT_EQ(sentanalytics::Param(sent[0], "complete_type"), "<unset>");
}

TEST_F(DailyEventUtilsTest, TheEndOfARunIsSentWithItsCountsAsTexts) {
    sentanalytics::Clear();
    // The limit of 2 differs from both counts of 1, so a limit swapped with a count would be
    // noticed.
    DailyEventUtils::LogTrackEndDailyEvent(GameMode::GoldRush, "ruby", 1, 2, 1, "lose");
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "daily_event_end");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"event_type", "GoldRush"}, {"start_by", "ruby"},       {"start_count", "1"},
        {"max_count", "2"},         {"total_start_count", "1"}, {"complete_type", "lose"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(sentanalytics::Param(sent[0], name), value) << name;
    // Checks presence alone, because no particular chapter text is set up here.
    EXPECT_NE(sentanalytics::Param(sent[0], "world_level_chapter"), "<unset>");
}

}  // namespace
