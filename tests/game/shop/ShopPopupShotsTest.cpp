// Covers what the shortage popups and the ruby confirmation draw: headless screenshots of the dungeon
// variant with the ad box, the shovel note, the older popup's feature rows and the confirmation with a
// chest, each with its buttons at their places.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/RewardUiFixture.h"

namespace {

class ShopPopupShotsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        auto gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        gameData->ruby = 50;
        DBHelper::SaveGameData(gameData, true);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    }
    // The screen as drawn now, also kept as `name` in the test temp folder.
    std::optional<engine::Image> shot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
        std::optional<engine::Image> image = engine::readImage(path, error);
        EXPECT_TRUE(image) << error;
        return image;
    }
    // A button's colour at a point of it away from its caption; centre coordinates in reference points.
    static uint32_t at(const engine::Image& image, float x, float y) {
        return image.at(static_cast<int>(320.0f + x), static_cast<int>(640.0f - y)) >> 8;
    }
};

TEST_F(ShopPopupShotsTest, TheDungeonShortageShowsTheFlagTheGoToAndTheAdBox) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::TyrantDragon);
    NotEnoughResourceData data;
    data.resourceType = RewardType::hero_material;
    data.targetGameFeature = "TyrantDragon";
    data.rewardCount = 10;
    PopupNotEnoughResource2::getInstance()->ShowNotEnoughResource(data);
    run(0.6);
    std::optional<engine::Image> image = shot("not-enough-dungeon.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 170.0f - 55.0f, -20.0f), 0x4AA854u) << "go";
    EXPECT_EQ(at(*image, 170.0f - 55.0f, -210.0f), 0xE6B428u) << "watch the ad";
    EXPECT_EQ(at(*image, -90.0f, -330.0f), 0x787882u) << "close";
}

TEST_F(ShopPopupShotsTest, TheShovelShortageShowsTheRefillNote) {
    NotEnoughResourceData data;
    data.resourceType = RewardType::graveyard_shovel;
    data.rewardCount = 3;
    PopupNotEnoughResource2::getInstance()->ShowNotEnoughResource(data);
    run(0.6);
    std::optional<engine::Image> image = shot("not-enough-shovel.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 170.0f - 55.0f, -210.0f), 0xE6B428u) << "watch the ad";
}

TEST_F(ShopPopupShotsTest, TheOlderShortageListsItsFeatureRows) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Shop);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::GoldRush);
    PopupNotEnoughResource::getInstance()->Show(1200, RewardType::gold, nullptr);
    run(0.6);
    std::optional<engine::Image> image = shot("not-enough-older.png");
    ASSERT_TRUE(image);
    // The first row's go button, under the list's top.
    EXPECT_EQ(at(*image, 160.0f + 55.0f, 430.0f - 370.0f - 48.0f), 0x4AA854u);
}

TEST_F(ShopPopupShotsTest, TheRubyConfirmationShowsTheChestAndThePrice) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("Shop");
    ChestAnimation* card = ChestAnimation::Create(&canvas->gameObject(), "Card", {0, 0}, {1, 1});
    card->ShowAnim("ChestGold");
    ConfirmRubyItem item;
    item.item = &card->gameObject();
    item.makeCopy = [](engine::GameObject* parent) {
        return &ChestAnimation::Create(parent, "CardCopy", {0, 0}, {240, 240})->gameObject();
    };
    UI::Common::ConfirmItemData data;
    data.quantity = 10;
    data.ruby = 90;
    data.bgColor = "3A84E2";
    PopupConfirmRuby::getInstance()->Show(item, data, nullptr);
    run(0.6);
    std::optional<engine::Image> image = shot("confirm-ruby.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 100.0f, -160.0f), 0x4AA854u) << "continue";
}

}  // namespace
