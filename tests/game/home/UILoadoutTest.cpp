// Covers the loadout sub-screen of the home scene: the tab strip's first open, the tab locks and what a tap
// on a locked tab tells, the tab dots; and the hero tab: the current hero with its owned effects and unique
// skill, the gear slots, the stat view and its toggle, the change-hero popup, with a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/DBService.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/equipment/UIEquipment.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"
#include "game/ui/Toast.h"

namespace {

using gameui::live;

// Opens the loadout inside a loaded home scene, drives it by clicks and direct calls, and reads
// the panels' handles back. SetUp stores the hero, level and gear tables and the player's rows
// before the scene loads, so the screen builds from them. The tests then change the player's data
// through data() and call the matching refresh, such as CheckNoti, UpdateTab or UpdateHero,
// because a write to the data does not redraw by itself. open() is the usual way in and has to run
// long enough for the strip to open its first tab. The tab titles are tested at the end on a
// lighter fixture without the home scene.
class UILoadoutTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // The effects unlock at levels 5, 10 and 20 and the skill at 10. The player's Knight
        // starts at level 4, so one level up crosses exactly the first threshold.
        auto knight =
            herotest::heroConfig(1, "Knight", {{5, "ATK", 0.1f}, {10, "HP", 0.1f}, {20, "CritDmg", 0.2f}}, 2,
                                 std::string("knight_slash"));
        knight->unique_skill->level_unlock = 10;
        DBHelper::SaveHeroConfigs({knight, herotest::heroConfig(2, "Archer")});
        RecordList<DBHeroUpgrade> levels;
        // The rows run from level 2 to 130 at 100 experience each; there is none for level 1, the
        // level a hero starts from.
        for (int32_t level = 2; level <= 130; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        rulestest::saveGearRows({{"sword", "weapon", 3, 1},
                                 {"vest", "armor", 1, 1},
                                 {"strap", "belt", 4, 1},
                                 {"cap", "helmet", 2, 1}});
        auto knightRow = herotest::playerHero("uid-Knight", "Knight", 4);
        // With 90 of the 100 experience needed, a single material is enough for the next level.
        knightRow->exp = 90;
        const RecordList<DBPlayerHero> rows{knightRow, herotest::playerHero("uid-Archer", "Archer", 3)};
        // The same rows go to the database and to the memory cache, and the derived hero caches
        // are cleared afterwards. Leaving one out could let the screen read heroes from before
        // this set-up.
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
        // The current hero is chosen before the scene loads, so the hero tab is built with the
        // Knight.
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
        ASSERT_NE(loadHome(), nullptr);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::HeroLevelup);
        run(0.1);
    }

    // Opens the loadout from the bottom bar and lets the strip open its first tab.
    UILoadout* open() {
        SceneHome::Instance()->OnClickLoadOut();
        // The strip opens its first tab a tenth of a second after it is built, so 0.2 seconds is
        // enough; a shorter run would return with no tab open.
        run(0.2);
        return UILoadout::Live();
    }
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // A missing tab or badge reads as no dot, so a false result does not prove that the badge
    // exists.
    static bool dot(const engine::Handle<engine::GameObject>& tab) {
        const engine::GameObject* badge = tab ? tab->findDescendant("icon_notice") : nullptr;
        return badge != nullptr && badge->activeSelf();
    }
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object.get() != nullptr && object->activeSelf();
    }
    // Tabs count from 0 in strip order: hero, skill, mastery, relic, trait. An index past the
    // strip throws through at().
    static bool locked(const UILoadout& loadout, size_t tab) {
        return live(loadout.m_TabController).m_ListTabItem.at(tab)->is_lock;
    }
    // Gives an empty rectangle for a missing object or one without a RectTransform, so a caller
    // that needs real bounds has to check the size.
    static engine::ui::Rect screenRect(const engine::GameObject* object) {
        const auto* rect = object != nullptr ? object->getComponent<engine::ui::RectTransform>() : nullptr;
        return rect != nullptr ? rect->screenRect() : engine::ui::Rect{};
    }
    // The weapon alone gets a stored level; the vest and the strap have none and are expected to
    // show level 1. Gloves work differently: they are an item record of their own, equipped by uid
    // and not by name, and their slot stays locked until the feature is unlocked.
    static void equipAllSlots() {
        data().SetEquippedEquipment("weapon", std::string("sword"));
        data().SetEquipmentLevel("sword", 12);
        data().SetEquippedEquipment("armor", std::string("vest"));
        data().SetEquippedEquipment("belt", std::string("strap"));
        auto gloves = std::make_shared<DBPlayerGloves>();
        gloves->uid = "g1";
        gloves->playerUid = "player-1";
        gloves->name_code = "iron_fist";
        gloves->level = 7;
        gloves->enhance_level = 2;
        gloves->rarity = 5;
        DBHelper::AddNewItem(gloves);
        data().equipped_gloves_uid = "g1";
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Gloves);
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(UILoadoutTest, TheFirstOpenShowsTheHeroTabATenthOfASecondAfterTheStripIsBuilt) {
    SceneHome* home = SceneHome::Instance();
    UILoadout* loadout = UILoadout::Live();
    ASSERT_NE(loadout, nullptr);
    EXPECT_FALSE(home->panelLoadout->activeSelf());
    home->OnClickLoadOut();
    // One frame is shorter than the strip's delay, so the test sees the state in between: the
    // strip is built and first_load is already off, but no tab is open and currentTab is -1.
    engine.step(kFrame);
    EXPECT_EQ(loadout->currentTab, -1);
    EXPECT_FALSE(loadout->first_load);
    for (const char* name : {"TabNameLoadoutHero", "TabNameLoadoutSkill", "TabNameLoadoutMastery",
                             "TabNameLoadoutRelic", "TabNameLoadoutTrait"})
        EXPECT_NE(driver.find(name), nullptr) << name;
    // No tab is open yet: no panel shows.
    EXPECT_FALSE(loadout->m_PanelHero->gameObject().activeSelf());
    for (const auto* panel :
         {&loadout->m_PanelSkill, &loadout->m_PanelMastery, &loadout->m_PanelRelic, &loadout->m_PanelTrait})
        EXPECT_FALSE(shown(*panel));

    run(0.1);
    EXPECT_EQ(loadout->currentTab, 0);
    EXPECT_TRUE(loadout->m_PanelHero->gameObject().activeInHierarchy());
    // The handle for the hero dot must be the badge inside the hero tab, not another tab's object
    // of the same name.
    EXPECT_EQ(loadout->heroTabNoti.get(), loadout->m_TabHero->findDescendant("icon_notice"));

    // A later open keeps the strip and the open tab.
    home->OnChangeHomeTab(HomeSubScreen::None);
    EXPECT_FALSE(home->panelLoadout->activeSelf());
    home->OnClickLoadOut();
    run(0.2);
    EXPECT_EQ(loadout->currentTab, 0);
    // Still five items: a strip built again on the second open would have added its tabs to the
    // first ones.
    EXPECT_EQ(live(loadout->m_TabController).m_ListTabItem.size(), 5u);
}

TEST_F(UILoadoutTest, TheSkillTabFollowsSummonSkillAndATapOnItTellsTheSkillRequirement) {
    // Unlocking Skill is deliberately not enough: the tab's lock follows SummonSkill, while the
    // message on a tap names the quest for Skill.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Skill);
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    EXPECT_FALSE(locked(*loadout, 0));
    for (size_t tab : {1u, 2u, 3u, 4u})
        EXPECT_TRUE(locked(*loadout, tab)) << tab;

    // The click succeeds although the tab is locked, because a locked tab still takes taps in
    // order to explain itself.
    EXPECT_TRUE(driver.click("TabNameLoadoutSkill"));
    run(0.1);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->txt->text(), "Unlock at Quest 25") << "the quest of the quest line that unlocks Skill";
    EXPECT_EQ(loadout->currentTab, 0);

    GameFeaturesUtils::SetUnlockFeature(GameFeature::SummonSkill);
    // The unlock does not reach the strip on its own; UpdateTab reads the locks again.
    loadout->UpdateTab();
    EXPECT_FALSE(locked(*loadout, 1));
    EXPECT_TRUE(driver.click("TabNameLoadoutSkill"));
    // No frame runs after the click, so the tab and its panels have to switch within the tap
    // itself.
    EXPECT_EQ(loadout->currentTab, 1);
    EXPECT_TRUE(shown(loadout->m_PanelSkill));
    EXPECT_FALSE(loadout->m_PanelHero->gameObject().activeSelf());

    // Feature navigation opens a tab by number; the open tab and numbers past the strip change nothing.
    loadout->ShowTab(1);
    // Valid numbers are 0 to 4, so 5 is the first one past the strip.
    loadout->ShowTab(5);
    EXPECT_EQ(loadout->currentTab, 1);
    loadout->ShowTab(0);
    EXPECT_TRUE(loadout->m_PanelHero->gameObject().activeSelf());
    EXPECT_FALSE(shown(loadout->m_PanelSkill));
}

TEST_F(UILoadoutTest, TheTabDotsFollowTheirRulesAndTheOpenTabNeverDots) {
    // Mastery points to spend on a node, but the feature is locked.
    auto node = std::make_shared<DBMastery>();
    node->id = 1;
    node->mastery_id = "common_1";
    node->type = "common";
    node->max_level = 5;
    node->cost = 1;
    DBHelper::SaveConfigs(RecordList<DBMastery>{node});
    // Three points against a node cost of 1 would be enough for a dot, which leaves the feature
    // lock as the reason for its absence.
    data().mastery_point_common = 3;
    // A relic summon the material covers.
    auto relic = std::make_shared<DBRelic>();
    relic->id = 1;
    relic->namecode = "old_coin";
    relic->unlock_cost = RelicUnlockCostData{};
    relic->unlock_cost->cost = "10";
    DBHelper::SaveConfigs(RecordList<DBRelic>{relic});
    // The cost is stored as the text "10" and the player holds 20, so the summon is affordable.
    data().relic_material = 20;
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Trait);

    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    EXPECT_FALSE(dot(loadout->m_TabMastery));
    EXPECT_TRUE(dot(loadout->m_TabRelic));
    EXPECT_FALSE(dot(loadout->m_TabTrait));

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Mastery);
    // With the points unchanged, the unlock and this refresh are all that bring the mastery dot
    // up.
    loadout->CheckNoti();
    EXPECT_TRUE(dot(loadout->m_TabMastery));

    EXPECT_TRUE(driver.click("TabNameLoadoutRelic"));
    EXPECT_EQ(loadout->currentTab, 3);
    EXPECT_FALSE(dot(loadout->m_TabRelic));
    EXPECT_TRUE(driver.click("TabNameLoadoutTrait"));
    // Leaving the relic tab brings its dot back without a CheckNoti call: switching tabs refreshes
    // the dots, and the summon is still affordable.
    EXPECT_TRUE(dot(loadout->m_TabRelic));
    EXPECT_FALSE(dot(loadout->m_TabTrait));

    // The hero dot: a gear notice (an owned weapon, nothing equipped), off while the hero tab is open.
    EXPECT_FALSE(dot(loadout->m_TabHero));
    data().SetEquipmentLevel("sword", 1);
    loadout->CheckNoti();
    EXPECT_TRUE(dot(loadout->m_TabHero));
    EXPECT_TRUE(driver.click("TabNameLoadoutHero"));
    EXPECT_FALSE(dot(loadout->m_TabHero));
}

TEST_F(UILoadoutTest, TheHeroTabShowsTheHeroItsOwnedEffectsAndTheLockedUniqueSkill) {
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->m_HeroName), "Knight name");
    EXPECT_EQ(text(panel->m_HeroLevel), "LV 4");
    EXPECT_EQ(live(panel->m_HeroRarity).sprite(), GameUtils::GetRarityLetter("Rare").value_or("?"));
    EXPECT_EQ(panel->currentTab, LoadoutHeroTab::Skill);
    EXPECT_TRUE(shown(panel->m_SkillPanel));
    EXPECT_FALSE(shown(panel->m_StatPanel));
    EXPECT_TRUE(live(panel->animHeroUI).gameObject().activeSelf());

    // The reference is kept for the whole test, so the redraws below have to update this same
    // component and its rows in place.
    LoadoutHeroSkill& skill = live(panel->heroSkill);
    ASSERT_EQ(skill.heroOwnedEffectItems.size(), LoadoutHeroSkill::kOwnedEffectRows);
    std::vector<bool> rows, promotion, active;
    for (const auto& item : skill.heroOwnedEffectItems) {
        rows.push_back(item->gameObject().activeSelf());
        promotion.push_back(item->IS_PROMOTION);
        active.push_back(item->IS_ACTIVE);
    }
    // Three effects take the first three rows and the promotion row follows them; the remaining
    // two of the six stay hidden.
    EXPECT_EQ(rows, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(promotion, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(active, (std::vector<bool>{false, false, false, false, false, false}));  // level 4: none yet
    EXPECT_EQ(skill.heroOwnedEffectItems[2]->data_owned_effect->stat, "CritDmg");
    EXPECT_TRUE(shown(skill.skillLock));  // level 4, unlocked from 10
    EXPECT_EQ(text(skill.txtSkillName), "knight_slash");

    // The hero levels up in the change-hero popup: the tab redraws.
    EXPECT_TRUE(driver.click("BtnChangeHero"));
    run(0.2);
    PopupChangeHero* popup = PopupChangeHero::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    data().hero_material = 1;
    // The 90 experience on the row and one material reach the 100 for level 5. The tab has to
    // follow without a call to its UpdateHero.
    popup->OnClickEnhance();
    EXPECT_EQ(text(panel->m_HeroLevel), "LV 5");
    // The first effect unlocks at level 5, so it turns active with this level.
    EXPECT_TRUE(skill.heroOwnedEffectItems[0]->IS_ACTIVE);

    // A hero with no owned effects and no unique skill: the promotion row alone, and no skill box.
    GamePlayerPrefs::SaveCurHeroID("uid-Archer");
    // Saving another current hero does not redraw the tab, so the refresh is called by hand.
    panel->UpdateHero();
    EXPECT_EQ(text(panel->m_HeroName), "Archer name");
    rows.clear();
    for (const auto& item : skill.heroOwnedEffectItems)
        rows.push_back(item->gameObject().activeSelf());
    // The promotion row has no fixed place: it comes straight after the effects, so with no
    // effects it moves from the fourth row to the first.
    EXPECT_EQ(rows, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(skill.heroOwnedEffectItems[0]->IS_PROMOTION);
    EXPECT_FALSE(shown(skill.uniqueSkillHolder));
}

TEST_F(UILoadoutTest, TheSlotsShowTheEquippedGearAndAHelmetChangesNone) {
    // The gear is equipped before the loadout opens, so these values test the first load of the
    // slots and not a refresh.
    equipAllSlots();
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(live(panel->m_SlotWeapon).m_Level), "LV12");
    EXPECT_EQ(text(live(panel->m_SlotArmor).m_Level), "LV1");
    EXPECT_EQ(text(live(panel->m_SlotBelt).m_Level), "LV1");
    // The gloves slot writes its level with a space, "LV 7", and the other gear slots without one,
    // "LV12".
    EXPECT_EQ(text(live(panel->m_SlotGloves).m_Level), "LV 7");
    EXPECT_EQ(text(live(panel->m_SlotGloves).m_OptionLevel), "+2");
    EXPECT_FALSE(shown(live(panel->m_SlotGloves).panelLock));

    // The player's data does hold a helmet now. Neither the single refresh nor the full one may
    // show it: the slot stays hidden with an empty namecode.
    data().SetEquippedEquipment("helmet", std::string("cap"));
    panel->UpdateEquippedEquipmentSlot(EquipmentType::helmet);
    panel->LoadAllEquippedEquipmentSlot();
    EXPECT_FALSE(live(panel->m_SlotHelmet).gameObject().activeSelf());
    EXPECT_FALSE(live(panel->m_SlotBoots).gameObject().activeSelf());
    EXPECT_EQ(live(panel->m_SlotHelmet).namecode, "");
    EXPECT_EQ(live(panel->m_SlotWeapon).namecode, "sword");

    // An enhance of the weapon reloads its slot alone.
    data().SetEquipmentLevel("sword", 13);
    // The vest's new level is stored but its slot is not asked to refresh, so it must still read
    // LV1; that is how the test sees that one slot was reloaded.
    data().SetEquipmentLevel("vest", 9);
    panel->UpdateEquippedEquipmentSlot(EquipmentType::weapon);
    EXPECT_EQ(text(live(panel->m_SlotWeapon).m_Level), "LV13");
    EXPECT_EQ(text(live(panel->m_SlotArmor).m_Level), "LV1");
}

TEST_F(UILoadoutTest, TheStatViewListsEveryStatOnceAndItsToggleTurnsTheIconHalfATurnATap) {
    // The start-up computes the run's stat model before the home scene opens.
    GameDataManager::getInstance()->LoadHeroMainStat();
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    LoadoutHeroStat& stats = live(panel->heroStat);
    // This flag runs the other way from UILoadout's first_load: here true means the list has been
    // built, there false means the first open is over.
    EXPECT_TRUE(stats.first_load) << "built on the first display only";
    engine::GameObject& icon = live(panel->m_RefeshIcon);
    const float start = icon.transform().localRotationZ();

    // Game time stands still: the turn runs on real time.
    engine::Time::setTimeScale(0.0f);
    EXPECT_TRUE(driver.click("BtnChangeTab"));
    EXPECT_EQ(panel->currentTab, LoadoutHeroTab::Stat);
    EXPECT_TRUE(shown(panel->m_StatPanel));
    EXPECT_FALSE(shown(panel->m_SkillPanel));
    engine.step(0.5);
    EXPECT_LT(icon.transform().localRotationZ(), start);
    // Half a second in, the first turn is still under way. A second tap first sets the icon to the
    // end of that turn, so the value read next is exactly start - 180 and the angles do not drift.
    panel->OnClickChangeTab();
    EXPECT_FLOAT_EQ(icon.transform().localRotationZ(), start - 180.0f);
    engine.step(1.1);
    engine::Time::setTimeScale(1.0f);
    // The angle keeps adding up and is not wrapped: two half turns read start - 360 and not start.
    EXPECT_FLOAT_EQ(icon.transform().localRotationZ(), start - 360.0f);
    EXPECT_EQ(panel->currentTab, LoadoutHeroTab::Skill);

    std::vector<HeroMainStat> order;
    for (const auto& [stat, row] : stats.list_stat)
        order.push_back(stat);
    std::vector<HeroMainStat> all;
    // The loop takes AbsenceReward for the last stat. A stat added behind it needs this bound
    // moved, or the comparison of the two lists fails.
    for (int32_t i = 0; i <= static_cast<int32_t>(HeroMainStat::AbsenceReward); ++i)
        all.push_back(static_cast<HeroMainStat>(i));
    // Comparing whole lists checks three things at once: no stat is missing, none appears twice,
    // and the rows keep the enum's order.
    EXPECT_EQ(order, all);
    EXPECT_EQ(live(stats.listStatsHolder).transform().children().size(), all.size());
    HeroMainStatModel* model = stats.heroStatModel();
    // The view shares the manager's model by address, so a value written to it below reaches the
    // rows at the next display.
    ASSERT_EQ(model, &GameDataManager::getInstance()->m_HeroMainStat);
    const engine::Handle<StatsItem>* cooldown = stats.list_stat.get(HeroMainStat::SkillCooldown);
    ASSERT_NE(cooldown, nullptr);

    // A later display refreshes the values of the same rows.
    model->hero_main_stat.set(HeroMainStat::SkillCooldown, 0.125);
    // The plain pointer is kept to show that the next display reuses the row; a rebuilt row would
    // be another object.
    const StatsItem* before = cooldown->get();
    EXPECT_TRUE(driver.click("BtnChangeTab"));
    EXPECT_EQ(cooldown->get(), before);
    // The model holds fractions, so 0.125 is shown as 12.50%.
    EXPECT_EQ(text(live(*cooldown).txtValue), "12.50%");
    EXPECT_EQ(stats.list_stat.size(), all.size());
}

TEST_F(UILoadoutTest, TheHeroTabIsDrawnBelowTheHeaderWithItsFigureSlotsEffectsAndStats) {
    equipAllSlots();
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    UILoadoutHero* panel = UILoadout::HeroPanel();
    ASSERT_NE(panel, nullptr);
    const engine::ui::Rect mine = screenRect(&panel->gameObject());
    // An empty rectangle could count as apart from the others without the panel being placed at
    // all, so a real width is required first.
    ASSERT_GT(mine.width, 0.0f);
    for (const char* name : {"m_LbLevel", "m_LbGold", "m_LbRuby", "btnX2", "btnSetting"}) {
        SCOPED_TRACE(name);
        const engine::ui::Rect other = screenRect(driver.find(name));
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        // Edges that touch count as apart: a panel starting at y 100 passes below a label ending
        // at y 100.
        const bool apart = mine.xMax() <= other.xMin() || other.xMax() <= mine.xMin() ||
                           mine.yMax() <= other.yMin() || other.yMax() <= mine.yMin();
        EXPECT_TRUE(apart) << mine.x << "," << mine.y << " " << mine.width << "x" << mine.height << " vs "
                           << other.x << "," << other.y << " " << other.width << "x" << other.height;
    }
    for (const auto* slot :
         {&panel->m_SlotWeapon, &panel->m_SlotArmor, &panel->m_SlotBelt, &panel->m_SlotGloves})
        EXPECT_TRUE(live(live(*slot).m_Bg).gameObject().activeInHierarchy());
    EXPECT_FALSE(live(panel->animHeroUI).listHeroAnim.empty());
    run(0.3);  // the tab highlight ends its slide
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "home-loadout-hero.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));

    // The stat view in the same room.
    GameDataManager::getInstance()->LoadHeroMainStat();
    panel->OnClickChangeTab();
    // Long enough for the toggle icon to finish its turn, so the picture does not catch it
    // halfway.
    run(1.1);
    const std::filesystem::path stats =
        std::filesystem::path(::testing::TempDir()) / "home-loadout-stats.png";
    ASSERT_TRUE(engine::writeScreenshot(engine, stats, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(stats));
}

TEST_F(UILoadoutTest, TheInventoryButtonOpensTheEquipmentScreenOverTheLoadoutAndTheBackKeyReturns) {
    equipAllSlots();
    UILoadout* loadout = open();
    ASSERT_NE(loadout, nullptr);
    SceneHome* home = SceneHome::Instance();
    ASSERT_TRUE(home->panelEquipment);
    EXPECT_FALSE(home->panelEquipment->activeSelf()) << "hidden until asked for";
    EXPECT_TRUE(driver.click("BtnInventory"));
    run(0.3);
    UIEquipment* screen = UIEquipment::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
    EXPECT_FALSE(home->panelLoadout->activeSelf()) << "the loadout hides under it";
    EXPECT_FALSE(home->panelBottom->gameObject().activeSelf()) << "and the bottom bar with its back mark";
    // The equipment screen lies over the loadout and is not a sub-screen of its own, so the
    // current sub-screen stays Loadout and closing returns to it.
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Loadout);
    // The current hero's details and the gear list show.
    EXPECT_TRUE(live(screen->panelHeroDetail).gameObject().activeInHierarchy());
    EXPECT_TRUE(live(screen->panelListEquipments).gameObject().activeInHierarchy());
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "home-equipment-screen.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;

    // The back key closes it and the loadout is back, with the bar.
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(home->panelEquipment->activeSelf());
    EXPECT_TRUE(home->panelLoadout->activeSelf());
    EXPECT_TRUE(home->panelBottom->gameObject().activeSelf());
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Loadout);

    // Another sub-screen never opens under it.
    EXPECT_TRUE(driver.click("BtnInventory"));
    run(0.1);
    ASSERT_TRUE(home->panelEquipment->activeSelf());
    // The pet handler is called directly, since the bottom bar is hidden while the equipment
    // screen is open.
    home->OnClickPet();
    run(0.1);
    EXPECT_FALSE(home->panelEquipment->activeSelf());
    EXPECT_TRUE(home->panelBottom->gameObject().activeSelf());
    EXPECT_TRUE(home->panelPet->activeSelf());
}

// Building a loadout from its template needs no heroes, gear or home scene, so the plain UI
// fixture is enough.
class UILoadoutTemplateTest : public gameui::GameUiTest {};

TEST_F(UILoadoutTemplateTest, TheTabTitlesComeFromTheTemplateDataOrTheBuiltInOnes) {
    const std::vector<std::string> builtIn = {"Hero", "Skill", "Mastery", "Relic", "Trait"};
    struct Case {
        const char* what;
        const char* text;  // null: no file
        std::vector<std::string> titles;
    };
    // The titles are taken as a whole or not at all. Four titles, or a single number among five,
    // discard the file's list, so its valid entries never mix with the built-in ones.
    const Case cases[] = {
        {"no file", nullptr, builtIn},
        {"not JSON", "{tab_titles", builtIn},
        {"four titles", R"({"tab_titles": ["A", "B", "C", "D"]})", builtIn},
        {"a number among them", R"({"tab_titles": ["A", "B", 3, "D", "E"]})", builtIn},
        {"five titles",
         R"({"tab_titles": ["Held", "Talent", "Meister", "Relikt", "Zug"]})",
         {"Held", "Talent", "Meister", "Relikt", "Zug"}},
    };
    const std::filesystem::path package = folder / "package";
    // The folders are made before any file is written, because opening an output file does not
    // create missing directories.
    std::filesystem::create_directories(package / "templates/ui");
    engine::setFolders({package, folder / "data"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = package / "templates/ui/UILoadout.json";
        // Removing a file that is not there is no error, so the first case passes through here
        // too, and no case can read the text of the one before.
        std::filesystem::remove(file);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Create reads it.
        if (c.text != nullptr) std::ofstream(file) << c.text;
        UILoadout* loadout = UILoadout::Create();
        EXPECT_EQ(live(loadout->m_TabController).m_ListTitle, c.titles);
        // Each case ends with its loadout destroyed, so the next one builds its own from the file
        // as it is then.
        engine::destroy(&loadout->gameObject());
    }
}

}  // namespace
