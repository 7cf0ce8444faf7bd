// Covers the equipment screen's own steps over a real save: the sort cycle, the merge notice, the gear
// notifications it follows while enabled (and no longer once disabled), and the merge button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/notify/NotificationCenter.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelper.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/screens/GearItemFixture.h"
#include "game/screens/equipment/UIEquipment.h"
#include "game/screens/gear/PanelFuse.h"
#include "game/ui/LivePart.h"

namespace {

using gameui::live;

// Builds the equipment screen by hand on a bare canvas, with its equipment panel, merge notice and
// an unlocked selected hero assigned directly. Tests then call the screen's methods or post
// notifications and read its fields and slots.
class UIEquipmentScreenTest : public geartest::GearItemFixture {
protected:
    void SetUp() override {
        GearItemFixture::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* root = engine::ui::createElement("UIEquipment", &canvas->gameObject());
        screen = root->addComponent<UIEquipment>();
        screen->playerEquipmentUI = PlayerEquipmentUI::Create(root);
        screen->merge_notice = engine::ui::createElement("merge_notice", root);
        auto hero = std::make_shared<HeroModel>();
        hero->m_NameCode = "hero_1";
        hero->m_IsUnlock = true;
        screen->m_CurHeroSelect = hero;
    }
    void TearDown() override {
        // The panel exists only if a test opened it. It is removed before the base tears down, so
        // it does not carry over into the next test.
        if (PanelFuse* fuse = PanelFuse::Instance()) engine::destroy(&fuse->gameObject());
        GearItemFixture::TearDown();
    }

    // Puts one item in two slots, so a single reload has to refresh both cells rather than stop at
    // the first match.
    static void equipTwice(const std::string& uid) {
        auto row = std::make_shared<DBPlayerEquipment>();
        row->uid = "eq-1";
        row->playerUid = "player-1";
        row->weapon = uid;
        row->belt = uid;
        DBHelper::AddNewItem(row);
    }
    // The tests read the slots right after this call, so they rely on observers having run by the
    // time the post returns.
    static void postReload(const std::string& uid) {
        engine::NotificationData data;
        data.set("uid", uid);
        engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID, nullptr,
                                                 std::move(data));
    }
    // Gives -1 for a slot without a model, which no level used here can be confused with.
    static int32_t levelOf(const engine::Handle<BasicSlotItem>& slot) {
        return live(slot).equipmentModel ? live(slot).equipmentModel->m_Level : -1;
    }

    UIEquipment* screen = nullptr;
};

TEST_F(UIEquipmentScreenTest, ThreeSortTapsReturnToQualityAndOnlyKnownSortsAreRecorded) {
    using Sort = UIEquipment::SortType;
    EXPECT_EQ(screen->currentSortType, Sort::Quality);
    // Starting from Quality, the taps go to Slot, then Level, and the third wraps round to
    // Quality.
    for (Sort expected : {Sort::Slot, Sort::Level, Sort::Quality}) {
        screen->OnClickSort();
        EXPECT_EQ(screen->currentSortType, expected);
    }
    screen->SortInventory(2);
    EXPECT_EQ(screen->currentSortType, Sort::Level);
    // Values on both sides of the valid range leave the last sort, Level, in place.
    for (int32_t ignored : {-1, 3, 7}) {
        screen->SortInventory(ignored);
        EXPECT_EQ(screen->currentSortType, Sort::Level) << ignored;
    }
}

TEST_F(UIEquipmentScreenTest, TheMergeNoticeStaysHidden) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 100);
    // The notice is shown first, so finding it hidden afterwards proves that the update did it.
    live(screen->merge_notice).setActive(true);
    EXPECT_FALSE(screen->UpdateBtnMerge());
    EXPECT_FALSE(live(screen->merge_notice).activeSelf());
}

TEST_F(UIEquipmentScreenTest, AnItemReloadRefreshesBothColumnsWhileEnabledOnly) {
    addItem("w-1", "sword_0", ItemRarity::Rare, 3);
    equipTwice("w-1");
    screen->playerEquipmentUI->LoadData(screen->m_CurHeroSelect.get());
    ASSERT_EQ(levelOf(screen->playerEquipmentUI->slotBelt), 3);

    // Saves the same uid again at level 6; the slots are expected to follow once the reload is
    // posted.
    addItem("w-1", "sword_0", ItemRarity::Rare, 6);
    postReload("w-1");
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotWeapon), 6);
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotBelt), 6);

    // Once disabled, the screen must ignore the reload: level 8 is saved, yet the weapon slot
    // still reads 6.
    screen->setEnabled(false);
    addItem("w-1", "sword_0", ItemRarity::Rare, 8);
    postReload("w-1");
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotWeapon), 6);
}

TEST_F(UIEquipmentScreenTest, TheMergeButtonShowsTheFusePanel) {
    screen->ClickMerge();
    ASSERT_NE(PanelFuse::Instance(), nullptr);
    EXPECT_TRUE(PanelFuse::Instance()->gameObject().activeInHierarchy());
}

}  // namespace
