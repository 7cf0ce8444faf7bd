// Covers the per-item gear inventory and the fuse panel over a real save: the gear list filling one entry
// per 0.05 s after the end of the frame with one loader at a time, the material cells, the sort label
// cycle, item refresh, shard icons and the merge dot; the fuse selection rules, the result preview, fuse
// and fuse-all without a reply; with a screenshot of the fuse panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/screens/GearItemFixture.h"
#include "game/screens/gear/PanelFuse.h"
#include "game/screens/gear/PanelListEquipments.h"
#include "game/screens/gear/PopupFusionAll.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupTooltip.h"

namespace {

// The tests store items in a real save, build the inventory or fuse panel over it, advance the
// engine by hand and read the widgets back. Inventory loaders work across frames, so most checks
// come after a counted number of 0.01 s steps. In the fuse panel, taps on cells fill three slots,
// the fuse changes the save and posts a reload event, and the panel rebuilds its cells from what
// is left. The fuse tests build on the inventory fixture, so one test can follow a fused item from
// the panel into the list.
class GearInventoryTest : public geartest::GearItemFixture {
protected:
    // Five steps make up one 0.05 s interval of the list loader, fine enough to see which frame an
    // entry arrives in.
    static constexpr double kStep = 0.01;

    // The fuse panel is reached through a static instance, so it is destroyed here before the base
    // tears down; otherwise a later test could meet a panel with old cells and an old selection.
    void TearDown() override {
        if (PanelFuse* panel = PanelFuse::Instance()) engine::destroy(&panel->gameObject());
        GearItemFixture::TearDown();
    }

    // A reference into the live save: tests set or reset its maps directly, and the next load of
    // the panel reads them.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    PanelListEquipments* makePanel() {
        engine::GameObject* canvas = PopupBuilder::Root("InventoryCanvas", PopupOrder::Noti);
        return PanelListEquipments::Create(canvas);
    }
    // Lists only active children, in sibling order, so a widget that is kept but hidden does not
    // appear.
    static std::vector<std::string> shownNames(const engine::GameObject& holder) {
        std::vector<std::string> names;
        for (const engine::Transform* child : holder.transform().children())
            if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
        return names;
    }
    // Counts hidden children too. Compared with shownNames this tells a reused, hidden widget from
    // one that was removed. An empty handle counts as 0.
    static size_t childCount(const engine::Handle<engine::GameObject>& holder) {
        return holder.get() != nullptr ? holder->transform().children().size() : 0;
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.step(kStep);
    }
};

TEST_F(GearInventoryTest, UnequippedItemsAppearOneEvery50MsAfterTheEndOfTheFrame) {
    for (int i = 0; i < 5; ++i)
        addItem("free-" + std::to_string(i), "sword_0", ItemRarity::Rare, i + 1);
    // Same name code and rarity as the others, so only being equipped can keep it out of the list.
    addItem("worn", "sword_0", ItemRarity::Rare);
    equipWeapon("worn");
    PanelListEquipments* panel = makePanel();
    int reloads = 0;
    panel->uIEquipmentReloadLayout = [&] { ++reloads; };
    engine::GameObject& holder = *panel->listEquipmentItemHolder;
    panel->LoadEquipmentList();
    EXPECT_TRUE(shownNames(holder).empty()) << "nothing before the end of the frame";
    std::vector<double> appeared;
    // Stops after 40 frames, or 0.4 s. Five entries need about 0.01 + 4 x 0.05 = 0.21 s, so a
    // loader that stalls ends in the size check and not in an endless loop.
    for (int frame = 1; frame <= 40 && appeared.size() < 5; ++frame) {
        step();
        // Notes one time for each new entry. Two entries in the same frame would get the same time
        // and fail the spacing check below.
        while (appeared.size() < shownNames(holder).size())
            appeared.push_back(frame * kStep);
    }
    ASSERT_EQ(appeared.size(), 5u);
    EXPECT_NEAR(appeared[0], kStep, 1e-9) << "the first right after the first end of frame";
    // Arrivals are seen only at step boundaries, so a gap may be off by one step.
    for (size_t i = 1; i < appeared.size(); ++i)
        EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.05, kStep + 1e-9) << i;
    EXPECT_EQ(shownNames(holder),
              (std::vector<std::string>{"EquipmentItem_0", "EquipmentItem_1", "EquipmentItem_2",
                                        "EquipmentItem_3", "EquipmentItem_4"}));
    // Another 0.1 s lets the loader finish after its last entry; the layout callback then has run
    // once for the whole list, not once per entry.
    step(10);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(panel->runningGearLoaders(), 0);
    ASSERT_NE(panel->listEquipmentItems[4].get(), nullptr);
    EXPECT_EQ(panel->listEquipmentItems[4]->equipmentModel->m_Uid, "free-4");
    EXPECT_FLOAT_EQ(panel->listEquipmentItems[4]->gameObject().transform().localScale().x, 1.0f);
}

TEST_F(GearInventoryTest, RestartingTheLoaderKeepsOneRunningAndReusesTheWidgets) {
    for (int i = 0; i < 5; ++i)
        addItem("free-" + std::to_string(i), "sword_0", ItemRarity::Rare);
    PanelListEquipments* panel = makePanel();
    panel->LoadEquipmentList();
    // After 0.08 s the entries due at about 0.01 and 0.06 s are there and the third, due at about
    // 0.11 s, is not, so the restart below hits a loader in mid-run.
    step(8);
    EXPECT_EQ(panel->runningGearLoaders(), 1);
    ASSERT_EQ(shownNames(*panel->listEquipmentItemHolder).size(), 2u);
    panel->LoadEquipmentList();
    EXPECT_EQ(panel->runningGearLoaders(), 1);
    // UpdateUI starts both lists. The gear loader is replaced again, not doubled, and the material
    // loader is counted apart from it.
    panel->UpdateUI();
    EXPECT_EQ(panel->runningGearLoaders(), 1);
    EXPECT_EQ(panel->runningMaterialLoaders(), 1);
    step(60);
    EXPECT_EQ(panel->runningGearLoaders(), 0);
    // The loader was started three times. Had each start made its own widgets, there would be more
    // than five children.
    EXPECT_EQ(childCount(panel->listEquipmentItemHolder), 5u) << "widgets reused by position";
    EXPECT_EQ(panel->listEquipmentItems.size(), 5u);

    // One item gone: the widget past the end stays hidden.
    DBHelper::DeletePlayerEquipmentId("free-4");
    panel->LoadEquipmentList();
    step(60);
    // Four shown but five children: the last widget is switched off and kept for a longer list
    // later.
    EXPECT_EQ(shownNames(*panel->listEquipmentItemHolder).size(), 4u);
    EXPECT_EQ(childCount(panel->listEquipmentItemHolder), 5u);
}

TEST_F(GearInventoryTest, MaterialCellsSkipEmptyCountsAndAMissingMapGivesNone) {
    data().material = OrderedMap<std::string, int32_t>{{"weapon", 3}, {"armor", 0}, {"belt", 12}};
    PanelListEquipments* panel = makePanel();
    panel->LoadMaterialList();
    // Read without a step, since LoadMaterialList builds its cells at once, unlike the loader
    // behind UpdateUI. "armor" has a count of 0 and gets no cell, leaving two of three entries.
    ASSERT_EQ(childCount(panel->listMaterialHolder), 2u);
    std::vector<std::string> counts;
    for (const engine::Transform* child : panel->listMaterialHolder->transform().children())
        counts.push_back(child->gameObject().getComponent<EquipmentMaterial>()->txtValue->text());
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "12"}));
    EquipmentMaterial* first = panel->listMaterialHolder->transform()
                                   .children()
                                   .front()
                                   ->gameObject()
                                   .getComponent<EquipmentMaterial>();
    EXPECT_EQ(first->_e_name_code, "weapon");
    EXPECT_EQ(first->GetInfo(), "info_m_weapon") << "untranslated: the key itself";
    // The tooltip remembers which object it was opened for, which is checked below along with its
    // text.
    first->Click();
    UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::Instance();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->txtInfo->text(), "info_m_weapon");
    EXPECT_EQ(tooltip->forObject.get(), &first->gameObject());
    first->SetEquipmentType(EquipmentType::armor);
    EXPECT_EQ(first->_e_name_code, "armor");

    // The loader: cells one at a time, the empty count skipped without a wait.
    panel->UpdateUI();
    step();
    // One step after UpdateUI the old cells are gone and no new one has come yet.
    EXPECT_EQ(childCount(panel->listMaterialHolder), 0u);
    step(30);
    EXPECT_EQ(childCount(panel->listMaterialHolder), 2u);

    // Takes the whole map away, which is different from a map whose counts are all 0.
    data().material.reset();
    panel->LoadMaterialList();
    step();
    EXPECT_EQ(childCount(panel->listMaterialHolder), 0u);
    panel->UpdateUI();
    step(30);
    EXPECT_EQ(childCount(panel->listMaterialHolder), 0u);
    // With no map the loader has to end by itself; otherwise it would still be counted as running.
    EXPECT_EQ(panel->runningMaterialLoaders(), 0);
}

TEST_F(GearInventoryTest, TheSortLabelNamesTheNextSortTheItemRefreshesAndTheMergeDotFollowsTheFuseRule) {
    // The three items share name code, rarity and level, so no sort order can tell them apart and
    // each sort must leave them as they were stored.
    for (int i = 0; i < 3; ++i)
        addItem("same-" + std::to_string(i), "sword_0", ItemRarity::Rare);
    PanelListEquipments* panel = makePanel();
    panel->LoadEquipmentList();
    step(30);
    struct Case {
        EquipmentSortType after;
        const char* label;
    };
    const Case cycle[] = {{EquipmentSortType::ESlot, "By Slot"},
                          {EquipmentSortType::ELevel, "By Level"},
                          {EquipmentSortType::ERarity, "By Rarity"}};
    // Each pass clicks once and checks type and label together. The rows depend on each other,
    // because a click moves on from the type the previous one left.
    for (const Case& c : cycle) {
        panel->ClickSort();
        step(30);
        EXPECT_EQ(panel->_sortType, c.after);
        EXPECT_EQ(panel->txtSort->text(), c.label);
        EXPECT_EQ(panel->listEquipmentItems[0]->equipmentModel->m_Uid, "same-0") << "table order kept";
    }

    panel->UpdateFuseStatus();
    // The pointer is fetched once and used again after the second UpdateFuseStatus, so the dot
    // must be switched on and off and not rebuilt.
    const engine::Transform* dot = panel->btnMerge->transform().find(MyUtils::kNoticeIconName);
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->gameObject().activeSelf());
    // Two unequipped swords are left, one short of the three that a fuse takes.
    equipWeapon("same-2");
    panel->UpdateFuseStatus();
    EXPECT_FALSE(dot->gameObject().activeSelf()) << "an equipped item does not count";

    // Writes the changed row back under its own uid. The panel looks up the widget by that uid and
    // redraws it at once, so no step is needed before the checks.
    auto row = DBHelper::GetDBPlayerEquipmentFromDB("same-1");
    row->level = 7;
    DBHelper::AddNewItem(row);
    panel->UpdateEquipmentItem("same-1");
    EXPECT_EQ(panel->listEquipmentItems[1]->equipmentModel->m_Level, 7);
    EXPECT_EQ(panel->listEquipmentItems[1]->txtLevel->text(), "Lv 7");
    DBHelper::DeletePlayerEquipmentId("same-0");
    panel->UpdateEquipmentItem("same-0");
    // The widget keeps its place in the list with a null model, so code that walks
    // listEquipmentItems must check the model before using it.
    EXPECT_EQ(panel->listEquipmentItems[0]->equipmentModel, nullptr) << "gone: the empty look";
    // No widget has this uid; the call just has to return without touching anything.
    panel->UpdateEquipmentItem("nobody");
}

TEST_F(GearInventoryTest, ShardIconsGoUnderTheMaterialsForHeroesWithShards) {
    // "Archer" has 0 shards and gets no icon, so a single one is expected.
    data().hero_shards = OrderedMap<std::string, int32_t>{{"Knight", 4}, {"Archer", 0}};
    PanelListEquipments* panel = makePanel();
    int reloads = 0;
    panel->uIEquipmentReloadLayout = [&] { ++reloads; };
    panel->LoadElementList();
    ASSERT_EQ(childCount(panel->listMaterialHolder), 1u);
    IconShard* icon =
        panel->listMaterialHolder->transform().children().front()->gameObject().getComponent<IconShard>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->txtCount->text(), "4");
    EXPECT_EQ(reloads, 1);
    data().hero_shards.reset();
    panel->LoadElementList();
    // Without a shard map the icon from the previous call stays in place, yet the layout callback
    // still runs, which brings the count to 2.
    EXPECT_EQ(childCount(panel->listMaterialHolder), 1u);
    EXPECT_EQ(reloads, 2);
}

// ---- the fuse panel ----

class FusePanelTest : public GearInventoryTest {
protected:
    // The order of these calls is the order of the cells, and the status strings in the tests
    // depend on it. Of the seven items four are matching Rare swords; b1 differs from them in
    // rarity, c1 in name code, and m1 is already Mythic.
    void SetUp() override {
        GearInventoryTest::SetUp();
        for (const char* uid : {"a1", "a2", "a3", "a4"})
            addItem(uid, "sword_0", ItemRarity::Rare);
        addItem("b1", "sword_0", ItemRarity::Epic);
        addItem("c1", "vest_0", ItemRarity::Rare);
        addItem("m1", "sword_0", ItemRarity::Mythic);
        equipWeapon("a1");
    }
    // May answer null, so callers assert on the result before using it. The short run gives the
    // panel time to open.
    PanelFuse* show() {
        PanelFuse* panel = PanelFuse::getInstance();
        if (panel != nullptr) panel->Show();
        run(0.1);
        return panel;
    }
    // Answers null when no cell holds the uid. Look cells up again after a fuse, as the panel then
    // lists a different set of items.
    static ItemFuseWrapper* cell(PanelFuse& panel, const std::string& uid) {
        for (const auto& wrapper : panel.listItemFuseWrapper)
            if (wrapper.get() != nullptr && wrapper->Equipment()->m_Uid == uid) return wrapper.get();
        return nullptr;
    }
    // The status letters of the cells in table order: d(efault), c(hecked), l(ocked).
    static std::string statuses(PanelFuse& panel) {
        std::string out;
        // The status value is the index into "dcl", so default, checked and locked must stay 0, 1
        // and 2. With a1 chosen the seven cells read "cdddlll".
        for (const auto& wrapper : panel.listItemFuseWrapper)
            out += "dcl"[static_cast<int32_t>(wrapper->status)];
        return out;
    }
    // Writes the uids in slot order with "-" for an empty slot, for example "a4,-,a3", so gaps
    // stay visible.
    static std::string slots(PanelFuse& panel) {
        std::string out;
        for (size_t k = 0; k < ListFuseSlotEquipment::kSlots; ++k) {
            const auto& chosen = panel._listFuseSlotEquipment[k];
            out += (k > 0 ? "," : "") + (chosen ? chosen->m_Uid.value_or("?") : std::string("-"));
        }
        return out;
    }
    // Sends clicks and keys through the engine's input, where the cells' OnClick calls skip that
    // path.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(FusePanelTest, TheFirstChoiceDecidesWhatFollowsAndTapsTakeItemsOut) {
    PanelFuse* panel = show();
    ASSERT_NE(panel, nullptr);
    // Cells in table order: a1 (equipped) a2 a3 a4 b1 c1 m1.
    ASSERT_EQ(panel->listItemFuseWrapper.size(), 7u);
    EXPECT_EQ(panel->gameObject().name(), "PopupFuse");
    EXPECT_TRUE(panel->btnMergeAll->gameObject().activeSelf()) << "a full set of Rare swords";
    struct Step {
        const char* tap;  // a cell's uid, or "slotN" for fuse slot N
        const char* statuses;
        const char* slots;
        const char* guide;
        bool fuseShown;
    };
    // The steps run on one panel, each from the state the last one left. A tap on a checked cell
    // clears its slot without moving the others: a1 out of "a1,a2,a3" leaves "-,a2,a3". The next
    // choice takes the first free slot, so a4 gives "a4,a2,a3", and a1 is locked because the set
    // is full again.
    const Step steps[] = {
        {nullptr, "ddddddd", "-,-,-", "Select an item to fuse", false},
        {"a1", "cdddlll", "a1,-,-", "Select an identical item", false},
        {"b1", "cdddlll", "a1,-,-", "Select an identical item", false},  // locked: ignored
        {"c1", "cdddlll", "a1,-,-", "Select an identical item", false},
        {"a2", "ccddlll", "a1,a2,-", "Select an identical item", false},
        {"a3", "cccllll", "a1,a2,a3", "Tap fuse button", true},
        {"a4", "cccllll", "a1,a2,a3", "Tap fuse button", true},  // three chosen: locked
        {"a1", "dccdlll", "-,a2,a3", "Select an identical item", false},
        {"a4", "lccclll", "a4,a2,a3", "Tap fuse button", true},
        {"slot1", "ddcclll", "a4,-,a3", "Select an identical item", false},
        {"slot0", "ddcdlll", "-,-,a3", "Select an identical item", false},
    };
    for (const Step& s : steps) {
        if (s.tap != nullptr) {
            const std::string tap = s.tap;
            // True only when the text starts with "slot"; the digit after it is the slot index, so
            // this form covers slots 0 to 9.
            if (tap.rfind("slot", 0) == 0) {
                panel->listFuseSlot[static_cast<size_t>(tap[4] - '0')]->ClickSlot();
            } else {
                ASSERT_NE(cell(*panel, tap), nullptr) << tap;
                cell(*panel, tap)->OnClick();
            }
        }
        const std::string where = s.tap != nullptr ? s.tap : "start";
        EXPECT_EQ(statuses(*panel), s.statuses) << where;
        EXPECT_EQ(slots(*panel), s.slots) << where;
        EXPECT_EQ(panel->txtGuide->text(), s.guide) << where;
        EXPECT_EQ(panel->btnFuse->activeSelf(), s.fuseShown) << where;
        for (size_t k = 0; k < ListFuseSlotEquipment::kSlots; ++k)
            EXPECT_EQ(panel->listFuseSlot[k]->gameObject().activeSelf(),
                      panel->_listFuseSlotEquipment[k] != nullptr)
                << where << " slot " << k;
    }
    // The cells' looks: chosen checked, locked dimmed without a check.
    ItemFuseWrapper* chosen = cell(*panel, "a3");
    // After the last step a3 is the only choice left. That gives one cell of each kind to look at:
    // a3 checked, c1 locked and a1 plain.
    EXPECT_TRUE(chosen->statusFilter->activeSelf());
    EXPECT_TRUE(chosen->img_check->activeSelf());
    ItemFuseWrapper* locked = cell(*panel, "c1");
    EXPECT_TRUE(locked->statusFilter->activeSelf());
    EXPECT_FALSE(locked->img_check->activeSelf());
    EXPECT_FALSE(cell(*panel, "a1")->statusFilter->activeSelf());

    // A tap on the cell itself reaches the same choice.
    ASSERT_TRUE(driver.click("ItemFuse_a2"));
    run(0.1);
    EXPECT_EQ(slots(*panel), "a2,-,a3");
}

TEST_F(FusePanelTest, TheResultPreviewIsTheFirstChosenItemOneRarityUpButNeverPastMythic) {
    PanelFuse* panel = show();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->result_equipment->gameObject().activeSelf());
    // Any item can be the first choice. An Epic one is previewed one step up, as Legendary, before
    // the other two slots are filled.
    cell(*panel, "b1")->OnClick();
    ASSERT_TRUE(panel->result_equipment->gameObject().activeSelf());
    ASSERT_NE(panel->result_equipment->equipmentModel, nullptr);
    EXPECT_EQ(panel->result_equipment->equipmentModel->m_Uid, "b1");
    EXPECT_EQ(panel->result_equipment->equipmentModel->m_Rarity, ItemRarity::Legendary);
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("b1")->m_Rarity, ItemRarity::Epic) << "a copy is raised";
    // The second tap takes the item out again, and the preview goes away with the last chosen
    // item.
    cell(*panel, "b1")->OnClick();
    EXPECT_FALSE(panel->result_equipment->gameObject().activeSelf());
    // Depends on the b1 taps above: the widget still holds that model, which is how the checks
    // below can see that a Mythic choice writes no new one.
    cell(*panel, "m1")->OnClick();
    EXPECT_TRUE(panel->result_equipment->gameObject().activeSelf());
    EXPECT_EQ(panel->result_equipment->equipmentModel->m_Uid, "b1") << "a Mythic preview is not raised: kept";
    EXPECT_EQ(panel->result_equipment->equipmentModel->m_Rarity, ItemRarity::Legendary);
}

TEST_F(FusePanelTest, FuseRaisesTheFirstChosenItemAndFuseAllEveryFullSet) {
    PanelFuse* panel = show();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->btnMergeAll->gameObject().activeSelf()) << "four Rare swords hold a full set";
    // a2 is tapped first and so is the item that survives. The equipped a1 is left out, which
    // keeps it in the save for the counts below.
    for (const char* uid : {"a2", "a3", "a4"})
        cell(*panel, uid)->OnClick();
    // Hidden and opened again the selection stays.
    panel->Hide();
    panel->Open();
    ASSERT_EQ(slots(*panel), "a2,a3,a4");
    int reloads = 0;
    // The subscription is kept for the rest of the test because reloads is read again after the
    // fuse-all.
    engine::Subscription onReload =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT),
                                            [&](const engine::Notification&) { ++reloads; });
    panel->ClickFuse();
    run(0.1);
    ASSERT_NE(DBHelper::GetPlayerEquipmentItemByUid("a2"), nullptr);
    // The item keeps its uid and rises from Rare to Epic; the other two are used up.
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("a2")->m_Rarity, ItemRarity::Epic);
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("a3"), nullptr);
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("a4"), nullptr);
    // The fixture's clip lasts 0.25 s and only 0.1 s has passed, so the sound is still playing; a
    // longer run before this check would miss it.
    EXPECT_EQ(playingUpgradeSound(), 1);
    ASSERT_NE(PopupFusionResult::Instance(), nullptr);
    EXPECT_TRUE(PopupFusionResult::Instance()->gameObject().activeSelf());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(slots(*panel), "-,-,-");
    // Seven items less the two used up.
    ASSERT_EQ(panel->listItemFuseWrapper.size(), 5u) << "a1 a2 b1 c1 m1";
    EXPECT_FALSE(panel->btnMergeAll->gameObject().activeSelf()) << "no full set below Epic is left";
    std::string error;
    const std::filesystem::path shots(::testing::TempDir());
    ASSERT_TRUE(engine::writeScreenshot(engine, shots / "fuse-result.png", 360, 640, error)) << error;
    PopupFusionResult::Instance()->Hide();

    // The inventory shows the fused item: a2, now Epic, beside the other unequipped items.
    panel->Hide();
    PanelListEquipments* inventory = makePanel();
    inventory->UpdateUI();
    // 0.6 s, well beyond the 0.16 s or so that four entries need.
    step(60);
    std::vector<std::string> listed;
    for (const auto& widget : inventory->listEquipmentItems)
        if (widget.get() != nullptr && widget->gameObject().activeSelf() && widget->equipmentModel)
            listed.push_back(widget->equipmentModel->m_Uid.value_or("") + ":" +
                             std::to_string(static_cast<int32_t>(widget->equipmentModel->m_Rarity)));
    // The number after the colon is the rarity value: 2 is Rare, 3 Epic and 5 Mythic. a1 is
    // missing because it is equipped.
    EXPECT_EQ(listed, (std::vector<std::string>{"a2:3", "b1:3", "c1:2", "m1:5"}));
    ASSERT_TRUE(engine::writeScreenshot(engine, shots / "fuse-inventory.png", 360, 640, error)) << error;
    inventory->gameObject().setActive(false);

    // Two more vests make a set with c1; the fourth vest stays.
    for (const char* uid : {"c2", "c3", "c4"})
        addItem(uid, "vest_0", ItemRarity::Rare);
    // Opening the panel again has to pick up the vests added while it was hidden, or the fuse-all
    // button would stay off.
    panel->Show();
    ASSERT_TRUE(panel->btnMergeAll->gameObject().activeSelf());
    panel->ClickFuseAll();
    run(0.5);
    ASSERT_NE(PopupLoading::getInstance(), nullptr);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing()) << "the busy popup hides again";
    ASSERT_NE(PopupFusionAll::Instance(), nullptr);
    EXPECT_TRUE(PopupFusionAll::Instance()->gameObject().activeSelf());
    // One more reload since the single fuse: the event is posted once for the fuse-all.
    EXPECT_EQ(reloads, 2);
    std::vector<ItemRarity> vests;
    for (const auto& item : DBHelper::GetListPlayerEquipmentItems())
        if (item->m_NameCode == "vest_0") vests.push_back(item->m_Rarity);
    // Sorting by rarity makes the check independent of which vest was raised and where it stands
    // in the table.
    std::sort(vests.begin(), vests.end());
    EXPECT_EQ(vests, (std::vector<ItemRarity>{ItemRarity::Rare, ItemRarity::Epic}))
        << "three vests raised into one, one left over";
    EXPECT_FALSE(panel->btnMergeAll->gameObject().activeSelf());
    PopupFusionAll::Instance()->Hide();

    // The result popups are hidden by now, so the fuse panel is what the key has to close.
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(FusePanelTest, AFuseTheRulesRefuseShowsNoResultAndKeepsTheItems) {
    PanelFuse* panel = show();
    ASSERT_NE(panel, nullptr);
    for (const char* uid : {"a2", "a3", "a4"})
        cell(*panel, uid)->OnClick();
    // Only the save changes. The panel still holds the model of a4 in its third slot, so the
    // refusal has to come from checking the stored items when the fuse runs.
    DBHelper::DeletePlayerEquipmentId("a4");  // gone before the tap: the set is no longer whole
    panel->ClickFuse();
    run(0.1);
    EXPECT_EQ(playingUpgradeSound(), 0);
    // Null and not merely hidden: a refused fuse does not even create the result popup.
    EXPECT_EQ(PopupFusionResult::Instance(), nullptr);
    // a2 is still stored and still Rare, so a refusal neither raises the first item nor uses up
    // the others.
    EXPECT_EQ(DBHelper::GetPlayerEquipmentItemByUid("a2")->m_Rarity, ItemRarity::Rare);
    EXPECT_NE(DBHelper::GetPlayerEquipmentItemByUid("a3"), nullptr);
    EXPECT_EQ(slots(*panel), "-,-,-") << "the answered fuse empties the selection";
}

TEST_F(FusePanelTest, TheScreenshotShowsThreeChosenItemsAndThePreview) {
    PanelFuse* panel = show();
    ASSERT_NE(panel, nullptr);
    // The equipped a1 may be chosen like any other sword; three choices are needed for the fuse
    // button to appear.
    for (const char* uid : {"a1", "a2", "a3"})
        cell(*panel, uid)->OnClick();
    run(0.2);
    // Checks by name that each part can be found before the picture is taken.
    for (const char* part :
         {"FuseSlot0", "FuseSlot1", "FuseSlot2", "result_equipment", "btnFuse", "txtGuide"})
        EXPECT_NE(driver.find(part), nullptr) << part;
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "panel-fuse.png";
    std::string error;
    // Only the writing of the picture is checked; its pixels are compared with nothing, so a
    // change in looks does not fail here.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

}  // namespace
