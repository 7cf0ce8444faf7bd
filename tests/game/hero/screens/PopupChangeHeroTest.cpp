// Covers the hero change popup over the home scene's fight: enhance by tap and by hold with hero material,
// the shortage popup, the level-up effect, the battle hero's level, equip, the buttons shown per hero, the
// owned-effect row, the unique skill's texts, the EXP text at the level cap, the Mastery tutorial on close,
// the camera while open and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/GameCameraController.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/screens/hero/PopupPowerDelicate.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/Toast.h"
#include "platform/ads/AdMediation.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// Drives the hero popup against a loaded home scene with a running fight, then reads results back
// from the places a change must reach: the stored row, the upload queue, the labels and the battle
// hero. SetUp seeds configs and player rows, then loads the scene, so the scene starts with Knight
// in battle. A test sets its material or levels, calls open(), acts through the popup's own
// handlers and compares. Knight and Archer are owned, while Wizard has a config but no player row
// and serves as the locked hero. Helpers look rows and models up afresh, because a change may
// replace them.
class PopupChangeHeroTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Knight carries owned effects at levels 5, 10 and 20 and a unique skill; the other two
        // have neither. The owned-effect test depends on these three thresholds.
        DBHelper::SaveHeroConfigs(
            {heroConfig(1, "Knight", {{5, "ATK", 0.1f}, {10, "HP", 0.1f}, {20, "CritDmg", 0.2f}}, 2,
                        std::string("knight_slash")),
             heroConfig(2, "Archer"), heroConfig(3, "Wizard")});
        RecordList<DBHeroUpgrade> levels;
        // A row holds the EXP needed to reach its level, so going from 1 to 2 costs the 100 of row
        // 2. Rows run to 130, past the one-star cap of 120, so at the cap a next row still exists
        // and it is not the end of the table that stops an enhance.
        for (int32_t level = 2; level <= 130; ++level) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        // The player rows and the current hero id have to be in place before loadHome, because the
        // scene picks its fighting hero while loading.
        setHeroes(1, 0);
        GamePlayerPrefs::SaveCurHeroID("uid-Knight");
        root = loadHome();
        ASSERT_NE(root, nullptr);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::HeroLevelup);
        // Empties the upload queue last, after the scene has loaded, so heroUploads counts what
        // the test itself caused and not tasks left by the setup.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    }
    void TearDown() override { HomeSceneFixture::TearDown(); }

    // Writes the same rows to the database and to the memory cache, then drops the hero caches so
    // that the next model lookup is built from them. Leaving out one of the three steps could let
    // a test read an earlier level. A HeroModel fetched before this call should be fetched again
    // with model().
    static void setHeroes(int32_t knightLevel, int32_t knightExp, int32_t archerLevel = 3) {
        auto knight = playerHero("uid-Knight", "Knight", knightLevel);
        knight->exp = knightExp;
        const RecordList<DBPlayerHero> rows{knight, playerHero("uid-Archer", "Archer", archerLevel)};
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
    }
    void holdMaterial(int32_t n) { DBHelper::GetGameData()->data->hero_material = n; }
    int32_t material() { return DBHelper::GetGameData()->data->hero_material; }

    // Shows the shared popup instance and runs a tenth of a second so its opening work is done
    // before a test reads labels. It can be called again after Hide to test a second opening.
    PopupChangeHero* open() {
        PopupChangeHero* popup = PopupChangeHero::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->Show();
        run(0.1);
        return popup;
    }
    // Finds the model by name code among owned and locked heroes alike, which is how the tests
    // reach Wizard. The result is null when no config has that code.
    std::shared_ptr<HeroModel> model(const std::string& code) {
        for (const auto& hero : DBHelper::GetAllPlayersHeroModels())
            if (hero->m_NameCode == code) return hero;
        return nullptr;
    }
    // Reads the row from the database and not from the popup's model, so an expectation on it
    // proves the change was stored. Null means the player does not own the hero.
    static std::shared_ptr<DBPlayerHero> storedRow(const std::string& uid) {
        for (const auto& row : DBService::getInstance().GetList<DBPlayerHero>())
            if (row->uid == uid) return row;
        return nullptr;
    }
    // Counts queued hero uploads for one uid. Repeated tasks are counted one by one, so an
    // expectation of 1 also rules out a double upload.
    static size_t heroUploads(const std::string& uid) {
        size_t n = 0;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == "task_update_hero_id" && task->data == uid) ++n;
        return n;
    }
    // A missing image counts as hidden. Only the object's own active flag is read, so a parent
    // that is switched off does not make this false.
    static bool shown(const engine::Handle<engine::ui::Image>& image) {
        return image.get() != nullptr && image->gameObject().activeSelf();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }

    // Set by SetUp through loadHome; the tests reach the battle hero and the battle camera through
    // it.
    InGameBase* root = nullptr;
};

TEST_F(PopupChangeHeroTest, ATapSpendsOneMaterialForThirtyExpAndTheEffectPlaysOnlyWhenTheLevelRises) {
    holdMaterial(1);
    PopupChangeHero* popup = open();
    ASSERT_EQ(popup->m_CurSelectedHero->m_NameCode, "Knight");
    EXPECT_EQ(text(popup->txtEnhancePrice), "1/1");
    EXPECT_TRUE(popup->enhanceNoti->activeSelf());

    // Goes through the button itself, so the wiring from button to enhance is covered too; most
    // later taps call OnClickEnhance directly.
    popup->btnUpgrade->ManualClick();
    EXPECT_EQ(material(), 0);
    ASSERT_TRUE(storedRow("uid-Knight"));
    EXPECT_EQ(storedRow("uid-Knight")->exp, 30);
    EXPECT_EQ(storedRow("uid-Knight")->level, 1);
    EXPECT_EQ(heroUploads("uid-Knight"), 1u);
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 0);
    EXPECT_EQ(text(popup->txtHeroExp), "30/100");
    // 30 of the 100 EXP for level 2 gives a fill of 0.3.
    EXPECT_NEAR(popup->expFillbar->value(), 0.3f, 1e-5);
    EXPECT_EQ(text(popup->txtHeroMaterialCount), "0");
    EXPECT_FALSE(popup->enhanceNoti->activeSelf());

    // 30 + 3 x 30 = 120 reaches the 100 of level 2.
    holdMaterial(3);
    for (int i = 0; i < 3; ++i)
        popup->btnUpgrade->ManualClick();
    // The 100 for level 2 is taken off and the remaining 20 carries over into the new level.
    EXPECT_EQ(storedRow("uid-Knight")->level, 2);
    EXPECT_EQ(storedRow("uid-Knight")->exp, 20);
    // Four taps have been made by now, and the count is 1 because just the last of them crossed a
    // level.
    EXPECT_EQ(popup->levelUpEffectsPlayed(), 1);
    EXPECT_EQ(text(popup->txtHeroLevel), "Lv. 2");
    // The fighting hero is the one enhanced: it takes the new level.
    EXPECT_EQ(root->m_Hero->m_HeroData->m_Level, 2);
}

TEST_F(PopupChangeHeroTest, ATapWithoutMaterialOpensTheShortagePopupForHeroMaterial) {
    holdMaterial(0);
    PopupChangeHero* popup = open();
    popup->OnClickEnhance();
    PopupNotEnoughResource2* shortage = PopupNotEnoughResource2::Instance();
    ASSERT_NE(shortage, nullptr);
    ASSERT_TRUE(shortage->Current());
    EXPECT_EQ(shortage->Current()->resourceType, RewardType::hero_material);
    // Ten is the count offered before this test configures one; the setConfig below changes it to
    // 25 for the next request.
    EXPECT_EQ(shortage->Current()->rewardCount, 10);
    EXPECT_EQ(shortage->Current()->targetGameFeature, "Graveyard");
    EXPECT_TRUE(shortage->gameObject().activeSelf());
    EXPECT_EQ(storedRow("uid-Knight")->exp, 0);

    // The ad box shows the game's rewarded ad of the resource: a skipped one grants nothing and leaves the
    // popup open; a watched one grants the configured count, and the hero view shows it once the reward
    // display closes.
    shortage->Hide();
    setConfig({{"not_enough_hero_material_reward_count", "25"}});
    adtest::startAds();
    // Two ads are queued in order: the first is closed early and the second is watched to the end.
    // Each OnClickWatchAdClaimReward below uses up one of them.
    adtest::queueRewarded({false, true});
    popup->OnClickEnhance();
    EXPECT_EQ(shortage->Current()->rewardCount, 25);
    shortage->OnClickWatchAdClaimReward();
    // The ad reports its result once it closes, so time must pass before the balance and the popup
    // can be judged.
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"not_enough_resource_hero_material_ad"});
    EXPECT_EQ(material(), 0);
    EXPECT_TRUE(shortage->gameObject().activeSelf());

    shortage->OnClickWatchAdClaimReward();
    run(adtest::kRewardedCloseSeconds + 0.15);  // and the shortage popup's hide
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 2u);
    EXPECT_EQ(material(), 25);
    EXPECT_FALSE(shortage->gameObject().activeSelf());
    PopupChestOpen2* reveal = PopupChestOpen2::Instance();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->gameObject().activeSelf());
    // The balance is already 25 here while the label still reads 0, since the hero view waits for
    // the reward display to close. Both values are checked so that an early refresh would show up.
    EXPECT_EQ(text(popup->txtHeroMaterialCount), "0") << "refreshed once the reward display closes";
    reveal->ClickOk();
    run(0.5);
    EXPECT_EQ(text(popup->txtHeroMaterialCount), "25");
}

TEST_F(PopupChangeHeroTest, AHoldStepBeyondTheMaterialHeldSpendsNothingAndEndsTheHold) {
    holdMaterial(3);
    PopupChangeHero* popup = open();
    HoldUpgradeButton* button = popup->btnUpgrade.get();
    // Sets the state of a long press by hand, as if the button had been held for 40 steps, so that
    // the refusal has something to reset.
    button->isHoldingButton = true;
    button->onClickCount = 40;

    // Four are asked for and three are held. A step is all or nothing: the three are not spent as
    // a partial step, the hold flag and the click count are cleared, and a toast gives the reason.
    popup->OnHoldEnhance(4);
    EXPECT_EQ(material(), 3);
    EXPECT_EQ(storedRow("uid-Knight")->exp, 0);
    EXPECT_FALSE(button->isHoldingButton);
    EXPECT_EQ(button->onClickCount, 0);
    ASSERT_NE(Toast::getInstance(), nullptr);
    EXPECT_EQ(text(Toast::getInstance()->txt), "Not enough Hero Material");

    // A step the material covers is spent whole.
    button->isHoldingButton = true;
    // Two materials give 2 x 30 = 60 EXP and leave one. The hold flag was set again first because
    // the refused step had cleared it, and a paid step must leave it on.
    popup->OnHoldEnhance(2);
    EXPECT_EQ(material(), 1);
    EXPECT_EQ(storedRow("uid-Knight")->exp, 60);
    EXPECT_TRUE(button->isHoldingButton);
}

TEST_F(PopupChangeHeroTest, EnhancingAHeroThatIsNotFightingLeavesTheBattleHeroAlone) {
    holdMaterial(10);
    PopupChangeHero* popup = open();
    popup->OnClickHero(model("Archer"));
    ASSERT_EQ(popup->m_CurSelectedHero->m_NameCode, "Archer");
    // Archer starts at level 3, and four taps add 120 EXP, past the 100 that level 4 costs. Ten
    // materials cover the taps, so no shortage popup interferes.
    for (int i = 0; i < 4; ++i)
        popup->OnClickEnhance();
    EXPECT_EQ(storedRow("uid-Archer")->level, 4);
    EXPECT_EQ(root->m_Hero->m_HeroData->m_NameCode, "Knight");
    EXPECT_EQ(root->m_Hero->m_HeroData->m_Level, 1);
    // The battle hero keeps two data objects, and neither may pick up the level gained by another
    // hero.
    EXPECT_EQ(root->m_Hero->m_HeroDataCurrent->m_Level, 1);
}

TEST_F(PopupChangeHeroTest, EquipMakesTheSelectedHeroTheOneThatFights) {
    PopupChangeHero* popup = open();
    EXPECT_FALSE(shown(popup->imgBtnEquip));  // the equipped hero
    EXPECT_TRUE(popup->txtEquipped->gameObject().activeSelf());
    popup->OnClickHero(model("Wizard"));
    EXPECT_FALSE(shown(popup->imgBtnEquip));  // not owned
    EXPECT_FALSE(shown(popup->imgBtnEnhance));
    // An equip that goes through closes the popup, as seen further down, so the popup still being
    // open shows that this call was refused.
    popup->OnClickEquip();  // ignored for a locked hero
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->OnClickHero(model("Archer"));
    EXPECT_TRUE(shown(popup->imgBtnEquip));
    EXPECT_FALSE(popup->txtEquipped->gameObject().activeSelf());

    popup->OnClickEquip();
    run(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // An equip has to land in four places that are read separately: the saved preference, the game
    // data, the run's current hero and the hero standing in the battle. If one were missed, the
    // screens would disagree about who is equipped.
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "uid-Archer");
    EXPECT_EQ(DBHelper::GetGameData()->data->current_hero_name_code, "Archer");
    ASSERT_TRUE(GameDataManager::getInstance()->m_CurHero);
    EXPECT_EQ(GameDataManager::getInstance()->m_CurHero->m_NameCode, "Archer");
    ASSERT_NE(root->m_Hero.get(), nullptr);
    EXPECT_EQ(root->m_Hero->m_HeroData->m_NameCode, "Archer");

    // A later show selects the run's hero, now the equipped one.
    popup = open();
    EXPECT_EQ(popup->m_CurSelectedHero->m_NameCode, "Archer");
    EXPECT_FALSE(shown(popup->imgBtnEquip));
}

TEST_F(PopupChangeHeroTest, TheBattleCameraIsOffWhileThePopupShows) {
    // Taken before the popup opens, so the same camera object is compared before, during and
    // after.
    engine::Camera* camera = root->m_CameraController->m_MainCamera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->enabled());
    PopupChangeHero* popup = open();
    EXPECT_FALSE(camera->enabled());
    popup->Hide();
    // No frames are run after Hide, so the camera must come back within the call itself and not at
    // the end of a closing animation.
    EXPECT_TRUE(camera->enabled());
}

TEST_F(PopupChangeHeroTest, ClosingAfterTheFirstLevelUpStartsTheMasteryTutorialOnce) {
    // Counts the unlock events sent for Mastery, which tells one unlock from a repeated one; the
    // unlocked flag alone would look the same after both.
    auto masteryUnlocks = [] {
        int n = 0;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "feature_unlock" && sentanalytics::Param(event, "feature_name") == "Mastery")
                ++n;
        return n;
    };
    holdMaterial(8);
    PopupChangeHero* popup = open();
    popup->OnClickEnhance();
    popup->Hide();
    // One tap gives 30 EXP and no level, so this first closing must not start the tutorial.
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery));  // no level gained yet
    popup = open();
    // With the 30 from before, four more taps make 150 EXP: level 2 with 50 left over. The level
    // brings one mastery point, and the tutorial then waits for the popup to close.
    for (int i = 0; i < 4; ++i)
        popup->OnClickEnhance();
    EXPECT_EQ(DBHelper::GetGameData()->data->mastery_point_common, 1);
    popup->Hide();
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery));
    // Opens and closes once more without a further level; the event count below must stay at 1.
    popup = open();
    popup->Hide();
    EXPECT_EQ(masteryUnlocks(), 1);
}

TEST_F(PopupChangeHeroTest, OwnedEffectsUseOneItemMoreThanEffectsWithThePromotionIconLast) {
    // Knight's effects unlock at 5, 10 and 20, and the last flag is the promotion icon. Level 10
    // turns on the first two because a threshold counts once it is reached, 19 is still short of
    // the third, and 20 turns on the third together with the promotion.
    struct Case {
        int32_t level;
        bool active[4];
    } cases[] = {
        {4, {false, false, false, false}},
        {10, {true, true, false, false}},
        {19, {true, true, false, false}},
        {20, {true, true, true, true}},
    };
    PopupChangeHero* popup = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The rows change while the popup is open, so the model is fetched again and selected
        // again; the old model would still have the previous level.
        setHeroes(c.level, 0);
        popup->OnClickHero(model("Knight"));
        ASSERT_EQ(popup->listOwnedEffect.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(popup->listOwnedEffect[i]->IS_ACTIVE, c.active[i]) << i;
            EXPECT_EQ(popup->listOwnedEffect[i]->IS_PROMOTION, i == 3) << i;
        }
    }
    // A hero without effects shows the promotion icon alone.
    popup->OnClickHero(model("Archer"));
    // The item list is reused between heroes: with no effects the promotion icon moves to the
    // first item and the leftover items are switched off.
    EXPECT_TRUE(popup->listOwnedEffect[0]->gameObject().activeSelf());
    EXPECT_TRUE(popup->listOwnedEffect[0]->IS_PROMOTION);
    for (size_t i = 1; i < popup->listOwnedEffect.size(); ++i)
        EXPECT_FALSE(popup->listOwnedEffect[i]->gameObject().activeSelf());
}

TEST_F(PopupChangeHeroTest, AnOwnedEffectTooltipClosesWithThePopup) {
    PopupChangeHero* popup = open();
    ASSERT_FALSE(popup->listOwnedEffect.empty());
    popup->listOwnedEffect[0]->ShowTooltip();
    run(0.1);
    // The tooltip is a popup of its own with its own instance, so hiding the hero popup has to
    // close it explicitly or it would stay on screen alone.
    const UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::Instance();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(tooltip->gameObject().activeSelf());
    popup->Hide();
    run(0.1);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
}

TEST_F(PopupChangeHeroTest, AtTheLevelCapTheExpReadsMaxOverAFullBarAndATapDoesNothing) {
    setHeroes(120, 40);  // one star: cap 120
    holdMaterial(5);
    PopupChangeHero* popup = open();
    EXPECT_EQ(text(popup->txtHeroExp), "MAX");
    // The stored 40 EXP would fill the bar to 0.4 if the cap were not handled on its own.
    EXPECT_FLOAT_EQ(popup->expFillbar->value(), 1.0f);
    popup->OnClickEnhance();
    // Five materials are held, so it is the cap that refuses the tap and not a shortage; both the
    // balance and the stored EXP must stay put.
    EXPECT_EQ(material(), 5);
    EXPECT_EQ(storedRow("uid-Knight")->exp, 40);
}

TEST_F(PopupChangeHeroTest, TheHomeSceneShowsThePowerOverlayWhenItIsCreated) {
    PopupPowerDelicate* overlay = PopupPowerDelicate::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // The overlay object is active while its panel is hidden, and it does not count as an open
    // popup, so the count below stays 0.
    EXPECT_FALSE(overlay->powerPanel->activeSelf());
    EXPECT_EQ(SceneHome::Instance()->GetPopupCount(), 0);
}

TEST_F(PopupChangeHeroTest, TheUniqueSkillReadsItsShippedTextsAndAHeroWithoutOneShowsNone) {
    DBHelper::SaveHeroConfigs({heroConfig(1, "Knight", {}, 2, std::string("BountyShip")),
                               heroConfig(2, "Archer"), heroConfig(3, "Wizard")});
    // Models built while the scene loaded still carry the earlier skill code; clearing the caches
    // makes the next lookup use the configs just saved.
    DBHelper::ClearHeroCaches();
    PopupChangeHero* popup = open();
    popup->ShowHero(model("Knight"));
    EXPECT_EQ(text(popup->txtUniqueSkillName), "Bounty Ship");
    EXPECT_EQ(text(popup->txtUniqueSkillDesc),
              "A ship sails along your row, piercing every enemy on its way.");
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "popup-change-hero-unique-skill-scr.png";
    std::string error;
    // Before the dot, engine is the fixture's object, while engine:: names the namespace; C++
    // ignores variables when it looks up a name in front of ::. The picture is written while
    // Knight and its skill are still showing.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(popup->imgUniqueSkill->gameObject().activeSelf());
    // The capture starts after Knight's skill has been shown, so its lines come from Archer's
    // turn. An icon request for a missing skill would appear there under HeroUniqueSkill.
    engine::log::Capture capture;
    popup->ShowHero(model("Archer"));
    EXPECT_EQ(text(popup->txtUniqueSkillName), "");
    EXPECT_EQ(text(popup->txtUniqueSkillDesc), "");
    EXPECT_FALSE(popup->imgUniqueSkill->gameObject().activeSelf()) << "no skill row";
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("HeroUniqueSkill"), std::string::npos) << "no icon asked for: " << line;
}

// Every figure of the popup says what it is, and no caption, name or figure runs into the one beside it.
TEST_F(PopupChangeHeroTest, EveryFigureHasItsCaptionInABoxOfItsOwn) {
    holdMaterial(7);
    setHeroes(12, 30);
    PopupChangeHero* popup = open();
    EXPECT_EQ(text(popup->txtHeroLevel), "Lv. 12");
    const auto textNamed = [&](const char* name) -> const engine::ui::Text* {
        for (const engine::ui::Text* text :
             popup->gameObject().getComponentsInChildren<engine::ui::Text>(true))
            if (text->gameObject().name() == name) return text;
        return nullptr;
    };
    // Compares the width of the text at the size really drawn with the width of its box, so a
    // label that shrinks to fit passes. Height is not looked at.
    const auto drawnInside = [](const engine::ui::Text& label) {
        const engine::TextMetrics drawn = engine::measureText(label.plainText(), label.drawnFontSize());
        return drawn.width <= label.rectTransform().rect().width;
    };
    const struct {
        const char* caption;  // nullptr: the figure's own text carries its label
        const engine::ui::Text* figure;
        const char* reads;
    } cases[] = {
        {"TxtHeroMaterialCaption", popup->txtHeroMaterialCount.get(), "Hero Material"},
        {"TxtHeroUpgradeCaption", popup->txtHeroUpgradeCount.get(), "Hero Upgrade"},
        {"TxtHeroExpCaption", popup->txtHeroExp.get(), "EXP"},
        {nullptr, popup->txtHeroLevel.get(), nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.figure, nullptr);
        SCOPED_TRACE(c.figure->gameObject().name());
        EXPECT_FALSE(c.figure->text().empty());
        EXPECT_TRUE(drawnInside(*c.figure)) << c.figure->plainText();
        if (c.caption == nullptr) continue;
        const engine::ui::Text* caption = textNamed(c.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), c.reads);
        EXPECT_TRUE(drawnInside(*caption)) << caption->plainText();
        EXPECT_GE(caption->drawnFontSize(), 14.0f);
        // World rects put both boxes in one coordinate space even if their parents differ. An
        // overlap width of 0 means caption and figure stand clear of each other.
        EXPECT_EQ(caption->rectTransform().worldRect().intersect(c.figure->rectTransform().worldRect()).width,
                  0.0f);
    }
    // A long name narrows inside its own box and leaves the level beside it clear.
    popup->txtHeroName->setText("Knight of the West");
    EXPECT_TRUE(drawnInside(*popup->txtHeroName));
    EXPECT_EQ(popup->txtHeroName->rectTransform()
                  .worldRect()
                  .intersect(popup->txtHeroLevel->rectTransform().worldRect())
                  .width,
              0.0f);
}

TEST_F(PopupChangeHeroTest, ScreenshotShowsTheSelectedHeroAndTheRoster) {
    holdMaterial(7);
    setHeroes(12, 30);
    PopupChangeHero* popup = open();
    run(1.0);
    // One item per configured hero, the locked Wizard included.
    ASSERT_EQ(popup->listItemHero.size(), 3u);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-change-hero.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
