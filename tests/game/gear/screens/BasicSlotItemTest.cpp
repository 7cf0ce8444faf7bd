// Covers the equipment slot: the empty look, a bound equipment's picture, level and rarity box, its own copy
// of the equipment, the power-up icon by the upgrade check, and clicks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/MyUtilsGear.h"
#include "game/player/GameUtils.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"

namespace {

using gameui::live;

// Builds one slot with its parts assigned by hand under a canvas, then drives it through
// SetEquipmentModel and reads the result back from the live parts. Tests that depend on the
// upgrade check save game data first, because the icon is worked out while the equipment is bound.
class BasicSlotItemTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* root = engine::ui::createElement("Slot", &canvas->gameObject());
        slot = root->addComponent<BasicSlotItem>();
        slot->txtLevel = engine::ui::createText("TxtLevel", root, "");
        slot->imgRarity = engine::ui::createImage("ImgRarity", root);
        slot->bg = engine::ui::createImage("Bg", root);
        slot->itemButton = engine::ui::createButton("ItemButton", root);
        slot->imgGear = engine::ui::createImage("ImgGear", root);
        slot->iconPowerUp = engine::ui::createImage("IconPowerUp", root);
    }

    // Returned by value, so a test can change its own model after binding. The default Rare rarity
    // matters for the power-up cases, as it puts the level cap at 30.
    static EquipmentModel crossbow(int32_t level, ItemRarity rarity = ItemRarity::Rare) {
        EquipmentModel model;
        model.m_NameCode = "Crossbow";
        model.m_Level = level;
        model.m_Rarity = rarity;
        model.m_Type = EquipmentType::weapon;
        return model;
    }

    // Game data holding this much gold and weapon material.
    static void hold(double gold, int32_t material) {
        // The stored id and the record's playerUid must match, so that the saved data belongs to
        // the current player.
        engine::preferences().SetString("game_player_id", "p1");
        std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
        data->playerUid = "p1";
        data->gold = gold;
        // Adds the difference to what a new record already holds, so the total is exactly the
        // requested amount. The difference is negative when less is wanted than the starting
        // stock.
        MyUtils::AddMaterial(*data, "weapon", material - MyUtils::GetMaterial(*data, "weapon"));
        DBHelper::SaveGameData(data, true);
    }

    bool powerUpShown() const { return live(slot->iconPowerUp).gameObject().activeSelf(); }

    BasicSlotItem* slot = nullptr;
};

TEST_F(BasicSlotItemTest, AnEmptySlotShowsTheDefaultPictureOfItsKind) {
    slot->SetEquipmentModel(nullptr, EquipmentType::helmet);
    EXPECT_EQ(slot->equipmentType, EquipmentType::helmet);
    EXPECT_EQ(slot->e_name_code, "");
    // Falls back to the empty text, so a kind without a default picture is expected to leave the
    // sprite empty.
    EXPECT_EQ(live(slot->imgGear).sprite(),
              GameUtils::LoadDefaultEquipmentImage(EquipmentType::helmet).value_or(""));
    EXPECT_TRUE(live(slot->imgGear).gameObject().activeSelf());
    EXPECT_EQ(live(slot->txtLevel).text(), "");
    // The rarity box is hidden through its alpha and not by deactivating it, so binding an
    // equipment has to restore the alpha to 1.
    EXPECT_FLOAT_EQ(live(slot->imgRarity).color().a, 0.0f);
    EXPECT_FALSE(powerUpShown());
}

TEST_F(BasicSlotItemTest, ABoundEquipmentShowsItsPictureLevelAndRarityFromItsOwnCopy) {
    hold(0, 0);
    EquipmentModel model = crossbow(5, ItemRarity::Epic);
    // Passes helmet on purpose: a bound model's own type wins, and the argument serves only the
    // empty slot.
    slot->SetEquipmentModel(&model, EquipmentType::helmet);
    EXPECT_EQ(live(slot->itemButton).gameObject().name(), "ItemCrossbow");
    EXPECT_EQ(slot->equipmentType, EquipmentType::weapon);
    EXPECT_EQ(slot->e_name_code, "Crossbow");
    // The fallback "?" matches no real sprite, so a failed lookup fails the test instead of
    // comparing equal to an empty picture.
    EXPECT_EQ(live(slot->imgGear).sprite(),
              GameUtils::LoadWeaponSprite("Crossbow", true, false, false).value_or("?"));
    EXPECT_EQ(live(slot->txtLevel).text(), "Lv 5");
    EXPECT_EQ(live(slot->imgRarity).sprite(), GameUtils::GetSlotItemBgRarity(ItemRarity::Epic).value_or("?"));
    EXPECT_FLOAT_EQ(live(slot->imgRarity).color().a, 1.0f);

    model.m_Level = 9;  // the caller's model is not the slot's
    // A redraw reads the slot's copy, so the text stays at level 5. Keeping the caller's pointer
    // would show 9 here, and would dangle once a caller's local model is gone.
    slot->UpdateUI();
    EXPECT_EQ(live(slot->txtLevel).text(), "Lv 5");
}

TEST_F(BasicSlotItemTest, AGearPictureAlreadyShownIsKept) {
    // A picture unrelated to the crossbow, so any reload during binding would be noticed.
    live(slot->imgGear).setSprite("Images/UI/Pet/white_chicken");
    EquipmentModel model = crossbow(1);
    slot->SetEquipmentModel(&model, EquipmentType::weapon);
    EXPECT_EQ(live(slot->imgGear).sprite(), "Images/UI/Pet/white_chicken");
}

// Missing gold and missing material are treated differently: short gold keeps the icon and turns
// it red, while short material or the level cap hides it. The case after the red one expects
// green, so the colour must be set again on each bind and not just when the icon is shown.
TEST_F(BasicSlotItemTest, ThePowerUpIconFollowsTheUpgradeCheck) {
    // Level 1 costs 1200 gold and 50 material by default; Rare items stop at level 30.
    struct Case {
        const char* what;
        int32_t level;
        double gold;
        int32_t material;
        bool showLevelUp;
        bool shown;
        engine::Color colour;
    } cases[] = {
        {"affordable", 1, 5000, 60, true, true, engine::Color::green()},
        {"gold short", 1, 100, 60, true, true, engine::Color::red()},
        {"material short", 1, 5000, 10, true, false, engine::Color::green()},
        {"at the cap", 30, 1e9, 100000, true, false, engine::Color::green()},
        {"switched off", 1, 5000, 60, false, false, engine::Color::green()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.gold, c.material);
        // Has to be set before the bind, since the icon is drawn there and is checked right
        // afterwards.
        slot->showLevelUp = c.showLevelUp;
        EquipmentModel model = crossbow(c.level);
        slot->SetEquipmentModel(&model, EquipmentType::weapon);
        EXPECT_EQ(powerUpShown(), c.shown);
        EXPECT_EQ(live(slot->iconPowerUp).color(), c.colour);
    }
    // A slot without the icon is left alone.
    slot->iconPowerUp.reset();
    // There is nothing to assert; the call just has to return without touching the cleared icon.
    slot->ShowPowerUp(true, false, false);
}

// Three clicks give two records: the first has no handler and must do nothing, the second passes
// the crossbow, and the third passes null because the slot was emptied.
TEST_F(BasicSlotItemTest, AClickPassesTheBoundEquipmentOrNone) {
    std::vector<std::shared_ptr<EquipmentModel>> clicked;
    slot->ClickSlot();  // no handler
    slot->ActionClickEquipment = [&](std::shared_ptr<EquipmentModel> model) { clicked.push_back(model); };
    EquipmentModel model = crossbow(3);
    slot->SetEquipmentModel(&model, EquipmentType::weapon);
    slot->ClickSlot();
    slot->SetEquipmentModel(nullptr, EquipmentType::boots);
    slot->ClickSlot();
    // Both entries must exist before they are indexed, and the count also proves that the early
    // click was not kept and delivered later.
    ASSERT_EQ(clicked.size(), 2u);
    ASSERT_NE(clicked[0], nullptr);
    EXPECT_EQ(clicked[0]->m_Level, 3);
    EXPECT_EQ(clicked[1], nullptr);
}

}  // namespace
