// The remote configuration: the in-app defaults, the initialisation sequence and the typed reads.
#include "game/services/MyFirebase.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Folders.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/RemoteConfigCalls.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/RemoteConfigCalls.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/services/UserProperty.h"
#include "game/services/UserSegmentFilter.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// A namespace-scope object, so the hook is set during static initialisation. Callers of
// RemoteConfigCalls::Int then get GetRemoteConfigInt, with its range check and fallback, without
// including this class.
const UpCallInstall remoteInts(RemoteConfigCalls::Int, &MyFirebase::GetRemoteConfigInt);

// The flag is static and outlives the instance, so it needs a reset of its own; connected starts
// at false with each new instance.
const engine::ResetEntry resetAvailability("remote configuration availability", engine::ResetStage::Settings,
                                           [] { MyFirebase::m_FirebaseAvailable = false; });

// The final std::get cannot throw for a value that holds one of the alternatives, as the text is
// the only one left. A float is formatted as a float: 0.1f becomes "0.1", not the longer digits of
// its double form.
std::string defaultText(const RemoteDefault& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<float>(&value)) return engine::formatShortest(*real);
    return std::get<std::string>(value);
}

// Shared by the typed reads. The warning has the same wording for every failure, an out-of-range
// number included; the error logged before it tells the cause.
void readFailed(const std::string& key, const std::exception& error) {
    SimpleLog::LogError(error.what());
    SimpleLog::LogWarning("RemoteConfig: key not found " + key);
}

// The set-defaults of creation, which nobody waits for: its failure is only logged.
engine::Task<void> registerWithoutWaiting(platform::RemoteValues values) {
    try {
        engine::Task<bool> registering = platform::remoteConfig().setDefaults(std::move(values));
        co_await std::move(registering);
    } catch (const std::exception& e) {
        SimpleLog::LogError(e.what());
    }
}

// Times both outcomes of the initialisation in seconds since opening; 0 stands in when nothing
// answers SecondsSinceOpen.
void logTimedEvent(const std::string& eventName) {
    const double seconds = RemoteConfigCalls::SecondsSinceOpen.callOr(0.0);
    TkGameLog::LogEvent(eventName, AnalyticsParams{{"time", engine::formatGeneral(seconds)}});
}

}  // namespace

std::string MyFirebase::GetTestPrefix() {
    return Constants::TEST_MODE ? "test_" : "";
}

std::string MyFirebase::KEY_APP_VERSION() {
    return MyUtils::GetCurrentRuntimePlatform() + "_version";
}

// The one platform key here with the test prefix, so test mode reads a separate ad configuration.
std::string MyFirebase::KEY_ADS_CONFIG() {
    return GetTestPrefix() + "ad_config_" + MyUtils::GetCurrentRuntimePlatform();
}

// The version is part of the key, so an override reaches only builds with that CONFIG_VERSION.
std::string MyFirebase::KEY_CONFIG_SET_OVERRIDE() {
    return "configset_" + MyUtils::GetCurrentRuntimePlatform() + "_" +
           std::to_string(Constants::CONFIG_VERSION);
}

std::string MyFirebase::KEY_STORE_URL() {
    return "appstore_url_" + MyUtils::GetCurrentRuntimePlatform();
}

std::string MyFirebase::KEY_APP_VERSION_CODE() {
    return MyUtils::GetCurrentRuntimePlatform() + "_version_code";
}

// Opens the file afresh on each call, under the package folder with ".json" added to the resource
// name. A missing file and an empty one both give "", but only the missing one is logged.
std::string MyFirebase::ReadSegmentFilterResource() {
    const auto file = engine::folders().packageDir / (std::string(SEGMENT_FILTER_RESOURCE) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::error("File not found: {}", SEGMENT_FILTER_RESOURCE);
        return {};
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

// Keeps the order of the table and turns each typed default into text, the one form in which
// setDefaults receives them.
platform::RemoteValues MyFirebase::DefaultTexts(const OrderedMap<std::string, RemoteDefault>& table) {
    platform::RemoteValues values;
    values.reserve(table.size());
    for (const auto& [key, value] : table)
        values.emplace_back(key, defaultText(value));
    return values;
}

// Builds the table from literals, the packaged segment filter and the build settings. Each call
// reads the file again, which is why awake keeps the result in m_DefaultData. The type of a
// literal chooses the type stored.
OrderedMap<std::string, RemoteDefault> MyFirebase::LoadDefaultData() {
    OrderedMap<std::string, RemoteDefault> table;
    const auto add = [&table](const std::string& key, RemoteDefault value) {
        table.set(key, std::move(value));
    };
    const std::string segmentFilter = ReadSegmentFilterResource();
    // Outside-account identifiers are build settings; without the settings file they are empty.
    const std::shared_ptr<const BuildConfigs> loaded = BuildConfigs::NullableInstance();
    const BuildConfigs build = loaded ? *loaded : BuildConfigs();
    add(KEY_SERVER_MAINTAIN, 0);
    add(KEY_SERVER_MAINTAIN_MSG, std::string("Hello"));
    // The default is the build's own version, so a read before any fetched value arrives reports
    // the running version.
    add(KEY_APP_VERSION(), Constants::CONFIG_VERSION);
    add(SHOW_BUTTON_GIFTCODE, 0);
    add(SHOW_BUTTON_EVENT(), 0);
    add(INTERSTITIAL_END_GAME, 0);
    add(REQUEST_TIME_OUT, 15);
    // The same 3 is the fallback where OnFirebaseInitComplete reads this key; change both
    // together.
    add(LOG_LAST_EVENT, 3);
    add(UPDATE_TIME_OUT, 5);
    add(AUTO_CHECK_LANGUAGE, 0);
    add(LOGIN_ONLY_AGREE_TERM, 1);
    add(INTER_END_GAME_EXCLUDE_ADS_COUNT, 30);
    add(INTER_END_GAME_WIN_COUNT, 0);
    add(INTER_END_GAME_LOSE_COUNT, 0);
    add(INTER_PLAYER_LEVEL, 4);
    add(FORCE_UPDATE, 0);
    add(RELOAD_AD_ALL, 1);
    add(RETRY_AD_TIME, 1);
    add(RETRY_AD_DELAY, 2);
    add(INTERSTITIAL_END_STRIKE, 0);
    add(INTERSTITIAL_END_HOLDFAST, 0);
    // Repeated as the fallback in GetEnableLanguages, which also applies when the configured value
    // is empty.
    add(LANGUAGE_ENABLE(), std::string("en,pt"));
    add(CHOOSE_REWARD(), 0);
    // With the packaged text as default, GetUserSegmentFilter normally gets the built-in filter
    // from the service itself; its own file fallback is for an empty, unreadable or failed value.
    add(USER_SEGMENT_FILTER(), segmentFilter);
    add(OFFER_SHOW_TIME, 1);
    add(SYNC_DATA_INTERVAL, 2);
    add(SYNC_MAX_RETRY, 5);
    add(GEAR_CACHE_BATCH_COUNT, 5);
    add(POPUP_SHOP, 1);
    add(POPUP_CHEST, 0);
    add(APPSFLYER_KEY, build.AppsFlyerKey);
    add(MISSION_BTN_HOME, 1);
    add(LOG_APPSFLYER, 0);
    add(LOG_FACEBOOK, 0);
    add(BTN_LEADERBOARD(), 1);
    add(TIME_TUTORIAL_SKIP, 5);
    add(TIME_TUTORIAL_NEXT, 0);
    add(BTN_LEADERBOARD_TIME, std::string("20/05/2020"));
    add(MAP_SEGMENT(), 0);
    add(OVERRIDE_SEGMENT(), std::string());
    add(TIME_SHOW_BANNER, 2);
    add(DISABLE_POWER_REQUIRE(), 0);
    // The f suffix is needed: a plain 1.5 is a double, which matches no alternative of
    // RemoteDefault without narrowing and does not compile.
    add(AD_CLOSE_WAIT, 1.5f);
    add(AUTO_RECEIVE_REWARD, 0.1f);
    add(ARENA_SCALE_HP, 5.0f);
    add(ARENA_COMPETITOR_NORMAL, 1000);
    add(ARENA_COMPETITOR_EASY, 5000);
    add(ARENA_COMPETITOR_HARD, 10000);
    add(SHOP_TAB, 0);
    add(HOME_ADS_RUBY, 0);
    add(BUY_GOLD_AD, 1);
    add(POPUP_BUY_GOLD_STATUS, 0);
    add(ARENA_MATCHING_POWER, 40000);
    add(EQUIP_REQUIRE_LEVEL, 1);
    add(BUY_MATERIAL_AD, 0);
    add(REROLL_RUBY, 0);
    add(CLAIM_ALL_PERK_RUBY, 0);
    add(INIT_RUBY, 150);
    add(INIT_GOLD, 500);
    add(INIT_REVIVE, 0);
    add(MAX_RE_ROLL, 3);
    add(LEVEL_RE_ROLL, 1);
    add(REQUIRE_ONLINE, std::string());
    add(SAVED_GAME_START, 0);
    add(RUBY_INTER_REWARD, 5);
    add(SHOP_LOCK_SHARD_TUT, std::string("Hero"));
    add(SHOP_LOCK_CHEST_TUT, std::string("Equipment"));
    add(DISABLE_EXIT_FIRST_RUN, 0);
    add(DISABLE_JUM_BEFORE_TUT, 0);
    add(DISABLE_TUT, 0);
    add(AD_BOOST_TYPE, 1);
    add(IRS_RV_WAIT, 0.3f);
    add(DISABLE_INTER_SDK27, 0);
    add(PERK_BTN_POSITION, std::string("right"));
    add(MERCHANT_REROLL, 1);
    add(KEY_FACEBOOK_URL, build.URL_FANPAGE);
    add(MEDIATION_TYPE, 1);
    add(PERK_2ND_ANGEL, std::string("PerkHeal"));
    add(ENABLE_UI_HITTED_EFFECT, 0);
    add(ATT_LOCATION, std::string("splash"));
    add(ROOM_GACHA_TYPE, 1);
    add(BP_REQUIRE_INTERNET, 1);
    add(ENDLESS_REQUIRE_INTERNET, 1);
    add(EVENT_REQUIRE_INTERNET, 1);
    add(PREDICTION_TYPE, std::string("none"));
    add(CHEST_FREE_FIRST, 0);
    add(CHEST_OPEN_TYPE, 1);
    add(DAILY_GIFT_X2, 0);
    add(ENABLE_DAILY_GIFT, 1);
    // The identifiers of both mobile platforms are registered under separate keys, whichever
    // platform is running.
    add(MAX_INTER_ID, build.MaxInterAndroid);
    add(MAX_REWARD_ID, build.MaxRewardAndroid);
    add(MAX_INTER_ID_IOS, build.MaxInterIOS);
    add(MAX_REWARD_ID_IOS, build.MaxRewardIOS);
    add(ENABLE_ALL_FEATURES, 0);
    return table;
}

// Fills m_DefaultData before anything can be fetched, since InitializeRemoteConfig registers from
// it again. The spawned task gets its own list of texts and does not refer to this object, so it
// may outlive it.
void MyFirebase::awake() {
    SingletonObject::awake();
    // A second instance stops here, so it neither reads the defaults nor registers them.
    if (instance().get() != this) return;
    m_DefaultData = LoadDefaultData();
    engine::spawn(registerWithoutWaiting(DefaultTexts(m_DefaultData)));
}

// sceneListener_ is 0 while nothing is registered, so enabling twice adds one listener. With no
// scene manager it stays 0 and a later enable tries again.
void MyFirebase::onEnable() {
    engine::SceneManager* scenes = engine::SceneManager::current();
    if (scenes == nullptr || sceneListener_ != 0) return;
    // The listener holds a handle instead of this, so a scene load after the object is gone does
    // nothing.
    const engine::Handle<MyFirebase> self(this);
    sceneListener_ = scenes->addLoadListener([self](const std::string& sceneName) {
        if (MyFirebase* live = self.get()) live->OnSceneLoaded(sceneName);
    });
}

void MyFirebase::onDisable() {
    if (sceneListener_ == 0) return;
    if (engine::SceneManager* scenes = engine::SceneManager::current())
        scenes->removeLoadListener(sceneListener_);
    // Cleared even when the scene manager has already gone, or the next onEnable would take the
    // old id for a live registration.
    sceneListener_ = 0;
}

void MyFirebase::OnSceneLoaded(const std::string& sceneName) {
    SimpleLog::Log("OnSceneLoaded: " + sceneName);
    // Loads always replace the loaded scene.
    SimpleLog::Log("Single");
    TrackingCalls::TutorialSeesScene.callIfAny();
}

// Acts on the way into the pause, while there is still time to store progress and the last play
// time; resuming does nothing.
void MyFirebase::onApplicationPause(bool paused) {
    if (!paused) return;
    DBHelper::PersitGameData();
    GamePlayerPrefs::SetDate("pref_last_play_time", engine::Clock::Now());
}

// Waits out a dependency check under way, runs its own if none has succeeded, then registers the
// defaults, fetches and applies the values. The object can be destroyed during any await, so self
// is tested after each one before a member is touched. True speaks for the dependency check, not
// for fetched values; after a failed check a later call tries again.
engine::Task<bool> MyFirebase::InitAsync() {
    const engine::Handle<MyFirebase> self(this);
    // The handle is tested first: once the object is gone, reading connecting would touch freed
    // memory.
    while (self && self->connecting)
        co_await engine::nextFrame();
    if (!self) co_return false;
    if (connected) co_return true;
    connecting = true;
    try {
        engine::Task<platform::DependencyStatus> checking = platform::remoteConfig().checkDependencies();
        const platform::DependencyStatus status = co_await std::move(checking);
        if (!self) co_return false;
        // The flag covers the dependency check alone, so callers waiting in the loop go on from
        // here, while the fetch may still be running.
        connecting = false;
        connected = status == platform::DependencyStatus::Available;
        m_FirebaseAvailable = connected;
        if (connected) {
            // Awaited before the fetch, so the defaults are in place for any key the fetch does
            // not bring.
            engine::Task<void> registering = InitializeRemoteConfig();
            co_await std::move(registering);
            if (!self) co_return false;
            engine::Task<bool> fetching = platform::remoteConfig().fetchAndActivate();
            // The bool result is not looked at; OnFirebaseInitComplete runs for true and false
            // alike, and only an exception skips it.
            co_await std::move(fetching);
            if (!self) co_return false;
            OnFirebaseInitComplete();
        } else {
            SimpleLog::LogError(fmt::format("Could not resolve all Firebase dependencies: {}",
                                            platform::dependencyStatusName(status)));
            logTimedEvent(TkGameLogCode::load_firebase_remote_fail);
        }
    } catch (const std::exception& e) {
        SimpleLog::LogError(e.what());
        // Needed when the dependency check itself throws; otherwise connecting would stay true and
        // later calls would wait for ever. A throw from the fetch leaves connected true, and so
        // the result.
        if (self) connecting = false;
    }
    if (!self) co_return false;
    co_return connected;
}

// Registers the same defaults as awake, but this time the caller waits for them and a failure
// reaches its catch. The texts are made before the await and no member is used after it, so no
// handle is needed.
engine::Task<void> MyFirebase::InitializeRemoteConfig() {
    engine::Task<bool> registering = platform::remoteConfig().setDefaults(DefaultTexts(m_DefaultData));
    co_await std::move(registering);
    platform::analytics().setAnalyticsCollectionEnabled(true);
}

// Runs after the fetch, so these reads see activated values. The hooks are optional:
// ConfigSetChosen gets the name before it is reported to analytics, and TimeOutsFetched tells its
// listener that the time-outs can be read. The success event comes last and its time covers all of
// this.
void MyFirebase::OnFirebaseInitComplete() {
    TkGameLog::SetFirebaseUserProperty(UserProperty::PREDICTION_TYPE,
                                       GetRemoteConfigString(PREDICTION_TYPE, "none"));
    GamePlayerPrefs::SetInt("pref_last_config", Constants::CONFIG_VERSION);
    const std::string configSetName = GetConfigSetName();
    RemoteConfigCalls::ConfigSetChosen.callIfAny(configSetName);
    SimpleLog::Log("Splash: Config set name: " + configSetName);
    TkGameLog::SetFirebaseUserProperty(UserProperty::CONFIG_SET_NAME, configSetName);
    TkGameLog::SetFirebaseUserProperty(UserProperty::VERSION_CODE, std::to_string(Constants::CONFIG_VERSION));
    TkGameLog::MAX_LAST_EVENT = GetRemoteConfigInt(LOG_LAST_EVENT, 3);
    RemoteConfigCalls::TimeOutsFetched.callIfAny();
    logTimedEvent(TkGameLogCode::load_firebase_remote_success);
}

// The fallback is for a read that throws; an empty text counts as a result and is returned as it
// is. GetConfigSetName relies on that difference.
std::string MyFirebase::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    try {
        std::string value = platform::remoteConfig().getValue(key).stringValue();
        SimpleLog::Log("Firebase " + key + ": " + value);
        return value;
    } catch (const std::exception& e) {
        readFailed(key, e);
        return defaultValue;
    }
}

// Replaces an empty value too, and unlike GetRemoteConfigString logs nothing when the read
// succeeds.
std::string MyFirebase::GetRemoteConfigStringvalue(const std::string& key, const std::string& defaultValue) {
    try {
        std::string value = platform::remoteConfig().getValue(key).stringValue();
        return value.empty() ? defaultValue : value;
    } catch (const std::exception& e) {
        readFailed(key, e);
        return defaultValue;
    }
}

// Reads 64 bits and narrows only after the range check, so a value is never cut down to a wrong
// number: 3000000000 lies above 2147483647 and gives defaultValue.
int32_t MyFirebase::GetRemoteConfigInt(const std::string& key, int32_t defaultValue) {
    try {
        const int64_t value = platform::remoteConfig().getValue(key).longValue();
        SimpleLog::Log("Firebase " + key + ": " + std::to_string(value));
        // Thrown inside the try on purpose, so that an out-of-range value takes the same logged
        // fallback as a failed read.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            throw platform::RemoteValueError("the value " + std::to_string(value) + " is outside 32 bits");
        return static_cast<int32_t>(value);
    } catch (const std::exception& e) {
        readFailed(key, e);
        return defaultValue;
    }
}

float MyFirebase::GetRemoteConfigFloat(const std::string& key, float defaultValue) {
    try {
        const double value = platform::remoteConfig().getValue(key).doubleValue();
        // isfinite is needed beside the limit because a NaN compares false with everything and
        // would pass. A finite 1e39 fails the second test, as the largest float is about 3.4e38.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            throw platform::RemoteValueError("the value " + engine::formatShortest(value) +
                                             " is outside the float range");
        return static_cast<float>(value);
    } catch (const std::exception& e) {
        readFailed(key, e);
        return defaultValue;
    }
}

// Two fallbacks apply: "update_4" when the read throws, and the build's own version when the value
// is empty, so a CONFIG_VERSION of 12 gives "update_12".
std::string MyFirebase::GetConfigSetName() {
    const std::string version = std::to_string(Constants::CONFIG_VERSION);
    std::string value = GetRemoteConfigString(KEY_CONFIG_SET_OVERRIDE(), "update_4");
    engine::log::debug("ConfigSet: {}", value);
    if (value.empty()) return "update_" + version;
    return value;
}

// For "en,pt" the first comma is at 2, which gives "en" and moves start to 3; no comma follows, so
// the rest, "pt", ends the loop. Empty entries are kept: "en," gives "en" and "". The result has
// at least one entry.
std::vector<std::string> MyFirebase::GetEnableLanguages() {
    const std::string list = GetRemoteConfigStringvalue(LANGUAGE_ENABLE(), "en,pt");
    std::vector<std::string> languages;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        languages.push_back(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return languages;
}

// Any positive number means yes; zero, a negative number and a failed read mean no.
bool MyFirebase::IsChooseReward() {
    return GetRemoteConfigInt(CHOOSE_REWARD(), 0) > 0;
}

UserSegmentFilter MyFirebase::GetUserSegmentFilter() {
    return ParseUserSegmentFilter(GetRemoteConfigString(USER_SEGMENT_FILTER(), ""));
}

// Tries the remote text, then the packaged file, and ends with a default-built filter, so the
// caller gets a filter in every case. A remote text that does not parse falls through to the file
// without a log line of its own.
UserSegmentFilter MyFirebase::ParseUserSegmentFilter(const std::string& remote) {
    if (!remote.empty())
        if (std::optional<UserSegmentFilter> filter = UserSegmentFilter::Parse(remote)) return *filter;
    if (std::optional<UserSegmentFilter> filter = UserSegmentFilter::Parse(ReadSegmentFilterResource()))
        return *filter;
    engine::log::error("The built-in segment filter {} does not read", SEGMENT_FILTER_RESOURCE);
    return {};
}
