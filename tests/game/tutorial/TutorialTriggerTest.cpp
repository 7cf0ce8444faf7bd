// Covers the trigger strings over the headless home screen: matching ignores letter case, a seen tutorial
// is not started again, the feature triggers unlock their feature whatever follows, the mission family
// builds its strings from the mission's world and does nothing without one, the pending strings fire once,
// and the graveyard tutorial's close opens the graveyard guide 2 s of game time later while the graveyard
// popup still shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/modes/RoomModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/tutorial/TutorialTrigger.h"

namespace {

using tutorialtest::saveTutorials;

class TutorialTriggerTest : public tutorialtest::TutorialFixture {
protected:
    void TearDown() override {
        TutorialTrigger::pending_home_trigger.clear();
        TutorialTrigger::pending_mission_scene_trigger.clear();
        TutorialFixture::TearDown();
    }

    // One tutorial of one speak step, named `name_code`, started by `trigger`.
    static void saveTutorial(const std::string& name_code, const std::string& trigger) {
        saveTutorials(
            R"([{"id":1,"tutorialId":60,"name_code":")" + name_code + R"(","trigger":")" + trigger + R"("}])",
            R"([{"id":1,"tutorialId":60,"scene":"SceneHome","action":"speak","target_name":"",
                           "data":{"show_text":1}}])");
    }
    static std::string running() {
        const auto& tutorial = TutorialMgr::CurrentTutorial();
        return tutorial ? tutorial->name_code.value_or("") : std::string();
    }
};

TEST_F(TutorialTriggerTest, TriggerStringsStartTheirTutorialOnce) {
    const MainChapterModel mission(3, 2);
    struct Case {
        const char* what;
        std::string trigger;  // the tutorial's trigger column
        std::function<bool()> fire;
    };
    const Case cases[] = {
        {"letter case is ignored", "fixture_Trigger",
         [] { return TutorialTrigger::Trigger("FIXTURE_trigger"); }},
        {"feature", "unlock_feature_Mastery",
         [] { return TutorialTrigger::TriggerGameFeatureTut(GameFeature::Mastery); }},
        {"meet boss", "meet_boss_orc5_3", [&] { return TutorialTrigger::TriggerMeetBoss("orc5", &mission); }},
        {"end mission", "end_mission_3", [&] { return TutorialTrigger::TriggerEndMission(&mission); }},
        {"kill boss", "kill_orc5_3", [&] { return TutorialTrigger::TriggerKillBoss("orc5", &mission); }},
        {"zone", "zone_b_3", [&] { return TutorialTrigger::TriggerZone("b", &mission); }},
        {"scene to home", "SceneEquipment_to_home_7",
         [] { return TutorialTrigger::TriggerSceneToHome("SceneEquipment", 7); }},
        {"research", "unlock_feature_Research", [] { return TutorialTrigger::TriggerTutResearch(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialMgr::Reset();
        UserData::SetDataInt("tut_Fixture", 0);
        saveTutorial("Fixture", c.trigger);
        EXPECT_FALSE(TutorialTrigger::IsTutorialOpened(c.trigger));
        EXPECT_TRUE(c.fire());
        EXPECT_EQ(running(), "Fixture");
        TutorialMgr::Skip();
        EXPECT_EQ(seen("Fixture"), 1);
        EXPECT_TRUE(TutorialTrigger::IsTutorialOpened(c.trigger));

        // Seen: false, and nothing starts or is sent.
        sentanalytics::Clear();
        EXPECT_FALSE(c.fire());
        EXPECT_FALSE(TutorialMgr::IsRunning());
        EXPECT_EQ(sent("tutorial_start_60"), 0);
        EXPECT_EQ(seen("Fixture"), 1);
    }
    EXPECT_FALSE(TutorialTrigger::IsTutorialOpened("no_such_trigger"));
}

TEST_F(TutorialTriggerTest, FeatureTriggersUnlockTheirFeatureWhateverFollows) {
    // Absent tutorial.
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery));
    EXPECT_FALSE(TutorialTrigger::TriggerGameFeatureTut(GameFeature::Mastery));
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery));
    // Mastery's and that of the quick mining, which unlocks with it.
    EXPECT_EQ(sent("feature_unlock"), 2);

    // Seen tutorial.
    saveTutorial("Research", "unlock_feature_Research");
    UserData::SetDataInt("tut_Research", 1);
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research));
    EXPECT_FALSE(TutorialTrigger::TriggerTutResearch());
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research));
    EXPECT_FALSE(TutorialMgr::IsRunning());

    // The first enemy killed unlocks the main upgrade.
    EXPECT_FALSE(TutorialTrigger::TriggerFirstEnemyDie());
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::MainUpgrade));
}

TEST_F(TutorialTriggerTest, WithoutAMissionOrASceneNameNothingIsLookedUp) {
    const engine::log::TestModeLog testModeLog;
    const engine::log::Capture capture;
    saveTutorial("Fixture", "start_mission_0");
    EXPECT_FALSE(TutorialTrigger::TriggerStartMission(nullptr));
    EXPECT_FALSE(TutorialTrigger::TriggerActionOnMission("start_mission", nullptr));
    EXPECT_FALSE(TutorialTrigger::TriggerMeetBoss("orc5", nullptr));
    EXPECT_FALSE(TutorialTrigger::TriggerSceneToHome("", 3));
    EXPECT_FALSE(TutorialMgr::IsRunning());
    EXPECT_EQ(capture.count("Trigger tut"), 0u) << "no trigger string was looked up";
    EXPECT_TRUE(TutorialTrigger::Trigger("start_mission_0"));
    EXPECT_EQ(capture.count("Trigger tut"), 1u);
}

TEST_F(TutorialTriggerTest, PendingTriggersFireOnceAndAreClearedFirst) {
    saveTutorial("Fixture", "waiting_for_home");
    EXPECT_FALSE(TutorialTrigger::TriggerHome()) << "nothing pending";
    TutorialTrigger::pending_home_trigger = "Waiting_For_Home";
    EXPECT_TRUE(TutorialTrigger::TriggerHome());
    EXPECT_TRUE(TutorialTrigger::pending_home_trigger.empty());
    EXPECT_EQ(running(), "Fixture");
    TutorialMgr::Skip();

    TutorialTrigger::pending_mission_scene_trigger = "waiting_for_home";
    EXPECT_FALSE(TutorialTrigger::TriggerMissionScene()) << "seen by now";
    EXPECT_TRUE(TutorialTrigger::pending_mission_scene_trigger.empty());
}

// The graveyard popup and its guide as the castle screens would answer them.
engine::Handle<engine::GameObject> fakeGraveyard;
int guideShows = 0;

class GraveyardGuideTest : public TutorialTriggerTest {
protected:
    void SetUp() override {
        TutorialTriggerTest::SetUp();
        fakeGraveyard = engine::GameObject::create("PopupCastleGraveyard");
        guideShows = 0;
        // The popup's own answers come back after the test, for the tests that run after it.
        shippedPopupObject_ = TutorialScreenCalls::GraveyardPopupObject.install([] { return fakeGraveyard; });
        shippedGuideShows_ = TutorialScreenCalls::GraveyardGuideShows.install([] { ++guideShows; });
        saveTutorial("Graveyard", "unlock_feature_Graveyard");
    }
    void TearDown() override {
        TutorialScreenCalls::GraveyardPopupObject.install(shippedPopupObject_);
        TutorialScreenCalls::GraveyardGuideShows.install(shippedGuideShows_);
        fakeGraveyard.reset();
        TutorialTriggerTest::TearDown();
    }

private:
    decltype(TutorialScreenCalls::GraveyardPopupObject)::Answer shippedPopupObject_ = nullptr;
    decltype(TutorialScreenCalls::GraveyardGuideShows)::Answer shippedGuideShows_ = nullptr;
};

TEST_F(GraveyardGuideTest, TheGuideShowsTwoSecondsOfGameTimeAfterTheCloseWhileThePopupShows) {
    ASSERT_TRUE(TutorialTrigger::TriggerGameFeatureTut(GameFeature::Graveyard));
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Graveyard));
    TutorialMgr::NextAction();  // its one step done: the tutorial closes
    ASSERT_FALSE(TutorialMgr::IsRunning());

    // Game time stopped: the wait does not run out.
    engine::Time::setTimeScale(0.0f);
    run(3.0);
    EXPECT_EQ(guideShows, 0);
    engine::Time::setTimeScale(1.0f);
    run(1.9);
    EXPECT_EQ(guideShows, 0);
    run(0.2);
    EXPECT_EQ(guideShows, 1);
    run(3.0);
    EXPECT_EQ(guideShows, 1);
}

TEST_F(GraveyardGuideTest, APopupClosedMeanwhileGetsNoGuide) {
    ASSERT_TRUE(TutorialTrigger::Trigger("unlock_feature_graveyard"));
    TutorialMgr::NextAction();
    run(1.0);
    fakeGraveyard->setActive(false);
    run(1.5);
    EXPECT_EQ(guideShows, 0);

    // Another tutorial's close leaves its callbacks alone: nothing is scheduled for it.
    UserData::SetDataInt("tut_Graveyard", 0);
    fakeGraveyard->setActive(true);
    saveTutorial("Castle", "open_castle");
    ASSERT_TRUE(TutorialTrigger::Trigger("open_castle"));
    TutorialMgr::NextAction();
    run(2.5);
    EXPECT_EQ(guideShows, 0);
}

}  // namespace
