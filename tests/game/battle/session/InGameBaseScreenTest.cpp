// Covers the scene root's screen side: the black splash fading in (loading indicator shown meanwhile) and
// out in real time, also while the battle is paused; the dungeon start's fade; the quest-line widget
// shared with the home screen; and the "last_chapter" report.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameManager.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/screens/quests/UIQuestQueue.h"
#include "game/services/SentAnalytics.h"

namespace {

// Adds nothing to the home scene fixture; it only gives these tests a suite name of their own.
class InGameBaseScreenTest : public hometest::HomeSceneFixture {};

TEST_F(InGameBaseScreenTest, TheHomeSceneLinksTheSplashTheIndicatorAndTheQuestWidget) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->m_BlackSplash.get(), nullptr);
    ASSERT_NE(root->m_LoadingAnim.get(), nullptr);
    UIQuestQueue* quests = SceneHome::Instance()->uiQuestQueue.get();
    ASSERT_NE(quests, nullptr);
    // No quest rows: the widget holds none, and the fight reads the record's index instead.
    EXPECT_EQ(quests->CurrentQuestIndex(), 0);
    EXPECT_FALSE(quests->IsShown()) << "a missing row hides the widget";
    // The fallback of -1 is returned when nothing has hooked the call, which keeps a missing link
    // apart from a real index of 0.
    EXPECT_EQ(FightCalls::QuestLineIndex.callOr(-1),
              DBHelper::GetGameData()->data->quest_queue->current_quest_index);
    FightCalls::QuestLineShows.callIfAny(false);
    EXPECT_FALSE(quests->gameObject().activeSelf()) << "the fight reaches the home screen's quest widget";
    FightCalls::QuestLineShows.callIfAny(true);
    EXPECT_TRUE(quests->gameObject().activeSelf());
    EXPECT_FALSE(root->m_BlackSplash->raycastTarget())
        << "a clear splash must not take the home screen's taps";
    EXPECT_FALSE(root->m_LoadingAnim->activeSelf());
}

TEST_F(InGameBaseScreenTest, TheFadesRunInRealTimeWhileTheBattleIsPaused) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    engine::ui::Image* splash = root->m_BlackSplash.get();
    // Pausing sets the time scale to 0, so a fade driven by game time would never move in this
    // test.
    InGameManager::PauseGame();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    root->DoFadeInBlackSplash(0.5f);
    EXPECT_TRUE(root->m_LoadingAnim->activeSelf());
    EXPECT_FLOAT_EQ(splash->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(splash->color().r, 0.0f);
    // This is just past the middle of the half-second fade. The bounds are wide, so the test does
    // not fix the exact curve.
    run(0.26);
    EXPECT_GT(splash->alpha(), 0.2f);
    EXPECT_LT(splash->alpha(), 1.0f);
    EXPECT_TRUE(root->m_LoadingAnim->activeSelf());
    // Together with the 0.26 seconds above this makes 0.56, just beyond the fade's 0.5.
    run(0.3);
    EXPECT_FLOAT_EQ(splash->alpha(), 1.0f);
    EXPECT_FALSE(root->m_LoadingAnim->activeSelf()) << "hidden when the fade completes";

    // The fade-out starts from full black, so the screen does not jump when it follows a finished
    // fade-in.
    root->DoBlackSplash();
    EXPECT_FLOAT_EQ(splash->alpha(), 1.0f);
    run(0.5);
    EXPECT_GT(splash->alpha(), 0.0f);
    EXPECT_LT(splash->alpha(), 1.0f);
    // The two runs add up to 1.06 seconds, by which time the splash must be fully clear.
    run(0.56);
    EXPECT_FLOAT_EQ(splash->alpha(), 0.0f);
}

TEST_F(InGameBaseScreenTest, WithoutASplashTheFadeInOnlyShowsTheIndicator) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    // Both fade calls have to cope with a missing splash image.
    root->m_BlackSplash = nullptr;
    root->DoFadeInBlackSplash(0.5f);
    root->DoBlackSplash();
    run(1.0);
    // The end of the fade is what hides the indicator. With no splash there is no fade to end, so
    // it is still showing after a full second, twice the requested time.
    EXPECT_TRUE(root->m_LoadingAnim->activeSelf());
}

TEST_F(InGameBaseScreenTest, ADungeonStartFadesTheScreenToBlackInHalfASecond) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    run(1.5);  // the fight start's own flash is over
    root->StartBattleDungeon(GameMode::StoryMode, 1, {});
    // The fade begins from clear, so nothing is black yet right after the call.
    EXPECT_FLOAT_EQ(root->m_BlackSplash->alpha(), 0.0f);
    run(0.52);
    EXPECT_FLOAT_EQ(root->m_BlackSplash->alpha(), 1.0f);
}

TEST_F(InGameBaseScreenTest, TheLastChapterReportJoinsItsEightValues) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    // The numbers all differ, so two swapped arguments would change the joined text.
    root->TrackLastChapterRun(1, 2, 3, 4, "Knight", 7, 9, "lose");
    EXPECT_EQ(sentanalytics::Property("last_chapter"), "1 | 2 | 3 | 4 | Knight | 7 | 9 | lose");
}

}  // namespace
