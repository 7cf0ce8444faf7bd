// Covers which battle-pass season runs: enabled rows whose [start, end) holds the current UTC time.
#include <gtest/gtest.h>

#include "game/database/GameRulesFixture.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"

namespace {

class BattlePassUtilsTest : public gamerules::GameRulesTest {
protected:
    static std::shared_ptr<DBBattlePassSeason> season(int32_t number, int32_t show, engine::DateTime start,
                                                      engine::DateTime end) {
        auto row = std::make_shared<DBBattlePassSeason>();
        row->id = number;
        row->season = number;
        row->show = show;
        row->start_date = start;
        row->end_date = end;
        return row;
    }
};

TEST_F(BattlePassUtilsTest, TheFirstEnabledSeasonHoldingNowRuns) {
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(false, 0));
    const engine::DateTime now = engine::Clock::UtcNow();
    DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{
        season(1, 1, now.AddDays(-30), now.AddDays(-1)),  // ended
        season(2, 0, now.AddDays(-1), now.AddDays(20)),   // hidden
        season(3, 1, now, now.AddDays(20)),               // starts now
        season(4, 1, now.AddDays(-2), now.AddDays(5)),
    });
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(true, 3));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(1));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(2));
    EXPECT_TRUE(BattlePassUtils::IsSeasonRunning(4));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(9));
    clock->setUtcNow(now.AddDays(20));  // the end is not part of a season
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(3));
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(false, 0));
}

}  // namespace
