// Covers the equipment scene over a real save: the first selection and its dancing preview, the preview
// kept for a copy and replaced for another hero, a locked hero's level-up panel and Back selecting the
// game's current hero, Back from each panel (home from the gear view, by button and back key), the fuse
// button while the fuse panel is in front, the notifications it follows while enabled, the skin and shard
// buttons, leaving and entering the scene again, and a screenshot.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/screens/EquipmentSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/gear/PanelFuse.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using GameConstants::GameEvent;
using Panel = SceneEquipment::EquipmentPanel;

// Drives the equipment scene against rows written to the player tables and reads the result back
// from its slots, inventory cells, avatars and hero preview. Tests store gear and the current hero
// first, since the scene reads them while it opens, then open it with the inherited openScene() or
// through the scene configuration with loadScene(). From there they call the scene's handlers,
// press UI controls or post notifications. The home scene is replaced by a counter, so leaving the
// scene shows up in homeLoads and in SceneHome::FROM_SCENE.
class SceneEquipmentTest : public equipmenttest::EquipmentSceneFixture {
protected:
    void SetUp() override {
        EquipmentSceneFixture::SetUp();
        // The gear codes passed to storeGear have to match the ones registered here: one weapon
        // and one armor.
        rulestest::saveGearRows({{"sword_0", "weapon", 0, 1}, {"vest_0", "armor", 0, 1}});
        SceneEquipment::Register(engine.scenes());
        // Home is only a counting callback, so a test can tell that it was loaded without building
        // it. The lambda captures the fixture, which therefore has to outlive the registration.
        engine.scenes().registerScene(SceneConfig::SCENE_HOME, [this] { ++homeLoads; });
        // FROM_SCENE is static and survives from test to test; a leftover "equipment" would
        // satisfy the checks on leaving before the scene had left.
        SceneHome::FROM_SCENE.clear();
    }
    void TearDown() override {
        // The fuse panel is reached through a static accessor, so one left alive could be picked
        // up by the next test. It goes before the base teardown, and a test that never opened it
        // gets null here and skips the step.
        if (PanelFuse* fuse = PanelFuse::Instance()) engine::destroy(&fuse->gameObject());
        EquipmentSceneFixture::TearDown();
    }

    // Calling this again with a uid already stored is how the tests change an item: "w-1" saved at
    // level 3 and then at 7 is expected to read back as 7. The open scene does not follow by
    // itself; a notification has to tell it.
    static void storeGear(const std::string& uid, const char* code, int32_t level) {
        auto row = std::make_shared<DBPlayerEquipmentItem>();
        row->uid = uid;
        row->playerUid = "player-1";
        row->e_name_code = code;
        row->level = level;
        row->rarity = static_cast<int32_t>(ItemRarity::Rare);
        DBHelper::AddNewItem(row);
    }
    // The same item in the weapon and the belt columns.
    static void equipInTwoColumns(const std::string& uid) {
        auto row = std::make_shared<DBPlayerEquipment>();
        row->uid = "eq-1";
        row->playerUid = "player-1";
        // One uid in two columns lets a test notice a refresh that stops at the first matching
        // slot.
        row->weapon = uid;
        row->belt = uid;
        DBHelper::AddNewItem(row);
    }
    // Gives -1 for a missing slot object as well as for a slot without an item, so neither can
    // pass for one of the levels used in the tests.
    static int32_t slotLevel(const engine::Handle<BasicSlotItem>& slot) {
        return slot.get() != nullptr && slot->equipmentModel ? slot->equipmentModel->m_Level : -1;
    }
    // Scans the cells for the uid and skips dead handles and cells without a model. An item that
    // is not listed gives -1.
    static int32_t listedLevel(const PanelListEquipments& list, const std::string& uid) {
        for (const auto& cell : list.listEquipmentItems)
            if (cell.get() != nullptr && cell->equipmentModel && cell->equipmentModel->m_Uid == uid)
                return cell->equipmentModel->m_Level;
        return -1;
    }
    // The order is part of the contract: index 0 is the weapon, which tests read directly. The
    // pointers are raw and hold only while the scene's widget lives.
    std::vector<BasicSlotItem*> slots(SceneEquipment* scene) {
        PlayerEquipmentUI& widget = *scene->playerEquipmentUI;
        return {widget.slotWeapon.get(), widget.slotHelmet.get(), widget.slotGloves.get(),
                widget.slotArmor.get(),  widget.slotBelt.get(),   widget.slotBoots.get()};
    }
    // Returns the model the avatar itself holds, not a copy, so changing it changes the avatar;
    // tests that need a separate object call Clone(). Hidden avatars are searched too, and the
    // result is null when no avatar has the name code.
    std::shared_ptr<HeroModel> avatarHero(SceneEquipment* scene, const std::string& code) {
        for (const auto& item : scene->m_ListItemHeroes)
            if (item.get() != nullptr && item->m_HeroData && item->m_HeroData->m_NameCode == code)
                return item->m_HeroData;
        return nullptr;
    }
    // Counts active avatars instead of taking the list's size, because the list keeps the hidden
    // ones after the roster shrinks.
    size_t shownAvatars(SceneEquipment* scene) {
        size_t n = 0;
        for (const auto& item : scene->m_ListItemHeroes)
            if (item.get() != nullptr && item->gameObject().activeSelf()) ++n;
        return n;
    }
    // Loads by scene name, steps the engine until the scene object exists, then runs a little
    // longer before handing it out. The result is null if the scene never appeared, so callers
    // assert on it.
    SceneEquipment* loadScene() {
        SceneConfig::LoadScene(SceneConfig::SCENE_EQUIPMENT, false);
        // EXPECT and not ASSERT, because a fatal googletest assertion needs a function returning
        // void.
        EXPECT_TRUE(
            engine.runUntil([] { return engine::findFirst<SceneEquipment>() != nullptr; }, 100, kFrame));
        run(0.2);
        return engine::findFirst<SceneEquipment>();
    }

    engine::ui::UiDriver driver{engine, input};
    int homeLoads = 0;
};

TEST_F(SceneEquipmentTest, AFirstStartSelectsTheFirstRosterHeroWhosePreviewDancesAtTheOrigin) {
    // The test depends on no hero being stored yet; otherwise the selection would not have to come
    // from the roster's order.
    ASSERT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    SceneEquipment* scene = openScene();
    const auto roster = DBHelper::GetAllPlayersHeroModels();
    ASSERT_FALSE(roster.empty());
    ASSERT_TRUE(scene->m_CurHeroSelect);
    EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, roster.front()->m_NameCode);
    // Opening the scene also stores the choice, and by the player hero's uid, while the selection
    // above is compared by name code.
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), roster.front()->m_PlayerHeroUId);
    EXPECT_EQ(shownAvatars(scene), roster.size());
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Equipment);

    HeroController* preview = scene->m_Hero.get();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->m_HeroData);
    EXPECT_EQ(preview->m_HeroData->m_NameCode, roster.front()->m_NameCode);
    EXPECT_EQ(preview->m_CurrentState, HeroState::Dance);
    EXPECT_FALSE(preview->m_CanControl);
    // Only x and y are compared; the depth is left free.
    const engine::Vec3 at = preview->transform().position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_EQ(preview->transform().parent(), nullptr) << "the preview stands in the world";
    // Exactly one controller in the world, so opening the scene did not build a preview twice.
    EXPECT_EQ(engine::findAll<HeroController>().size(), 1u);

    // The gate always holds: the avatar row, the level-up info and the outfit buttons show.
    EXPECT_TRUE(shown(scene->m_PanelListHeroes));
    EXPECT_TRUE(shown(scene->btnLevelUpInfo));
    EXPECT_TRUE(shown(scene->btnOutfit));
    // The shard button depends on the tester flag of the running build, so the expected value is
    // computed instead of fixed.
    EXPECT_EQ(shown(scene->btnTakeShard), GameUtils::IsTester());
}

TEST_F(SceneEquipmentTest, AHeroOfAnotherNameCodeReplacesThePreviewAndACopyKeepsIt) {
    GamePlayerPrefs::SaveCurHeroID("uid-Knight");
    SceneEquipment* scene = openScene();
    // A handle, not a pointer, because it reads as null once its object is destroyed; the end of
    // the test relies on that.
    const engine::Handle<HeroController> first = scene->m_Hero;
    ASSERT_NE(first.get(), nullptr);

    // The clone is a different object with the same name code, so the preview survives only if
    // heroes are not compared by address.
    scene->OnSelectHero(avatarHero(scene, "Knight")->Clone());
    EXPECT_EQ(scene->m_Hero.get(), first.get()) << "a copy of the same hero keeps its preview";
    EXPECT_EQ(first->m_CurrentState, HeroState::Dance);

    // Tapping the selected avatar does nothing; another avatar selects its hero.
    for (const auto& item : scene->m_ListItemHeroes)
        if (item->m_HeroData->m_NameCode == "Knight") item->OnClickHeroAva();
    EXPECT_EQ(scene->m_Hero.get(), first.get());
    for (const auto& item : scene->m_ListItemHeroes)
        if (item->m_HeroData->m_NameCode == "Archer") item->OnClickHeroAva();
    ASSERT_NE(scene->m_Hero.get(), nullptr);
    EXPECT_NE(scene->m_Hero.get(), first.get());
    EXPECT_EQ(scene->m_Hero->m_HeroData->m_NameCode, "Archer");
    EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, "Archer");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "uid-Archer");
    // The marker has to move: lit on the Archer's avatar and cleared on the others, including the
    // Knight's that had it before.
    for (const auto& item : scene->m_ListItemHeroes)
        EXPECT_EQ(item->m_ImgSelected->gameObject().activeSelf(), item->m_HeroData->m_NameCode == "Archer");
    // The replaced preview is only looked for after a short run, which gives the destruction time
    // to complete.
    run(0.05);
    EXPECT_EQ(first.get(), nullptr) << "the replaced preview is gone";
    EXPECT_EQ(engine::findAll<HeroController>().size(), 1u);
}

TEST_F(SceneEquipmentTest, ALockedHeroOpensTheLevelUpPanelAndBackSelectsTheGamesCurrentHero) {
    storeGear("w-1", "sword_0", 4);
    equipInTwoColumns("w-1");
    GamePlayerPrefs::SaveCurHeroID("uid-Knight");
    SceneEquipment* scene = openScene();
    // Shows the weapon slot visible beforehand, so finding it hidden below is a real change.
    EXPECT_TRUE(slots(scene)[0]->gameObject().activeSelf());

    // The Wizard is not unlocked for this player, so selecting him leads straight to the upgrade
    // panel and hides the gear view's parts.
    scene->OnSelectHero(avatarHero(scene, "Wizard"));
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::HeroUpgrade);
    EXPECT_TRUE(scene->panelHeroUpgrade->isShow);
    for (BasicSlotItem* slot : slots(scene))
        EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_FALSE(shown(scene->btnOutfit));
    EXPECT_FALSE(shown(scene->btnLevelUpInfo));
    EXPECT_FALSE(shown(scene->panelHeroDetail));
    EXPECT_FALSE(shown(scene->panelListEquipments));

    // Back has two effects here: it closes the panel, and it drops the locked selection for an
    // unlocked hero. It must not also leave for home, hence the zero count below.
    scene->OnClickBack();
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Equipment);
    EXPECT_EQ(homeLoads, 0);
    ASSERT_TRUE(scene->m_CurHeroSelect);
    EXPECT_TRUE(scene->m_CurHeroSelect->m_IsUnlock);
    ASSERT_TRUE(DBHelper::GetCurrentHero());
    // Compared with what the database calls the current hero, not with a fixed name, so the scene
    // and the rest of the game have to agree.
    EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, DBHelper::GetCurrentHero()->m_NameCode);
    EXPECT_FALSE(scene->panelHeroUpgrade->isShow);
    EXPECT_TRUE(shown(scene->panelHeroDetail));
    EXPECT_TRUE(shown(scene->panelListEquipments));
    EXPECT_TRUE(shown(scene->btnOutfit));
    EXPECT_TRUE(shown(scene->btnLevelUpInfo));
    // The slots must come back filled as well as visible: level 4 is the sword stored at the top.
    EXPECT_EQ(slotLevel(scene->playerEquipmentUI->slotWeapon), 4);
    EXPECT_TRUE(slots(scene)[0]->gameObject().activeSelf());
}

TEST_F(SceneEquipmentTest, BackFromTheFusePanelReturnsToTheGearViewAndFromThereLoadsHome) {
    SceneEquipment* scene = openScene();
    EXPECT_TRUE(driver.click("btnMerge")) << "the gear list's fuse button";
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Fuse);
    ASSERT_NE(PanelFuse::Instance(), nullptr);
    EXPECT_TRUE(PanelFuse::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(shown(scene->btnLevelUpInfo));
    EXPECT_FALSE(shown(scene->btnOutfit));

    // Closed by its own means, the fuse panel stays closed: the fuse button does nothing on this panel.
    PanelFuse::Instance()->Hide();
    // Hide() closes the panel without telling the scene, whose current panel is still Fuse.
    // ClickFuse therefore finds itself already there and does nothing, and the panel stays closed.
    scene->ClickFuse();
    EXPECT_FALSE(PanelFuse::Instance()->gameObject().activeSelf());
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Fuse);

    // Shown again so that Back has a visible panel to close; otherwise the inactive check below
    // would hold without Back doing anything.
    PanelFuse::Instance()->Show();
    scene->OnClickBack();
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Equipment);
    EXPECT_FALSE(PanelFuse::Instance()->gameObject().activeSelf());
    EXPECT_TRUE(shown(scene->btnLevelUpInfo));
    EXPECT_TRUE(shown(scene->btnOutfit));
    EXPECT_EQ(homeLoads, 0);
    // Still empty, so the first Back did not even begin to leave.
    EXPECT_EQ(SceneHome::FROM_SCENE, "");

    // The same call now means leaving, because the current panel is the gear view. FROM_SCENE is
    // set at once, while the load of home needs the engine to run.
    scene->OnClickBack();
    EXPECT_EQ(SceneHome::FROM_SCENE, "equipment");
    EXPECT_TRUE(engine.runUntil([this] { return homeLoads > 0; }, 100, kFrame));
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneHome");
}

TEST_F(SceneEquipmentTest, TheBackKeyClosesTheLevelUpPanelThenLeavesForHome) {
    SceneEquipment* scene = loadScene();
    ASSERT_NE(scene, nullptr);
    scene->ClickUpgrade();
    ASSERT_EQ(scene->_currentEquipmentPanel, Panel::HeroUpgrade);
    // The first press closes one level only; the second, from the gear view, leaves.
    driver.pressKey(engine::Key::Escape);
    EXPECT_EQ(scene->_currentEquipmentPanel, Panel::Equipment);
    EXPECT_EQ(homeLoads, 0);
    driver.pressKey(engine::Key::Escape);
    EXPECT_TRUE(engine.runUntil([this] { return homeLoads > 0; }, 100, kFrame));
    EXPECT_EQ(SceneHome::FROM_SCENE, "equipment");
}

TEST_F(SceneEquipmentTest, AnItemReloadRefreshesItsInventoryCellAndEverySlotNamingIt) {
    storeGear("w-1", "sword_0", 3);
    storeGear("v-1", "vest_0", 2);
    equipInTwoColumns("w-1");
    SceneEquipment* scene = openScene();
    // Gives the inventory time to fill; the two assertions below then fix the starting levels, 2
    // for the vest and 3 for the sword.
    run(1.0);
    PanelListEquipments& list = *scene->panelListEquipments;
    ASSERT_EQ(listedLevel(list, "v-1"), 2);
    ASSERT_EQ(slotLevel(scene->playerEquipmentUI->slotBelt), 3);

    // Posts the reload on the engine's bus with the item's uid under the key "uid", which selects
    // the cell and slots to refresh.
    const auto post = [](const std::string& uid) {
        engine::NotificationData data;
        data.set("uid", uid);
        engine::notifications().PostNotification(GameEvent::EVENT_RELOAD_EQUIPMENT_ID, nullptr,
                                                 std::move(data));
    };
    // Both rows change before either is announced. After the post for "w-1" the vest must still
    // show 2, which proves that the reload touches the named item and not the whole list.
    storeGear("w-1", "sword_0", 7);
    storeGear("v-1", "vest_0", 5);
    post("w-1");
    EXPECT_EQ(slotLevel(scene->playerEquipmentUI->slotWeapon), 7);
    EXPECT_EQ(slotLevel(scene->playerEquipmentUI->slotBelt), 7);
    EXPECT_EQ(listedLevel(list, "v-1"), 2) << "only the named item";
    post("v-1");
    EXPECT_EQ(listedLevel(list, "v-1"), 5);

    // Disabled, the scene follows nothing.
    scene->setEnabled(false);
    storeGear("v-1", "vest_0", 9);
    post("v-1");
    EXPECT_EQ(listedLevel(list, "v-1"), 5);
}

TEST_F(SceneEquipmentTest, AHeroReloadAChestCloseOrAGoldPurchaseRebuildsTheAvatarsKeepingTheSelection) {
    struct Case {
        std::string_view event;
        bool gameBus;  // posted on the game's own bus, with the hero's uid
    } cases[] = {{GameEvent::EVENT_RELOAD_HERO, true},
                 {GameEvent::EVENT_CHEST_CLOSE, false},
                 {GameEvent::EVENT_BUY_MORE_GOLD, false},
                 {GameEvent::EVENT_SHOP_CLOSE, false}};
    // Raised before use, so the four cases run with levels 7, 8, 9 and 10, and no case can pass on
    // a level left by the one before.
    int32_t level = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Selecting the Archer stores her uid, so the previous case left her as the current hero;
        // this puts the Knight back before the scene opens.
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
        SceneEquipment* scene = openScene();
        scene->OnSelectHero(avatarHero(scene, "Archer"));
        // A copy of the handles taken before the rebuild, so the avatars can be compared by
        // identity afterwards.
        const std::vector<engine::Handle<ItemHero>> before = scene->m_ListItemHeroes;

        ++level;
        setPlayerHeroes({herotest::playerHero("uid-Knight", "Knight", 3),
                         herotest::playerHero("uid-Archer", "Archer", level)});
        // The hero reload travels on the game's own center and carries the hero's uid; the other
        // three events go through the engine's center with no data, so they cannot say which hero
        // changed.
        if (c.gameBus) {
            const IngameNotificationCenter::Values data{{"hero_uid", std::string("uid-Archer")}};
            IngameNotificationCenter::DefaultCenter().PostNotification(c.event, &data);
        } else {
            engine::notifications().PostNotification(c.event, nullptr);
        }
        ASSERT_EQ(scene->m_ListItemHeroes.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(scene->m_ListItemHeroes[i].get(), before[i].get()) << "avatars are reused";
        ASSERT_TRUE(avatarHero(scene, "Archer"));
        EXPECT_EQ(avatarHero(scene, "Archer")->m_Level, level);
        ASSERT_TRUE(scene->m_CurHeroSelect);
        EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, "Archer");
        EXPECT_EQ(scene->m_CurHeroSelect->m_Level, level);
        // Each case opens its own scene. The old one is destroyed and the engine run, so it is
        // gone before the next case posts its event.
        engine::destroy(&scene->gameObject());
        run(0.05);
    }
}

TEST_F(SceneEquipmentTest, ARosterThatGrowsOrShrinksAddsOrHidesAvatars) {
    SceneEquipment* scene = openScene();
    ASSERT_EQ(shownAvatars(scene), 4u);
    DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight", {}, 2), herotest::heroConfig(2, "Archer")});
    // The caches are cleared after the save so that the roster is built again from the new rows.
    DBHelper::ClearHeroCaches();
    scene->ReloadUIForHero("uid-Archer");
    // Four entries with two shown: surplus avatars are hidden and kept, not destroyed.
    EXPECT_EQ(scene->m_ListItemHeroes.size(), 4u);
    EXPECT_EQ(shownAvatars(scene), 2u);
    EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, "Archer");

    // Five heroes are more than the four avatars in the list, so this reload has to bring back the
    // hidden ones and add another.
    DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight", {}, 2), herotest::heroConfig(2, "Archer"),
                               herotest::heroConfig(3, "Wizard"), herotest::heroConfig(4, "Pirate"),
                               herotest::heroConfig(5, "Gunnar")});
    DBHelper::ClearHeroCaches();
    // An empty uid names no hero, so the selection falls back to the stored one.
    scene->ReloadUIForHero("");
    EXPECT_EQ(shownAvatars(scene), 5u);
    EXPECT_EQ(scene->m_CurHeroSelect->m_NameCode, "Archer") << "the stored hero stays selected";
}

TEST_F(SceneEquipmentTest, TheAvatarOfAHeroIsUpdatedByUidOrRedrawnByNameCodeIgnoringCase) {
    SceneEquipment* scene = openScene();
    // Cloned because avatarHero returns the avatar's own model; setting level 42 on that one would
    // satisfy the check without any update.
    auto changed = avatarHero(scene, "Archer")->Clone();
    changed->m_Level = 42;
    scene->UpdateHeroItemForId("uid-Archer", changed);
    ASSERT_TRUE(avatarHero(scene, "Archer"));
    EXPECT_EQ(avatarHero(scene, "Archer")->m_Level, 42);
    EXPECT_NE(avatarHero(scene, "Archer").get(), changed.get()) << "the avatar holds its own copy";
    // A uid that no avatar has, together with a null model, must change nothing.
    scene->UpdateHeroItemForId("uid-none", nullptr);
    EXPECT_EQ(shownAvatars(scene), 4u);

    ItemHero* archer = nullptr;
    for (const auto& item : scene->m_ListItemHeroes)
        if (item->m_HeroData->m_NameCode == "Archer") archer = item.get();
    ASSERT_NE(archer, nullptr);
    // A marker text that only a redraw can replace, since the hero's data is unchanged.
    archer->txtLevel->setText("stale");
    HeroModel lookup;
    // The lookup carries nothing but a name code, in capitals, so the avatar has to be found by
    // that alone.
    lookup.m_NameCode = "ARCHER";
    scene->ReloadItemHero(lookup);
    EXPECT_NE(archer->txtLevel->text(), "stale");
}

TEST_F(SceneEquipmentTest, TheSkinButtonRecordsItsFlagAndTheShardButtonSetsTenShards) {
    SceneEquipment* scene = openScene();
    scene->EnableSkin();
    EXPECT_EQ(DBHelper::GetUserProperty("show_skin_button", ""), "1");
    EXPECT_TRUE(shown(scene->btnOutfit));
    // Starting below and above ten separates setting from adding or topping up: 3 becomes 10, not
    // 13, and 25 comes down to 10.
    for (int32_t held : {0, 3, 25}) {
        DBHelper::SetHeroShard("Gunnar", held);
        scene->TakeShard();
        EXPECT_EQ(DBHelper::GetHeroShard("Gunnar"), 10) << held;
    }
}

TEST_F(SceneEquipmentTest, LeavingAndEnteringAgainBuildsANewPreviewAndNeverTouchesTheOldOne) {
    SceneEquipment* first = loadScene();
    ASSERT_NE(first, nullptr);
    // Both handles are taken before leaving; a raw pointer could not tell afterwards that its
    // object is gone.
    const engine::Handle<SceneEquipment> oldScene(first);
    const engine::Handle<HeroController> oldPreview = first->m_Hero;
    ASSERT_NE(oldPreview.get(), nullptr);

    first->OnClickBack();
    ASSERT_TRUE(engine.runUntil([this] { return homeLoads > 0; }, 100, kFrame));
    run(0.1);
    EXPECT_EQ(oldScene.get(), nullptr);
    EXPECT_EQ(oldPreview.get(), nullptr);
    // Nothing of the old scene answers any more.
    for (std::string_view event :
         {GameEvent::SKIN_UPDATE, GameEvent::EVENT_RELOAD_EQUIPMENT, GameEvent::EVENT_SHOP_CLOSE})
        engine::notifications().PostNotification(event, nullptr);
    // A subscription that outlived the scene would answer one of these events, and could build a
    // preview with no scene around it. Both buses are tried, and no controller may exist
    // afterwards.
    const IngameNotificationCenter::Values data{{"hero_uid", std::string("uid-Knight")}};
    IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_RELOAD_HERO, &data);
    EXPECT_TRUE(engine::findAll<HeroController>().empty());

    SceneEquipment* second = loadScene();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->m_Hero.get(), nullptr);
    EXPECT_EQ(oldPreview.get(), nullptr);
    EXPECT_EQ(engine::findAll<HeroController>().size(), 1u);
    // The same event now reaches the new scene, whose preview must still be the selected hero's.
    engine::notifications().PostNotification(GameEvent::SKIN_UPDATE, nullptr);
    EXPECT_EQ(second->m_Hero->m_HeroData->m_NameCode, second->m_CurHeroSelect->m_NameCode);
}

TEST_F(SceneEquipmentTest, ScreenshotShowsTheAvatarsThePreviewTheSlotsAndTheInventory) {
    storeGear("w-1", "sword_0", 12);
    storeGear("v-1", "vest_0", 3);
    storeGear("v-2", "vest_0", 5);
    equipInTwoColumns("w-1");
    // The Knight is stored because the sprite count below looks for his figure.
    GamePlayerPrefs::SaveCurHeroID("uid-Knight");
    SceneEquipment* scene = loadScene();
    ASSERT_NE(scene, nullptr);
    run(1.5);
    EXPECT_EQ(shownAvatars(scene), 4u);
    EXPECT_TRUE(slots(scene)[0]->gameObject().activeInHierarchy());
    // Three items are stored but two are listed: the equipped sword sits in the slots and is left
    // out of the inventory.
    EXPECT_EQ(scene->panelListEquipments->listEquipmentItems.size(), 2u);

    // The preview's figure is drawn on the stage.
    engine::DrawList list;
    // Builds the frame's draw commands without writing an image, so the figure can be looked for
    // by name; the size matches the screenshot's.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    int figureSprites = 0;
    // The figure's sprites are recognised by the "Knight/" prefix of their names. Only their
    // presence matters, as the number depends on how the figure is put together.
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Sprite && std::string(list.string(command)).starts_with("Knight/"))
            ++figureSprites;
    EXPECT_GT(figureSprites, 0);

    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "scene-equipment.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
