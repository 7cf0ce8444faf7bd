// Covers the skill tab of the loadout screen and the skill detail popup over the seeded home battle: slots,
// locks and equip, replace mode with its hands and the in-use test, the battle bar kept in step, enhance,
// fuse and enhance-all through the real rules with their reveals, broken rows and formulas, the owned-effect
// text, the popup's buttons and stepping, and screenshots of the tab and the popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/SkillController.h"
#include "game/battle/skills/SkillState.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/loadout/PopupSkillStat.h"
#include "game/screens/loadout/UILoadoutSkill.h"
#include "game/ui/ResultRevealCalls.h"
#include "game/ui/Toast.h"

namespace {

// Drives the skill tab of a real home scene and checks each action in several places: the saved
// progress, the tab's cards and slots, the skill bar, and the popup or toast. The fixture seeds
// rows, levels and unlocks, loads the home, then opens the tab by clicking through the screen.
// Tests that write straight to the progress data must refresh the tab afterwards, because its
// models are separate copies of that state. Reveals are replaced by recorders kept in function
// statics, so their contents outlive a test and are cleared in SetUp.
std::vector<std::string>& skillReveals() {
    static std::vector<std::string> titles;
    return titles;
}
// Holds the confirm callback handed to the last fuse reveal. A test calls it to stand in for the
// player closing that reveal, which lets the next step of an enhance-all run.
std::function<void()>& skillRevealConfirm() {
    static std::function<void()> confirm;
    return confirm;
}

// Builds a skill row in memory. Cooldown and duration are the same for every row, which is why the
// popup test can expect "8s" and "3.00 seconds". An empty values list gives the broken row used by
// the formula test.
std::shared_ptr<DBSkill> tabSkillRow(int32_t id, const std::string& namecode, int32_t rarity,
                                     std::vector<double> values) {
    auto row = std::make_shared<DBSkill>();
    row->id = id;
    row->version = "1";
    row->namecode = namecode;
    row->rarity = rarity;
    row->cooldown = 8;
    row->duration = 3;
    row->data = SkillData{{}, std::move(values)};
    return row;
}

// Each test starts with five skills in list order axe, magic_coin, fury, lightning_strike, burn.
// The first three are owned at level 2, axe and magic_coin fill slots 0 and 1, and the last two
// are not owned. Many expectations below rely on these positions.
class UILoadoutSkillTest : public hometest::HomeSceneFixture {
protected:
    // The config, rows, progress and unlocks are written before the home is loaded, so the home
    // and its bar start from them. The reveal recorders are also in place before any click can
    // reach them.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // The formula is evaluated per skill with its level: at level 2 it gives 0.005 * 2 = 0.01.
        setSkillConfig("0.005 * level");
        DBHelper::SaveConfigs(RecordList<DBSkill>{
            tabSkillRow(1, "axe", 0, {1.2, 3}), tabSkillRow(2, "magic_coin", 1, {0.8}),
            tabSkillRow(3, "fury", 2, {1.5}), tabSkillRow(4, "lightning_strike", 3, {2.2, 4}),
            tabSkillRow(5, "burn", 4, {1.1})});
        DBUserProperty& progress = data();
        for (const char* skill : {"axe", "magic_coin", "fury"})
            progress.SetSkillLevel(skill, 2);
        progress.SetSkillEquiped(0, "axe");
        progress.SetSkillEquiped(1, "magic_coin");
        // Skill1 and Skill2 open the first two equip slots. Skill3 is left locked on purpose, so
        // the third slot can show its lock and a later test can open it.
        for (GameFeature feature :
             {GameFeature::Skill, GameFeature::SummonSkill, GameFeature::Skill1, GameFeature::Skill2})
            GameFeaturesUtils::SetUnlockFeature(feature);
        skillReveals().clear();
        skillRevealConfirm() = nullptr;
        // install returns the answer it replaces, which is kept so TearDown can put it back. The
        // recorder notes the title alone.
        shippedEnhanceReveal_ = ResultRevealCalls::ShowEnhanceReveal.install(
            [](const std::string& title, ResultRevealCalls::RevealKind,
               const DataServices::API::Response::EnhanceList&) { skillReveals().push_back(title); });
        // Besides the title, this recorder keeps onConfirm without calling it, so a test can look
        // at the state between the fuse reveal and what follows it.
        shippedFuseReveal_ = ResultRevealCalls::ShowFuseReveal.install(
            [](const std::string& title, ResultRevealCalls::RevealKind, const std::vector<std::string>&,
               const OrderedMap<std::string, int32_t>&, std::function<void()> onConfirm) {
                skillReveals().push_back(title);
                skillRevealConfirm() = std::move(onConfirm);
            });
        ASSERT_NE(loadHome(), nullptr);
        // The stats the start-up loads before the home screen.
        GameDataManager::GetRunning()->LoadHeroMainStat();
        openTab();
    }
    void TearDown() override {
        // The popups' own reveals come back for the tests that run after this one.
        ResultRevealCalls::ShowEnhanceReveal.install(shippedEnhanceReveal_);
        ResultRevealCalls::ShowFuseReveal.install(shippedFuseReveal_);
        // The callback sits in a static and would otherwise outlive the scene it was created in,
        // so it is dropped before the base class tears down.
        skillRevealConfirm() = nullptr;
        HomeSceneFixture::TearDown();
    }

private:
    // The answers that were installed before SetUp swapped in the recorders. Both stay null until
    // then.
    decltype(ResultRevealCalls::ShowEnhanceReveal)::Answer shippedEnhanceReveal_ = nullptr;
    decltype(ResultRevealCalls::ShowFuseReveal)::Answer shippedFuseReveal_ = nullptr;

protected:
    // Sets the level cap to 100 along with the formula. An open tab keeps its old text until it is
    // refreshed.
    void setSkillConfig(const std::string& formula) {
        setConfig({{"skill_max_level", "100"}, {"skill_owned_effect", formula}});
    }
    // Reaches the tab as a player does, through the loadout button and then the tab name. The wait
    // lets the screen come up before the click, and one further frame lets the click take effect.
    // It returns void because the ASSERT macros need that; a fatal failure here during SetUp keeps
    // the test body from running with a null tab.
    void openTab() {
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        UILoadout* loadout = UILoadout::Live();
        ASSERT_NE(loadout, nullptr);
        ASSERT_TRUE(driver.click("TabNameLoadoutSkill"));
        engine.step(kFrame);
        tab = UILoadoutSkill::Live();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->gameObject().activeInHierarchy());
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // The index counts from 0, while the slot objects are named from 1: slot(1) is
    // "SkillEquipedSlot2". There is no range check.
    SkillEquipedSlot* slot(int32_t i) const { return tab->m_SkillEquipedSlots[static_cast<size_t>(i)].get(); }
    // Looks the card up through the tab's name index. A skill without a card makes at() throw, so
    // use GetSkillModel, which returns null, where a card may be absent.
    SkillSlotItem* card(const std::string& namecode) const {
        return tab->m_ListSkillItem[static_cast<size_t>(tab->m_SkillIndex.at(namecode))].get();
    }
    // Reads the part's own active flag, not its parents'. A part inside a hidden parent can still
    // count as shown, and a missing part counts as hidden.
    static bool shown(const engine::Handle<engine::GameObject>& part) {
        return part.get() != nullptr && part->activeSelf();
    }
    // A missing object, a missing icon and a hidden icon all give false, so a false result does
    // not tell them apart.
    static bool hasDot(engine::GameObject* object) {
        engine::GameObject* dot = object != nullptr ? object->findDescendant("icon_notice") : nullptr;
        return dot != nullptr && dot->activeSelf();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    static SkillController* bar() { return SceneHome::Instance()->skillController.get(); }
    // Gives None when there is no bar, no button at that index or no model on the button, so an
    // emptied slot can be compared directly.
    static SkillNameCode barSkill(int32_t index) {
        BtnEquippedSkill* button = bar() != nullptr ? bar()->Slot(index) : nullptr;
        return button != nullptr && button->m_SkillModel ? button->m_SkillModel->m_NameCode
                                                         : SkillNameCode::None;
    }
    // Fails if the image cannot be written, but compares it with nothing; the picture is there to
    // be looked at. Files go to the gtest temp directory and a later run overwrites them.
    void screenshot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }

    // Not owned: the scene owns the tab, and openTab sets this pointer.
    UILoadoutSkill* tab = nullptr;
    engine::ui::UiDriver driver{engine, input, kFrame};
};

// Both unlocked slots are taken, so equipping fury cannot finish at once and has to ask which
// skill to replace. The hands must appear on slots 0 and 1 and stay off the locked ones.
TEST_F(UILoadoutSkillTest, WithTwoUnlockedSlotsFilledEquipEntersReplaceModeWithHandsOnThoseTwo) {
    ASSERT_EQ(tab->unlock_skill_count, 2);
    ASSERT_EQ(tab->m_ListSkillItem.size(), 5u);
    EXPECT_EQ(slot(0)->m_Namecode, SkillNameCode::axe);
    EXPECT_EQ(slot(1)->m_Namecode, SkillNameCode::magic_coin);
    EXPECT_TRUE(shown(slot(2)->m_Lock));
    EXPECT_FALSE(hasDot(&slot(2)->gameObject())) << "a locked slot carries no dot";
    EXPECT_EQ(barSkill(0), SkillNameCode::axe);
    EXPECT_EQ(barSkill(1), SkillNameCode::magic_coin);
    EXPECT_TRUE(shown(card("axe")->baseSlotItem->lbEquiped));
    EXPECT_FALSE(shown(card("burn")->baseSlotItem->lbEquiped));
    EXPECT_TRUE(shown(card("burn")->baseSlotItem->lbLock)) << "a skill not owned is locked";
    // Past the hero power notice of the loaded stats.
    run(3.0);
    screenshot("home-skill-tab.png");

    // The save is not touched at this point; fury is merely held as the candidate in
    // m_SkillReplaceSlot.
    tab->OnClickEquipSkill(tab->GetSkillModel("fury"));
    EXPECT_TRUE(tab->IsReplaceShown());
    for (int32_t i = 0; i < UILoadoutSkill::kSlotCount; ++i)
        EXPECT_EQ(shown(slot(i)->m_AnimHand), i < 2) << i;
    EXPECT_EQ(tab->m_SkillReplaceSlot->m_SkillModel->m_NameCode, SkillNameCode::fury);
    run(0.2);
    screenshot("home-skill-replace.png");
    // The back key leaves replace mode.
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(tab->IsReplaceShown());
    EXPECT_FALSE(shown(slot(0)->m_AnimHand));
}

// The gap is placed in the middle: slot 0 holds axe, slot 2 holds magic_coin, slot 1 is empty. An
// equip that appended after the last filled slot would fail here.
TEST_F(UILoadoutSkillTest, EquipTakesTheLowestFreeUnlockedSlot) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Skill3);
    data().RemoveSkillEquiped(1);
    data().SetSkillEquiped(2, "magic_coin");
    // The unlock and the slots were changed behind the tab's back, so it has to reread first the
    // unlocked count and then the equipped skills.
    tab->LoadUnlockSkillSlot();
    tab->LoadAllEquipedSkill();
    EXPECT_EQ(tab->unlock_skill_count, 3);
    EXPECT_TRUE(hasDot(&slot(1)->gameObject())) << "an unlocked empty slot carries the dot";
    tab->OnClickEquipSkill(tab->GetSkillModel("fury"));
    EXPECT_FALSE(tab->IsReplaceShown());
    EXPECT_EQ(**data().equiped_skill->get(1), "fury");
    EXPECT_EQ(slot(1)->m_Namecode, SkillNameCode::fury);
    EXPECT_EQ(barSkill(1), SkillNameCode::fury);
    EXPECT_FALSE(hasDot(&slot(1)->gameObject()));
    EXPECT_TRUE(tab->GetSkillModel("fury")->m_Equiped);
}

// The in-use test is made per slot. A refusal must leave the save and the pending candidate alone,
// so that the later click on slot 0 can still place fury without choosing it again.
TEST_F(UILoadoutSkillTest, ReplacingASlotInUseShowsTheToastAndStaysInReplaceMode) {
    // The state is set by hand, so no battle has to run until the skill fires.
    bar()->Slot(1)->m_CurrentSkillState = SkillState::Using;
    tab->OnClickEquipSkill(tab->GetSkillModel("fury"));
    tab->OnClickEquipSlot(1);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(text(toast->txt), "Skill is being used");
    EXPECT_TRUE(tab->IsReplaceShown());
    EXPECT_EQ(**data().equiped_skill->get(1), "magic_coin");
    // Removing it is refused the same way.
    tab->OnClickRemoveSkill(1);
    EXPECT_TRUE(data().equiped_skill->contains(1));

    // Another slot's skill in use does not stop a replace of slot 0.
    tab->OnClickEquipSlot(0);
    EXPECT_FALSE(tab->IsReplaceShown());
    EXPECT_EQ(**data().equiped_skill->get(0), "fury");
}

// A replace touches four places that must agree: the save, the tab's slot, the bar's slot and the
// two cards. The replaced skill's card must offer equip again.
TEST_F(UILoadoutSkillTest, AfterAReplaceTheBattleBarHoldsTheNewSkillAndTheOldCardShowsUnequipped) {
    tab->OnClickEquipSkill(tab->GetSkillModel("fury"));
    EXPECT_TRUE(driver.click("SkillEquipedSlot2"));
    EXPECT_FALSE(tab->IsReplaceShown());
    EXPECT_EQ(barSkill(1), SkillNameCode::fury);
    EXPECT_EQ(slot(1)->m_Namecode, SkillNameCode::fury);
    EXPECT_FALSE(shown(card("magic_coin")->baseSlotItem->lbEquiped));
    EXPECT_TRUE(shown(card("magic_coin")->baseSlotItem->btnEquip));
    EXPECT_TRUE(shown(card("fury")->baseSlotItem->lbEquiped));
    EXPECT_FALSE(tab->GetSkillModel("magic_coin")->m_Equiped);

    // Remove from a card empties its slot and the bar's.
    tab->OnClickRemoveSkill(tab->GetSkillModel("axe"));
    EXPECT_EQ(slot(0)->m_Namecode, SkillNameCode::None);
    EXPECT_EQ(barSkill(0), SkillNameCode::None);
    EXPECT_FALSE(data().equiped_skill->contains(0));
}

// A single enhance spends 5 shards a level for as many levels as it can. With 4 shards nothing
// happens; 12 shards at level 5 buy two levels and leave 12 - 10 = 2; at level 99 the cap of 100
// stops it after one level and leaves 12 - 5 = 7.
TEST_F(UILoadoutSkillTest, EnhanceAndFuseGoThroughTheRules) {
    struct Case {
        int32_t level, shards, levelAfter, shardsAfter;
        const char* progress;
    } cases[] = {{5, 4, 5, 4, "4/5"}, {5, 12, 7, 2, "2/5"}, {99, 12, 100, 7, "MAX"}};
    for (const Case& c : cases) {
        // Labels a failure with one number per case: 504, 512 and 9912.
        SCOPED_TRACE(c.level * 100 + c.shards);
        data().SetSkillLevel("fury", c.level);
        data().SetSkillShard("fury", c.shards);
        // Copies the freshly written level and shards into the tab's model and card before the
        // click uses them.
        tab->UpdateSkillItem("fury", true, -1);
        tab->OnClickEnhanceSkill(tab->GetSkillModel("fury"));
        EXPECT_EQ(data().GetSkillLevel("fury"), c.levelAfter);
        EXPECT_EQ(data().GetSkillShard("fury"), c.shardsAfter);
        EXPECT_EQ(tab->GetSkillModel("fury")->m_Level, c.levelAfter);
        EXPECT_EQ(text(card("fury")->baseSlotItem->txtItemShard), c.progress);
    }
    // Fuse at 100 with 13 shards: the next skill gets 2, 3 stay.
    data().SetSkillShard("fury", 13);
    tab->UpdateSkillItem("fury", true, -1);
    // Five shards make one of the next skill in the list: 13 / 5 gives 2, and 13 - 10 = 3 remain.
    // Receiving shards is enough to unlock lightning_strike, which was not owned before.
    tab->OnClickFuseSkill(tab->GetSkillModel("fury"));
    EXPECT_EQ(data().GetSkillShard("fury"), 3);
    EXPECT_EQ(data().GetSkillShard("lightning_strike"), 2);
    EXPECT_EQ(tab->GetSkillModel("lightning_strike")->m_Shard, 2);
    EXPECT_TRUE(tab->GetSkillModel("lightning_strike")->m_Unlocked);
    EXPECT_EQ(text(card("lightning_strike")->baseSlotItem->txtItemShard), "2/5");
    // The last row's fuse is refused and nothing changes.
    data().SetSkillLevel("burn", 100);
    data().SetSkillShard("burn", 10);
    tab->UpdateSkillItem("burn", true, -1);
    tab->OnClickFuseSkill(tab->GetSkillModel("burn"));
    EXPECT_EQ(data().GetSkillShard("burn"), 10);
    EXPECT_EQ(tab->GetSkillModel("burn")->m_Shard, 10);
    EXPECT_TRUE(skillReveals().empty()) << "single enhances and fuses reveal nothing";
}

// Seeds work for both halves: fury at the cap with 10 shards fuses into 2 of lightning_strike, and
// axe with 5 shards rises from level 2 to 3.
TEST_F(UILoadoutSkillTest, AnEnhanceAllThatFusedRevealsFuseAllThenEnhanceAll) {
    data().SetSkillLevel("fury", 100);
    data().SetSkillShard("fury", 10);
    data().SetSkillShard("axe", 5);
    tab->UpdateButton();
    ASSERT_TRUE(tab->btnEnhanceAll->interactable());
    EXPECT_TRUE(hasDot(&tab->btnEnhanceAll->gameObject()));
    EXPECT_TRUE(driver.click("btnEnhanceAll"));
    // The enhance reveal must wait for the fuse reveal to be confirmed, so one title is expected
    // here and two after the callback.
    ASSERT_EQ(skillReveals(), (std::vector<std::string>{"Fuse All"}));
    ASSERT_TRUE(skillRevealConfirm());
    skillRevealConfirm()();
    EXPECT_EQ(skillReveals(), (std::vector<std::string>{"Fuse All", "Enhance All"}));
    EXPECT_EQ(tab->GetSkillModel("axe")->m_Level, 3);
    EXPECT_EQ(tab->GetSkillModel("lightning_strike")->m_Shard, 2);
    EXPECT_EQ(bar()->Slot(0)->m_SkillModel->m_Level, 3) << "the bar's slot reloaded the enhanced skill";
    // Both shard piles are spent, and the 2 shards of lightning_strike are below the 5 a step
    // costs.
    EXPECT_FALSE(tab->btnEnhanceAll->interactable()) << "nothing is left to do";

    // An enhance-all with nothing to do changes nothing and reveals nothing.
    skillReveals().clear();
    // Calls the handler directly, since the button is disabled by now and a click would not test
    // the handler itself.
    tab->OnClickEnhanceAll();
    EXPECT_TRUE(skillReveals().empty());
    EXPECT_EQ(tab->GetSkillModel("axe")->m_Level, 3);
}

// Equipped skills must survive an enhance-all even when the hero stats hold no skill models. An
// empty model list must not be read as "nothing is equipped" and written back to the save.
TEST_F(UILoadoutSkillTest, AnEnhanceAllOverAStatModelNotYetFilledKeepsEverySlot) {
    // As a home whose start-up never built the skill list of the hero stats.
    GameDataManager::GetRunning()->m_HeroMainStat.list_skill_model.clear();
    data().SetSkillLevel("fury", 100);
    data().SetSkillShard("fury", 10);
    data().SetSkillShard("axe", 5);
    tab->OnClickEnhanceAll();
    // The home refresh is checked after the confirm, once both the fuse and the enhance part have
    // run.
    ASSERT_TRUE(skillRevealConfirm());
    skillRevealConfirm()();
    EXPECT_EQ(data().GetSkillLevel("axe"), 3);
    ASSERT_TRUE(data().equiped_skill->contains(0));
    EXPECT_EQ(**data().equiped_skill->get(0), "axe");
    ASSERT_TRUE(data().equiped_skill->contains(1));
    EXPECT_EQ(**data().equiped_skill->get(1), "magic_coin");
    EXPECT_EQ(barSkill(0), SkillNameCode::axe);
    EXPECT_TRUE(shown(card("axe")->baseSlotItem->lbEquiped));
}

// Runs three stages on one tab: a formula without level, then an empty formula with an empty row,
// then a row that has no card. Each builds on the data left by the one before.
TEST_F(UILoadoutSkillTest, BrokenRowsAndFormulasOpenTheTabAndTheOwnedEffectReadsAbbreviated) {
    // 0.125 summed over the owned skills: "ATK +" and the abbreviated 12.5 with "%".
    setSkillConfig("0.125 / 3");
    // Switching the tab off and on makes it work out the sum again; changing the config alone does
    // not.
    tab->gameObject().setActive(false);
    tab->gameObject().setActive(true);
    EXPECT_EQ(text(tab->m_SumOwnedEffeect),
              "ATK +" + AbbrevationUtils::AbbreviateNumber(12.5, 2, 1, 3) + "%");

    // An empty formula and a row without values.
    setSkillConfig("");
    DBHelper::SaveConfigs(
        RecordList<DBSkill>{tabSkillRow(1, "axe", 0, {}), tabSkillRow(2, "magic_coin", 1, {0.8})});
    // The cards have to be rebuilt because the list shrank from five rows to two.
    tab->InitPopup();
    tab->gameObject().setActive(false);
    tab->gameObject().setActive(true);
    ASSERT_EQ(tab->m_ListSkillItem.size(), 2u);
    EXPECT_EQ(tab->GetSkillModel("axe")->m_OwnedAtk, 0);
    EXPECT_EQ(text(tab->m_SumOwnedEffeect), "ATK +0%");
    tab->OnClickSkillSlot(tab->GetSkillModel("axe"));
    run(0.3);
    PopupSkillStat* popup = PopupSkillStat::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(text(popup->m_txtSkillDesc).empty());

    // A reply naming a skill without a card (a row added after the list was built) is skipped.
    DBHelper::SaveConfigs(RecordList<DBSkill>{tabSkillRow(1, "axe", 0, {}),
                                              tabSkillRow(2, "magic_coin", 1, {0.8}),
                                              tabSkillRow(3, "fury", 2, {1.5})});
    // fury has a row and enough shards but no card, since InitPopup is not called again. The level
    // must still go from 4 to 5 in the save, while the tab skips the card and logs the name.
    data().SetSkillLevel("fury", 4);
    data().SetSkillShard("fury", 5);
    const engine::log::TestModeLog testModeLog;
    // Must be alive before the enhance-all, as it is what catches the logged line.
    engine::log::Capture capture;
    tab->OnClickEnhanceAll();
    EXPECT_EQ(data().GetSkillLevel("fury"), 5);
    EXPECT_EQ(tab->GetSkillModel("fury"), nullptr);
    EXPECT_TRUE(capture.contains("fury"));
}

// The popup shares its models with the tab, so its changes and the tab's must stay in step. One
// popup instance is used throughout, taken by pointer after the first opening.
TEST_F(UILoadoutSkillTest, ThePopupShowsTheSkillItsButtonsAndStepsRoundTheList) {
    data().SetSkillShard("fury", 7);
    tab->UpdateSkillItem("fury", true, -1);
    // Card objects are numbered from 0, unlike the equip slots, so this is the third row, fury.
    EXPECT_TRUE(driver.click("SkillSlotItem2"));
    run(0.5);
    PopupSkillStat* popup = PopupSkillStat::getInstance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->m_SkillModel->m_NameCode, SkillNameCode::fury);
    EXPECT_EQ(text(popup->m_txtLevel), "2");
    EXPECT_EQ(text(popup->m_txtShard), "7/5");
    EXPECT_EQ(text(popup->m_txtCooldownValue), "8s");
    EXPECT_EQ(text(popup->m_txtName), "Fury");
    EXPECT_EQ(text(popup->m_txtSkillDesc), "Raises ATK by x1.57 for 3.00 seconds");
    EXPECT_TRUE(shown(popup->btnEquip));
    EXPECT_FALSE(shown(popup->btnRemove));
    EXPECT_TRUE(hasDot(popup->btnEnhance.get()));
    screenshot("home-skill-popup.png");

    // One step is affordable: 7 - 5 = 2 shards remain and the level goes from 2 to 3.
    popup->OnClickEnhance();
    EXPECT_EQ(text(popup->m_txtLevel), "3");
    EXPECT_EQ(text(popup->m_txtShard), "2/5");
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);

    // Level 100: "MAX", the fuse button grey with 4 shards and green with 5.
    for (const auto& [shards, green] : {std::pair{4, false}, std::pair{5, true}}) {
        // Order matters in this loop: the save is written, the tab's model is refreshed from it,
        // and then the popup redraws from that model.
        data().SetSkillLevel("fury", 100);
        data().SetSkillShard("fury", shards);
        tab->UpdateSkillItem("fury", true, -1);
        popup->UpdateUI(tab->GetSkillModel("fury"));
        EXPECT_EQ(text(popup->m_txtShard), "MAX");
        EXPECT_TRUE(shown(popup->btnFuse));
        EXPECT_FALSE(shown(popup->btnEnhance));
        EXPECT_EQ(popup->imgBtnFuse->sprite(), GameUtilsLoaders::LoadButtonGreen(green).value_or(""));
    }

    popup->SetSkillInfo(tab->GetSkillModel("burn"));
    EXPECT_FALSE(shown(popup->btnHolder)) << "a skill not owned has no buttons";
    EXPECT_EQ(text(popup->m_txtShard), "0/5");
    // Stepping wraps at both ends: from burn at index 4 to axe at index 0, and back again.
    popup->OnClickNextSkill();
    EXPECT_EQ(popup->m_SkillModel->m_NameCode, SkillNameCode::axe) << "next from the last is the first";
    popup->OnClickPrevSkill();
    EXPECT_EQ(popup->m_SkillModel->m_NameCode, SkillNameCode::burn);

    // Remove while the bar uses the skill: the toast, and the popup closes all the same.
    popup->SetSkillInfo(tab->GetSkillModel("axe"));
    EXPECT_TRUE(shown(popup->btnRemove));
    bar()->Slot(0)->m_CurrentSkillState = SkillState::Using;
    // The refusal protects the save, not the popup: axe stays in slot 0 although the popup closes.
    popup->OnClickRemove();
    EXPECT_EQ(text(Toast::getInstance()->txt), "Skill is being used");
    run(0.3);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(data().equiped_skill->contains(0));

    // The back key closes it.
    tab->OnClickSkillSlot(tab->GetSkillModel("magic_coin"));
    run(0.3);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
