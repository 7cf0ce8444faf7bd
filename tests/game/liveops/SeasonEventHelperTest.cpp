// The season-event state the facade hands out, and its token balance.
#include <gtest/gtest.h>

#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"

namespace {

// Each test works on the guest that makeGuest returns. The shared pointer lets it write the record
// directly and then read the balance back through DBHelper.
class SeasonEventHelperTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SeasonEventHelperTest, TokensBelongToTheRunningSeasonEvent) {
    gameData->data->season_event_data->season_event_token = 12;
    EXPECT_EQ(DBHelper::GetUserEventToken(), 12);
    // A new season event starts from no tokens; the same event keeps them.
    auto event = std::make_shared<DBSeasonEventConfig>();
    event->id = 1;
    event->event_code = "spring";
    event->start_date = "2024-03-01";
    event->end_date = "2024-03-20";
    // The saved row's code differs from the one in the record, so the next balance read drops the
    // 12 tokens. A last_day_login of -1 means no login day has been counted for the new event.
    DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    EXPECT_EQ(DBHelper::GetUserEventToken(), 0);
    EXPECT_EQ(gameData->data->season_event_data->event_code, "spring");
    EXPECT_EQ(gameData->data->season_event_data->last_day_login, -1);
    gameData->data->season_event_data->season_event_token = 5;
    EXPECT_EQ(DBHelper::GetUserEventToken(), 5);
    // Even a missing state must not break the getter: it reports 0 and leaves a new state object
    // behind.
    gameData->data->season_event_data = nullptr;
    EXPECT_EQ(DBHelper::GetUserEventToken(), 0);
    EXPECT_TRUE(gameData->data->season_event_data);
}

}  // namespace
