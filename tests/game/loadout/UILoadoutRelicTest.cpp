// Covers the relic tab of the loadout screen over the seeded home battle with the real rules: the table of
// equipped relics, the search with its result popup, refusals and hidden button, the owned-effect sum; the
// relic detail popup with equip, enhance, the promotion display and the previous/next cycle; the relic
// catalogue; and screenshots of the tab, the detail popup and the catalogue.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/loadout/RelicUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/loadout/PopupRelicCatalogue.h"
#include "game/screens/loadout/PopupRelicDetail.h"
#include "game/screens/loadout/PopupRelicSummon.h"
#include "game/screens/loadout/UILoadoutRelic.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/ui/Toast.h"

namespace {

// Makes one relic row with its skill under the same namecode. The class is stored as its number,
// which is also the index of its slot in the tab's table.
std::shared_ptr<DBRelic> relicTabRow(int32_t id, const std::string& namecode, RelicClass relicClass,
                                     int32_t special, const std::string& cost, const std::string& valueType,
                                     const std::string& fn) {
    auto row = std::make_shared<DBRelic>();
    row->id = id;
    row->namecode = namecode;
    row->relic_class = static_cast<int32_t>(relicClass);
    row->special = special;
    // An empty cost leaves the price unset instead of storing an empty one. The special relics in
    // SetUp are made this way.
    if (!cost.empty()) {
        row->unlock_cost = RelicUnlockCostData{};
        row->unlock_cost->cost = cost;
    }
    row->skill_data = RelicSkillData{};
    row->skill_data->namecode = namecode;
    row->skill_data->value_type = valueType;
    row->skill_data->fn_value = fn;
    return row;
}

// The popups are reached through static instances, so what one test leaves open could be seen by
// the next. Tests write the player's record first, then open the tab and act through its handlers.
class UILoadoutRelicTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Three masks, three fossils, a book and a core; the ordinary ones priced 10 to 40 in table order.
        DBHelper::SaveConfigs(RecordList<DBRelic>{
            relicTabRow(1, "golden_mask", RelicClass::Mask, 0, "10", "percent", "0.02*level"),
            relicTabRow(2, "bonded_mask", RelicClass::Mask, 1, "", "flat", "10 - 0.05*level"),
            relicTabRow(3, "demons_mask", RelicClass::Mask, 1, "", "flat", "9 - 0.04*level"),
            relicTabRow(4, "amber_fossil", RelicClass::Fossil, 0, "20", "percent", "0.01*level"),
            relicTabRow(5, "old_fossil", RelicClass::Fossil, 0, "30", "flat", "5*level"),
            relicTabRow(6, "dragon_fossil", RelicClass::Fossil, 0, "40", "percent", "0.03*level"),
            relicTabRow(7, "ancient_book", RelicClass::Book, 0, "50", "flat", "2*level"),
            relicTabRow(8, "star_core", RelicClass::Core, 1, "", "percent", "0.05*level"),
        });
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    }
    void TearDown() override {
        // The popups are removed before the base class takes the scene down. The first test relies
        // on this when it expects that no detail popup exists.
        if (PopupRelicDetail* popup = PopupRelicDetail::Instance()) popup->RemovePopup();
        if (PopupRelicSummon* popup = PopupRelicSummon::Instance()) popup->RemovePopup();
        if (PopupRelicCatalogue* popup = PopupRelicCatalogue::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Owning a relic means having a level for it. This writes the record alone: the tab and the
    // battle's skills keep their old state until something refreshes them.
    static void own(const std::string& namecode, int32_t level = 1) { data().SetRelicLevel(namecode, level); }
    // Changes the record without the steps the equip button takes, so the battle's relic skills
    // are not swapped here.
    static void equip(RelicClass relicClass, const std::string& namecode) {
        data().SetEquippedRelic(relicClass, namecode);
    }

    // Loads home, opens the loadout screen and its relic tab.
    UILoadoutRelic* openTab() {
        if (loadHome() == nullptr) return nullptr;
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        UILoadout* loadout = UILoadout::Live();
        if (loadout == nullptr) return nullptr;
        // The tab is opened by a click on its header, and a frame is then stepped before the live
        // tab is asked for.
        if (!driver.click("TabNameLoadoutRelic")) return nullptr;
        engine.step(kFrame);
        return UILoadoutRelic::Live();
    }
    // Opens the detail popup from the table slot of the class.
    PopupRelicDetail* openDetail(UILoadoutRelic* tab, RelicClass relicClass) {
        // A locked slot opens nothing, so the result can be null, or a popup that was opened
        // earlier.
        tab->OnClickItem(slot(tab, relicClass));
        engine.step(kFrame);
        return PopupRelicDetail::Instance();
    }
    // The table has one slot per class, in the order of the class numbers.
    static RelicItem* slot(UILoadoutRelic* tab, RelicClass relicClass) {
        return tab->listRelicItem[static_cast<size_t>(relicClass)].get();
    }
    // The controller belongs to the home scene, so it is fetched anew on each call instead of
    // being kept.
    static RelicSkillController* skills() { return SceneHome::Instance()->relicSkillController.get(); }
    static bool shown(const engine::Handle<engine::GameObject>& part) {
        // This also asks whether the parents are active, so a part inside a folded or hidden panel
        // counts as not shown.
        return part.get() != nullptr && part->activeInHierarchy();
    }
    static bool shownImage(const engine::Handle<engine::ui::Image>& part) {
        return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    static bool hasDot(engine::GameObject* object) {
        engine::GameObject* dot = object != nullptr ? object->findDescendant("icon_notice") : nullptr;
        // The badge's own switch is read here, not that of its parents, so the answer does not
        // depend on the panel around it being visible.
        return dot != nullptr && dot->activeSelf();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Three kinds of nothing end up as an empty string: no map of equipped relics, no entry for
    // the class, and an entry without a value.
    static std::string equippedOf(RelicClass relicClass) {
        const auto loadout = data().GetCurrentRelicLoadout();
        const std::optional<std::string>* code =
            loadout->equipped_relic ? loadout->equipped_relic->get(static_cast<int32_t>(relicClass))
                                    : nullptr;
        return code != nullptr && *code ? **code : std::string();
    }
    // Gives the namecodes in list order and skips items that are switched off, since the popup can
    // keep items that the current class does not use.
    static std::vector<std::string> shownItems(PopupRelicDetail* popup) {
        std::vector<std::string> codes;
        for (const auto& item : popup->listRelicItem)
            if (item.get() != nullptr && item->gameObject().activeSelf())
                codes.push_back(item->model.namecode.value_or(""));
        return codes;
    }
    void screenshot(const char* name) {
        // The hero's power change shown after a stat refresh has faded by then.
        run(3.0);
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        // A failure here ends the helper and marks the test as failed, but the test goes on after
        // the call.
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UILoadoutRelicTest, TheTableShowsTheEquippedRelicsAndLocksTheEmptyClasses) {
    own("golden_mask", 3);
    own("bonded_mask");
    // amber_fossil is owned but not equipped. The slot shows what is equipped, so the fossil class
    // stays locked in the table.
    own("amber_fossil");
    equip(RelicClass::Mask, "golden_mask");
    data().relic_material = 0;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->listRelicItem.size(), 7u);
    EXPECT_FALSE(tab->first_load);
    RelicItem* mask = slot(tab, RelicClass::Mask);
    EXPECT_TRUE(mask->IS_ACTIVE);
    EXPECT_EQ(mask->model.namecode, "golden_mask");
    EXPECT_EQ(text(mask->txtLevel), "Lv 3");
    EXPECT_TRUE(shownImage(mask->imgLock));  // the class badge of a table slot
    EXPECT_FALSE(shown(mask->lockPanel));
    RelicItem* fossil = slot(tab, RelicClass::Fossil);
    EXPECT_FALSE(fossil->IS_ACTIVE);
    EXPECT_TRUE(shown(fossil->lockPanel));
    EXPECT_FALSE(shown(fossil->activePanel));
    // A tap on a locked slot opens nothing.
    tab->OnClickItem(fossil);
    EXPECT_EQ(PopupRelicDetail::Instance(), nullptr);
    // A level change reaches the slot of its class; a class without an equipped relic stays as it is.
    data().SetRelicLevel("golden_mask", 4);
    // The level was written straight to the record, and this call is what brings it to the slot.
    tab->UpdateRelic(static_cast<int32_t>(RelicClass::Mask));
    EXPECT_EQ(text(mask->txtLevel), "Lv 4");
    tab->UpdateRelic(static_cast<int32_t>(RelicClass::Fossil));
    EXPECT_FALSE(fossil->IS_ACTIVE);
    EXPECT_TRUE(shown(fossil->lockPanel));
    // Three relics are owned. The total of 28 does not come from the table, which has eight rows
    // in this test.
    EXPECT_EQ(text(tab->txtObtainRelic), "3/28");
    EXPECT_EQ(text(tab->txtRelicMaterial), "0");
    // Two ordinary relics owned: the next search takes the third price, 30; too dear, so no dot.
    EXPECT_EQ(text(tab->txtRelicUnlockCost), AbbrevationUtils::AbbreviateNumber(30, 2, 6, 3));
    // Red is recognised by a low green channel, which leaves the exact shade open.
    EXPECT_LT(tab->txtRelicUnlockCost->color().g, 0.5f);  // red
    EXPECT_FALSE(hasDot(&tab->imgBtnSummon->gameObject()));
    // The selector names the loadouts and keeps the current one whatever is chosen.
    engine::ui::Dropdown* selector = tab->m_Dropdown.get();
    ASSERT_EQ(selector->options().size(), 5u);
    EXPECT_EQ(selector->options()[0].text, "Loadout 1");
    EXPECT_EQ(selector->value(), 0);
    // Choosing another entry must leave the player's loadout index at 0 and the table unchanged.
    selector->setValue(2);
    EXPECT_EQ(data().current_relic_loadout_index, 0);
    EXPECT_EQ(slot(tab, RelicClass::Mask)->model.namecode, "golden_mask");
}

TEST_F(UILoadoutRelicTest, ASearchFillsAnEmptySlotAndTheHomeBattleGainsTheRelicsSkill) {
    // Two masks owned and none equipped: the only mask left to draw is bonded_mask.
    own("golden_mask");
    own("demons_mask");
    // Enough for all three searches: 20 with one ordinary relic owned, 20 again because the
    // special bonded_mask does not raise the count, then 30, which leaves 30.
    data().relic_material = 100;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(slot(tab, RelicClass::Mask)->IS_ACTIVE);
    // The skill must be absent first, or finding it after the search would prove nothing.
    ASSERT_EQ(skills()->Get("bonded_mask"), nullptr);
    EXPECT_TRUE(hasDot(&tab->imgBtnSummon->gameObject()));

    // One call pays, records the level, equips the relic because its class had none, adds its
    // skill to the battle and opens the result popup. The checks below follow these effects one by
    // one.
    tab->OnClickSummonRelic();
    EXPECT_EQ(data().GetRelicLevel("bonded_mask"), 1);
    EXPECT_DOUBLE_EQ(data().relic_material, 80);  // one ordinary relic owned: the second price
    EXPECT_EQ(equippedOf(RelicClass::Mask), "bonded_mask");
    EXPECT_TRUE(slot(tab, RelicClass::Mask)->IS_ACTIVE);
    EXPECT_EQ(slot(tab, RelicClass::Mask)->model.namecode, "bonded_mask");
    ASSERT_NE(skills()->Get("bonded_mask"), nullptr);
    EXPECT_EQ(text(tab->txtObtainRelic), "3/28");
    PopupRelicSummon* result = PopupRelicSummon::Instance();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->gameObject().activeSelf());
    EXPECT_FALSE(text(result->txtName).empty());
    // The hero's relic nodes carry the sum of every owned relic.
    const double sum = data().GetSumRelicOwnedEffect();
    EXPECT_DOUBLE_EQ(GameDataManager::getInstance()->m_HeroMainStat.atk_relic->value, sum);
    EXPECT_DOUBLE_EQ(GameDataManager::getInstance()->m_HeroMainStat.hp_relic->value, sum);
    result->Hide();

    // The next draw is a fossil: its slot was empty too, so it fills; a third fossil draw leaves the table.
    tab->OnClickSummonRelic();
    // Which fossil is drawn is not fixed, so the test reads it back and compares with that.
    const std::string firstFossil = equippedOf(RelicClass::Fossil);
    EXPECT_FALSE(firstFossil.empty());
    EXPECT_EQ(slot(tab, RelicClass::Fossil)->model.namecode, firstFossil);
    tab->OnClickSummonRelic();
    // The slot is taken now, so the second fossil is owned but does not replace the first.
    EXPECT_EQ(equippedOf(RelicClass::Fossil), firstFossil);
    EXPECT_EQ(slot(tab, RelicClass::Fossil)->model.namecode, firstFossil);
    // Three masks and two fossils make 5.
    EXPECT_EQ(text(tab->txtObtainRelic), "5/28");
}

TEST_F(UILoadoutRelicTest, TooLittleMaterialOpensTheNotEnoughPopupForFallenWarrior) {
    // A null key stands for a config without the entry, in which case the reward count falls back
    // to 10.
    struct Case {
        const char* name;
        const char* configured;  // the reward count key, or null
        int32_t rewardCount;
    } cases[] = {{"the key missing", nullptr, 10}, {"the key set", "25", 25}};
    // Nothing is owned, so the first price of 10 applies and 5 is too little.
    data().relic_material = 5;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.configured != nullptr)
            setConfig({{"not_enough_relic_material_reward_count", c.configured}});
        else
            setConfig({});
        tab->SearchForRelic();
        PopupNotEnoughResource2* popup = PopupNotEnoughResource2::Instance();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->Current().has_value());
        const NotEnoughResourceData& request = *popup->Current();
        EXPECT_EQ(request.resourceType, RewardType::relic_material);
        EXPECT_EQ(request.rewardCount, c.rewardCount);
        EXPECT_EQ(request.targetGameFeature, "FallenWarrior");
        // The refused search must neither take the material nor add a relic.
        EXPECT_DOUBLE_EQ(data().relic_material, 5);
        EXPECT_TRUE(data().list_owned_relic->empty());
        // The go-to closes the bottom bar's open tab.
        ASSERT_TRUE(request.onFinishGoto);
        ASSERT_TRUE(SceneHome::Instance()->panelLoadout->activeSelf());
        // Calling the stored function stands in for the press on the popup's go-to button.
        request.onFinishGoto();
        EXPECT_FALSE(SceneHome::Instance()->panelLoadout->activeSelf());
        // The popup is hidden and the loadout opened again because the go-to closed it. The second
        // case then starts from the same state and uses the same tab pointer.
        popup->Hide();
        run(0.2);
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
    }
}

TEST_F(UILoadoutRelicTest, EveryDrawableRelicOwnedGivesTheToastAndTwentyEightHideTheButton) {
    // Every relic of the classes a search draws from; the core is never drawn.
    for (const char* code : {"golden_mask", "bonded_mask", "demons_mask", "amber_fossil", "old_fossil",
                             "dragon_fossil", "ancient_book"})
        own(code);
    data().relic_material = 1000;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Seven relics are owned, well below 28, so the button stays although nothing is left to draw.
    EXPECT_TRUE(tab->imgBtnSummon->gameObject().activeSelf());
    // The material would cover any price in the table, so the toast comes from the lack of relics
    // to draw.
    tab->SearchForRelic();
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(text(toast->txt), "Can't search more relic");
    EXPECT_FALSE(data().list_owned_relic->contains("star_core"));

    // Owned relics are counted by name: 27 keep the button, 28 hide it and a search does nothing.
    for (int32_t i = 0; data().list_owned_relic->size() < 27; ++i)
        own(fmt::format("lost_relic_{}", i));
    tab->UpdateUI();
    EXPECT_TRUE(tab->imgBtnSummon->gameObject().activeSelf());
    own("lost_relic_last");
    tab->UpdateUI();
    EXPECT_FALSE(tab->imgBtnSummon->gameObject().activeSelf());
    EXPECT_EQ(text(tab->txtObtainRelic), "28/28");
    // A further toast would join the queue, so an unchanged count shows that the search stopped
    // before giving any message.
    const size_t waiting = toast->WaitingCount();
    tab->SearchForRelic();
    EXPECT_EQ(toast->WaitingCount(), waiting);
    EXPECT_DOUBLE_EQ(data().relic_material, 1000);
}

TEST_F(UILoadoutRelicTest, TheOwnedEffectSumsEveryOwnedRelicEquippedOrNot) {
    own("golden_mask");
    // This one is owned but not equipped. If the sum took equipped relics alone, the label would
    // show half the value.
    own("bonded_mask");
    equip(RelicClass::Mask, "golden_mask");
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // 2 x 0.44013 at level 1 of class 0.
    EXPECT_EQ(text(tab->txtOwnedEffect),
              fmt::format("+{}%", AbbrevationUtils::AbbreviateNumber(88.026, 2, 0, 3)));
}

TEST_F(UILoadoutRelicTest, TheSlotDotsShowWhileARelicOfTheClassCanBeLevelled) {
    // A level-up from level 1 costs 5, so 6 material covers golden_mask but neither of the relics
    // at level 10.
    own("golden_mask");
    own("bonded_mask", 10);  // 13 a level
    own("amber_fossil", 10);
    equip(RelicClass::Mask, "golden_mask");
    equip(RelicClass::Fossil, "amber_fossil");
    data().relic_material = 6;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(hasDot(&slot(tab, RelicClass::Mask)->gameObject()));
    EXPECT_FALSE(hasDot(&slot(tab, RelicClass::Fossil)->gameObject()));
    // 4 is below the cheapest level-up of 5. CheckNoti reports whether a dot is due and also
    // updates the dots on the slots, so no other refresh is called before they are read.
    data().relic_material = 4;
    EXPECT_FALSE(tab->CheckNoti());
    EXPECT_FALSE(hasDot(&slot(tab, RelicClass::Mask)->gameObject()));
    // Exactly the price of 13 is enough for amber_fossil, so the fossil slot gets its dot.
    data().relic_material = 13;
    EXPECT_TRUE(tab->CheckNoti());
    EXPECT_TRUE(hasDot(&slot(tab, RelicClass::Fossil)->gameObject()));
    screenshot("loadout-relic-tab.png");
}

TEST_F(UILoadoutRelicTest, EquipSwapsTheHomeBattlesRelicSkill) {
    own("golden_mask");
    own("bonded_mask");
    own("demons_mask");
    equip(RelicClass::Mask, "bonded_mask");
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Loads the battle's relic skills from the record, so that the swap starts from a known state
    // with bonded_mask present.
    skills()->ReloadAllSkill();
    ASSERT_NE(skills()->Get("bonded_mask"), nullptr);
    PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
    ASSERT_NE(popup, nullptr);
    // The popup opens on the equipped relic, so both handles point at the same item.
    EXPECT_EQ(popup->currentEquippedRelicItem.get(), popup->currentRelicItem.get());
    EXPECT_EQ(popup->currentRelicItem->model.namecode, "bonded_mask");
    // The equip button is blue for any relic but the equipped one.
    EXPECT_EQ(popup->imgBtnEquip->sprite(), GameUtilsLoaders::LoadButtonBlue(false).value_or(""));
    // Selecting moves the current item and leaves the equipped one as it was, which is why the
    // button turns blue.
    popup->SetSelectRelic("demons_mask");
    EXPECT_EQ(popup->imgBtnEquip->sprite(), GameUtilsLoaders::LoadButtonBlue(true).value_or(""));
    // The press has to change four places together: the player's record, the battle's skills, the
    // mark in the popup and the slot in the table behind it.
    popup->OnClickEquip();
    EXPECT_EQ(equippedOf(RelicClass::Mask), "demons_mask");
    // The old skill has to go as the new one comes, or two relics of one class would work at once.
    EXPECT_EQ(skills()->Get("bonded_mask"), nullptr);
    EXPECT_NE(skills()->Get("demons_mask"), nullptr);
    EXPECT_EQ(popup->currentEquippedRelicItem->model.namecode, "demons_mask");
    EXPECT_TRUE(shown(popup->currentEquippedRelicItem->panelEquipped));
    EXPECT_EQ(slot(tab, RelicClass::Mask)->model.namecode, "demons_mask");
    // Equipping it again, or a relic not owned, changes nothing.
    popup->OnClickEquip();
    EXPECT_NE(skills()->Get("demons_mask"), nullptr);
}

TEST_F(UILoadoutRelicTest, LevellingARelicNotEquippedRefreshesTheEquippedRelicsSkill) {
    own("golden_mask");
    own("bonded_mask");
    equip(RelicClass::Mask, "bonded_mask");
    data().relic_material = 100;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    skills()->ReloadAllSkill();
    PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
    ASSERT_NE(popup, nullptr);
    // golden_mask is selected while bonded_mask stays equipped, so the relic being levelled and
    // the one in battle differ.
    popup->SetSelectRelic("golden_mask");
    EXPECT_TRUE(hasDot(&popup->imgBtnEnhance->gameObject()));
    // The equipped relic moves on behind the popup; the level-up of the other one carries it to the battle.
    data().SetRelicLevel("bonded_mask", 5);
    ASSERT_EQ(skills()->Get("bonded_mask")->relicModel.level, 1);
    popup->OnClickEnhance();
    EXPECT_EQ(data().GetRelicLevel("golden_mask"), 2);
    // The step from level 1 to 2 costs 5 of the 100.
    EXPECT_DOUBLE_EQ(data().relic_material, 95);
    EXPECT_EQ(popup->currentRelicItem->model.level, 2);
    EXPECT_EQ(text(popup->txtLevel), "Lv 2");
    // The battle reads the equipped relic's stored level again, so it gets 5 and not the level 2
    // of the relic just enhanced.
    EXPECT_EQ(skills()->Get("bonded_mask")->relicModel.level, 5);
    // The owned sum is put on the hero again too, since levelling an unequipped relic also changes
    // it.
    EXPECT_DOUBLE_EQ(GameDataManager::getInstance()->m_HeroMainStat.atk_relic->value,
                     data().GetSumRelicOwnedEffect());
}

TEST_F(UILoadoutRelicTest, AnEnhanceChecksTheMaterialHeldAtThePress) {
    own("golden_mask", 2);
    equip(RelicClass::Mask, "golden_mask");
    // Enough for one level-up, so the status worked out when the popup opens says it can be done.
    data().relic_material = 6;
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->upgradeStatus.can_upgrade);
    // Spent elsewhere since the last refresh: the level stays and the material never goes below zero.
    data().relic_material = 2;
    // The press must compare the price with the material held now: trusting the old status would
    // take more than the 2 that are left.
    popup->OnClickEnhance();
    EXPECT_EQ(data().GetRelicLevel("golden_mask"), 2);
    EXPECT_DOUBLE_EQ(data().relic_material, 2);
    EXPECT_EQ(text(Toast::getInstance()->txt), "Not enoght material");
}

TEST_F(UILoadoutRelicTest, AtStoredLevelOneHundredOnlyThePromotionPriceShows) {
    own("golden_mask", 100);
    equip(RelicClass::Mask, "golden_mask");
    // The material is plentiful, so a missing enhance button can only come from the level.
    data().relic_material = 1e9;
    // The hero upgrade decides the look of the promotion button: 9 is one short and 10 is the
    // first value that turns it green.
    struct Case {
        int32_t heroUpgrade;
        bool green;
    } cases[] = {{9, false}, {10, true}};
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroUpgrade);
        // Set before the popup opens, because the button's look is worked out as the relic is
        // shown.
        data().hero_upgrade = c.heroUpgrade;
        PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->upgradeStatus.relic_status, RelicStatus::Promotion);
        EXPECT_FALSE(shownImage(popup->imgBtnEnhance));
        EXPECT_TRUE(shownImage(popup->imgBtnPromotion));
        EXPECT_TRUE(shownImage(popup->imgBtnEquip));
        EXPECT_EQ(text(popup->txtPromotionMaterial), "10");
        // The flag picks the green or the inactive picture; both passes show the button itself.
        EXPECT_EQ(popup->imgBtnPromotion->sprite(), GameUtilsLoaders::LoadButtonGreen(c.green).value_or(""));
        // No level-up happens at the cap.
        popup->OnClickEnhance();
        EXPECT_EQ(data().GetRelicLevel("golden_mask"), 100);
        // The popup is closed fully so that the second pass opens it anew with the other hero
        // upgrade.
        popup->Hide();
        run(0.2);
    }
}

TEST_F(UILoadoutRelicTest, TheDetailCyclesOverTheClassesRelicsAndHidesTheRestOfTheList) {
    own("golden_mask");
    own("bonded_mask");
    own("demons_mask");
    own("amber_fossil");
    // Level 4 sets this relic apart from the others, so the level label shows which one the popup
    // opened on. dragon_fossil is left unowned on purpose for the lock checks.
    own("old_fossil", 4);
    equip(RelicClass::Mask, "golden_mask");
    equip(RelicClass::Fossil, "old_fossil");
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
    ASSERT_NE(popup, nullptr);
    // The items follow the order of the table, not of ownership or level.
    EXPECT_EQ(shownItems(popup), (std::vector<std::string>{"golden_mask", "bonded_mask", "demons_mask"}));
    popup->Hide();
    run(0.2);

    // Another class rebuilds the list: three fossils, the equipped one selected, one not owned and locked.
    popup = openDetail(tab, RelicClass::Fossil);
    EXPECT_EQ(shownItems(popup), (std::vector<std::string>{"amber_fossil", "old_fossil", "dragon_fossil"}));
    EXPECT_EQ(popup->currentRelicItem->model.namecode, "old_fossil");
    EXPECT_EQ(popup->currentEquippedRelicItem->model.namecode, "old_fossil");
    EXPECT_EQ(text(popup->txtLevel), "Lv 4");
    // Relics that are not owned stay in the list as locked items, so the previous and next buttons
    // can land on them.
    RelicItem* locked = popup->listRelicItem[2].get();
    EXPECT_FALSE(locked->IS_ACTIVE);
    EXPECT_TRUE(shown(locked->lockPanel));
    EXPECT_FALSE(hasDot(&locked->gameObject()));
    // No item is marked from the mask list.
    int32_t marked = 0;
    for (const auto& item : popup->listRelicItem)
        if (shown(item->panelEquipped)) ++marked;
    EXPECT_EQ(marked, 1);

    // The walk starts at old_fossil, index 1 of 3. Next goes to 2 and wraps to 0; previous wraps
    // back to 2 and then goes down through 1 and 0 to 2 again. Both ends are crossed, and no mask
    // turns up in between.
    struct Step {
        bool next;
        const char* expected;
    } steps[] = {{true, "dragon_fossil"}, {true, "amber_fossil"},  {false, "dragon_fossil"},
                 {false, "old_fossil"},   {false, "amber_fossil"}, {false, "dragon_fossil"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expected);
        if (step.next)
            popup->OnClickNext();
        else
            popup->OnClickPrev();
        EXPECT_EQ(popup->currentRelicItem->model.namecode, step.expected);
    }
    // A relic not owned shows no buttons.
    EXPECT_FALSE(shownImage(popup->imgBtnEquip));
    EXPECT_FALSE(shownImage(popup->imgBtnEnhance));
    // Back to an owned relic, so that the screenshot has the buttons in it.
    popup->SetSelectRelic("old_fossil");
    screenshot("loadout-relic-detail.png");
}

TEST_F(UILoadoutRelicTest, TheDetailClosesOnEscapeATenthOfASecondLater) {
    own("golden_mask");
    equip(RelicClass::Mask, "golden_mask");
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    PopupRelicDetail* popup = openDetail(tab, RelicClass::Mask);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    driver.pressKey(engine::Key::Escape);
    // One frame is shorter than the hide delay, so the popup is still active here; the longer run
    // that follows passes the end of the delay.
    engine.step(kFrame);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    run(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Opening it again on the same class keeps the list and selects the tapped relic.
    const RelicItem* first = popup->listRelicItem[0].get();
    popup = openDetail(tab, RelicClass::Mask);
    EXPECT_EQ(popup->listRelicItem[0].get(), first);
    EXPECT_EQ(popup->currentRelicItem->model.namecode, "golden_mask");
}

TEST_F(UILoadoutRelicTest, TheCatalogueListsEveryRelicByClassAndKeepsItsFirstTexts) {
    own("golden_mask");
    own("amber_fossil", 2);
    equip(RelicClass::Mask, "golden_mask");
    UILoadoutRelic* tab = openTab();
    ASSERT_NE(tab, nullptr);
    tab->ShowRelicCatalogue();
    engine.step(kFrame);
    PopupRelicCatalogue* popup = PopupRelicCatalogue::Instance();
    ASSERT_NE(popup, nullptr);
    // There is one entry per class even when a class has no relics, as entry 5 shows, so the index
    // equals the class number.
    ASSERT_EQ(popup->listItem.size(), 7u);
    RelicCatalogueItem* masks = popup->listItem[0].get();
    RelicCatalogueItem* fossils = popup->listItem[1].get();
    EXPECT_EQ(text(popup->listItem[6]->txtClass), "Core");
    EXPECT_EQ(masks->listDetailItem.size(), 3u);
    EXPECT_EQ(popup->listItem[6]->listDetailItem.size(), 1u);
    EXPECT_TRUE(popup->listItem[5]->listDetailItem.empty());
    EXPECT_FALSE(masks->is_show_detail);
    EXPECT_FALSE(shown(masks->panelDetail));

    const RelicCatalogueDetailItem* golden = masks->listDetailItem[0].get();
    const RelicCatalogueDetailItem* bonded = masks->listDetailItem[1].get();
    EXPECT_TRUE(golden->relicItem->IS_ACTIVE);
    // The panel is still folded, so the mark's own switch is read; a check through the parents
    // would fail for each item in it.
    EXPECT_TRUE(golden->relicItem->panelEquipped->activeSelf());
    EXPECT_FALSE(bonded->relicItem->panelEquipped->activeSelf());
    EXPECT_FALSE(bonded->relicItem->IS_ACTIVE);
    EXPECT_TRUE(bonded->relicItem->lockPanel->activeSelf());
    // A relic that is not owned is described as at level 1, not 0.
    EXPECT_EQ(bonded->model.level, 1);

    // Each tap turns the entry's panel and its arrow over: -90 degrees when open and 90 when
    // folded.
    masks->OnClickTab();
    EXPECT_TRUE(masks->is_show_detail);
    EXPECT_TRUE(shown(masks->panelDetail));
    EXPECT_FLOAT_EQ(masks->imgArrow->gameObject().transform().localRotationZ(), -90.0f);
    // The fossils stay open while the masks are folded again, because the entries do not affect
    // each other.
    fossils->OnClickTab();
    screenshot("loadout-relic-catalogue.png");
    masks->OnClickTab();
    EXPECT_FALSE(masks->is_show_detail);
    EXPECT_FLOAT_EQ(masks->imgArrow->gameObject().transform().localRotationZ(), 90.0f);

    // A level-up reaches the entry's model at the next show; its text stays as first built.
    const std::string before = text(fossils->listDetailItem[0]->txtDesc);
    popup->Hide();
    // The level is changed while the popup is hidden, so Show has to fetch it for the existing
    // entries.
    own("amber_fossil", 7);
    popup->Show();
    EXPECT_EQ(fossils->listDetailItem[0]->model.level, 7);
    EXPECT_EQ(text(fossils->listDetailItem[0]->txtDesc), before);
    // Hiding and showing the popup does not fold an open entry.
    EXPECT_TRUE(fossils->is_show_detail);
}

}  // namespace
