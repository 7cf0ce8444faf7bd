// Covers the shipped gear over the home scene: a new player's attack, health and power take the owned and
// equipped effects of shipped weapons and armors by the shipped formulas through the gear popups' equip and
// enhance (with a screenshot of the weapon popup), and every shipped gear row and gloves kind shows a
// picture of its own in its list cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/ShippedConfigRows.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/gear/EquipmentSlotItem.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/screens/widgets/GlovesSlotItem.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Fixture that puts the shipped gear rows and gear formulas behind the running home scene. The
// tests work out expected stats from those same rows and formulas, drive the popups as a player
// would, then compare with what the hero stats and labels report. Because nothing is hard-coded
// per item, a rebalanced formula should not need new numbers here.
class ShippedGearTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // The rows are kept in members as well as saved to the database, so the expected values
        // and the game read the same data.
        gearRows = shippedrows::Read<DBEquipment>("DBEquipment");
        glovesRows = shippedrows::Read<DBGloves>("DBGloves");
        DBHelper::SaveConfigs(gearRows);
        DBHelper::SaveConfigs(glovesRows);
        formulas = shippedrows::ConfigStartingWith("gear_");
        setConfig(formulas);
        GamePlayerPrefs::SetInt(PopupWeapon::kEnhanceAllHintPref, 1);
        // openFrom relies on a slot click ending in a live popup; this hook supplies the function
        // that shows it.
        GearPopupCalls::ShowGearPopup.install(&GearPopups::ShowGearPopup);
    }

    // The shipped formula of that name, evaluated as the gear model does.
    double shippedEffect(const std::string& name, int32_t level, int32_t rarity) const {
        for (const auto& [key, value] : formulas)
            if (key == name) {
                // A null or empty formula is recorded as a failure but does not stop the call; the
                // empty text is still handed to the parser.
                EXPECT_TRUE(value && !value->empty()) << name;
                // The names pair with the arguments by position, so both lists must keep the same
                // order: level 3 at rarity 2 is passed as {3.0, 2.0}.
                const std::vector<std::string> variables{"level", "rarity"};
                return (*MyUtils::ParseEquipmentFunc(value.value_or(""), variables))(
                    {static_cast<double>(level), static_cast<double>(rarity)});
            }
        // ADD_FAILURE is used because the ASSERT macros need a void function; the 0 only lets the
        // caller finish.
        ADD_FAILURE() << "the package ships no " << name;
        return 0;
    }
    // Returns a reference into gearRows, so it holds only while that list is unchanged. A row with
    // a null name code matches nothing, and an unknown code throws, which gtest reports as a
    // failed test.
    const DBEquipment& row(const std::string& code) const {
        for (const auto& gear : gearRows)
            if (gear->name_code == code) return *gear;
        throw std::runtime_error("no shipped gear row " + code);
    }
    double owned(const std::string& code, int32_t level) const {
        return shippedEffect("gear_owned_effect", level, row(code).rarity);
    }
    // The equipped effect has one formula per rank, unlike the owned effect, which has a single
    // one. A row of rank 2 is evaluated with "gear_equipped_effect_2".
    double equipped(const std::string& code, int32_t level) const {
        return shippedEffect("gear_equipped_effect_" + std::to_string(row(code).rank), level,
                             row(code).rarity);
    }

    void loadLoadout() {
        ASSERT_NE(loadHome(), nullptr);
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        ASSERT_NE(UILoadout::HeroPanel(), nullptr);
        heroStats().LoadAllStat();  // as the start-up builds it
    }
    // Opens the popup behind one hero slot, picked by a pointer to the panel's member. The slots
    // are reloaded first so the cell reflects levels the test has just written to the save. A
    // missing cell skips the click, so callers check the result for null.
    template <class P>
    P* openFrom(engine::Handle<EquippedEquipmentSlotItem> UILoadoutHero::*slot) {
        UILoadout::HeroPanel()->LoadAllEquippedEquipmentSlot();
        if (EquippedEquipmentSlotItem* cell = (UILoadout::HeroPanel()->*slot).get()) cell->OnClick();
        run(0.6);
        return P::Instance();
    }
    // Selects the item at that list position, then presses the real button by name. Selection has
    // to come first because the button acts on the selected item. An index past the end throws
    // from at().
    template <class P>
    void equipAt(P* popup, size_t index) {
        popup->OnClickEquipmentSlot(popup->m_ListEquipment.at(index).first);
        ASSERT_TRUE(popup->btnEquip->interactable());
        EXPECT_TRUE(driver.click("btnEquip"));
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static HeroMainStatModel& heroStats() { return GameDataManager::GetRunning()->m_HeroMainStat; }
    static double stat(HeroMainStat which) { return heroStats().GetHeroMainStat(which); }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Builds the label text expected from a fraction: 0.125 for ATK gives "ATK
    // <color=lime>+12.50%</color>".
    static std::string effectText(const char* statName, double fraction) {
        return std::string(statName) + " <color=lime>+" + engine::formatFixed(fraction * 100, 2) +
               "%</color>";
    }

    RecordList<DBEquipment> gearRows;
    RecordList<DBGloves> glovesRows;
    gamerules::ConfigRows formulas;
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(ShippedGearTest, AShippedWeaponRaisesAttackAndPowerByItsFormulasAndEachChangeFollows) {
    loadLoadout();
    // The baseline is read before any weapon level is written, so it holds no gear effect and
    // every later expectation can scale from it.
    const double baseAtk = stat(HeroMainStat::ATK);
    const double basePower = heroStats().current_power;
    ASSERT_EQ(baseAtk, 10) << "a new player at upgrade level 1";
    data().SetEquipmentLevel("wooden_sword", 1);
    data().SetEquipmentLevel("iron_sword", 1);
    data().SetEquipmentShard("iron_sword", 5);

    PopupWeapon* popup = openFrom<PopupWeapon>(&UILoadoutHero::m_SlotWeapon);
    ASSERT_NE(popup, nullptr);
    // Also guards the fixed indexes 0 and 1 used below for the wooden and iron swords.
    ASSERT_EQ(popup->m_ListEquipment.size(), 6u) << "the six shipped weapons";
    // Selecting alone fills the effect labels; nothing is equipped yet.
    popup->OnClickEquipmentSlot(popup->m_ListEquipment[0].first);
    // A zero effect would let the equip steps pass without any change in attack.
    EXPECT_GT(equipped("wooden_sword", 1), 0);
    EXPECT_EQ(text(popup->txtStatEquippedEffectValue), effectText("ATK", equipped("wooden_sword", 1)));
    EXPECT_EQ(text(popup->txtStatOwnedEffectValue), effectText("ATK", owned("wooden_sword", 1)));

    // One change and the total it should leave. The effect is computed while the array is built,
    // whereas act runs later in the loop, so the expected number cannot pick up the game's state.
    struct Step {
        const char* what;
        std::function<void()> act;
        double effect;  // the weapons' share of attack
    };
    // The order matters: each step starts from the state the previous one left, and the enhance
    // click works on the iron sword selected just before it. Both swords' owned effects count
    // throughout, whichever is equipped.
    const Step steps[] = {
        {"the wooden sword equipped", [&] { equipAt(popup, 0); },
         owned("wooden_sword", 1) + owned("iron_sword", 1) + equipped("wooden_sword", 1)},
        {"the iron sword equipped instead: the wooden one's equipped effect goes", [&] { equipAt(popup, 1); },
         owned("wooden_sword", 1) + owned("iron_sword", 1) + equipped("iron_sword", 1)},
        {"the iron sword enhanced to level 2", [&] { EXPECT_TRUE(driver.click("btnEnhance")); },
         owned("wooden_sword", 1) + owned("iron_sword", 2) + equipped("iron_sword", 2)},
        {"no weapon equipped: the owned effects stay",
         [&] {
             data().SetEquippedEquipment("weapon", std::string());
             // The save was written directly, without the popup, so the stats must be refreshed by
             // hand.
             heroStats().UpdateAllStat();
         },
         owned("wooden_sword", 1) + owned("iron_sword", 2)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The effects are summed and applied once to the base. With a total of 0.7, attack goes
        // from 10 to 17 and power rises by 14.
        const double atk = baseAtk * (1 + step.effect);
        EXPECT_NEAR(stat(HeroMainStat::ATK), atk, 1e-9);
        // The built-in power counts attack twice.
        EXPECT_NEAR(heroStats().current_power - basePower, 2 * (atk - baseAtk), 1e-6);
        EXPECT_EQ(data().hero_power, heroStats().current_power);
    }
    EXPECT_EQ(data().GetEquipmentLevel("iron_sword"), 2);
    // Clearing the slot in the save did not change the popup's selection, so it still describes
    // the iron sword at level 2.
    EXPECT_EQ(text(popup->txtStatEquippedEffectValue), effectText("ATK", equipped("iron_sword", 2)));

    equipAt(popup, 0);
    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "popup-weapon-shipped.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
}

TEST_F(ShippedGearTest, AShippedArmorRaisesHealthAndPowerByItsFormulas) {
    loadLoadout();
    const double baseHp = stat(HeroMainStat::HP);
    const double basePower = heroStats().current_power;
    data().SetEquipmentLevel("chain_mail", 3);
    PopupArmor* popup = openFrom<PopupArmor>(&UILoadoutHero::m_SlotArmor);
    ASSERT_NE(popup, nullptr);
    // Position 1 is expected to be the chain mail; the next check stops the test if the list order
    // differs.
    equipAt(popup, 1);
    ASSERT_EQ(data().GetEquippedEquipment("armor"), "chain_mail");
    const double hp = baseHp * (1 + owned("chain_mail", 3) + equipped("chain_mail", 3));
    EXPECT_GT(hp, baseHp);
    EXPECT_NEAR(stat(HeroMainStat::HP), hp, 1e-9);
    EXPECT_NEAR(stat(HeroMainStat::ATK), 10, 1e-12) << "armor leaves attack alone";
    // Health enters power once, so a gain of 30 health adds 30 power, where the same gain in
    // attack would add 60.
    EXPECT_NEAR(heroStats().current_power - basePower, hp - baseHp, 1e-6);
    EXPECT_EQ(text(popup->txtStatEquippedEffectValue), effectText("HP", equipped("chain_mail", 3)));
}

TEST_F(ShippedGearTest, EveryShippedGearRowAndGlovesKindShowsAPictureOfItsOwn) {
    // Capturing starts before any cell is built, so messages logged while pictures load are
    // included in the final check.
    engine::log::Capture capture;
    std::set<std::string> paths;
    std::set<std::string> pictures;
    // Gathers both the sprite path and the file's raw bytes. Paths alone would miss two
    // differently named files holding the same image; that case leaves pictures one entry short of
    // the row count.
    const auto check = [&](const std::string& sprite, const std::string& expected) {
        EXPECT_EQ(sprite, expected);
        EXPECT_TRUE(ResourceStore::HasSprite(sprite)) << sprite;
        paths.insert(sprite);
        std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / (sprite + ".png"),
                         std::ios::binary);
        pictures.insert(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    // Without this, an empty table would pass the loop with nothing checked.
    ASSERT_FALSE(gearRows.empty());
    for (const auto& gear : gearRows) {
        SCOPED_TRACE(gear->name_code.value_or(""));
        // Each row gets a fresh cell, so a picture left by the previous row cannot hide one that
        // failed to load.
        engine::GameObject* made = EquipmentSlotItem::BuildTemplate();
        auto* cell = made->getComponent<EquipmentSlotItem>();
        cell->SetEquipmentItem(DBHelper::GetEquipmentModelByNamecode(gear), false);
        check(cell->baseSlotItem->imgItem->sprite(),
              "Images/UI/Gear/" + gear->type.value_or("") + "/" + gear->name_code.value_or(""));
    }
    ASSERT_FALSE(glovesRows.empty());
    for (const auto& gloves : glovesRows) {
        SCOPED_TRACE(gloves->namecode.value_or(""));
        engine::GameObject* made = GlovesSlotItem::BuildTemplate();
        auto* cell = made->getComponent<GlovesSlotItem>();
        cell->SetGlovesItem(gloves->namecode.value_or(""), 1, 0, static_cast<ItemRarity>(gloves->rarity), {});
        check(cell->baseSlotItem->imgItem->sprite(),
              "Images/UI/Gear/gloves/" + gloves->namecode.value_or(""));
    }
    const size_t rows = gearRows.size() + glovesRows.size();
    EXPECT_EQ(paths.size(), rows);
    EXPECT_EQ(pictures.size(), rows) << "no two rows share a picture";
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("Resource not found"), std::string::npos) << line;
}

}  // namespace
