// Covers the daily ad-rewards track on a real database file with a manual clock: the local-date reset and
// its stored date, the seconds to local midnight, and the popup through the scripted ad mediation (rows by
// step, the bar, claims paid once, the home notice, the timer texts and the reset at midnight).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/DBHelperAdRewards.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/UserData.h"
#include "game/screens/ads/AdRewardsItem.h"
#include "game/screens/ads/PopupAdRewards.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/PopupLoading.h"

namespace {

// Local time is UTC + 2 in these tests; this is 2024-03-06 00:00 local.
const engine::DateTime kLocalMidnightUtc(2024, 3, 5, 22, 0, 0, 0, engine::DateTimeKind::Utc);

// Drives the daily track at two levels: the database helpers directly, then the popup built on
// them in the derived fixture. Tests save a number of steps, set the current step on the guest's
// record, move the manual clock around local midnight and read the results back from the record,
// the gold balance and the popup's widgets. Running frames does not move the manual clock, so
// tests about time advance both.
class AdRewardsTrackTest : public adtest::AdPopupTest {
protected:
    // Step n pays 1000 * n gold, so each step has its own amount and five steps add up to 15000. A
    // count of 0 saves an empty list.
    static void saveSteps(int32_t count) {
        RecordList<DBAdRewards> rows;
        for (int32_t goal = 1; goal <= count; ++goal) {
            auto row = std::make_shared<DBAdRewards>();
            row->id = goal;
            row->reward_id = 100 + goal;
            row->goal = goal;
            ItemRewardDataConfig gold;
            gold.item_type = "gold";
            gold.amount = 1000 * goal;
            row->rewards = {gold};
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    // The step to claim next, counted from 1; it passes the last row once all are claimed, so five
    // claimed steps give 6.
    static int32_t step() { return DBHelper::GetGameData()->data->GetAdRewards()->current_level; }
    static double gold() { return DBHelper::GetGameData()->gold; }
    // Counts back from the fixed midnight, whatever the clock shows now: 12310.5 gives 18:34:49.5
    // UTC, which is 20:34:49.5 local.
    void secondsBeforeMidnight(double seconds) { clock->setUtcNow(kLocalMidnightUtc.AddSeconds(-seconds)); }
};

TEST_F(AdRewardsTrackTest, TheTrackResetsOnceEachLocalDateAndStoresTheDate) {
    // The fallback of two days ago can't equal today, so a guest with no stored date counts as
    // being on a new day.
    EXPECT_EQ(DBHelper::GetAdRewardsLastDay(), engine::Clock::Now().Date().AddDays(-2)) << "nothing stored";
    gameData->data->GetAdRewards()->current_level = 3;
    EXPECT_TRUE(DBHelper::IsNewDailyAdRewards());
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(UserData::GetDataString(DBHelper::ad_rewards_last_day, ""), "2024-03-05 00:00:00");
    // Moved off 1 again, so that a second reset on the same day would show.
    gameData->data->GetAdRewards()->current_level = 3;
    EXPECT_FALSE(DBHelper::IsNewDailyAdRewards()) << "the same local day";
    EXPECT_EQ(step(), 3);

    secondsBeforeMidnight(1);
    EXPECT_FALSE(DBHelper::IsNewDailyAdRewards());
    // The UTC date is still 5 March here, so only a comparison of local dates sees the new day.
    clock->setUtcNow(kLocalMidnightUtc);
    EXPECT_TRUE(DBHelper::IsNewDailyAdRewards()) << "local midnight, 22:00 UTC";
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(DBHelper::GetAdRewardsLastDay(),
              engine::DateTime(2024, 3, 6, 0, 0, 0, 0, engine::DateTimeKind::Local));

    // Each successful check stores today's date again, so every pass has to overwrite it before
    // testing the fallback. Month 13 in the last text has the shape of a date but is none.
    for (const char* unreadable : {"yesterday", "", "2024-13-45"}) {
        SCOPED_TRACE(unreadable);
        UserData::SetDataString(DBHelper::ad_rewards_last_day, unreadable);
        EXPECT_EQ(DBHelper::GetAdRewardsLastDay(), engine::Clock::Now().Date().AddDays(-2));
        gameData->data->GetAdRewards()->current_level = 4;
        EXPECT_TRUE(DBHelper::IsNewDailyAdRewards());
        EXPECT_EQ(step(), 1);
    }
    // The clock must move on a day as well: the last pass above stored 6 March, and the same date
    // would give false whether or not a record exists.
    gameData->data->ad_reward_data = nullptr;
    clock->setUtcNow(kLocalMidnightUtc.AddDays(1));
    EXPECT_TRUE(DBHelper::IsNewDailyAdRewards()) << "no track record yet";
    EXPECT_EQ(step(), 1);
}

TEST_F(AdRewardsTrackTest, SecondsToLocalMidnightFollowTheLocalClock) {
    EXPECT_DOUBLE_EQ(DBHelper::GetAdRewardsTimeRemainInSeconds(), 10 * 3600.0) << "14:00 local";
    secondsBeforeMidnight(12310.5);
    EXPECT_DOUBLE_EQ(DBHelper::GetAdRewardsTimeRemainInSeconds(), 12310.5);
    // At midnight itself a whole day remains, 86400 and not 0.
    clock->setUtcNow(kLocalMidnightUtc);
    EXPECT_DOUBLE_EQ(DBHelper::GetAdRewardsTimeRemainInSeconds(), 86400.0);
}

// Adds the popup and the helpers that tap and read it. SetUp runs the daily check once, so today's
// date is already stored and a step set by a test is not reset by a later check on the same day.
class PopupAdRewardsTest : public AdRewardsTrackTest {
protected:
    void SetUp() override {
        AdRewardsTrackTest::SetUp();
        DBHelper::IsNewDailyAdRewards();  // as the home screen does before the button is tapped
    }
    // Returns null when the popup can't be had, so callers assert before using it. The two frames
    // let the shown popup settle.
    PopupAdRewards* open() {
        PopupAdRewards* popup = PopupAdRewards::getInstance();
        if (popup != nullptr) popup->Show();
        engine.runFrames(2);
        return popup;
    }
    // The pointers are borrowed from the popup's list, so tests fetch them again for each use.
    static std::vector<AdRewardsItem*> rows(PopupAdRewards& popup) {
        std::vector<AdRewardsItem*> items;
        for (const auto& item : popup.listRewardItem)
            items.push_back(item.get());
        return items;
    }
    // One letter per row: 'c' claimable, 'x' claimed today, 'l' later.
    static std::string states(PopupAdRewards& popup) {
        std::string letters;
        for (AdRewardsItem* item : rows(popup)) {
            // The lock panel covers both claimed and later rows, so the check icon or the
            // unavailable button has to tell them apart. A claimable row needs its button and its
            // notice together; a row that fits no state reads '?', which fails the comparison with
            // the expected string.
            const bool claim = item->btnClaim->gameObject().activeSelf() && item->noti->activeSelf();
            const bool check = item->checkIcon->activeSelf() && item->lockPanel->activeSelf();
            const bool later =
                item->btnUnavailable->gameObject().activeSelf() && item->lockPanel->activeSelf();
            EXPECT_FALSE(item->btnClaimed->gameObject().activeSelf());
            letters += claim && !check && !later   ? 'c'
                       : check && !claim && !later ? 'x'
                       : later && !claim           ? 'l'
                                                   : '?';
        }
        return letters;
    }
    // Taps the claim of the row of `goal` and lets the ad play out.
    void claim(PopupAdRewards& popup, int32_t goal, int32_t taps = 1) {
        // No frame runs between the taps, so with two taps the second arrives while the first
        // claim is still under way. Goals count from 1 and rows from 0.
        for (int i = 0; i < taps; ++i)
            rows(popup)[static_cast<size_t>(goal - 1)]->OnClickClaim();
        runFor(adtest::kRewardedCloseSeconds + 0.2);
    }
    void closeReveal() {
        // No reveal exists after an unpaid ad, so a missing one is skipped; the half second of
        // frames lets an open one close.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ClickOk();
        engine.runFrames(30);
    }
    // Assumes 60 frames a second and rounds up, so the run is never shorter than asked.
    void runFor(double seconds) { engine.runFrames(static_cast<int64_t>(std::ceil(seconds * 60.0))); }
    static float fill(PopupAdRewards& popup) { return popup.progressFillbar->fillAmount(); }
};

TEST_F(PopupAdRewardsTest, FiveStepsAreClaimedOneAdEachUntilNoneIsLeft) {
    saveSteps(5);
    PopupAdRewards* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(rows(*popup).size(), 5u);
    EXPECT_EQ(popup->txtTitle->text(), "Watch videos");
    EXPECT_EQ(popup->txtTimeDesc->text(), "Watch ads to gain rewards");
    EXPECT_EQ(rows(*popup)[2]->txtLevel->text(), "3");
    EXPECT_EQ(states(*popup), "cllll");
    EXPECT_EQ(fill(*popup), 0.0f);
    EXPECT_TRUE(DBHelper::CanShowAdRewardsNoti());

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "popup-ad-rewards.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // Taken before the first claim, so the final check covers the sum of all five payments.
    const double before = gold();
    adtest::queueRewarded({true});
    claim(*popup, 1);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_EQ(states(*popup), "xclll");
    // The bar measures gaps between rows: (step - 1) / (rows - 1), here 1 / 4.
    EXPECT_FLOAT_EQ(fill(*popup), 0.25f);
    ASSERT_TRUE(sentanalytics::Logged("ad_rewards_click_home"));
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"claim_ad_reward"});
    EXPECT_NE(PopupChestOpen2::Instance(), nullptr) << "the reward display";
    closeReveal();
    ASSERT_TRUE(engine::writeScreenshot(engine, shot.parent_path() / "popup-ad-rewards-claimed.png", 640,
                                        1280, error))
        << error;

    for (int32_t goal = 2; goal <= 5; ++goal) {
        adtest::queueRewarded({true});
        claim(*popup, goal);
        // The reveal of each prize is closed before the next row is tapped.
        closeReveal();
    }
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(gold(), before + 15000);
    EXPECT_EQ(states(*popup), "xxxxx");
    // Step 6 of five rows gives 5 / 4; the amount itself is not capped, only the drawn fill is.
    EXPECT_FLOAT_EQ(popup->ProgressAmount(), 1.25f);
    EXPECT_FLOAT_EQ(fill(*popup), 1.0f) << "a full bar";
    EXPECT_FALSE(DBHelper::CanShowAdRewardsNoti());
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 5u);
}

TEST_F(PopupAdRewardsTest, QuickTapsPayAStepOnceAndAnUnpaidAdLeavesItClaimable) {
    saveSteps(5);
    PopupAdRewards* popup = open();
    ASSERT_NE(popup, nullptr);
    const double before = gold();
    // The early close must leave step, gold and row as they were, so the same row can be claimed
    // again below.
    adtest::queueRewarded({false});
    claim(*popup, 1);
    EXPECT_EQ(step(), 1) << "the ad was closed early";
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(states(*popup), "cllll");

    adtest::queueRewarded({true});
    claim(*popup, 1, 2);
    // Two shows in all: the one closed early and the one paid.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 2u)
        << "the second tap starts no ad";
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(gold(), before + 1000) << "paid once";
    EXPECT_EQ(states(*popup), "xclll");
    closeReveal();

    // Row 1 is already claimed and row 4 lies ahead of step 2. An ad started by either tap would
    // be a third show, and one second is long enough for it to close and pay.
    rows(*popup)[0]->OnClickClaim();
    rows(*popup)[3]->OnClickClaim();
    runFor(1.0);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 2u)
        << "not the current step: no ad";
    EXPECT_EQ(step(), 2);
}

TEST_F(PopupAdRewardsTest, ABarOfOneOrNoRowsStaysAFraction) {
    struct Case {
        int32_t rows;
        int32_t step;
        float amount;
    } cases[] = {{0, 1, 0.0f}, {1, 1, 0.0f}, {1, 2, 1.0f}, {2, 2, 1.0f}, {3, 2, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at step " << c.step);
        saveSteps(c.rows);
        gameData->data->GetAdRewards()->current_level = c.step;
        // The old popup is removed and given two frames to go, so the next one is built from the
        // rows just saved. The first pass has none to remove.
        if (PopupAdRewards* old = PopupAdRewards::Instance()) old->RemovePopup();
        engine.runFrames(2);
        PopupAdRewards* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ProgressAmount(), c.amount);
        EXPECT_FALSE(std::isnan(fill(*popup)));
        EXPECT_EQ(fill(*popup), c.amount);
    }
}

TEST_F(PopupAdRewardsTest, TheTimerCountsDownInRealTimeAndMidnightResetsTheTrack) {
    struct Case {
        double secondsLeft;
        const char* text;
    } cases[] = {{12310, "3h25m10s"}, {3540, "59m"}, {59.5, "0m59s"}, {1, "0m"}, {0.5, "0m"}};
    // Zero seconds are left out of the text (3540 is "59m"), fractions are cut (59.5 shows 59),
    // and the last second reads "0m".
    saveSteps(5);
    PopupAdRewards* popup = open();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        secondsBeforeMidnight(c.secondsLeft);
        // Slightly over a second, so the timer's next refresh falls inside the run.
        runFor(1.05);
        EXPECT_EQ(popup->txtTimer->text(), c.text) << c.secondsLeft;
        // Away from midnight, so the checks the last second started have run out.
        secondsBeforeMidnight(5000);
        runFor(3.0);
    }

    gameData->data->GetAdRewards()->current_level = 3;
    popup->UpdateUI();
    ASSERT_EQ(states(*popup), "xxcll");
    // Showing the popup again refreshes the timer at once, so the text and the overlay are checked
    // before any frame runs.
    popup->Hide();
    secondsBeforeMidnight(1);
    popup->Show();
    EXPECT_EQ(popup->txtTimer->text(), "0m");
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing()) << "the busy overlay";
    // The clock now stands at midnight, but 1.5 s of frames is short of the check's wait, so the
    // old step must hold.
    clock->advanceSeconds(1.0);
    runFor(1.5);
    EXPECT_EQ(step(), 3) << "the check waits 2 s";
    clock->advanceSeconds(1.0);
    // Frames since Show now total 2.1 s and the clock has moved 2 s, so the check has run.
    runFor(0.6);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(states(*popup), "cllll");
    runFor(0.5);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing()) << "hidden once the check has run";
    // The clock is one second past midnight: 86400 - 1 = 86399 seconds.
    EXPECT_EQ(popup->txtTimer->text(), "23h59m59s");
}

}  // namespace
