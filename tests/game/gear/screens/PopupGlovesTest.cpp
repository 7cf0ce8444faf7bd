// Covers the gloves popup over the home scene and its loadout: the list with its cell names and labels, the
// selected pair's texts, the count and the material, the buttons, enhance with its toasts, the dismantles
// behind their questions, equip and remove with the loadout slot and the hero's gloves stats, the combine
// box, the back key, and a screenshot with a pair selected.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesUtils.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupGloves.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"

namespace {

// Seeds two glove kinds and an enhance table, unlocks the feature and opens the loadout. A test
// then makes its pairs with own(), sets the equipped uid and material through data(), and calls
// open(); the helpers below read the popup, the loadout slot and the hero's stats.
class PopupGlovesTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        RecordList<DBGloves> kinds;
        // The boosts are formulas over a level, kept as text. The tests repeat them with plain
        // numbers, such as 0.1 + 0.012 * 7, to get the value expected on screen.
        for (const auto& [code, rarity, skill, boost] :
             {std::tuple{"gloves_axe", 0, "axe", "0.05+0.01*level"},
              std::tuple{"gloves_ball", 1, "magic_ball", "0.1+0.012*level"}}) {
            auto kind = std::make_shared<DBGloves>();
            kind->id = static_cast<int32_t>(kinds.size()) + 1;
            kind->namecode = code;
            kind->rarity = rarity;
            kind->skill_name = skill;
            kind->fn_skill_boost = boost;
            kinds.push_back(kind);
        }
        DBHelper::SaveConfigs(kinds);
        // Enhance level l costs 10(l+1) and returns 5(l+1) when dismantled.
        RecordList<DBGlovesUpgrade> costs;
        // Level 10 needs a row too: a pair at the top level can't be enhanced further but still
        // returns 5 * 11 = 55 when dismantled.
        for (int32_t level = 0; level <= 10; ++level) {
            auto row = std::make_shared<DBGlovesUpgrade>();
            row->id = level + 1;
            row->level = level;
            row->enhance_cost = std::vector<int32_t>{10 * (level + 1)};
            row->dismantle_cost = std::vector<int32_t>{5 * (level + 1)};
            costs.push_back(row);
        }
        DBHelper::SaveConfigs(costs);
        // The tables and the unlock are in place before the home loads, so the scene never starts
        // without them.
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Gloves);
        ASSERT_NE(loadHome(), nullptr);
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        // open() and loadoutSlot() dereference the hero panel without a check, so a missing one
        // has to stop the test here.
        ASSERT_NE(UILoadout::HeroPanel(), nullptr);
    }

    // Stores a pair for the player and hands back the same row. Call it before open(), which
    // refreshes the loadout slots and then shows the popup.
    static std::shared_ptr<DBPlayerGloves> own(const std::string& uid, const char* code, int32_t level,
                                               int32_t enhance, int32_t rarity,
                                               std::vector<DBPlayerGloves::BonusStat> bonus = {}) {
        auto row = std::make_shared<DBPlayerGloves>();
        row->uid = uid;
        row->playerUid = "player-1";
        row->name_code = code;
        row->level = level;
        row->enhance_level = enhance;
        row->rarity = rarity;
        row->bonus_stat = std::move(bonus);
        DBHelper::AddNewItem(row);
        return row;
    }
    // Gives the live user data by reference, so a write in a test changes the state that the
    // popup's handlers work on.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    // Shows the loadout's slots for the pairs made since, taps its gloves slot and lets the popup draw.
    PopupGloves* open() {
        UILoadout::HeroPanel()->LoadAllEquippedEquipmentSlot();
        EquippedEquipmentSlotItem* slot = UILoadout::HeroPanel()->m_SlotGloves.get();
        // A missing slot gives null, which the callers catch with ASSERT_NE before they touch the
        // popup.
        if (slot == nullptr) return nullptr;
        slot->OnClick();
        run(0.1);
        return PopupGloves::Instance();
    }

    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // A GameObject handle is asked directly, a component handle through its game object; if
    // constexpr drops the branch that wouldn't compile for the type. A null handle counts as not
    // shown, so EXPECT_FALSE(shown(...)) also passes for a part that doesn't exist.
    template <class C>
    static bool shown(const engine::Handle<C>& part) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return part.get() != nullptr && part->activeInHierarchy();
        else
            return part.get() != nullptr && part->gameObject().activeInHierarchy();
    }
    // Finds a cell by its position in the list, which can differ from the number in its name once
    // a pair has been dismantled. An index past the end gives null, and selected() and equipped()
    // don't check for that.
    static GlovesSlotItem* cell(const PopupGloves& popup, size_t index) {
        return index < popup.listGloveSlotItem.size() ? popup.listGloveSlotItem[index].get() : nullptr;
    }
    static bool selected(const GlovesSlotItem* item) { return shown(item->baseSlotItem->lbSelected); }
    static bool equipped(const GlovesSlotItem* item) { return shown(item->baseSlotItem->lbEquiped); }
    // The texts of the bonus rows on screen, "name=value".
    static std::vector<std::string> bonusRows(const PopupGloves& popup) {
        std::vector<std::string> rows;
        // Rows that are switched off are skipped, so leftovers from a longer list don't count.
        // Only the row's own flag is read, not its parents', and the order is that of the popup's
        // list.
        for (const auto& row : popup.listGloveBonusItem)
            if (StatsItem* live = row.get(); live != nullptr && live->gameObject().activeSelf())
                rows.push_back(text(live->txtName) + "=" + text(live->txtValue));
        return rows;
    }
    static EquippedEquipmentSlotItem& loadoutSlot() { return *UILoadout::HeroPanel()->m_SlotGloves.get(); }
    // Reads the stat from the running game data rather than from the popup, so it shows whether a
    // change really reached the hero. The value is a fraction: a 12% bonus adds 0.12.
    static double heroGlovesAtk() { return GameDataManager::GetRunning()->m_HeroMainStat.atk_gloves->value; }
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? text(toast->txt) : std::string("<no toast>");
    }

    // Clicks by object name, which is why the tests rely on names such as "BtnSelectGloves0".
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(PopupGlovesTest, WithNoPairsTheCountIsZeroAndOnlyTheListShows) {
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // This test sets no gloves_max_owned_count and the limit reads 30; the next test sets 40 and
    // reads "2/40".
    EXPECT_EQ(text(popup->txtGlovesCount), "0/30");
    EXPECT_EQ(text(popup->txtGlovesMaterial), "0");
    EXPECT_FALSE(shown(popup->txtName));
    EXPECT_FALSE(shown(popup->buttonHolder));
    EXPECT_FALSE(shown(popup->selectedSlotItem));
    EXPECT_FALSE(shown(popup->imgBtnDismantleAll));
    EXPECT_TRUE(popup->listGloveSlotItem.empty());
    // The dismantle-all question needs a pair.
    popup->OnClickDismantleAll();
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(PopupGlovesTest, TheEquippedPairOpensSelectedAndMarkedAndATapSelectsAnother) {
    // The limit is set before open(), so the popup draws its count with it.
    setConfig({{"gloves_max_owned_count", "40"}});
    own("g-a", "gloves_axe", 3, 0, 0, {{std::string("ATK"), 5}});
    own("g-b", "gloves_ball", 5, 2, 1);
    // The second pair is the equipped one, so a popup that simply selected the first cell would
    // fail below.
    data().SetEquippedGloves("g-b");
    data().gloves_material = 12345;
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listGloveSlotItem.size(), 2u);
    EXPECT_EQ(cell(*popup, 0)->gameObject().name(), "glovesSlotItem0");
    EXPECT_EQ(cell(*popup, 1)->btnSelect->name(), "BtnSelectGloves1");
    EXPECT_EQ(text(popup->txtGlovesCount), "2/40");
    EXPECT_EQ(text(popup->txtGlovesMaterial), AbbrevationUtils::AbbreviateNumber(12345, 0, 4, 3));

    // The equipped pair: selected and marked, its texts shown, removable.
    EXPECT_TRUE(selected(cell(*popup, 1)));
    EXPECT_TRUE(equipped(cell(*popup, 1)));
    EXPECT_FALSE(selected(cell(*popup, 0)));
    EXPECT_FALSE(equipped(cell(*popup, 0)));
    EXPECT_EQ(text(cell(*popup, 1)->txtEnhanceLevel), "+2");
    EXPECT_EQ(text(cell(*popup, 0)->txtEnhanceLevel), "") << "no + at enhance 0";
    EXPECT_EQ(text(cell(*popup, 1)->baseSlotItem->txtLevel), "Lv 5");
    const std::string ballName = LanguageUtils::GetLocalizeShort("gloves_ball", LanguageCategory::Gloves);
    EXPECT_EQ(text(popup->txtName), ballName + " +2");
    // Stats use level plus enhance level: 5 + 2 = 7, with rarity 1. The first of the returned pair
    // is the attack fraction, shown times 100 as a percentage.
    const auto ball = GlovesUtils::GetGlovesMainStat(7, 1);
    EXPECT_EQ(text(popup->mainStatItemATK->txtValue),
              AbbrevationUtils::AbbreviateNumber(ball.first * 100, 0, 4, 3) + "%");
    EXPECT_EQ(text(popup->skillStatItem->txtName),
              LanguageUtils::GetLocalizeShort("magic_ball", LanguageCategory::Skill) + " Damage");
    // 0.1 + 0.012 * 7 = 0.184, so the row stands for 18.4 percent.
    EXPECT_EQ(text(popup->skillStatItem->txtValue),
              AbbrevationUtils::AbbreviateNumber((0.1 + 0.012 * 7) * 100, 1, 4, 3) + "%");
    // Equip and remove exclude each other: the equipped pair offers only remove, any other
    // selected pair only equip.
    EXPECT_TRUE(shown(popup->imgBtnRemove));
    EXPECT_FALSE(shown(popup->imgBtnEquip));
    EXPECT_TRUE(shown(popup->imgBtnDismantleAll));
    // At enhance level 2 the seeded table gives a cost of 10 * 3 = 30 and a return of 5 * 3 = 15.
    EXPECT_EQ(text(popup->txtEnhanceCost), "30");
    EXPECT_EQ(text(popup->txtDismantleCost), "+15");

    // A tap on the other cell moves the selection; that pair can be equipped.
    ASSERT_TRUE(driver.click("BtnSelectGloves0"));
    EXPECT_TRUE(selected(cell(*popup, 0)));
    EXPECT_FALSE(selected(cell(*popup, 1)));
    // The separating space is written even when there is no enhance level to follow it, so the
    // expected name ends in a space.
    EXPECT_EQ(text(popup->txtName),
              LanguageUtils::GetLocalizeShort("gloves_axe", LanguageCategory::Gloves) + " ");
    EXPECT_TRUE(shown(popup->imgBtnEquip));
    EXPECT_FALSE(shown(popup->imgBtnRemove));
    // A bonus value is already in percent, so 5 shows as "5%" without the factor of 100 that the
    // main stat needs.
    EXPECT_EQ(
        bonusRows(*popup),
        std::vector<std::string>{LanguageUtils::GetLocalizeShort("ATK", LanguageCategory::Stats) + "=5%"});

    // The back key closes it; a later open with nothing equipped selects nothing.
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Cleared while the popup is closed, so the next open has no equipped pair to select by
    // itself.
    data().RemoveEquippedGloves();
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->txtName));
    EXPECT_FALSE(selected(cell(*popup, 0)));
    EXPECT_FALSE(selected(cell(*popup, 1)));
    // The pair selected before the close selects again.
    ASSERT_TRUE(driver.click("BtnSelectGloves0"));
    EXPECT_TRUE(shown(popup->txtName));
    EXPECT_TRUE(shown(popup->imgBtnEquip));
}

TEST_F(PopupGlovesTest, EnhancingWithExactMaterialLeavesNoneAndRedrawsTheSelectedPair) {
    own("g-a", "gloves_axe", 3, 1, 0);
    own("g-b", "gloves_ball", 1, 0, 1);
    data().SetEquippedGloves("g-a");
    // Enhance level 1 costs 10 * 2 = 20, exactly the stock, so the price check has to accept an
    // equal amount.
    data().gloves_material = 20;
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    // Taken before the enhance, to prove below that the hero's stat rose without a separate
    // ApplyStat call from the test.
    const double before = heroGlovesAtk();
    popup->OnClickEnhance();
    EXPECT_EQ(data().gloves_material, 0);
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid("g-a")->enhance_level, 2);
    EXPECT_EQ(text(popup->txtGlovesMaterial), "0");
    EXPECT_EQ(text(popup->txtName),
              LanguageUtils::GetLocalizeShort("gloves_axe", LanguageCategory::Gloves) + " +2");
    // The level behind the boost is now 3 + 2 = 5, so 0.05 + 0.01 * 5 = 0.1, or 10 percent.
    EXPECT_EQ(text(popup->skillStatItem->txtValue),
              AbbrevationUtils::AbbreviateNumber((0.05 + 0.01 * 5) * 100, 1, 4, 3) + "%")
        << "the new boost";
    // The next step costs 10 * 3 = 30 while the stock is 0, which sets up the refused enhance
    // below.
    EXPECT_EQ(text(popup->txtEnhanceCost), "30");
    EXPECT_EQ(text(cell(*popup, 0)->txtEnhanceLevel), "+2");
    // The redraw after an enhance must keep both the selection and the equipped mark on the same
    // cell.
    EXPECT_TRUE(selected(cell(*popup, 0)));
    EXPECT_TRUE(equipped(cell(*popup, 0)));
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);
    EXPECT_EQ(text(loadoutSlot().m_OptionLevel), "+2");
    EXPECT_NEAR(heroGlovesAtk(), GlovesUtils::GetGlovesMainStat(5, 0).first, 1e-12);
    EXPECT_GT(heroGlovesAtk(), before);

    // Without material the enhance only tells so.
    popup->OnClickEnhance();
    EXPECT_EQ(toastText(), "Not enough material");
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid("g-a")->enhance_level, 2);

    // Equipping another pair, then dismantling the enhanced one, works without reopening.
    ASSERT_TRUE(driver.click("BtnSelectGloves1"));
    EXPECT_FALSE(selected(cell(*popup, 0)));
    // Equip acts on the selected pair, so the tap on the second cell has to come first.
    popup->OnClickEquip();
    EXPECT_EQ(data().equipped_gloves_uid, "g-b");
    EXPECT_FALSE(equipped(cell(*popup, 0)));
    EXPECT_TRUE(equipped(cell(*popup, 1)));
    EXPECT_EQ(text(loadoutSlot().m_Level), "LV 1");
    ASSERT_TRUE(driver.click("BtnSelectGloves0"));
    popup->OnClickDismantle();
    // The dismantle button only asks; the right button of the question carries it out and the left
    // one cancels.
    PopupMessage::getInstance()->OnClickRight();
    // The stock was 0 after the enhance, so the whole amount is the return: 5 * (2 + 1) = 15.
    EXPECT_EQ(data().gloves_material, 15) << "the dismantle return of enhance level 2";
    EXPECT_EQ(data().equipped_gloves_uid, "g-b") << "another pair stays equipped";
    ASSERT_EQ(popup->listGlovesModel.size(), 1u);
    // The first cell went with its pair and the second moved up to index 0 under its old name, so
    // a click by name would still need the number 1.
    EXPECT_EQ(cell(*popup, 0)->gameObject().name(), "glovesSlotItem1")
        << "names are given when the list is built";

    // Removing the equipped pair leaves the slot and the hero's gloves stats empty.
    popup->OnClickItem(popup->listGlovesModel[0]);
    popup->OnClickRemove();
    // value_or lets both an unset and an empty uid count as nothing equipped.
    EXPECT_EQ(data().equipped_gloves_uid.value_or(""), "");
    EXPECT_FALSE(equipped(cell(*popup, 0)));
    EXPECT_TRUE(shown(popup->imgBtnEquip));
    // A hidden background is how the loadout slot shows that it is empty.
    EXPECT_FALSE(shown(loadoutSlot().m_Bg));
    EXPECT_EQ(heroGlovesAtk(), 0.0);
}

TEST_F(PopupGlovesTest, AtEnhanceTenTheEnhanceButtonHidesAndItsHandlerToastsTheLimit) {
    own("g-top", "gloves_axe", 2, 10, 0);
    data().SetEquippedGloves("g-top");
    // More than any step in the table costs, so only the level limit can be what stops the
    // enhance.
    data().gloves_material = 500;
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->imgBtnEnhance));
    EXPECT_TRUE(shown(popup->imgBtnRemove));
    // The popup shows 0 at the limit, although the table's row for level 10 holds a cost of 110.
    EXPECT_EQ(text(popup->txtEnhanceCost), "0");
    EXPECT_EQ(text(popup->txtDismantleCost), "+55");
    // The button is hidden, so the handler is called directly; it has to refuse by itself and
    // leave material and level alone.
    popup->OnClickEnhance();
    EXPECT_EQ(toastText(), "The gloves get max enhance");
    EXPECT_EQ(data().gloves_material, 500);
    EXPECT_EQ(DBHelper::GetDBPlayerGlovesByUid("g-top")->enhance_level, 10);
}

TEST_F(PopupGlovesTest, DismantlingTheEquippedPairEmptiesTheLoadoutSlotAndAnotherCanBeEquipped) {
    own("g-a", "gloves_axe", 3, 2, 0);
    own("g-b", "gloves_ball", 4, 0, 1);
    data().SetEquippedGloves("g-a");
    // Starting at 1 rather than 0 shows that the return is added to the stock instead of replacing
    // it.
    data().gloves_material = 1;
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(shown(loadoutSlot().m_Bg));

    // Cancel keeps the pair.
    popup->OnClickDismantle();
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].msg, "Do you really want to dismantle it");
    // The left button drops the question, and both pairs stay in the list.
    PopupMessage::getInstance()->OnClickLeft();
    EXPECT_EQ(popup->listGlovesModel.size(), 2u);

    // A pair gone behind the popup's back: the rule refuses and nothing changes.
    const auto stored = DBHelper::GetDBPlayerGlovesByUid("g-a");
    DBHelper::DeletePlayerGlovesId("g-a");
    popup->OnClickDismantle();
    PopupMessage::getInstance()->OnClickRight();
    // The refused dismantle pays nothing and leaves the list and the buttons as they were, even
    // though the pair is no longer stored.
    EXPECT_EQ(data().gloves_material, 1);
    EXPECT_EQ(popup->listGlovesModel.size(), 2u);
    EXPECT_TRUE(shown(popup->buttonHolder));
    // Puts the same row back, so the next confirm finds the pair again.
    DBHelper::AddNewItem(stored);

    popup->OnClickDismantle();
    PopupMessage::getInstance()->OnClickRight();
    // The stock of 1 plus the return at enhance level 2, 5 * 3 = 15, makes 16.
    EXPECT_EQ(data().gloves_material, 1 + 15);
    EXPECT_EQ(data().equipped_gloves_uid.value_or(""), "");
    EXPECT_FALSE(DBHelper::GetDBPlayerGlovesByUid("g-a"));
    // Both pointers have to be cleared, or a later click would act on a pair that no longer
    // exists.
    EXPECT_FALSE(popup->selectedGlovesModel);
    EXPECT_FALSE(popup->equippedGlovesModel);
    ASSERT_EQ(popup->listGlovesModel.size(), 1u);
    // A single dismantle drops the cell along with the model, unlike dismantling all, which keeps
    // the cells.
    ASSERT_EQ(popup->listGloveSlotItem.size(), 1u);
    EXPECT_EQ(popup->listGlovesModel[0]->uid, "g-b");
    EXPECT_FALSE(shown(popup->buttonHolder));
    EXPECT_EQ(text(popup->txtGlovesCount), "1/30");
    EXPECT_FALSE(shown(loadoutSlot().m_Bg)) << "the loadout's gloves slot is empty";
    EXPECT_EQ(heroGlovesAtk(), 0.0);

    // The dismantle left nothing selected, so a pair has to be picked before equip has something
    // to act on.
    popup->OnClickItem(popup->listGlovesModel[0]);
    popup->OnClickEquip();
    EXPECT_EQ(data().equipped_gloves_uid, "g-b");
    EXPECT_TRUE(equipped(cell(*popup, 0)));
    EXPECT_TRUE(shown(loadoutSlot().m_Bg));
    // This pair has enhance level 0, so its stats come from level 4 alone, with rarity 1.
    EXPECT_NEAR(heroGlovesAtk(), GlovesUtils::GetGlovesMainStat(4, 1).first, 1e-12);
}

TEST_F(PopupGlovesTest, DismantlingAllEmptiesTheListAndKeepsItsCellsForReuse) {
    own("g-a", "gloves_axe", 3, 2, 0);
    own("g-b", "gloves_ball", 4, 0, 1);
    data().SetEquippedGloves("g-b");
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickDismantleAll();
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].msg, "Do you really want to dismantle all");
    PopupMessage::getInstance()->OnClickRight();
    // Enhance level 2 returns 15 and level 0 returns 5. The equipped pair is dismantled too, so
    // equipping doesn't protect it.
    EXPECT_EQ(data().gloves_material, 15 + 5);
    EXPECT_TRUE(popup->listGlovesModel.empty());
    // Here the cells outlive their pairs and are only switched off, so the length of this list
    // isn't the number of pairs owned.
    ASSERT_EQ(popup->listGloveSlotItem.size(), 2u);
    EXPECT_FALSE(cell(*popup, 0)->gameObject().activeSelf());
    EXPECT_EQ(text(popup->txtGlovesCount), "0/30");
    EXPECT_FALSE(shown(popup->imgBtnDismantleAll));
    EXPECT_FALSE(shown(popup->txtName));
    EXPECT_FALSE(shown(loadoutSlot().m_Bg));

    // A new pair reuses the first cell.
    own("g-c", "gloves_axe", 1, 0, 0);
    // The popup is closed first, so that the next open fills the list anew with the pair just
    // made.
    popup->Hide();
    popup = open();
    ASSERT_EQ(popup->listGloveSlotItem.size(), 2u);
    EXPECT_TRUE(cell(*popup, 0)->gameObject().activeSelf());
    // One pair fills one cell; the spare one has to stay off or it would show a pair that is gone.
    EXPECT_FALSE(cell(*popup, 1)->gameObject().activeSelf());
}

TEST_F(PopupGlovesTest, TheCombineBoxSumsBonusesPerStatOrListsEachEntry) {
    // ATK appears twice to tell summing from listing, and "Odd" is a stat that gets no row in
    // either mode.
    own("g-a", "gloves_axe", 3, 0, 0,
        {{std::string("ATK"), 5},
         {std::string("HP"), 2.5},
         {std::string("ATK"), 7},
         {std::string("Odd"), 1}});
    data().SetEquippedGloves("g-a");
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    const std::string atk = LanguageUtils::GetLocalizeShort("ATK", LanguageCategory::Stats);
    const std::string hp = LanguageUtils::GetLocalizeShort("HP", LanguageCategory::Stats);
    EXPECT_TRUE(popup->combine_bonus);
    EXPECT_TRUE(popup->combineBonusToggle->isOn());
    // Combined is the state on opening. The two ATK entries add up to 5 + 7 = 12 and take the
    // place of the first one, before HP.
    EXPECT_EQ(bonusRows(*popup), (std::vector<std::string>{atk + "=12%", hp + "=2.5%"}));
    ASSERT_TRUE(driver.click("combineBonusToggle"));
    EXPECT_FALSE(popup->combine_bonus);
    EXPECT_FALSE(popup->combineBonusToggle->isOn());
    // Uncombined, each entry has its own row in stored order, so the second ATK comes after HP.
    EXPECT_EQ(bonusRows(*popup), (std::vector<std::string>{atk + "=5%", hp + "=2.5%", atk + "=7%"}));
    // The handler called directly flips the mode just as the click on the box does, which brings
    // the sums back.
    popup->OnClickCombineBox();
    EXPECT_EQ(bonusRows(*popup), (std::vector<std::string>{atk + "=12%", hp + "=2.5%"}));
    // The equipped pair's bonuses reach the hero: ATK 12 as a fraction.
    popup->ApplyStat();
    // The main stat at level 3 and rarity 0, plus 12 / 100 from the two ATK bonuses.
    EXPECT_NEAR(heroGlovesAtk(), GlovesUtils::GetGlovesMainStat(3, 0).first + 0.12, 1e-12);
}

TEST_F(PopupGlovesTest, TheScreenshotShowsTheSelectedPairAndTheList) {
    // The pairs mix both kinds, plain and enhanced levels, and some with bonuses, so the picture
    // covers the different looks of a cell.
    own("g-a", "gloves_axe", 3, 0, 0, {{std::string("ATK"), 5}, {std::string("CritDmg"), 12.5}});
    own("g-b", "gloves_ball", 8, 4, 1, {{std::string("HP"), 3}, {std::string("SkillDmg"), 6}});
    own("g-c", "gloves_axe", 1, 0, 0);
    own("g-d", "gloves_ball", 2, 1, 1);
    own("g-e", "gloves_axe", 9, 0, 0);
    // The equipped pair is selected on opening, so its name, stats and buttons are in the picture
    // without a tap.
    data().SetEquippedGloves("g-b");
    data().gloves_material = 75;
    PopupGloves* popup = open();
    ASSERT_NE(popup, nullptr);
    run(0.5);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-gloves.png";
    std::string error;
    // Passes when the picture can be written; its pixels aren't compared with anything, so a
    // change in looks has to be judged by eye.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
