// Covers the battle pass popup headless over a real save file: the level span and its bar, "MAX" at the
// last level, the level rows (one track only, reuse, extra rows hidden), claims through the rule with the
// reward display, the locked Premium cell, the ruby bypass track, the task tab (lock, sort, claims and the
// renewal after them), the season's end, and screenshots of both tabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/screens/liveops/BattlePassWidgets.h"
#include "game/screens/liveops/PanelBPReward.h"
#include "game/screens/liveops/PopupBattlePass.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/RewardUiFixture.h"
#include "game/ui/Toast.h"

namespace {

// Fills in only the item type and the amount and leaves every other field at its default. The
// level and task tables below are built from such entries, for example "gold" with 50 for a Normal
// cell.
ItemRewardDataConfig bpPopupReward(const char* type, int32_t amount) {
    ItemRewardDataConfig reward;
    reward.item_type = type;
    reward.amount = amount;
    return reward;
}

std::string bpPopupText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

// activeInHierarchy also needs active parents, so a part whose own flag is on still counts as
// hidden inside a closed tab. An empty handle counts as hidden too.
bool bpPopupShown(const engine::Handle<engine::GameObject>& part) {
    return part.get() != nullptr && part->activeInHierarchy();
}

// Each test starts from season 3 with three levels, three daily and two weekly tasks, no gold and
// no ruby, and changes only what its case needs. The widgets read the same records that the tests
// write, so a value set directly needs a refresh call or a reopened popup before it can be seen.
class PopupBattlePassTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("bp-screen");
        // With both balances at zero, a payout can be compared as an exact total, such as 50 gold
        // after one Normal claim.
        gameData->gold = 0;
        gameData->ruby = 0;
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        platform::remoteConfigStandIn().activate({{"bp_require_internet", "0"}});
        // The start lies two hours back, so the present is inside season day 0. Later steps move
        // the clock relative to this value instead of using fixed dates.
        start = engine::Clock::UtcNow().AddHours(-2);
        auto season = std::make_shared<DBBattlePassSeason>();
        // The season number has to match the season field of the level and task rows, which is 3
        // as well.
        season->id = season->season = 3;
        season->show = 1;
        season->name_code = "frost";
        season->start_date = start;
        season->end_date = start.AddDays(30);
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        // These thresholds give the spans 0 to 100 and 100 to 250, and the false flag leaves level
        // 2 without a Normal reward.
        levels({{0, true}, {100, false}, {250, true}});
        // The tasks must be stored before the check below, because the reset draws the player's
        // daily and weekly tasks from this table.
        tasks(3, 2);
        // The first check resets the pass to the season; the tests set their tokens after it.
        BattlePassUtils::CheckAndResetBattlePass();
    }
    // The popups outlive a single test as shared instances, so whichever were opened are removed
    // here, before the base fixture takes down the scene they belong to.
    void TearDown() override {
        if (PopupBattlePass* popup = PopupBattlePass::Instance()) popup->RemovePopup();
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        if (PopupConfirmRuby* confirm = PopupConfirmRuby::Instance()) confirm->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    struct Level {
        // Counted from the start of the season, not from the previous level: with 100 and 250,
        // level 3 costs 150 tokens more than level 2.
        int32_t token;
        bool normal;
    };
    // Levels 1.. of season 3; the Normal track pays 50 gold where it has a list, the Premium one 5 ruby.
    static void levels(std::vector<Level> list) {
        RecordList<DBBattlePassReward> rows;
        for (size_t i = 0; i < list.size(); ++i) {
            auto row = std::make_shared<DBBattlePassReward>();
            // Ids start at 1, so list index 0 becomes reward 1, whose claim is later looked up
            // under "BpReward-1".
            row->id = static_cast<int32_t>(i) + 1;
            row->season = 3;
            row->rewardId = static_cast<int32_t>(i) + 1;
            row->token = list[i].token;
            // Left unset when the flag is false; the row then hides its Normal cell but still
            // shows the Premium one.
            if (list[i].normal) row->box_normal = std::vector{bpPopupReward("gold", 50)};
            row->box_bp = std::vector{bpPopupReward("ruby", 5)};
            rows.push_back(row);
        }
        // Saving a shorter list has to replace the old rows, since two tests shrink the season
        // from three levels to two and expect the third row to vanish.
        DBHelper::SaveConfigs(rows);
    }
    // Daily rows 1.. count enemies (goal 5), weekly rows 101.. too; each pays 10 battle-pass tokens.
    static void tasks(int32_t daily, int32_t weekly) {
        RecordList<DBBattlePassTask> rows;
        // Daily and weekly rows differ only in id and type, so one DefeatEnemy record of 5
        // completes all of them together.
        const auto add = [&](int32_t questId, const char* type) {
            auto row = std::make_shared<DBBattlePassTask>();
            row->id = questId;
            row->season = 3;
            row->quest_id = questId;
            row->type = type;
            row->action = "DefeatEnemy";
            row->goal = 5;
            row->rewards = std::vector{bpPopupReward("bp_token", 10)};
            rows.push_back(row);
        };
        for (int32_t i = 1; i <= daily; ++i)
            add(i, "daily");
        // The offset of 100 keeps weekly ids apart from daily ones, so a search by quest_id for 1
        // or 101 matches a single item.
        for (int32_t i = 1; i <= weekly; ++i)
            add(100 + i, "weekly");
        DBHelper::SaveConfigs(rows);
    }

    // Looks the record up again on each call instead of keeping a reference, so it follows
    // whichever game data is current. It dereferences both pointers, so InitData must have run.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    PopupBattlePass* open() {
        // Runs ahead of the popup so that a test which set bp_season to 0 gets its reset and new
        // tasks before any row is built. With the season unchanged, tokens set by the test
        // survive.
        BattlePassUtils::CheckAndResetBattlePass();
        PopupBattlePass* popup = PopupBattlePass::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        // Three rows need about 0.15 s, which leaves plenty of slack before the tests count them.
        run(0.6);  // the rows come one per 0.05 s
        return popup;
    }
    // Collects plain pointers in display order. They stay usable over Hide and Show because the
    // panel reuses its rows, but not after the popup is removed.
    static std::vector<BPRewardItem*> rows(PopupBattlePass* popup) {
        std::vector<BPRewardItem*> list;
        for (const auto& handle : popup->panelBattlePassReward->listBpRewardItems)
            list.push_back(handle.get());
        return list;
    }
    static bool revealOpen() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The wait after the
    // click lets the reward display finish closing before the next step.
    void closeReveal() {
        ASSERT_TRUE(revealOpen());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    static bool confirmOpen() {
        PopupConfirmRuby* confirm = PopupConfirmRuby::Instance();
        return confirm != nullptr && confirm->gameObject().activeInHierarchy();
    }
    // Gives an empty string unless a toast is on screen, so text left over from an earlier toast
    // is not mistaken for a new one.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? bpPopupText(toast->txt) : std::string();
    }

    engine::DateTime start;
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PopupBattlePassTest, TheRewardTabShowsTheLevelSpanAndOneRowPerLevel) {
    // Level 1 spans 0 to 100, so 30 tokens read as "30/100" and fill 0.3 of the bar.
    data().bp_token = 30;
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(bpPopupText(popup->txtBpLevel), "1");
    EXPECT_EQ(bpPopupText(popup->txtBpProgress), "30/100");
    EXPECT_FLOAT_EQ(popup->bpProgressBar->fillAmount(), 0.3f);
    // Finding the prefix at position 0 means the text begins with it; the remaining time behind it
    // is left unchecked because it depends on the clock.
    EXPECT_EQ(bpPopupText(popup->txtSeasonTime).rfind("Season end in: ", 0), 0u);
    EXPECT_EQ(bpPopupText(popup->txt_PremiumPrice), "") << "no pass offer row";
    EXPECT_TRUE(bpPopupShown(popup->tabRewardChooseMask));
    EXPECT_FALSE(bpPopupShown(popup->tabQuestChooseMask));
    EXPECT_TRUE(popup->btnPass->gameObject().activeSelf());

    const auto list = rows(popup);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(bpPopupText(list[0]->bpLevel), "1");
    EXPECT_TRUE(bpPopupShown(list[0]->itemNormal));
    EXPECT_FALSE(bpPopupShown(list[1]->itemNormal)) << "level 2 has no Normal list";
    EXPECT_TRUE(bpPopupShown(list[1]->itemPremium));
    EXPECT_TRUE(list[0]->canClaimNormal);
    EXPECT_TRUE(bpPopupShown(list[0]->boxRewardNormal->notiClaim));
    // Holds for level 1 too: having enough tokens does not open a Premium cell while the pass is
    // not owned.
    for (BPRewardItem* row : list)
        EXPECT_TRUE(bpPopupShown(row->boxRewardPremium->objLock)) << "the pass is not bought";
    EXPECT_TRUE(bpPopupShown(list[2]->boxRewardNormal->objLock)) << "250 not reached";
    // The reward tab's dot: level 1 is claimable.
    const engine::Transform* tab = popup->tabRewardChooseMask->transform().parent();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->find(MyUtils::kNoticeIconName)->gameObject().activeSelf());

    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "battle-pass-rewards.png";
    // Only the writing of the picture is checked, not its pixels; the error text is printed if it
    // fails.
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
}

TEST_F(PopupBattlePassTest, TheBarIsFullAndReadsMaxAtTheLastLevel) {
    // At 250 the last threshold is met and no further span exists, so the bar is full, and 900
    // changes nothing more. At 175 the span runs from 100 to 250, which gives 175 - 100 = 75 of
    // 150, or half.
    struct Case {
        int32_t tokens;
        const char* progress;
        float fill;
        const char* level;
    } cases[] = {{250, "MAX", 1.0f, "3"}, {900, "MAX", 1.0f, "3"}, {175, "75/150", 0.5f, "2"}};
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        data().bp_token = c.tokens;
        // The tokens were written straight into the record, so the bar has to be told to redraw.
        popup->UpdateProgressBar();
        EXPECT_EQ(bpPopupText(popup->txtBpProgress), c.progress);
        EXPECT_FLOAT_EQ(popup->bpProgressBar->fillAmount(), c.fill);
        EXPECT_EQ(bpPopupText(popup->txtBpLevel), c.level);
    }
}

TEST_F(PopupBattlePassTest, ASeasonWithFewerRowsHidesTheRowsLeftOver) {
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(rows(popup).size(), 3u);
    popup->Hide();
    // Level 2 gains a Normal list at the same time, so its reused row must show a cell that it had
    // hidden before, while row 3 must go.
    levels({{0, true}, {100, true}});
    popup->Show();
    run(0.6);
    const auto list = rows(popup);
    ASSERT_EQ(list.size(), 3u) << "the rows are reused";
    EXPECT_TRUE(list[1]->gameObject().activeSelf());
    EXPECT_TRUE(bpPopupShown(list[1]->itemNormal));
    EXPECT_FALSE(list[2]->gameObject().activeSelf());
}

TEST_F(PopupBattlePassTest, AClaimPaysThroughTheRuleBeforeTheDisplayAndMarksTheCell) {
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    BPRewardItem* first = rows(popup)[0];
    // Level 1 needs 0 tokens, so its Normal cell can be claimed without setting any.
    first->ClickNormal();
    run(0.5);
    // Checked while the reward display is still open, so the payout cannot depend on the player
    // closing it.
    EXPECT_EQ(gameData->gold, 50) << "granted before the display closes";
    EXPECT_EQ(savedstate::entryOf(data().bp_rewards, "BpReward-1")->IsNormalClaimed, 1);
    closeReveal();
    EXPECT_TRUE(bpPopupShown(first->boxRewardNormal->objClaim));
    EXPECT_FALSE(first->canClaimNormal);
    first->ClickNormal();  // claimed: no second claim
    run(0.2);
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gameData->gold, 50);

    // A locked Premium cell asks for the pass instead of claiming.
    first->boxRewardPremium->OnClickLock();
    EXPECT_EQ(toastText(), "Buy the battle pass to unlock this reward");
    EXPECT_EQ(gameData->ruby, 0);
    // Written directly to the record, so the list is updated by hand. Level 1 is already reached,
    // and its Premium cell goes from locked to claimable in one step.
    data().bp_purchase = true;
    popup->panelBattlePassReward->UpdateItemList();
    EXPECT_FALSE(bpPopupShown(first->boxRewardPremium->objLock));
    EXPECT_TRUE(bpPopupShown(first->boxRewardPremium->notiClaim));
    first->ClickPremium();
    run(0.5);
    EXPECT_EQ(gameData->ruby, 5);
    closeReveal();
}

TEST_F(PopupBattlePassTest, TheBypassTrackSellsTheMissingTokensAndOffersNothingPastTheLastRow) {
    // This value is the ruby price of one missing token, used for the 140 below.
    setConfig("bp_pass_pride", "2");
    data().bp_token = 30;
    gameData->ruby = 200;
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    // A separate track is placed under the popup, next to the reward panel that the popup builds
    // for itself.
    PanelBPReward* track = PanelBPReward::Create(&popup->gameObject(), {600.0f, 180.0f});
    track->LoadReward(3);
    ASSERT_EQ(track->listExistingItems.size(), 3u);
    BPRewardItem* last = track->listExistingItems[2].get();
    // -1 marks a row with no next level; a bypass click on it must neither ask for confirmation
    // nor take ruby.
    EXPECT_EQ(last->token_next, -1);
    last->ClickByPass();
    run(0.2);
    EXPECT_FALSE(confirmOpen()) << "nothing to buy past the last row";
    EXPECT_EQ(gameData->ruby, 200);

    track->listExistingItems[0]->ClickByPass();  // 70 tokens to 100, at 2 ruby each
    run(0.2);
    ASSERT_TRUE(confirmOpen());
    EXPECT_EQ(PopupConfirmRuby::Instance()->txtRuby->text(), "140");
    ASSERT_TRUE(driver.click("BtnContinue"));
    run(0.5);
    // The purchase lifts the tokens exactly to the next threshold, and 200 - 140 leaves 60 ruby.
    EXPECT_EQ(data().bp_token, 100);
    EXPECT_EQ(gameData->ruby, 60);
    // A display may or may not follow the purchase, so it is closed only if it is there.
    if (revealOpen()) closeReveal();
    run(0.3);

    // Fewer rows on a later load hide the row left over.
    levels({{0, true}, {100, true}});
    track->LoadReward(3);
    EXPECT_FALSE(track->listExistingItems[2]->gameObject().activeSelf());
    EXPECT_TRUE(track->listExistingItems[1]->gameObject().activeSelf());
}

TEST_F(PopupBattlePassTest, TheBypassPriceTruncatesTheProductOfAFractionalRate) {
    // The rate is multiplied first and the product cut afterwards: 3 x 1.5 = 4.5 gives 4, where
    // cutting the rate first would give 3. A price of 0 still opens the confirmation.
    struct Case {
        const char* rate;
        int32_t score;
        const char* price;
    } cases[] = {
        {"1.5", 97, "4"},   // 3 missing: 4.5, not 1 x 3
        {"2.5", 95, "12"},  // 5 missing: 12.5, not 2 x 5
        {"0.5", 99, "0"},   // 1 missing: 0.5
    };
    gameData->ruby = 200;
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    PanelBPReward* track = PanelBPReward::Create(&popup->gameObject(), {600.0f, 180.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        setConfig("bp_pass_pride", c.rate);
        data().bp_token = c.score;
        // Loaded again for each case, once the new rate and token count are both in place.
        track->LoadReward(3);
        ASSERT_FALSE(track->listExistingItems.empty());
        track->listExistingItems[0]->ClickByPass();
        run(0.2);
        ASSERT_TRUE(confirmOpen());
        EXPECT_EQ(PopupConfirmRuby::Instance()->txtRuby->text(), c.price);
        // Closed without confirming, so no case spends ruby or adds tokens that would shift the
        // next one.
        PopupConfirmRuby::Instance()->Close();
        run(0.3);
    }
}

TEST_F(PopupBattlePassTest, TheTaskTabLocksWeeklyTasksWithoutThePassAndRenewsAfterAClaim) {
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    // Five defeats meet the goal of 5 on every task at once, so the lock is the only thing that
    // separates the weekly item from the daily one.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 5);
    popup->ShowTab(BattlePassTabType::QuestPanel);
    run(0.2);
    EXPECT_FALSE(popup->btnPass->gameObject().activeSelf());
    BattlePassQuestPanel* panel = popup->panelBattlePassQuest.get();
    ASSERT_EQ(panel->listBpQuestItems.size(), 5u);
    BPTaskItem* weekly = nullptr;
    BPTaskItem* daily = nullptr;
    // Items are sorted on display, so they are found by quest_id and not by position.
    for (const auto& handle : panel->listBpQuestItems) {
        BPTaskItem* item = handle.get();
        if (item->battlePassTask.quest_id == 101) weekly = item;
        if (item->battlePassTask.quest_id == 1) daily = item;
    }
    ASSERT_TRUE(weekly && daily);
    EXPECT_EQ(bpPopupText(weekly->txtProgress), "Complete (5/5)");
    // The weekly task is finished, but without the pass the lock mask is shown in place of the
    // completion mask.
    EXPECT_TRUE(bpPopupShown(weekly->maskLockPremiumPass));
    EXPECT_FALSE(bpPopupShown(weekly->maskQuestComplete));
    EXPECT_EQ(bpPopupText(weekly->txtQuestType), "Weekly");
    EXPECT_EQ(bpPopupText(weekly->txtQuestDesc), "Defeat enemies");
    EXPECT_EQ(bpPopupText(weekly->txtTokenCount), "10");
    EXPECT_FALSE(bpPopupText(weekly->txtTimeRemain).empty());
    weekly->ClickClaim();
    run(0.2);
    EXPECT_EQ(data().bp_token, 0) << "a weekly task without the pass pays nothing";
    EXPECT_TRUE(bpPopupShown(daily->maskQuestComplete));

    daily->ClickClaim();
    run(0.2);
    EXPECT_EQ(data().bp_token, 10);
    EXPECT_TRUE(bpPopupShown(daily->maskClaimed));
    // Five items give the indexes 0 to 4, so 4 is the last place.
    EXPECT_EQ(daily->gameObject().transform().siblingIndex(), 4) << "claimed tasks go last";
    EXPECT_EQ(bpPopupText(popup->txtBpProgress), "10/100");
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "battle-pass-tasks.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // The next claim on a later season day renews the daily tasks.
    const auto second = savedstate::entryOf(data().bp_daily_tasks, "BpTask-2");
    ASSERT_TRUE(second);
    second->Point = 5;
    second->IsComplete = 1;
    // 25 hours after the start falls on the second season day, which is counted as day 1.
    clock->setUtcNow(start.AddDays(1).AddHours(1));
    BPTaskItem* another = nullptr;
    for (const auto& handle : panel->listBpQuestItems)
        if (handle->battlePassTask.quest_id == 2) another = handle.get();
    ASSERT_NE(another, nullptr);
    another->ClickClaim();
    run(0.2);
    // The claim pays its 10 tokens, 10 + 10 = 20, even though the same click renews the daily
    // tasks; paying after the renewal would find the finished task gone.
    EXPECT_EQ(data().bp_token, 20);
    EXPECT_EQ(data().bp_current_day, 1);
    // This includes tasks 1 and 2, both claimed above, so the renewal has replaced or cleared
    // their records.
    for (const auto& [key, record] : *data().bp_daily_tasks)
        EXPECT_EQ(record->IsClaimed, 0) << "fresh daily tasks";
}

TEST_F(PopupBattlePassTest, FewerTasksThanItemsHideTheItemsLeftOver) {
    setConfig("num_bp_daily_task", "4");
    tasks(4, 2);
    // A stored season other than 3 makes the check in open() reset the pass and draw tasks with
    // the new count, four daily and two weekly.
    data().bp_season = 0;  // drawn again
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->ShowTab(BattlePassTabType::QuestPanel);
    run(0.1);
    BattlePassQuestPanel* panel = popup->panelBattlePassQuest.get();
    ASSERT_EQ(panel->listBpQuestItems.size(), 6u);
    setConfig("num_bp_daily_task", "3");
    // Only the daily tasks are drawn anew, now three, so the six existing items must serve 3 + 2 =
    // 5 tasks and the sixth is hidden.
    BattlePassUtils::ResetBPDailyTask();
    panel->LoadMissions();
    size_t shown = 0;
    for (const auto& handle : panel->listBpQuestItems)
        shown += handle->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5u);
}

TEST_F(PopupBattlePassTest, AfterTheSeasonEndsThePopupHidesOnShowAndTheCountersStay) {
    data().bp_token = 40;
    PopupBattlePass* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    // The season lasts 30 days, so day 31 lies beyond its end.
    clock->setUtcNow(start.AddDays(31));
    popup->Show();
    run(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    BattlePassUtils::CheckAndResetBattlePass();
    // Neither the check nor the recorded defeats may touch the pass now: tokens and season stay,
    // and the task points remain 0.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 3);
    EXPECT_EQ(data().bp_token, 40);
    EXPECT_EQ(data().bp_season, 3);
    for (const auto& [key, record] : *data().bp_daily_tasks)
        EXPECT_EQ(record->Point, 0);
    EXPECT_EQ(BattlePassUtils::GetTimeRemainString(), "Season ended");
}

TEST_F(PopupBattlePassTest, WidgetsShowCountsLevelsAndTheHomeCountdown) {
    engine::GameObject* root = engine::ui::createElement("widgets", nullptr);
    auto* point = root->addComponent<BPPoint>();
    point->txtLevel = engine::ui::createText("lv", root, "");
    point->txtPoint = engine::ui::createText("pt", root, "");
    point->imgProgress = engine::ui::createImage("bar", root);
    // The bar fills by the span, (130 - 100) / (200 - 100) = 0.3, while the text shows the totals.
    point->SetBPPoint(4, 100, 130, 200);
    EXPECT_EQ(point->txtPoint->text(), "130/200");
    EXPECT_FLOAT_EQ(point->imgProgress->fillAmount(), 0.3f);
    // Start and end are equal here, so the span is 0 and must not be used as a divisor.
    point->SetBPPoint(9, 300, 300, 300);
    EXPECT_FLOAT_EQ(point->imgProgress->fillAmount(), 1.0f) << "an empty span is full";
    EXPECT_EQ(point->txtLevel->text(), "9");

    engine::GameObject* button = engine::ui::createElement("btnBattlePass", nullptr);
    ButtonBattlePass* label = ButtonBattlePass::Build(button);
    ASSERT_NE(label, nullptr);
    run(0.1);
    EXPECT_EQ(label->timeRemain->text(), BattlePassUtils::GetTimeRemainString());
    clock->setUtcNow(start.AddDays(31));
    // Nothing refreshes the label by hand; a little over a second is enough for the countdown to
    // pick up the moved clock.
    run(1.1);
    EXPECT_EQ(label->timeRemain->text(), "Season ended");
}

}  // namespace
