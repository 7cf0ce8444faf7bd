// Covers interstitials over a scripted mediation: the every-Nth-win rule with its stored count, and the
// pacing after the last closed ad, the remove-ads state and a missing ad, each answering once.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/ads/ScriptedAdMediation.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/player/UserData.h"
#include "game/services/MyFirebase.h"
#include "game/shop/ShopCounters.h"
#include "platform/ads/AdMediation.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

class TkAdUtilsInterstitialTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest("p1");
        ads = std::make_shared<adtest::ScriptedAdMediation>();
        platform::installAdMediation(ads);
        segment(3, 60);
    }
    void TearDown() override {
        platform::installAdMediation(nullptr);
        platform::remoteConfigStandIn().activate({});
        GameRulesTest::TearDown();
    }

    // Every segment falls back to this "default" config.
    static void segment(int32_t endGame, int32_t pause) {
        const std::string filter = fmt::format(
            "{{\"configs\": {{\"default\": {{\"inters\": {{\"end_game\": {}}}, \"time_inter_close\": "
            "{}}}}}}}",
            endGame, pause);
        platform::remoteConfigStandIn().activate({{MyFirebase::USER_SEGMENT_FILTER(), filter}});
    }
    static void lastAdClosedSecondsAgo(double seconds) {
        GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME,
                                   MyUtils::GetCurrentTimeInSeconds() - seconds);
    }
    void show() {
        TkAdUtils::ShowInterstitial("storymode_complete", [this](bool shown) { answers.push_back(shown); });
    }

    engine::Engine engine;
    std::shared_ptr<adtest::ScriptedAdMediation> ads;
    std::vector<bool> answers;
};

TEST_F(TkAdUtilsInterstitialTest, EveryNthWonRunAsksForTheEndGameInterstitial) {
    std::vector<bool> asked;
    for (int i = 0; i < 6; ++i)
        asked.push_back(TkAdUtils::CheckShowAdEndGameWin());
    EXPECT_EQ(asked, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(GamePlayerPrefs::GetInt("endGameWinCount", 0), 6);

    segment(0, 60);
    EXPECT_FALSE(TkAdUtils::CheckShowAdEndGameWin()) << "a value below 1 never asks";
    EXPECT_EQ(GamePlayerPrefs::GetInt("endGameWinCount", 0), 7) << "the win still counts";
}

TEST_F(TkAdUtilsInterstitialTest, AnInterstitialShowsOnlyOutsideThePacingAndWithoutRemoveAds) {
    ads->interstitials = 1;
    lastAdClosedSecondsAgo(30);
    show();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "too soon after the last ad";
    EXPECT_TRUE(ads->shownInterstitials.empty());

    answers.clear();
    lastAdClosedSecondsAgo(61);
    show();
    engine.runFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ads->shownInterstitials, std::vector<std::string>{"storymode_complete"});
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 0), 1);

    answers.clear();
    lastAdClosedSecondsAgo(120);
    show();
    engine.runFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no ad is ready";

    answers.clear();
    ads->interstitials = 1;
    UserData::SetDataInt("remove_ad", 1);
    DBHelper::SetShopBuy("RemoveAds", 1);
    show();
    engine.runFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads->shownInterstitials.size(), 1u);
    TkAdUtils::ShowInterstitial("storymode_complete", nullptr);  // no one to answer
}

}  // namespace
