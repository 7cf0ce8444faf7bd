// Covers the loadout gear slot (what each type shows from the game data, the level texts of name-code gear
// and gloves, the red dot, the gloves cover and the taps by type) and the gear list cell (shard progress,
// rebinding and the click actions) over a saved player.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/gear/EquipmentHelper.h"
#include "game/screens/gear/EquipmentSlotItem.h"
#include "game/screens/gear/EquippedEquipmentSlotItem.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/screens/gear/PopupGloves.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"

namespace {

using gameui::live;

// These tests build single gear widgets from their templates, feed them saved game data or
// hand-made models, and read back sprites, texts and active flags. The slot tests change the
// player's data in place and then call LoadEquippedEquipment again, since that call is what
// redraws a slot. The cell tests hand models over through SetEquipmentItem first and UpdateUI
// afterwards. Taps on slots are caught by replacing the two popup hooks with lambdas that append
// the type to one static vector, so that a whole series of taps can be compared in order.
std::vector<EquipmentType>& opened() {
    static std::vector<EquipmentType> types;
    return types;
}

// Holds a saved player "p1" with four gear rows and an empty canvas; each test makes the slots it
// needs with slotOf.
class GearSlotTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        std::shared_ptr<DBGameData> data = DBGameData::NewGameData();
        data->playerUid = "p1";
        DBHelper::SaveGameData(data, true);
        // The third value of a row is the rarity its slot box shows: "sword" has 3, which the
        // tests read back as Epic. "robe" is left out on purpose, since one case needs a name code
        // that has no row.
        rulestest::saveGearRows({{"sword", "weapon", 3, 1},
                                 {"vest", "armor", 1, 1},
                                 {"strap", "belt", 2, 1},
                                 {"cap", "helmet", 1, 1}});
        canvas = engine::ui::createCanvas("Canvas");
        // The vector outlives a single test, so taps recorded by an earlier one would otherwise
        // spoil the comparison.
        opened().clear();
        // The lambdas capture nothing and reach the record through the static function, so they do
        // not depend on the lifetime of the fixture.
        GearPopupCalls::ShowGearPopup.install([](EquipmentType type) { opened().push_back(type); });
        GearPopupCalls::ShowGlovesPopup.install([] { opened().push_back(EquipmentType::gloves); });
    }
    // Puts the real popup functions back, because the hooks are shared by the whole process and a
    // later test would otherwise go on recording instead of opening popups.
    void TearDown() override {
        GearPopupCalls::ShowGearPopup.install(&GearPopups::ShowGearPopup);
        GearPopupCalls::ShowGlovesPopup.install(&PopupGloves::ShowPopup);
        GameUiTest::TearDown();
    }

    // Gives a reference into the live save, so a test's edits are seen by the next load without
    // another SaveGameData.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    // Each call adds one more slot named "Slot" under the canvas and leaves the earlier ones
    // there, so tests must use the returned pointer and not search by name.
    EquippedEquipmentSlotItem* slotOf(EquipmentType type) {
        engine::GameObject* made = EquippedEquipmentSlotItem::BuildTemplate("Slot", type);
        made->transform().setParent(&canvas->gameObject().transform(), false);
        return made->getComponent<EquippedEquipmentSlotItem>();
    }
    // Storing a uid a second time must replace the first item: the case table saves "g1" with
    // enhance 0 and then with 3, and expects "+3" the second time.
    static void ownGloves(const std::string& uid, int32_t level, int32_t enhance, int32_t rarity) {
        auto gloves = std::make_shared<DBPlayerGloves>();
        gloves->uid = uid;
        gloves->playerUid = "p1";
        gloves->name_code = "iron_fist";
        gloves->level = level;
        gloves->enhance_level = enhance;
        gloves->rarity = rarity;
        DBHelper::AddNewItem(gloves);
    }
    static bool shown(const engine::Handle<engine::ui::Image>& part) {
        return live(part).gameObject().activeSelf();
    }
    // Answers false both for a slot that has no badge object and for one whose badge is switched
    // off.
    static bool dot(const EquippedEquipmentSlotItem& slot) {
        const engine::GameObject* badge = slot.gameObject().findDescendant("icon_notice");
        return badge != nullptr && badge->activeSelf();
    }

    engine::ui::Canvas* canvas = nullptr;
};

// All cases run on one save, so what earlier cases equipped stays there. That does no harm as each
// slot reads only the entry of its own type, but a new case for a type already used must set
// everything it relies on.
TEST_F(GearSlotTest, EachSlotShowsWhatIsEquippedForItsType) {
    struct Case {
        const char* what;
        EquipmentType type;
        std::optional<std::string> equipped;  // name code, or gloves uid
        int32_t level;
        int32_t enhance;     // gloves only
        bool shows;          // the rarity box is shown
        const char* label;   // the level text when shown
        const char* option;  // the enhance text of gloves
    };
    // The two label forms differ by a space: name-code gear reads "LV12", gloves read "LV 12".
    // Enhance 0 gives no option text at all rather than "+0".
    const Case cases[] = {
        {"nothing equipped", EquipmentType::weapon, std::nullopt, 0, 0, false, "", ""},
        {"a weapon at level 12", EquipmentType::weapon, "sword", 12, 0, true, "LV12", ""},
        {"a belt like a weapon", EquipmentType::belt, "strap", 3, 0, true, "LV3", ""},
        {"a name code without a gear row", EquipmentType::armor, "robe", 4, 0, false, "", ""},
        {"gloves at enhance 0", EquipmentType::gloves, "g1", 12, 0, true, "LV 12", ""},
        {"gloves at enhance 3", EquipmentType::gloves, "g1", 12, 3, true, "LV 12", "+3"},
        {"a gloves uid the player does not own", EquipmentType::gloves, "gone", 1, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquippedEquipmentSlotItem* slot = slotOf(c.type);
        // Gloves are stored as items with a uid, and the save points to that uid. Other types are
        // equipped by name code, with the level kept under the same code. The uid "gone" is
        // equipped but never stored, which makes the dangling case.
        if (c.type == EquipmentType::gloves) {
            if (c.equipped && *c.equipped != "gone") ownGloves(*c.equipped, c.level, c.enhance, 4);
            data().equipped_gloves_uid = c.equipped.value_or("");
        } else if (c.equipped) {
            data().SetEquippedEquipment(EnumToString(c.type), c.equipped);
            data().SetEquipmentLevel(*c.equipped, c.level);
        }
        slot->LoadEquippedEquipment();
        EXPECT_EQ(shown(slot->m_Bg), c.shows);
        // The texts of a hidden box are not checked; the blanks in those rows are only fillers.
        if (!c.shows) continue;
        EXPECT_EQ(live(slot->m_Level).text(), c.label);
        EXPECT_EQ(live(slot->m_OptionLevel).text(), c.option);
        EXPECT_EQ(slot->level, c.level);
    }
}

TEST_F(GearSlotTest, TheBoxAndPictureFollowTheGearRowAndTheGlovesItem) {
    // Equips the sword without giving it a level, which is what the level 1 check below depends
    // on.
    data().SetEquippedEquipment("weapon", std::string("sword"));
    EquippedEquipmentSlotItem* weapon = slotOf(EquipmentType::weapon);
    weapon->LoadEquippedEquipment();
    // If the lookup has no sprite, the expected text becomes "?", so the comparison fails instead
    // of passing on two missing values.
    EXPECT_EQ(live(weapon->m_Bg).sprite(), GameUtils::GetSlotItemBgRarity(ItemRarity::Epic).value_or("?"));
    // The expected picture is the gear's own sprite or, where that cannot be loaded, the small
    // icon of the type, so the check holds with or without the art.
    EXPECT_EQ(live(weapon->m_ImgEquipment).sprite(),
              GameUtils::LoadGearSprite("weapon", "sword")
                  .value_or(GameUtils::GetEquipmentMiniIcon("weapon").value_or("?")));
    EXPECT_EQ(weapon->namecode, "sword");
    EXPECT_EQ(weapon->level, 1);  // not in the owned list: level 1

    // Here the box colour comes from the item and not from a gear row: rarity 5 is read back as
    // Mythic.
    ownGloves("g7", 5, 1, 5);
    data().equipped_gloves_uid = "g7";
    EquippedEquipmentSlotItem* gloves = slotOf(EquipmentType::gloves);
    gloves->LoadEquippedEquipment();
    EXPECT_EQ(live(gloves->m_Bg).sprite(), GameUtils::GetSlotItemBgRarity(ItemRarity::Mythic).value_or("?"));
    // The slot shows the name code of the item, although it was equipped by the uid "g7".
    EXPECT_EQ(gloves->namecode, "iron_fist");
    EXPECT_EQ(live(gloves->m_OptionLevel).text(), "+1");

    // Taken off: the slot empties again.
    data().equipped_gloves_uid = "";
    gloves->LoadEquippedEquipment();
    EXPECT_FALSE(shown(gloves->m_Bg));
}

TEST_F(GearSlotTest, AnEmptyWeaponSlotStillDotsWhenTheWeaponRuleHolds) {
    EquippedEquipmentSlotItem* weapon = slotOf(EquipmentType::weapon);
    weapon->LoadEquippedEquipment();
    EXPECT_FALSE(EquipmentUtils::ShouldShowNotiGear(EquipmentType::weapon));
    EXPECT_FALSE(dot(*weapon));

    data().SetEquipmentLevel("sword", 1);  // owned, nothing equipped: a better weapon to equip
    // Proves that the rule itself has turned true; without it, a missing dot below could not be
    // told from a rule that never held.
    ASSERT_TRUE(EquipmentUtils::ShouldShowNotiGear(EquipmentType::weapon));
    weapon->LoadEquippedEquipment();
    // The dot does not depend on the box: the slot is still empty, yet the badge is on.
    EXPECT_FALSE(shown(weapon->m_Bg));
    EXPECT_TRUE(dot(*weapon));
}

TEST_F(GearSlotTest, TheGlovesCoverShowsUntilGlovesUnlock) {
    EquippedEquipmentSlotItem* gloves = slotOf(EquipmentType::gloves);
    EquippedEquipmentSlotItem* weapon = slotOf(EquipmentType::weapon);
    gloves->LoadEquippedEquipment();
    ASSERT_NE(gloves->panelLock.get(), nullptr);
    EXPECT_TRUE(gloves->panelLock->activeSelf());
    // Only the gloves slot is compared with a lock panel here; the weapon template leaves the
    // handle empty, so code that uses it must check for null first.
    EXPECT_EQ(weapon->panelLock.get(), nullptr);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Gloves);
    // The cover is read after another load, the same call that drew it in the first place.
    gloves->LoadEquippedEquipment();
    EXPECT_FALSE(gloves->panelLock->activeSelf());
}

TEST_F(GearSlotTest, HelmetAndBootsSlotsShowNothingAndTapsOpenThePopupOfTheType) {
    // "cap" has a valid gear row, so the hidden box can only come from the helmet type and not
    // from missing data.
    data().SetEquippedEquipment("helmet", std::string("cap"));
    EquippedEquipmentSlotItem* helmet = slotOf(EquipmentType::helmet);
    helmet->LoadEquippedEquipment();
    EXPECT_FALSE(shown(helmet->m_Bg));
    EXPECT_EQ(helmet->namecode, "");

    // Six taps leave four records: helmet and boots add nothing, and the rest keep the order of
    // the taps.
    for (EquipmentType type : {EquipmentType::weapon, EquipmentType::helmet, EquipmentType::gloves,
                               EquipmentType::armor, EquipmentType::belt, EquipmentType::boots})
        slotOf(type)->OnClick();
    EXPECT_EQ(opened(), (std::vector<EquipmentType>{EquipmentType::weapon, EquipmentType::gloves,
                                                    EquipmentType::armor, EquipmentType::belt}));
}

// Works on one list cell built from its template, with models made by hand instead of read from a
// save.
class GearCellTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* made = EquipmentSlotItem::BuildTemplate();
        made->transform().setParent(&canvas->gameObject().transform(), false);
        cell = made->getComponent<EquipmentSlotItem>();
    }

    // Makes an unlocked armor that is not equipped; a test that needs another state changes the
    // returned model before passing it on.
    static std::shared_ptr<EquipmentModel> gear(const std::string& code, int32_t level, ItemRarity rarity,
                                                int32_t shard, int32_t require) {
        auto model = std::make_shared<EquipmentModel>();
        model->m_NameCode = code;
        model->m_Type = EquipmentType::armor;
        model->m_Level = level;
        model->m_Rarity = rarity;
        model->m_Shard = shard;
        model->m_RequireShard = require;
        model->m_Unlocked = true;
        return model;
    }
    BaseSlotItem& slot() const { return live(cell->baseSlotItem); }

    EquipmentSlotItem* cell = nullptr;
};

TEST_F(GearCellTest, TheShardProgressReadsMaxWithoutARequirementAndKeepsItsLookForANegativeOne) {
    // 3 of 10 shards gives the text "3/10" and a bar filled to 0.3.
    cell->SetEquipmentItem(gear("vest", 4, ItemRarity::Rare, 3, 10), false);
    EXPECT_EQ(live(slot().txtItemShard).text(), "3/10");
    EXPECT_FLOAT_EQ(live(slot().fillBar).fillAmount(), 0.3f);
    EXPECT_EQ(live(slot().txtLevel).text(), "Lv 4");
    EXPECT_FALSE(slot().lbLock->activeSelf());

    // With a requirement of -1 the new model is taken over, so its 7 shards are stored, but text
    // and bar keep what the last valid requirement drew.
    cell->UpdateUI(gear("vest", 4, ItemRarity::Rare, 7, -1));
    EXPECT_EQ(live(slot().txtItemShard).text(), "3/10");
    EXPECT_FLOAT_EQ(live(slot().fillBar).fillAmount(), 0.3f);
    EXPECT_EQ(cell->m_EquipmentModel->m_Shard, 7);

    cell->UpdateUI(gear("vest", 4, ItemRarity::Rare, 7, 0));
    EXPECT_EQ(live(slot().txtItemShard).text(), "MAX");
    EXPECT_TRUE(slot().fillMax->activeSelf());
}

TEST_F(GearCellTest, AnotherNameCodeRebindsPictureLevelAndRarity) {
    cell->SetEquipmentItem(gear("vest", 4, ItemRarity::Rare, 3, 10), false);
    auto other = gear("plate", 9, ItemRarity::Legendary, 1, 20);
    other->m_Equiped = true;
    cell->UpdateUI(other);
    // Compares the pointers: the cell keeps the very model it was given, so later changes to that
    // object are visible through the cell.
    EXPECT_EQ(cell->m_EquipmentModel, other);
    EXPECT_EQ(live(slot().imgItem).sprite(),
              GameUtils::LoadGearSprite("armor", "plate")
                  .value_or(GameUtils::GetEquipmentMiniIcon("armor").value_or("?")));
    EXPECT_EQ(live(slot().txtLevel).text(), "Lv 9");
    EXPECT_EQ(live(slot().imgRarity).sprite(),
              GameUtils::GetSlotItemBgRarity(ItemRarity::Legendary).value_or("?"));
    EXPECT_EQ(live(slot().txtItemShard).text(), "1/20");
    EXPECT_TRUE(slot().lbEquiped->activeSelf());

    // The same name code keeps the picture and level it shows and only redraws the labels.
    auto locked = gear("plate", 30, ItemRarity::Legendary, 1, 20);
    // The level 30 of this model never reaches the label, because only a new name code rebinds it;
    // lock and equipped marks follow the model each time.
    locked->m_Unlocked = false;
    cell->UpdateUI(locked);
    EXPECT_EQ(live(slot().txtLevel).text(), "Lv 9");
    EXPECT_TRUE(slot().lbLock->activeSelf());
    EXPECT_FALSE(slot().lbEquiped->activeSelf());
}

TEST_F(GearCellTest, HiddenInfoShowsOnlyThePictureAndClicksReachTheOwner) {
    cell->SetEquipmentItem(gear("vest", 4, ItemRarity::Rare, 3, 10), true);
    EXPECT_FALSE(slot().txtLevel->gameObject().activeSelf());
    EXPECT_FALSE(slot().lbProgress->activeSelf());
    EXPECT_EQ(live(slot().imgRarity).sprite(),
              GameUtils::GetSlotItemBgRarity(ItemRarity::Rare).value_or("?"));

    std::vector<std::string> clicks;
    cell->OnClickSlot();  // no action set: nothing happens
    cell->onClickSlot = [&clicks](std::shared_ptr<EquipmentModel> model) {
        clicks.push_back("slot " + model->m_NameCode);
    };
    cell->onClickEquip = [&clicks](std::shared_ptr<EquipmentModel> model) {
        clicks.push_back("equip " + model->m_NameCode);
    };
    // Goes through the input path by object name, which also proves that the button is wired to
    // the slot action.
    EXPECT_TRUE(driver.click("EquipmentSlotItem"));
    cell->OnClickEquipEquipment();
    // Neither this call nor the helper's click below reaches the two actions, which is why the
    // list ends with just two entries.
    cell->OnClickSummon();
    cell->gameObject().addComponent<UI::Equipment::EquipmentHelper>()->ClickEquipment(cell->m_EquipmentModel,
                                                                                      true);
    EXPECT_EQ(clicks, (std::vector<std::string>{"slot vest", "equip vest"}));

    cell->ShowSelected(true);
    EXPECT_TRUE(slot().lbSelected->activeSelf());
    cell->ShowNoti(true);
    EXPECT_TRUE(cell->gameObject().findDescendant("icon_notice")->activeSelf());
}

}  // namespace
