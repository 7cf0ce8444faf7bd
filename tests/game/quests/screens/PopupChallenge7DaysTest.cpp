// Covers the beginner challenge popup on a scripted server clock: the day tabs and their locks, the points
// text and bar, the time left, the quest rows sorted by progress and reused across days, receive-all, the
// milestones' claim, and that every close destroys it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/time/DateTime.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/ChallengeQuestRows.h"
#include "game/quests/screens/QuestScreenFixture.h"
#include "game/screens/quests/PopupChallenge7Days.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/Toast.h"

namespace {

using questscreens::rewardOf;
using DayStatus = ChallengeDayTab::ChallengeDayStatus;

// The defaults of 10 rubies and 5 tokens are what the claim test counts on. The row's c_uid is the
// id as text, so quest 9 is looked up as "9".
std::shared_ptr<DBChallengePeriod> challengeQuest(int32_t id, int32_t day, const char* type, int32_t goal,
                                                  int32_t ruby = 10, int32_t token = 5) {
    auto row = challengerows::questRow(id, day, type, goal);
    row->rewards =
        std::vector<ItemRewardDataConfig>{rewardOf("ruby", ruby), rewardOf("challenge_token", token)};
    return row;
}

// A milestone that is reached at the given number of tokens and pays rubies only.
std::shared_ptr<DBChallengePeriodReward> challengeChest(int32_t index, int32_t goal, int32_t ruby) {
    auto row = std::make_shared<DBChallengePeriodReward>();
    row->id = index;
    row->index = index;
    row->token_goal = goal;
    row->rewards = std::vector<ItemRewardDataConfig>{rewardOf("ruby", ruby)};
    return row;
}

// The popup is opened on a challenge that began two days earlier, so the current day is 3: days 1
// and 2 are open and days 4 to 7 are locked. Tests put points and tokens straight into the saved
// challenge, either before open() builds the popup or followed by UpdateUI(). From there they
// press tabs and buttons and read the rows, the milestones and the player's rubies.
class PopupChallenge7DaysTest : public questscreens::QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // The numbers per day matter: five quests on day 1 and three on day 2 make rows spare when
        // the day changes, and day 3 has just the login, which is complete as soon as the popup is
        // open.
        DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{
            challengeQuest(1, 1, "SUMMON_GEAR", 2), challengeQuest(2, 1, "SUMMON_PET", 2),
            challengeQuest(3, 1, "WATCH_ADS", 2), challengeQuest(4, 1, "CLEAR_BOSS_RAID", 2),
            challengeQuest(5, 1, "CLEAR_GOLD_RUSH", 2), challengeQuest(6, 2, "SUMMON_SKILL", 4),
            challengeQuest(7, 2, "RECEIVE_FAVOUR", 1), challengeQuest(8, 2, "ENHANCE_ATK", 3),
            challengeQuest(9, 3, "LOGIN", 1)});
        DBHelper::SaveConfigs(
            RecordList<DBChallengePeriodReward>{challengeChest(1, 20, 30), challengeChest(2, 50, 60)});
        gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
        // The clock is synchronised with the server (the test's clock); the challenge started two days ago.
        MyTimeManager* time = MyTimeManager::getInstance();
        // With the time marked as synchronised and no difference to add, the server time is the
        // test's own clock, so advancing that clock moves the challenge too.
        time->m_IsSyncTimeWithServer = true;
        time->m_DeltaTime = engine::TimeSpan();
        time->m_ServerTime = MyTimeManager::GetTimeNow().second;
        // Two full days ago makes today day 3, as the starting day is day 1.
        challenge().active_time = MyTimeManager::GetTimeNow().second.AddDays(-2);
        DBHelper::SaveGameData(gameData, true);
    }
    void TearDown() override {
        if (PopupChallenge7Days* live = PopupChallenge7Days::Instance()) live->ReleaseInstance();
        // A claim can bring up the chest popup, so it is released too and does not reach the next
        // test.
        if (PopupChestOpen2* live = PopupChestOpen2::Instance()) live->ReleaseInstance();
        QuestScreenTest::TearDown();
    }

    // A reference into the live save: writing through it changes what the popup reads, but does
    // not repaint a popup that is already open.
    static Challenge7Days& challenge() { return *DBHelper::GetGameData()->data->challenge_7days; }
    PopupChallenge7Days& open() {
        PopupChallenge7Days* popup = PopupChallenge7Days::getInstance();
        // Throws because a function that returns a reference cannot use the framework's fatal
        // assertions, which need a void return.
        if (popup == nullptr) throw std::logic_error("no challenge popup");
        popup->Show();
        run(0.1);
        return *popup;
    }
    // Lists the quests in the order of the holder's children, which is the order on screen. Hidden
    // rows are passed over, so spare rows from a longer day do not appear.
    static std::vector<std::string> shownQuests(const PopupChallenge7Days& popup) {
        std::vector<std::string> uids;
        for (engine::Transform* child : popup.challengeQuestHolder->transform().children())
            if (auto* row = child->gameObject().getComponent<ChallengeQuestItem>();
                row != nullptr && child->gameObject().activeSelf())
                uids.push_back(row->quest.c_uid.value_or(""));
        return uids;
    }
    // Days count from 1 and the tabs from 0; the day must lie between 1 and 7.
    static bool selected(const PopupChallenge7Days& popup, int32_t day) {
        return popup.listDayTabs[static_cast<size_t>(day - 1)]->tabSelected->activeSelf();
    }
    // Moves the clock on so that `minutes` (and a half) are left of the challenge.
    void leave(double minutes) {
        clock->advance(
            engine::TimeSpan::FromMinutes(DBHelper::GetChallengeTimeRemainInMinutes() - minutes - 0.5));
    }
};

// The last five tabs show three states: day 4 is locked, day 3 has something to claim, and day 2
// still has quests to do.
TEST_F(PopupChallenge7DaysTest, OnDayThreeItsTabIsSelectedAndLaterDaysAreLocked) {
    PopupChallenge7Days& popup = open();
    EXPECT_EQ(popup.current_day_tab, 3);
    ASSERT_EQ(popup.listDayTabs.size(), 7u);
    for (int32_t day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(selected(popup, day), day == 3);
        EXPECT_EQ(popup.listDayTabs[static_cast<size_t>(day - 1)]->imgLock->activeSelf(), day > 3);
        EXPECT_EQ(popup.listDayTabs[static_cast<size_t>(day - 1)]->txtDay->text(),
                  "DAY " + std::to_string(day));
    }
    EXPECT_EQ(popup.listDayTabs[3]->m_DayStatus, DayStatus::Lock);
    EXPECT_EQ(popup.listDayTabs[2]->m_DayStatus, DayStatus::CanClaim) << "the day's login is complete";
    EXPECT_EQ(popup.listDayTabs[1]->m_DayStatus, DayStatus::RemainQuest);
    EXPECT_EQ(shownQuests(popup), std::vector<std::string>{"9"});

    popup.OnClickDayTab(5);
    EXPECT_EQ(popup.current_day_tab, 3) << "a locked day is not shown";
    EXPECT_EQ(Toast::getInstance()->txt->text(), "A new quest opens every day");
    // Numbers outside 1 to 7 have no tab and must leave the selection alone.
    popup.OnClickDayTab(0);
    popup.OnClickDayTab(8);
    EXPECT_EQ(popup.current_day_tab, 3);
}

// The text shows the real 75 of 70, while the bar stops at full.
TEST_F(PopupChallenge7DaysTest, PointsAboveSeventyFillTheBarAndTheTimeLeftShowsMinutesOrDays) {
    challenge().challenge_token = 75;
    PopupChallenge7Days& popup = open();
    EXPECT_EQ(popup.txtQuestCompleteToken->plainText(), "75/70");
    EXPECT_FLOAT_EQ(popup.challengeProgressBar->fillAmount(), 1.0f);
    const struct {
        double minutes;
        const char* ends;
    } cases[] = {{25.0, "25m"}, {2 * 1440 + 5 * 60 + 10, "2D 5h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends);
        leave(c.minutes);
        // Runs for a little over a second so that the time text is refreshed after the jump of the
        // clock.
        run(1.1);
        EXPECT_TRUE(popup.txtTimeRemain->text().ends_with(c.ends)) << popup.txtTimeRemain->text();
        EXPECT_TRUE(popup.txtTimeRemain->text().starts_with("Time remain: "));
    }
}

// Quest 5 is at 2 of 2 and quest 3 at 1 of 2, so they lead in that order; the other three have no
// progress and stay as listed. Going to day 2 needs three rows: all five are kept, and the last
// two are only hidden.
TEST_F(PopupChallenge7DaysTest, ADayOfThreeAfterADayOfFiveHidesTwoRowsAndReusesThem) {
    challenge().SetChallengePoint("3", 1);
    challenge().SetChallengePoint("5", 2);
    PopupChallenge7Days& popup = open();
    popup.OnClickDayTab(1);
    EXPECT_EQ(shownQuests(popup), (std::vector<std::string>{"5", "3", "1", "2", "4"}))
        << "by progress, equal progress in list order";
    ASSERT_EQ(popup.list_quest.size(), 5u);
    // A copy of the handles, so the comparison after returning to day 1 shows that the objects are
    // the same and not just equal in number.
    const std::vector<engine::Handle<ChallengeQuestItem>> rows = popup.list_quest;
    popup.OnClickDayTab(2);
    EXPECT_EQ(shownQuests(popup), (std::vector<std::string>{"6", "7", "8"}));
    ASSERT_EQ(popup.list_quest.size(), 5u);
    const auto& children = popup.challengeQuestHolder->transform().children();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_FALSE(children[3]->gameObject().activeSelf());
    EXPECT_FALSE(children[4]->gameObject().activeSelf());
    popup.OnClickDayTab(1);
    EXPECT_EQ(shownQuests(popup).size(), 5u);
    EXPECT_EQ(popup.list_quest, rows) << "the rows are reused";

    const double rubyBefore = DBHelper::GetGameData()->ruby;
    popup.OnClickDayTab(2);
    // Receive-all covers the day on show only: quest 5 of day 1 and the login of day 3 are
    // complete and unclaimed, yet no rubies arrive.
    popup.OnClickReceiveAll();
    run(0.3);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore) << "nothing of day 2 is complete";
    EXPECT_TRUE(PopupChestOpen2::Instance() == nullptr ||
                !PopupChestOpen2::Instance()->gameObject().activeSelf());
}

// Follows one ruby total through both kinds of claim: 10 from the login quest, then 30 from the
// first milestone, and nothing from any repeated or early press.
TEST_F(PopupChallenge7DaysTest, TheOneQuestClaimPaysOnceAndAReachedMilestoneIsClaimedOnce) {
    PopupChallenge7Days& popup = open();
    ChallengeQuestItem& login = *popup.list_quest[0];
    ASSERT_EQ(login.quest.c_uid, "9");
    EXPECT_TRUE(login.btnClaim->gameObject().activeSelf());
    const double rubyBefore = DBHelper::GetGameData()->ruby;
    login.ClickClaim();
    // The second press must find the quest already claimed and pay nothing.
    login.ClickClaim();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 10);
    EXPECT_TRUE(login.btnClaimed->gameObject().activeSelf());
    EXPECT_EQ(challenge().challenge_token, 5);

    // 25 lies between the goals of 20 and 50, so the first milestone is reached and the second is
    // not. The tokens are written directly, so UpdateUI() is needed to show it.
    challenge().challenge_token = 25;
    popup.UpdateUI();
    RewardMilestone& first = *popup.listRewardMilestones[0];
    RewardMilestone& second = *popup.listRewardMilestones[1];
    EXPECT_TRUE(first.hightlight->activeSelf());
    EXPECT_TRUE(MyUtils::FindObjectByName(&first.gameObject(), MyUtils::kNoticeIconName)->activeSelf());
    EXPECT_FALSE(second.hightlight->activeSelf());
    EXPECT_FALSE(popup.listRewardMilestones[2]->gameObject().activeSelf()) << "no third chest";
    shot("challenge-7-days.png");

    first.OnClickClaimReward();
    run(0.3);
    // The 10 of the quest and the 30 of the milestone.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 40);
    EXPECT_TRUE(first.is_claimed);
    EXPECT_FALSE(first.hightlight->activeSelf());
    EXPECT_FALSE(MyUtils::FindObjectByName(&first.gameObject(), MyUtils::kNoticeIconName)->activeSelf());
    EXPECT_EQ(first.itemReward->imageReward->color(), MyUtils::ParseColor("#ADADAD"));
    // Tries to get past the milestone's button by calling the popup's own claim; it has to refuse
    // as well.
    popup.OnClickClaimChallengeReward(1);
    second.OnClickClaimReward();  // not reached: its information, no claim
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 40);
}

TEST_F(PopupChallenge7DaysTest, EveryCloseDestroysThePopupAndTheBackKeyCloses) {
    PopupChallenge7Days& popup = open();
    popup.OnClickDayTab(1);
    // The handle turns false when the object is destroyed, so it can be asked after the close,
    // when the popup reference may no longer be used.
    const engine::Handle<engine::GameObject> object(&popup.gameObject());
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(PopupChallenge7Days::Instance(), nullptr);
    // The day chosen before the close was 1; the new popup must not remember it.
    PopupChallenge7Days& again = open();
    EXPECT_EQ(again.current_day_tab, 3) << "a new popup starts on the current day";
}

}  // namespace
