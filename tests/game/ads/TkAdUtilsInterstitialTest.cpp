// Covers interstitials through the scripted mediation stand-in: the pacing rule, the counting rule of the
// end-game interstitial, the Android 26/27 switch, the attempts with their retry and events, and the ruby
// gift popup that may follow a shown interstitial.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/MaxLovinConfig.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameTime.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/screens/ads/PopupInterRewards.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"
#include "platform/ads/AdMediation.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace {

using adtest::AdFormat;
using adtest::AdShowOutcome;

class TkAdUtilsInterstitialTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        savedStart = GameTime::start_game_time();
    }
    void TearDown() override {
        // start_game_time gives access to one shared value; without this line a start moved into
        // the past would carry over into the next test.
        GameTime::start_game_time() = savedStart;
        AdPopupTest::TearDown();
    }

    // Every segment falls back to this "default" config.
    static void segment(int32_t endGame) {
        // Doubled braces are fmt's escape for a single one, so segment(3) yields {"configs":
        // {"default": {"inters": {"end_game": 3}}}}.
        const std::string filter =
            fmt::format("{{\"configs\": {{\"default\": {{\"inters\": {{\"end_game\": {}}}}}}}}}", endGame);
        platform::remoteConfigStandIn().activate({{MyFirebase::USER_SEGMENT_FILTER(), filter}});
    }
    // No pacing: every interstitial may show.
    static void unpaced() {
        // The room minimum has to go along with the pace, since a fresh install has counted no
        // rooms and would be refused for that alone.
        setConfig({{"inter_min_room", "0"}, {"reward_hide_inter", "0"}, {"inter_pace", "0"}});
    }
    static void stamp(const char* key, double secondsAgo) {
        // Stores a moment, not an age. The age can only grow until the check, so a row at exactly
        // 60 s stays on the allowed side of its limit.
        GamePlayerPrefs::SetDouble(key, MyUtils::GetCurrentTimeInSeconds() - secondsAgo);
    }
    // This run and the player's first start began `minutes` ago.
    void startedMinutesAgo(double minutes) {
        // Both starts move together, so a delay counted from either one sees the same number of
        // minutes.
        GameTime::start_game_time() = engine::Clock::UtcNow().AddMinutes(-minutes);
        gameData->data->init_time = engine::Clock::UtcNow().AddMinutes(-minutes);
    }
    void show() {
        // Each answer is appended, so a callback that runs twice shows up as clearly as one that
        // never runs.
        TkAdUtils::ShowInterstitial("storymode_complete", [this](bool shown) { answers.push_back(shown); });
    }
    static std::vector<std::string> interEvents() {
        std::vector<std::string> names;
        // rfind with position 0 matches only at the start of the name, so this picks up every name
        // beginning with "inter_", the gift's "inter_reward" included, plus the retry event "Rd".
        for (const auto& event : sentanalytics::Events())
            if (event.name.rfind("inter_", 0) == 0 || event.name == "Rd") names.push_back(event.name);
        return names;
    }
    static PopupInterRewards* gift() {
        PopupInterRewards* popup = PopupInterRewards::Instance();
        // An instance that exists but is inactive counts as no gift, so a closed popup and one
        // never opened both give null.
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }

    engine::DateTime savedStart;
    std::vector<bool> answers;
};

TEST_F(TkAdUtilsInterstitialTest, ThePacingRuleChecksRoomsRewardQuietTimePaceAndStartDelays) {
    EXPECT_FALSE(TkAdUtils::CheckInterPace()) << "a fresh install has counted no rooms";
    unpaced();
    startedMinutesAgo(0);
    EXPECT_TRUE(TkAdUtils::CheckInterPace()) << "no pace: the delays are not asked";

    struct Case {
        const char* name;
        double sinceClose;
        double sinceReward;
        int32_t rewardHide;
        double minutesSinceStart;
        bool allowed;
    };
    // The rows form three pairs, one on either side of a limit while the other values pass: 59 and
    // 60 s since the last close, 29 and 30 s since a reward with a quiet time of 30, and 2.5 and 3
    // minutes since the start.
    const Case cases[] = {
        {"59 s after the last close", 59, 1000, 0, 10, false},
        {"60 s after the last close", 60, 1000, 0, 10, true},
        {"29 s after a rewarded ad", 60, 29, 30, 10, false},
        {"30 s after a rewarded ad", 60, 30, 30, 10, true},
        {"within the start delays", 60, 1000, 0, 2.5, false},
        {"after the start delays", 60, 1000, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // inter_pace is left out here, unlike in unpaced, so the 60 s limit that the first two
        // rows straddle is not set by this test.
        setConfig({{"inter_min_room", "0"}, {"reward_hide_inter", std::to_string(c.rewardHide)}});
        stamp(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, c.sinceClose);
        stamp(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, c.sinceReward);
        startedMinutesAgo(c.minutesSinceStart);
        EXPECT_EQ(TkAdUtils::CheckInterPace(), c.allowed);
    }
}

TEST_F(TkAdUtilsInterstitialTest, EveryNthWinAsksForTheEndGameInterstitialAndEveryWinCounts) {
    segment(3);
    std::vector<bool> asked;
    for (int i = 0; i < 6; ++i)
        asked.push_back(TkAdUtils::CheckShowAdEndGameWin());
    // With a value of 3, wins 1 and 2 do not ask, win 3 does, and win 6 is the next. Wins that do
    // not ask still count, which is why the stored count ends at 6.
    EXPECT_EQ(asked, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(GamePlayerPrefs::GetInt("endGameWinCount", 0), 6);

    segment(0);
    EXPECT_FALSE(TkAdUtils::CheckShowAdEndGameWin()) << "a value below 1 never asks";
    // The seventh win was added although the value 0 kept it from asking: counting does not depend
    // on the answer.
    EXPECT_EQ(GamePlayerPrefs::GetInt("endGameWinCount", 0), 7);
}

TEST_F(TkAdUtilsInterstitialTest, OtherMomentsCountUnderTheirOwnKeyAndNeverAskAtTheFirstCount) {
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::USER_SEGMENT_FILTER(), R"({"configs": {"default": {"inters": {"end_room": 2}}}})"}});
    std::vector<bool> asked;
    for (int i = 0; i < 4; ++i)
        asked.push_back(
            TkAdUtils::CheckShowAdInterstitial(UserSegmentInterType::end_room, "room_inter_count"));
    // With end_room at 2, counts 1 and 3 are refused while 2 and 4 ask.
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(GamePlayerPrefs::GetInt("room_inter_count", 0), 4);
    // Asked twice, so that the refusal does not rest merely on this being the first count;
    // open_game has no entry in the config above.
    EXPECT_FALSE(TkAdUtils::CheckShowAdInterstitial(UserSegmentInterType::open_game, "open_inter_count"));
    EXPECT_FALSE(TkAdUtils::CheckShowAdInterstitial(UserSegmentInterType::open_game, "open_inter_count"))
        << "no value for the moment";
}

TEST_F(TkAdUtilsInterstitialTest, AResumeAfterALongPauseTriesOneInterstitialUnlessAnAdCausedThePause) {
    struct Case {
        const char* name;
        int32_t finished;  // "check_inters_finish"
        double pausedAgo;  // 0: never stamped
        double closedAgo;
        bool tried;
    };
    // The config below asks for a pause of 30 s and 60 s since the last close. Row one passes both
    // with 40 and 120; a pause of 20 or a close 50 s ago misses one limit. A zero leaves that
    // stamp unset, which also refuses.
    const Case cases[] = {
        {"a long pause", 1, 40, 120, true},   {"the pause came from an ad", 0, 40, 120, false},
        {"a short pause", 1, 20, 120, false}, {"an ad closed lately", 1, 40, 50, false},
        {"never paused", 1, 0, 120, false},   {"never closed", 1, 40, 0, false},
    };
    unpaced();
    sdk->setReady(AdFormat::Interstitial);
    // Adjacent raw strings join into one JSON text. A pause_game of 1 lets every resume pass the
    // counting rule, so only the times and the finish flag decide.
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::USER_SEGMENT_FILTER(),
          R"({"configs": {"default": {"inters": {"pause_game": 1}, "time_inter_pause": 30,)"
          R"( "time_inter_close": 60}}})"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sentanalytics::Clear();
        const size_t shows = sdk->shows().size();
        GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, c.finished);
        // Both stamps are cleared before they are set, so a row with a zero does not inherit the
        // time left by the row before it.
        GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_TIME_PAUSE_GAME, 0.0);
        GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 0.0);
        if (c.pausedAgo > 0) stamp(GamePlayerPrefs::PREF_TIME_PAUSE_GAME, c.pausedAgo);
        if (c.closedAgo > 0) stamp(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, c.closedAgo);
        TkAdUtils::CheckApplicationResume();
        engine.runFrames(5);
        EXPECT_EQ(sdk->shows().size(), shows + (c.tried ? 1 : 0));
        const std::vector<std::string> expected =
            c.tried ? std::vector<std::string>{"inter_show", "inter_success"} : std::vector<std::string>{};
        EXPECT_EQ(interEvents(), expected);
        EXPECT_EQ(gift(), nullptr) << "no gift after a resume interstitial";
        if (c.tried) {
            ASSERT_FALSE(sdk->shows().empty());
            EXPECT_EQ(sdk->shows().back().placement, "resume_game");
        }
    }
}

TEST_F(TkAdUtilsInterstitialTest, AndroidLevels26And27GetNoInterstitialWhenTheSwitchIsOn) {
    struct Case {
        const char* system;
        int32_t level;
        bool disabled;
    };
    // The level is the number after "API-". Levels 25 and 28 sit just outside the disabled range,
    // while a system without that part, or with "x7" in place of a number, gives 0 and keeps its
    // ads.
    const Case cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6/123)", 26, true},
        {"Android OS 8.1.0 / API-27 (OPM1)", 27, true},
        {"Android OS 7.1 / API-25 (NMF26)", 25, false},
        {"Android OS 9 / API-28 (PPR1)", 28, false},
        {"Linux", 0, false},
        {"Android OS / API-x7", 0, false},
    };
    unpaced();
    sdk->setReady(AdFormat::Interstitial);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        platform::deviceInfo().operatingSystem = c.system;
        // Set again in each row because the end of the loop body turns the switch off.
        platform::remoteConfigStandIn().activate({{MyFirebase::DISABLE_INTER_SDK27, "1"}});
        EXPECT_EQ(TkAdUtils::GetAndroidSDKVersion(), c.level);
        EXPECT_EQ(TkAdUtils::ShouldDisableAds(), c.disabled);
        answers.clear();
        const size_t shows = sdk->shows().size();
        TkAdUtils::ShowInterstitialOpenGame("open_game", [this](bool shown) { answers.push_back(shown); });
        engine.runFrames(5);
        EXPECT_EQ(sdk->shows().size(), shows + (c.disabled ? 0 : 1));
        platform::remoteConfigStandIn().activate({{MyFirebase::DISABLE_INTER_SDK27, "0"}});
        EXPECT_FALSE(TkAdUtils::ShouldDisableAds()) << "the switch off";
        // A shown interstitial opens the gift, which holds the answer until it closes, so it is
        // closed before the answers are compared. A disabled row opens no gift and has already
        // answered false.
        if (PopupInterRewards* popup = gift()) popup->Close();
        EXPECT_EQ(answers, std::vector<bool>{!c.disabled});
    }
}

TEST_F(TkAdUtilsInterstitialTest, AFailedAttemptRetriesOnlineButThePaceRefusesTheSecond) {
    setConfig({{"inter_min_room", "0"}, {"inter_pace", "60"}});
    startedMinutesAgo(10);
    // The last close lies 120 s back, twice the pace of 60, so the first attempt is not refused by
    // the pace.
    stamp(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 120);
    show();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(TkAdUtils::CheckIntersAd()) << "an interstitial is being tried";
    engine.runFrames(150);  // the 2 s wait of real time, then the second attempt
    EXPECT_EQ(interEvents(), (std::vector<std::string>{"inter_show", "Rd"}));
    EXPECT_TRUE(answers.empty()) << "a failed attempt waits again before the answer";
    // At 60 frames a second the two runs make 2.5 s and then 4.5 s. The first covers one wait of 2
    // s, the second the further wait that comes before a failed answer.
    engine.runFrames(120);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(interEvents(), (std::vector<std::string>{"inter_show", "Rd", "inter_fail"}));
    for (const auto& event : sentanalytics::Events())
        if (event.name == "inter_fail") {
            EXPECT_EQ(sentanalytics::Param(event, "internet"), "1");
            EXPECT_EQ(sentanalytics::Param(event, "mediation"), "2");
        }
    EXPECT_TRUE(sdk->shows().empty());
    EXPECT_FALSE(TkAdUtils::CheckIntersAd());
}

TEST_F(TkAdUtilsInterstitialTest, AShownInterstitialOffersTheRubyGiftWhichAnswersTrueOnce) {
    unpaced();
    sdk->setReady(AdFormat::Interstitial);
    const double rubies = gameData->ruby;

    // Received: 5 rubies granted, then the answer once the reward display closes.
    show();
    engine.runFrames(5);
    PopupInterRewards* popup = gift();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(interEvents(), (std::vector<std::string>{"inter_show", "inter_success"}));
    // The watch is counted when the interstitial has been shown, before the player decides about
    // the gift.
    EXPECT_EQ(gameData->data->inter_watched, 1);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "inter-reward-gift.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
    popup->ClickReceive();
    popup->ClickReceive();  // a second tap grants nothing more
    engine.runFrames(3);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 5);
    EXPECT_EQ(gift(), nullptr);
    EXPECT_TRUE(sentanalytics::Logged("inter_reward"));
    PopupChestOpen2* reveal = PopupChestOpen2::Instance();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the reward display";
    reveal->ClickOk();
    // One second for the reward display to close; the answer is given only after that.
    engine.runFrames(60);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // Closed: no grant, the answer at once.
    answers.clear();
    show();
    engine.runFrames(5);
    ASSERT_NE(gift(), nullptr);
    gift()->Close();
    // No frames run between the close and this check, so Close itself gives the answer.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 5);

    // No gift configured: the interstitial answers true without a popup.
    answers.clear();
    platform::remoteConfigStandIn().activate({{MyFirebase::RUBY_INTER_REWARD, "0"}});
    show();
    engine.runFrames(5);
    EXPECT_EQ(gift(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Three interstitials were shown, with the gift received, closed and switched off in turn, and
    // each counted as one watch.
    EXPECT_EQ(gameData->data->inter_watched, 3);
}

TEST_F(TkAdUtilsInterstitialTest, ARefusedGiftLeavesThePopupOpenAndItsCloseStillAnswers) {
    unpaced();
    sdk->setReady(AdFormat::Interstitial);
    show();
    engine.runFrames(5);
    PopupInterRewards* popup = gift();
    ASSERT_NE(popup, nullptr);
    // The rules engine refuses a grant without a progress record.
    const std::shared_ptr<DBUserProperty> progress = gameData->data;
    // The local shared pointer keeps the record alive while the field is null.
    gameData->data = nullptr;
    popup->ClickReceive();
    engine.runFrames(5);
    // The record goes back before the popup is closed, so the close and the teardown work with
    // complete game data.
    gameData->data = progress;
    EXPECT_EQ(gift(), popup) << "still open";
    EXPECT_TRUE(answers.empty());
    // The refused receive has not used up the answer, so closing still gives it, exactly once.
    popup->Close();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(gift(), nullptr);
}

TEST_F(TkAdUtilsInterstitialTest, AnAttemptWhoseCompletionIsDroppedEndsAsNotShown) {
    unpaced();
    // With no retries allowed the attempt ends after its first failure, which is why no "Rd"
    // appears among the events below.
    platform::remoteConfigStandIn().activate({{MyFirebase::RETRY_AD_TIME, "0"}});
    sdk->setReady(AdFormat::Interstitial);
    sdk->queueShow(AdFormat::Interstitial, AdShowOutcome::NeverCloses);
    show();
    engine.runFrames(30);
    EXPECT_TRUE(answers.empty()) << "the interstitial is still on screen";
    // The manager goes, and the completion it held with it.
    engine::destroy(&MaxLovinConfig::getInstance()->gameObject());
    // The lost completion is noticed over these 2.5 s of frames: nobody reports a close, yet the
    // caller still gets its answer and the on-screen flag is cleared.
    engine.runFrames(150);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(interEvents(), (std::vector<std::string>{"inter_show", "inter_fail"}));
    EXPECT_FALSE(TkAdUtils::CheckIntersAd());
}

}  // namespace
