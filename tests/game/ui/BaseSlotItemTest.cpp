// Covers the slot widget base: hiding its markers, item and level, shard progress, equip buttons, lock and
// the rarity box.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/ui/BaseSlotItem.h"

namespace {

using gameui::live;

// Gives one slot widget a full set of real parts, calls its show methods and reads back what is
// visible, written or filled. Parts are held through handles, so live() is used to reach the
// object behind one and shown() to ask for its visibility. The tests set parts to a state opposite
// to the expected one where a call that did nothing could otherwise pass.
class BaseSlotItemTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* root = engine::ui::createElement("Slot", &canvas->gameObject());
        slot = root->addComponent<BaseSlotItem>();
        auto part = [&](const char* name) { return engine::ui::createElement(name, root); };
        slot->txtLevel = engine::ui::createText("TxtLevel", root, "");
        slot->imgRarity = engine::ui::createImage("ImgRarity", root);
        slot->imgItem = engine::ui::createImage("ImgItem", root);
        slot->lbSelected = part("LbSelected");
        slot->lbLock = part("LbLock");
        slot->power_up = part("PowerUp");
        slot->btnEquip = part("BtnEquip");
        slot->btnUnequip = part("BtnUnequip");
        slot->lbProgress = part("LbProgress");
        slot->lbEquiped = part("LbEquiped");
        slot->fillBar = engine::ui::createImage("FillBar", root);
        live(slot->fillBar).setType(engine::ui::Image::Type::Filled);
        // A quarter matches none of the computed fractions in the shard cases, so finding it
        // afterwards means that the bar was left alone.
        live(slot->fillBar).setFillAmount(0.25f);
        slot->fillMax = part("FillMax");
        live(slot->fillMax).setActive(false);
        slot->txtItemShard = engine::ui::createText("TxtItemShard", root, "");
        slot->iconPowerUp = engine::ui::createImage("IconPowerUp", root);
    }

    // Reads the object's own active flag, not that of its parents; an empty handle counts as
    // hidden.
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        const engine::GameObject* live = object.get();
        return live != nullptr && live->activeSelf();
    }
    // For parts held as a component, such as a text or an image: visibility is that of the object
    // they sit on.
    template <class C>
    static bool shown(const engine::Handle<C>& component) {
        const C* live = component.get();
        return live != nullptr && live->gameObject().activeSelf();
    }

    BaseSlotItem* slot = nullptr;
};

TEST_F(BaseSlotItemTest, SetItemHidesTheMarkersAndShowsPictureLevelAndRarityBox) {
    slot->SetItem(std::string("Images/UI/Pet/white_chicken"), 12, ItemRarity::Epic);
    for (bool marker :
         {shown(slot->lbSelected), shown(slot->lbLock), shown(slot->power_up), shown(slot->btnEquip),
          shown(slot->btnUnequip), shown(slot->lbProgress), shown(slot->iconPowerUp), shown(slot->lbEquiped)})
        EXPECT_FALSE(marker);
    EXPECT_TRUE(shown(slot->txtLevel));
    EXPECT_EQ(live(slot->txtLevel).text(), "Lv 12");
    EXPECT_EQ(live(slot->imgItem).sprite(), "Images/UI/Pet/white_chicken");
    // The expected box comes from the same lookup by rarity. If the lookup had no picture, the
    // fallback "?" would fail the check instead of matching a blank sprite.
    EXPECT_EQ(live(slot->imgRarity).sprite(), GameUtils::GetSlotItemBgRarity(ItemRarity::Epic).value_or("?"));

    // Called on the slot just filled, so the level and the picture from SetItem have to be taken
    // away again: no picture given means an empty sprite.
    slot->ShowItemOnly(std::nullopt, ItemRarity::Common);
    EXPECT_FALSE(shown(slot->txtLevel));
    EXPECT_EQ(live(slot->imgItem).sprite(), "");
    EXPECT_EQ(live(slot->imgRarity).sprite(),
              GameUtils::GetSlotItemBgRarity(ItemRarity::Common).value_or("?"));
}

TEST_F(BaseSlotItemTest, ShardProgressShowsMaxOrTheFractionAndThePowerUpOnceEnoughIsHeld) {
    // A requirement of 0 means that nothing is left to collect: the text is MAX, the full mark
    // shows and the bar keeps its fill. Otherwise the fill is current / require, 4 / 10 = 0.4, and
    // stops at 1 for 15 of 10 while the text still says 15/10. The power-up icon needs current to
    // reach require.
    struct Case {
        int32_t require;
        int32_t current;
        const char* text;
        float fill;
        bool powerUp;
        bool full;
    } cases[] = {
        {0, 5, "MAX", 0.25f, false, true},
        {10, 4, "4/10", 0.4f, false, false},
        {10, 10, "10/10", 1.0f, true, false},
        {10, 15, "15/10", 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round starts from the same state, since the slot is shared: the icon is on, so the
        // first two cases must switch it off, and the full mark is off, so only the first may
        // switch it on.
        live(slot->fillBar).setFillAmount(0.25f);
        live(slot->fillMax).setActive(false);
        live(slot->iconPowerUp).gameObject().setActive(true);
        slot->ShowItemShard(c.require, c.current);
        EXPECT_TRUE(shown(slot->lbProgress));
        EXPECT_EQ(live(slot->txtItemShard).text(), c.text);
        EXPECT_FLOAT_EQ(live(slot->fillBar).fillAmount(), c.fill);
        EXPECT_EQ(shown(slot->iconPowerUp), c.powerUp);
        EXPECT_EQ(shown(slot->fillMax), c.full);
    }
}

TEST_F(BaseSlotItemTest, EquipButtonsShowOnlyWhenTheSlotAndTheCallerAllowThem) {
    // A button needs both showBtnEquip on the slot and showIcon from the caller; equipped then
    // picks which of the two it is. The equipped label follows equipped alone, as the third case
    // shows with both buttons hidden.
    struct Case {
        bool showBtnEquip;
        bool equipped;
        bool showIcon;
        bool equip;
        bool unequip;
    } cases[] = {
        {true, false, true, true, false},
        {true, true, true, false, true},
        {true, true, false, false, false},
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        slot->showBtnEquip = c.showBtnEquip;
        slot->ShowEquiped(c.equipped, c.showIcon);
        EXPECT_EQ(shown(slot->lbEquiped), c.equipped);
        EXPECT_EQ(shown(slot->btnEquip), c.equip);
        EXPECT_EQ(shown(slot->btnUnequip), c.unequip);
    }
    slot->ShowLock(true);
    EXPECT_TRUE(shown(slot->lbLock));
    slot->ShowLock(false);
    EXPECT_FALSE(shown(slot->lbLock));
    slot->SetUpgradeNoti(false);
    EXPECT_FALSE(shown(slot->iconPowerUp));
}

}  // namespace
