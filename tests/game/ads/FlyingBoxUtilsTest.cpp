// Covers which flying box has priority after a lost boss wave: a kind claimed "flying_box_gap" more times
// today than the other gives way to it.
#include <gtest/gtest.h>

#include "game/ads/FlyingBoxUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"

namespace {

// Writes the day's claim counts into a guest player's record and then asks the priority check
// about one box kind at a time. The check receives only the kind, so it has to reach the counts
// and the gap itself, through the current game data and the config. The counts must therefore be
// in place before a call, except where a test leaves them absent to see them created.
class FlyingBoxUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
    }
    void counts(int32_t gold, int32_t ruby) {
        gameData->data->flying_box_daily_count.emplace();
        gameData->data->flying_box_daily_count->set("Gold", gold);
        gameData->data->flying_box_daily_count->set("Ruby", ruby);
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(FlyingBoxUtilsTest, AKindFarAheadOfTheOtherGivesWay) {
    struct Case {
        int32_t gold, ruby;
        bool gold_first, ruby_first;
    };
    // The rows sit on both sides of a lead of 3: 4 to 2 is a lead of 2 and keeps both kinds first,
    // while 5 to 2 makes Gold give way.
    const Case cases[] = {{0, 0, true, true},  {2, 0, true, true},  {3, 0, false, true},
                          {0, 3, true, false}, {5, 2, false, true}, {4, 2, true, true}};
    for (const Case& c : cases) {
        counts(c.gold, c.ruby);
        EXPECT_EQ(FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Gold), c.gold_first)
            << c.gold << " to " << c.ruby;
        EXPECT_EQ(FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Ruby), c.ruby_first)
            << c.gold << " to " << c.ruby;
    }
    EXPECT_FALSE(FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Cooldown));
}

TEST_F(FlyingBoxUtilsTest, MissingCountsStartAtZeroAndTheGapIsConfigured) {
    gameData->data->flying_box_daily_count.reset();
    EXPECT_TRUE(FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Ruby));
    ASSERT_TRUE(gameData->data->flying_box_daily_count.has_value());
    auto countOf = [this](const char* kind) {
        const int32_t* count = gameData->data->flying_box_daily_count->get(kind);
        // The -1 tells a missing entry from one that was created with zero.
        return count != nullptr ? *count : -1;
    };
    EXPECT_EQ(countOf("Gold"), 0);
    EXPECT_EQ(countOf("Ruby"), 0);

    // With a gap of 1, a lead of 1 to 0 is already enough to give way.
    setConfig({{"flying_box_gap", "1"}});
    counts(1, 0);
    EXPECT_FALSE(FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Gold));
}

}  // namespace
