// Covers the remote configuration: creation and its defaults table, the initialisation sequence against
// the scripted stand-in (unavailable, failed fetch, a fetch that never answers, a local values file), the
// typed reads and their fallbacks, the test-mode key prefix, and the scene-load and pause handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/time/Clock.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/database/SavedStateFixture.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/TkAPILogger.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "game/services/UserSegmentFilter.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using platform::DependencyStatus;

// The same object MyFirebase talks to: scripted answers and activated values go in here, and the
// recorded calls come out.
platform::RemoteConfigStandIn& standIn() {
    return platform::remoteConfigStandIn();
}

// Owns an engine whose frames advance only when a test calls run(), so a test decides how far an
// initialisation gets before it looks at the result.
class MyFirebaseTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        fs::create_directories(folder / "package" / "Data");
        // Uses the real asset rather than a sample, so the checks of the built-in filter fail when
        // its values change and must be updated with it.
        fs::copy_file(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "Data" / "user_segment_filter.json",
                      folder / "package" / "Data" / "user_segment_filter.json");
        // Only some settings are given. Those left out, such as the rewarded ad id, must turn into
        // empty defaults.
        writeBuildConfigs(
            R"({"URL_FANPAGE": "https://example.invalid/page", "MaxInterAndroid": "0123456789abcdef",
                              "AdjustIAPToken": "iaptok", "AppsFlyerKey": "afkey"})");
    }
    // The engine is a member, so it still exists here and is destroyed with the fixture object,
    // after this function has returned.
    void TearDown() override {
        BuildConfigs::Reset();
        SavedStateTest::TearDown();
    }

    void writeBuildConfigs(const std::string& text) {
        fs::create_directories(folder / "package" / "BuildConfig");
        std::ofstream(folder / "package" / "BuildConfig" / "BuildConfigs.json") << text;
        BuildConfigs::Reset();
    }
    // Starts an initialisation; the answer is filled in when it finishes.
    std::shared_ptr<std::optional<bool>> init() {
        // The holder is shared with the task, which may still be waiting when the test's own
        // pointer is gone. It has three states: empty while running, false when the dependencies
        // are unavailable, true when they are available.
        auto result = std::make_shared<std::optional<bool>>();
        MyFirebase* firebase = MyFirebase::getInstance();
        engine.scheduler().spawn(collect(firebase->InitAsync(), result));
        return result;
    }
    // A static function with parameters by value: the coroutine keeps both in its own frame, so
    // nothing dangles once init() has returned.
    static engine::Task<void> collect(engine::Task<bool> task, std::shared_ptr<std::optional<bool>> result) {
        *result = co_await std::move(task);
    }
    void run(int count) { engine.runFrames(count); }

    static bool loggedEvent(const std::string& name) { return sentanalytics::Logged(name); }

    engine::Engine engine;
};

TEST_F(MyFirebaseTest, CreationRegistersTheDefaultsTableInOrder) {
    // The first call creates the component, and its defaults are filled and registered as part of
    // that; no frame has to run.
    MyFirebase* firebase = MyFirebase::getInstance();
    EXPECT_EQ(firebase->gameObject().name(), "MyFirebase");
    const auto& table = firebase->m_DefaultData;
    ASSERT_EQ(table.size(), 94u);
    // Looking at both ends, besides the size, catches entries added out of place.
    EXPECT_EQ(table.begin()->first, "server_maintain");
    EXPECT_EQ(std::prev(table.end())->first, "enable_all_features");
    // Registered with the service at once, in the same order and as texts.
    const platform::RemoteValues& registered = standIn().defaults();
    ASSERT_EQ(registered.size(), 94u);
    // The service takes texts only, so the number 10 is registered as "10".
    EXPECT_EQ(registered[2], (std::pair<std::string, std::string>{"android_version", "10"}));

    // The comparison covers the stored type as well as the value: 15 as an integer would not equal
    // 15.0f. Texts are spelled as std::string to select that alternative. The URL, the ad id and
    // the key come from the build settings written in SetUp.
    struct Case {
        const char* key;
        RemoteDefault value;
    } cases[] = {
        {"server_maintain_msg", std::string("Hello")},
        {"request_time_out", 15},
        {"ad_close_wait", 1.5f},
        {"auto_receive_reward", 0.1f},
        {"irs_rv_wait", 0.3f},
        {"arena_scale_hp", 5.0f},
        {"override_segment", std::string()},
        {"shop_lock_chest_tut", std::string("Equipment")},
        {"facebook_url", std::string("https://example.invalid/page")},
        {"max_inter_id", std::string("0123456789abcdef")},
        {"max_reward_id", std::string()},
        {"appsflyer_key", std::string("afkey")},
        {"saved_game_start_15", 0},
        {"init_gold", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const RemoteDefault* value = table.get(c.key);
        // Guards the dereference below. On a missing key it ends the whole test, and the trace
        // names the key.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.value);
    }
    // The caller's fallback is 0, so 1.5 shows that the registered default is used before the
    // fallback. It also shows that a fraction survives being stored as text.
    EXPECT_FLOAT_EQ(MyFirebase::GetRemoteConfigFloat(MyFirebase::AD_CLOSE_WAIT, 0), 1.5f);
    EXPECT_FLOAT_EQ(MyFirebase::GetRemoteConfigFloat(MyFirebase::AUTO_RECEIVE_REWARD, 0), 0.1f);
    EXPECT_STREQ(MyFirebase::KEY_SUPPORT_URL, MyFirebase::KEY_DISCORD_URL);
    // These names are functions because they are put together when asked for. Both carry the
    // platform, and the first also ends in 10, the same text as the version_code property.
    EXPECT_EQ(MyFirebase::KEY_CONFIG_SET_OVERRIDE(), "configset_android_10");
    EXPECT_EQ(MyFirebase::KEY_ADS_CONFIG(), "ad_config_android");

    // The built-in segment filter is the default of its key.
    const std::string* filterText = std::get_if<std::string>(table.get("user_segment_filter"));
    ASSERT_NE(filterText, nullptr);
    EXPECT_EQ(*filterText, MyFirebase::ReadSegmentFilterResource());
    // Needed because two empty texts would also pass the equality above.
    EXPECT_FALSE(filterText->empty());

    // A second instance gives way to the first.
    engine::GameObject* other = engine::GameObject::create("MyFirebase");
    // Adds a rival component by hand. The frame that follows gives it the chance to take over, and
    // getInstance() must still return the first one.
    other->addComponent<MyFirebase>();
    run(1);
    EXPECT_EQ(MyFirebase::getInstance(), firebase);
}

TEST_F(MyFirebaseTest, AFailedFetchSkipsTheCompletionStepsAndIsNotRepeated) {
    const engine::log::TestModeLog testModeLog;
    Constants::TEST_MODE = true;
    // Values a fetch of an earlier run left active; only a completed initialisation applies them.
    standIn().activate({{"request_time_out", "30"}});
    engine::log::Capture log;
    // Nothing is scripted, so the dependency check gives its default answer, Available, while the
    // fetch fails for want of a service.
    auto first = init();
    run(3);
    ASSERT_TRUE(first->has_value());
    // The result reports the dependency check alone, so a failed fetch does not turn it into
    // false. The first star opens the shared pointer, the second the optional.
    EXPECT_TRUE(**first) << "the dependency check succeeded";
    EXPECT_TRUE(MyFirebase::m_FirebaseAvailable);
    EXPECT_TRUE(log.contains("no service to fetch from"));
    // The active value is 30, so a 15 here means that it was not copied over.
    EXPECT_EQ(APIService::REQUEST_TIME_OUT, 15) << "completion steps skipped";
    EXPECT_FALSE(loggedEvent("load_FB_remote_success"));
    // The failure event belongs to the dependency check, not to the fetch, so neither of the two
    // events is sent.
    EXPECT_FALSE(loggedEvent("load_FB_remote_fail"));
    // Collection is switched on before the outcome of the fetch matters.
    EXPECT_EQ(platform::analyticsStandIn().analyticsCollectionEnabled(), true);
    // With no active values left, reads come from the registered defaults, 0.3 and 500, and not
    // from the fallback 0.
    standIn().activate({});
    EXPECT_FLOAT_EQ(MyFirebase::GetRemoteConfigFloat(MyFirebase::IRS_RV_WAIT, 0), 0.3f);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt(MyFirebase::INIT_GOLD, 0), 500);

    auto second = init();
    run(2);
    ASSERT_TRUE(second->has_value());
    EXPECT_TRUE(**second);
    // Both counts include the first run, so one means that the second run reached neither the
    // check nor the fetch.
    EXPECT_EQ(standIn().dependencyCheck.calls().size(), 1u);
    EXPECT_EQ(standIn().fetchCall.calls().size(), 1u) << "a second initialisation fetches nothing";
}

TEST_F(MyFirebaseTest, UnavailableDependenciesLogTheFailureEventAndAreTriedAgain) {
    const engine::log::TestModeLog testModeLog;
    Constants::TEST_MODE = true;
    // A scripted answer serves one check only. The second call below gets its own script, and the
    // third, with none, gets the default.
    standIn().dependencyCheck.answer(DependencyStatus::UnavailableUpdating);
    engine::log::Capture log;
    auto first = init();
    run(2);
    ASSERT_TRUE(first->has_value());
    EXPECT_FALSE(**first);
    EXPECT_FALSE(MyFirebase::m_FirebaseAvailable);
    // Once the worker has sent the event, it writes to the log no more.
    ASSERT_TRUE(loggedEvent("load_FB_remote_fail"));
    EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    // The failure event is the last one sent, and its first parameter is the time.
    EXPECT_EQ(sentanalytics::Events().back().parameters.front().name, "time");
    // A failed check ends the sequence before any fetch.
    EXPECT_TRUE(standIn().fetchCall.calls().empty());

    // The check failing with an error also leaves the next call free to try again.
    standIn().dependencyCheck.fail("play services crashed");
    auto second = init();
    run(2);
    // An empty optional does not equal false, so this also checks that the task has finished.
    EXPECT_EQ(*second, false);
    EXPECT_TRUE(log.contains("play services crashed"));
    auto third = init();
    run(2);
    EXPECT_EQ(*third, true) << "the desktop default is Available";
    // Each failed attempt leads to a new check, unlike a successful one, after which no further
    // check is made.
    EXPECT_EQ(standIn().dependencyCheck.calls().size(), 3u);
}

TEST_F(MyFirebaseTest, ADependencyCheckThatNeverAnswersHoldsNothingUp) {
    standIn().dependencyCheck.never();
    // Set to a known value, so that the check below can tell that the waiting initialisation left
    // it alone.
    APIService::REQUEST_TIME_OUT = 15;
    auto first = init();
    run(30);
    EXPECT_FALSE(first->has_value());
    // The flag stays up while the check is open. A second call then finds an initialisation under
    // way and does not start its own check.
    EXPECT_TRUE(MyFirebase::getInstance()->connecting);
    // Reads go on with what the service serves: the defaults registered at creation.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt(MyFirebase::INIT_RUBY, 0), 150);
    EXPECT_EQ(MyFirebase::GetConfigSetName(), "update_10");
    EXPECT_EQ(APIService::REQUEST_TIME_OUT, 15);
    EXPECT_EQ(APIService::UPDATE_TIME_OUT, 5);

    auto second = init();
    run(30);
    EXPECT_FALSE(second->has_value()) << "the second waits for the first";
    EXPECT_EQ(standIn().dependencyCheck.calls().size(), 1u);
    // The fixture's reset and the engine's end then drop both waiting tasks: the test ends cleanly.
}

TEST_F(MyFirebaseTest, AFetchOfTheLocalValuesFileRunsTheCompletionSteps) {
    const fs::path values = folder / "remote.json";
    std::ofstream(values) << R"({"request_time_out": 30, "update_time_out": 0, "log_last_event": 7,
                                "configset_android_10": "update_12", "prediction_type": "churn"})";
    standIn().setLocalValuesFile(values);
    auto result = init();
    run(3);
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE(**result);
    EXPECT_EQ(APIService::REQUEST_TIME_OUT, 30);
    // The file says 0, which is refused, so the previous 5 stays, while the 30 for the other
    // time-out is taken.
    EXPECT_EQ(APIService::UPDATE_TIME_OUT, 5) << "a time-out below one second stays refused";
    EXPECT_EQ(TkGameLog::MAX_LAST_EVENT.load(), 7);
    // Read through the key configset_android_10, which KEY_CONFIG_SET_OVERRIDE() builds. It
    // replaces the default update_10 and also reaches the analytics property.
    EXPECT_EQ(APIHelper::CONFIG_SET_NAME, "update_12");
    EXPECT_EQ(sentanalytics::Property("prediction_type"), "churn");
    EXPECT_EQ(sentanalytics::Property("config_set_name"), "update_12");
    EXPECT_EQ(sentanalytics::Property("version_code"), "10");
    // The cast gives null for any other kind of logger, so this shows that the completion steps
    // installed the one for API calls.
    EXPECT_NE(dynamic_cast<TkAPILogger*>(APIService::getInstance()->logger.get()), nullptr);
    EXPECT_TRUE(loggedEvent("load_FB_remote_success"));
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_last_config", 0), 10);
}

TEST_F(MyFirebaseTest, ReadsAndTheirFallbacks) {
    const engine::log::TestModeLog testModeLog;
    // Called for its effect: it registers the defaults, which the activated values below then
    // cover.
    MyFirebase::getInstance();
    // An active value hides the default even when it cannot be used. For init_gold the text
    // "12abc" gives the caller's -1, not the registered 500.
    standIn().activate({{"init_gold", "12abc"},
                        {"init_ruby", "1099511627776"},
                        {"request_time_out", "-2147483648"},
                        {"ad_close_wait", "1e300"},
                        {"irs_rv_wait", "2.5"},
                        {"server_maintain_msg", ""},
                        {"language_enable", "en, pt"}});
    Constants::TEST_MODE = true;
    engine::log::Capture log;
    // The two text readers differ: this one ignores its fallback for an unknown key, while the
    // next uses it whenever the text is empty, also when the service itself sent an empty text.
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("unknown_key", "fallback"), "");
    EXPECT_EQ(MyFirebase::GetRemoteConfigStringvalue("unknown_key", "fallback"), "fallback");
    EXPECT_EQ(MyFirebase::GetRemoteConfigStringvalue(MyFirebase::KEY_SERVER_MAINTAIN_MSG, "fb"), "fb");
    EXPECT_FALSE(log.contains("key not found"));

    // The smallest 32-bit number is accepted, so the range check includes its lower end. A
    // fallback of -1 cannot be mistaken for any of the activated values.
    struct IntCase {
        const char* key;
        int32_t expected;
        bool warned;
    } ints[] = {{"init_gold", -1, true},  // not a whole number
                {"init_ruby", -1, true},  // 2^40: outside 32 bits
                {"request_time_out", INT32_MIN, false},
                {"irs_rv_wait", -1, true},   // a fraction
                {"unknown_key", -1, true}};  // empty
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.key);
        // A new capture for each row, so that a warning for an earlier key cannot satisfy a later
        // check.
        engine::log::Capture one;
        EXPECT_EQ(MyFirebase::GetRemoteConfigInt(c.key, -1), c.expected);
        EXPECT_EQ(one.contains(std::string("RemoteConfig: key not found ") + c.key), c.warned);
    }
    // 1e300 is a valid number but too large for a float, so it gives the fallback and a warning
    // rather than infinity.
    struct FloatCase {
        const char* key;
        float expected;
        bool warned;
    } floats[] = {{"irs_rv_wait", 2.5f, false}, {"ad_close_wait", -1.0f, true}, {"init_gold", -1.0f, true}};
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.key);
        engine::log::Capture one;
        // Exact equality is fine here, because 2.5 and -1 have exact float forms.
        EXPECT_EQ(MyFirebase::GetRemoteConfigFloat(c.key, -1.0f), c.expected);
        EXPECT_EQ(one.contains(std::string("RemoteConfig: key not found ") + c.key), c.warned);
    }

    // In test mode the prefixed keys are read under "test_" + name only; the others keep their names.
    // Release builds refuse test mode and read every key under its own name.
    if (!Constants::IS_RELEASE_BUILD) {
        EXPECT_EQ(MyFirebase::LANGUAGE_ENABLE(), "test_language_enable");
        // The active text under the plain key is "en, pt", which would give " pt" with a space.
        // The result without one therefore comes from elsewhere.
        EXPECT_EQ(MyFirebase::GetEnableLanguages(), (std::vector<std::string>{"en", "pt"}))
            << "the plain key's remote value is ignored";
        standIn().activate({{"test_language_enable", "en, pt"}, {"request_time_out", "30"}});
        // The list is split at commas and not trimmed, so the space stays in the second name.
        EXPECT_EQ(MyFirebase::GetEnableLanguages(), (std::vector<std::string>{"en", " pt"}));
    } else {
        EXPECT_EQ(MyFirebase::GetTestPrefix(), "");
        standIn().activate({{"request_time_out", "30"}});
    }
    // This name has no test prefix, so both branches above activate it under the same key.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt(MyFirebase::REQUEST_TIME_OUT, 0), 30);
    EXPECT_EQ(MyFirebase::REQUEST_TIME_OUT, std::string("request_time_out"));
    Constants::TEST_MODE = false;
    EXPECT_EQ(MyFirebase::LANGUAGE_ENABLE(), "language_enable");
    standIn().activate({{"language_enable", "en,,pt,"}, {"choose_reward", "1"}});
    // Empty parts are kept: "en,,pt," has three commas and so gives four entries, the last of them
    // after the final comma.
    EXPECT_EQ(MyFirebase::GetEnableLanguages(), (std::vector<std::string>{"en", "", "pt", ""}));
    EXPECT_TRUE(MyFirebase::IsChooseReward());
    EXPECT_EQ(MyFirebase::GetTestPrefix(), "");
}

TEST_F(MyFirebaseTest, TheSegmentFilterIsTheRemoteJsonElseTheBuiltInOne) {
    MyFirebase::getInstance();
    // Nothing has been activated yet, so this is the filter file copied in SetUp, read through the
    // default of its key.
    const UserSegmentFilter builtIn = MyFirebase::GetUserSegmentFilter();
    EXPECT_EQ(builtIn.purchase_count, 1);
    EXPECT_EQ(builtIn.ad_watched, 2);
    EXPECT_EQ(builtIn.level, 6);
    // The field is optional and absent from the file, which is kept apart from a value of zero.
    EXPECT_FALSE(builtIn.ad_watch_func.has_value());
    EXPECT_EQ(builtIn.offline_start, 48);
    EXPECT_EQ(builtIn.offline_end, 72);
    std::vector<std::string> segments;
    for (const auto& [name, config] : builtIn.configs)
        segments.push_back(name);
    EXPECT_EQ(segments, (std::vector<std::string>{"default", "iap", "inter", "reward"}));

    standIn().activate(
        {{"user_segment_filter", R"({"level": 9, "configs": {"x": {"inters": {"end_room": 4}}}})"}});
    const UserSegmentFilter remote = MyFirebase::GetUserSegmentFilter();
    EXPECT_EQ(remote.level, 9);
    EXPECT_EQ(remote.purchase_count, 1) << "a missing field keeps its initial value";
    // Guards the three dereferences below, since get() returns null for an unknown name.
    ASSERT_NE(remote.configs.get("x"), nullptr);
    EXPECT_EQ(remote.configs.get("x")->GetValue(UserSegmentInterType::end_room), 4);
    // The remote entry names end_room only. The other limit falls back to 0 and the pause to 60,
    // their values when the JSON is silent.
    EXPECT_EQ(remote.configs.get("x")->GetValue(UserSegmentInterType::end_game), 0);
    EXPECT_EQ(remote.configs.get("x")->time_inter_pause, 60);

    // Three ways to be unusable: no JSON at all, an array where an object is needed, and a field
    // of the wrong type. One bad field is enough to reject the whole text.
    for (const char* bad : {"{not json", "[1]", R"({"level": "high"})"}) {
        SCOPED_TRACE(bad);
        standIn().activate({{"user_segment_filter", bad}});
        EXPECT_EQ(MyFirebase::GetUserSegmentFilter().offline_start, 48) << "the built-in filter instead";
    }
}

TEST_F(MyFirebaseTest, SceneLoadsReachTheTutorialAndPausesStoreThePlayTime) {
    const engine::log::TestModeLog testModeLog;
    Constants::TEST_MODE = true;
    // The instance must exist before the scene loads and before the events below, as it is what
    // handles them.
    MyFirebase::getInstance();
    // The scene has no content; only the notice that it was loaded matters here.
    engine.scenes().registerScene("Home", [] {});
    engine::log::Capture log;
    engine.scenes().loadSceneAsync("Home");
    // The load is asynchronous, so its handler runs only as frames pass.
    run(3);
    EXPECT_TRUE(log.contains("OnSceneLoaded: Home"));
    EXPECT_TRUE(log.contains("Tutorial update new scene"));
    // The component has to survive the change of scene.
    EXPECT_NE(MyFirebase::getInstance(), nullptr);

    // Shows that the store starts out empty, so the date found later can only come from the pause.
    EXPECT_FALSE(GamePlayerPrefs::GetDate("pref_last_play_time").has_value());
    engine.sendAppEvent(engine::AppEvent::Resumed);
    EXPECT_FALSE(GamePlayerPrefs::GetDate("pref_last_play_time").has_value()) << "not on resume";
    engine.sendAppEvent(engine::AppEvent::Paused);
    const std::optional<engine::DateTime> stored = GamePlayerPrefs::GetDate("pref_last_play_time");
    ASSERT_TRUE(stored.has_value());
    // Equality to the last digit needs a clock that stands still between the pause and this read,
    // so no frames are run in between.
    EXPECT_EQ(*stored, engine::Clock::Now());
}

}  // namespace
