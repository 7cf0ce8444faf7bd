// The battle-run rules the facade forwards to: the stamina of a mission start and the two revives.
#include <gtest/gtest.h>

#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

// Runs the stamina cost of a mission start and the free and ruby revives through OfflineLogic,
// then compares each reply with the player's cached record. The fixture adds nothing to the shared
// RulesTest, so a test sets the holding straight on gameData, calls the rule and reads the same
// object back. Where a change must last or a refusal must leave no trace, the stored game data or
// the queued uploads are checked as well.
class BattleRunRulesTest : public rulestest::RulesTest {};

TEST_F(BattleRunRulesTest, StartMissionSpendsTheCostOrRefusesWithoutChange) {
    // The edges are a holding equal to the cost (5 of 5 leaves 0), one short of it (4 of 5 stays
    // 4) and a cost of 0, which succeeds even with nothing held.
    struct Case {
        int32_t held, cost;
        int32_t success, error_code, left;
    } cases[] = {
        {5, 5, 1, 0, 0}, {4, 5, 0, 1803, 4}, {20, 5, 1, 0, 15}, {0, 0, 1, 0, 0}, {0, 1, 0, 1803, 0},
    };
    for (const auto& c : cases) {
        holdStamina(c.held);
        // Replacing the queued tasks with an empty list makes the upload count at the end of the
        // loop belong to this case alone, not to an earlier success.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::StartMission(c.cost);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, c.success) << c.held << " held, cost " << c.cost;
        EXPECT_EQ(reply->error_code, c.error_code) << c.held << " held, cost " << c.cost;
        EXPECT_EQ(gameData->stamina->value, c.left) << c.held << " held, cost " << c.cost;
        EXPECT_EQ(queuedGameDataUploads(), c.success == 1 ? 1u : 0u) << "an upload only for a change";
    }
}

TEST_F(BattleRunRulesTest, AStartedMissionReachesTheSavedGame) {
    holdStamina(5);
    ASSERT_EQ(OfflineLogic::StartMission(5)->success, 1);
    auto stored = storedGameData();
    ASSERT_TRUE(stored && stored->stamina);
    EXPECT_EQ(stored->stamina->value, 0);

    // The first start used up all 5, so even a cost of 1 is refused and the stored value stays at
    // 0 instead of dropping to -1.
    auto refused = OfflineLogic::StartMission(1);
    EXPECT_EQ(refused->error_code, ErrorCode::STAMINA_NOT_ENOUGH);
    EXPECT_EQ(storedGameData()->stamina->value, 0);
}

TEST_F(BattleRunRulesTest, WithoutAStaminaRecordNothingIsHeld) {
    ASSERT_FALSE(gameData->stamina) << "a new guest has no stamina record";
    // A missing record counts as a holding of 0: a cost of 5 is refused, while the cost of 0 below
    // still passes.
    EXPECT_EQ(OfflineLogic::StartMission(5)->error_code, ErrorCode::STAMINA_NOT_ENOUGH);
    EXPECT_FALSE(gameData->stamina) << "the refusal creates nothing";
    EXPECT_EQ(OfflineLogic::StartMission(0)->success, 1);
}

TEST_F(BattleRunRulesTest, WithoutGameDataEveryRuleRefuses) {
    DBHelper::ClearAllPlayerData();
    // Even a free start is refused here, so the missing player is reported whatever the cost.
    EXPECT_EQ(OfflineLogic::StartMission(0)->error_code, ErrorCode::NO_PLAYER);
    EXPECT_EQ(OfflineLogic::UsingRevive("home")->error_code, ErrorCode::NO_PLAYER);
    EXPECT_EQ(OfflineLogic::UsingReviveRuby(10, 1)->error_code, ErrorCode::NO_PLAYER);
}

TEST_F(BattleRunRulesTest, AFreeReviveNeverGoesBelowZero) {
    gameData->revive = 1;
    auto reply = OfflineLogic::UsingRevive("battle");
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(gameData->revive, 0);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->game_data, gameData) << "the reply carries the cached record itself";
    EXPECT_EQ(queuedGameDataUploads(), 1u);

    // This call starts from a count of 0 and still succeeds. The rule does not refuse an empty
    // count, it just keeps it from reaching -1.
    EXPECT_EQ(OfflineLogic::UsingRevive("battle")->success, 1);
    EXPECT_EQ(gameData->revive, 0);
}

TEST_F(BattleRunRulesTest, ARubyReviveShortOfRubyIsRefusedWithTheShortfall) {
    // Ruby is held as a double but the shortfall is a whole number, rounded up: 100 - 90.5 = 9.5
    // gives 10, and 30 - 29.9 = 0.1 gives 1.
    struct Case {
        double held;
        int32_t price, ruby_need;
    } cases[] = {{90.0, 100, 10}, {90.5, 100, 10}, {19.5, 30, 11}, {29.9, 30, 1}, {0.0, 30, 30}};
    for (const auto& c : cases) {
        gameData->ruby = c.held;
        auto reply = OfflineLogic::UsingReviveRuby(c.price, 2);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, ErrorCode::REVIVE_RUBY_NOT_ENOUGH);
        EXPECT_EQ(reply->ruby_need, c.ruby_need) << c.held;
        EXPECT_EQ(reply->data, nullptr) << "a refusal carries no payload";
        EXPECT_EQ(gameData->ruby, c.held);
    }
    // Nothing clears the queue between the cases, so a count of 0 covers all of the refusals.
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

TEST_F(BattleRunRulesTest, ARubyRevivePaysUnderItsTag) {
    gameData->ruby = 500;
    // The second argument ends up in the tag of the payment: 2 is reported as "revive_x2".
    auto reply = OfflineLogic::UsingReviveRuby(30, 2);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(gameData->ruby, 470.0);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->game_data, gameData);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // Flushed before the second payment below, so the list holds just the change of 30 ruby made
    // above.
    const std::vector<sentassets::Change> sent = sentassets::Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].location, "revive_x2");
    EXPECT_EQ(sent[0].change_type, "sink");

    gameData->ruby = 30;
    EXPECT_EQ(OfflineLogic::UsingReviveRuby(30, 3)->success, 1) << "a price equal to the holding is paid";
    EXPECT_EQ(gameData->ruby, 0.0);
}

}  // namespace
