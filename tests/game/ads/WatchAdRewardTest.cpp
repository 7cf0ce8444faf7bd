// Covers the watch-ad reward of a location: the offer computation by row, level, limit and share, the
// day's count and its start-up reset, and the asking popup through the scripted ad mediation (the close
// delay in real time, the tap outside, the close, a watched ad's grant and display, a refused grant).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/WatchAdRewardUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/player/StartupCheck.h"
#include "game/screens/ads/PopupWatchAdReward.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/ErrorMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// The two defaults let a row that needs neither a cycle nor switching off stop at maxTime; "off"
// and "cycled" in the first test are the rows that go further.
struct WatchRowSpec {
    const char* location;
    int32_t level;
    float percent;
    int32_t minGold;
    int32_t minRequire;
    int32_t maxTime;
    int32_t cycle = 0;
    bool enable = true;
};

// Level, location and enable sit on the row itself, while the amounts and limits go into the
// nested WatchRewardData, which is filled first and then assigned as a whole.
std::shared_ptr<DBWatchAdReward> watchRewardRow(const WatchRowSpec& spec, int32_t id) {
    auto row = std::make_shared<DBWatchAdReward>();
    row->id = id;
    row->level = spec.level;
    row->location = spec.location;
    row->enable = spec.enable;
    WatchRewardData data;
    data.gold_percent = spec.percent;
    data.min_gold = spec.minGold;
    data.min_require = spec.minRequire;
    data.max_time = spec.maxTime;
    data.cycle = spec.cycle;
    row->data = data;
    return row;
}

// The base SetUp has to run first because gameData is used right after it. FinishWatchReward is
// static and outlives a test, so it is cleared on both sides to keep a callback from reaching the
// next one.
class WatchAdRewardTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        // Level 5 lies between the row levels used here: rows of level 1 and 3 are open to the
        // player, the row of level 9 is not.
        gameData->level = 5;
        WatchAdRewardUtils::FinishWatchReward = nullptr;
    }
    void TearDown() override {
        WatchAdRewardUtils::FinishWatchReward = nullptr;
        AdPopupTest::TearDown();
    }

    static void saveRows(const std::vector<WatchRowSpec>& specs) {
        RecordList<DBWatchAdReward> rows;
        // The id is the list size before the push plus one, so ids run from 1 in the order of the
        // specs.
        for (const WatchRowSpec& spec : specs)
            rows.push_back(watchRewardRow(spec, static_cast<int32_t>(rows.size()) + 1));
        DBHelper::SaveConfigs(rows);
    }
    // An empty optional means that no offer was made, which keeps a refusal distinct from an offer
    // of 0 gold.
    static std::optional<double> offeredGold(const std::string& location, int32_t earned) {
        const auto offer = WatchAdRewardUtils::CheckReward(location, earned, 0, 0);
        return offer ? std::optional<double>(offer->gold) : std::nullopt;
    }
    // The instance can exist while hidden, so a null result here means "not on screen", whether or
    // not a popup was ever created.
    static PopupWatchAdReward* asking() {
        PopupWatchAdReward* popup = PopupWatchAdReward::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }
    // The offer is built by hand and skips CheckReward, so a test can ask without saving a row.
    // The two frames let the popup open before the test looks for it.
    void ask(const std::string& location, double gold) {
        auto offer = std::make_shared<OfferData>();
        offer->gold = gold;
        WatchAdRewardUtils::AskWatchAdReward(location, offer,
                                             [this](bool rewarded) { answers.push_back(rewarded); });
        engine.runFrames(2);
    }
    // Real seconds pass at whatever time scale the game runs.
    void runReal(double seconds) { engine.runFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }

    // Holds one entry per callback. An empty list means no answer came, which differs from an
    // answer of false.
    std::vector<bool> answers;
};

TEST_F(WatchAdRewardTest, TheOfferIsTheRowsShareOfTheEarnedGoldRoundedUpWithinItsMinimums) {
    // Each row after "Shop" isolates one rule: rounding, float precision, the level, the switch
    // and the cycle. Their zero minimums keep the minimum rules from hiding the result. For
    // "tenth", 0.1f widened to double is slightly above 0.1, so 1000 times it would round up to
    // 101; the single-precision product is exactly 100.
    saveRows({{"Shop", 3, 0.25f, 50, 10, 3},
              {"half", 1, 0.5f, 0, 0, 9},
              {"tenth", 1, 0.1f, 0, 0, 9},
              {"high", 9, 0.5f, 0, 0, 9},
              {"off", 1, 0.5f, 0, 0, 9, 0, false},
              {"cycled", 1, 0.5f, 0, 0, 9, 2}});
    struct Case {
        const char* location;
        int32_t earned;
        std::optional<double> gold;
    } cases[] = {
        {"shop", 100, 50.0},        // 25 raised to the minimum; the row "Shop" answers "shop"
        {"shop", 1000, 250.0},      // the share
        {"shop", 5, std::nullopt},  // below min_require: nothing to pay
        {"half", 3, 2.0},           // 1.5 rounds up
        {"tenth", 1000, 100.0},     // single precision: not 101
        {"high", 1000, std::nullopt},
        {"off", 1000, std::nullopt},
        {"missing", 1000, std::nullopt},
        {"cycled", 10, 5.0},  // an ask count of 0 is on the cycle
    };
    for (const Case& c : cases)
        EXPECT_EQ(offeredGold(c.location, c.earned), c.gold) << c.location << " " << c.earned;

    // The ask count is stored under the prefix plus the location. With a cycle of 2, count 0
    // divides evenly and is offered, while 3 leaves 1 and is refused.
    GamePlayerPrefs::SetInt(std::string(WatchAdRewardUtils::kAskCountPrefix) + "cycled", 3);
    EXPECT_EQ(offeredGold("cycled", 10), std::nullopt) << "3 is off a cycle of 2";
}

TEST_F(WatchAdRewardTest, TheDaysLimitHoldsUntilTheNextDaysStartUpCheckUnderTheRowsLocation) {
    saveRows({{"Shop", 1, 0.25f, 50, 10, 3}});
    // With max_time 3 the offer is made at counts 0, 1 and 2; the third increase brings the count
    // to the limit.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(offeredGold("shop", 100)) << "reward " << i + 1;
        WatchAdRewardUtils::IncreaseWatchCount("shop");
    }
    EXPECT_EQ(GamePlayerPrefs::GetInt(std::string(GamePlayerPrefs::PREF_WATCH_ADS_COUNT) + "Shop", 0), 3)
        << "counted under the row's own text";
    EXPECT_EQ(offeredGold("shop", 100), std::nullopt) << "the fourth of the day";

    // The stored text matches no real date, so the start-up check sees a new day and clears the
    // count, which makes the offer of 50 available again.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, "a past day");
    StartupCheck::CheckOnOpenGame();
    EXPECT_EQ(WatchAdRewardUtils::GetWatchCount("shop"), 0);
    EXPECT_EQ(offeredGold("shop", 100), 50.0);
}

TEST_F(WatchAdRewardTest, TheCloseAppearsAfterItsRealTimeWaitAndOnlyThenATapOutsideCloses) {
    // At scale 0 any timer on game time would stand still, so the button can appear only if the
    // wait runs on real time.
    engine::Time::setTimeScale(0.0f);
    ask("Shop", 50);
    PopupWatchAdReward* popup = asking();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->buttonX->gameObject().activeSelf());
    popup->ClickOutside();
    EXPECT_EQ(asking(), popup) << "closing is not allowed yet";
    // This is 78 frames at 60 a second, short of the 1.5 s wait; the next 24 bring the total to
    // 102 frames, or 1.7 s, past it.
    runReal(1.3);
    EXPECT_FALSE(popup->buttonX->gameObject().activeSelf());
    runReal(0.4);
    EXPECT_TRUE(popup->buttonX->gameObject().activeSelf()) << "1.5 s of real time at time scale 0";
    popup->ClickOutside();
    engine.runFrames(2);
    EXPECT_EQ(asking(), nullptr);
    EXPECT_TRUE(answers.empty()) << "a tap outside reports nothing";
    engine::Time::setTimeScale(1.0f);

    ask("Shop", 50);
    ASSERT_NE(asking(), nullptr);
    // The close handler is called directly, without waiting for its button. Comparing the whole
    // list also shows that the earlier tap outside still added nothing.
    asking()->ClickHide();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(sentanalytics::Logged("Ak2"));
}

TEST_F(WatchAdRewardTest, AWatchedAdGrantsOnceCountsTheDayAndAnswersAfterTheDisplay) {
    saveRows({{"Shop", 1, 0.25f, 50, 10, 3}});
    const double gold = gameData->gold;
    // The ad result is scripted before the tap that will consume it.
    adtest::queueRewarded({true});
    ask("Shop", 50);
    ASSERT_NE(asking(), nullptr);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "watch-ad-reward.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
    asking()->ClickAd();
    asking()->ClickAd();  // a second tap asks no second ad
    // The extra 0.2 s, 12 frames, carries the run past the ad's closing so that the grant has been
    // made.
    runReal(adtest::kRewardedCloseSeconds + 0.2);
    // Comparing the full list proves that the double tap showed exactly one ad.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{WatchAdRewardUtils::kAdPlacement});
    EXPECT_EQ(asking(), nullptr);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 50);
    EXPECT_EQ(WatchAdRewardUtils::GetWatchCount("shop"), 1);
    EXPECT_TRUE(sentanalytics::Logged("Ak1"));
    EXPECT_TRUE(sentanalytics::Logged("Ad"));
    PopupChestOpen2* reveal = PopupChestOpen2::Instance();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the reward display";
    // Confirming the display releases the answer; the gold is then read again to show that this
    // step does not pay a second time.
    reveal->ClickOk();
    engine.runFrames(60);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 50) << "granted once";
}

TEST_F(WatchAdRewardTest, ARefusedGrantAnswersFalseAndCountsNothing) {
    saveRows({{"Shop", 1, 0.25f, 50, 10, 3}});
    adtest::queueRewarded({true});
    ask("Shop", 50);
    ASSERT_NE(asking(), nullptr);
    // The rules engine refuses a grant without a progress record.
    const std::shared_ptr<DBUserProperty> progress = gameData->data;
    // The local shared pointer keeps the record alive while the game data has none, so it can be
    // put back before the checks.
    gameData->data = nullptr;
    // Cleared first, so a nonzero code afterwards comes from this refusal and not from an earlier
    // error.
    ErrorMgr::saved_error_code = 0;
    asking()->ClickAd();
    runReal(adtest::kRewardedCloseSeconds + 0.2);
    gameData->data = progress;
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_NE(ErrorMgr::saved_error_code, 0) << "the refusal's error is shown";
    // The ad was watched to its end, yet the day's count stays at 0 because it follows the grant,
    // not the viewing.
    EXPECT_EQ(WatchAdRewardUtils::GetWatchCount("shop"), 0);
    EXPECT_FALSE(sentanalytics::Logged("Ad"));
}

}  // namespace
