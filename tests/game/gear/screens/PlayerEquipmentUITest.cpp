// Covers the six equipped gear slots over a real save: which slots show for an unlocked and a locked hero,
// and the reload of every column that names an item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/screens/GearItemFixture.h"
#include "game/hero/HeroModel.h"
#include "game/screens/gear/PlayerEquipmentUI.h"
#include "game/ui/LivePart.h"

namespace {

using gameui::live;

class PlayerEquipmentUITest : public geartest::GearItemFixture {
protected:
    void SetUp() override {
        GearItemFixture::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        slots = PlayerEquipmentUI::Create(&canvas->gameObject());
        hero.m_NameCode = "hero_1";
        hero.m_IsUnlock = true;
    }

    static void equip(const std::string& weapon, const std::string& gloves, const std::string& armor) {
        auto row = std::make_shared<DBPlayerEquipment>();
        row->uid = "eq-1";
        row->playerUid = "player-1";
        row->weapon = weapon;
        row->gloves = gloves;
        row->armor = armor;
        DBHelper::AddNewItem(row);
    }

    // Which of the six slots show, in slot order, as "weapon helmet gloves armor belt boots" letters.
    std::string shown() const {
        std::string out;
        for (const engine::Handle<BasicSlotItem>* slot :
             {&slots->slotWeapon, &slots->slotHelmet, &slots->slotGloves, &slots->slotArmor, &slots->slotBelt,
              &slots->slotBoots})
            out += live(*slot).gameObject().activeSelf() ? '1' : '0';
        return out;
    }

    static int32_t levelOf(const engine::Handle<BasicSlotItem>& slot) {
        return live(slot).equipmentModel ? live(slot).equipmentModel->m_Level : -1;
    }

    PlayerEquipmentUI* slots = nullptr;
    HeroModel hero;
};

TEST_F(PlayerEquipmentUITest, AnUnlockedHeroShowsTheSlotsWhoseItemsAreStored) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 3);
    addItem("a-1", "vest_0", ItemRarity::Common, 2);
    // The gloves column names an item that is not stored: that slot hides rather than showing empty.
    equip("w-1", "missing", "a-1");

    slots->LoadData(&hero);

    EXPECT_EQ(shown(), "100100");
    EXPECT_EQ(levelOf(slots->slotWeapon), 3);
    EXPECT_EQ(live(slots->slotWeapon).equipmentType, EquipmentType::weapon);
    EXPECT_EQ(levelOf(slots->slotArmor), 2);
    EXPECT_EQ(live(slots->slotArmor).equipmentType, EquipmentType::armor);
}

TEST_F(PlayerEquipmentUITest, ALockedHeroOrNoHeroShowsNoSlot) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 3);
    addItem("a-1", "vest_0", ItemRarity::Common, 2);
    equip("w-1", "", "a-1");
    slots->LoadData(&hero);
    ASSERT_EQ(shown(), "100100");

    hero.m_IsUnlock = false;
    slots->LoadData(&hero);
    EXPECT_EQ(shown(), "000000");

    slots->ShowSlots(true);
    slots->LoadData(nullptr);
    EXPECT_EQ(shown(), "000000");
}

TEST_F(PlayerEquipmentUITest, AnItemInTwoColumnsIsReloadedInBothAndOthersAreLeft) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 3);
    addItem("a-1", "vest_0", ItemRarity::Common, 2);
    equip("w-1", "w-1", "a-1");
    slots->LoadData(&hero);
    ASSERT_EQ(shown(), "101100");

    addItem("w-1", "sword_0", ItemRarity::Rare, 7);
    addItem("a-1", "vest_0", ItemRarity::Common, 9);
    slots->UpdateEquipmentItem("w-1");

    EXPECT_EQ(levelOf(slots->slotWeapon), 7);
    EXPECT_EQ(levelOf(slots->slotGloves), 7);
    EXPECT_EQ(levelOf(slots->slotArmor), 2);  // not named by the uid: not reloaded

    // An item that is equipped nowhere reloads nothing.
    slots->UpdateEquipmentItem("a-2");
    EXPECT_EQ(levelOf(slots->slotArmor), 2);
    EXPECT_EQ(shown(), "101100");
}

TEST_F(PlayerEquipmentUITest, AClickOnAFilledSlotHandsItsItemOn) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 3);
    equip("w-1", "", "");
    slots->LoadData(&hero);

    BasicSlotItem& weapon = live(slots->slotWeapon);
    ASSERT_TRUE(weapon.ActionClickEquipment);
    ASSERT_TRUE(weapon.equipmentModel);
    EXPECT_EQ(weapon.equipmentModel->m_NameCode, "sword_0");
    weapon.ClickSlot();  // the helper changes nothing; the tap must not fail
    EXPECT_EQ(shown(), "100000");
}

}  // namespace
