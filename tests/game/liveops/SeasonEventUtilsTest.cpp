// Covers the season-event quest points: counted and reported only while the event runs, and held within
// the int range.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventUtils.h"
#include "game/services/SentAnalytics.h"

namespace {

// The tests send points through SeasonEventUtils and look at two results: the points in the
// player's season record and the analytics events that were sent. The event's dates decide whether
// either one changes.
class SeasonEventUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
        // Cleared last, so that whatever was sent while the player was set up is not counted in a
        // test.
        sentanalytics::Clear();
    }

    static void seasonEventUtilsEvent(const char* start, const char* end) {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->event_name = "Summer";
        event->start_date = start;
        event->end_date = end;
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }
    // Reads the stored progress back, so a test sees what was kept and not only what was reported.
    static int32_t openedChests() {
        return DBHelper::GetSeasonEventData(false)->GetQuestPoint(SeasonEventQuestType::OpenChest);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SeasonEventUtilsTest, PointsCountOnlyWhileTheEventRuns) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int32_t counted;
    } cases[] = {
        {"running (the test clock reads 2024-03-05)", "2024-03-01", "2024-03-20 23:59:59", 3},
        {"not started", "2024-03-10", "2024-03-20", 0},
        {"ended", "2024-02-01", "2024-03-01", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seasonEventUtilsEvent(c.start, c.end);
        // The cases share one event code, so a change of row alone would not clear the 3 points
        // left by the first case. Passing true gives a fresh state, which lets the later cases
        // expect 0.
        DBHelper::GetSeasonEventData(true);
        sentanalytics::Clear();
        SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::OpenChest, 3);
        EXPECT_EQ(openedChests(), c.counted);
        const auto events = sentanalytics::Events();
        // Points that are not counted are not reported either. The size is asserted because the
        // checks below index the first event.
        ASSERT_EQ(events.size(), c.counted > 0 ? 1u : 0u);
        if (c.counted == 0) continue;
        EXPECT_EQ(events[0].name, "season_event_add_score");
        EXPECT_EQ(sentanalytics::Param(events[0], "season"), "Summer");
        EXPECT_EQ(sentanalytics::Param(events[0], "quest_type"), "OpenChest");
        // Days are counted from 0 on the start date, so 5 March is day 4 of an event that began on
        // 1 March.
        EXPECT_EQ(sentanalytics::Param(events[0], "current_day"), "4");
        EXPECT_EQ(sentanalytics::Param(events[0], "score"), "3");
        EXPECT_EQ(sentanalytics::Param(events[0], "current_score"), "3");
    }
}

TEST_F(SeasonEventUtilsTest, PointsStopAtTheIntLimit) {
    seasonEventUtilsEvent("2024-03-01", "2024-03-20 23:59:59");
    // One below the limit leaves room for a single point. Adding 10 in plain int arithmetic would
    // overflow, so the sum has to be held at 2147483647.
    DBHelper::GetSeasonEventData(false)->UpdateQuestPoint(SeasonEventQuestType::OpenChest,
                                                          std::numeric_limits<int32_t>::max() - 1);
    SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::OpenChest, 10);
    EXPECT_EQ(openedChests(), std::numeric_limits<int32_t>::max());
}

}  // namespace
