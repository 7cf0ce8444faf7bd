// Covers the mediation adapter over the scripted SDK stand-in: start-up and its loads, one completion per
// show on the main thread (the rewarded close after its real-time wait), a second show while one is held,
// events from a worker thread, the revenue reports, the main-thread queue, and the network descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/ads/AdMediationMgr.h"
#include "game/ads/AdNetworkTypes.h"
#include "game/ads/MainThreadExecutor.h"
#include "game/ads/MaxLovinConfig.h"
#include "game/core/BuildConfigs.h"
#include "game/database/GameRulesFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "platform/ads/AdMediation.h"
#include "platform/attribution/Attribution.h"

namespace {

using platform::AdFormat;
using platform::AdShowOutcome;

// Runs the adapter against a scripted SDK. A test queues the outcome of a show, then advances the
// engine by frames, which is when queued main-thread work runs, and reads what the completions
// recorded.
class AdMediationMgrTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        std::filesystem::create_directories(folder / "package" / "BuildConfig");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the build settings are reset and read again.
        std::ofstream(folder / "package" / "BuildConfig" / "BuildConfigs.json")
            << R"({"MaxInterAndroid": "inter-unit", "MaxRewardAndroid": "reward-unit"})";
        BuildConfigs::Reset();
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The time scale is static and one test sets it to 0, so it is put back before another
        // test runs frames.
        engine::Time::setTimeScale(1.0f);
        BuildConfigs::Reset();
        GameRulesTest::TearDown();
    }

    // A completion that keeps its answers and the thread each ran on.
    std::function<void(bool)> record() {
        // The completion writes into the fixture through this, so it must not run after the
        // fixture is gone. Both lists grow together: the thread at an index belongs to the answer
        // at that index.
        return [this](bool value) {
            answers.push_back(value);
            threads.push_back(std::this_thread::get_id());
        };
    }
    static size_t eventsNamed(const std::string& name) {
        // Keeps one copy of the log, so both iterators below belong to the same container.
        const auto events = sentanalytics::Events();
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }

    engine::Engine engine;
    platform::ScriptedAdMediation& sdk = platform::adMediationStandIn();
    std::vector<bool> answers;
    std::vector<std::thread::id> threads;
};

TEST_F(AdMediationMgrTest, StartUpRegistersOnceLoadsOneAdOfEachFormatAndClearsAnUnfinishedAd) {
    // A stored 0 stands for an ad that was shown and not closed. Start-up has to turn it back into
    // 1, which is checked below with a default of 0, so a missing key would fail too.
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH,
                            0);  // an ad of the last run never closed
    AdMediationMgr::InitAds();
    EXPECT_TRUE(sdk.initialized());
    EXPECT_TRUE(MainThreadExecutor::IsActive());
    EXPECT_EQ(sdk.loads(AdFormat::Interstitial), 1);
    EXPECT_EQ(sdk.loads(AdFormat::Rewarded), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 0), 1);
    EXPECT_EQ(AdMediationMgr::GetMediationType(), 2);

    sdk.setReady(AdFormat::Rewarded);
    sdk.setReady(AdFormat::Interstitial);
    EXPECT_TRUE(AdMediationMgr::ShowMdRewardVideo("speed_up", record()));
    EXPECT_TRUE(AdMediationMgr::ShowMdInterstitial("home", record()));
    // The shows are compared in call order. The placement comes from the caller, while the unit id
    // comes from the settings file written in the set-up.
    const std::vector<platform::ScriptedAdMediation::Show> expected{
        {AdFormat::Rewarded, "reward-unit", "speed_up"}, {AdFormat::Interstitial, "inter-unit", "home"}};
    EXPECT_EQ(sdk.shows(), expected) << "the unit ids of the build settings";
    EXPECT_TRUE(answers.empty()) << "nothing answers before the ads close";
}

TEST_F(AdMediationMgrTest, ARewardedShowAnswersOnceOnTheMainThreadWithTheReward) {
    struct Case {
        const char* name;
        AdShowOutcome outcome;
        bool answer;
        bool waits;  // 0.3 s of real time after the close, even at time scale 0
    };
    const Case cases[] = {
        {"watched", AdShowOutcome::Watched, true, true},
        {"closed early", AdShowOutcome::ClosedEarly, false, true},
        {"display failure", AdShowOutcome::DisplayFailed, false, false},
    };
    AdMediationMgr::InitAds();
    sdk.setReady(AdFormat::Rewarded);
    // With game time stopped, a wait that counted scaled time would never end, so an answer here
    // proves that real time is used.
    engine::Time::setTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        sdk.queueShow(AdFormat::Rewarded, c.outcome);
        EXPECT_TRUE(AdMediationMgr::ShowMdRewardVideo("speed_up", record()));
        EXPECT_TRUE(answers.empty());
        // One frame is enough for a display failure, which has no wait. Its answer must already be
        // there when the check after the block is reached.
        engine.runFrames(1);
        if (c.waits) {
            // At 60 frames a second, 16 frames have now run, about 0.27 seconds and short of the
            // 0.3 wait. The 5 that follow make 21, or 0.35 seconds, and the answer is due.
            engine.runFrames(15);  // 0.25 s
            EXPECT_TRUE(answers.empty()) << "the close waits \"irs_rv_wait\"";
            engine.runFrames(5);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // Another second of frames, to catch a completion that is called twice.
        engine.runFrames(60);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(AdMediationMgrTest, WithoutAReadyAdTheCompletionAnswersFalseBeforeTheShowReturns) {
    AdMediationMgr::InitAds();
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        answers.clear();
        // Taken before the show, since start-up has already asked for loads and only the increase
        // counts.
        const int32_t loads = sdk.loads(format);
        const bool shown = format == AdFormat::Rewarded ? AdMediationMgr::ShowMdRewardVideo("p", record())
                                                        : AdMediationMgr::ShowMdInterstitial("p", record());
        EXPECT_FALSE(shown);
        // No frame has run since the call, so the false was given inside the show itself and did
        // not pass through the main-thread queue.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_GT(sdk.loads(format), loads) << "a load is asked for in the same call";
    }
    EXPECT_TRUE(sdk.shows().empty());
}

TEST_F(AdMediationMgrTest, ASecondShowAnswersTheHeldOneFalseAtOnce) {
    AdMediationMgr::InitAds();
    sdk.setReady(AdFormat::Rewarded);
    sdk.queueShow(AdFormat::Rewarded, AdShowOutcome::NeverCloses);
    std::vector<bool> first;
    ASSERT_TRUE(AdMediationMgr::ShowMdRewardVideo("first", [&](bool earned) { first.push_back(earned); }));
    // A full second, well past the 0.3 wait of a normal close, so the silence is due to the
    // missing close and not to the delay.
    engine.runFrames(60);
    EXPECT_TRUE(first.empty()) << "an ad that never closes owes its answer";

    sdk.queueShow(AdFormat::Rewarded, AdShowOutcome::Watched);
    ASSERT_TRUE(AdMediationMgr::ShowMdRewardVideo("second", record()));
    // Checked before a frame runs: the adapter holds one rewarded completion at a time and answers
    // the old one false while it takes the new one, so no caller is left waiting.
    EXPECT_EQ(first, std::vector<bool>{false});
    engine.runFrames(30);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The close of the second ad must reach the second completion alone; the first keeps its
    // single answer.
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(AdMediationMgrTest, AClosedInterstitialAnswersTrueNextFrameAndLoadsTheNextOne) {
    AdMediationMgr::InitAds();
    sdk.setReady(AdFormat::Interstitial);
    sdk.queueShow(AdFormat::Interstitial, AdShowOutcome::Watched);
    ASSERT_TRUE(AdMediationMgr::ShowMdInterstitial("home", record()));
    // Read after the show and before the close is handled, so the one extra load below belongs to
    // the close.
    const int32_t loads = sdk.loads(AdFormat::Interstitial);
    EXPECT_TRUE(answers.empty());
    // An interstitial has no wait after its close, so a single frame delivers the answer. A
    // rewarded ad needs about 20.
    engine.runFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(sdk.loads(AdFormat::Interstitial), loads + 1);

    answers.clear();
    sdk.queueShow(AdFormat::Interstitial, AdShowOutcome::DisplayFailed);
    ASSERT_TRUE(AdMediationMgr::ShowMdInterstitial("home", record()));
    engine.runFrames(1);
    // For an interstitial the answer tells whether the ad was displayed, so a display failure
    // gives false, also after one frame.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdMediationMgrTest, EventsFromAWorkerThreadCompleteAndReportRevenueOnTheMainThread) {
    AdMediationMgr::InitAds();
    sdk.setReady(AdFormat::Rewarded);
    sdk.setEventThread(platform::ScriptedAdMediation::EventThread::Worker);
    sdk.queueShow(AdFormat::Rewarded, AdShowOutcome::Watched, 0.0125);
    ASSERT_TRUE(AdMediationMgr::ShowMdRewardVideo("speed_up", record()));
    // Joining makes sure the worker has raised its events before the checks. Without it the empty
    // lists could simply mean that the worker had not run yet.
    sdk.joinEventThreads();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(platform::attributionStandIn().adRevenues().empty()) << "nothing ran on the worker";
    EXPECT_EQ(eventsNamed("ad_impression"), 0u);

    // This frame hands the queued events to the main thread. The revenue is reported at once,
    // while the completion still has its wait ahead.
    engine.runFrames(1);
    const auto revenues = platform::attributionStandIn().adRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(revenues[0].revenue, 0.0125);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].unit, "reward-unit");
    EXPECT_EQ(revenues[0].placement, "speed_up");
    const auto events = sentanalytics::Events();
    std::vector<std::string> revenueEvents;
    for (const auto& event : events) {
        // Other events are skipped but the order is kept, so the comparison below also fixes that
        // "ad_impression" is logged before the event named after the format, and that both are
        // logged once.
        if (event.name != "ad_impression" && event.name != "MAX_RewardedAdRevenuePaid") continue;
        revenueEvents.push_back(event.name);
        if (event.name == "ad_impression") {
            EXPECT_EQ(sentanalytics::Param(event, "currency"), "USD");
            EXPECT_EQ(sentanalytics::Param(event, "ad_platform"), "AppLovin");
            EXPECT_EQ(sentanalytics::Param(event, "placement"), "speed_up");
        }
    }
    EXPECT_EQ(revenueEvents, (std::vector<std::string>{"ad_impression", "MAX_RewardedAdRevenuePaid"}));

    engine.runFrames(30);
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(threads.size(), 1u);
    // The test's own thread runs the frames and so is the main thread here. A completion called
    // directly from the worker would show another id.
    EXPECT_EQ(threads[0], std::this_thread::get_id());
}

TEST_F(AdMediationMgrTest, TheQueueRunsInOrderNextFrameAndSkipsActionsOfAGoneTarget) {
    // Starts the queue by itself, without InitAds, so no ad event can mix with the actions below.
    MainThreadExecutor::Initialize();
    std::vector<std::string> ran;
    bool targetAlive = true;
    MainThreadExecutor::ExecuteInUpdate([&] {
        ran.push_back("first");
        // Queued while the queue is being drained, so it waits for the next frame. An action that
        // keeps queueing itself therefore cannot hold up a frame.
        MainThreadExecutor::ExecuteInUpdate([&] { ran.push_back("queued while draining"); });
    });
    // The second argument is asked when the action is about to run, not when it is queued. The
    // target is alive here and gone before the frame, so the action is dropped and those after it
    // still run.
    MainThreadExecutor::ExecuteInUpdate([&] { ran.push_back("gone"); }, [&] { return targetAlive; });
    MainThreadExecutor::InvokeInUpdate([&] { ran.push_back("event"); });
    targetAlive = false;
    EXPECT_TRUE(ran.empty());
    engine.runFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "event"}));
    engine.runFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "event", "queued while draining"}));
}

TEST_F(AdMediationMgrTest, TheNetworkDescriptionsNameKnownNetworksAndSortByDescendingWeight) {
    MyAdType unknown;
    unknown.adType = 7;
    // An unknown type gives the text "null", not an empty string, while the controller lookup at
    // the end of this test gives a null pointer.
    EXPECT_EQ(unknown.GetNetWorkName(), "null");
    std::vector<MyAdType> types(3);
    types[0].weight = 0.5f;
    types[1].weight = 0.9f;
    types[2].weight = 0.7f;
    // Sorts 0.5, 0.9, 0.7 into 0.9, 0.7, 0.5, so the heaviest network comes first.
    std::stable_sort(types.begin(), types.end(), CompareAdType());
    EXPECT_EQ(types[0].weight, 0.9f);
    EXPECT_EQ(types[2].weight, 0.5f);
    MyAdType close;
    close.weight = 0.5004f;
    // After the sort the last entry weighs 0.5. It differs from 0.5004 by 0.0004, which is under
    // the tolerance, so the two compare as equal.
    EXPECT_EQ(CompareAdType::Compare(types[2], close), 0) << "closer than 0.001";
    EXPECT_EQ(AdNetworkMgr::GetAdController(unknown), nullptr);
}

}  // namespace
