// Covers the equipment scene's hero panels: the details text, opening the upgrade panel without loading a
// tab, tabs loading on choice and on a new selection, the promotion rows' locks, the star rows, the evolve
// tab's status, the guarded evolve tap, the level-up and unlock from the level-up tab, the bar kept below
// the level cap, and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/Slider.h"
#include "game/hero/screens/EquipmentSceneFixture.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/ItemPromoInfo.h"
#include "game/ui/PopupMessage.h"

namespace {

using UI::Equipment::HeroEvolveInfo;
using UI::Equipment::HeroUpgradeInfo;
using UI::Equipment::ItemStarInfo;
using UI::Equipment::PanelHeroUpgrade;

// Fixture with three promotion rows for the Knight, who is also saved as the current hero. Tests
// change heroes, shards or material first and then open the scene, which reads them.
class PanelHeroUpgradeTest : public equipmenttest::EquipmentSceneFixture {
protected:
    void SetUp() override {
        EquipmentSceneFixture::SetUp();
        RecordList<DBHeroPromo> promos;
        for (int32_t level : {10, 20, 30}) {
            auto row = std::make_shared<DBHeroPromo>();
            row->id = level;
            row->name_code = "Knight";
            row->level = level;
            // Only the level 30 row applies to all heroes, which gives the tests both states of
            // that marker.
            row->all_hero = level == 30 ? 1 : 0;
            promos.push_back(row);
        }
        DBHelper::SaveConfigs(promos);
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
    }

    // Replaces the stored heroes, so it is called before openScene. The Archer is kept as a second
    // owned hero.
    void knightAt(int32_t level, int32_t stars) {
        setPlayerHeroes({herotest::playerHero("uid-Knight", "Knight", level, stars),
                         herotest::playerHero("uid-Archer", "Archer", 5)});
    }
    // The models searched include heroes the player doesn't own, which is how the Wizard is found
    // below. An unknown code gives null.
    std::shared_ptr<HeroModel> hero(const std::string& code) {
        for (const auto& model : DBHelper::GetAllPlayersHeroModels())
            if (model->m_NameCode == code) return model;
        return nullptr;
    }
    template <class Row>
    static std::vector<Row*> rows(const engine::Handle<engine::GameObject>& holder) {
        // Collects the direct children that carry the wanted component. Destroyed rows stay in the
        // hierarchy until the frame ends, so they are skipped, or a rebuilt list would be counted
        // twice.
        std::vector<Row*> out;
        for (engine::Transform* child : holder->transform().children())
            if (Row* row = child->gameObject().getComponent<Row>();
                row != nullptr && !child->gameObject().isDestroyed())
                out.push_back(row);
        return out;
    }
    // This and the two tab helpers go through scene, so they work only after the test has stored
    // the result of openScene.
    PanelHeroUpgrade* panel() { return scene->panelHeroUpgrade.get(); }
    HeroUpgradeInfo* levelTab() { return panel()->heroUpgradeInfo.get(); }
    HeroEvolveInfo* evolveTab() { return panel()->heroEvolveInfo.get(); }

    SceneEquipment* scene = nullptr;
};

TEST_F(PanelHeroUpgradeTest, TheDetailsShowTheHeroAndOpeningTheUpgradePanelLoadsNoTab) {
    holdMaterial(1);
    scene = openScene();
    auto* details = scene->panelHeroDetail.get();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->txtHeroName->text(), "Knight name");
    EXPECT_EQ(details->txtLevel->text(), "Lv. 3/12");
    EXPECT_FALSE(details->txtDmg->text().empty());
    EXPECT_EQ(details->txtDmg->text().find('.'), std::string::npos) << "whole numbers";

    scene->ClickUpgrade();
    EXPECT_TRUE(panel()->isShow);
    EXPECT_FALSE(details->gameObject().activeSelf());
    // An empty model is the sign that a tab was never loaded: opening the panel shows it but
    // leaves the loading to a tab choice or a new selection.
    EXPECT_FALSE(levelTab()->_heroModel) << "no tab content yet";
    EXPECT_FALSE(evolveTab()->_heroModel);
    EXPECT_TRUE(noticeOn(panel()->m_TabLevelUp)) << "material held: the level-up tab can act";

    // A selection while open reloads the current tab.
    scene->OnSelectHero(hero("Archer"));
    ASSERT_TRUE(levelTab()->_heroModel);
    EXPECT_EQ(levelTab()->_heroModel->m_NameCode, "Archer");
    EXPECT_TRUE(levelTab()->gameObject().activeSelf());
    EXPECT_FALSE(evolveTab()->gameObject().activeSelf());

    scene->OnClickBack();
    EXPECT_FALSE(panel()->isShow);
    EXPECT_TRUE(details->gameObject().activeSelf());
    // Emptied by hand so that any load caused by the next selection would show up as a model.
    levelTab()->_heroModel.reset();
    scene->OnSelectHero(hero("Knight"));
    EXPECT_FALSE(levelTab()->_heroModel) << "a closed panel changes nothing";
}

TEST_F(PanelHeroUpgradeTest, APromotionRowIsLockedUntilTheHeroPassesItsLevel) {
    struct Case {
        int32_t level;
        bool locked[3];
    } cases[] = {{20, {false, true, true}}, {21, {false, false, true}}};
    // A row opens only when the hero's level is above the row's. At level 20 the row for 20 is
    // still locked, and at 21 it opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        knightAt(c.level, 1);
        scene = openScene();
        scene->ClickUpgrade();
        panel()->OnTabClick(0);
        const auto promo = rows<ItemPromoInfo>(levelTab()->listUpgradeStatHolder);
        ASSERT_EQ(promo.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(promo[i]->imgLock->gameObject().activeSelf(), c.locked[i]) << i;
        // The text names the first level at which the row is open, one more than the stored 20.
        EXPECT_EQ(promo[1]->txtLevel->text(), "Level 21");
        EXPECT_TRUE(promo[2]->allHero->activeSelf());
        EXPECT_FALSE(promo[1]->allHero->activeSelf());
        // The scene is destroyed and given frames to go away, so the next case opens a new one
        // with its own stored heroes.
        engine::destroy(&scene->gameObject());
        run(0.1);
    }
}

TEST_F(PanelHeroUpgradeTest, ThreeStarsLeaveTheFirstThreeStarRowsOpenAndTheEvolveTabShowsItsStatus) {
    knightAt(30, 3);
    DBHelper::SetHeroShard("Knight", 12);
    scene = openScene();
    scene->ClickUpgrade();
    panel()->OnTabClick(1);
    EXPECT_FALSE(levelTab()->gameObject().activeSelf());
    const auto stars = rows<ItemStarInfo>(evolveTab()->listUpgradeStatHolder);
    ASSERT_EQ(stars.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Rows count from 0 and stars from 1, so with three stars the indexes 0 to 2 are open and
        // 3 and 4 are locked.
        EXPECT_EQ(stars[i]->iconLock->activeSelf(), i >= 3) << i;
        EXPECT_EQ(stars[i]->star->num_star, static_cast<int32_t>(i) + 1) << i;
    }
    ASSERT_TRUE(evolveTab()->_heroEvolveStatus);
    // The count is red while it is below the 30 shards needed.
    EXPECT_EQ(evolveTab()->shardCount->text(), "<color='#FF0000'>12</color>/30");
    EXPECT_FALSE(evolveTab()->iconLock->activeSelf());
    EXPECT_TRUE(evolveTab()->btnEvolve->activeSelf());
    EXPECT_FALSE(noticeOn(evolveTab()->btnEvolve));

    // Too few shards: the tap explains and changes nothing.
    evolveTab()->ClickEvolve();
    EXPECT_EQ(storedRow("Knight")->promotion, 3);
    // The flag blocks taps while one is being handled. It has to be set again on a refusal too, or
    // the button would stay dead.
    EXPECT_TRUE(evolveTab()->canClickEvolve);

    DBHelper::SetHeroShard("Knight", 31);
    // The tab keeps the status it last worked out, so it is refreshed after the shards are changed
    // behind its back.
    evolveTab()->UpdateHeroStatus();
    EXPECT_TRUE(noticeOn(evolveTab()->btnEvolve));
    evolveTab()->ClickEvolve();
    EXPECT_EQ(storedRow("Knight")->promotion, 4);
    // The fourth star costs 30 shards, so 31 leave 1; the surplus is kept and not cleared.
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 1);
    run(0.05);  // the replaced rows go at the end of the frame
    const auto after = rows<ItemStarInfo>(evolveTab()->listUpgradeStatHolder);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_FALSE(after[3]->iconLock->activeSelf()) << "the tab shows the new star";
    ASSERT_NE(PopupUnlockHero2::Instance(), nullptr);
    EXPECT_TRUE(PopupUnlockHero2::Instance()->gameObject().activeSelf());
    EXPECT_EQ(PopupUnlockHero2::Instance()->m_PopupType, PopupUnlockHero2::PopupType::EvolveHero);
}

TEST_F(PanelHeroUpgradeTest, AnEvolveTapBeforeAnyStatusIsHeldChangesNothing) {
    DBHelper::SetHeroShard("Knight", 50);
    scene = openScene();
    scene->ClickUpgrade();
    HeroEvolveInfo* tab = evolveTab();
    // Setting the model directly, without choosing the tab, leaves a hero with no evolve status,
    // the state in which a tap must do nothing.
    tab->_heroModel = hero("Knight");
    ASSERT_FALSE(tab->_heroEvolveStatus);
    tab->ClickEvolve();
    EXPECT_EQ(storedRow("Knight")->promotion, 1);
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 50);
    EXPECT_TRUE(tab->canClickEvolve);
}

TEST_F(PanelHeroUpgradeTest, TheLevelUpTabSpendsOneMaterialAndKeepsTheBarBelowTheLevelCap) {
    holdMaterial(2);
    scene = openScene();
    scene->ClickUpgrade();
    panel()->OnTabClick(0);
    HeroUpgradeInfo* tab = levelTab();
    EXPECT_TRUE(tab->btnUpgrade->gameObject().activeSelf());
    EXPECT_FALSE(tab->btnUnlock->gameObject().activeSelf());
    EXPECT_TRUE(noticeOn(tab->btnUpgrade));
    // An arbitrary 7 of 9 serves as a marker: if the level-up wrote to the bar, the text and the
    // slider would no longer show it.
    tab->fillBar->SetValue(7, 9);

    tab->ClickLevelUp();
    EXPECT_EQ(material(), 1);
    // One material is worth 30 experience here, and the stored row is changed as well as the model
    // the tab shows.
    EXPECT_EQ(storedRow("Knight")->exp, 30);
    EXPECT_TRUE(tab->canClickLevelUp);
    ASSERT_TRUE(tab->_heroModel);
    EXPECT_EQ(tab->_heroModel->m_Exp, 30) << "the scene selected the hero again";
    EXPECT_EQ(tab->fillBar->displayText->text(), "7/9") << "below the cap the bar keeps its value";
    EXPECT_FLOAT_EQ(tab->fillBar->slider->value(), 7.0f / 9.0f);

    holdMaterial(0);
    // Without material the tap is refused, yet the flag is free again afterwards, as it is after a
    // success.
    tab->ClickLevelUp();
    EXPECT_EQ(storedRow("Knight")->exp, 30);
    EXPECT_TRUE(tab->canClickLevelUp);
}

TEST_F(PanelHeroUpgradeTest, TheLevelUpTabUnlocksAHeroNotOwnedOnceItsShardsReachTheRequirement) {
    DBHelper::SetHeroShard("Wizard", 30);
    scene = openScene();
    scene->ClickUpgrade();
    // The Wizard has shards but no stored hero, so the tab offers the unlock button in place of
    // the upgrade button and hides the bar.
    scene->OnSelectHero(hero("Wizard"));
    panel()->OnTabClick(0);
    HeroUpgradeInfo* tab = levelTab();
    EXPECT_TRUE(tab->btnUnlock->gameObject().activeSelf());
    EXPECT_FALSE(tab->btnUpgrade->gameObject().activeSelf());
    EXPECT_FALSE(tab->fillBar->gameObject().activeSelf());
    EXPECT_EQ(tab->shardCount->text(), "<color='#FF0000'>30</color>/80");

    tab->ClickUnlock();
    run(0.1);
    // 30 of 80 shards is too few, so no hero row may be created.
    EXPECT_FALSE(storedRow("Wizard"));
    ASSERT_NE(PopupMessage::getInstance(), nullptr);
    EXPECT_TRUE(PopupMessage::getInstance()->gameObject().activeSelf())
        << "a shard shortage is a message box";
    PopupMessage::getInstance()->Hide();

    DBHelper::SetHeroShard("Wizard", 80);
    tab->UpdateHeroStatus();
    // Reaching the requirement exactly is enough: at 80 of 80 the count turns white, and the
    // unlock below uses up all of them.
    EXPECT_EQ(tab->shardCount->text(), "<color='#FFFFFF'>80</color>/80");
    tab->ClickUnlock();
    run(0.1);
    const auto row = storedRow("Wizard");
    ASSERT_TRUE(row);
    EXPECT_EQ(DBHelper::GetHeroShard("Wizard"), 0);
    ASSERT_NE(PopupUnlockHero2::Instance(), nullptr);
    // The scene's selection is checked only after the popup is confirmed and some frames have run.
    PopupUnlockHero2::Instance()->ClickOk();
    run(0.2);
    ASSERT_TRUE(scene->m_CurHeroSelect);
    // Compared by the uid of the new stored row, because the model selected before the unlock
    // belonged to a hero not yet owned.
    EXPECT_EQ(scene->m_CurHeroSelect->m_PlayerHeroUId, row->uid);
    EXPECT_TRUE(tab->btnUpgrade->gameObject().activeSelf()) << "the owned hero levels up now";
}

TEST_F(PanelHeroUpgradeTest, ScreenshotShowsTheUpgradePanelWithItsPromotionRows) {
    // Level 21 with three stars puts open and locked rows in both pictures: promotions 10 and 20
    // are open and 30 is locked, while two of the five star rows are locked.
    knightAt(21, 3);
    holdMaterial(4);
    scene = openScene();
    scene->ClickUpgrade();
    panel()->OnTabClick(0);
    run(0.5);
    const std::filesystem::path dir(::testing::TempDir());
    std::string error;
    // Both pictures go to the test's temporary folder, and a failed write reports the reason left
    // in error.
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "panel-hero-upgrade.png", 360, 640, error)) << error;
    panel()->OnTabClick(1);
    run(0.2);
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "panel-hero-evolve.png", 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir / "panel-hero-evolve.png"));
}

}  // namespace
