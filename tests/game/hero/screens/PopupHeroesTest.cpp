// Covers the heroes popup opened from the equipment screen: the roster and the selection it stores, the
// unlock button by shards and the unlock with its reveal, the level-up spending hero material, the evolve
// with and without enough shards, the bonus rows, the level text, the bars at a requirement of 0, the
// battle figure (kept for the same hero, a late load dropped) and a screenshot with the bonus rows in the
// shipped bonus texts.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/hero/screens/EquipmentSceneFixture.h"
#include "game/screens/equipment/UIEquipment.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/shop/PopupNotEnoughResource.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Tests the heroes popup through the equipment screen that opens it, since the popup places its
// battle figure under that screen and reports changes by a reload event. SetUp stores Knight as
// the current hero and records the uid of each reload event. open() builds the screen once and
// switches to its hero tab, and select() clicks a roster item as a player would. The tests then
// compare buttons, stored rows, shard counts and recorded events. Changes written directly to the
// data need a new selection, SetHero or open() before the popup is read again.
class PopupHeroesTest : public equipmenttest::EquipmentSceneFixture {
protected:
    void SetUp() override {
        EquipmentSceneFixture::SetUp();
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
        reloads = IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_RELOAD_HERO,
            [this](const IngameNotificationCenter::Values* data) {
                const auto it = data != nullptr ? data->find("hero_uid")
                                                : IngameNotificationCenter::Values::const_iterator{};
                reloadedUids.push_back(data != nullptr && it != data->end()
                                           ? std::any_cast<std::string>(it->second)
                                           : std::string("<none>"));
            });
    }

    PopupHeroes* open() {
        // The screen is created on the first call and reused later, so a test can call open()
        // again after the popup has closed without ending up with two screens.
        if (screen == nullptr) {
            engine::ui::Canvas* canvas = engine::ui::createCanvas("HomeCanvas");
            screen = UIEquipment::Create(&canvas->gameObject());
            run(0.1);
        }
        screen->OnSelectTabHero();
        run(0.2);
        PopupHeroes* popup = PopupHeroes::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Returns the model held by the roster item, not a fresh one from the database, so it also
    // shows whether the roster was refreshed. Null items and items without a hero are skipped.
    std::shared_ptr<HeroModel> itemHero(PopupHeroes* popup, const std::string& code) {
        for (const auto& item : popup->m_ListItemHeroes)
            if (item && item->m_HeroData && item->m_HeroData->m_NameCode == code) return item->m_HeroData;
        return nullptr;
    }
    // Clicks the roster item, which runs the same path as a real tap. A failed ASSERT leaves just
    // this helper and not the calling test, and gtest allows it here because the function returns
    // void.
    void select(PopupHeroes* popup, const std::string& code) {
        for (const auto& item : popup->m_ListItemHeroes)
            if (item && item->m_HeroData && item->m_HeroData->m_NameCode == code) item->OnClickHeroAva();
        ASSERT_TRUE(popup->m_CurHeroSelect);
        ASSERT_EQ(popup->m_CurHeroSelect->m_NameCode, code);
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Gives the sprite path of a button, which is how the tests tell a grey button from a usable
    // one.
    static std::string face(const engine::Handle<engine::ui::Image>& image) {
        return image.get() != nullptr ? image->sprite() : std::string("<none>");
    }

    // The figures the popup placed under the screen (the screen's own preview aside).
    size_t popupFigures() const {
        size_t n = 0;
        // The screen's own preview is a HeroController too and is left out by pointer. Needs the
        // screen, so open() must have run.
        for (HeroController* figure : screen->gameObject().getComponentsInChildren<HeroController>(true))
            if (figure != screen->m_Hero.get()) ++n;
        return n;
    }

    // Null until the first open().
    UIEquipment* screen = nullptr;
    IngameNotificationCenter::Observer reloads;
    // One entry per reload event in the order received, so tests can check both who was reloaded
    // and that it happened once.
    std::vector<std::string> reloadedUids;
};

TEST_F(PopupHeroesTest, TheRosterListsEveryHeroAndSelectingOneMakesItTheCurrentHero) {
    PopupHeroes* popup = open();
    ASSERT_EQ(popup->m_ListItemHeroes.size(), 4u);
    ASSERT_TRUE(popup->m_CurHeroSelect);
    EXPECT_EQ(popup->m_CurHeroSelect->m_NameCode, "Knight");
    EXPECT_EQ(text(popup->txtHeroLevel), "Lv. 3/12");
    EXPECT_TRUE(shown(popup->skillInfoPanel));
    EXPECT_FALSE(shown(popup->evolveInfoPanel));

    select(popup, "Archer");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "uid-Archer");
    ASSERT_TRUE(GameDataManager::getInstance()->m_CurHero);
    EXPECT_EQ(GameDataManager::getInstance()->m_CurHero->m_NameCode, "Archer");
    // Checks the whole roster, so a highlight left on the previous hero fails as well as a missing
    // one on Archer.
    for (const auto& item : popup->m_ListItemHeroes)
        EXPECT_EQ(item->m_ImgSelected->gameObject().activeSelf(), item->m_HeroData->m_NameCode == "Archer");

    // A hero not owned is selected too, and is stored with no uid.
    select(popup, "Wizard");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    EXPECT_TRUE(shown(popup->btnUnlock));
    EXPECT_TRUE(shown(popup->txtHeroUnlockGuide));
    EXPECT_EQ(text(popup->txtHeroUnlockGuide), "Obtained from Battle pass");
    EXPECT_FALSE(shown(popup->btnLevelUp));
    EXPECT_FALSE(shown(popup->btnEvolve));

    // The tab works for a hero that is not owned too, and the two panels swap so that one is
    // visible at a time.
    popup->ClickTabEvolve();
    EXPECT_FALSE(shown(popup->skillInfoPanel));
    EXPECT_TRUE(shown(popup->evolveInfoPanel));
}

TEST_F(PopupHeroesTest, AStoredIdOfNoListedHeroSelectsTheFirstItemAndNoRosterSelectsNothing) {
    GamePlayerPrefs::SaveCurHeroID("uid-gone");
    PopupHeroes* popup = open();
    ASSERT_TRUE(popup->m_CurHeroSelect);
    EXPECT_EQ(popup->m_CurHeroSelect->m_NameCode, popup->m_ListItemHeroes.front()->m_HeroData->m_NameCode);
    popup->Hide();

    DBHelper::SaveHeroConfigs({});
    setPlayerHeroes({});
    // The earlier selection is dropped by hand; otherwise the last check could not tell a load
    // that selects nothing from one that leaves the old hero in place.
    popup->m_CurHeroSelect.reset();
    popup->uiEquipment.reset();
    // Neither configs nor player rows are left at this point, so the load must cope with having no
    // first item to fall back to.
    popup->LoadListHeroes(true, "");
    run(0.1);
    EXPECT_TRUE(popup->m_ListItemHeroes.empty());
    EXPECT_FALSE(popup->m_CurHeroSelect);
}

TEST_F(PopupHeroesTest, TheUnlockButtonIsGreyBelowTheRequirementAndGreenWithTheNoticeAtIt) {
    DBHelper::SetHeroShard("Wizard", 12);
    PopupHeroes* popup = open();
    select(popup, "Wizard");
    EXPECT_EQ(text(popup->txtHeroShardUnlock), "12/80");
    EXPECT_EQ(face(popup->btnUnlock), "Images/UI/btn_gray");
    EXPECT_FALSE(noticeOn(popup->btnUnlock));

    // Too few shards: the shortage popup asks for the shards still missing and does not unlock.
    popup->ClickUnlockHero();
    PopupNotEnoughResource* shortage = PopupNotEnoughResource::Instance();
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->gameObject().activeSelf());
    EXPECT_EQ(shortage->m_RewardType, RewardType::shard);
    // 80 needed less 12 held leaves 68. The evolve button differs here: its shortage popup asks
    // for the full requirement.
    EXPECT_EQ(shortage->m_AmountNeed, 68);
    EXPECT_FALSE(storedRow("Wizard"));
    shortage->OnGoTo();
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the go-to closes the heroes popup";

    // Exactly the requirement, which must already count as enough. The go-to closed the popup, so
    // it is opened and the hero selected again to read the new count.
    DBHelper::SetHeroShard("Wizard", 80);
    popup = open();
    select(popup, "Wizard");
    EXPECT_EQ(text(popup->txtHeroShardUnlock), "80/80");
    EXPECT_EQ(face(popup->btnUnlock), "Images/UI/btn_green");
    EXPECT_TRUE(noticeOn(popup->btnUnlock));
}

TEST_F(PopupHeroesTest, AnUnlockWithEnoughShardsCreatesTheHeroShowsTheRevealAndListsItAsOwned) {
    DBHelper::SetHeroShard("Wizard", 85);
    PopupHeroes* popup = open();
    select(popup, "Wizard");
    popup->ClickUnlockHero();
    run(0.1);

    const auto row = storedRow("Wizard");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, 1);
    EXPECT_EQ(row->promotion, 1);
    // 85 held less the 80 spent leaves 5; the surplus is kept.
    EXPECT_EQ(DBHelper::GetHeroShard("Wizard"), 5);
    EXPECT_GE(uploads("task_update_hero_id"), 1u);
    // One event, carrying the uid of the row just created, so listeners can find the new hero.
    ASSERT_EQ(reloadedUids.size(), 1u);
    EXPECT_EQ(reloadedUids.front(), row->uid);

    PopupUnlockHero2* reveal = PopupUnlockHero2::Instance();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->gameObject().activeSelf());
    // The row already exists, but the popup still holds the locked model while the reveal is up.
    // Code that reads the selection in between sees a hero that is not unlocked.
    EXPECT_TRUE(popup->m_CurHeroSelect && !popup->m_CurHeroSelect->m_IsUnlock)
        << "selected again only after the reveal";
    // Closing the reveal is what makes the popup select the hero again, now with the uid of its
    // new row.
    reveal->ClickOk();
    run(0.2);

    ASSERT_TRUE(popup->m_CurHeroSelect);
    EXPECT_EQ(popup->m_CurHeroSelect->m_NameCode, "Wizard");
    EXPECT_TRUE(popup->m_CurHeroSelect->m_IsUnlock);
    EXPECT_EQ(popup->m_CurHeroSelect->m_PlayerHeroUId, row->uid);
    EXPECT_FALSE(shown(popup->btnUnlock));
    EXPECT_TRUE(shown(popup->btnLevelUp));
    // The roster item must have been refreshed as well, not just the details panel.
    EXPECT_TRUE(itemHero(popup, "Wizard")->m_IsUnlock);
}

TEST_F(PopupHeroesTest, ALevelUpSpendsOneHeroMaterialForThirtyExp) {
    holdMaterial(2);
    PopupHeroes* popup = open();
    EXPECT_EQ(text(popup->txtLevelUpMaterialRequire), "0/100");
    EXPECT_TRUE(noticeOn(popup->btnLevelUp));
    EXPECT_EQ(face(popup->btnLevelUp), "Images/UI/btn_green");

    popup->ClickLevelUp();
    EXPECT_EQ(material(), 1);
    EXPECT_EQ(storedRow("Knight")->exp, 30);
    // The effect plays for a tap that gains EXP without a level: 30 of 100 leaves Knight where it
    // was.
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);
    EXPECT_EQ(text(popup->txtLevelUpMaterialRequire), "30/100");
    EXPECT_NEAR(popup->materialBar->fillAmount(), 0.3f, 1e-5);
    EXPECT_EQ(reloadedUids, std::vector<std::string>{"uid-Knight"});

    // Without material the tap is refused with its error text and nothing is spent.
    holdMaterial(0);
    // A refused tap must leave no trace: the EXP, the effect count and the number of reload events
    // all stay as they were after the first tap.
    popup->ClickLevelUp();
    EXPECT_EQ(storedRow("Knight")->exp, 30);
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);
    EXPECT_EQ(reloadedUids.size(), 1u);
}

TEST_F(PopupHeroesTest,
       AnEvolveWithEnoughShardsAddsAStarAndTooFewOpenTheShortagePopupForTheWholeRequirement) {
    DBHelper::SetHeroShard("Knight", 4);
    PopupHeroes* popup = open();
    EXPECT_EQ(text(popup->txtHeroShard), "4/10");
    EXPECT_EQ(face(popup->btnEvolve), "Images/UI/btn_gray");
    EXPECT_FALSE(noticeOn(popup->btnEvolve));
    popup->ClickEvolve();
    PopupNotEnoughResource* shortage = PopupNotEnoughResource::Instance();
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->gameObject().activeSelf());
    EXPECT_EQ(shortage->m_AmountNeed, 10) << "the whole requirement, not what is missing";
    EXPECT_EQ(storedRow("Knight")->promotion, 1);
    shortage->Hide();

    DBHelper::SetHeroShard("Knight", 12);
    // The shard count was changed directly in the data, so the hero is set again to make the popup
    // recompute the button.
    popup->SetHero(popup->m_CurHeroSelect);
    EXPECT_EQ(face(popup->btnEvolve), "Images/UI/btn_yellow");
    EXPECT_TRUE(noticeOn(popup->btnEvolve));
    popup->ClickEvolve();
    EXPECT_EQ(storedRow("Knight")->promotion, 2);
    // The first evolve costs 10 of the 12 shards. The remaining 2 are then measured against the
    // next star's requirement of 20, as the label below shows.
    EXPECT_EQ(DBHelper::GetHeroShard("Knight"), 2);
    EXPECT_EQ(popup->evolveEffectsPlayed(), 1);
    EXPECT_EQ(reloadedUids, std::vector<std::string>{"uid-Knight"});
    EXPECT_EQ(text(popup->txtHeroShard), "2/20");
}

TEST_F(PopupHeroesTest, FiveStarsHideTheEvolveButtonAndAZeroRequirementFillsTheBars) {
    // Level 200 with five stars: there is no further star to buy and no EXP requirement left to
    // fill.
    auto knight = herotest::playerHero("uid-Knight", "Knight", 200, 5);
    setPlayerHeroes({knight, herotest::playerHero("uid-Archer", "Archer", 5)});
    PopupHeroes* popup = open();
    EXPECT_TRUE(shown(popup->btnLevelUp));
    EXPECT_FALSE(shown(popup->btnEvolve));
    EXPECT_EQ(text(popup->txtLevelUpMaterialRequire), "0/0");
    // A requirement of 0 gives no usable ratio, since 0/0 is not a number, so the bar is expected
    // full. The shard bar below has a real requirement and therefore reads empty.
    EXPECT_FLOAT_EQ(popup->materialBar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(popup->heroShardBar->fillAmount(), 0.0f) << "0 shards of the 100 past the table";
}

TEST_F(PopupHeroesTest, BonusRowsShowAsManyEntriesAsThereAreRowsWithLocksAndStarsPerEntry) {
    auto config = herotest::heroConfig(1, "Knight", {}, 2);
    // Seven levels are configured, and the popup's list is expected to hold five entries. The last
    // field is 1 for level 10 alone; the screenshot test shows that such a row reads as a bonus
    // for all heroes.
    for (int32_t level : {1, 3, 5, 10, 20, 30, 40})
        config->data->level_stat_bonus.push_back({level, std::string("ATK"), 0.1f, level == 10 ? 1 : 0});
    for (int32_t step = 0; step < 3; ++step) {
        HeroEvolveBonusStat bonus;
        bonus.stats = {{std::string("HP"), 0.1f, 0, 0}, {std::string("skill_lv"), 1, 0, 0}};
        // The third step is marked empty, which the end of this test uses to check that its text
        // is left alone.
        bonus.empty_level = step == 2 ? 1 : 0;
        config->data->evolve_stat_bonus.push_back(bonus);
    }
    DBHelper::SaveHeroConfigs({config, herotest::heroConfig(2, "Archer")});
    setPlayerHeroes({herotest::playerHero("uid-Knight", "Knight", 5, 2),
                     herotest::playerHero("uid-Archer", "Archer", 5)});
    PopupHeroes* popup = open();

    ASSERT_EQ(popup->listLevelBonus.size(), 5u);
    // Knight is level 5, so the bonuses for 1, 3 and 5 are open and the one for 10 is locked. A
    // bonus opens at its own level, not one above it.
    const bool locked[] = {false, false, false, true, true};
    for (size_t i = 0; i < 5; ++i) {
        HeroUnlockLevelBonus* row = popup->listLevelBonus[i].get();
        EXPECT_TRUE(row->gameObject().activeSelf()) << i;
        EXPECT_EQ(row->m_IconLock->activeSelf(), locked[i]) << i;
    }
    EXPECT_EQ(popup->listLevelBonus[3]->m_TextLevel->text(), "Lv. 10");

    const auto& evolve = popup->listEvolveBonus;
    // Entries past the three configured steps must be switched off. Entry i stands for star i + 1
    // and shows that many stars, so with two stars held the first two are enabled and the third is
    // covered.
    for (size_t i = 0; i < evolve.size(); ++i) {
        EXPECT_EQ(evolve[i]->gameObject().activeSelf(), i < 3) << i;
        if (i >= 3) continue;
        size_t stars = 0;
        for (const auto& star : evolve[i]->m_ListStar)
            stars += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(stars, i + 1) << i;
        EXPECT_EQ(evolve[i]->m_DisablePanel->activeSelf(), i >= 2) << "two stars held";
    }
    // The step with empty_level keeps the text it had; the others drop "skill_lv".
    EXPECT_EQ(evolve[0]->m_EvolveDescription->text().find(", "), std::string::npos);
    // Plants a marker text and sets the hero again; had the step been rewritten, the marker would
    // be gone.
    evolve[2]->m_EvolveDescription->setText("kept");
    popup->SetHero(popup->m_CurHeroSelect);
    EXPECT_EQ(evolve[2]->m_EvolveDescription->text(), "kept");
}

TEST_F(PopupHeroesTest, TheFigureStaysForTheSameHeroAndALateLoadForAnEarlierSelectionIsDropped) {
    PopupHeroes* popup = open();
    HeroController* figure = PopupHeroes::m_Hero.get();
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->m_HeroData);
    EXPECT_EQ(figure->m_HeroData->m_NameCode, "Knight");
    EXPECT_FALSE(figure->m_CanControl);
    // The figure hangs under the equipment screen and not under the popup, so the popup has to
    // remove it itself when it closes. It also takes no control input, being there for display.
    EXPECT_EQ(&figure->transform().parent()->gameObject(), &screen->gameObject());

    // Selecting the shown hero again must not load a second figure; comparing pointers proves that
    // the object was kept and not replaced by an equal one.
    popup->OnSelectHero(itemHero(popup, "Knight"));
    EXPECT_EQ(PopupHeroes::m_Hero.get(), figure) << "the same hero keeps its figure";

    // Two selections within one frame: only the last one's figure appears.
    popup->OnSelectHero(itemHero(popup, "Archer"));
    // No frame runs between the two selections, so Archer's load is still pending when Wizard is
    // chosen. The figure count of 1 below matters as much as the name: a late Archer figure could
    // stand beside the right one.
    popup->OnSelectHero(itemHero(popup, "Wizard"));
    run(0.2);
    ASSERT_NE(PopupHeroes::m_Hero.get(), nullptr);
    EXPECT_EQ(PopupHeroes::m_Hero->m_HeroData->m_NameCode, "Wizard");
    EXPECT_EQ(popupFigures(), 1u);

    popup->Hide();
    run(0.1);
    // m_Hero is a static member, so it does not go away with a popup object; hiding has to clear
    // it along with the figure.
    EXPECT_EQ(PopupHeroes::m_Hero.get(), nullptr);
    EXPECT_EQ(popupFigures(), 0u);
}

TEST_F(PopupHeroesTest, TheFigureStageDrawsTheSelectedHerosBattleFigure) {
    PopupHeroes* popup = open();
    run(0.2);
    ASSERT_NE(PopupHeroes::m_Hero.get(), nullptr);
    // The figure sprites of a hero drawn after the stage and inside it.
    const auto drawnOnStage = [this](const std::string& skeleton) {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        std::optional<engine::RectF> stage;
        int drawn = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            if (!stage && command.color == engine::Color::fromRgba8(40, 46, 70)) stage = command.rect;
            if (!stage || command.op != engine::DrawOp::Sprite) continue;
            // Sprite names start with the hero's name and a slash; including the slash keeps a
            // hero whose name merely begins with the same letters from matching.
            if (!std::string(list.string(command)).starts_with(skeleton + "/")) continue;
            const engine::Vec2 centre = command.rect.center();
            if (centre.x > stage->x && centre.x < stage->right() && centre.y > stage->y &&
                centre.y < stage->bottom())
                ++drawn;
        }
        return drawn;
    };
    EXPECT_GT(drawnOnStage("Knight"), 0);

    select(popup, "Archer");
    run(0.2);
    // Both counts are needed: Archer must be drawn, and nothing of Knight may be left behind on
    // the stage.
    EXPECT_EQ(drawnOnStage("Knight"), 0);
    EXPECT_GT(drawnOnStage("Archer"), 0);

    popup->Hide();
    run(0.1);
    EXPECT_EQ(drawnOnStage("Archer"), 0);
}

TEST_F(PopupHeroesTest, ScreenshotShowsTheRosterTheDetailsAndTheActions) {
    auto config = herotest::heroConfig(1, "Knight", {}, 2);
    for (int32_t level : {1, 3, 5, 10})
        config->data->level_stat_bonus.push_back({level, std::string("ATK"), 0.1f, level == 10 ? 1 : 0});
    for (int32_t step = 0; step < 3; ++step) {
        HeroEvolveBonusStat bonus;
        bonus.stats = {{std::string("HP"), 0.1f, 0, 0}};
        config->data->evolve_stat_bonus.push_back(bonus);
    }
    DBHelper::SaveHeroConfigs({config, herotest::heroConfig(2, "Archer"), herotest::heroConfig(3, "Wizard"),
                               herotest::heroConfig(4, "Pirate")});
    // With 3 materials a level-up can be paid, while 6 shards fall short of the 10 for the next
    // star, so the picture shows both kinds of action button.
    holdMaterial(3);
    DBHelper::SetHeroShard("Knight", 6);
    PopupHeroes* popup = open();
    run(1.0);
    ASSERT_EQ(popup->m_ListItemHeroes.size(), 4u);
    // Guards the index 3 used below; a shorter list would otherwise be read past its end.
    ASSERT_GE(popup->listLevelBonus.size(), 4u);
    EXPECT_EQ(popup->listLevelBonus[0]->m_TextDescription->text(), "Attack up");
    // Same stat as the first entry, but level 10 was configured with the flag 1, which puts "All
    // heroes:" in front.
    EXPECT_EQ(popup->listLevelBonus[3]->m_TextDescription->text(), "All heroes: Attack up");
    ASSERT_FALSE(popup->listEvolveBonus.empty());
    EXPECT_EQ(popup->listEvolveBonus[0]->m_EvolveDescription->text(), "Max health up");
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-heroes.png";
    std::string error;
    // Writing the picture has to succeed, and on failure the error text is printed. Its pixels are
    // not compared, so the look of the popup is left to whoever opens the file.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
