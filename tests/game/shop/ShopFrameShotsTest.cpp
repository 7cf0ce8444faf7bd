// Covers what the summon tab, the package tab and the shop popup draw: headless screenshots of the home
// shop's summon page with its three cards (shop-summon-tab.png), of its package page with the offer
// carousel over the ruby packs (shop-package-tab.png) and of the shop popup over the shipped catalogue with
// its containers (shop-popup.png), in the test temp folder; and the shipped sections the currency tab shows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ShopCardsFixture.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/shop/PopupShop.h"
#include "game/screens/shop/ShopContainers.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopOffer.h"
#include "game/screens/shop/ShopOfferItem.h"
#include "game/screens/shop/ShopSummonItem.h"
#include "game/screens/shop/UIShop.h"
#include "game/screens/shop/UIShopPackage.h"
#include "game/screens/shop/UIShopSummon.h"

namespace {

class ShopFrameShotsTest : public shopcards::ShopCardsTest {
protected:
    void SetUp() override {
        ShopCardsTest::SetUp();
        for (const char* table : {"DBSummon", "DBShopCategory", "DBShopItem", "DBGachaBox"})
            rows(table, shipped(table).c_str());
    }
    static std::string shipped(const char* table) {
        std::ifstream file(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" /
                           fmt::format("{}.json", table));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::optional<engine::Image> shot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
        std::optional<engine::Image> image = engine::readImage(path, error);
        EXPECT_TRUE(image) << error;
        return image;
    }
    // The colour at a point given from the screen centre in reference points.
    static uint32_t colourAt(const engine::Image& image, float x, float y) {
        return image.at(static_cast<int>(320.0f + x), static_cast<int>(640.0f - y)) >> 8;
    }
};

TEST_F(ShopFrameShotsTest, TheSummonTabShowsThreeCardsWithLevelsPointsAndPulls) {
    for (GameFeature feature : {GameFeature::SummonGear, GameFeature::SummonSkill})
        GameFeaturesUtils::SetUnlockFeature(feature);
    gameData->ruby = 800;
    gameData->data->SetSummonLevel("Skill", 4);
    gameData->data->SetSummonPoint("Skill", 30);
    gameData->data->SetSummonLevel("Gear", 10);
    auto* shop = UI::Shop::UIShop::Create(10, 84.0f, 96.0f);
    shop->gameObject().setActive(true);
    run(0.5);
    ASSERT_TRUE(shop->uiShopSummon->gameObject().activeInHierarchy());
    std::optional<engine::Image> image = shot("shop-summon-tab.png");
    ASSERT_TRUE(image);
    const auto& cards = shop->uiShopSummon->m_ListSummonItem;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->txtPoint->text(), "MAX");
    EXPECT_EQ(cards[1]->txtPoint->text(), "30/100");
    EXPECT_TRUE(cards[2]->lockPanel->activeSelf()) << "the pet summon is still locked";
    const engine::Vec3 ads = cards[0]->btnSummonAds->gameObject().transform().position();
    EXPECT_GT(ads.y, 0.0f) << "the gear card sits in the upper half";
}

TEST_F(ShopFrameShotsTest, ThePackageTabShowsAPackageCardPerOfferAboveTheRubyPacks) {
    // The shipped catalogue without its own offers, then two offers of this test.
    OrderedJson items = OrderedJson::array();
    for (const OrderedJson& row : OrderedJson::parse(shipped("DBShopItem")))
        if (row.value("category", "") != "Offers") items.push_back(row);
    items.push_back(OrderedJson::parse(R"({"id":901,"name_code":"StarterPack","category":"Offers",
        "prefab":"ShopOfferItem","box":"Orange_Shining_Box","data":{"price_unit":"ruby","price":300,"multiple":3}})"));
    items.push_back(OrderedJson::parse(R"({"id":902,"name_code":"HeroPack","category":"Offers",
        "prefab":"ShopOfferItem","box":"Orange_Shining_Box","data":{"price_unit":"gold","price":900}})"));
    rows("DBShopItem", items.dump().c_str());
    auto* shop = UI::Shop::UIShop::Create(10, 84.0f, 96.0f);
    shop->gameObject().setActive(true);
    run(0.5);
    shop->tabController->ShowTab(1);
    run(0.5);
    ASSERT_TRUE(shop->uiShopPackage->gameObject().activeInHierarchy());
    std::optional<engine::Image> image = shot("shop-package-tab.png");
    ASSERT_TRUE(image);
    const auto& cards = shop->uiShopPackage->listPackage;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->txtName->text().empty());
    // The cards stand one under another (screen y grows upwards), the ruby packs under them, the daily deals
    // under those.
    const engine::ui::Rect first = engine::ui::ensureRect(cards[0]->gameObject()).screenRect();
    const engine::ui::Rect second = engine::ui::ensureRect(cards[1]->gameObject()).screenRect();
    EXPECT_GT(first.y, second.y + second.height - 1.0f);
    const engine::ui::Rect ruby =
        engine::ui::ensureRect(shop->uiShopPackage->listShopRuby[0]->gameObject()).screenRect();
    EXPECT_LT(ruby.y + ruby.height, second.y) << "the ruby packs sit under the packages";
    ASSERT_TRUE(shop->uIShopDailyWeekly);
    const engine::ui::Rect deals = engine::ui::ensureRect(shop->uIShopDailyWeekly->gameObject()).screenRect();
    EXPECT_GT(ruby.y, deals.y + deals.height) << "and above the daily deals";
}

TEST_F(ShopFrameShotsTest, TheShopPopupShowsItsHeaderTabsAndContainers) {
    gameData->level = 4;
    UI::Shop::PopupShop* popup = UI::Shop::PopupShop::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    popup->OnTabSelected(UI::Shop::PopupShop::kTabAll);
    run(0.5);
    std::optional<engine::Image> image = shot("shop-popup.png");
    ASSERT_TRUE(image);
    EXPECT_GE(popup->_SceneShop->listShopItems.size(), 8u);
    EXPECT_TRUE(popup->btnNoAds->activeSelf());
}

TEST_F(ShopFrameShotsTest, TheCurrencyTabOfTheShippedShopShowsTheGoldAndRubySections) {
    gameData->level = 4;
    UI::Shop::PopupShop* popup = UI::Shop::PopupShop::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    popup->OnTabSelected(UI::Shop::PopupShop::kTabCurrency);
    run(0.5);
    std::vector<std::string> titles;
    for (auto* container : popup->_panelShop->getComponentsInChildren<UI::Shop::ShopCardContainer>(true))
        if (container->gameObject().activeSelf()) titles.push_back(container->txtTitle->text());
    // The gold section's title shares its text key with the gold perk; it must still read as a title.
    EXPECT_EQ(titles, (std::vector<std::string>{"Gold", "Ruby Packs"}));
}

}  // namespace
