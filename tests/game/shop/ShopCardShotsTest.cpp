// Covers what the shop sections and the daily-deals panel draw: headless screenshots of the chest and ruby
// sections with their prices, key counts, notice dots and pity lines (shop-sections.png), and of the special
// chest and the deals with their countdown (shop-special-daily.png), in the test temp folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ShopCardsFixture.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/shop/ShopDailyDeals.h"
#include "game/screens/shop/ShopSections.h"
#include "game/shop/ShopCounters.h"

namespace {

// The tests pick cards by index, so the order of rows within a category matters: chest_silver is
// the second Chest row and is read as listChests[1], and the two usd packs are read as
// listShopItems[1] and [2]. The names here must also match the codes passed to SetShopBuy, or the
// pity counters would belong to no card.
constexpr const char* kShotRows = R"([
    {"id":1,"name_code":"chest_gear","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":60,"pity_count":10,"pity_box":"C","icon":"ChestWood"}},
    {"id":2,"name_code":"chest_silver","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"alt_price_unit":"ad","sale_time":240,"key_type":"silver","key_need":1,"icon":"ChestWood"}},
    {"id":3,"name_code":"chest_gold","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"gold","price":5000,"pity_count":10,"pity_box":"C","icon":"ChestGold"}},
    {"id":4,"name_code":"ruby_pack_daily","category":"Ruby","prefab":"ShopItem","box":"R1",
     "data":{"price_unit":"ruby","price":1,"alt_price_unit":"daily_free","icon":"ruby_1"}},
    {"id":5,"name_code":"ruby_pack_small","category":"Ruby","prefab":"ShopItem","box":"R2",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.ruby.small","icon":"ruby_2","bg_color":"blue"}},
    {"id":6,"name_code":"ruby_pack_big","category":"Ruby","prefab":"ShopItem","box":"R3",
     "data":{"price_unit":"usd","price":19.99,"iap_id":"vexbolt.ruby.big","icon":"ruby_3","bg_color":"ruby"}},
    {"id":7,"name_code":"special_chest","category":"SpecialChest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":300,"alt_price_unit":"ruby","alt_price":2700,"pity_count":10,
             "pity_box":"C","alt_pity_count":50,"alt_pity_box":"C","icon":"ChestGold"}},
    {"id":8,"name_code":"daily_deal_ad","category":"Daily","prefab":"ShopItem","box":"R1",
     "data":{"price_unit":"ad","max_buy":3,"icon":"gold_1"}},
    {"id":9,"name_code":"daily_deal_ruby","category":"Daily","prefab":"ShopItem","box":"R2",
     "data":{"price_unit":"ruby","price":50,"max_buy":1,"icon":"ruby_1"}}
])";

class ShopCardShotsTest : public shopcards::ShopCardsTest {
protected:
    // Everything is stored before a test places a section, because the sections are not reloaded
    // after they are made. The base set-up comes first since it creates gameData and the database
    // that the rows go into.
    void SetUp() override {
        ShopCardsTest::SetUp();
        // Each box holds one entry with equal min and max, so the amounts drawn on the cards
        // cannot vary between runs.
        rows("DBGachaBox", R"([{"id":1,"boxId":"C","item":"Gold","min":50,"max":50},
                               {"id":2,"boxId":"R1","item":"Ruby","min":40,"max":40},
                               {"id":3,"boxId":"R2","item":"Ruby","min":500,"max":500},
                               {"id":4,"boxId":"R3","item":"Ruby","min":2600,"max":2600}])");
        rows("DBShopItem", kShotRows);
        gameData->data->keys->set("silver", 3);
        // With a pity_count of 10, 3 purchases leave 7 to go and 9 leave 1, so the picture holds
        // both the counting line and the guarantee line.
        DBHelper::SetShopBuy("chest_gear", 3);
        DBHelper::SetShopBuy("chest_gold", 9);
    }
    // Makes a section under the shared canvas and moves it to height y, so that two sections fit
    // in one picture. A template that fails to load gives null, which the caller must assert on
    // before use.
    template <class S>
    S* place(const char* path, float y) {
        S* section = make<S>(path);
        if (section != nullptr)
            if (auto* rect = section->gameObject().template getComponent<engine::ui::RectTransform>())
                rect->setAnchoredPosition({0.0f, y});
        return section;
    }
};

TEST_F(ShopCardShotsTest, TheChestAndRubySectionsShowPricesDotsAndPityLines) {
    auto* chests = place<UI::Shop::ShopChest>(UI::Shop::ShopChest::kTemplatePath, 260.0f);
    auto* rubies = place<UI::Shop::ShopGem>(UI::Shop::ShopGem::kTemplatePath, -200.0f);
    ASSERT_TRUE(chests && rubies);
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "shop-sections.png";
    std::string error;
    // The fixture's member is also called engine; before the double colon only the namespace is
    // considered, while the argument is the member.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    // Reading the file back shows that it decodes as an image, not merely that something was
    // written.
    ASSERT_TRUE(engine::readImage(path, error)) << error;

    UI::Shop::ShopChestItem* silver = chests->listChests[1].get();
    // Keys held over keys needed: 3 from the set-up, 1 from key_need.
    EXPECT_EQ(textOf(silver->txtKey), "3/1");
    EXPECT_TRUE(dotShown(silver));
    EXPECT_TRUE(chests->listChests[0]->txtPityCount->gameObject().activeSelf());
    EXPECT_EQ(textOf(rubies->listShopItems[1]->txtPrice), "$4.99");
    // Box R3 holds 2600 rubies and the label is expected at half of that.
    EXPECT_EQ(textOf(rubies->listShopItems[2]->txtValue), "x1,300");
}

TEST_F(ShopCardShotsTest, TheSpecialChestAndTheDailyDealsShowTheirLinesAndCountdown) {
    // Stored before the section is made so that its first draw sees it: 9 of 10 leaves one
    // purchase to the first guarantee.
    DBHelper::SetShopBuy("special_chest", 9);
    auto* special = place<UI::Shop::ShopSpecialChest>(UI::Shop::ShopSpecialChest::kTemplatePath, 280.0f);
    auto* deals = place<UI::Shop::ShopDailyDeals>(UI::Shop::ShopDailyDeals::kTemplatePath, -200.0f);
    ASSERT_TRUE(special && deals);
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "shop-special-daily.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    EXPECT_TRUE(special->listChests[0]->btnPrice10->activeSelf());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves out the remaining time, which depends on the clock.
    EXPECT_EQ(textOf(deals->txtTime).rfind("Reset in: ", 0), 0u);
}

}  // namespace
