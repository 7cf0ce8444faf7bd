// Covers the daily deals: a deal rolled from its shop row's box on first read and kept for the day, its
// count, its discount draw, random materials and gear, the deal's reward surviving a save, and the price and
// buy state of a deal through the purchases of its day.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ShopTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/shop/ShopUtils.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;

// A fixture for deals rolled from config rows. A test saves its box rows and shop rows with
// rows(), then reads the deal by its shop row's name through gameData->data, which rolls it on the
// first read. Amounts are pinned by giving a box equal min and max; discounts, material types and
// gear stay random, so tests check those against their table or by total.
class ShopUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // The reseed comes after the base set-up, so the draws of a test start from the same point
        // whatever was drawn before. The tests that loop over many rolls depend on this to end the
        // same way on each run.
        engine::random().reseed(7);
        gameData = makeGuest();
    }

    // Parses the texts into rows of one table and saves them as a single list. Ids restart at 1 on
    // each call, so rows of the same table belong together in one call.
    template <class Row>
    static void rows(std::initializer_list<const char*> texts) {
        RecordList<Row> list;
        int32_t id = 1;
        for (const char* json : texts) {
            auto row = std::make_shared<Row>();
            JsonForm::ReadTextInto(json, *row);
            // Set after the parse, so the position in the list decides the id even if the text
            // carries one.
            row->id = id++;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // The guest's live row: purchases made through OfflineLogic show up in its ruby, gold and
    // deals without reading it again.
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
    // get() gives a pointer to the stored shared pointer, or null when the key is absent.
    // Comparing it with the returned deal checks identity: the caller holds the stored object
    // itself, so a buy count raised on one is seen on the other.
    const auto* stored = data.shop_daily_item->get("deal");
    EXPECT_EQ(stored ? *stored : nullptr, deal);
    EXPECT_EQ(data.GetShopDailyItem("deal"), deal);  // not rolled again

    EXPECT_FALSE(data.GetShopDailyItem("nothing"));  // no shop row: no deal, nothing stored
    // Still 1, the entry of "deal": the failed lookup above added no empty entry under its own
    // name.
    EXPECT_EQ(data.shop_daily_item->size(), 1u);
}

TEST_F(ShopUtilsTest, TheDealAndItsRewardSurviveASave) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Gold","min":250,"max":250})"});
    rows<DBShopItem>({R"({"name_code":"deal","box":"B","data":{"price_unit":"gold","price":10}})"});
    auto deal = gameData->data->GetShopDailyItem("deal");
    ASSERT_TRUE(deal);
    // Save first, then reopen. The deal read below comes from a new GetGameData() call, while
    // `deal` keeps the values from before the save for comparison.
    ASSERT_TRUE(DBHelper::PersitGameData());
    openDatabase();

    auto stored = DBHelper::GetGameData()->data->shop_daily_item->get("deal");
    ASSERT_TRUE(stored && *stored);
    ASSERT_TRUE((*stored)->reward_data);
    EXPECT_EQ((*stored)->reward_data->gold, 250);
    // 250 gold counts as one item, unlike hero material, where the count is the amount. The price
    // is multiplied by this count, so a gold deal is priced as a single unit.
    EXPECT_EQ((*stored)->item_count, 1);
    // The discount was drawn at random, so it is compared with the rolled deal and not with a
    // constant.
    EXPECT_FLOAT_EQ((*stored)->sale, deal->sale);
}

TEST_F(ShopUtilsTest, AStoredDealReadsWithItsReward) {
    // The two literals join into one JSON text, so nothing is rolled here. The reward also holds a
    // key "later" that no check reads; the gold and the material beside it must still arrive.
    auto read = JsonForm::FromText<DBUserProperty>(
        R"({"shop_daily_item":{"d":{"name_code":"d","reward_data":{"gold":5,"material":{"sword":2},"later":1},)"
        R"("item_count":2,"buy_count":1,"sale":0.2},"u":{"name_code":"u","reward_data":null}}})");
    auto deal = read.shop_daily_item->get("d");
    ASSERT_TRUE(deal && *deal && (*deal)->reward_data);
    EXPECT_EQ((*deal)->reward_data->gold, 5);
    const auto* swords = (*deal)->reward_data->material.get("sword");
    // The -1 makes a missing entry fail as a wrong count instead of dereferencing null.
    EXPECT_EQ(swords ? *swords : -1, 2);
    EXPECT_EQ((*deal)->buy_count, 1);
    EXPECT_FLOAT_EQ((*deal)->sale, 0.2f);
    // A null reward must leave the deal itself in the map, with an empty reward pointer.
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
    // The box row names no material, so the amount must end up under drawn types and not under the
    // key "random".
    EXPECT_FALSE(material.get("random"));
    // How the 3 pieces split over types depends on the draws; the sum does not.
    int32_t total = 0;
    for (const auto& [type, count] : material)
        total += count;
    EXPECT_EQ(total, 3);
    // The count is that of the first entry in the map's order, not the total: with a split of 2
    // and 1, the deal counts 2 if the 2 comes first.
    EXPECT_EQ(deal->item_count, material.begin()->second);
}

TEST_F(ShopUtilsTest, DiscountsComeFromTheTableExceptForFreeAndAdItems) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Gold","min":1,"max":1})"});
    rows<DBShopItem>({R"({"name_code":"ruby","box":"B","data":{"price_unit":"ruby","price":5}})",
                      R"({"name_code":"free","box":"B","data":{"price_unit":"free","price":1}})",
                      R"({"name_code":"ad","box":"B","data":{"price_unit":"ad","price":1}})"});
    // Exact float comparison works here because the discount is expected to be a table value as it
    // stands, with no arithmetic on it.
    const std::set<float> table(ShopUtils::DAILY_SALES.begin(), ShopUtils::DAILY_SALES.end());
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        // Without this the day's deal would be kept, and all 200 passes would read the same
        // discount.
        gameData->data->ClearShopDaily();
        const float sale = gameData->data->GetShopDailyItem("ruby")->sale;
        EXPECT_TRUE(table.count(sale)) << sale;
        seen.insert(sale);
        EXPECT_EQ(gameData->data->GetShopDailyItem("free")->sale, 0.0f);
        EXPECT_EQ(gameData->data->GetShopDailyItem("ad")->sale, 0.0f);
    }
    // Equality also demands that each table value was drawn at least once in the 200 rolls. A
    // longer table or a change in the order of draws may need more passes.
    EXPECT_EQ(seen, table);
}

TEST_F(ShopUtilsTest, UnnamedGearIsDrawnWhenTheDealIsRolled) {
    rows<DBEquipment>({R"({"name_code":"sword_r2","type":"weapon","rarity":2})",
                       R"({"name_code":"plate_r2","type":"armor","rarity":2})"});
    // Equal min and max give two pieces. Both may be the same gear, since the test asks for a name
    // and the rarity, not for two different pieces.
    rows<DBGachaBox>({R"({"boxId":"B","item":"Equipment","tag":"random","rarity":2,"min":2,"max":2})"});
    rows<DBShopItem>({R"({"name_code":"deal","box":"B","data":{"price_unit":"ruby","price":5}})"});
    auto deal = gameData->data->GetShopDailyItem("deal");
    ASSERT_TRUE(deal && deal->reward_data);
    ASSERT_EQ(deal->reward_data->equipments.size(), 2u);
    for (const auto& gear : deal->reward_data->equipments) {
        ASSERT_TRUE(gear);
        // The name is optional; an absent one and an empty one both fail here.
        EXPECT_FALSE(gear->e_name_code.value_or("").empty());
        EXPECT_EQ(gear->rarity, ItemRarity::Rare);
    }
}

// ---- the price and buy state of a deal -------------------------------------------------------------------

class ShopDailyStatusTest : public ShopUtilsTest {
protected:
    // The deal of the row as first read, re-rolled until its discount is `sale` (the seeded draws make this
    // the same every run).
    std::shared_ptr<ShopDailyItem> dealWithSale(const char* name, float sale) {
        // On success the matching deal stays stored, so a status read afterwards is priced with
        // it. The match is exact, so `sale` must be a value of the discount table.
        for (int i = 0; i < 100; ++i) {
            gameData->data->ClearShopDaily();
            auto deal = gameData->data->GetShopDailyItem(name);
            if (deal && deal->sale == sale) return deal;
        }
        // This failure does not stop the test by itself; the null result does, through the
        // caller's ASSERT.
        ADD_FAILURE() << "no deal drew the discount " << sale;
        return nullptr;
    }

    // Reads the status anew for the purchase, so its price, unit and right to buy reflect the
    // purchases made before it.
    std::shared_ptr<BaseRewardResponse> buy(const DBShopItem& item) {
        return OfflineLogic::BuyShopDailyItem(item, ShopUtils::GetShopDailyStatus(item));
    }
};

TEST_F(ShopDailyStatusTest, APaidDealCostsItsPriceTimesItsCountLessTheDiscountUntilItsLimit) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"HeroMaterial","min":30,"max":30})"});
    rows<DBShopItem>(
        {R"({"name_code":"deal","category":"Daily","box":"B","data":{"price_unit":"ruby","price":100,"max_buy":2}})"});
    const auto item = DBHelper::GetShopByNameCode(std::string("deal"));
    ASSERT_TRUE(item && dealWithSale("deal", 0.2f));
    gameData->ruby = 10000;

    for (int32_t bought = 0; bought < 2; ++bought) {
        SCOPED_TRACE(bought);
        const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(*item);
        EXPECT_TRUE(status.can_buy);
        // 100 ruby times 30 pieces is 3000, less 20 percent is 2400. The second purchase costs the
        // same, so the price does not depend on the buy count.
        EXPECT_EQ(status.price, 2400.0f);
        EXPECT_EQ(status.price_unit, "ruby");
        ASSERT_EQ(buy(*item)->success, 1);
    }
    EXPECT_EQ(gameData->ruby, 10000 - 2 * 2400);
    EXPECT_EQ(gameData->data->GetShopDailyItem("deal")->buy_count, 2);
    // Two purchases reach max_buy. The 5200 ruby left would pay for another, so it is the limit
    // that refuses.
    EXPECT_FALSE(ShopUtils::GetShopDailyStatus(*item).can_buy);
}

TEST_F(ShopDailyStatusTest, AFreeDealIsClaimedThenPaidInItsAlternativeUntilItsLimit) {
    rows<DBGachaBox>({R"({"boxId":"B","item":"Gold","min":7,"max":7})"});
    rows<DBShopItem>(
        {R"({"name_code":"deal","category":"Daily","box":"B",)"
         R"("data":{"price_unit":"free","price":1,"alt_price_unit":"ad","alt_price":1,"max_buy":3}})"});
    const auto item = DBHelper::GetShopByNameCode(std::string("deal"));
    ASSERT_TRUE(item);
    const double goldBefore = gameData->gold;
    struct Step {
        bool can_buy;
        const char* unit;
    };
    // The free claim counts towards max_buy of 3: one free, two paid by ad, then refused. The
    // refused status still names the alternative unit, not the free one.
    for (const Step& step : {Step{true, "free"}, Step{true, "ad"}, Step{true, "ad"}, Step{false, "ad"}}) {
        const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(*item);
        EXPECT_EQ(status.can_buy, step.can_buy);
        EXPECT_EQ(status.price_unit, step.unit);
        EXPECT_EQ(status.price, 1.0f);
        if (status.can_buy) {
            ASSERT_EQ(buy(*item)->success, 1);
        }
    }
    EXPECT_EQ(gameData->data->GetShopDailyItem("deal")->sale, 0.0f);
    // The free claim and both ad purchases grant the box's 7 gold, 21 in all.
    EXPECT_EQ(gameData->gold, goldBefore + 3 * 7);
}

TEST_F(ShopDailyStatusTest, ADealWhoseBoxRollsNothingIsNotBuyable) {
    rows<DBShopItem>({R"({"name_code":"deal","category":"Daily","box":"NoSuchBox",)"
                      R"("data":{"price_unit":"gold","price":10,"max_buy":5}})"});
    // No box row was saved, so the name "NoSuchBox" leads nowhere. The deal is still made, and
    // with max_buy 5 and nothing bought yet it is the empty reward that forbids buying.
    const auto item = DBHelper::GetShopByNameCode(std::string("deal"));
    ASSERT_TRUE(item);
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(*item);
    EXPECT_FALSE(status.can_buy);
    const auto deal = gameData->data->GetShopDailyItem("deal");
    ASSERT_TRUE(deal && deal->reward_data) << "an empty bundle, kept for the day";
    EXPECT_EQ(deal->reward_data->CountItems(), 0);
    EXPECT_EQ(deal->item_count, 1);

    // A row built in memory and never saved: asking for its status must answer no and leave no
    // deal behind under its name.
    DBShopItem unknown;
    unknown.name_code = "no_row";
    EXPECT_FALSE(ShopUtils::GetShopDailyStatus(unknown).can_buy);
    EXPECT_FALSE(gameData->data->shop_daily_item->get("no_row"));
}

}  // namespace
