// Covers the daily deals: a deal rolled from its shop row's box on first read and kept for the day, its
// count, its discount draw, random materials, and the deal's reward surviving a save.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/ShopTables.h"
#include "game/shop/ShopUtils.h"

namespace {

class ShopUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(7);
        gameData = makeGuest();
    }

    template <class Row>
    static void rows(std::initializer_list<const char*> texts) {
        RecordList<Row> list;
        int32_t id = 1;
        for (const char* json : texts) {
            auto row = std::make_shared<Row>();
            JsonForm::ReadTextInto(json, *row);
            row->id = id++;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(ShopUtilsTest, ADealIsRolledOnFirstReadAndKeptForTheDay) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"HeroMaterial","min":30,"max":30})"});
    rows<DBShopItem>({R"({"name_code":"deal","box":"B","data":{"price_unit":"ruby","price":100}})"});
    DBUserProperty& data = *gameData->data;

    auto deal = data.GetShopDailyItem("deal");
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->name_code, "deal");
    EXPECT_EQ(deal->item_count, 30);  // the hero material amount
    EXPECT_EQ(deal->buy_count, 0);
    ASSERT_TRUE(deal->reward_data);
    EXPECT_EQ(deal->reward_data->hero_material, 30);
    const auto* stored = data.shop_daily_item->get("deal");
    EXPECT_EQ(stored ? *stored : nullptr, deal);
    EXPECT_EQ(data.GetShopDailyItem("deal"), deal);  // not rolled again

    EXPECT_FALSE(data.GetShopDailyItem("nothing"));  // no shop row: no deal, nothing stored
    EXPECT_EQ(data.shop_daily_item->size(), 1u);
}

TEST_F(ShopUtilsTest, TheDealAndItsRewardSurviveASave) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Gold","min":250,"max":250})"});
    rows<DBShopItem>({R"({"name_code":"deal","box":"B","data":{"price_unit":"gold","price":10}})"});
    auto deal = gameData->data->GetShopDailyItem("deal");
    ASSERT_TRUE(deal);
    ASSERT_TRUE(DBHelper::PersitGameData());
    openDatabase();

    auto stored = DBHelper::GetGameData()->data->shop_daily_item->get("deal");
    ASSERT_TRUE(stored && *stored);
    ASSERT_TRUE((*stored)->reward_data);
    EXPECT_EQ((*stored)->reward_data->gold, 250);
    EXPECT_EQ((*stored)->item_count, 1);
    EXPECT_FLOAT_EQ((*stored)->sale, deal->sale);
}

TEST_F(ShopUtilsTest, AStoredDealReadsWithItsReward) {
    auto read = JsonForm::FromText<DBUserProperty>(
        R"({"shop_daily_item":{"d":{"name_code":"d","reward_data":{"gold":5,"material":{"sword":2},"later":1},)"
        R"("item_count":2,"buy_count":1,"sale":0.2},"u":{"name_code":"u","reward_data":null}}})");
    auto deal = read.shop_daily_item->get("d");
    ASSERT_TRUE(deal && *deal && (*deal)->reward_data);
    EXPECT_EQ((*deal)->reward_data->gold, 5);
    const auto* swords = (*deal)->reward_data->material.get("sword");
    EXPECT_EQ(swords ? *swords : -1, 2);
    EXPECT_EQ((*deal)->buy_count, 1);
    EXPECT_FLOAT_EQ((*deal)->sale, 0.2f);
    const auto* unrewarded = read.shop_daily_item->get("u");
    ASSERT_TRUE(unrewarded && *unrewarded);
    EXPECT_FALSE((*unrewarded)->reward_data);
}

TEST_F(ShopUtilsTest, RandomMaterialsAreDrawnAndTheFirstCountsTheDeal) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Material","min":3,"max":3})"});
    rows<DBShopItem>({R"({"name_code":"deal","box":"B","data":{"price_unit":"ruby","price":5}})"});
    auto deal = gameData->data->GetShopDailyItem("deal");
    ASSERT_TRUE(deal && deal->reward_data);
    const CountMap& material = deal->reward_data->material;
    ASSERT_FALSE(material.empty());
    EXPECT_FALSE(material.get("random"));
    int32_t total = 0;
    for (const auto& [type, count] : material)
        total += count;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(deal->item_count, material.begin()->second);
}

TEST_F(ShopUtilsTest, DiscountsComeFromTheTableExceptForFreeAndAdItems) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Gold","min":1,"max":1})"});
    rows<DBShopItem>({R"({"name_code":"ruby","box":"B","data":{"price_unit":"ruby","price":5}})",
                      R"({"name_code":"free","box":"B","data":{"price_unit":"free","price":1}})",
                      R"({"name_code":"ad","box":"B","data":{"price_unit":"ad","price":1}})"});
    const std::set<float> table(ShopUtils::DAILY_SALES.begin(), ShopUtils::DAILY_SALES.end());
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        gameData->data->ClearShopDaily();
        const float sale = gameData->data->GetShopDailyItem("ruby")->sale;
        EXPECT_TRUE(table.count(sale)) << sale;
        seen.insert(sale);
        EXPECT_EQ(gameData->data->GetShopDailyItem("free")->sale, 0.0f);
        EXPECT_EQ(gameData->data->GetShopDailyItem("ad")->sale, 0.0f);
    }
    EXPECT_EQ(seen, table);
}

}  // namespace
