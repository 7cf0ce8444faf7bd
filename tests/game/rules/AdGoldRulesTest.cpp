// The ad-ruby and buy-gold rules: amounts and prices from the configuration, the grant they answer with,
// the upload they queue, and the ruby held checked again when gold is bought.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/ErrorCode.h"

namespace {

class AdGoldRulesTest : public rulestest::RulesTest {};

TEST_F(AdGoldRulesTest, TheAdRubyIsTheConfiguredOfferAtTheStoredLevelWhateverThePopupShowed) {
    struct Case {
        const char* formula;
        int32_t shown;
        int32_t granted;
    } cases[] = {
        {"player_level*10", 30, 30},   {"player_level*10", 0, 30}, {"player_level*10", -5, 30},
        {"player_level*10", 9999, 30}, {"0 - player_level", 5, 0},  // a formula at or below zero adds none
    };
    gameData->level = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " shown " + std::to_string(c.shown));
        setConfig({{"home_ads_ruby", c.formula}});
        gameData->ruby = 150;
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::WatchAdsRuby(c.shown);
        EXPECT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->ruby, c.granted);
        EXPECT_EQ(gameData->ruby, 150 + c.granted);
        EXPECT_EQ(queuedGameDataUploads(), 1u) << "queued even when nothing was added";
    }
}

TEST_F(AdGoldRulesTest, RubyBuysTheOfferedGoldAtTheTopUpsPriceOnly) {
    struct Case {
        int32_t ruby, gold;
        int32_t success;
        double rubyAfter, goldAfter;
    } cases[] = {
        {20, 500, 1, 130, 600}, {5, 50, 1, 125, 650},   // one ruby per 25 gold, at least 5
        {10, 500, 0, 125, 650}, {0, 50, 0, 125, 650},   // a price of the caller's own
        {5, 0, 0, 125, 650},    {5, -50, 0, 125, 650},  // no gold to buy
    };
    gameData->ruby = 150;
    gameData->gold = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ruby) + " for " + std::to_string(c.gold));
        auto reply = OfflineLogic::BuyGoldRubyPopup(c.ruby, c.gold);
        EXPECT_EQ(reply->success, c.success);
        if (c.success == 1) {
            ASSERT_TRUE(reply->data);
            EXPECT_EQ(reply->data->gold, c.gold);
        } else {
            EXPECT_EQ(reply->error_code, 0);
        }
        EXPECT_EQ(gameData->ruby, c.rubyAfter);
        EXPECT_EQ(gameData->gold, c.goldAfter);
    }
}

TEST_F(AdGoldRulesTest, GoldBoughtTwiceWithRubyForOnceIsRefusedTheSecondTime) {
    gameData->ruby = 25;
    gameData->gold = 100;
    EXPECT_EQ(OfflineLogic::BuyGoldRubyPopup(20, 500)->success, 1);
    const auto second = OfflineLogic::BuyGoldRubyPopup(20, 500);
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->error_code, ErrorCode::RUBY_NOT_ENOUGH);
    EXPECT_EQ(second->ruby_need, 15);
    EXPECT_EQ(gameData->ruby, 5);
    EXPECT_EQ(gameData->gold, 600);
}

}  // namespace
