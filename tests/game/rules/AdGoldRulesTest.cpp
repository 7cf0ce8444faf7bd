// The ad-ruby and buy-gold rules: balances, the grant they answer with, the upload they queue, and the ruby
// held checked again when gold is bought.
#include <gtest/gtest.h>

#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/ErrorCode.h"

namespace {

class AdGoldRulesTest : public rulestest::RulesTest {};

TEST_F(AdGoldRulesTest, TheAdRubyIsAddedAndAnswered) {
    struct Case {
        int32_t ruby;
        double after;
    } cases[] = {{20, 170}, {0, 170}, {-5, 170}};
    gameData->ruby = 150;
    for (const auto& c : cases) {
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::WatchAdsRuby(c.ruby);
        EXPECT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->ruby, c.ruby) << "the amount asked, also when nothing was added";
        EXPECT_EQ(gameData->ruby, c.after) << c.ruby;
        EXPECT_EQ(queuedGameDataUploads(), 1u) << "queued even when nothing was added";
    }
}

TEST_F(AdGoldRulesTest, RubyBuysTheOfferedGold) {
    struct Case {
        int32_t ruby, gold;
        double rubyAfter, goldAfter;
    } cases[] = {{10, 500, 140, 600}, {10, 0, 130, 600}, {0, 50, 130, 650}};
    gameData->ruby = 150;
    gameData->gold = 100;
    for (const auto& c : cases) {
        auto reply = OfflineLogic::BuyGoldRubyPopup(c.ruby, c.gold);
        EXPECT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->gold, c.gold);
        EXPECT_EQ(gameData->ruby, c.rubyAfter);
        EXPECT_EQ(gameData->gold, c.goldAfter);
    }
    EXPECT_EQ(queuedGameDataUploads(), 1u);
}

TEST_F(AdGoldRulesTest, GoldBoughtTwiceWithRubyForOnceIsRefusedTheSecondTime) {
    gameData->ruby = 15;
    gameData->gold = 100;
    EXPECT_EQ(OfflineLogic::BuyGoldRubyPopup(10, 500)->success, 1);
    const auto second = OfflineLogic::BuyGoldRubyPopup(10, 500);
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->error_code, ErrorCode::RUBY_NOT_ENOUGH);
    EXPECT_EQ(second->ruby_need, 5);
    EXPECT_EQ(gameData->ruby, 5);
    EXPECT_EQ(gameData->gold, 600);
}

}  // namespace
