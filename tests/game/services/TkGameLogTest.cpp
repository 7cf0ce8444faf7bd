// Covers the game-event logger: the typed send path and its chapter parameter, attribution forwarding, the
// last-event text, the analytics worker (order, one thread, failures, the bounded exit), the text-map and
// screen forms, user properties through the allow-list and the account properties.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/GameMode.h"
#include "game/server/APIService.h"
#include "game/server/TkAPILogger.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "platform/analytics/Analytics.h"
#include "platform/facebook/Facebook.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using platform::AnalyticsParameter;
using sentanalytics::Event;

platform::AnalyticsStandIn& analyticsStandIn() {
    return platform::analyticsStandIn();
}

// Keeps copies, because the callback receives references that need not outlive the call.
struct Forwarded {
    std::string name;
    AnalyticsValues data;
    TkGameLog::AttributionEvent attribution;
};

// Gives each test its own build configuration on disk and a logger whose worker is stopped at the
// end. Typed events pass through a queue to that worker, so a test must let the queue empty before
// it reads results. The direct text forms are sent on the calling thread instead.
class TkGameLogTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        // The folder has to exist first, since opening an output stream does not create missing
        // folders. The token written here is what makes level_complete an attribution event in
        // these tests.
        fs::create_directories(folder / "package" / "BuildConfig");
        std::ofstream(folder / "package" / "BuildConfig" / "BuildConfigs.json")
            << R"({"AdjustLevelCompleteToken": "lvtok"})";
        // Comes after the write. The stream is a temporary that closes at the end of its
        // statement, so the file is complete by now.
        BuildConfigs::Reset();
    }
    void TearDown() override {
        // The worker is stopped first, so that no queued event is still being handled while the
        // configuration and the saved state are taken down.
        TkGameLog::Shutdown();
        BuildConfigs::Reset();
        SavedStateTest::TearDown();
    }

    static std::shared_ptr<DBGameData> guest() { return OfflineMgr::InitData("p1"); }

    // Forwarded events, in the order the worker forwarded them; read after the worker finished.
    std::shared_ptr<std::vector<Forwarded>> forwardAll() {
        // The callback and the test share the list, so it stays valid while the logger still holds
        // the callback.
        auto forwarded = std::make_shared<std::vector<Forwarded>>();
        TkGameLog::SetAttributionForwarder([forwarded](const std::string& name, const AnalyticsValues& data,
                                                       const TkGameLog::AttributionEvent& attribution) {
            forwarded->push_back({name, data, attribution});
        });
        return forwarded;
    }

    // Keeps the order of sending, so comparing the result checks order as well as names.
    static std::vector<std::string> names(const std::vector<Event>& events) {
        std::vector<std::string> out;
        for (const Event& event : events)
            out.push_back(event.name);
        return out;
    }
};

// Each entry stands for one kind of value. Integers widen to 64 bits, the float becomes a double,
// the enum becomes its name and the bool becomes the text "True". The price made from text stays
// text and is not parsed into a number.
TEST_F(TkGameLogTest, TypedValuesArriveInMapOrderWithTheChapterAndTheCallersMapStaysUnchanged) {
    guest();
    const AnalyticsValues data{{"count", 7},
                               {"ratio", 1.5f},
                               {"price", AnalyticsValue::FromText("4.99")},
                               {"mode", GameMode::BossRaid},
                               {"name", "abc"},
                               {"big", int64_t{1} << 40},
                               {"share", 0.25},
                               {"done", true}};
    // The chapter has to be added to the logger's own copy. This snapshot would differ from the
    // map if the parameter were added to the caller's.
    const AnalyticsValues before = data;
    TkGameLog::LogEvent("mission_start", data);
    EXPECT_EQ(data, before);

    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "mission_start");
    const std::vector<AnalyticsParameter> expected = {
        {"count", int64_t{7}},
        {"ratio", 1.5},
        {"price", std::string("4.99")},
        {"mode", std::string("BossRaid")},
        {"name", std::string("abc")},
        {"big", int64_t{1} << 40},
        {"share", 0.25},
        {"done", std::string("True")},
        {"world_level_chapter", std::string("1_1_1")},
    };
    EXPECT_EQ(sent[0].parameters, expected);
}

TEST_F(TkGameLogTest, TheChapterIsAlwaysOursOnTheSendPathAndTheCallersInTheTextForm) {
    auto gameData = guest();
    // A chapter unlike the starting 1_1_1, so "2_3_4" in the results proves that the value is read
    // from the player. The parts are world, level and chapter, in that order.
    gameData->data->current_story_mode_chapter = std::make_shared<StoryModeChapterData>();
    gameData->data->current_story_mode_chapter->world_id = 2;
    gameData->data->current_story_mode_chapter->level = 3;
    gameData->data->current_story_mode_chapter->chapter = 4;

    TkGameLog::LogEvent("no_data");
    // On the queued path a chapter supplied by the caller is replaced by the player's, and it
    // still appears only once.
    TkGameLog::LogEvent("typed", AnalyticsValues{{"world_level_chapter", "9_9_9"}});
    const AnalyticsParams texts{{"b", "2"}, {"world_level_chapter", "9_9_9"}};
    TkGameLog::LogEvent("texts", texts);
    // The direct form below does not queue, so without this wait it could overtake the three
    // events before it and upset the positions checked later.
    ASSERT_TRUE(TkGameLog::WaitUntilSent(10));
    TkGameLog::FirebaseLogEvent("direct", texts);
    EXPECT_EQ(texts, (AnalyticsParams{{"b", "2"}, {"world_level_chapter", "9_9_9"}}));

    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 4u);
    using Texts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sentanalytics::Texts(sent[0]), (Texts{{"world_level_chapter", "2_3_4"}}));
    EXPECT_EQ(sentanalytics::Texts(sent[1]), (Texts{{"world_level_chapter", "2_3_4"}}));
    EXPECT_EQ(sentanalytics::Texts(sent[2]), (Texts{{"b", "2"}, {"world_level_chapter", "2_3_4"}}));
    // The text form is sent at once on the calling thread; the others went through the worker.
    EXPECT_NE(sent[0].thread, std::this_thread::get_id());
    EXPECT_EQ(sent[3].name, "direct");
    EXPECT_EQ(sent[3].thread, std::this_thread::get_id());
    // The direct form sends the caller's texts as they are, so the caller's own chapter survives
    // here.
    EXPECT_EQ(sentanalytics::Param(sent[3], "world_level_chapter"), "9_9_9");
}

// Forwarding needs both a token configured for the event name and the attribution flag. Of the
// three events sent first, one meets both conditions, so three are recorded but only one is
// forwarded.
TEST_F(TkGameLogTest, AttributionGetsTokenAndTesterFlagAndAMissingValueDropsTheWholeEvent) {
    guest();
    auto forwarded = forwardAll();
    TkGameLog::LogEvent("level_complete", AnalyticsValues{{"level", 3}});
    TkGameLog::BaseLog("level_complete", nullptr, true, false);  // attribution flag off
    TkGameLog::LogEvent("mission_start");                        // no token
    // Read before the forwarded list, because the worker fills that list while it handles these
    // same events.
    ASSERT_EQ(sentanalytics::Events().size(), 3u);
    ASSERT_EQ(forwarded->size(), 1u);
    EXPECT_EQ((*forwarded)[0].name, "level_complete");
    EXPECT_EQ((*forwarded)[0].attribution.token, "lvtok");
    EXPECT_FALSE((*forwarded)[0].attribution.isTester);
    // The forwarder receives the chapter too, so attribution and analytics see the same data.
    EXPECT_EQ((*forwarded)[0].data, (AnalyticsValues{{"level", 3}, {"world_level_chapter", "1_1_1"}}));

    Constants::TEST_MODE = true;  // refused by release builds
    const engine::log::TestModeLog testModeLog;
    sentanalytics::Clear();
    forwarded->clear();
    engine::log::Capture log;
    // One entry without a value costs the whole event: neither the service nor the forwarder gets
    // it, although "level" was valid. The next call shows that the worker carries on afterwards.
    TkGameLog::LogEvent("level_complete", AnalyticsValues{{"level", 3}, {"reason", AnalyticsValue()}});
    TkGameLog::LogEvent("level_complete", AnalyticsValues{{"level", 4}});
    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(sent[0], "level"), "4");
    ASSERT_EQ(forwarded->size(), 1u) << "the event without a value is not forwarded";
    // The expectation depends on the kind of build, because a release build refuses the test mode
    // set above and then reports no tester.
    EXPECT_EQ((*forwarded)[0].attribution.isTester, !Constants::IS_RELEASE_BUILD)
        << "a test build's player is a tester";
    EXPECT_TRUE(log.contains("TkGameLog: remove failed"));
}

// Names are taken from the newest backwards and printed oldest first. Two limits apply: the bound
// on the number of names, where zero or less gives an empty text, and a length limit. A name joins
// only while its length plus the text so far is under 35, the new separator not counted: 1 + 33 =
// 34 joins, 2 + 33 = 35 does not. If the newest name is too long the result is empty, and older
// ones are not tried.
TEST_F(TkGameLogTest, LastEventTextTable) {
    struct Case {
        std::vector<std::string> names;  // oldest first
        int32_t bound;
        std::string text;
    } cases[] = {
        {{"button_play_click", "room_start", "run_complete"}, 5, "room_start|run_complete"},
        {{"a", "b", "c", "d"}, 3, "b|c|d"},
        {{"a", "b", "c", "d"}, 0, ""},
        {{"a", "b"}, -2, ""},
        {{}, 5, ""},
        {{std::string(35, 'x')}, 5, ""},
        {{"a", std::string(35, 'x')}, 5, ""},
        {{std::string(34, 'x')}, 5, std::string(34, 'x')},
        {{"b", std::string(33, 'x')}, 5, "b|" + std::string(33, 'x')},  // 35 characters
        {{"bb", std::string(33, 'x')}, 5, std::string(33, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TkGameLog::LastEventText(c.names, c.bound), c.text);
    }
    // 10 + 1 + 12 characters. Adding "button_play_click" with its 17 would pass the limit, so in
    // this case the length cuts the list and not the bound of 5.
    EXPECT_EQ(TkGameLog::LastEventText(cases[0].names, 5).size(), 23u);
}

// Checks the filter and the bound one after the other. The names lt, Sa and asset_change are sent
// like the others but must not push real steps out of the short history.
TEST_F(TkGameLogTest, TheHistoryLeavesOutTimingAndAssetEventsAndFollowsTheRemoteBound) {
    guest();
    EXPECT_EQ(TkGameLog::MAX_LAST_EVENT.load(), 5);
    for (const char* name : {"button_play_click", "room_start", "run_complete", "lt", "Sa", "asset_change"})
        TkGameLog::LogEvent(name);
    ASSERT_EQ(sentanalytics::Events().size(), 6u) << "left out of the history, still sent";
    EXPECT_EQ(TkGameLog::GetLastEventText(), "room_start|run_complete");

    // The remote configuration's completion sets the bound (the in-app default is 3).
    fs::create_directories(folder / "package" / "Data");
    fs::copy_file(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "Data" / "user_segment_filter.json",
                  folder / "package" / "Data" / "user_segment_filter.json");
    // An empty set of remote values, so the bound that arrives is the in-app default.
    std::ofstream(folder / "remote.json") << "{}";
    platform::remoteConfigStandIn().setLocalValuesFile(folder / "remote.json");
    engine::Engine engine;
    // Shared with the task below, which may finish in any of the frames run later.
    auto done = std::make_shared<bool>(false);
    // The flag is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which is gone once this statement
    // ends.
    engine.scheduler().spawn([](std::shared_ptr<bool> finished) -> engine::Task<void> {
        engine::Task<bool> init = MyFirebase::getInstance()->InitAsync();
        co_await std::move(init);
        *finished = true;
    }(done));
    engine.runFrames(3);
    // The initialisation only advances while frames run, so this confirms that it completed before
    // the bound is read.
    ASSERT_TRUE(*done);
    EXPECT_EQ(TkGameLog::MAX_LAST_EVENT.load(), 3);
    for (const char* name : {"a", "b", "c", "d"})
        TkGameLog::LogEvent(name);
    ASSERT_TRUE(TkGameLog::WaitUntilSent(10));
    // "a|b|c|d" would easily fit the length limit, so here it is the new bound of 3 that drops the
    // oldest name.
    EXPECT_EQ(TkGameLog::GetLastEventText(), "b|c|d");
}

// One refused event in the middle must cost only itself: the worker keeps its thread and the order
// of the rest.
TEST_F(TkGameLogTest, AThousandEventsArriveInOrderOnOneWorkerThreadPastAFailure) {
    guest();
    analyticsStandIn().failEventsNamed("e500", "refused");
    for (int i = 0; i < 1000; ++i) {
        std::string name(1, 'e');
        name += std::to_string(i);  // g++ 12 at -O3 warns falsely on "e" + std::to_string(i)
        TkGameLog::LogEvent(name, AnalyticsValues{{"i", i}});
    }
    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 999u);
    EXPECT_EQ(analyticsStandIn().failedEvents(), std::vector<std::string>{"e500"});
    const std::thread::id worker = sent[0].thread;
    EXPECT_NE(worker, std::this_thread::get_id());
    // Counts the names expected, not positions. After the gap the two differ by one: the event at
    // position 500 is "e501".
    int expected = 0;
    for (const Event& event : sent) {
        if (expected == 500) ++expected;
        ASSERT_EQ(event.name, "e" + std::to_string(expected));
        ASSERT_EQ(event.thread, worker);
        ++expected;
    }
}

// Exit may neither hang until a long queue is done nor discard it at once; the worker gets a
// limited time and the remainder is dropped with a log line.
TEST_F(TkGameLogTest, ExitWithEventsQueuedFinishesWithinTheDrainBound) {
    guest();
    // Slows each send so that 500 events cannot finish within the bound. Without the delay the
    // queue could empty in time, and neither the dropped events nor their log line would appear.
    analyticsStandIn().setCallDelay(0.01);
    for (int i = 0; i < 500; ++i)
        TkGameLog::LogEvent("queued");
    engine::log::Capture log;
    // A steady clock, so a change of the system time during the test cannot distort the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    TkGameLog::Shutdown();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The extra second allows for the send in progress and for the thread to end on a busy
    // machine.
    EXPECT_LT(seconds, TkGameLog::kExitDrainSeconds + 1.0);
    const size_t delivered = analyticsStandIn().eventCount();
    // Together the two limits show a partial drain: some events went out, but not the whole queue.
    EXPECT_GT(delivered, 0u);
    EXPECT_LT(delivered, 500u);
    EXPECT_TRUE(log.contains("queued events dropped at exit"));

    // Logging afterwards starts a new worker.
    analyticsStandIn().setCallDelay(0);
    // Shutdown is not final. An event logged after it must still arrive, so code running late in
    // the exit does not lose its events silently.
    TkGameLog::LogEvent("after_exit");
    EXPECT_EQ(sentanalytics::Events().back().name, "after_exit");
}

// Sets the special forms side by side. The error form sends its single text without a chapter, the
// screen form adds the chapter after its two names, and DoLogFirebase goes through the worker and
// gets the chapter even with null data.
TEST_F(TkGameLogTest, ScreenErrorWorkerTextAndFacebookForms) {
    guest();
    TkGameLog::FirebaseLogError("error_crash", "message", "boom");
    TkGameLog::LogScreen("Shop", "Home");
    // Lets the screen event finish before the next one is queued, which keeps the three positions
    // below fixed.
    ASSERT_TRUE(TkGameLog::WaitUntilSent(10));
    TkGameLog::DoLogFirebase("late_text", nullptr);
    platform::remoteConfigStandIn().activate({{"log_facebook", "1"}});
    TkGameLog::LogFacebook("fb_event", AnalyticsValues{{"a", 1}});
    const std::vector<Event> sent = sentanalytics::Events();
    // The Facebook call adds nothing here: it is switched on, but it does not go to this service.
    ASSERT_EQ(names(sent).size(), 3u);
    using Texts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sent[0].name, "error_crash");
    EXPECT_EQ(sentanalytics::Texts(sent[0]), (Texts{{"message", "boom"}}));
    EXPECT_EQ(sent[1].name, "screen_view");
    EXPECT_EQ(sentanalytics::Texts(sent[1]),
              (Texts{{"screen_name", "Shop"}, {"from_screen", "Home"}, {"world_level_chapter", "1_1_1"}}));
    EXPECT_EQ(sent[2].name, "late_text");
    EXPECT_NE(sent[2].thread, std::this_thread::get_id());
    EXPECT_EQ(sentanalytics::Texts(sent[2]), (Texts{{"world_level_chapter", "1_1_1"}}));
    // The history holds typed events only. Neither the error before the screen event nor the text
    // event after it shows up.
    EXPECT_EQ(TkGameLog::GetLastEventText(), "screen_view") << "the text form is not recorded";
}

// The two conditions are tried one by one: first the switch is off, then it is on while the SDK is
// not yet ready. Both events are dropped and not held back, since only the third call is recorded
// at the end.
TEST_F(TkGameLogTest, FacebookEventsGoOutOnlyWhenSwitchedOnAndTheSdkIsInitialised) {
    guest();
    platform::FacebookStandIn& sdk = platform::facebookStandIn();
    TkGameLog::LogFacebook("switched_off", AnalyticsValues{{"a", 1}});
    platform::remoteConfigStandIn().activate({{"log_facebook", "1"}});
    TkGameLog::LogFacebook("not_initialised", AnalyticsValues{{"a", 1}});
    EXPECT_TRUE(sdk.appEvents().empty());

    frames.scheduler.spawn(sdk.init("app", nullptr));
    // The initialisation is a task on the scheduler and needs frames to run before it can report
    // completion.
    frames.run(0.5);
    ASSERT_TRUE(sdk.isInitialized());
    TkGameLog::LogFacebook("fb_event", AnalyticsValues{{"count", 7}, {"where", "shop"}, {"ratio", 1.5}});
    ASSERT_EQ(sdk.appEvents().size(), 1u);
    const platform::FacebookAppEvent& event = sdk.appEvents()[0];
    EXPECT_EQ(event.name, "fb_event");
    EXPECT_FALSE(event.valueToSum.has_value());
    EXPECT_EQ(event.parameters,
              (platform::FacebookEventParams{{"count", "7"}, {"where", "shop"}, {"ratio", "1.5"}}));
}

// Logging is a side matter for the game, so a service error must stay inside the logger for direct
// events, errors and properties alike.
TEST_F(TkGameLogTest, AFailingServiceNeverReachesTheCaller) {
    guest();
    sentanalytics::Clear();
    // Two failures are queued because two direct calls follow. They use both up, so the event
    // named "after" meets a working service again.
    analyticsStandIn().failNextEvent("down");
    analyticsStandIn().failNextEvent("down");
    analyticsStandIn().failNextUserProperty("down");
    EXPECT_NO_THROW(TkGameLog::FirebaseLogEvent("direct", AnalyticsParams{}));
    EXPECT_NO_THROW(TkGameLog::FirebaseLogError("error_crash", "message", "boom"));
    EXPECT_NO_THROW(TkGameLog::SetFirebaseUserProperty("gold", "5"));
    TkGameLog::LogEvent("after");
    EXPECT_EQ(names(sentanalytics::Events()), std::vector<std::string>{"after"});
    EXPECT_EQ(sentanalytics::Property("gold"), "<unset>");
}

// A name outside the list is dropped without a log line.
TEST_F(TkGameLogTest, UserPropertiesPassTheAllowListOnly) {
    const engine::log::TestModeLog testModeLog;
    // Logging is switched on before the refused calls; otherwise the missing line would prove
    // nothing. The accepted property at the end shows that the line does appear.
    Constants::SHOW_LOG = true;
    engine::log::Capture log;
    TkGameLog::SetFirebaseUserProperty("tut_status", "3");
    TkGameLog::SetFirebaseUserProperty("last_event", "x");
    EXPECT_TRUE(analyticsStandIn().userProperties().empty());
    EXPECT_FALSE(log.contains("Set user property"));
    TkGameLog::SetFirebaseUserProperty("stamina", "12");
    EXPECT_EQ(sentanalytics::Property("stamina"), "12");
    EXPECT_TRUE(log.contains("TRACKING: Set user property stamina 12"));
}

// The same call with two null arguments is made twice. Without a player it sets nothing; once a
// guest exists it falls back to the current account and sets the user id and the properties.
TEST_F(TkGameLogTest, AccountPropertiesNeedAPlayerAndSetTheUserId) {
    TkGameLog::SetFirebaseUserProperty(std::shared_ptr<DBPlayer>(), std::shared_ptr<DBGameData>());
    EXPECT_TRUE(analyticsStandIn().userProperties().empty());
    EXPECT_FALSE(analyticsStandIn().userId().has_value());

    auto gameData = guest();
    gameData->gold = 1250.5;
    gameData->exp = 99;
    // A float has no exact 4.99, yet the property must read "4.99" and not the longer digits of
    // its nearest binary value.
    gameData->data->usd_spent = 4.99f;
    gameData->data->purchase_count = 1;
    TkGameLog::SetFirebaseUserProperty(std::shared_ptr<DBPlayer>(), std::shared_ptr<DBGameData>());
    EXPECT_EQ(analyticsStandIn().userId(), std::optional<std::string>("p1"));
    EXPECT_EQ(sentanalytics::Property("player_id"), "p1");
    EXPECT_EQ(sentanalytics::Property("gold"), "1250.5");
    EXPECT_EQ(sentanalytics::Property("purchase_sum"), "4.99");
    EXPECT_EQ(sentanalytics::Property("purchase_count"), "1");
    EXPECT_EQ(sentanalytics::Property("version_code"), "10");
    EXPECT_EQ(sentanalytics::Property("exp"), "<unset>") << "not on the allow-list";
    EXPECT_EQ(sentanalytics::Property("user_segment"), "reward") << "a guest";
    // The segment is also written back into the player's data, so the call changes the save as
    // well as the analytics properties.
    EXPECT_EQ(gameData->data->user_segment, std::optional<std::string>("reward"));
}

// The second argument forces the save. The segment is worked out again at that point, so the stale
// "old" is replaced both in the data and in the property.
TEST_F(TkGameLogTest, TheForcedSaveStoresTheSegment) {
    auto gameData = guest();
    gameData->data->user_segment = "old";
    DBHelper::SaveGameData(gameData, true);
    EXPECT_EQ(gameData->data->user_segment, std::optional<std::string>("reward"));
    EXPECT_EQ(sentanalytics::Property("user_segment"), "reward");
}

// The summary mixes types: gold is the text "2.5" while level is the number 4. A missing username
// becomes an empty text, so the list of keys stays complete.
TEST_F(TkGameLogTest, AccountSummaryAndClone) {
    DBPlayer player;
    player.uid = "p9";
    player.username = std::nullopt;
    DBGameData gameData;
    gameData.gold = 2.5;
    gameData.level = 4;
    const AnalyticsValues summary = TkGameLog::GetUserData(&player, &gameData);
    std::vector<std::string> keys;
    for (const auto& [key, value] : summary)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "config_set_name", "username", "version_code",
                                              "exp", "gold", "ruby", "level"}));
    EXPECT_EQ(*summary.get("username"), AnalyticsValue(""));
    EXPECT_EQ(*summary.get("gold"), AnalyticsValue("2.5"));
    EXPECT_EQ(*summary.get("level"), AnalyticsValue(4));
    // Without a player there is no summary at all, even though the game data was given; the caller
    // gets an empty map and not a partial one.
    EXPECT_TRUE(TkGameLog::GetUserData(nullptr, &gameData).empty());
    EXPECT_EQ(TkGameLog::CloneData(&summary), summary);
    EXPECT_TRUE(TkGameLog::CloneData(nullptr).empty());
}

// One timing call writes two differently worded lines to the log and sends no analytics event.
TEST_F(TkGameLogTest, TheApiTimingLoggerWritesTestModeLinesOnly) {
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    TkAPILogger logger;
    logger.LogTime("/v2/info", 0.25f);
    EXPECT_TRUE(log.contains("API Log:  /v2/info 0.25"));
    EXPECT_TRUE(log.contains("Log time /v2/info 0.25"));
    EXPECT_TRUE(sentanalytics::Events().empty());
}

}  // namespace
