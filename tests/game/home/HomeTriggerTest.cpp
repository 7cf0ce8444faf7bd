// Covers the home trigger component: its shown-popup marks, the new-world mark, the once-a-day login check,
// the skin tutorial's gate and the new-world popup of the chosen story world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/BattleTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/HomeTrigger.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/SceneHome.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Each test starts from a loaded home scene and works on the trigger object which that scene owns.
// A test writes its starting state through UserData, DBHelper or GamePlayerPrefs, calls one
// trigger method, then reads back both the returned bool and the stored values. Both are needed
// because several calls here return false and still change a mark or a property.
class HomeTriggerTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        SceneHome* home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        trigger = home->homeTrigger.get();
        ASSERT_NE(trigger, nullptr);
    }
    HomeTrigger* trigger = nullptr;
};

TEST_F(HomeTriggerTest, MarksAndTheNewWorldMark) {
    EXPECT_FALSE(trigger->HasShowPopup("home_notice"));
    trigger->SetPopupShow("home_notice", true);
    EXPECT_TRUE(trigger->HasShowPopup("home_notice"));
    // Reset has to drop a mark that was set by hand, so the new-world steps below start with none.
    trigger->Reset();
    EXPECT_FALSE(trigger->HasShowPopup("home_notice"));

    EXPECT_FALSE(trigger->TriggerHomeScene(nullptr, "SceneHome"));
    EXPECT_FALSE(trigger->HasShowPopup("unlock_new_world")) << "no new world due";
    GamePlayerPrefs::SetInt("pref_unlock_new_world", 1);
    // The return stays false although this call sets the mark, so only HasShowPopup tells the two
    // calls apart.
    EXPECT_FALSE(trigger->TriggerHomeScene(nullptr, "SceneHome"));
    EXPECT_TRUE(trigger->HasShowPopup("unlock_new_world"));
}

TEST_F(HomeTriggerTest, TheLoginCheckRunsOncePerDay) {
    UserData::SetDataInt("Login_rc", 1);
    EXPECT_FALSE(trigger->DailyLoginCheck());
    EXPECT_EQ(DBHelper::GetUserProperty("Login", ""), "1");
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("Login"));
    // The first check moves the reset time to the next day, and that stored date is what makes a
    // second check on the same day do nothing.
    EXPECT_EQ(DBHelper::GetGameData()->daily_reset_time.Date(), HomeTrigger::GetNextDay().Date());
    EXPECT_EQ(HomeTrigger::GetNextDay(), engine::Clock::Now().Date().AddDays(1));

    DBHelper::SetUserProperty("Login", "0");
    // The counter gets the same value 1 as before, so an unchanged "0" can only come from the day
    // already being checked.
    UserData::SetDataInt("Login_rc", 1);
    EXPECT_FALSE(trigger->DailyLoginCheck());
    EXPECT_EQ(DBHelper::GetUserProperty("Login", ""), "0") << "the same day changes nothing";
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("Login"));
}

TEST_F(HomeTriggerTest, TheSkinTutorialWaitsForTheEquipmentTutorialAndASkin) {
    EXPECT_FALSE(trigger->TriggerTutSkin("SceneHome"));
    EXPECT_EQ(DBHelper::GetUserProperty("show_skin_button", ""), "");
    UserData::SetDataInt("tut_Equipment", 1);
    EXPECT_FALSE(trigger->TriggerTutSkin("SceneHome")) << "no skin got yet";
    EXPECT_EQ(DBHelper::GetUserProperty("show_skin_button", ""), "");
    DBHelper::SetUserProperty("got_reward_skin", "1");
    // The button property is written even though no tutorial starts: the call returns false, yet
    // "show_skin_button" turns to "1".
    EXPECT_FALSE(trigger->TriggerTutSkin("SceneHome")) << "no skin tutorial configured";
    EXPECT_EQ(DBHelper::GetUserProperty("show_skin_button", ""), "1");
}

TEST_F(HomeTriggerTest, TheNewWorldPopupShowsForAStoryWorldAndItsCloseClearsTheMark) {
    auto story = std::make_shared<DBWorldConfig>();
    story->id = 1;
    story->index = 1;
    story->type = "story";
    DBHelper::SaveConfigs<DBWorldConfig>(RecordList<DBWorldConfig>{story});
    // The current world must match the id of the saved record, here 1, for the popup to have a
    // story world to show.
    UserData::SaveCurWorldID(1);
    GamePlayerPrefs::SetInt("pref_unlock_new_world", 1);
    trigger->SetPopupShow("unlock_new_world", true);
    trigger->CheckShowUnlockNewWorld();
    // Showing the popup already uses up the preference, while the mark stays until the popup is
    // closed.
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_unlock_new_world", 0), 0);
    PopupUnlockWorld* popup = PopupUnlockWorld::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->Hide();
    // The close needs frames to finish, so the mark is read only after half a second of them.
    run(0.5);
    EXPECT_FALSE(trigger->HasShowPopup("unlock_new_world"));
}

}  // namespace
