// The season event's wheel: the slot a draw lands on, and a spin paid with one token.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"

namespace {

// Builds one wheel row with a rate and a single ruby reward. The tests give each slot of a wheel
// its own id, and the main wheel also has a different ruby amount per slot, so the ruby paid shows
// which slot was won.
std::shared_ptr<DBSeasonEventItem> slot(int32_t id, const char* itemId, float rate, int32_t ruby) {
    auto row = std::make_shared<DBSeasonEventItem>();
    row->id = id;
    row->item_id = itemId;
    row->data = SeasonEventItemData{rate};
    ItemRewardDataConfig reward;
    reward.item_type = "ruby";
    reward.amount = ruby;
    row->item_data = std::vector<ItemRewardDataConfig>{reward};
    return row;
}

class SeasonEventRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // A fixed seed makes the draws repeat from run to run, so the win counts checked over 200
        // spins cannot fail by chance.
        engine::random().reseed(71);
        // Rates 1, 2 and 7 add up to running totals of 1, 3 and 10. The wheel is only built here,
        // not stored, so a test that skips storeWheel() runs against an empty one.
        wheel = {slot(1, "small", 1, 10), slot(2, "medium", 2, 20), slot(3, "large", 7, 30)};
    }

    void storeWheel() { DBHelper::SaveConfigs(wheel); }
    SeasonEventData& state() { return *DBHelper::GetSeasonEventData(false); }

    RecordList<DBSeasonEventItem> wheel;
};

TEST_F(SeasonEventRulesTest, ADrawLandsOnTheFirstRunningTotalAboveIt) {
    struct Case {
        float draw;
        const char* item;  // null: no slot
    } cases[] = {
        {0.0f, "small"}, {0.5f, "small"},  {1.0f, "medium"}, {2.99f, "medium"},
        {3.0f, "large"}, {9.99f, "large"}, {10.0f, nullptr},
    };
    // A slot wins when its running total is strictly above the draw. For 2.99 the totals are 1,
    // then 3, so medium wins; 3.0 is not below 3 and passes on to large, and 10.0 is below no
    // total.
    for (const auto& c : cases) {
        auto won = OfflineLogic::SeasonEventSpinRewardAt(wheel, c.draw);
        if (c.item == nullptr) {
            EXPECT_EQ(won, nullptr) << "a draw equal to the total gives nothing";
        } else {
            ASSERT_TRUE(won) << c.draw;
            EXPECT_EQ(won->item_id.value_or(""), c.item) << c.draw;
        }
    }
    // With rates of 0 the running totals stay at 0, and a draw of 0 is not below 0, so no slot can
    // win.
    RecordList<DBSeasonEventItem> unweighted = {slot(1, "a", 0, 1), slot(2, "b", 0, 1)};
    EXPECT_EQ(OfflineLogic::SeasonEventSpinRewardAt(unweighted, 0.0f), nullptr) << "every rate 0";
    EXPECT_EQ(OfflineLogic::SeasonEventSpinRewardAt({}, 0.0f), nullptr);
}

TEST_F(SeasonEventRulesTest, TheStoredWheelIsDrawnOver) {
    EXPECT_EQ(OfflineLogic::GetRandomSeasonEventSpinReward(), nullptr) << "no slots stored";
    storeWheel();
    // Large holds 7 of the 10 parts, so about 140 of 200 wins are expected; the bounds of 100 and
    // 180 leave wide room on both sides.
    int32_t large = 0;
    for (int i = 0; i < 200; ++i) {
        auto won = OfflineLogic::GetRandomSeasonEventSpinReward();
        ASSERT_TRUE(won);
        if (won->item_id == "large") ++large;
    }
    EXPECT_GT(large, 100) << "the slot with 7 of 10 wins most draws";
    EXPECT_LT(large, 180);
}

TEST_F(SeasonEventRulesTest, ASpinTakesATokenAndGrantsTheSlot) {
    storeWheel();
    state().season_event_token = 2;
    gameData->ruby = 0;
    sentanalytics::Clear();

    auto reply = OfflineLogic::SpinSeasonEvent();
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data && reply->reward_id);
    // Repeats the ruby amounts given to slot() in SetUp, so both must change together.
    const double paid = *reply->reward_id == "small" ? 10 : *reply->reward_id == "medium" ? 20 : 30;
    EXPECT_EQ(gameData->ruby, paid) << *reply->reward_id;
    EXPECT_EQ(state().season_event_token, 1);
    EXPECT_EQ(state().total_spin_time, 1);
    EXPECT_EQ(state().today_spin, 1);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // The event must be found by name, since a spin may log others too; logged stays false if it
    // is absent or its location differs.
    const auto sent = sentanalytics::Events();
    bool logged = false;
    for (const auto& event : sent)
        if (event.name == "get_season_event_spin_reward")
            logged = sentanalytics::Param(event, "location") == "season_event_spin";
    EXPECT_TRUE(logged);
}

TEST_F(SeasonEventRulesTest, ASpinWithoutATokenIsRefusedAndTheBalanceStaysZero) {
    storeWheel();
    state().season_event_token = 0;
    gameData->ruby = 0;
    auto reply = OfflineLogic::SpinSeasonEvent();
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(state().season_event_token, 0);
    EXPECT_EQ(state().total_spin_time, 0);
    EXPECT_EQ(gameData->ruby, 0.0);
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

TEST_F(SeasonEventRulesTest, AnEmptyWheelSpendsNoToken) {
    // Tokens are available here, so the refusal can only come from the missing slots, and the
    // reward must be found before a token is taken.
    state().season_event_token = 3;
    auto reply = OfflineLogic::SpinSeasonEvent();
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(state().season_event_token, 3);
    EXPECT_EQ(state().today_spin, 0);
}

}  // namespace
