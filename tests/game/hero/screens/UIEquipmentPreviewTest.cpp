// Covers the equipment screen's hero side over a real save: the enable step selecting the current hero with
// its preview dancing under the screen, the preview kept (and put back) for the same hero, template loads
// completing out of order, a locked hero without slots, a gear reload, the notifications it leaves alone,
// and a screenshot of the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/screens/EquipmentSceneFixture.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/equipment/UIEquipment.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Opens the equipment screen on a canvas over stored heroes and gear, then changes the selection,
// the saved rows or the template loader and checks what the screen holds afterwards. Saved data
// has to be in place before the screen opens, because enabling it reads the current hero and that
// hero's equipment. Selection and slots change at once, while the preview needs frames to load its
// template, so the tests step the engine before they look at a new preview.
class UIEquipmentPreviewTest : public equipmenttest::EquipmentSceneFixture {
protected:
    void SetUp() override {
        EquipmentSceneFixture::SetUp();
        // The item codes stored by the tests, sword_0 and vest_0, refer to these two rows, one for
        // the weapon slot and one for the armor slot.
        rulestest::saveGearRows({{"sword_0", "weapon", 0, 1}, {"vest_0", "armor", 0, 1}});
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
    }

    // Returns the screen after 0.1 s of frames, which is enough for the first hero's template to
    // load and its preview to stand there. Callers set the current hero and the gear before this
    // call.
    UIEquipment* openScreen() {
        engine::ui::Canvas* canvas = engine::ui::createCanvas("HomeCanvas");
        UIEquipment* made = UIEquipment::Create(&canvas->gameObject());
        run(0.1);
        return made;
    }
    // Looks through the whole roster, which also holds heroes the player does not own, such as the
    // Wizard. An unknown code gives null.
    static std::shared_ptr<HeroModel> rosterHero(const std::string& code) {
        for (const auto& hero : DBHelper::GetAllPlayersHeroModels())
            if (hero->m_NameCode == code) return hero;
        return nullptr;
    }
    // Puts an item in the player's bag without wearing it. It is worn once equip() names the same
    // uid, and both rows must carry the same player uid.
    static void storeItem(const std::string& uid, const char* code, int32_t level) {
        auto row = std::make_shared<DBPlayerEquipmentItem>();
        row->uid = uid;
        row->playerUid = "player-1";
        row->e_name_code = code;
        row->level = level;
        row->rarity = static_cast<int32_t>(ItemRarity::Epic);
        DBHelper::AddNewItem(row);
    }
    // The row's uid is fixed, so a second call stands for the same equipment set with new
    // contents. The arguments are item uids from storeItem(), not item codes.
    static void equip(const std::string& weapon, const std::string& armor) {
        auto row = std::make_shared<DBPlayerEquipment>();
        row->uid = "eq-1";
        row->playerUid = "player-1";
        row->weapon = weapon;
        row->armor = armor;
        DBHelper::AddNewItem(row);
    }
    static std::vector<BasicSlotItem*> slotsOf(UIEquipment* screen) {
        PlayerEquipmentUI& widget = *screen->playerEquipmentUI;
        return {widget.slotWeapon.get(), widget.slotHelmet.get(), widget.slotGloves.get(),
                widget.slotArmor.get(),  widget.slotBelt.get(),   widget.slotBoots.get()};
    }
};

// Archer replaces the Knight saved by the setup, so a screen that just took the fixture's default
// hero would fail here. The selection, the data manager's current hero, the stored uid and the
// preview must agree.
TEST_F(UIEquipmentPreviewTest, EnablingSelectsTheCurrentHeroWhosePreviewDancesUnderTheScreen) {
    GamePlayerPrefs::SaveCurHeroID("uid-Archer");
    UIEquipment* screen = openScreen();
    ASSERT_TRUE(screen->m_CurHeroSelect);
    EXPECT_EQ(screen->m_CurHeroSelect->m_NameCode, "Archer");
    ASSERT_TRUE(GameDataManager::getInstance()->m_CurHero);
    EXPECT_EQ(GameDataManager::getInstance()->m_CurHero->m_NameCode, "Archer");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "uid-Archer");
    EXPECT_EQ(UIEquipment::Instance(), screen);

    HeroController* preview = screen->m_Hero.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->m_HeroData->m_NameCode, "Archer");
    EXPECT_EQ(preview->m_CurrentState, HeroState::Dance);
    EXPECT_FALSE(preview->m_CanControl);
    EXPECT_EQ(preview->transform().parent(), &screen->transform());
    const engine::Vec3 at = preview->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_EQ(screen->figureStage->Followed(), preview->m_SkeletonAnim.get());
    EXPECT_EQ(screen->panelHeroDetail->txtHeroName->text(), "Archer name");
}

TEST_F(UIEquipmentPreviewTest, TheSameHeroKeepsItsPreviewPutsItBackUnderTheScreenAndDancesAgain) {
    UIEquipment* screen = openScreen();
    // Kept as a handle to compare identity later: the same object must come back, not a new one
    // that looks alike.
    const engine::Handle<HeroController> kept = screen->m_Hero;
    ASSERT_NE(kept.get(), nullptr);
    // Takes the preview away from the screen, moves it to (3, 2) and stops its dance, so that
    // selecting the same hero has a parent, a position and a state to restore.
    kept->transform().setParent(nullptr, false);
    kept->transform().setLocalPosition({3.0f, 2.0f, 0.0f});
    kept->m_CurrentState = HeroState::None;

    screen->OnSelectHero(rosterHero("Knight"));
    run(0.1);
    EXPECT_EQ(screen->m_Hero.get(), kept.get());
    EXPECT_EQ(kept->transform().parent(), &screen->transform());
    EXPECT_FLOAT_EQ(kept->transform().localPosition().x, 0.0f);
    EXPECT_EQ(kept->m_CurrentState, HeroState::Dance);
}

TEST_F(UIEquipmentPreviewTest, OnlyTheLatestSelectionsTemplateBuildsThePreviewWhicheverLoadCompletesLast) {
    struct Case {
        const char* name;
        bool earlierCompletesLast;
    } cases[] = {{"the earlier load completes last", true}, {"the earlier load completes first", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIEquipment* screen = openScreen();
        std::map<std::string, TemplateRequest> pending;
        // Replaces the loader after the screen has opened, so the Knight's preview comes from the
        // real one and the next two selections wait on requests the test holds. Nothing completes
        // until complete() is called for that code.
        screen->loadHeroTemplate = [&pending](const std::string& code, const std::string&) {
            auto request = std::make_shared<ResourceRequest<engine::Template>>();
            pending[code] = request;
            return request;
        };
        // Fills in the real template, marks the request done and steps a few frames, since the
        // waiting screen notices a finished request while the engine runs.
        const auto complete = [&](const std::string& code) {
            pending.at(code)->asset = GameUtilsLoaders::LoadPrefabHero(code, false);
            pending.at(code)->isDone = true;
            run(0.05);
        };

        screen->OnSelectHero(rosterHero("Archer"));
        screen->OnSelectHero(rosterHero("Wizard"));
        EXPECT_EQ(screen->m_Hero.get(), nullptr) << "the Knight's preview went with the first change";
        if (c.earlierCompletesLast) {
            complete("Wizard");
            complete("Archer");
        } else {
            complete("Archer");
            EXPECT_EQ(screen->m_Hero.get(), nullptr) << "a stale load builds nothing";
            complete("Wizard");
        }
        HeroController* preview = screen->m_Hero.get();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->m_HeroData);
        EXPECT_EQ(preview->m_HeroData->m_NameCode, "Wizard");
        ASSERT_NE(preview->m_SkeletonAnim.get(), nullptr);
        EXPECT_EQ(preview->m_SkeletonAnim->skeletonData().name, "Wizard") << "Wizard's template";
        // A count of one under the screen shows that neither the Knight's preview nor a late
        // Archer was left beside the Wizard's.
        EXPECT_EQ(screen->gameObject().getComponentsInChildren<HeroController>(true).size(), 1u);
        EXPECT_EQ(screen->m_CurHeroSelect->m_NameCode, "Wizard");
        // Removes the canvas with the screen in it, so the next pass starts with a new screen. It
        // also has to go before this pass ends, because the loader set above refers to the local
        // map of requests.
        engine::destroy(screen->gameObject().transform().parent() != nullptr
                            ? &screen->gameObject().transform().parent()->gameObject()
                            : &screen->gameObject());
        run(0.05);
    }
}

TEST_F(UIEquipmentPreviewTest, ALockedHeroShowsNoSlotAndAnOwnedOneShowsItsEquippedItems) {
    storeItem("w-1", "sword_0", 4);
    storeItem("a-1", "vest_0", 2);
    equip("w-1", "a-1");
    UIEquipment* screen = openScreen();
    const auto shownSlots = [&] {
        int n = 0;
        // Counts the active slots among the six. With a sword and a vest worn the count is 2, as
        // the four slots without an item are hidden.
        for (BasicSlotItem* slot : slotsOf(screen))
            if (slot->gameObject().activeSelf()) ++n;
        return n;
    };
    EXPECT_EQ(shownSlots(), 2);
    screen->OnSelectHero(rosterHero("Wizard"));
    EXPECT_EQ(shownSlots(), 0);
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "") << "a hero not owned has no uid";
    screen->OnSelectHero(rosterHero("Knight"));
    EXPECT_EQ(shownSlots(), 2);
}

TEST_F(UIEquipmentPreviewTest, AGearReloadSelectsTheRunsCurrentHeroAgainWithItsStoredSlots) {
    storeItem("w-1", "sword_0", 4);
    equip("w-1", "");
    UIEquipment* screen = openScreen();
    // Gives -1 for a hidden slot or one without a model, which cannot be mistaken for the stored
    // levels 4 and 7.
    const auto levelOf = [](const engine::Handle<BasicSlotItem>& slot) {
        return slot->gameObject().activeSelf() && slot->equipmentModel ? slot->equipmentModel->m_Level : -1;
    };
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotWeapon), 4);
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotArmor), -1);

    storeItem("a-1", "vest_0", 7);
    equip("w-1", "a-1");
    GamePlayerPrefs::SaveCurHeroID("uid-Archer");
    // The vest and the change of hero were written straight to the save, so the screen still shows
    // the Knight until this notification. The checks up to the next run() need no frame: selection
    // and slots are renewed inside the post.
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT, nullptr);
    ASSERT_TRUE(screen->m_CurHeroSelect);
    EXPECT_EQ(screen->m_CurHeroSelect->m_NameCode, "Archer");
    EXPECT_EQ(levelOf(screen->playerEquipmentUI->slotArmor), 7);
    EXPECT_FALSE(screen->merge_notice->activeSelf());
    run(0.2);
    ASSERT_NE(screen->m_Hero.get(), nullptr);
    EXPECT_EQ(screen->m_Hero->m_HeroData->m_NameCode, "Archer");
}

TEST_F(UIEquipmentPreviewTest, HeroReloadsDetailClosesAndSkinUpdatesLeaveTheScreenAlone) {
    UIEquipment* screen = openScreen();
    const std::shared_ptr<HeroModel> selected = screen->m_CurHeroSelect;
    const engine::Handle<HeroController> preview = screen->m_Hero;
    ASSERT_NE(preview.get(), nullptr);
    // Raises the stored Knight to level 9 while the screen holds a model at level 3. A screen that
    // read the roster again on one of these events would end with another model and level 9.
    setPlayerHeroes({herotest::playerHero("uid-Knight", "Knight", 9)});
    for (std::string_view event :
         {GameConstants::GameEvent::EVENT_RELOAD_HERO, GameConstants::GameEvent::EVENT_POPUP_DETAIL_CLOSE,
          GameConstants::GameEvent::SKIN_UPDATE})
        engine::notifications().PostNotification(event, nullptr);
    run(0.1);
    EXPECT_EQ(screen->m_CurHeroSelect.get(), selected.get());
    EXPECT_EQ(screen->m_Hero.get(), preview.get());
    EXPECT_EQ(screen->m_CurHeroSelect->m_Level, 3);
}

TEST_F(UIEquipmentPreviewTest, ScreenshotShowsThePreviewTheSlotsTheDetailsAndTheInventory) {
    storeItem("w-1", "sword_0", 14);
    storeItem("a-1", "vest_0", 6);
    storeItem("a-2", "vest_0", 2);
    storeItem("w-2", "sword_0", 1);
    equip("w-1", "a-1");
    UIEquipment* screen = openScreen();
    run(1.5);
    // Four items are stored and two of them are worn, so the inventory lists the remaining 4 - 2 =
    // 2.
    EXPECT_EQ(screen->panelListEquipments->listEquipmentItems.size(), 2u);
    ASSERT_NE(screen->m_Hero.get(), nullptr);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "ui-equipment.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
