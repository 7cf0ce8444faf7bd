// Covers rewarded ads through the scripted mediation stand-in: the remove-ads shortcut, one answer per
// request for every outcome (watched, closed early, display failure, the retries while online, offline),
// the watch-ads counters, a request while another is pending, an ad that never reports back, and the
// awaitable.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/TkAdUtils.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/QuestTables.h"
#include "game/player/UserData.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using adtest::AdFormat;
using adtest::AdShowOutcome;
using platform::NetworkReachability;

class TkAdUtilsRewardedTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        countWatchedAds();
        platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
        sdk = &adtest::startAds();
        // Comes last, so events logged during the setup do not appear in a test's list.
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The time scale is global, and the retry test sets it to 0; left there, it would stop
        // scaled time for later tests.
        engine::Time::setTimeScale(1.0f);
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
        GameRulesTest::TearDown();
    }

    // The daily quests, the beginner challenge and a drawn battle-pass task all count watched ads.
    void countWatchedAds() {
        gameData->data->SetUnlockedFeature(GameFeature::DailyMission);
        gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        auto quest = std::make_shared<DBChallengePeriod>();
        quest->id = 1;
        // The quest is known by this number: counters reads the challenge points under the key
        // "7", not under the record's id.
        quest->quest_id = 7;
        quest->day = 1;
        quest->quest_type = "WATCH_ADS";
        quest->quest_goal = 5;
        DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{quest});
        const engine::DateTime now = engine::Clock::UtcNow();
        auto season = std::make_shared<DBBattlePassSeason>();
        season->id = 1;
        season->season = 2;
        season->show = 1;
        // The season runs from yesterday to 20 days ahead, so it is current while the test runs.
        season->start_date = now.AddDays(-1);
        season->end_date = now.AddDays(20);
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        auto task = std::make_shared<DBBattlePassTask>();
        task->id = 1;
        // Ties the task to the season numbered 2, whose record id is 1; the two numbers are
        // deliberately not interchangeable here.
        task->season = 2;
        task->quest_id = 1;
        task->type = "daily";
        task->action = "WatchAds";
        task->goal = 3;
        DBHelper::SaveConfigs(RecordList<DBBattlePassTask>{task});
        bpTask = std::make_shared<PlayerBattlePassTaskData>();
        // Matches the quest_id of the task above, which links the player's progress to its goal.
        bpTask->QuestId = 1;
        // The map and the fixture share this object, so counters can read the points straight from
        // bpTask without looking it up.
        gameData->data->bp_daily_tasks->set("BpTask-1", bpTask);
    }
    // The three watch-ads counters: daily quest, beginner challenge, battle pass.
    std::vector<int32_t> counters() const {
        // The order is fixed, because tests compare entry by entry with the values they took
        // earlier.
        return {gameData->data->GetDailyQuestPoint("WatchAds"),
                gameData->data->challenge_7days->GetChallengeQuestPoint("7"), bpTask->Point};
    }

    void request(AnalyticsValues* logData = nullptr) {
        // A given logData stays with the caller, and the request adds entries to it, so it has to
        // live until the answer has come.
        TkAdUtils::ShowAds(
            "reroll_ad_PopupPerk", [this](bool earned) { answers.push_back(earned); }, logData);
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
    static std::string paramOf(const std::string& eventName, const std::string& param) {
        // Returns the value from the first event of that name, and a text no real value equals
        // when there is none, so a missing event fails the comparison.
        for (const auto& event : sentanalytics::Events())
            if (event.name == eventName) return sentanalytics::Param(event, param);
        return "<no event>";
    }
    size_t rewardedShows() const { return adtest::shownPlacements(AdFormat::Rewarded).size(); }

    engine::Engine engine;
    // Borrowed from the reference startAds returns; the fixture does not delete it.
    platform::ScriptedAdMediation* sdk = nullptr;
    std::shared_ptr<DBGameData> gameData;
    std::shared_ptr<PlayerBattlePassTaskData> bpTask;
    std::vector<bool> answers;
};

TEST_F(TkAdUtilsRewardedTest, ARemoveAdsBuyerIsPaidAtOnceWithoutAnAdWhileTheFlagAloneIsNotEnough) {
    UserData::SetDataInt("remove_ad", 1);
    DBHelper::SetShopBuy("RemoveAds", 1);
    // The buyer's request leaves this ad in the queue, and the second request below, no longer
    // covered by the purchase, is the one that shows it.
    adtest::queueRewarded({true});
    request();
    // No frame has run yet: a buyer is answered inside the call itself.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing()) << "the overlay was shown";
    EXPECT_EQ(rewardedShows(), 0u);
    engine.runFrames(30);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing()) << "and hidden again";
    EXPECT_TRUE(adEvents().empty());
    EXPECT_EQ(counters(), (std::vector<int32_t>{0, 0, 0}));

    // Only the purchase is withdrawn. "remove_ad" stays at 1, so the ad shown next proves that the
    // flag alone does not skip it.
    DBHelper::SetShopBuy("RemoveAds", 0);
    answers.clear();
    request();
    engine.runFrames(30);
    EXPECT_EQ(adtest::shownPlacements(AdFormat::Rewarded), std::vector<std::string>{"reroll_ad_PopupPerk"});
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(TkAdUtilsRewardedTest, AnAdShownAtTheFirstAttemptAnswersOnceWhenItCloses) {
    struct Case {
        const char* name;
        AdShowOutcome outcome;
        bool answer;
        std::vector<std::string> events;
        int32_t counted;
    };
    const Case cases[] = {
        {"watched", AdShowOutcome::Watched, true, {"Ad1", "AdA"}, 1},
        {"closed early", AdShowOutcome::ClosedEarly, false, {"Ad1", "Ad4"}, 0},
        {"display failure", AdShowOutcome::DisplayFailed, false, {"Ad1", "Ad4"}, 0},
    };
    sdk->setReady(AdFormat::Rewarded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sentanalytics::Clear();
        // The points add up across the rows, so each row checks the increase: 1 on all three
        // counters for a watched ad, 0 for the other two outcomes.
        const std::vector<int32_t> before = counters();
        answers.clear();
        sdk->queueShow(AdFormat::Rewarded, c.outcome);
        AnalyticsValues logData{{"perk", "axe"}};
        request(&logData);
        EXPECT_TRUE(answers.empty()) << "the close is answered on the main thread";
        EXPECT_TRUE(TkAdUtils::CheckIntersAd()) << "an ad is on screen";
        engine.runFrames(30);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(adEvents(), c.events);
        EXPECT_EQ(counters(), (std::vector<int32_t>{before[0] + c.counted, before[1] + c.counted,
                                                    before[2] + c.counted}));
        EXPECT_FALSE(TkAdUtils::CheckIntersAd());
        // The request started with only "perk" in logData, so these entries were written by the
        // call.
        ASSERT_NE(logData.get("mediation"), nullptr);
        EXPECT_EQ(*logData.get("mediation"), AnalyticsValue(2));
        EXPECT_EQ(*logData.get("remove_ad"), AnalyticsValue(false));
        // 200 frames are about 3.3 s, longer than the 2 s before a retry, so a wrongly scheduled
        // one would show up here.
        engine.runFrames(200);
        EXPECT_EQ(answers.size(), 1u) << "no retry follows a shown ad";
    }
}

TEST_F(TkAdUtilsRewardedTest, WithoutAnAdOnlineTheRetryAnswersOnceEvenWhileTheGameIsPaused) {
    struct Case {
        const char* name;
        bool retryFinds;
        bool answer;
        std::vector<std::string> events;
        int32_t counted;
    };
    const Case cases[] = {
        {"the retry shows a watched ad", true, true, {"Ad1", "Ad4", "Rd", "AdA"}, 1},
        {"the retry finds none", false, false, {"Ad1", "Ad4", "Rd", "Ad4", "Ad3"}, 0},
    };
    // With a scale of 0 scaled time stands still, so a retry that waited on it would never come;
    // the wait has to use real time.
    engine::Time::setTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sentanalytics::Clear();
        const std::vector<int32_t> before = counters();
        const size_t shows = rewardedShows();
        answers.clear();
        if (c.retryFinds)
            sdk->setReadyAfterLoads(AdFormat::Rewarded, 2);  // the first attempt's load finds nothing
        else
            sdk->setNotReady(AdFormat::Rewarded);
        request();
        EXPECT_TRUE(answers.empty()) << "no answer before the last attempt";
        engine.runFrames(114);  // 1.9 s of real time
        EXPECT_EQ(adEvents(), (std::vector<std::string>{"Ad1", "Ad4", "Rd"}));
        EXPECT_EQ(rewardedShows(), shows);
        // 114 and then 12 frames bracket the 2 s wait: at 1.9 s nothing new has been shown, at 2.1
        // s the second attempt has been made.
        engine.runFrames(12);  // 2.1 s
        EXPECT_EQ(rewardedShows(), shows + (c.retryFinds ? 1 : 0));
        engine.runFrames(30);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(adEvents(), c.events);
        EXPECT_EQ(paramOf("Rd", "retry_time"), "1");
        // "Ad3" is sent only when the last attempt fails too, so the row with a watched retry has
        // no such event to read.
        if (!c.retryFinds) {
            EXPECT_EQ(paramOf("Ad3", "internet"), "1");
        }
        EXPECT_EQ(counters(),
                  (std::vector<int32_t>{before[0] + c.counted, before[1] + c.counted, before[2] + c.counted}))
            << "a reward earned at a retry counts too";
        engine.runFrames(200);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(TkAdUtilsRewardedTest, OfflineTheNoInternetMessageIsTheOneAnswer) {
    platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    request();
    // Answered within the call: offline there is no retry to wait for.
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().title, "NO INTERNET CONNECTION!");
    engine.runFrames(200);
    EXPECT_EQ(answers.size(), 1u) << "no retry offline";
    EXPECT_EQ(adEvents(), (std::vector<std::string>{"Ad1", "Ad4"}));
    EXPECT_FALSE(TkAdUtils::CheckIntersAd());
}

TEST_F(TkAdUtilsRewardedTest, WhileAnAdNeverClosesASecondRequestIsRefusedAndAStartClearsTheFlag) {
    sdk->setReady(AdFormat::Rewarded);
    sdk->queueShow(AdFormat::Rewarded, AdShowOutcome::NeverCloses);
    request();
    // Five seconds, well past the retry wait, so the silence comes from the open ad and not from a
    // pending attempt.
    engine.runFrames(300);
    EXPECT_TRUE(answers.empty()) << "the ad owes its answer";
    EXPECT_TRUE(TkAdUtils::CheckIntersAd());

    std::vector<bool> second;
    TkAdUtils::ShowAds("speed_up", [&](bool earned) { second.push_back(earned); });
    EXPECT_EQ(second, std::vector<bool>{false}) << "a second tap answers at once";
    EXPECT_EQ(adtest::shownPlacements(AdFormat::Rewarded), std::vector<std::string>{"reroll_ad_PopupPerk"});
    // The refused request sends no event of its own; the single "Ad1" belongs to the first one.
    EXPECT_EQ(adEvents(), std::vector<std::string>{"Ad1"});

    // The next start of the game: the flag left at 0 no longer reads as an ad on screen.
    ASSERT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 1), 0);
    // The stored flag is 0 while an ad is on screen and 1 once it has finished. It outlives a run
    // of the game, so starting the ads sets it back to 1.
    AdMediationMgr::InitAds();
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 0), 1);
    EXPECT_FALSE(TkAdUtils::CheckIntersAd());

    // The flag was reset above, but the first request still holds its callback, so the late close
    // reaches it.
    ASSERT_TRUE(sdk->releaseShown(AdFormat::Rewarded, true));
    engine.runFrames(30);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the late close still answers the first request";
}

TEST_F(TkAdUtilsRewardedTest, AnAdThatNeverReportsBackEndsUnrewardedAfterTheTimeoutOrBackInTheForeground) {
    struct Case {
        const char* what;
        bool foreground;
        // The two spans straddle the limit: the timeout row checks 1 s before and 1 s after it,
        // the foreground row half a second before and after.
        double secondsBefore, secondsAfter;  // still owed after the first, ended after the second
    } cases[] = {
        {"the timeout", false, TkAdUtils::kUnansweredSeconds - 1.0, 2.0},
        {"back in the foreground", true, TkAdUtils::kForegroundGraceSeconds - 0.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        sentanalytics::Clear();
        // Taken afresh in each row, because the watched ad at the end of the previous row has
        // raised the counters.
        const std::vector<int32_t> before = counters();
        sdk->setReady(AdFormat::Rewarded);
        sdk->queueShow(AdFormat::Rewarded, AdShowOutcome::NeverCloses);
        request();
        if (c.foreground) {
            engine.runFrames(30);
            // The ad has been open for half a second when the game is left and entered again; the
            // grace frames below are counted from the return.
            engine.sendAppEvent(engine::AppEvent::Paused);
            engine.sendAppEvent(engine::AppEvent::Resumed);
        }
        // Seconds become frames at 60 a second, and the cast drops any fraction of a frame.
        engine.runFrames(static_cast<int64_t>(c.secondsBefore * 60.0));
        EXPECT_TRUE(answers.empty()) << "still owed";
        engine.runFrames(static_cast<int64_t>(c.secondsAfter * 60.0));
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(counters(), before) << "no watched ad is counted";
        EXPECT_FALSE(TkAdUtils::CheckIntersAd()) << "no ad is on screen any more";

        // The next request is shown again; the stuck ad's late report changes nothing.
        std::vector<bool> next;
        sdk->queueShow(AdFormat::Rewarded, AdShowOutcome::Watched);
        TkAdUtils::ShowAds("speed_up", [&](bool earned) { next.push_back(earned); });
        engine.runFrames(60);
        EXPECT_EQ(next, std::vector<bool>{true});
        // Reports the stuck ad as earned after its request was already answered false; a second
        // entry in answers would mean the request was paid after all.
        sdk->releaseShown(AdFormat::Rewarded, true);
        engine.runFrames(30);
        EXPECT_EQ(answers, std::vector<bool>{false}) << "answered once";
    }
}

// A coroutine's parameters live in its frame; a lambda's captures would not outlive the spawn.
engine::Task<void> awaitAd(std::optional<bool>* result) {
    // The result is written only once the await ends, so an empty optional means the ad is still
    // owed. The pointer has to stay valid until then.
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync("speed_up");
    *result = co_await std::move(ad);
}

TEST_F(TkAdUtilsRewardedTest, TheAwaitableCompletesWithTheOneAnswer) {
    sdk->setReadyAfterLoads(AdFormat::Rewarded, 2);
    std::optional<bool> result;
    engine::Scheduler::current().spawn(awaitAd(&result));
    // One second is short of the 2 s retry wait; the 120 frames that follow bring the total to 3
    // s, enough for the second load to find an ad and for its close to be answered.
    engine.runFrames(60);
    EXPECT_FALSE(result.has_value()) << "the retry is still to come";
    engine.runFrames(120);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result) << "the retry's watched ad is the answer";
    EXPECT_EQ(adtest::shownPlacements(AdFormat::Rewarded), std::vector<std::string>{"speed_up"});
}

}  // namespace
