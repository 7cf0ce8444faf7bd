// Covers the daily-event helpers: the daily plays of each mode from their own sources, and the end-of-run
// event with its values as texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBDungeon.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/DailyEventUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/services/SentAnalytics.h"

namespace {

class DailyEventUtilsTest : public gamerules::GameRulesTest {
protected:
    static void storeDungeon(const char* mode, int32_t dailyKey) {
        auto row = std::make_shared<DBDungeon>();
        row->id = 1;
        row->name_code = mode;
        row->daily_key = dailyKey;
        DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
    }
};

TEST_F(DailyEventUtilsTest, DailyPlaysComeFromEachModesOwnSource) {
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 2) << "no configuration";
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 2) << "no dungeon row";

    setConfig({{"gold_mine_daily_play", "4"}});
    storeDungeon("BossRaid", 3);
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 4);
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 3);

    storeDungeon("GoldRush", 7);
    EXPECT_EQ(GoldMineUtils::GetDailyGoldMinePlay(), 4) << "the gold mine's plays are not its dungeon keys";
    EXPECT_EQ(BossRaidUtils::GetDailyBossRaidPlay(), 2) << "only the boss-raid row counts";
}

TEST_F(DailyEventUtilsTest, TheEndOfARunIsSentWithItsCountsAsTexts) {
    sentanalytics::Clear();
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
    EXPECT_NE(sentanalytics::Param(sent[0], "world_level_chapter"), "<unset>");
}

}  // namespace
