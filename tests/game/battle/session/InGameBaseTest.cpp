// Covers the battle scene root in the home scene: the hero's death and the mission fail of its fight with
// the loss reward, the mission complete, the level reward, the speed-up offer, the boss warning hooks and
// the settings hook after a pause.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/combatants/ShippedEnemyRows.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/battle/skills/PopupSpeedUp.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/gear/EquipmentModel.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/home/HomeScene.h"
#include "game/home/SceneHome.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/quests/UIQuestQueue.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "support/TestFolders.h"

namespace {

// One row for setWorlds. A world with an empty list, such as world 9 in SetUp, still gets a config
// row, which makes it different from a world with no row at all, such as 42 in the reward table.
struct WorldReward {
    int32_t index;
    std::vector<std::pair<const char*, int32_t>> rewards;  // item type, amount
};

// Fixture for the tests that need the whole home scene. A test calls loadHome first, which fills
// root, controller and runState; it then moves time with run() and reads the result back from the
// database through gold(), queuedGameDataUploads() and paidLossTimes().
class InGameBaseTest : public gamerules::GameRulesTest {
protected:
    // A step of 0.02 s, so 50 steps make one second and the waits used by the tests come out as
    // whole numbers of frames.
    static constexpr double kFrame = 1.0 / 50.0;

    // The screen size is static state, so the destructor puts it back. The members below are
    // already built when this body runs, but SetUp and the scene load come after it.
    InGameBaseTest() { engine::Screen::setSize(360, 640); }
    ~InGameBaseTest() override { engine::Screen::reset(); }

    // The database of the base fixture has to exist before the guest, the hero configs and the
    // worlds are saved, and the scene has to be registered before loadHome asks for it by name.
    // The fixed seed makes the fights draw the same numbers on each run.
    void SetUp() override {
        GameRulesTest::SetUp();
        engine::random().reseed(20261227);
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer")});
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        HomeScene::Register(engine.scenes());
        // The amounts are picked to tell the rules apart: 75 is odd, so half of it shows the
        // rounding (37.5 is paid as 37), world 3 adds materials that a loss must not pay, and
        // world 9 pays nothing.
        setWorlds({{1, {{"gold", 100}}},
                   {2, {{"gold", 75}}},
                   {3, {{"gold", 100}, {"material", 3}, {"hero_material", 4}}},
                   {9, {}}});
    }
    void TearDown() override {
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    // Builds one story row per world, using the same number for id and index. The type strings
    // have to match the item types that the reward rule knows, here "gold", "material" and
    // "hero_material".
    static void setWorlds(const std::vector<WorldReward>& worlds) {
        RecordList<DBWorldConfig> rows;
        for (const WorldReward& world : worlds) {
            auto row = std::make_shared<DBWorldConfig>();
            row->id = world.index;
            row->index = world.index;
            row->type = "story";
            // Creates the list even when the world has no rewards, so push_back below has
            // something to work on and world 9 ends up with an empty list.
            row->rewards.emplace();
            for (const auto& [type, amount] : world.rewards) {
                ItemRewardDataConfig reward;
                reward.item_type = type;
                reward.amount = amount;
                row->rewards->push_back(reward);
            }
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    // `freshRun`: the run's coins start at 0 whatever the earlier state; false leaves the run as it loads.
    InGameBase* loadHome(int32_t chapter = 1, bool freshRun = true) {
        // The chapter goes into the save before the scene loads, because the scene starts its
        // story fight from the saved chapter. A test that loads chapter 2 can therefore see a loss
        // fall back to chapter 1.
        auto gameData = DBHelper::GetGameData();
        gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, chapter);
        DBHelper::SaveGameData(gameData, false);
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        engine.step(kFrame);
        // The scene's start opens the save afresh: the enemy rows go in after it, before the first spawn.
        enemytest::SaveShippedEnemyRows();
        // Together with the single step above this makes 0.2 s, or 10 frames: the fight is that
        // old when the test gets control, and the expected fight times below count it in.
        run(0.2 - kFrame);
        // Stays null if the scene brought up no battle root; callers check the returned pointer
        // with ASSERT_NE before they touch root or controller.
        root = InGameBase::instance.get();
        if (root != nullptr) controller = root->GetBattleController();
        // The hero takes no hits unless a test lets it: these tests end their fights by hand.
        if (root != nullptr)
            if (HeroController* hero = root->m_Hero.get()) hero->CAN_HITTED = false;
        runState = GameDataManager::getInstance();
        // Set after the load, so the rewards come from the row of world 1 whatever the run held:
        // 100 gold for a win, 50 for a loss.
        runState->m_CurWorld = 1;
        if (freshRun) runState->m_CoinCollected = 0;
        return root;
    }

    // A stored run of world 1 holding `coins`, as an interrupted run leaves it.
    static void storeRun(int32_t coins) {
        GamePlayerPrefs::SaveCurMissionStats(
            fmt::format(R"({{"game_mode":0,"cur_act":1,"world_scale":1,"gold_collected":{}}})", coins));
    }
    // Dies, waits for the mission fail's payment and returns the gold it paid.
    double dieAndGetPaid() {
        const double before = gold();
        killHero();
        run(2.1);
        return gold() - before;
    }

    // The hero falls as its death does: its death handler first, then its notification.
    void killHero() {
        HeroController* hero = root->m_Hero.get();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->m_OnDie);
        hero->m_OnDie();
        engine::notifications().PostNotification("OnHeroDie", hero);
    }

    static double gold() { return DBHelper::GetGameData()->gold; }
    // Empties the task queue, so that a following queuedGameDataUploads() counts just the uploads
    // queued from this point on.
    static void clearTasks() { DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{}); }
    static size_t queuedGameDataUploads() {
        return DBService::getInstance()
            .GetPendingTaskByNameCode("task_update_game_data", "override", "", 0)
            .size();
    }
    // The fight times the loss rewards were paid with, in order.
    std::vector<double> paidLossTimes() const {
        std::vector<double> times;
        for (const std::string& line : log.lines())
            if (const auto at = line.find("FinishWorld: loss of room"); at != std::string::npos) {
                // The search starts at the match, not at the start of the line. " after " is 7
                // characters long, so adding 7 lands on the first digit, and strtod stops at the
                // first character that is not part of the number.
                const auto after = line.find(" after ", at);
                times.push_back(std::strtod(line.c_str() + after + 7, nullptr));
            }
        return times;
    }

    // Steps whole frames: run(2.1) makes 105 steps, and a duration between two frames is rounded
    // up. The small tolerance absorbs the rounding error of adding 0.02 repeatedly, which could
    // otherwise cost one extra frame.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    // Must stay the first of these members: physics, input and ui take a reference to it, so it
    // has to be built before them and destroyed after them.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::log::Capture log;
    // These three are plain pointers into objects the fixture does not own. They are null until
    // loadHome runs, and each further loadHome replaces them.
    InGameBase* root = nullptr;
    BattleController* controller = nullptr;
    GameDataManager* runState = nullptr;
};

// Plays two deaths in a row in one scene. Each fight has to settle by itself: its own gold, its
// own queued upload, its own notification and its own time, although the second starts while the
// state of the first has only just been used.
TEST_F(InGameBaseTest, HeroDeathsInTwoSuccessiveFightsEachPayTheirLossRewardWithTheirOwnTime) {
    ASSERT_NE(loadHome(2), nullptr);
    int fails = 0;
    auto failed = engine::notifications().AddObserver("OnMissionFail", [&](const auto&) { ++fails; });
    run(1.0);
    clearTasks();
    const double before = gold();
    // Each started fight raises this id by one, which is how the test recognises that the next
    // fight has really begun.
    const int64_t first = root->m_FightId;
    // Another popup is open, so the first defeat's popup does not hold the next fight either.
    SceneHome::Instance()->OnShowPopup();
    killHero();
    EXPECT_TRUE(controller->END_GAME);
    // Stops 0.1 s short of the mission fail; the next 0.2 s carry the clock past it. Between them
    // the two checks pin the delay from both sides.
    run(1.9);
    EXPECT_DOUBLE_EQ(gold(), before) << "the mission fails 2 s of game time after the death";
    run(0.2);
    EXPECT_DOUBLE_EQ(gold(), before + 50);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_TRUE(root->IS_ENDED_GAME);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::MissionFail);
    EXPECT_EQ(fails, 1);

    // The normal-wave loss starts the previous chapter 3 s after the death: a fight of its own.
    run(1.0);
    ASSERT_EQ(root->m_FightId, first + 1);
    EXPECT_EQ(controller->m_Chapter, 1);
    EXPECT_FALSE(root->IS_ENDED_GAME);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::None);
    run(1.5);
    // Moves the run to world 2, so the second loss has a different amount, 75 / 2 = 37 after
    // rounding down, and cannot be mistaken for a repeat of the first 50.
    runState->m_CurWorld = 2;
    clearTasks();
    const double second = gold();
    // A second popup opens over the first, so no defeat popup holds this fight either.
    SceneHome::Instance()->OnShowPopup();
    killHero();
    run(2.1);
    EXPECT_DOUBLE_EQ(gold(), second + 37);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_EQ(fails, 2);

    const auto times = paidLossTimes();
    ASSERT_EQ(times.size(), 2u);
    // The clock of a fight runs on until the mission fail. First fight: 0.2 s from loadHome, 1.0 s
    // here and 2.0 s of delay give 3.2. The second began about 0.1 s before the 1.5 s wait, so 0.1
    // + 1.5 + 2.0 gives 3.6.
    EXPECT_NEAR(times[0], 3.2, 0.15);
    EXPECT_NEAR(times[1], 3.6, 0.15);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, second + 37);
}

// Covers what happens to the coins of a stored run. Confirming the resume adds 500 to the first
// loss only (500 + 50 = 550); cancelling drops them. The later deaths show that coins once paid do
// not come back with the next fight.
TEST_F(InGameBaseTest, AStoredRunPaysItsCoinsOnlyWhenItsResumeIsConfirmedAndThenOnce) {
    struct Case {
        const char* what;
        bool confirmed;
        std::vector<double> paid;  // three deaths: the chapter's loss reward of 50, plus the run's coins
    } cases[] = {
        {"offered and cancelled", false, {50, 50, 50}},
        {"resumed", true, {550, 50, 50}},
    };
    for (const Case& c : cases) {
        storeRun(500);
        ASSERT_TRUE(GameDataManager::IsSavedMission()) << c.what;
        EXPECT_EQ(GameDataManager::getInstance()->m_CoinCollected, 0.0f) << "asking loads nothing";
        if (c.confirmed)
            GameDataManager::getInstance()->LoadSavedMission();
        else
            GameDataManager::getInstance()->ClearMissionData();
        // The second argument keeps the coins just loaded. With the default they would be set to 0
        // and the resumed case would pay 50 at its first death too.
        ASSERT_NE(loadHome(2, false), nullptr) << c.what;
        // Another popup is open, so no defeat popup holds the next fight.
        SceneHome::Instance()->OnShowPopup();
        std::vector<double> paid;
        for (int death = 0; death < 3; ++death) {
            paid.push_back(dieAndGetPaid());
            run(2.5);  // the previous chapter starts 3 s after the death
        }
        EXPECT_EQ(paid, c.paid) << c.what;
    }
}

// Two deaths in one fight put two mission fails on the clock, but the fight may be settled once.
// Resetting the hero stands in for a revive between them.
TEST_F(InGameBaseTest, AReviveAndASecondDeathWithinOneFightPayOnce) {
    ASSERT_NE(loadHome(2), nullptr);
    int fails = 0;
    auto failed = engine::notifications().AddObserver("OnMissionFail", [&](const auto&) { ++fails; });
    const double before = gold();
    killHero();
    run(1.0);
    root->m_Hero->ResetHero();
    // Slows the game first, so the check below can tell that the second death restored the speed
    // and did not merely find it unchanged.
    engine::Time::setTimeScale(0.5f);
    killHero();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), InGameManager::getInstance()->GAME_SPEED)
        << "every death restores the game speed";
    // The two fails are due 1 s and 2 s after the second death, so 2.5 s covers both and a double
    // payment would show in the gold.
    run(2.5);
    EXPECT_DOUBLE_EQ(gold(), before + 50);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(paidLossTimes().size(), 1u);
}

// The fail comes 2 s after the death, but the next fight is started after 0.5 s. The payment has
// to use the state kept from the old fight, and must not mark the new one as ended.
TEST_F(InGameBaseTest, AFailDueAfterTheNextFightBeganSettlesTheFightOfTheDeathAndLeavesTheNewOneRunning) {
    ASSERT_NE(loadHome(2), nullptr);
    run(1.0);
    const double before = gold();
    root->OnHeroDie();  // the root's handler alone: the controller does not end this fight
    run(0.5);
    controller->StartBattle();
    run(0.2);
    const float newFightTime = root->GetTimer();
    // 0.5 + 0.2 + 1.4 makes 2.1 s since the death, so the late fail has now been handled while the
    // new fight is 1.6 s old.
    run(1.4);
    EXPECT_DOUBLE_EQ(gold(), before + 50);
    const auto times = paidLossTimes();
    ASSERT_EQ(times.size(), 1u);
    // 0.2 s from loadHome, 1.0 s before the death and 0.5 s after it make 1.7: the old fight's
    // clock stops counting for it when StartBattle begins the next one.
    EXPECT_NEAR(times[0], 1.7, 0.1) << "the time the earlier fight ended with";
    EXPECT_FALSE(root->IS_ENDED_GAME);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::None);
    // The new fight's clock must have gone on by the full 1.4 s; a late fail that stopped or
    // restarted it would leave less.
    EXPECT_GT(root->GetTimer(), newFightTime + 1.3f);
    run(2.0);
    EXPECT_DOUBLE_EQ(gold(), before + 50);
}

// Each row gives the mode, the result, the coins and the world, then what is offered. A story win
// pays the full row and a loss half the gold without materials; coins are added and the sum is
// rounded down, so 50 + 12.7 pays 62. Gold rush offers just the coins, 20.9 as 20, and the boss
// raid nothing here.
TEST_F(InGameBaseTest, TheLevelRewardTable) {
    ASSERT_NE(loadHome(), nullptr);
    struct Case {
        GameMode mode;
        bool win;
        float coins;
        int32_t world;
        double gold;
        int32_t materials, heroMaterial;
    } cases[] = {
        {GameMode::StoryMode, false, 0, 1, 50, 0, 0},     {GameMode::StoryMode, false, 0, 2, 37, 0, 0},
        {GameMode::StoryMode, false, 12.7f, 1, 62, 0, 0}, {GameMode::StoryMode, true, 0, 1, 100, 0, 0},
        {GameMode::StoryMode, true, 0, 3, 100, 3, 4},     {GameMode::StoryMode, false, 0, 3, 50, 0, 0},
        {GameMode::StoryMode, false, 0, 9, 0, 0, 0},      {GameMode::StoryMode, true, 0, 42, 0, 0, 0},
        {GameMode::GoldRush, false, 20.9f, 1, 20, 0, 0},  {GameMode::BossRaid, true, 0, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << EnumToString(c.mode) << (c.win ? " win" : " loss") << " world " << c.world);
        runState->m_GameMode = c.mode;
        runState->m_CoinCollected = c.coins;
        const auto offer = root->GetLevelReward(c.win, c.world);
        EXPECT_DOUBLE_EQ(offer->gold, c.gold);
        // The materials come as counts per type. The test checks their sum, so it does not depend
        // on which types the reward was split into.
        int32_t materials = 0;
        for (const auto& [type, count] : offer->material)
            materials += count;
        EXPECT_EQ(materials, c.materials);
        EXPECT_EQ(offer->hero_material, c.heroMaterial);
    }
}

// In story mode an empty offer skips the finish rule altogether, so no log line appears. A
// gold-rush loss has to reach the rule even with 0 coins, because that is where the loss is
// counted.
TEST_F(InGameBaseTest, ALossWithNothingToPayCallsNoRuleAndAGoldRushLossAlwaysDoes) {
    ASSERT_NE(loadHome(), nullptr);
    runState->m_CurWorld = 9;
    root->DoMissionFail();
    EXPECT_TRUE(paidLossTimes().empty());
    EXPECT_FALSE(log.contains("FinishWorld"));

    // The fail above ended the fight; a new one is needed before the next fail can be settled.
    controller->StartBattle();
    runState->m_GameMode = GameMode::GoldRush;
    clearTasks();
    root->DoMissionFail();
    EXPECT_EQ(queuedGameDataUploads(), 1u) << "the gold-rush rule runs with nothing collected";
    // The count is kept per mode and world. The current world is still 9 from the story part.
    EXPECT_EQ(DBHelper::GetGameData()->data->GetGamePlayCount(GameMode::GoldRush, 9)->m_LoseCount, 1);
}

// Checks the static flag over both ways a fight can end, with a restart between them to show that
// StartBattle raises it again.
TEST_F(InGameBaseTest, AFightIsOnGameFromItsStartUntilItEnds) {
    ASSERT_NE(loadHome(), nullptr);
    EXPECT_TRUE(InGameManager::IS_ON_GAME) << "the home scene's story fight is running";
    root->DoMissionComplete();
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
    controller->StartBattle();
    EXPECT_TRUE(InGameManager::IS_ON_GAME);
    root->DoMissionFail();
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
}

TEST_F(InGameBaseTest, AMissionCompletePaysTheWinRewardAndClearsTheSavedRun) {
    ASSERT_NE(loadHome(), nullptr);
    // Any non-empty text serves as a saved run here; what matters is that it is gone afterwards.
    GamePlayerPrefs::SaveCurMissionStats("{\"saved\":1}");
    int completes = 0;
    auto completed =
        engine::notifications().AddObserver("OnMissionComplete", [&](const auto&) { ++completes; });
    runState->m_CoinCollected = 7.5f;
    const double before = gold();
    clearTasks();
    EXPECT_TRUE(root->DoMissionComplete());
    // The full 100 of world 1 plus 7.5 coins is 107.5, which is paid as 107.
    EXPECT_DOUBLE_EQ(gold(), before + 107);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_FALSE(root->m_Hero->m_CanControl);

    GamePlayerPrefs::SaveCurMissionStats("{\"saved\":2}");
    // No new fight was started, so this fail meets a fight that is already over. The saved run has
    // to be cleared even then.
    root->DoMissionFail();
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "") << "the mission fail clears the saved run too";
}

// The speed lives in two places, the IS_X2_SPEED flag and the engine's time scale. If a death
// reset just the scale, the flag would still be true and the next tap would switch double speed
// off, not on.
TEST_F(InGameBaseTest, ADeathEndsDoubleSpeedInStateAndScaleSoOneTapDoublesItAgain) {
    ASSERT_NE(loadHome(), nullptr);
    // The image is created by hand because UpdateSwitchX2SpeedState shows the state through its
    // alpha: 0.5 when off and 1 when on.
    root->m_ImgX2Speed = engine::GameObject::create("X2")->addComponent<engine::ui::Image>();
    root->UpdateSwitchX2SpeedState();
    ASSERT_TRUE(root->IS_X2_SPEED);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    killHero();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), InGameManager::getInstance()->GAME_SPEED);
    EXPECT_FALSE(root->IS_X2_SPEED);
    EXPECT_FLOAT_EQ(root->m_ImgX2Speed->alpha(), 0.5f);
    root->UpdateSwitchX2SpeedState();
    EXPECT_TRUE(root->IS_X2_SPEED);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

// Goes through the three ways the offer can end: skipped, no ad available and ad watched. All
// three must let the fight resume, but only the last sets m_SpeedUpAdWatched, which makes later
// clicks toggle the speed without a popup.
TEST_F(InGameBaseTest, TheSpeedUpOfferUnlocksDoubleSpeedOnceItsAdIsWatched) {
    ASSERT_NE(loadHome(), nullptr);
    root->m_ImgX2Speed = engine::GameObject::create("X2")->addComponent<engine::ui::Image>();
    root->m_ImgAdX2Speed = engine::GameObject::create("AdBadge");
    sentanalytics::Clear();

    // Skipped: the fight resumes at its speed, nothing is unlocked.
    root->OnClickSpeedUp();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    PopupSpeedUp* popup = PopupSpeedUp::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_FALSE(sentanalytics::Events().empty());
    EXPECT_EQ(sentanalytics::Events().back().name, "speedup_show");
    popup->OnSpeedUpSkip();
    run(0.1);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(PopupSpeedUp::Instance(), nullptr) << "skipping removes the offer";
    EXPECT_FALSE(root->IS_X2_SPEED);
    EXPECT_FALSE(runState->m_SpeedUpAdWatched);

    // No ad: the offer stays open while the fight behind it resumes.
    adtest::startAds();
    root->OnClickSpeedUp();
    // The skipped popup was removed, so the old pointer must not be used again; the second click
    // made a new one.
    popup = PopupSpeedUp::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    popup->ClickWatchAds();
    run(0.1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(runState->m_SpeedUpAdWatched);

    // Watched: double speed for the rest of the run, the badge gone, the game data queued for upload,
    // later clicks only toggle.
    clearTasks();
    // One ad that ends with its reward is put in the queue. The attempt before found none, which
    // is why the popup is still open and can be clicked again.
    adtest::queueRewarded({true});
    popup->ClickWatchAds();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // A single entry proves that the attempt without an ad was not recorded as a shown one.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded), std::vector<std::string>{"speed_up"});
    EXPECT_EQ(PopupSpeedUp::Instance(), nullptr);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_TRUE(runState->m_SpeedUpAdWatched);
    EXPECT_FALSE(root->m_ImgAdX2Speed->activeSelf());
    EXPECT_TRUE(root->IS_X2_SPEED);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(root->m_ImgX2Speed->alpha(), 1.0f);
    root->OnClickSpeedUp();
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(PopupSpeedUp::Instance(), nullptr);
    EXPECT_FALSE(root->IS_X2_SPEED);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Covers three warnings: without the animation, run to its end, and cut short. The action passed
// in is called just for the one that ran to its end, and the skill bar comes back both after the
// end and after the hide.
TEST_F(InGameBaseTest, TheBossWarningNeedsItsAnimationAndStepsTheSkillBarAside) {
    ASSERT_NE(loadHome(), nullptr);
    SceneHome* home = SceneHome::Instance();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->skillController) << "the home scene builds the skill bar";
    UIBossWarning* warning = root->m_UIBossWarning.get();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(root->m_AnimAttackBoss) << "the home scene sets the warning animation";

    int ended = 0;
    const auto animation = root->m_AnimAttackBoss;
    root->m_AnimAttackBoss = nullptr;
    root->ShowAnimBoss(EnemyNameCode::orc1, [&] { ++ended; });
    EXPECT_FALSE(warning->IsShowing());
    // Waits longer than a full warning lasts, so the zero below means the action was dropped and
    // not merely late.
    run(warning->waitForSecondsAnim + 0.5);
    EXPECT_EQ(ended, 0);

    root->m_AnimAttackBoss = animation;
    root->ShowAnimBoss(EnemyNameCode::orc1, [&] { ++ended; });
    EXPECT_TRUE(warning->IsShowing());
    EXPECT_FALSE(home->skillController->gameObject().activeSelf());
    run(warning->waitForSecondsAnim + 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(home->skillController->gameObject().activeSelf());

    root->ShowAnimBoss(EnemyNameCode::orc1, [&] { ++ended; });
    root->HideAnimBoss();
    EXPECT_FALSE(warning->IsShowing());
    EXPECT_TRUE(home->skillController->gameObject().activeSelf());
    run(warning->waitForSecondsAnim + 0.5);
    EXPECT_EQ(ended, 1) << "a warning cut short drops its action";
}

// The quest line is hidden during each warning and comes back afterwards. The tutorial hand is
// hidden only when progress has reached the goal of 3: with 2 it stays, with 3 or 5 it goes.
TEST_F(InGameBaseTest, TheBossWarningHidesTheQuestLineAndTheHandOnceTheQuestIsDone) {
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = SceneHome::Instance()->uiQuestQueue.get();
    ASSERT_NE(quests, nullptr) << "the home scene sets the quest-line widget";
    auto* hand = engine::GameObject::create("PopupHandTutorial")->addComponent<PopupHandTutorial>();
    run(0.1);
    auto row = std::make_shared<DBQuestQueue>();
    row->goal = 3;
    struct Case {
        int32_t progress;
        bool handStays;
    } cases[] = {{2, true}, {3, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        quests->m_DBQuestQueue = row;
        quests->current_progress = c.progress;
        hand->Show();
        root->ShowAnimBoss(EnemyNameCode::orc1, nullptr);
        EXPECT_FALSE(quests->gameObject().activeSelf());
        EXPECT_EQ(PopupHandTutorial::m_IsShowing, c.handStays);
        // Lets the warning finish, which also gives the next case a visible quest line to start
        // from. The action is null here, so the end of a warning has to cope with having none.
        run(root->m_UIBossWarning->waitForSecondsAnim + 0.1);
        EXPECT_TRUE(quests->gameObject().activeSelf()) << "back once the warning ends";
    }
}

// Clears the normal waves by killing whatever is alive on each frame, then checks the last wave:
// first the warning, then a living enemy. The limits of 120 s and 8 s end the loops if a wave or
// the boss never comes.
TEST_F(InGameBaseTest, TheStoryBossWaveStillStartsThroughTheSceneRoot) {
    ASSERT_NE(loadHome(), nullptr);
    // Wave indexes start at 0, so the last one is the size minus 1. The cast keeps the comparison
    // with current_wave_index signed.
    const int32_t last = static_cast<int32_t>(controller->roomModel->m_ListWaveData->size()) - 1;
    for (double t = 0; t < 120 && controller->current_wave_index < last; t += kFrame) {
        for (const auto& enemy : controller->listAliveEnemy)
            if (EnemyController* e = enemy.get(); e != nullptr && e->IS_ALIVE) e->DoDie();
        engine.step(kFrame);
    }
    ASSERT_EQ(controller->current_wave_index, last);
    run(0.6);
    EXPECT_TRUE(root->m_UIBossWarning->IsShowing());
    bool bossShown = false;
    for (double t = 0; t < 8 && !bossShown; t += kFrame) {
        for (const auto& enemy : controller->listAliveEnemy)
            bossShown = bossShown || (enemy && enemy->IS_ALIVE);
        engine.step(kFrame);
    }
    EXPECT_TRUE(bossShown);
}

// Fills the hero by hand and compares the event field by field. The names and text formats are
// part of what is reported, so a changed separator or number format fails here.
TEST_F(InGameBaseTest, ANewPlaythroughReportsTheRunTheHeroAndItsEquippedGear) {
    ASSERT_NE(loadHome(), nullptr);
    const auto hero = root->m_Hero->m_HeroData;
    ASSERT_TRUE(hero);
    hero->m_HP = 480.5;
    auto weapon = std::make_shared<EquipmentModel>();
    weapon->m_NameCode = "sword_1";
    weapon->m_Level = 3;
    weapon->m_Rarity = ItemRarity::Rare;
    hero->m_Weapon = weapon;
    // A copy of the weapon with another name, so the armor shares its level 3 and its Rare rarity.
    auto armor = std::make_shared<EquipmentModel>(*weapon);
    armor->m_NameCode = "armor_2";
    hero->m_Armor = armor;
    hero->m_Helmet = nullptr;
    // With the helmet cleared above, four slots are empty; they have to leave their parameters out
    // of the event altogether, which is what the loop at the end checks.
    hero->m_Gloves = hero->m_Belt = hero->m_Boots = nullptr;
    runState->m_RunID = "run-7";
    sentanalytics::Clear();
    root->TrackNewPlaythrough();
    const auto events = sentanalytics::Events();
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events.front();
    EXPECT_EQ(event.name, "game_play_pve");
    const std::pair<const char*, std::string> expected[] = {
        {"game_mode", "StoryMode"},
        {"chapter_id", "1"},
        {"run_id", "run-7"},
        {"hero", "Knight"},
        {"level", "0"},
        {"hero_level", std::to_string(hero->m_Level)},
        {"hp", "480.5 | 480.5 | 480.5"},
        {"game_play_count", "0 | 0 | 0"},
        {"equip1", "sword_1 | 3 | 2"},
        {"equip2", "armor_2 | 3 | Rare"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sentanalytics::Param(event, key), value) << key;
    for (const char* absent : {"equip3", "equip4", "equip5", "equip6"})
        EXPECT_EQ(sentanalytics::Param(event, absent), "<unset>") << absent;
}

// A rebuilt hero is a new object, so everything that pointed to the old one has to be linked
// again: the root, InGameManager, the controller and the camera. The final death proves that its
// callbacks are connected as well.
TEST_F(InGameBaseTest, ReloadingTheTestHeroRebuildsItWhereItStoodAndLinksItAgain) {
    ASSERT_NE(loadHome(), nullptr);
    // A handle is kept, not a plain pointer, because it can be asked after the object is destroyed
    // and then tests as false.
    const engine::Handle<HeroController> old = root->m_Hero;
    ASSERT_TRUE(old);
    old->transform().setPosition({2.0f, 1.0f, 3.0f});
    root->ReloadHeroTest();
    HeroController* fresh = root->m_Hero.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    const engine::Vec3 at = fresh->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    // x and y are carried over, but the new hero stands at depth 0 even though the old one was
    // moved to 3.
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_EQ(fresh->m_HeroData->m_NameCode, "Knight");
    EXPECT_TRUE(fresh->m_CanControl);
    EXPECT_EQ(InGameManager::getInstance()->m_Hero.get(), fresh);
    EXPECT_EQ(controller->hero.get(), fresh);
    EXPECT_EQ(root->m_CameraController->m_TargetFollow.get(), &fresh->gameObject());
    run(0.1);
    EXPECT_FALSE(old) << "the old hero is gone";

    const double before = gold();
    killHero();
    run(2.1);
    EXPECT_DOUBLE_EQ(gold(), before + 50) << "the new hero's death fails the mission";
}

// A root whose settings hook is counted.
class SettingsRoot : public InGameBase {
public:
    int settingsShown = 0;
    void ShowSettings() override { ++settingsShown; }
};

// These cases need the root alone, so this fixture builds no home scene and each case creates its
// own engine.
class InGameBaseSettings : public gamerules::GameRulesTest {};

// The settings open again only if the root was paused, no sign-in is under way and no perk popup
// is showing. The first case meets all three conditions; each of the others breaks exactly one of
// them.
TEST_F(InGameBaseSettings, AResumeReopensTheSettingsOnlyWhenTheSceneAsksIt) {
    struct Case {
        bool isPaused;
        int32_t signingIn;
        bool perkShowing;
        int expected;
    } cases[] = {{true, 0, false, 1}, {false, 0, false, 0}, {true, 1, false, 0}, {true, 0, true, 0}};
    for (const Case& c : cases) {
        engine::Engine engine;
        GamePlayerPrefs::SetInt("pref_logging_fb", c.signingIn);
        InGameManager::IS_SHOWING_POPUP_PERK = c.perkShowing;
        auto* root = engine::GameObject::create("InGameBase")->addComponent<SettingsRoot>();
        engine.step(0.02);
        root->isPaused = c.isPaused;
        root->ResumeGame(0);
        // One frame is 0.02 s, still before the 0.05 s delay. The five frames that follow bring it
        // to 0.12 s, so a reopening that is due has happened and one that is not would be seen.
        engine.step(0.02);
        EXPECT_EQ(root->settingsShown, 0) << "0.05 s of game time later";
        for (int i = 0; i < 5; ++i)
            engine.step(0.02);
        EXPECT_EQ(root->settingsShown, c.expected)
            << c.isPaused << " " << c.signingIn << " " << c.perkShowing;
        // The flag is static and the preference is stored, so both would otherwise carry over into
        // the next case.
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        GamePlayerPrefs::SetInt("pref_logging_fb", 0);
    }
}

// One home scene with its engine, built afresh for each scripted run.
struct HomeRun {
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};

    // Expects the guest and the hero configs to be saved already. The seed is set again here, so
    // each run starts from the same point in the random sequence.
    explicit HomeRun(const std::filesystem::path& dataFolder) {
        engine::Screen::setSize(360, 640);
        engine::random().reseed(20261227);
        BuiltInResources::Register(engine.resources());
        BattlePhysicsLayers::Apply(physics.layers());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", dataFolder});
        HomeScene::Register(engine.scenes());
    }
    ~HomeRun() { engine::Screen::reset(); }
};

// Fixture for the repeatability test. It does not load the scene in SetUp, because one test builds
// and destroys it twice.
class InGameBaseDigest : public gamerules::GameRulesTest {
protected:
    // Kills every enemy that has appeared every half second and the hero once, at 40 s, for 200 s of game
    // time (no strike reaches the hero); the state of every fight start and of the end, as text.
    std::string scriptedRun() {
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight"), herotest::heroConfig(2, "Archer")});
        // Held by pointer so that the scene and its engine can be destroyed at a chosen point,
        // before the hero caches are cleared.
        auto home = std::make_unique<HomeRun>(folder / "data");
        home->engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        std::string digest;
        InGameBase* root = nullptr;
        // No fight has this id, so the first fight is counted and written like the later ones.
        int64_t seenFight = -1;
        constexpr int kFrames = 200 * 50;
        for (int frame = 0; frame < kFrames; ++frame) {
            home->engine.step(1.0 / 50.0);
            // The scene's start opens the save afresh, so the enemy rows are saved after the first
            // step, as in loadHome.
            if (frame == 0) enemytest::SaveShippedEnemyRows();
            if (root == nullptr) root = InGameBase::instance.get();
            if (root == nullptr) continue;
            BattleController* controller = root->GetBattleController();
            if (root->m_FightId != seenFight) {
                seenFight = root->m_FightId;
                ++fights;
                // The test hero has no health: no strike reaches it, and it dies only by the script.
                if (HeroController* hero = root->m_Hero.get()) hero->CAN_HITTED = false;
                digest += fmt::format("fight {} at frame {}: {}-{}-{} gold {}\n", seenFight, frame,
                                      controller->m_WorldID, controller->m_Level, controller->m_Chapter,
                                      DBHelper::GetGameData()->gold);
            }
            // 25 frames of 0.02 s are half a second.
            if (frame % 25 == 0)
                for (const auto& enemy : controller->listAliveEnemy)
                    if (EnemyController* e = enemy.get(); e != nullptr && e->IS_ALIVE) e->DoDie();
            // Frame 2000 is 40 s. The death is played as in killHero: the handler first, then the
            // notification.
            if (frame == 40 * 50) {
                HeroController* hero = root->m_Hero.get();
                hero->m_OnDie();
                engine::notifications().PostNotification("OnHeroDie", hero);
            }
            // The player closes the defeat popup the frame after it shows.
            if (PopupDefeated* popup = PopupDefeated::Instance();
                popup != nullptr && popup->gameObject().activeSelf())
                popup->Hide();
        }
        BattleController* controller = root->GetBattleController();
        const engine::Vec3 hero = root->m_Hero->transform().position();
        digest +=
            fmt::format("end: wave {} timer {:.3f} ended {} hero ({:.4f}, {:.4f}) gold {} coins {}\n",
                        controller->current_wave_index, root->GetTimer(), root->IS_ENDED_GAME, hero.x, hero.y,
                        DBHelper::GetGameData()->gold, GameDataManager::getInstance()->m_CoinCollected);
        for (const auto& enemy : controller->listAliveEnemy)
            if (const EnemyController* e = enemy.get()) {
                const engine::Vec3 at = e->transform().position();
                digest += fmt::format("enemy {} ({:.4f}, {:.4f})\n", e->IS_ALIVE, at.x, at.y);
            }
        // The next number shows whether both runs took the same count of draws, a difference that
        // positions and gold might not reveal. Drawing it changes the generator, so it comes last.
        digest += fmt::format("next draw {}\n", engine::random().gameplay().NextU32());
        home.reset();
        DBHelper::ClearHeroCaches();
        return digest;
    }

    // Adds up over calls of scriptedRun; the caller saves the count and sets it to 0 before the
    // next run.
    int fights = 0;
};

// Compares two complete runs within one test. Five fights or more and a start in chapter 5 make
// sure that the script covers real progress, so that two equal but nearly empty texts cannot pass.
TEST_F(InGameBaseDigest, AScriptedRunOverFiveChaptersEndsInTheSameStateEveryTime) {
    const std::string first = scriptedRun();
    const int firstFights = fights;
    // Called by hand to give the second run a fresh database. The framework's own TearDown at the
    // end then belongs to this second SetUp.
    TearDown();
    SetUp();
    fights = 0;
    const std::string second = scriptedRun();
    EXPECT_GE(firstFights, 5) << first;
    // Fight lines read world-level-chapter and then a space, as in "1-1-5 gold", so the trailing
    // space keeps a chapter such as 50 from matching.
    EXPECT_NE(first.find("-1-5 "), std::string::npos) << "the run reaches the fifth chapter\n" << first;
    EXPECT_EQ(first, second);
}

// The one test here in which enemies bring the hero down by themselves. It covers the path from a
// strike through the hero's death to the mission fail without calling any death handler directly.
TEST_F(InGameBaseTest, AStoryFightWithAWeakHeroIsLostToTheEnemiesStrikes) {
    ASSERT_NE(loadHome(1), nullptr);
    int fails = 0;
    auto failed = engine::notifications().AddObserver("OnMissionFail", [&](const auto&) { ++fails; });
    run(0.5);
    HeroController* hero = root->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    // Its shots do no harm and one strike takes what health it has.
    hero->CAN_HITTED = true;
    hero->m_HeroDataCurrent->m_Dmg = 0;
    hero->m_HeroDataCurrent->m_HP = 5;
    hero->m_HeroDataCurrent->m_HealthRegen = 0;
    hero->m_HeroDataCurrent->m_HealthRegenRatio = 0;
    // At most 4500 frames, or 90 s. The loop ends with the mission fail, which follows the death
    // by 2 s, so the state checks below see the settled fight.
    for (int frame = 0; frame < 50 * 90 && !root->IS_ENDED_GAME; ++frame)
        engine.step(kFrame);
    ASSERT_TRUE(root->IS_ENDED_GAME) << "the enemies never brought the hero down";
    EXPECT_EQ(hero->m_CurrentState, HeroState::Die);
    // Shows that health was really lost to strikes in this room.
    EXPECT_GT(hero->m_InRoomHPLoss, 0.0);
    EXPECT_EQ(root->m_EndGameType, InGameBase::EndGameType::MissionFail);
    EXPECT_EQ(fails, 1);
}

}  // namespace
