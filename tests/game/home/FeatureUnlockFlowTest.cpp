// Covers the home screen's unlock pass (tutorial-less features at once, at most one tutorial start 0.5 s of
// real time later and only while home is idle) and the popups that open by themselves: the 7-day login
// calendar on its days 1 to 7, then the one-time welcome popup that hides after 5 s of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/records/TutorialTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupWelcome.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/Toast.h"

namespace {

using GF = GameFeature;

// The helpers prepare what an unlock pass reads: the tutorial table, which decides whether a
// feature unlocks at once or through a tutorial, and the quest index, which decides what has been
// earned. Tests then call the home screen's checks directly and move the clock with run() in steps
// that end just before and just after a delay. Unlock flags and day counts live in the player's
// data, so the tests that loop over such cases make a new guest for each one.
class FeatureUnlockFlowTest : public hometest::HomeLoadedFixture {
protected:
    // Introduction tutorials for these features, nothing else.
    static void tutorialsFor(const std::vector<GF>& features) {
        RecordList<DBTutorial> rows;
        int32_t id = 0;
        for (const GF feature : features) {
            auto row = std::make_shared<DBTutorial>();
            // The counter is raised first and then given to both fields, so two features get the
            // ids 1 and 2, in the order of the list.
            row->id = row->tutorialId = ++id;
            row->name_code = EnumToString(feature);
            // Joins the trigger to the feature by its enum name, for example
            // "unlock_feature_SummonSkill"; a feature without such a row counts as tutorial-less.
            row->trigger = "unlock_feature_" + EnumToString(feature);
            rows.push_back(row);
        }
        DBHelper::SaveConfigs<DBTutorial>(rows);
    }
    // Quest 36 reached: Shop, SummonPet and SummonSkill are earned, in that list order.
    static void reachQuest36() {
        auto game = DBHelper::GetGameData();
        // 36 is the highest of the quests that the requirement toasts name for the three features:
        // 12 for Shop, 25 for SummonSkill and 36 for SummonPet.
        game->data->quest_queue->current_quest_index = 36;
        DBHelper::SaveGameData(game, false);
    }
    static bool unlocked(GF feature) { return GameFeaturesUtils::IsUnlockedFeature(feature); }
};

// Each case takes a new guest through one pass and looks three times: right after the pass, 0.4 s
// later when the tutorial must still be waiting, and at 0.6 s when it must have started or been
// dropped.
TEST_F(FeatureUnlockFlowTest, APassUnlocksTutorialLessFeaturesAtOnceAndStartsOneTutorialLaterWhileIdle) {
    struct Case {
        const char* name;
        std::vector<GF> tutorials;
        bool petScreenOpen;
        bool popupOpensMeanwhile;
        bool pausedMeanwhile;
        // atOnce is checked directly after the pass; later must still be locked at 0.4 s and
        // unlocked at 0.6 s; stayLocked is checked at the end.
        std::vector<GF> atOnce, later, stayLocked;
    };
    // In the last case both summons have a tutorial. SummonPet comes first in the earned list and
    // takes the single start, so SummonSkill stays locked for this pass.
    const Case cases[] = {
        {"one tutorial",
         {GF::SummonSkill},
         false,
         false,
         false,
         {GF::Shop, GF::SummonPet},
         {GF::SummonSkill},
         {}},
        {"real time runs while paused",
         {GF::SummonSkill},
         false,
         false,
         true,
         {GF::Shop, GF::SummonPet},
         {GF::SummonSkill},
         {}},
        {"a popup opened meanwhile",
         {GF::SummonSkill},
         false,
         true,
         false,
         {GF::Shop, GF::SummonPet},
         {},
         {GF::SummonSkill}},
        {"pet screen open",
         {GF::SummonSkill},
         true,
         false,
         false,
         {GF::Shop, GF::SummonPet},
         {},
         {GF::SummonSkill}},
        {"two tutorials",
         {GF::SummonPet, GF::SummonSkill},
         false,
         false,
         false,
         {GF::Shop},
         {GF::SummonPet},
         {GF::SummonSkill}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocks are stored with the player, so without a new guest the second case would start
        // with Shop already open.
        gameData = makeGuest();
        tutorialsFor(c.tutorials);
        reachQuest36();
        // The expectations of the table rest on this order, so it is checked before the pass and a
        // changed feature list fails here instead of in a confusing place below.
        const std::vector<GF> earned = GameFeaturesUtils::GetListNewFeatureUnlock();
        ASSERT_LT(std::find(earned.begin(), earned.end(), GF::Shop),
                  std::find(earned.begin(), earned.end(), GF::SummonPet));
        ASSERT_LT(std::find(earned.begin(), earned.end(), GF::SummonPet),
                  std::find(earned.begin(), earned.end(), GF::SummonSkill));
        // A feature that is not found sits at end(), so a missing SummonSkill would still pass the
        // comparison above. With this line the chain proves that all three are in the list.
        ASSERT_NE(std::find(earned.begin(), earned.end(), GF::SummonSkill), earned.end());
        if (c.petScreenOpen) home->OnClickPet();
        // The open pet screen is what makes home busy in that case; in the others home has to be
        // idle before the pass, or the tutorial would have no chance to start.
        ASSERT_EQ(home->CanShowTut(), !c.petScreenOpen);

        home->CheckNewFeaturesUnlock();
        for (const GF feature : c.atOnce)
            EXPECT_TRUE(unlocked(feature)) << EnumToString(feature);
        for (const GF feature : c.later)
            EXPECT_FALSE(unlocked(feature)) << EnumToString(feature);
        // These three are not in the table. They follow from Shop, which each case unlocks at once
        // and whose first unlock opens them.
        EXPECT_TRUE(unlocked(GF::Summon) && unlocked(GF::SummonGear) && unlocked(GF::Loadout));

        // Opened after the pass has picked its tutorial but before the 0.5 s are over, so the idle
        // check has to be made again when the tutorial is due.
        if (c.popupOpensMeanwhile) PopupMailBox::getInstance()->Show();
        if (c.pausedMeanwhile) engine::Time::setTimeScale(0.0f);
        run(0.4);
        for (const GF feature : c.later)
            EXPECT_FALSE(unlocked(feature)) << EnumToString(feature);
        // Brings the total to 0.6 s, past the 0.5 s delay. In the paused case the time scale is
        // still 0 here, so the start cannot depend on game time.
        run(0.2);
        engine::Time::setTimeScale(1.0f);
        for (const GF feature : c.later)
            EXPECT_TRUE(unlocked(feature)) << EnumToString(feature);
        for (const GF feature : c.stayLocked)
            EXPECT_FALSE(unlocked(feature)) << EnumToString(feature);

        // Only one case opens this popup, so the lookup may find nothing. Popup and sub screen are
        // both cleared, since either would make home busy in the next case.
        if (PopupMailBox* mail = PopupMailBox::Instance()) mail->RemovePopup();
        home->OnChangeHomeTab(HomeSubScreen::None);
        // Longer than the tutorial delay, so a start that is still waiting comes due before the
        // next guest is made.
        run(1.0);
    }
}

TEST_F(FeatureUnlockFlowTest, TheSevenDayLoginOpensByItselfOnItsDaysOneToSevenWhileTheRewardIsUnclaimed) {
    struct Case {
        const char* name;
        bool unlockedFeature;
        int32_t countedDays;  // before today's check, which counts one more
        // 0 means that no day has been claimed; otherwise the reward of that day is marked as
        // taken.
        int32_t claimedDay;
        bool opens;
    };
    // The day that decides is countedDays plus one: 6 becomes day 7 and still opens, 7 becomes day
    // 8 and does not. In the last row 2 becomes day 3, whose reward is already claimed.
    const Case cases[] = {
        {"locked", false, 0, 0, false}, {"day 1", true, 0, 0, true},          {"day 7", true, 6, 0, true},
        {"day 8", true, 7, 0, false},   {"day 3 claimed", true, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameData = makeGuest();
        auto game = DBHelper::GetGameData();
        game->data->login_7_days_total_day = c.countedDays;
        if (c.claimedDay > 0) game->data->SetLogin7DaysReward(c.claimedDay, true);
        DBHelper::SaveGameData(game, false);
        UserData::SetDataString("login_7_days_reward_last_time", "");
        if (c.unlockedFeature) GameFeaturesUtils::SetUnlockFeature(GF::Login7Day);

        home->CheckForceShowPopup();
        PopupLogin7Days* popup = PopupLogin7Days::Instance();
        // A popup that was never created and one that exists but is hidden both count as not
        // opened.
        EXPECT_EQ(popup != nullptr && popup->gameObject().activeSelf(), c.opens);
        // For the locked case nothing is asserted about the day count, only that no calendar
        // opens.
        if (c.unlockedFeature) {
            EXPECT_EQ(DBHelper::GetGameData()->data->login_7_days_total_day, c.countedDays + 1);
        }
        // A second check on the same day counts no further day.
        if (popup != nullptr) popup->RemovePopup();
        home->CheckForceShowPopup();
        if (c.unlockedFeature) {
            EXPECT_EQ(DBHelper::GetGameData()->data->login_7_days_total_day, c.countedDays + 1);
        }
        if (PopupLogin7Days* again = PopupLogin7Days::Instance()) again->RemovePopup();
    }
    EXPECT_EQ(PopupWelcome::Instance(), nullptr) << "a removed calendar was never closed: no welcome follows";
}

// Follows one chain: the check opens the calendar, closing the calendar brings up the welcome, and
// the welcome closes itself. The popup count goes 1, 1, 0 along the way.
TEST_F(FeatureUnlockFlowTest, AfterTheLoginCalendarHidesTheWelcomeShowsOnceAndHidesAfterFiveGameSeconds) {
    GameFeaturesUtils::SetUnlockFeature(GF::Login7Day);
    home->CheckForceShowPopup();
    PopupLogin7Days* login = PopupLogin7Days::Instance();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 1);
    EXPECT_EQ(PopupWelcome::Instance(), nullptr);

    // Closed with Hide() and not with RemovePopup(): the welcome follows only a calendar that was
    // really closed.
    login->Hide();
    run(0.5);  // the calendar's hide animation, in real time
    PopupWelcome* welcome = PopupWelcome::Instance();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->gameObject().activeSelf());
    EXPECT_EQ(welcome->txtTitle->text(), "Vexbolt Siege");
    EXPECT_EQ(welcome->txtDesc->text(), "Thank you for downloading Vexbolt Siege! Enjoy!");
    // The mark is already stored while the welcome is still on screen, so it does not depend on
    // the popup running its full time.
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_show_welcome", 0), 1);
    // Still 1, because the calendar has been counted out and the welcome counted in; 2 would mean
    // that the calendar's close was lost.
    EXPECT_EQ(home->GetPopupCount(), 1);

    // Game time: a paused game keeps it on screen.
    engine::Time::setTimeScale(0.0f);
    run(6.0);
    EXPECT_TRUE(welcome->gameObject().activeSelf());
    engine::Time::setTimeScale(1.0f);
    // The 0.1 s margin covers the game time that passed between the welcome's appearance and the
    // end of the 0.5 s run above.
    run(5.0 - 0.1);
    EXPECT_TRUE(welcome->gameObject().activeSelf());
    // 4.9 s plus 0.7 s is 5.6 s, which leaves room after the 5 s for the popup to finish hiding.
    run(0.7);
    EXPECT_FALSE(welcome->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 0);

    // Asks for the welcome directly, so only the stored mark can hold it back. The hidden popup
    // object is still there to be checked.
    home->ShowWelcome();
    EXPECT_FALSE(welcome->gameObject().activeSelf()) << "once per installation";
}

TEST_F(FeatureUnlockFlowTest, OnlyTheThirdToSixthSkillAndThirdToFifthPetSlotsTellTheirUnlock) {
    struct Case {
        GF feature;
        // Null means that this feature must not bring up a toast.
        const char* toast;
    };
    // Takes the first and last slot of each range (Skill3 and Skill6, Pet3 and Pet5), the slot
    // just below it (Skill2, Pet2) and a feature that is no slot at all.
    const Case cases[] = {{GF::Skill2, nullptr},
                          {GF::Skill3, "A skill slot has been unlocked!"},
                          {GF::Skill6, "A skill slot has been unlocked!"},
                          {GF::Pet2, nullptr},
                          {GF::Pet3, "A pet slot has been unlocked!"},
                          {GF::Pet5, "A pet slot has been unlocked!"},
                          {GF::Shop, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.feature));
        // Called directly, without unlocking the feature, so a toast seen here cannot come from an
        // unlock pass.
        home->CheckNotiUnlockNotiMessenge(c.feature);
        run(0.1);
        Toast* toast = Toast::getInstance();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->IsShowing(), c.toast != nullptr);
        if (c.toast != nullptr) {
            EXPECT_EQ(toast->txt->text(), c.toast);
        }
        // Pet2 expects no toast and comes right after Skill6, which shows one; without this line
        // the old toast would fail that row.
        toast->forceHideToast();
    }
}

}  // namespace
