// Covers rewarded ads over a scripted mediation: the remove-ads shortcut, the first attempt's outcome and
// what it counts, the retries while online, the no-internet path, and the awaitable's first report.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/TkAdUtils.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using platform::NetworkReachability;

// Each attempt either finds no ad (nullopt) or shows one that closes at once, earned or not.
class ScriptedRewardedAds final : public platform::AdMediation {
public:
    mutable std::deque<std::optional<bool>> attempts;
    std::vector<std::string> shownPlacements;

    void initialize() override {}
    bool initialized() const override { return true; }
    void setUserId(const std::string&) override {}
    std::string userId() const override { return {}; }
    bool interstitialReady() const override { return false; }
    bool rewardedReady() const override {
        if (attempts.empty()) return false;
        if (attempts.front().has_value()) return true;
        attempts.pop_front();
        return false;
    }
    bool showRewarded(const std::string& placement, std::function<void(bool)> closed) override {
        const bool earned = *attempts.front();
        attempts.pop_front();
        shownPlacements.push_back(placement);
        closed(earned);
        return true;
    }
};

class TkAdUtilsRewardedTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        gameData->data->SetUnlockedFeature(GameFeature::DailyMission);
        ads = std::make_shared<ScriptedRewardedAds>();
        platform::installAdMediation(ads);
        platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
        sentanalytics::Clear();
    }
    void TearDown() override {
        platform::installAdMediation(nullptr);
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
        PopupMessage::ClearPending();
        GameRulesTest::TearDown();
    }

    void request(AnalyticsValues* logData = nullptr) {
        TkAdUtils::ShowAds(
            "reroll_ad_PopupPerk", [this](bool earned) { reports.push_back(earned); }, logData);
    }
    // The ad events sent, in order.
    static std::vector<std::string> adEvents() {
        std::vector<std::string> names;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "Ad1" || event.name == "AdA" || event.name == "Ad4" || event.name == "Ad3" ||
                event.name == "Rd")
                names.push_back(event.name);
        return names;
    }
    int32_t watchedAds() const { return gameData->data->GetDailyQuestPoint("WatchAds"); }

    engine::Engine engine;
    std::shared_ptr<DBGameData> gameData;
    std::shared_ptr<ScriptedRewardedAds> ads;
    std::vector<bool> reports;
};

TEST_F(TkAdUtilsRewardedTest, ARemoveAdsBuyerIsPaidAtOnceWithoutAnAdWhileTheFlagAloneIsNotEnough) {
    UserData::SetDataInt("remove_ad", 1);
    DBHelper::SetShopBuy("RemoveAds", 1);
    ads->attempts = {false};
    request();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(ads->shownPlacements.empty());
    EXPECT_TRUE(adEvents().empty());
    EXPECT_EQ(watchedAds(), 0);
    engine.runFrames(30);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing()) << "the overlay was shown and hidden again";

    DBHelper::SetShopBuy("RemoveAds", 0);
    reports.clear();
    request();
    engine.runFrames(1);
    EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"reroll_ad_PopupPerk"});
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(TkAdUtilsRewardedTest, TheFirstAttemptReportsOnceWhenTheAdClosesAndOnlyAnEarnedRewardCounts) {
    struct Case {
        bool earned;
        std::vector<std::string> events;
        int32_t watched;
    };
    const Case cases[] = {{true, {"Ad1", "AdA"}, 1}, {false, {"Ad1", "Ad4"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earned ? "earned" : "closed early");
        sentanalytics::Clear();
        gameData->data->UpdateDailyQuestPoint("WatchAds", 0);
        reports.clear();
        ads->attempts = {c.earned};
        AnalyticsValues logData{{"perk", "axe"}};
        request(&logData);
        EXPECT_TRUE(reports.empty()) << "the close is reported on the main thread";
        engine.runFrames(1);
        EXPECT_EQ(reports, std::vector<bool>{c.earned});
        EXPECT_EQ(adEvents(), c.events);
        EXPECT_EQ(watchedAds(), c.watched);
        ASSERT_NE(logData.get("mediation"), nullptr);
        EXPECT_EQ(*logData.get("mediation"), AnalyticsValue(2));
        EXPECT_EQ(*logData.get("remove_ad"), AnalyticsValue(false));
        engine.runFrames(200);
        EXPECT_EQ(reports.size(), 1u) << "no retry follows a shown ad";
    }
}

TEST_F(TkAdUtilsRewardedTest, WithoutAnAdOnlineEachRetryReportsAndTheLastFailureReportsOnceMore) {
    struct Case {
        const char* name;
        const char* retries;                     // "retry_ad_time"; nullptr = the default 1
        std::deque<std::optional<bool>> script;  // the first attempt finds no ad
        std::vector<bool> reports;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the retry shows an earned ad",
         nullptr,
         {std::nullopt, true},
         {false, true},
         {"Ad1", "Ad4", "Rd", "AdA"}},
        {"the retry finds none",
         nullptr,
         {std::nullopt, std::nullopt},
         {false, false, false},
         {"Ad1", "Ad4", "Rd", "Ad4", "Ad3"}},
        {"no retries", "0", {std::nullopt}, {false, false}, {"Ad1", "Ad4", "Ad3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::remoteConfigStandIn().activate(
            c.retries ? platform::RemoteValues{{"retry_ad_time", c.retries}} : platform::RemoteValues{});
        sentanalytics::Clear();
        gameData->data->UpdateDailyQuestPoint("WatchAds", 0);
        reports.clear();
        ads->attempts = c.script;
        request();
        ASSERT_FALSE(reports.empty());
        EXPECT_FALSE(reports.front()) << "the missing ad is reported at once";
        engine.runFrames(60);  // 1 s: a retry waits 2 s of real time
        EXPECT_EQ(reports.size(), c.retries ? 2u : 1u);
        engine.runFrames(90);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(adEvents(), c.events);
        EXPECT_EQ(watchedAds(), 0) << "a retried ad counts no watched ad";
    }
}

TEST_F(TkAdUtilsRewardedTest, OfflineTheNoInternetMessageFollowsTheMissingAd) {
    platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    request();
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().title, "NO INTERNET CONNECTION!");
    engine.runFrames(200);
    EXPECT_EQ(reports.size(), 2u) << "no retry offline";
    EXPECT_EQ(adEvents(), (std::vector<std::string>{"Ad1", "Ad4"}));
}

TEST_F(TkAdUtilsRewardedTest, TheAwaitableKeepsOnlyTheFirstReport) {
    ads->attempts = {std::nullopt, true};
    std::optional<bool> result;
    engine::Scheduler::current().spawn(
        [&]() -> engine::Task<void> { result = co_await TkAdUtils::ShowAdsAsync("speed_up"); }());
    engine.runFrames(200);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result) << "the retry's earned ad comes after the first report";
    EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"speed_up"});
}

}  // namespace
