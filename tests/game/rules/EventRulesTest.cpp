// The timed-event rules: the day's attempts and their stamina, and the ruby refills that clear them.
#include <gtest/gtest.h>

#include "game/database/DBHelperCurrency.h"
#include "game/database/records/SideModeTables.h"
#include "game/rules/EventUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"

namespace {

// The fixture describes one event with a cost of 6 stamina, 3 attempts a day and at most 2 refills
// at 30 ruby. Tests pass this record straight to the start and recharge rules, then read the
// counters through EventUtils and the balances from the game data. Both counters are looked up by
// the event's name code.
class EventRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        event.name_code = "frost_event";
        event.stamina = 6;
        event.daily_cap = 3;
        event.recharge_price = 30;
        event.max_recharge = 2;
    }

    int32_t stamina() const { return gameData->stamina->value; }

    DBEvent event;
};

TEST_F(EventRulesTest, AttemptsStopAtTheDailyCap) {
    // The three attempts cost 18 stamina, so 100 leaves plenty and the fourth can be refused for
    // the daily cap alone.
    holdStamina(100);
    for (int32_t i = 1; i <= event.daily_cap; ++i) {
        auto reply = OfflineLogic::StartEvent(event, 0);
        ASSERT_EQ(reply->success, 1) << "attempt " << i;
        EXPECT_EQ(EventUtils::GetAttemp("frost_event"), i);
    }
    EXPECT_EQ(stamina(), 100 - 3 * 6);
    // The attempt count is kept as text in a user property whose key ends in the event's name
    // code. The fallback text makes a missing key distinguishable from a stored value.
    EXPECT_EQ(DBHelper::GetUserProperty("event_attempt_frost_event", "<unset>"), "3");

    auto refused = OfflineLogic::StartEvent(event, 0);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    EXPECT_EQ(stamina(), 82) << "a refusal spends nothing";
    EXPECT_EQ(EventUtils::GetAttemp("frost_event"), 3);
    EXPECT_EQ(EventUtils::GetAttemp("other_event"), 0) << "each event counts its own attempts";
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "an attempt queues no upload";
}

TEST_F(EventRulesTest, StaminaIsCheckedAndSpentOnlyWhileCounted) {
    struct Case {
        int32_t type, held;
        int32_t success, error_code, left, attempts;
    } cases[] = {
        {1, 5, 0, 1601, 5, 0},  // counted and short
        {1, 6, 1, 0, 0, 1},     // counted, exactly the cost
        {0, 5, 1, 0, 5, 1},     // uncounted: the cost is ignored
        {0, 0, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", held " << c.held);
        holdStamina(c.held);
        gameData->stamina->type = c.type;
        // The count is cleared for each case because the expected attempts are absolute: the three
        // successful cases would otherwise read 1, 2 and 3.
        EventUtils::SetAttemp("frost_event", 0);
        auto reply = OfflineLogic::StartEvent(event, 2);
        EXPECT_EQ(reply->success, c.success);
        EXPECT_EQ(reply->error_code, c.error_code);
        EXPECT_EQ(stamina(), c.left);
        EXPECT_EQ(EventUtils::GetAttemp("frost_event"), c.attempts);
    }
}

TEST_F(EventRulesTest, AnAttemptIsLoggedWithTheEventName) {
    holdStamina(10);
    // Earlier events are dropped so that exactly one remains to be counted. The size is asserted
    // before the first element is read.
    sentanalytics::Clear();
    ASSERT_EQ(OfflineLogic::StartEvent(event, 0)->success, 1);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "event_start");
    EXPECT_EQ(sentanalytics::Param(sent[0], "event_name"), "frost_event");
}

TEST_F(EventRulesTest, ARefillPaysRubyAndGivesTheDailyCapAgain) {
    holdStamina(100);
    gameData->ruby = 100;
    for (int32_t i = 0; i < event.daily_cap; ++i)
        ASSERT_EQ(OfflineLogic::StartEvent(event, 0)->success, 1);
    ASSERT_EQ(OfflineLogic::StartEvent(event, 0)->error_code, ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    // Asset changes recorded so far are thrown away, so the later flush returns the refill's ruby
    // payment and nothing from the attempts before it.
    sentassets::Discard();

    auto reply = OfflineLogic::RechargeEvent(event);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(gameData->ruby, 70.0);
    EXPECT_EQ(EventUtils::GetRecharge("frost_event"), 1);
    EXPECT_EQ(EventUtils::GetAttemp("frost_event"), 0);
    EXPECT_EQ(DBHelper::GetUserProperty("event_attempt_frost_event", "<unset>"), "<unset>")
        << "cleared attempts remove their key";
    const auto spent = sentassets::Flush();
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].location, "event_recharge");
    EXPECT_EQ(spent[0].change_type, "sink");

    // The refill restores the full cap of 3 and not a single attempt: three more starts succeed
    // and the next is refused with the same code as before.
    for (int32_t i = 1; i <= event.daily_cap; ++i)
        EXPECT_EQ(OfflineLogic::StartEvent(event, 0)->success, 1) << "attempt " << i << " after the refill";
    EXPECT_EQ(OfflineLogic::StartEvent(event, 0)->error_code, ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

TEST_F(EventRulesTest, RefillsStopAtTheirMaximumAndNeedTheRuby) {
    gameData->ruby = 1000;
    EXPECT_EQ(OfflineLogic::RechargeEvent(event)->success, 1);
    EXPECT_EQ(OfflineLogic::RechargeEvent(event)->success, 1);
    auto refused = OfflineLogic::RechargeEvent(event);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::EVENT_NO_RECHARGE_LEFT);
    // Two refills cost 60 of the 1000 ruby. The third is stopped by the maximum of 2 although
    // there is ruby enough for it.
    EXPECT_EQ(gameData->ruby, 940.0) << "the third refill pays nothing";
    EXPECT_EQ(EventUtils::GetRecharge("frost_event"), 2);

    // With the refill counter back at 0, the following refusals can come from the ruby alone. Two
    // used attempts are set so that a refused refill which cleared them would be noticed.
    EventUtils::SetRecharge("frost_event", 0);
    EventUtils::SetAttemp("frost_event", 2);
    struct Case {
        double held;
        // The shortfall reported as a whole number. With 19.5 ruby held against a price of 30,
        // 10.5 are missing and 10 is reported.
        int32_t ruby_need;
    } cases[] = {{0.0, 30}, {19.5, 10}, {29.0, 1}};
    for (const auto& c : cases) {
        gameData->ruby = c.held;
        auto reply = OfflineLogic::RechargeEvent(event);
        EXPECT_EQ(reply->error_code, ErrorCode::EVENT_NOT_ENOUGH_RUBY) << c.held;
        EXPECT_EQ(reply->ruby_need, c.ruby_need) << c.held;
        EXPECT_EQ(gameData->ruby, c.held);
        EXPECT_EQ(EventUtils::GetAttemp("frost_event"), 2) << "a refused refill clears nothing";
        EXPECT_EQ(EventUtils::GetRecharge("frost_event"), 0);
    }
}

TEST_F(EventRulesTest, WithoutGameDataBothRulesRefuse) {
    // The rules look up the game data themselves, so removing it makes both answer NO_PLAYER even
    // though the event passed in is complete.
    DBHelper::ClearAllPlayerData();
    EXPECT_EQ(OfflineLogic::StartEvent(event, 0)->error_code, ErrorCode::NO_PLAYER);
    EXPECT_EQ(OfflineLogic::RechargeEvent(event)->error_code, ErrorCode::NO_PLAYER);
}

}  // namespace
