// Covers the season event popup headless over a real save file with a seeded draw: the wheel's slots and
// its turn to the won slot, the reward only after the wheel stops, taps ignored while it turns, the spin
// refusals, a result without a slot, the chest, the quest rows and their claims, the token dialog, the
// button's label, and a screenshot of the wheel tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/liveops/ButtonSeasonEventController.h"
#include "game/screens/liveops/PopupSeasonEventSpin.h"
#include "game/screens/liveops/PopupSeasonEventSpinBuyToken.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/RewardUiFixture.h"
#include "game/ui/Toast.h"

namespace {

ItemRewardDataConfig seSpinReward(const char* type, int32_t amount) {
    ItemRewardDataConfig reward;
    reward.item_type = type;
    reward.amount = amount;
    return reward;
}

std::string seSpinText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

bool seSpinShown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// Looks for the notice icon by name under the object; an object that never got one counts as not
// dotted. Only the icon's own flag is read, so the answer does not depend on whether its parents
// are visible.
bool seSpinDotted(const engine::GameObject* object) {
    const engine::Transform* badge =
        object != nullptr ? object->transform().find(MyUtils::kNoticeIconName) : nullptr;
    return badge != nullptr && badge->gameObject().activeSelf();
}

// SetUp saves a running event, a four-slot wheel on which only slot 1 can win, a chest of 500 gold
// and three tokens. Tests change the saved state through state() and then act on the popup, either
// by taps through the driver or by calling its handlers.
class PopupSeasonEventSpinTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // A fixed seed makes each draw repeat from run to run. With the weights below the winner
        // does not depend on it, as only one slot has a weight above 0.
        engine::random().reseed(131);
        gameData = OfflineMgr::InitData("season-screen");
        gameData->ruby = 0;
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->event_name = "Summer";
        event->start_date = "2024-03-01";
        event->end_date = "2024-03-20 23:59:59";
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
        // The one weight above 0 belongs to s1, so each spin in the tests that keep this table
        // wins slot 1 and pays 200 gold.
        slots({0.0f, 1.0f, 0.0f, 0.0f});
        auto chest = std::make_shared<DBGachaBox>();
        chest->id = 1;
        // The chest test gets its 500 gold from this row, so the id must stay the one that the
        // claim looks up.
        chest->boxId = "SeasonEventSummerChest";
        chest->item = "Gold";
        // Equal bounds fix the chest's amount, so the test can compare the gold exactly.
        chest->min = chest->max = 500;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{chest});
        state().season_event_token = 3;
    }
    void TearDown() override {
        // Each popup is released only if the test brought it to life, and before the base class
        // takes down what it set up.
        if (PopupSeasonEventSpin* popup = PopupSeasonEventSpin::Instance()) popup->ReleaseInstance();
        if (PopupSeasonEventSpinBuyToken* dialog = PopupSeasonEventSpinBuyToken::Instance())
            dialog->ReleaseInstance();
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // Wheel slots "s0".. with these weights, each paying 100 gold times its position plus one.
    static void slots(const std::vector<float>& weights, const char* prefix = "s") {
        // With {0, 1, 0, 0} this saves s0 to s3 paying 100, 200, 300 and 400 gold. The saved list
        // replaces the previous one, so a test can swap the table under an open popup; another
        // prefix then gives ids that the built wheel does not hold.
        RecordList<DBSeasonEventItem> rows;
        for (size_t i = 0; i < weights.size(); ++i) {
            auto row = std::make_shared<DBSeasonEventItem>();
            row->id = static_cast<int32_t>(i) + 1;
            row->item_id = prefix + std::to_string(i);
            row->item_data = std::vector{seSpinReward("gold", 100 * (static_cast<int32_t>(i) + 1))};
            row->data.emplace();
            row->data->spin_rate = weights[i];
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static void quests(std::initializer_list<std::pair<const char*, int32_t>> list) {
        // Quest ids run q1, q2 and so on in list order, which is also the order the tests expect
        // in listQuestItem. Each quest pays 5 rubies, and the same variable may appear in more
        // than one row.
        RecordList<DBSeasonEventQuest> rows;
        for (const auto& [variable, value] : list) {
            auto row = std::make_shared<DBSeasonEventQuest>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->questId = "q" + std::to_string(row->id);
            row->variable = variable;
            row->value = value;
            row->rewards = std::vector{seSpinReward("ruby", 5)};
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    // The record is fetched at each use instead of being kept, and writes go straight into it, so
    // the popup sees them at its next read. The result is dereferenced unchecked, so the account
    // must be set up first.
    static SeasonEventData& state() { return *DBHelper::GetSeasonEventData(false); }
    // A reveal that does not exist counts as closed, so tests can ask before any reward was shown.
    static bool revealOpen() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    // The run after the tap gives the reveal time to close before the test goes on. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void closeReveal() {
        ASSERT_TRUE(revealOpen());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    PopupSeasonEventSpin* open() {
        PopupSeasonEventSpin* popup = PopupSeasonEventSpin::getInstance();
        // ASSERT macros need a function returning void, so a missing popup is passed back as null
        // and the caller asserts on it.
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.1);
        return popup;
    }
    // The angle is read as a running total, not wrapped to one turn: a finished spin reads -2070,
    // which lets the tests tell whole rounds apart.
    static float wheelAngle(PopupSeasonEventSpin* popup) {
        return popup->spinWheel->transform().localRotationZ();
    }
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        // An empty result means that no toast is up, so the text of an earlier one is not mistaken
        // for a new message.
        return toast != nullptr && toast->IsShowing() ? seSpinText(toast->txt) : std::string();
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PopupSeasonEventSpinTest, TheWheelTurnsToTheWonSlotAndPaysOnceItStops) {
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentTab, PopupSeasonEventSpin::EventTab::Spin);
    EXPECT_EQ(seSpinText(popup->txtTitle), "Wheel of Fortune");
    EXPECT_EQ(seSpinText(popup->txtTokenCount), "x3");
    EXPECT_EQ(seSpinText(popup->txtChancesCount), "100");
    EXPECT_EQ(seSpinText(popup->txtSpinProgress), "0/100");
    EXPECT_EQ(seSpinText(popup->txtTimeRemain).rfind("Event ended in: ", 0), 0u);
    EXPECT_TRUE(seSpinDotted(popup->tabSpin.get())) << "a token is held";
    ASSERT_EQ(popup->listSpinItem.size(), 4u);
    // Four slots share the circle, so slot i is turned by -90 degrees times i.
    const float slotAngles[] = {0.0f, -90.0f, -180.0f, -270.0f};
    for (size_t i = 0; i < 4; ++i) {
        SeasonEventSpinRewardItem* slot = popup->listSpinItem[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_FLOAT_EQ(slot->gameObject().transform().localRotationZ(), slotAngles[i]);
        EXPECT_EQ(seSpinText(slot->rewardCount), "x" + std::to_string(100 * (i + 1)));
        EXPECT_TRUE(seSpinShown(&slot->iconReward->gameObject()));
    }
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "season-event-wheel.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    const double gold = gameData->gold;
    ASSERT_TRUE(driver.click("btnSpin"));
    // Both taps come before any run(), while the wheel has only just begun to turn. The counts
    // below, 3 tokens down to 2 and one spin today, show that only the first one counted.
    ASSERT_TRUE(driver.click("btnSpin")) << "the second tap is ignored";
    EXPECT_TRUE(popup->isSpinning);
    EXPECT_EQ(state().season_event_token, 2) << "one spin";
    EXPECT_EQ(state().today_spin, 1);
    EXPECT_EQ(seSpinText(popup->txtTokenCount), "x2") << "counts drop at the start";
    EXPECT_EQ(seSpinText(popup->txtChancesCount), "99");
    EXPECT_EQ(popup->current_reward_index, 1);
    EXPECT_FLOAT_EQ(popup->spinTime, 4.0f) << "the wheel skeleton's spin_run";
    // The next two calls go straight to the handlers to show that the popup itself refuses them
    // during a spin, whatever the buttons would allow.
    popup->OnClickTabMissions();
    EXPECT_EQ(popup->currentTab, PopupSeasonEventSpin::EventTab::Spin) << "no tab change while spinning";
    popup->Hide();
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "no hiding while spinning";

    run(2.0);
    // Halfway through the four seconds the wheel must be well under way but not yet at its final
    // angle, so both bounds are needed.
    EXPECT_LT(wheelAngle(popup), -200.0f);
    EXPECT_GT(wheelAngle(popup), -2070.0f);
    EXPECT_FALSE(revealOpen()) << "the reward waits for the wheel";
    // 2.0 and 2.2 seconds add up to 4.2, just past the spin time of 4.
    run(2.2);
    EXPECT_FALSE(popup->isSpinning);
    EXPECT_FLOAT_EQ(wheelAngle(popup), PopupSeasonEventSpin::SpinAngle(5, 1, 4));
    // Five whole rounds are 1800 degrees, and 270 more bring slot 1 round. Adding the slot's own
    // -90 to -2070 gives -2160, exactly six turns, so slot 1 stops where slot 0 stood at the
    // start.
    EXPECT_FLOAT_EQ(PopupSeasonEventSpin::SpinAngle(5, 1, 4), -2070.0f);
    EXPECT_TRUE(revealOpen());
    EXPECT_DOUBLE_EQ(gameData->gold, gold + 200) << "slot 1 pays 200 once";
    closeReveal();

    // The next spin turns its whole rounds again from where the wheel rests.
    ASSERT_TRUE(driver.click("btnSpin"));
    run(1.0);
    // The limit is -1710. A spin that went on from -2070 would lie below it, so a higher angle
    // after one second shows that the wheel first went back to its resting position within one
    // turn, -270, and started its rounds from there.
    EXPECT_GT(wheelAngle(popup), -2070.0f + 360.0f) << "started again within one turn";
    run(3.5);
    // Slot 1 wins again, so the wheel ends at the same total as before and the angle does not pile
    // up from spin to spin.
    EXPECT_FLOAT_EQ(wheelAngle(popup), -2070.0f);
    closeReveal();
}

TEST_F(PopupSeasonEventSpinTest, SpinsAreRefusedWithoutAWinnerTheDaysCapOrATokens) {
    // Saved before open(), so the wheel is built from the same table that the draw uses.
    slots({0.0f, 0.0f, 0.0f, 0.0f});
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver.click("btnSpin"));
    EXPECT_FALSE(popup->isSpinning) << "all rates 0: no slot wins";
    // The refusal leaves the tokens untouched, so a draw without a winner has to be found out
    // before anything is paid.
    EXPECT_EQ(state().season_event_token, 3) << "no token spent";
    EXPECT_FALSE(revealOpen());

    // Lowering the cap to 20 with 20 spins made leaves 20 - 20 = 0 chances. The popup must be
    // shown again for its label to follow.
    setConfig("se_max_daily_spin", "20");
    state().today_spin = 20;
    popup->Show();
    run(0.1);
    EXPECT_EQ(seSpinText(popup->txtChancesCount), "0");
    ASSERT_TRUE(driver.click("btnSpin"));
    EXPECT_EQ(toastText(), "Max spin today");
    EXPECT_EQ(state().season_event_token, 3);
    EXPECT_TRUE(DBHelper::HasSeasonEventSpinToken()) << "the notice reads the fixed 100";
    EXPECT_TRUE(seSpinDotted(popup->tabSpin.get()));

    // Clearing today's spins lifts the cap, so the missing token is the only reason left to refuse
    // the next tap. The tap reads the record itself, so no new Show() is needed.
    state().today_spin = 0;
    state().season_event_token = 0;
    ASSERT_TRUE(driver.click("btnSpin"));
    PopupSeasonEventSpinBuyToken* dialog = PopupSeasonEventSpinBuyToken::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "no token opens the token dialog";
    EXPECT_FALSE(popup->isSpinning);
}

TEST_F(PopupSeasonEventSpinTest, AResultWithoutASlotPaysWithoutTurning) {
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    // The table changes after the wheel was built: the winner is not on it.
    slots({1.0f}, "new");
    // The only row is now new0, paying 100 gold, while the open wheel still holds s0 to s3. The
    // winner therefore has no slot to stop at.
    const double gold = gameData->gold;
    ASSERT_TRUE(driver.click("btnSpin"));
    EXPECT_FALSE(popup->isSpinning);
    EXPECT_FLOAT_EQ(wheelAngle(popup), 0.0f);
    // Far shorter than the four seconds of a spin: the reward appears at once because there is no
    // turn to wait for.
    run(0.2);
    EXPECT_TRUE(revealOpen());
    EXPECT_DOUBLE_EQ(gameData->gold, gold + 100);
    // The spin still costs its token, since the reward is paid even though nothing turned.
    EXPECT_EQ(state().season_event_token, 2);
    closeReveal();
}

TEST_F(PopupSeasonEventSpinTest, TheChestOpensOnceAfterTheSpinGoal) {
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    state().total_spin_time = 99;
    // The count was changed directly in the record, so the labels and the dot need this call to
    // catch up.
    popup->UpdateUISpin();
    EXPECT_FALSE(seSpinDotted(&popup->btnClaimChest->gameObject()));
    // The button can still be tapped below the goal; the refusal comes from the claim itself, as
    // the next check shows.
    ASSERT_TRUE(driver.click("btnClaimChest"));
    EXPECT_EQ(state().get_event_chest, 0) << "99 spins are not enough";

    // Going past the goal shows that the display is held at it: 130 spins read as 100/100 with a
    // full bar.
    state().total_spin_time = 130;
    popup->UpdateUISpin();
    EXPECT_EQ(seSpinText(popup->txtSpinProgress), "100/100");
    EXPECT_FLOAT_EQ(popup->spinFillbar->fillAmount(), 1.0f);
    EXPECT_TRUE(seSpinDotted(&popup->btnClaimChest->gameObject()));
    const double gold = gameData->gold;
    ASSERT_TRUE(driver.click("btnClaimChest"));
    // A second claim straight after the first, before the reveal is closed. The chest is already
    // marked as taken, so the gold rises by 500 and not by 1000.
    popup->OnClickClaimChest();
    EXPECT_EQ(state().get_event_chest, 1) << "saved before the display";
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 500) << "once";
    EXPECT_TRUE(seSpinShown(popup->txtClaimedChest.get()));
    EXPECT_FALSE(seSpinDotted(&popup->btnClaimChest->gameObject()));
    run(0.2);
    closeReveal();
}

TEST_F(PopupSeasonEventSpinTest, QuestRowsShowTheirNextGoalAndClaimItOnce) {
    quests({{"Login", 3}, {"PlayMainChapter", 2}, {"OpenChest", 5}, {"OpenChest", 0}});
    // Progress is set before the popup opens, so the rows first appear with it: Login stands at 1
    // of 3, PlayMainChapter has none, and OpenChest has 12 against a step of 5.
    state().UpdateQuestPoint(SeasonEventQuestType::Login, 1);
    state().UpdateQuestPoint(SeasonEventQuestType::OpenChest, 12);
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    // Twelve OpenChest points are past the first goal of 5, so there is something to claim and the
    // tab carries the dot.
    EXPECT_TRUE(seSpinDotted(popup->tabMission.get()));
    ASSERT_TRUE(driver.click("tabMission"));
    EXPECT_EQ(popup->currentTab, PopupSeasonEventSpin::EventTab::Missions);
    ASSERT_EQ(popup->listQuestItem.size(), 4u);
    SeasonEventQuestItem* login = popup->listQuestItem[0].get();
    SeasonEventQuestItem* chapter = popup->listQuestItem[1].get();
    SeasonEventQuestItem* chests = popup->listQuestItem[2].get();
    SeasonEventQuestItem* stepless = popup->listQuestItem[3].get();
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "season-event-missions.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    EXPECT_EQ(seSpinText(login->txtProgress), "1/3");
    EXPECT_TRUE(seSpinShown(&login->btnClaim->gameObject())) << "Login shows a grey claim";
    // The button is visible in both states, so only its sprite tells a claim that is not yet due
    // from one that is.
    EXPECT_EQ(login->btnClaim->gameObject().getComponent<engine::ui::Image>()->sprite(),
              login->spriteBtnInactive);
    EXPECT_FALSE(seSpinShown(&login->btnGoTo->gameObject()));
    EXPECT_TRUE(seSpinShown(&chapter->btnGoTo->gameObject()));
    EXPECT_EQ(chests->next_goal, 5);
    // The label is held at the goal: 12 points against a goal of 5 read as 5/5.
    EXPECT_EQ(seSpinText(chests->txtProgress), "5/5");
    EXPECT_TRUE(seSpinShown(chests->icon_notice.get()));
    EXPECT_TRUE(seSpinShown(stepless->btnDoneCheck.get())) << "a step of 0 shows done";
    EXPECT_FALSE(seSpinShown(&stepless->btnClaim->gameObject()));

    const double ruby = gameData->ruby;
    chests->ClickClaim();
    // With 12 points the next goal of 10 is already reached as well, so it is not a lack of
    // progress that stops this second click. It is ignored because the first claim is still being
    // shown.
    chests->ClickClaim();
    EXPECT_EQ(state().GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 5) << "saved before the display";
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, ruby + 5) << "claimed once";
    // The goal moves on by one step from the claimed point: 5 + 5 = 10, still within the 12
    // points.
    EXPECT_EQ(chests->next_goal, 10);
    EXPECT_EQ(seSpinText(chests->txtProgress), "10/10");
    run(0.2);
    closeReveal();
    // Once the reveal is closed the same button works again and claims goal 10.
    chests->ClickClaim();
    run(0.2);
    closeReveal();
    EXPECT_EQ(chests->next_goal, 15);
    // The goal is now 15 and the 12 points fall short, so the row changes from claim to go-to and
    // the tab loses its dot.
    EXPECT_TRUE(seSpinShown(&chests->btnGoTo->gameObject()));
    EXPECT_FALSE(seSpinDotted(popup->tabMission.get()));

    login->ClickClaim();
    EXPECT_EQ(state().GetQuestClaimPoint(SeasonEventQuestType::Login), 0) << "below its goal";
    // Goal 10 was claimed above, so asking for it again by hand only brings up the toast.
    popup->OnClickClaimQuest(SeasonEventQuestType::OpenChest, 10);
    EXPECT_EQ(toastText(), "Quest reward has been claimed");

    chapter->OnClickGoTo();
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "go-to hides the popup";
}

TEST_F(PopupSeasonEventSpinTest, TheTokenDialogBuysWhatTheRubiesPayFor) {
    // The dialog works on its own here; the wheel popup is never opened in this test.
    PopupSeasonEventSpinBuyToken* dialog = PopupSeasonEventSpinBuyToken::getInstance();
    ASSERT_NE(dialog, nullptr);
    gameData->ruby = 250;
    dialog->Show();
    EXPECT_EQ(dialog->tokenPrice, 100);
    // 250 rubies at 100 each pay for two whole tokens; the remaining 50 do not count.
    EXPECT_EQ(dialog->maxBuy, 2);
    dialog->OnClickAddToken();
    // The count starts at 1, so the first tap brings it to 2 and this one has no effect.
    dialog->OnClickAddToken();
    EXPECT_EQ(dialog->currentBuyCount, 2) << "held at the most the rubies pay for";
    EXPECT_EQ(seSpinText(dialog->txtPrice), "200");
    EXPECT_EQ(dialog->imgBtnBuy->sprite(), GameUtilsLoaders::LoadButtonYellow(true).value_or(""));
    dialog->OnClickBuy();
    // 3 tokens plus the 2 bought make 5, and the price of 200 leaves 50 of the 250 rubies.
    EXPECT_EQ(state().season_event_token, 5);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, 50);
    EXPECT_EQ(dialog->currentBuyCount, 1);
    // 50 rubies pay for no token, yet the maximum does not drop below 1. A count of 1 therefore
    // does not mean that the purchase can be paid for; the grey button and the refusal below cover
    // that case.
    EXPECT_EQ(dialog->maxBuy, 1) << "50 rubies: raised to one";
    EXPECT_EQ(dialog->imgBtnBuy->sprite(), GameUtilsLoaders::LoadButtonYellow(false).value_or(""));
    run(0.2);
    closeReveal();
    // Tapped after the reveal is closed, so a reward still on display cannot be the reason for the
    // refusal.
    dialog->OnClickBuy();
    EXPECT_EQ(state().season_event_token, 5) << "a grey button buys nothing";
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, 50);
    EXPECT_FALSE(revealOpen());
}

TEST_F(PopupSeasonEventSpinTest, TheCountdownsGiveANewDaysSpinsAndCloseAtTheEnd) {
    // Half a second before local midnight, on event day 4 already recorded.
    clock->setUtcNow(engine::DateTime(2024, 3, 5, 21, 59, 59, 500, engine::DateTimeKind::Utc));
    // 5 March is day 4, counted from 0 at 1 March. With that day already recorded, opening the
    // popup does not start a new day, and the seven spins set next are kept.
    state().SetLogin(4, true);
    state().today_spin = 7;
    PopupSeasonEventSpin* popup = open();
    ASSERT_NE(popup, nullptr);
    // 100 - 7 = 93 spins are left for the day.
    EXPECT_EQ(seSpinText(popup->txtChancesCount), "93");
    EXPECT_EQ(seSpinText(popup->txtChancesTime), "0m");
    // The loading cover is already up in the last half second before midnight, ahead of the new
    // day's reset.
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
    clock->advanceSeconds(1.0);
    // The clock has jumped past midnight; this run gives the popup the time to record day 5, clear
    // the spins and take the cover away.
    run(2.2);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
    EXPECT_EQ(state().last_day_login, 5);
    EXPECT_EQ(state().today_spin, 0);
    EXPECT_EQ(seSpinText(popup->txtChancesCount), "100");
    // Running on shows that the countdown does not fire a second time for the same midnight.
    run(1.5);
    EXPECT_EQ(state().last_day_login, 5) << "recorded once";
    EXPECT_TRUE(popup->gameObject().activeSelf());

    // The event's countdown reaches 00:00 of its end day: the popup closes two seconds later.
    auto event = DBHelper::GetList<DBSeasonEventConfig>().front();
    // The clock is now just past midnight on 6 March, so the event still runs until 20:00 while
    // its countdown to 00:00 of that day has already ended.
    event->end_date = "2024-03-06 20:00:00";
    DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    popup->Hide();
    // Hiding and showing again makes the popup take up the changed end date.
    popup->Show();
    run(0.1);
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
    // With the 0.1 above this makes 2.2 seconds, just past the two that the popup waits before it
    // closes.
    run(2.1);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(PopupSeasonEventSpinTest, TheButtonNamesTheConfiguredEvent) {
    engine::GameObject* button = engine::ui::createElement("btnSeasonEvent", nullptr);
    engine::ui::Text* name = engine::ui::createText("name", button, "");
    auto* controller = button->addComponent<ButtonSeasonEventController>();
    // The label is handed over before the first run(), so it is there when the component fills it
    // in.
    controller->m_LbEventName = name;
    run(0.1);
    EXPECT_EQ(name->text(), "Summer");
    ASSERT_TRUE(controller->m_SeasonEventConfig);
    EXPECT_EQ(controller->m_SeasonEventConfig->_EventCode, "summer");
    DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{});
    // A marker text: if UpdateUI() wrote anything at all without an event, it would be lost.
    name->setText("kept");
    controller->UpdateUI();
    EXPECT_EQ(name->text(), "kept") << "no event leaves the label";
    // The button was created without a parent, so the test has to destroy it itself.
    engine::destroy(button);
}

}  // namespace
