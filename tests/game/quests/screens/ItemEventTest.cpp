// Covers the event-stage card and the refund popup: the window and lock, the stamina colour, the difficulty
// cycle, the attempts, refill and max-tries layouts, the stage achievements granted once and again only after
// the reset that follows the window's end, and the refund read from the run before the run is cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/time/Clock.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/quests/screens/QuestScreenFixture.h"
#include "game/rules/EventUtils.h"
#include "game/screens/quests/ItemEvent.h"
#include "game/screens/quests/PopupRefundEvent.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/ItemReward.h"

namespace {

using engine::DateTime;

// One event, "event_fire", is shown on one card while the tests move the clock, the attempts and
// the rooms reached. SetEvent() works out the window again from the current time, so after each
// clock change a test calls it again. Attempts, recharges, rooms and achievement marks live in the
// player's data and not in the card; a direct change to them shows only after the matching update
// or check call. The last test leaves the card aside and follows a refund from the run state into
// the player's data.
class ItemEventTest : public questscreens::QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        fire = std::make_shared<DBEvent>();
        fire->id = 1;
        fire->name_code = "event_fire";
        fire->start_date = DateTime(2024, 1, 1);
        // With a repeat of 7 days and a duration of 2, the event runs on 1 and 2 January, again on
        // 8 and 9, and next from 15. The dates used in the tests are chosen around the second
        // window.
        fire->day_repeat = 7;
        fire->duration = 2;
        fire->stamina = 5;
        fire->worldId = 101;
        fire->daily_cap = 3;
        fire->recharge_price = 50;
        fire->max_recharge = 2;
        fire->difficult = 3;
        fire->data = DBEVentData{};
        fire->data->enemy_v = 1;
        // An effect of 0.25 is what the card shows as "25%".
        fire->data->v_effect = 0.25;
        // One reward for each of the three difficulty steps: Easy shows the first alone, Hard
        // shows all three.
        fire->data->prewards = {"Gold", "Ruby", "HeroMaterial"};
        DBHelper::SaveConfigs(RecordList<DBEvent>{fire});
        RecordList<DBAchievement> stages;
        // Two stages, at 5 and 10 rooms. Each pays as many rubies as its room number, so the ruby
        // total tells which stage was granted.
        for (int32_t rooms : {5, 10}) {
            auto row = std::make_shared<DBAchievement>();
            row->id = rooms;
            row->achieveId = "World101.0-" + std::to_string(rooms);
            row->type = "World101";
            row->variable = "World101.0.Times";
            row->comparison = ">=";
            row->value = rooms;
            row->rtype = 1;
            row->gachabox = "Ruby:" + std::to_string(rooms);
            stages.push_back(row);
        }
        DBHelper::SaveConfigs(stages);
        // A guest starts without a stamina record; these cards count stamina.
        DBHelper::GetGameData()->stamina = std::make_shared<DBStamina>();
        // Noon on 9 January is inside the second window, with half a day left.
        setLocalNow(DateTime(2024, 1, 9, 12, 0, 0));
        card = ItemEvent::Create(canvas);
    }
    void TearDown() override {
        // The popup is asked for with Instance() so that a closed one is not created again just to
        // be released.
        if (PopupRefundEvent* live = PopupRefundEvent::Instance()) live->ReleaseInstance();
        QuestScreenTest::TearDown();
    }
    // Takes the time as the player's local clock shows it. The same ticks are read as UTC and two
    // hours are taken off, as the tests count local time as UTC+2: noon local sets the clock to
    // 10:00 UTC.
    void setLocalNow(const DateTime& local) {
        clock->setUtcNow(DateTime(local.Ticks(), engine::DateTimeKind::Utc).AddHours(-2));
    }
    // False for a part that is missing or destroyed as well as for a hidden one. It looks at the
    // part's own flag and not at its parents'.
    static bool active(const engine::Handle<engine::GameObject>& part) { return part && part->activeSelf(); }
    static double ruby() { return DBHelper::GetGameData()->ruby; }

    std::shared_ptr<DBEvent> fire;
    ItemEvent* card = nullptr;
};

// Follows the card from inside its window to the day after it.
TEST_F(ItemEventTest, ARunningCardShowsItsWindowAttemptsAndRewards) {
    DBHelper::GetGameData()->stamina->type = 1;
    DBHelper::GetGameData()->stamina->value = 4;
    card->SetEvent(fire);
    run(0.1);
    EXPECT_TRUE(card->txtTime->text().starts_with("End in ")) << card->txtTime->text();
    EXPECT_TRUE(active(card->bottomPanel));
    EXPECT_FALSE(active(card->lockCover));
    EXPECT_EQ(card->txtDailyCap->text(), "Tries left: 3");
    EXPECT_TRUE(active(card->playLayout));
    EXPECT_FALSE(active(card->rechargePanel));
    EXPECT_EQ(card->txtStamina->color(), MyUtils::GetPriceColor(false)) << "4 stamina do not pay 5";
    // The value is changed directly on the record, which tells no one; the posted notification is
    // what makes the card look at it again and repaint the price.
    DBHelper::GetGameData()->stamina->value = 5;
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_STAMINA);
    EXPECT_EQ(card->txtStamina->color(), MyUtils::GetPriceColor(true));
    EXPECT_TRUE(active(card->elementLayout));
    EXPECT_NE(card->txtHeroType->text().find("25%"), std::string::npos) << card->txtHeroType->text();
    EXPECT_EQ(card->txtDifficult->text(), "Easy");
    EXPECT_EQ(card->rewardsHolder->getComponentsInChildren<ItemReward>().size(), 1u);
    ASSERT_EQ(card->listAchievementItems.size(), 2u);
    EXPECT_EQ(card->listAchievementItems[0]->txtTitle->text(), "Room 5");
    shot("event-card.png");

    // The window of 8 and 9 January ended at midnight, so on the 10th the card counts down to the
    // next start and is covered by the lock.
    setLocalNow(DateTime(2024, 1, 10, 9, 0, 0));
    card->SetEvent(fire);
    EXPECT_TRUE(card->txtTime->text().starts_with("Start in ")) << card->txtTime->text();
    EXPECT_FALSE(active(card->bottomPanel));
    EXPECT_TRUE(active(card->lockCover));
}

// The step starts at Easy (0) and wraps after the third: four clicks give Normal, Hard, Easy,
// Normal. The last step is also stored for the event, as 1.
TEST_F(ItemEventTest, TheDifficultyCyclesThroughTheEventsSteps) {
    card->SetEvent(fire);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        card->ClickEventDifficult();
        seen.push_back(card->txtDifficult->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Normal", "Hard", "Easy", "Normal"}));
    EXPECT_EQ(EventUtils::GetEventDiff("event_fire"), 1);
    card->ClickEventDifficult();  // Hard: the rewards of all three steps
    run(0.1);
    std::size_t icons = 0;
    // Icons replaced by an earlier step can still be among the children while they wait to be
    // destroyed, so they are left out of the count.
    for (ItemReward* icon : card->rewardsHolder->getComponentsInChildren<ItemReward>())
        icons += icon->gameObject().isDestroyPending() ? 0 : 1;
    EXPECT_EQ(icons, 3u);
}

// The daily cap is 3 and the recharges are limited to 2. With 3 attempts used and no recharge
// bought, the refill is offered; once both are used up, the bottom panel returns with the
// max-tries layout in place of the play button.
TEST_F(ItemEventTest, NoTriesLeftShowsTheRefillWhileOneIsLeftAndThenTheMaxTriesLayout) {
    card->SetEvent(fire);
    EventUtils::SetAttemp("event_fire", 3);
    // SetAttemp() changes only the stored number, so the card has to be told to read it again.
    card->UpdateDailyCap();
    EXPECT_TRUE(active(card->rechargePanel));
    EXPECT_FALSE(active(card->bottomPanel));
    EXPECT_EQ(card->txtRechargeLeft->text(), "2 recharge left");
    EXPECT_NE(card->txtRechargePrice->text().find("50"), std::string::npos);
    EventUtils::SetRecharge("event_fire", 2);
    card->UpdateDailyCap();
    EXPECT_FALSE(active(card->rechargePanel));
    EXPECT_TRUE(active(card->bottomPanel));
    EXPECT_TRUE(active(card->maxTriesLayout));
    EXPECT_FALSE(active(card->playLayout));

    int plays = 0;
    int recharges = 0;
    card->ClickPlay();  // no actions set: nothing happens
    // The handlers hold references to the two local counters, so the card must not be clicked
    // after this body has ended.
    card->OnPlay = [&](const std::shared_ptr<DBEvent>& row, int32_t difficulty) {
        // A call with the wrong event or difficulty adds 100, so the one check for 1 covers both
        // the arguments and the number of calls.
        plays += row == fire && difficulty == 0 ? 1 : 100;
    };
    card->OnRecharge = [&](const std::shared_ptr<DBEvent>&) { ++recharges; };
    card->ClickPlay();
    card->ClickRecharge();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(recharges, 1);
}

// Six rooms reach the stage at 5 but not the one at 10. CheckAchivement() grants after half a
// second, while DoCheckAchivement() grants at once and is used for the later checks.
TEST_F(ItemEventTest, AReachedStageIsGrantedOnceAndAgainOnlyAfterTheResetPastItsWindow) {
    card->SetEvent(fire);
    UserData::SetEventRoomComplete(101, 0, 6);
    const double before = ruby();
    card->CheckAchivement();
    // After 0.4 seconds nothing may have been paid; the next 0.2 bring the total to 0.6, past the
    // delay.
    run(0.4);
    EXPECT_EQ(ruby(), before) << "granted half a second later";
    run(0.2);
    EXPECT_EQ(ruby(), before + 5);
    EXPECT_TRUE(card->listAchievementItems[0]->check->activeSelf());
    EXPECT_FALSE(card->listAchievementItems[1]->check->activeSelf());
    card->DoCheckAchivement();
    EXPECT_EQ(ruby(), before + 5) << "granted once";

    // The next day of the same window keeps the marks.
    setLocalNow(DateTime(2024, 1, 9, 23, 0, 0));
    card->SetEvent(fire);
    // The clock goes back a day here. The 8th and the 9th belong to the same window, so neither
    // call to SetEvent() may clear anything.
    setLocalNow(DateTime(2024, 1, 8, 23, 0, 0));
    card->SetEvent(fire);
    card->DoCheckAchivement();
    EXPECT_EQ(ruby(), before + 5);

    // The reset after the window closed clears the rooms and the marks.
    setLocalNow(DateTime(2024, 1, 11, 8, 0, 0));
    card->SetEvent(fire);
    // The reset is done by SetEvent() itself. Rooms and marks have to go together: a mark left
    // behind would block the stage in the next window, and rooms left behind would grant it with
    // no run.
    EXPECT_EQ(UserData::GetEventRoomComplete(101, 0), 0);
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World101.0-5"));
    UserData::SetEventRoomComplete(101, 0, 5);
    card->DoCheckAchivement();
    // The first grant of 5 and this second one of 5, counted from the amount at the start.
    EXPECT_EQ(ruby(), before + 10);
}

// The stage is reached, but its reward text names nothing known. The stage is marked complete all
// the same, so the bad reward is not tried again on each check.
TEST_F(ItemEventTest, AStageRewardThatDoesNotReadIsSkippedWithALogLine) {
    // Works on a copy with the same ids, so only the reward text differs from the stage saved in
    // SetUp().
    auto odd = std::make_shared<DBAchievement>(*DBHelper::GetAchievement(std::string("World101.0-5")));
    odd->gachabox = "NoSuchReward:3";
    DBHelper::SaveConfigs(RecordList<DBAchievement>{odd});
    card->SetEvent(fire);
    UserData::SetEventRoomComplete(101, 0, 5);
    // Opened before the check, so that the line logged during it is caught.
    engine::log::Capture log;
    const double before = ruby();
    card->DoCheckAchivement();
    EXPECT_TRUE(log.contains("does not read")) << "the skipped reward is told";
    EXPECT_EQ(ruby(), before);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World101.0-5"));
}

// The three amounts come from different places: 30 rubies and 2 revives from the run held by the
// manager, and 5 stamina from the price of the event itself, taking 10 to 15.
TEST_F(ItemEventTest, TheRefundGivesBackWhatTheRunTook) {
    GameDataManager* manager = GameDataManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->m_DBEvent = fire;
    manager->m_ReviveRuby = 30;
    manager->m_ReviveCount = 2;
    // A saved run has to exist, so that the empty text after closing shows that the popup cleared
    // it.
    GamePlayerPrefs::SaveCurMissionStats(R"({"cur_act":101})");
    // Held from before the popup to after it, so the checks rely on the refund being written into
    // this same record.
    auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored->stamina);
    stored->stamina->value = 10;
    const double rubyBefore = stored->ruby;
    const int32_t revivesBefore = stored->revive;
    PopupRefundEvent* popup = PopupRefundEvent::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.3);
    shot("event-refund.png");
    driver.pressKey(engine::Key::Escape);  // the back key is its OK
    run(0.3);
    EXPECT_EQ(PopupRefundEvent::Instance(), nullptr);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_EQ(stored->ruby, rubyBefore + 30);
    EXPECT_EQ(stored->revive, revivesBefore + 2);
    EXPECT_EQ(stored->stamina->value, 15);
}

}  // namespace
