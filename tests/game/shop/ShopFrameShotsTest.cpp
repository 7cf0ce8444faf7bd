// Covers what the summon tab and the shop popup draw: headless screenshots of the home shop's summon page
// with its three cards (shop-summon-tab.png) and of the shop popup over the shipped catalogue with its
// containers (shop-popup.png), in the test temp folder.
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
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/shop/screens/PopupShop.h"
#include "game/shop/screens/ShopSummonItem.h"
#include "game/shop/screens/UIShop.h"
#include "game/shop/screens/UIShopSummon.h"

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

}  // namespace
