// Covers the home ruby offer and the start chest through the scripted ad mediation: the rubies by level
// and formula, the analytics at the tap, an early close, the paid claim with its display, stamp and
// notification; the start chest's level, frame and cap, and the four open-chest counters of a claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/Screenshot.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/MediationUtils.h"
#include "game/core/GameEvent.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SeasonEventQuestType.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/ads/PopupHomeAdsRuby.h"
#include "game/screens/ads/PopupStartChest.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"

namespace {

using UI::Mediation::PopupStartChest;

// Drives the home ruby offer and the start chest from opening to reward. A test sets the level and
// config, shows the popup, queues how the next rewarded ad ends, taps, runs frames past the ad's
// close and then compares balances, counters and posted notifications. The ad result has to be
// queued before the tap, and the reward display has to be closed before the last effects, such as
// the closing notification, can be seen. The base fixture records notification names for both
// groups of tests, and the chest fixture adds the table rows that its offers and rewards come
// from.
void homeOfferRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    // Reached only when no table name matched, since a match returns from inside the loop. FAIL
    // leaves just this helper, but gtest skips the test body after a fatal failure in SetUp, where
    // the calls are.
    FAIL() << "no table " << table;
}

// Shared by the ruby tests and the chest tests. It keeps the name of every observed notification
// in the order of posting, so a test can check both that one came and that it had not come yet.
class HomeAdOffersTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        for (const std::string_view name :
             {GameConstants::GameEvent::EVENT_UPDATE_RUBY_ADS_BTN,
              GameConstants::GameEvent::EVENT_CLOSE_START_CHEST, GameConstants::GameEvent::UPDATE_MONEY})
            observers.push_back(engine::notifications().AddObserver(
                std::string(name),
                [this](const engine::Notification& posted) { posts.push_back(posted.name); }));
    }
    void TearDown() override {
        // The observers capture this fixture, so they go first, before the base class takes down
        // what it set up.
        observers.clear();
        AdPopupTest::TearDown();
    }

    static double ruby() { return DBHelper::GetGameData()->ruby; }
    template <class P>
    static P* shown() {
        // Null stands both for a popup that does not exist and for one that exists but is
        // inactive. Tests that need to know a popup was removed ask Instance directly instead.
        P* popup = P::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame: 0.33 seconds is 19.8 frames and runs 20, not 19.
    void runFor(double seconds) { engine.runFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }
    // Confirms the reward display and runs 60 frames so that whatever follows its closing has
    // happened when the caller checks. A failed ASSERT returns only from this helper, not from the
    // test.
    void closeReveal() {
        PopupChestOpen2* reveal = shown<PopupChestOpen2>();
        ASSERT_NE(reveal, nullptr) << "the reward display";
        reveal->ClickOk();
        engine.runFrames(60);
    }
    // Counts from SetUp on and is never reset, so an expected value includes posts from earlier
    // steps of the same test.
    size_t posted(const std::string_view name) const {
        size_t n = 0;
        for (const std::string& post : posts)
            n += post == name ? 1 : 0;
        return n;
    }

    std::vector<engine::Subscription> observers;
    std::vector<std::string> posts;
};

TEST_F(HomeAdOffersTest, TheRubiesFollowTheFormulaOfThePlayersLevelCutTowardZero) {
    // The default is ten rubies a level, so level 7 gives 70 and level 3 gives 30. Results below
    // zero are offered as 0: 1 - 3 * 10 is -29. The square root of -4 is not a number and gives 0
    // as well.
    struct Case {
        std::optional<std::string> formula;  // none: the default
        int32_t level;
        int32_t ruby;
    } cases[] = {
        {std::nullopt, 7, 70},       {"player_level*2.5", 3, 7},  // 7.5 cut toward zero
        {"player_level*2.5", 1, 2},  {"player_level/0", 3, 0},    // no number: nothing offered
        {"1-player_level*10", 3, 0}, {"sqrt(0-player_level)", 4, 0},
        {"no_such_name*3", 3, 30},  // a text that does not compile gives the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula.value_or("<default>"));
        // A case without a formula passes no row at all rather than an empty text, so the lookup
        // falls back to the default.
        setConfig(c.formula ? gamerules::ConfigRows{{"home_ads_ruby", c.formula}} : gamerules::ConfigRows{});
        // The same config key holds a different text in each case, so the caches are cleared to
        // keep an earlier formula from answering for a later one.
        MyUtils::ResetFormulaCaches();
        EXPECT_EQ(PopupHomeAdsRuby::RubyForLevel(c.level), c.ruby) << "level " << c.level;
    }
}

TEST_F(HomeAdOffersTest, AnEarnedAdPaysTheRubiesOnceAndClosesAfterTheDisplay) {
    gameData->level = 7;
    const double before = ruby();
    PopupHomeAdsRuby* popup = PopupHomeAdsRuby::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    engine.runFrames(2);
    EXPECT_EQ(popup->rubyCanClaim, 70);
    EXPECT_EQ(popup->txtRuby->text(), "70");
    EXPECT_TRUE(sentanalytics::Logged("har"));
    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "popup-home-ads-ruby.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // False queues an ad that is closed before the reward is earned, true one that is watched to
    // the end.
    adtest::queueRewarded({false});
    popup->ClickWatch();
    EXPECT_TRUE(sentanalytics::Logged("whar")) << "at the tap";
    // The extra 0.2 seconds, 12 frames, carry the run past the ad's closing so that its result has
    // been handled.
    runFor(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(shown<PopupHomeAdsRuby>(), popup) << "an early close keeps the offer";
    EXPECT_EQ(ruby(), before);
    EXPECT_FALSE(GamePlayerPrefs::GetDate("pref_last_show_ads_ruby"));

    adtest::queueRewarded({true});
    popup->ClickWatch();
    popup->ClickWatch();  // a second tap while the ad is owed
    runFor(adtest::kRewardedCloseSeconds + 0.2);
    // Two entries for three taps: one from the early close and one from the double tap, whose
    // second tap started no ad.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"home_ads", "home_ads"}));
    // The balance grows as soon as the ad has closed, while the popup and the reward display are
    // still up. The button notification waits until the display is closed, and the popup goes away
    // then too.
    EXPECT_EQ(ruby(), before + 70);
    EXPECT_EQ(posted(GameConstants::GameEvent::EVENT_UPDATE_RUBY_ADS_BTN), 0u) << "after the display";
    ASSERT_NE(shown<PopupHomeAdsRuby>(), nullptr);
    closeReveal();
    EXPECT_EQ(ruby(), before + 70) << "paid once";
    EXPECT_TRUE(GamePlayerPrefs::GetDate("pref_last_show_ads_ruby")) << "the claim time";
    EXPECT_EQ(posted(GameConstants::GameEvent::EVENT_UPDATE_RUBY_ADS_BTN), 1u);
    EXPECT_EQ(PopupHomeAdsRuby::Instance(), nullptr) << "removed";
}

TEST_F(HomeAdOffersTest, WhenNoAdIsReadyTheTapIsStillLoggedAndNothingIsPaid) {
    platform::remoteConfigStandIn().activate({{"retry_ad_time", "0"}});
    // With no ad ready nothing can be shown, so the logged tap proves that the event belongs to
    // the tap and not to the start of an ad. The offer stays open and could be tapped again.
    sdk->setNotReady(adtest::AdFormat::Rewarded);
    gameData->level = 3;
    const double before = ruby();
    PopupHomeAdsRuby* popup = PopupHomeAdsRuby::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    popup->ClickWatch();
    runFor(1.0);
    EXPECT_TRUE(sentanalytics::Logged("whar"));
    EXPECT_TRUE(adtest::shownPlacements(adtest::AdFormat::Rewarded).empty());
    EXPECT_EQ(shown<PopupHomeAdsRuby>(), popup);
    EXPECT_EQ(ruby(), before);
}

// Gives the chest offer a known world: one box with a fixed reward, one placement row, a running
// season event and a player at level 3, the lowest level at which the chest is offered by default.
class StartChestTest : public HomeAdOffersTest {
protected:
    void SetUp() override {
        HomeAdOffersTest::SetUp();
        // The smallest and largest amounts are equal, so the draw can only give 400 gold and the
        // tests can expect that exact sum.
        homeOfferRows("DBGachaBox", R"([{"id":1,"boxId":"SilverChest","item":"Gold","min":400,"max":400}])");
        // Two offers per frame of 1440 minutes, one day. The chance of 10000 lets each draw pass,
        // so a refusal comes from the level, the cap or the done mark and not from luck.
        homeOfferRows("DBMediation",
                      R"([{"id":1,"placement":"RewardMenuChest","cap":2,"pace":1440,"chance":10000}])");
        // A season event running at the test clock's date.
        homeOfferRows("DBSeasonEventConfig", R"([{"id":1,"event_code":"summer","event_name":"Summer",
                                                 "start_date":"2024-03-01","end_date":"2024-03-20 23:59:59"}])");
        GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
        gameData->level = 3;
    }
    // The order is daily quest, weekly quest, achievement, season event. The claim test compares
    // by index, so a new counter has to go at the end and into the expected list there.
    static std::vector<int32_t> chestCounters() {
        const auto data = DBHelper::GetGameData()->data;
        return {data->GetDailyQuestPoint("OpenChest"), data->GetWeeklyQuestPoint("OpenChest"),
                data->GetGameAchievementPoint("OpenChest"),
                DBHelper::GetSeasonEventData(false)->GetQuestPoint(SeasonEventQuestType::OpenChest)};
    }
    // Offers the chest as a caller would and closes it unclaimed.
    bool offeredAndClosed() {
        // The answer is kept before the popup is closed. A refused offer leaves no popup, hence
        // the test for null. Closing unclaimed still uses up one of the offers of the frame but
        // does not mark the placement done.
        const bool offered = PopupStartChest::CheckShowReward();
        if (PopupStartChest* popup = shown<PopupStartChest>()) popup->ClosePopup();
        engine.runFrames(2);
        return offered;
    }
};

TEST_F(StartChestTest, OfferedFromItsLevelWithinTheCapOfItsFrame) {
    gameData->level = 2;
    EXPECT_FALSE(PopupStartChest::CheckShowReward());
    EXPECT_EQ(shown<PopupStartChest>(), nullptr);
    // The level is refused before anything is counted, so a player below it loses none of the
    // offers of the frame.
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::StartChest), 0) << "not counted";

    gameData->level = 3;
    EXPECT_EQ(offeredAndClosed(), true);
    EXPECT_EQ(posted(GameConstants::GameEvent::EVENT_CLOSE_START_CHEST), 1u);
    EXPECT_EQ(offeredAndClosed(), true);
    EXPECT_EQ(offeredAndClosed(), false) << "beyond the cap of 2";
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::StartChest), 2);

    // Exactly 1440 minutes after the first start the next frame begins and its count is 0 again.
    // The refusal below is then due to the configured level alone, with the player still at level
    // 3.
    clock->setUtcNow(gameData->data->init_time.AddMinutes(1440));
    setConfig({{"start_chest_level", "5"}});
    EXPECT_EQ(offeredAndClosed(), false) << "a level of 5 configured";
    gameData->level = 5;
    EXPECT_EQ(offeredAndClosed(), true) << "a new frame";
}

TEST_F(StartChestTest, AClaimPaysTheChestCountsEachOpenChestOnceAndEndsTheFrame) {
    ASSERT_TRUE(PopupStartChest::CheckShowReward());
    PopupStartChest* popup = shown<PopupStartChest>();
    ASSERT_NE(popup, nullptr);
    engine.runFrames(2);
    EXPECT_EQ(popup->_gachaBox, "SilverChest");
    // The reward is already drawn when the popup opens, so the player sees the 400 gold before
    // watching the ad.
    ASSERT_TRUE(popup->itemGachaBox->resultOffer()) << "the preview";
    EXPECT_EQ(popup->itemGachaBox->resultOffer()->gold, 400);
    EXPECT_TRUE(sentanalytics::Logged("show_start_chest"));
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "popup-start-chest.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // Baselines are taken before the first ad, so the checks below hold whatever the counters and
    // the balance started from.
    const std::vector<int32_t> counters = chestCounters();
    const double gold = DBHelper::GetGameData()->gold;
    const int32_t ads = DBHelper::GetGameData()->data->ad_watched;
    adtest::queueRewarded({false});
    popup->ClickWatchAd();
    runFor(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(shown<PopupStartChest>(), popup) << "an early close keeps the offer";
    EXPECT_EQ(chestCounters(), counters);

    adtest::queueRewarded({true});
    popup->ClickWatchAd();
    runFor(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).back(), "start_chest");
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 400);
    const std::vector<int32_t> expected{counters[0] + 1, counters[1] + 1, counters[2] + 1, counters[3] + 1};
    EXPECT_EQ(chestCounters(), expected);
    EXPECT_EQ(DBHelper::GetGameData()->data->ad_watched, ads + 1) << "the tracked ad";
    EXPECT_TRUE(sentanalytics::Logged("start_chest"));
    EXPECT_EQ(posted(GameConstants::GameEvent::UPDATE_MONEY), 1u);
    EXPECT_EQ(posted(GameConstants::GameEvent::EVENT_CLOSE_START_CHEST), 0u) << "after the display";
    closeReveal();
    EXPECT_EQ(posted(GameConstants::GameEvent::EVENT_CLOSE_START_CHEST), 1u);
    EXPECT_EQ(PopupStartChest::Instance(), nullptr) << "removed";
    EXPECT_EQ(chestCounters(), expected) << "counted once";

    // Only one of the two offers was used, so this refusal comes from the done mark that the claim
    // set. The mark ends with its frame, which the clock step below shows.
    EXPECT_FALSE(PopupStartChest::CheckShowReward()) << "done for its frame, though below its cap";
    clock->setUtcNow(gameData->data->init_time.AddMinutes(1440));
    EXPECT_TRUE(PopupStartChest::CheckShowReward()) << "the next frame";
}

TEST_F(StartChestTest, AChestBoxWithoutRowsGrantsNothingAndKeepsTheOfferOpen) {
    // The configured name has no rows in the box table. The offer is still made, because the check
    // does not depend on what the box holds; the gap shows only at the claim.
    setConfig({{"start_chest", "NoSuchBox"}});
    ASSERT_TRUE(PopupStartChest::CheckShowReward());
    PopupStartChest* popup = shown<PopupStartChest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_gachaBox, "NoSuchBox");
    const std::vector<int32_t> counters = chestCounters();
    const double gold = DBHelper::GetGameData()->gold;
    adtest::queueRewarded({true});
    popup->ClickWatchAd();
    runFor(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(shown<PopupStartChest>(), popup);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
    EXPECT_EQ(chestCounters(), counters) << "no chest was opened";
    // The ad was watched to the end but gave nothing, so the placement must not be marked done, or
    // the player would lose the chest for the rest of the frame.
    const auto row = MediationUtils::GetMediation(MediationUtils::StartChest);
    ASSERT_TRUE(row);
    EXPECT_FALSE(MediationUtils::GetMediationDone(*row));
    EXPECT_EQ(shown<PopupChestOpen2>(), nullptr);
}

}  // namespace
