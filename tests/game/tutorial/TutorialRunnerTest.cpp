// Covers the tutorial runner with its mask over the headless home screen: a tutorial of speak, click, show
// and wait steps (rows out of id order) runs by ascending id, each step ending by its own means; starts are
// refused while one runs and for unknown names without leaking callbacks; a skip leaves no timer behind;
// a missing target closes the tutorial or waits for the step's scene; the home-screen step fixes; the text
// box and the speaking hand around a step's target; and a tutorial the game ended during, started again
// from its first step at the next home start over the same save file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Time.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/UserData.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/MainUpgradeItem.h"
#include "game/tutorial/TutorialFixture.h"

namespace {

using TutorialRunnerTest = tutorialtest::TutorialFixture;
using tutorialtest::saveRows;
using tutorialtest::saveTutorials;

// Tutorial 50 "FixtureTour" over the button "BtnFixtureTarget"; the rows stand in the table out of id order.
void saveTour() {
    saveTutorials(
        R"([{"id":1,"tutorialId":50,"name_code":"FixtureTour","trigger":"fixture_tour"}])",
        R"([{"id":30,"tutorialId":50,"scene":"SceneHome","action":"show","target_name":"BtnFixtureTarget",
              "data":{"time_force":1.0}},
             {"id":12,"tutorialId":50,"scene":"SceneHome","action":"click","target_name":"BtnFixtureTarget",
              "data":{"show_text":1,"position":"top"}},
             {"id":45,"tutorialId":50,"scene":"SceneHome","action":"wait","target_name":"",
              "data":{"time_wait":0.3}},
             {"id":7,"tutorialId":50,"scene":"SceneHome","action":"speak","target_name":"BtnFixtureTarget",
              "data":{"show_text":2}}])");
}

TEST_F(TutorialRunnerTest, StepsRunByIdAndEachEndsByItsOwnMeans) {
    saveTour();
    engine::ui::Button* target = makeTarget("BtnFixtureTarget", {0.0f, 120.0f});
    int32_t started = 0;
    int32_t finished = 0;
    ASSERT_TRUE(TutorialMgr::ShowTutorial(
        "fixturetour", [&] { ++started; }, [&] { ++finished; }));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(PopupTutorialMask::m_IsShowing);
    ASSERT_EQ(TutorialMgr::Actions().size(), 4u);
    EXPECT_EQ(TutorialMgr::Actions()[0]->id, 7);
    EXPECT_EQ(TutorialMgr::Actions()[3]->id, 45);

    // Speak: its text shows (the key, with no text in the table); a tap anywhere goes on.
    run(0.2);
    ASSERT_EQ(shownStep(), 7);
    EXPECT_EQ(driver.text("TxtTutorialText").value_or(""), "tut_50_2");
    driver.clickAt({40.0f, 400.0f});
    run(0.2);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
    EXPECT_EQ(clicks["BtnFixtureTarget"], 0) << "the tap was no press on the target";

    // Click: the press in the hole reaches the mask's button, which fires the target once and goes on.
    ASSERT_EQ(shownStep(), 12);
    const engine::Vec2 onTarget = centreOf(target->gameObject());
    engine::GameObject* hit = driver.hitAt(onTarget);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "BtnMask");
    EXPECT_EQ(driver.text("TxtTutorialText").value_or(""), "tut_50_1");
    driver.clickAt(onTarget);
    EXPECT_EQ(clicks["BtnFixtureTarget"], 1);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 2);

    // Show: advances after time_force seconds of real time, with game time stopped.
    engine::Time::setTimeScale(0.0f);
    run(0.9);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 2);
    driver.clickAt(onTarget);
    EXPECT_EQ(clicks["BtnFixtureTarget"], 1) << "a show step passes no press on";
    run(0.4);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 3);
    engine::Time::setTimeScale(1.0f);

    // Wait, then the end.
    const int32_t unlockChecks = home->ChecksRunOf(HomeCheck::NewFeatures);
    for (int32_t frame = 0; frame < 50 && TutorialMgr::IsRunning(); ++frame)
        engine.step(kFrame);
    ASSERT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::NewFeatures), unlockChecks + 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen("FixtureTour"), 1) << "the flag goes by the stored name code";
    EXPECT_FALSE(PopupTutorialMask::m_IsShowing);
    EXPECT_FALSE(mask()->gameObject().activeSelf());
    run(1.0);
    EXPECT_EQ(sent("tutorial_start_50"), 1);
    EXPECT_EQ(sent("tutorial_end_50"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(TutorialRunnerTest, RefusedStartsKeepTheRunningCallbacksAndDropTheirOwn) {
    saveRows("DBTutorial", R"([{"id":1,"tutorialId":50,"name_code":"FixtureTour"},
                               {"id":2,"tutorialId":51,"name_code":"Second"}])");
    saveRows("DBTutorialAction",
             R"([{"id":1,"tutorialId":50,"scene":"SceneHome","action":"wait","data":{"time_wait":9}},
                                     {"id":2,"tutorialId":51,"scene":"SceneHome","action":"wait","data":{"time_wait":9}}])");
    int32_t firstFinished = 0;
    int32_t refusedRan = 0;
    ASSERT_TRUE(TutorialMgr::ShowTutorial("FixtureTour", nullptr, [&] { ++firstFinished; }));
    EXPECT_FALSE(TutorialMgr::ShowTutorial(
        "Second", [&] { ++refusedRan; }, [&] { ++refusedRan; }));
    EXPECT_FALSE(TutorialMgr::ShowTutorial("Second"));
    EXPECT_EQ(TutorialMgr::CurrentTutorial()->tutorialId, 50);
    TutorialMgr::Skip();
    EXPECT_EQ(firstFinished, 1);

    // An unknown name with callbacks: refused, and the next tutorial to start and close runs neither.
    EXPECT_FALSE(TutorialMgr::ShowTutorial(
        "NoSuchTutorial", [&] { ++refusedRan; }, [&] { ++refusedRan; }));
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Second"));
    TutorialMgr::Skip();
    EXPECT_EQ(refusedRan, 0);
    EXPECT_EQ(firstFinished, 1);

    // Callbacks set up for the next start stay through an unknown name and go to the next tutorial.
    int32_t setUp = 0;
    TutorialMgr::SetupCallback([&] { ++setUp; }, [&] { ++setUp; });
    EXPECT_FALSE(TutorialMgr::ShowTutorial("NoSuchTutorial"));
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Second"));
    TutorialMgr::Skip();
    EXPECT_EQ(setUp, 2);
}

TEST_F(TutorialRunnerTest, ASkipLeavesNoTimerToAdvanceTheNextTutorial) {
    saveRows("DBTutorial",
             R"([{"id":1,"tutorialId":60,"name_code":"Shown"},{"id":2,"tutorialId":61,"name_code":"Next"}])");
    saveRows("DBTutorialAction",
             R"([{"id":1,"tutorialId":60,"scene":"SceneHome","action":"show","target_name":"BtnFixtureTarget",
                  "data":{"time_force":1.0}},
                 {"id":2,"tutorialId":60,"scene":"SceneHome","action":"wait","data":{"time_wait":9}},
                 {"id":3,"tutorialId":61,"scene":"SceneHome","action":"wait","data":{"time_wait":9}},
                 {"id":4,"tutorialId":61,"scene":"SceneHome","action":"wait","data":{"time_wait":9}}])");
    makeTarget("BtnFixtureTarget", {0.0f, 120.0f});
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Shown"));
    run(0.3);
    ASSERT_EQ(shownStep(), 1);
    // A wait of the runner's own, due after the next start too.
    auto wait = std::make_shared<DBTutorialAction>(*TutorialMgr::CurrentAction());
    wait->data->time_wait = 0.5f;
    TutorialMgr::DoWait(wait, true);
    TutorialMgr::Skip();
    EXPECT_EQ(seen("Shown"), 1);
    EXPECT_FALSE(PopupTutorialMask::m_IsShowing);

    ASSERT_TRUE(TutorialMgr::ShowTutorial("Next"));
    run(1.5);  // past the old show step's time
    EXPECT_EQ(TutorialMgr::ActionIndex(), 0);
    EXPECT_EQ(TutorialMgr::CurrentTutorial()->tutorialId, 61);
    EXPECT_EQ(sent("tutorial_end_60"), 0);
    EXPECT_EQ(sent("tutorial_start_61"), 1);

    // The runner's wait advances the step it was set for.
    TutorialMgr::DoWait(TutorialMgr::CurrentAction(), true);
    run(0.3);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 0) << "its 9 s are not over";
    auto shortWait = std::make_shared<DBTutorialAction>(*TutorialMgr::CurrentAction());
    shortWait->data->time_wait = 0.2f;
    TutorialMgr::DoWait(shortWait, true);
    run(0.3);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
}

TEST_F(TutorialRunnerTest, AMissingTargetClosesTheTutorialOrWaitsForItsScene) {
    saveRows("DBTutorial",
             R"([{"id":1,"tutorialId":70,"name_code":"First"},{"id":2,"tutorialId":71,"name_code":"Later"},
                               {"id":3,"tutorialId":72,"name_code":"Elsewhere"}])");
    saveRows(
        "DBTutorialAction",
        R"([{"id":1,"tutorialId":70,"scene":"SceneHome","action":"click","target_name":"NoSuchButton","data":{}},
                 {"id":2,"tutorialId":71,"scene":"SceneHome","action":"wait","data":{"time_wait":0}},
                 {"id":3,"tutorialId":71,"scene":"SceneHome","action":"show","target_name":"NoSuchButton","data":{}},
                 {"id":4,"tutorialId":72,"scene":"SceneSplash","action":"wait","data":{"time_wait":0}},
                 {"id":5,"tutorialId":72,"scene":"SceneHome","action":"click","target_name":"BtnLate","data":{}}])");
    struct Case {
        const char* name;
        bool closes;
    } cases[] = {{"First", true}, {"Later", true}, {"Elsewhere", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TutorialMgr::ShowTutorial(c.name));
        run(0.6);
        EXPECT_EQ(TutorialMgr::IsRunning(), !c.closes);
        EXPECT_EQ(seen(c.name), c.closes ? 1 : 0);
    }
    // The waiting step shows once its scene reports its load, with its target there by then.
    EXPECT_EQ(TutorialMgr::PendingScene(), "SceneHome");
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
    engine::ui::Button* late = makeTarget("BtnLate", {0.0f, -60.0f});
    TutorialMgr::UpdateScene();
    run(0.3);
    EXPECT_EQ(shownStep(), 5);
    EXPECT_EQ(PopupTutorialMask::button_reference.get(), late);
    driver.clickAt(centreOf(late->gameObject()));
    EXPECT_EQ(clicks["BtnLate"], 1);
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(seen("Elsewhere"), 1);
}

TEST_F(TutorialRunnerTest, StepFixesSkipTheDungeonStepsWhenTheDungeonIsOpen) {
    saveRows(
        "DBTutorial",
        R"([{"id":1,"tutorialId":18,"name_code":"Dungeon18"},{"id":2,"tutorialId":29,"name_code":"Dungeon29"},
                               {"id":3,"tutorialId":34,"name_code":"Dungeon34"}])");
    std::string steps = "[";
    int32_t id = 0;
    for (int32_t tutorial : {18, 29, 34})
        for (int32_t step = 0; step < 6; ++step, ++id)
            steps += std::string(id > 0 ? "," : "") + R"({"id":)" + std::to_string(id + 1) +
                     R"(,"tutorialId":)" + std::to_string(tutorial) +
                     R"(,"scene":"SceneHome","action":"wait","data":{"time_wait":30}})";
    saveRows("DBTutorialAction", steps + "]");
    struct Case {
        const char* name;
        int32_t advances;  // NextAction calls after the start
        int32_t closedAt;  // the step reached with the dungeon closed
        int32_t openAt;    // and with it open
    } cases[] = {{"Dungeon18", 0, 0, 1}, {"Dungeon29", 3, 3, 4}, {"Dungeon34", 1, 1, 2}};
    for (const Case& c : cases) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (open ? " open" : " closed"));
            home->m_CurHomeSubScreen = open ? HomeSubScreen::Dungeon : HomeSubScreen::None;
            ASSERT_TRUE(TutorialMgr::ShowTutorial(c.name));
            for (int32_t i = 0; i < c.advances; ++i)
                TutorialMgr::NextAction();
            EXPECT_EQ(TutorialMgr::ActionIndex(), open ? c.openAt : c.closedAt);
            TutorialMgr::Skip();
        }
    }
    home->m_CurHomeSubScreen = HomeSubScreen::None;
}

}  // namespace

namespace {

using TutorialRunnerTest = tutorialtest::TutorialFixture;
using tutorialtest::saveTutorials;

// Tutorial `id` named `name` with `count` long wait steps.
void saveWaits(int32_t id, const std::string& name, int32_t count) {
    std::string steps = "[";
    for (int32_t step = 0; step < count; ++step)
        steps += std::string(step > 0 ? "," : "") + R"({"id":)" + std::to_string(step + 1) +
                 R"(,"tutorialId":)" + std::to_string(id) +
                 R"(,"scene":"SceneHome","action":"wait","data":{"time_wait":30}})";
    saveTutorials(R"([{"id":1,"tutorialId":)" + std::to_string(id) + R"(,"name_code":")" + name + R"("}])",
                  steps + "]");
}

TEST_F(TutorialRunnerTest, StepFixesReachTheHomeScreenAndReportTheirSteps) {
    struct Case {
        int32_t tutorial;
        const char* name;
        int32_t step;
        const char* event;  // sent with the chapter when the step shows; null for none
        std::function<bool(SceneHome&)> after;
    } cases[] = {
        {1, "Gear", 2, "tutorial_gear", nullptr},
        {4, "Skill", 3, "tutorial_skill", nullptr},
        {11, "Pet", 3, "tutorial_pet", nullptr},
        {24, "Graveyard", 2, nullptr,
         [](SceneHome& scene) { return scene.m_CurHomeSubScreen == HomeSubScreen::Loadout; }},
        {26, "Defeat", 3, nullptr,
         [](SceneHome&) {
             const PopupDefeated* defeated = PopupDefeated::Instance();
             return defeated != nullptr && defeated->gameObject().activeSelf();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveWaits(c.tutorial, c.name, 5);
        ASSERT_TRUE(TutorialMgr::ShowTutorial(c.name));
        for (int32_t i = 0; i < c.step; ++i)
            TutorialMgr::NextAction();
        EXPECT_EQ(TutorialMgr::ActionIndex(), c.step);
        if (c.event != nullptr) {
            int32_t found = 0;
            for (const sentanalytics::Event& e : sentanalytics::Events())
                if (e.name == c.event) {
                    ++found;
                    EXPECT_EQ(sentanalytics::Param(e, "chapter"), "1-1");
                }
            EXPECT_EQ(found, 1);
        }
        if (c.after) {
            EXPECT_TRUE(c.after(*home));
        }
        TutorialMgr::Skip();
        if (PopupDefeated* defeated = PopupDefeated::Instance()) defeated->Hide();
        home->CloseAllTab();
        home->m_CurHomeSubScreen = HomeSubScreen::None;
        sentanalytics::Clear();
    }
}

TEST_F(TutorialRunnerTest, TheStoryModeStartReportsTheLoadingTimeByItsExactName) {
    saveWaits(10, "StoryMode", 1);
    ASSERT_TRUE(TutorialMgr::ShowTutorial("storymode"));
    EXPECT_EQ(sent("tutorial_10"), 0) << "the name as passed is compared with its case";
    TutorialMgr::Skip();
    ASSERT_TRUE(TutorialMgr::ShowTutorial("StoryMode"));
    EXPECT_EQ(sent("tutorial_10"), 1);
    EXPECT_EQ(sent("tutorial_start_10"), 2);
}

TEST_F(TutorialRunnerTest, AClickOnAHoldUpgradeButtonBuysOneLevelAndAPausedStepStopsTheFight) {
    MainUpgradeController* upgrade = home->mainUpgradeController.get();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_FALSE(upgrade->listUpgradeItems.empty());
    MainUpgradeItem* atk = upgrade->listUpgradeItems.front().get();
    ASSERT_NE(atk->btnUpgrade.get(), nullptr);
    atk->btnUpgrade->gameObject().setName("BtnUpgradeFixture");
    auto data = DBHelper::GetGameData();
    data->gold = 1e6;
    DBHelper::SaveGameData(data, false);
    const int32_t level = atk->level;
    saveTutorials(
        R"([{"id":1,"tutorialId":40,"name_code":"Upgrade"}])",
        R"([{"id":1,"tutorialId":40,"scene":"SceneHome","action":"click","target_name":"BtnUpgradeFixture",
                       "data":{"pause_game":1,"position":"top"}},
                      {"id":2,"tutorialId":40,"scene":"SceneHome","action":"wait","data":{"time_wait":0}}])");
    ASSERT_TRUE(TutorialMgr::ShowTutorial("Upgrade"));
    run(0.3);
    ASSERT_EQ(shownStep(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the step pauses the fight";
    PopupTutorialMask::getInstance()->ClickButtonAction();
    EXPECT_EQ(atk->level, level + 1);
    // The wait step of 0 s goes on a frame after it shows; the close resumes the fight.
    run(0.1);
    EXPECT_TRUE(TutorialMgr::IsRunning());
    run(0.1);
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(atk->level, level + 1);
}

TEST_F(TutorialRunnerTest, TheTextBoxStandsClearOfALowTarget) {
    MainUpgradeController* upgrade = home->mainUpgradeController.get();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_FALSE(upgrade->listUpgradeItems.empty());
    engine::GameObject* button = &upgrade->listUpgradeItems.front()->btnUpgrade->gameObject();
    button->setName("BtnLowFixture");
    saveTutorials(
        R"([{"id":1,"tutorialId":41,"name_code":"LowTarget"}])",
        R"([{"id":1,"tutorialId":41,"scene":"SceneHome","action":"speak","target_name":"BtnLowFixture",
                       "data":{"show_text":1,"btn_con":1}}])");
    ASSERT_TRUE(TutorialMgr::ShowTutorial("LowTarget"));
    run(0.5);
    ASSERT_EQ(shownStep(), 1);
    engine::GameObject* text = driver.find("TextHolder");
    ASSERT_NE(text, nullptr);
    const engine::ui::Rect target = engine::ui::rectOf(*button)->worldRect();
    EXPECT_GT(engine::ui::rectOf(*text)->worldRect().y, target.y + target.height)
        << "over a target in the lower half the text box stands above it";
    // The speaking hand is on the target it speaks of, pointing down at it from the box's side.
    engine::GameObject* hand = driver.find("DialogHand");
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->activeInHierarchy());
    const engine::ui::Rect pointer = engine::ui::rectOf(*hand)->worldRect();
    EXPECT_NEAR(pointer.center().x, target.center().x, 1.0f);
    EXPECT_NEAR(pointer.y, target.y + target.height, 1.0f) << "the hand stands on the target's top edge";
    EXPECT_LT(pointer.y + pointer.height, engine::ui::rectOf(*text)->worldRect().y) << "and under the box";
}

// A speak step, then a click on the start button: a tutorial of the home screen.
void saveStartTour() {
    saveTutorials(R"([{"id":1,"tutorialId":61,"name_code":"StartTour","trigger":"start_tour"}])",
                  R"([{"id":1,"tutorialId":61,"scene":"SceneHome","action":"speak","target_name":"",
                       "data":{"show_text":1,"btn_con":1}},
                      {"id":2,"tutorialId":61,"scene":"SceneHome","action":"click","target_name":"BtnStart",
                       "data":{"show_text":2,"position":"top"}}])");
}

TEST_F(TutorialRunnerTest, ATutorialTheGameEndedDuringStartsAgainAtTheNextHomeStartUntilItCloses) {
    saveStartTour();
    ASSERT_TRUE(TutorialMgr::ShowTutorial("starttour"));
    run(0.2);
    driver.clickAt({40.0f, 400.0f});
    run(0.2);
    ASSERT_EQ(TutorialMgr::ActionIndex(), 1);
    // The game ends on the last step: the save names the tutorial, which is not marked seen.
    storedProgress();
    EXPECT_EQ(TutorialMgr::InterruptedTutorial(), "StartTour");
    EXPECT_EQ(seen("StartTour"), 0);

    // The next start: a fresh runner over the same save file.
    auto restart = [&] {
        TutorialMgr::Reset();
        if (PopupTutorialMask* popup = mask()) popup->Hide();
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        run(2.0);
    };
    restart();
    ASSERT_TRUE(TutorialMgr::IsRunning()) << "the idle home screen starts it again";
    EXPECT_EQ(TutorialMgr::CurrentTutorial()->name_code, "StartTour");
    EXPECT_EQ(TutorialMgr::ActionIndex(), 0) << "from its first step";
    EXPECT_EQ(shownStep(), 1);
    EXPECT_EQ(sent("tutorial_start_61"), 2);

    // Played to its end, it is seen and not started again.
    driver.clickAt({40.0f, 400.0f});
    run(0.2);
    ASSERT_EQ(shownStep(), 2);
    engine::GameObject* start = driver.find("BtnStart");
    ASSERT_NE(start, nullptr);
    driver.clickAt(centreOf(*start));
    run(0.2);
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(seen("StartTour"), 1);
    storedProgress();
    EXPECT_EQ(TutorialMgr::InterruptedTutorial(), "");
    restart();
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(sent("tutorial_start_61"), 2);
}

TEST_F(TutorialRunnerTest, AnInterruptedTutorialOfAnotherSceneOrAlreadySeenIsNotStartedOnTheHomeScreen) {
    saveTutorials(R"([{"id":1,"tutorialId":62,"name_code":"FightTour"},
                      {"id":2,"tutorialId":63,"name_code":"SeenTour"}])",
                  R"([{"id":1,"tutorialId":62,"scene":"SceneGame","action":"speak","target_name":"",
                       "data":{"show_text":1}},
                      {"id":2,"tutorialId":63,"scene":"SceneHome","action":"speak","target_name":"",
                       "data":{"show_text":1}}])");
    UserData::SetDataString(TutorialMgr::kInterruptedKey, "FightTour");
    EXPECT_FALSE(TutorialMgr::ResumeInterrupted());
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(TutorialMgr::InterruptedTutorial(), "FightTour") << "it waits for its own scene";

    UserData::SetDataString(TutorialMgr::kInterruptedKey, "SeenTour");
    TutorialMgr::SetTutorialOpened("SeenTour");
    EXPECT_FALSE(TutorialMgr::ResumeInterrupted());
    EXPECT_EQ(TutorialMgr::InterruptedTutorial(), "") << "a seen one is forgotten";

    UserData::SetDataString(TutorialMgr::kInterruptedKey, "NoSuchTour");
    EXPECT_FALSE(TutorialMgr::ResumeInterrupted());
    EXPECT_EQ(TutorialMgr::InterruptedTutorial(), "");
    EXPECT_EQ(sent("tutorial_start_62") + sent("tutorial_start_63"), 0);
}

}  // namespace
