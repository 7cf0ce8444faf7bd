// The game's door to the remote configuration: one persistent instance that registers the in-app defaults,
// brings the service up and fetches, and typed reads of a key that always give the caller a value.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/database/OrderedMap.h"
#include "platform/remoteconfig/RemoteConfig.h"

struct UserSegmentFilter;

// An in-app default: a 32-bit integer, a 32-bit float or a text.
using RemoteDefault = std::variant<int32_t, float, std::string>;

class MyFirebase : public SingletonObject<MyFirebase> {
public:
    // Keys with in-app defaults, in registration order. Nine keys read "test_" + name in test mode; those,
    // and the keys formed from the platform name and configuration version, are functions.
    static std::string KEY_APP_VERSION();
    static constexpr const char* KEY_SERVER_MAINTAIN = "server_maintain";
    static constexpr const char* KEY_SERVER_MAINTAIN_MSG = "server_maintain_msg";
    static constexpr const char* SHOW_BUTTON_GIFTCODE = "show_btn_gift_code";
    static std::string SHOW_BUTTON_EVENT() { return GetTestPrefix() + "show_button_event"; }
    static constexpr const char* INTERSTITIAL_END_GAME = "interstitial_end_game";
    static constexpr const char* REQUEST_TIME_OUT = "request_time_out";
    static constexpr const char* LOG_LAST_EVENT = "log_last_event";
    static constexpr const char* UPDATE_TIME_OUT = "update_time_out";
    static constexpr const char* AUTO_CHECK_LANGUAGE = "auto_check_language";
    static constexpr const char* LOGIN_ONLY_AGREE_TERM = "login_only_agree_term";
    static constexpr const char* INTER_END_GAME_EXCLUDE_ADS_COUNT = "inter_end_game_exclude_ads_count";
    static constexpr const char* INTER_END_GAME_WIN_COUNT = "inter_end_game_win_count";
    static constexpr const char* INTER_END_GAME_LOSE_COUNT = "inter_end_game_lose_count";
    static constexpr const char* INTER_PLAYER_LEVEL = "inters_player_level";
    static constexpr const char* FORCE_UPDATE = "force_update";
    static constexpr const char* RELOAD_AD_ALL = "reload_ad_all";
    static constexpr const char* RETRY_AD_TIME = "retry_ad_time";
    static constexpr const char* RETRY_AD_DELAY = "retry_ad_delay";
    static constexpr const char* INTERSTITIAL_END_STRIKE = "interstitial_end_strike";
    static constexpr const char* INTERSTITIAL_END_HOLDFAST = "interstitial_end_holdfast";
    static std::string LANGUAGE_ENABLE() { return GetTestPrefix() + "language_enable"; }
    static std::string CHOOSE_REWARD() { return GetTestPrefix() + "choose_reward"; }
    static std::string USER_SEGMENT_FILTER() { return GetTestPrefix() + "user_segment_filter"; }
    static constexpr const char* OFFER_SHOW_TIME = "offer_show_time";
    static constexpr const char* SYNC_DATA_INTERVAL = "sync_data_interval";
    static constexpr const char* SYNC_MAX_RETRY = "sync_max_retry";
    static constexpr const char* GEAR_CACHE_BATCH_COUNT = "gear_cache_batch_count";
    static constexpr const char* POPUP_SHOP = "popup_shop";
    static constexpr const char* POPUP_CHEST = "popup_chest";
    static constexpr const char* APPSFLYER_KEY = "appsflyer_key";
    static constexpr const char* MISSION_BTN_HOME = "mission_btn_home";
    static constexpr const char* LOG_APPSFLYER = "log_appsflyer";
    static constexpr const char* LOG_FACEBOOK = "log_facebook";
    static std::string BTN_LEADERBOARD() { return GetTestPrefix() + "btn_leaderboard"; }
    static constexpr const char* TIME_TUTORIAL_SKIP = "time_tutorial_skip";
    static constexpr const char* TIME_TUTORIAL_NEXT = "time_tutorial_next";
    static constexpr const char* BTN_LEADERBOARD_TIME = "btn_leaderboard_time";
    static std::string MAP_SEGMENT() { return GetTestPrefix() + "map_segment"; }
    static std::string OVERRIDE_SEGMENT() { return GetTestPrefix() + "override_segment"; }
    static constexpr const char* TIME_SHOW_BANNER = "time_show_banner";
    static std::string DISABLE_POWER_REQUIRE() { return GetTestPrefix() + "disable_power_require"; }
    static constexpr const char* AD_CLOSE_WAIT = "ad_close_wait";
    static constexpr const char* AUTO_RECEIVE_REWARD = "auto_receive_reward";
    static constexpr const char* ARENA_SCALE_HP = "arena_scale_hp";
    static constexpr const char* ARENA_COMPETITOR_NORMAL = "arena_competitor_normal";
    static constexpr const char* ARENA_COMPETITOR_EASY = "arena_competitor_easy";
    static constexpr const char* ARENA_COMPETITOR_HARD = "arena_competitor_hard";
    static constexpr const char* SHOP_TAB = "shop_tab";
    static constexpr const char* HOME_ADS_RUBY = "home_ads_ruby";
    static constexpr const char* BUY_GOLD_AD = "buy_gold_ad";
    static constexpr const char* POPUP_BUY_GOLD_STATUS = "popup_buy_gold_status";
    static constexpr const char* ARENA_MATCHING_POWER = "arena_matching_power";
    static constexpr const char* EQUIP_REQUIRE_LEVEL = "equip_require_level";
    static constexpr const char* BUY_MATERIAL_AD = "buy_material_ad";
    static constexpr const char* REROLL_RUBY = "reroll_ruby";
    static constexpr const char* CLAIM_ALL_PERK_RUBY = "claim_all_perk_ruby";
    static constexpr const char* INIT_RUBY = "init_ruby";
    static constexpr const char* INIT_GOLD = "init_gold";
    static constexpr const char* INIT_REVIVE = "init_revive";
    static constexpr const char* MAX_RE_ROLL = "max_re_roll";
    static constexpr const char* LEVEL_RE_ROLL = "level_re_roll";
    static constexpr const char* REQUIRE_ONLINE = "require_online";
    static constexpr const char* SAVED_GAME_START = "saved_game_start_15";
    static constexpr const char* RUBY_INTER_REWARD = "ruby_inter_reward";
    static constexpr const char* SHOP_LOCK_SHARD_TUT = "shop_lock_shard_tut";
    static constexpr const char* SHOP_LOCK_CHEST_TUT = "shop_lock_chest_tut";
    static constexpr const char* DISABLE_EXIT_FIRST_RUN = "disable_exit_first_run";
    static constexpr const char* DISABLE_JUM_BEFORE_TUT = "disable_jump_before_tut";
    static constexpr const char* DISABLE_TUT = "disable_tut";
    static constexpr const char* AD_BOOST_TYPE = "ad_boost_type";
    static constexpr const char* IRS_RV_WAIT = "irs_rv_wait";
    static constexpr const char* DISABLE_INTER_SDK27 = "disable_inter_sdk27";
    static constexpr const char* PERK_BTN_POSITION = "perk_btn_position";
    static constexpr const char* MERCHANT_REROLL = "merchant_reroll";
    static constexpr const char* KEY_FACEBOOK_URL = "facebook_url";
    static constexpr const char* MEDIATION_TYPE = "mediation_type";
    static constexpr const char* PERK_2ND_ANGEL = "perk_2nd_angel";
    static constexpr const char* ENABLE_UI_HITTED_EFFECT = "enable_ui_hitted_effect";
    static constexpr const char* ATT_LOCATION = "att_location";
    static constexpr const char* ROOM_GACHA_TYPE = "room_gacha_type";
    static constexpr const char* BP_REQUIRE_INTERNET = "bp_require_internet";
    static constexpr const char* ENDLESS_REQUIRE_INTERNET = "endless_require_internet";
    static constexpr const char* EVENT_REQUIRE_INTERNET = "event_require_internet";
    static constexpr const char* PREDICTION_TYPE = "prediction_type";
    static constexpr const char* CHEST_FREE_FIRST = "chest_free_first";
    static constexpr const char* CHEST_OPEN_TYPE = "chest_open_type";
    static constexpr const char* DAILY_GIFT_X2 = "daily_gift_x2";
    static constexpr const char* ENABLE_DAILY_GIFT = "enable_daily_gift";
    static constexpr const char* MAX_INTER_ID = "max_inter_id";
    static constexpr const char* MAX_REWARD_ID = "max_reward_id";
    static constexpr const char* MAX_INTER_ID_IOS = "max_inter_id_ios";
    static constexpr const char* MAX_REWARD_ID_IOS = "max_reward_id_ios";
    static constexpr const char* ENABLE_ALL_FEATURES = "enable_all_features";

    // Keys without in-app defaults.
    static std::string KEY_ADS_CONFIG();
    static std::string KEY_CONFIG_SET_OVERRIDE();
    static std::string KEY_STORE_URL();
    static std::string KEY_APP_VERSION_CODE();
    static constexpr const char* KEY_APP_UPDATE_MESSAGE = "app_update_message";
    static constexpr const char* KEY_APP_POLICY_URL = "policy_url";
    static constexpr const char* KEY_APP_TOS_URL = "tos_url";
    static constexpr const char* KEY_SUPPORT_URL = "discord_url";
    static constexpr const char* KEY_DISCORD_URL = "discord_url";
    static constexpr const char* KEY_SERVER_MAINTAIN_LINK = "server_maintain_link";
    static constexpr const char* KEY_API_HOST = "api_host";
    static constexpr const char* ARENA_HERO_BOT = "arena_hero_bot";
    static constexpr const char* APPLOVIN_KEY = "applovin_key";
    static constexpr const char* CLIENT_NAME = "client_name";

    // The built-in segment filter, the default of USER_SEGMENT_FILTER.
    static constexpr const char* SEGMENT_FILTER_RESOURCE = "Data/user_segment_filter";

    // Set by the dependency check: the vendor service is usable.
    static inline bool m_FirebaseAvailable = false;

    // The live instance, else a new persistent object "MyFirebase" carrying one. Needs an engine world.
    static MyFirebase* getInstance() { return SingletonObject<MyFirebase>::getInstance("MyFirebase"); }

    // Brings the service up, registers the defaults, fetches and activates, then applies the values. One
    // initialisation at a time; true once the dependency check succeeded (also when the fetch failed).
    engine::Task<bool> InitAsync();

    // The service's text of the key ("" for a key it does not know); `defaultValue` when the read fails.
    static std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue);
    // As GetRemoteConfigString, and an empty value also gives `defaultValue`.
    static std::string GetRemoteConfigStringvalue(const std::string& key, const std::string& defaultValue);
    // The value as a whole number; `defaultValue` when it is none or lies outside 32 bits.
    static int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue);
    // The value as a number; `defaultValue` when it is none or lies outside the float range.
    static float GetRemoteConfigFloat(const std::string& key, float defaultValue);

    // The configuration set the game server is asked for.
    static std::string GetConfigSetName();
    // The enabled languages: the text of LANGUAGE_ENABLE split at every comma, entries untrimmed.
    static std::vector<std::string> GetEnableLanguages();
    static bool IsChooseReward();
    // The remote segment filter when it is a JSON text, else the built-in one; a new record each call.
    static UserSegmentFilter GetUserSegmentFilter();
    // The filter of a remote text when it is one, else the built-in one.
    static UserSegmentFilter ParseUserSegmentFilter(const std::string& remoteText);
    // "test_" in test mode, else "".
    static std::string GetTestPrefix();

    // The in-app defaults in registration order.
    static OrderedMap<std::string, RemoteDefault> LoadDefaultData();
    // The table as the service keeps it: key and value text (floats in their shortest digits).
    static platform::RemoteValues DefaultTexts(const OrderedMap<std::string, RemoteDefault>& table);
    // The text of the built-in segment filter; "" (logged) when the package lacks it.
    static std::string ReadSegmentFilterResource();

    bool connecting = false;
    bool connected = false;
    OrderedMap<std::string, RemoteDefault> m_DefaultData;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Task<void> InitializeRemoteConfig();
    void OnFirebaseInitComplete();
    void OnSceneLoaded(const std::string& sceneName);

    int sceneListener_ = 0;
};
