// Typed access to the installation's stored preferences under the keys the game uses, with the text
// encodings of doubles, dates and comma lists. Every setter has written the file when it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

class GamePlayerPrefs {
public:
    static constexpr const char* PREF_GAME_PLAYER_ID = "game_player_id";
    static constexpr const char* PREF_GAME_PLAYER_TOKEN = "game_token";
    static constexpr const char* PREF_ONE_SIGNAL_ID = "one_signal_user_id";
    static constexpr const char* PREF_IS_SAVE_ONE_SIGNAL_ID = "is_save_one_signal_user_id";
    static constexpr const char* PREF_ADS_CONFIG = "ads_config";
    static constexpr const char* PREF_CHECK_INTERS_FINISH = "check_inters_finish";
    static constexpr const char* PREF_INTERS_LAST_CLOSE_TIME = "time_inters_last_close";
    static constexpr const char* PREF_TIME_PAUSE_GAME = "time_pause_game";
    static constexpr const char* PREF_WATCH_REWARD_TIME = "time_watch_reward";
    static constexpr const char* PREF_FB_ID = "fb_id";
    static constexpr const char* PREF_FB_NAME = "fb_name";
    static constexpr const char* PREF_APPLE_ID = "apple_id";
    static constexpr const char* PREF_APPLE_NAME = "apple_name";
    static constexpr const char* PREF_CUR_HERO = "cur_hero";
    static constexpr const char* PREF_CUR_MISSION = "cur_mission";
    static constexpr const char* PREF_CONFIG_FPS = "config_fps";
    static constexpr const char* PREF_CONFIG_FPS_60 = "config_fps_60";
    static constexpr const char* PREF_CONFIG_MUSIC = "config_music";
    static constexpr const char* PREF_CONFIG_SOUND = "config_sound";
    static constexpr const char* PREF_CONFIG_JOYSTICK_JUMP = "config_joystick_jump";
    static constexpr const char* PREF_CONFIG_DISABLE_TEST_MODE = "config_disable_test_mode";
    static constexpr const char* PREF_WATCHED_INTRO = "pref_watched_intro";
    static constexpr const char* PREF_LAST_PLAYED_DIFFICULTY = "pref_last_play_difficulty";
    static constexpr const char* PREF_TIME_UNLOCK_CHEST = "pref_time_unlock_chest";
    static constexpr const char* PREF_OPEN_GAME_COUNT = "pref_open_game_count";
    static constexpr const char* PREF_CURRENT_GAME_DATE = "pref_current_game_date";
    static constexpr const char* PREF_WATCH_ADS_COUNT = "pref_watch_ads_count_";  // + the ad location
    // The country the device was last located in; written by the country lookup.
    static constexpr const char* PREF_MY_COUNTRY = "my_country";

    // Keys of the facade's own operations.
    static constexpr const char* PREF_CUR_MISSION_STATS = "pref_cur_mission_stats";
    static constexpr const char* PREF_MY_LOCALIZE = "my_localize";
    static constexpr const char* PREF_SHOULD_RELOAD_PLAYER_DATA = "pref_should_reload_player_data";
    static constexpr const char* PREF_MAIL_READ = "pref_mail_read";
    static constexpr const char* PREF_LOAD_CACHE_GEAR = "pref_load_cache_gear";
    static constexpr const char* PREF_LOAD_CACHE_IMAGES_18 = "pref_load_cache_images_18";
    static constexpr const char* PREF_CLICK_PLAY_COUNT = "pref_click_play_count_";  // + the level
    static constexpr const char* PREF_CLIENT_LAST_VERSION = "pref_client_last_version";

    // ---- generic helpers ----
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // Any number style of the invariant culture (blanks, sign, "," groups, exponent); a text that does not
    // parse gives 0, an absent key `defaultValue`.
    static double GetDouble(std::string_view key, double defaultValue);
    // Stored as the general text of the double ("1.5", "1E-05").
    static void SetDouble(std::string_view key, double value);
    // Stored as the decimal text of the date's 64-bit binary form (its kind and ticks, a local date as its
    // UTC instant). None when absent, empty, or not such a text (logged).
    static std::optional<engine::DateTime> GetDate(std::string_view key);
    static void SetDate(std::string_view key, engine::DateTime value);
    // Whole seconds from the stored date to the current local time, cut toward zero; -1 when there is none.
    static int32_t CheckLastTime(std::string_view key);
    static void SetLastTimeNow(std::string_view key);
    // A comma list: items split on ",", empty ones included, so a list begun from nothing starts with an
    // empty item (",5"). Membership is exact equality.
    static void SetList(std::string_view listKey, std::string_view item);
    static bool IsInList(std::string_view listKey, std::string_view item);
    static void DeleteKey(std::string_view key);
    // Deletes every stored preference.
    static void ClearAll();
    // Writes pending changes to the file; false (logged by the store) when the write failed. The setters
    // call it themselves.
    static bool Save();

    // ---- typed operations ----
    static std::string GetCurHeroID();
    static void SaveCurHeroID(std::string_view heroUid);
    static std::string GetCurMissionStats();
    static void SaveCurMissionStats(std::string_view stats);
    static int32_t GetCurMissionID();
    static void SaveCurMissionID(int32_t missionId);
    static int32_t GetConfigFPS();
    static void SetConfigFPS(int32_t fps);
    static std::string GetOneSignalUserID();
    static void SaveOneSignalUserID(std::string_view userId);
    static bool IsSaveOneSignalID();
    static void SetIsSaveOneSignalID(bool saved);
    static std::string GetAdsConfig();
    static void SaveAdsConfig(std::string_view config);
    static std::string GetLocalize();
    static void SaveLocalize(std::string_view languageCode);
    static bool IsWatchedIntro();
    static void SetWatchedIntro();
    static void IncreaseOpenGameCount();
    static int32_t GetOpenGameCount();
    // An absent key counts as a reload.
    static bool IsShouldReloadPlayerData();
    static void SetReloadPlayerData(int32_t value);
    static void IncreasePlayCountLevel(int32_t level);
    static int32_t GetPlayCountLevel(int32_t level);
    static bool IsGearImageCache(int32_t gearId);
    static void SetGearImageCacheOk(int32_t gearId);

    // Mail flags: read marks live here; claimed and deleted marks live in the player's progress record.
    // Marking a mail read or deleted also tells the game server.
    static bool IsMailRead(int32_t mailId);
    static void SetMailRead(int32_t mailId);
    static bool IsMailRewardReceive(int32_t mailId);
    static void SetMailRewardReceive(int32_t mailId);
    static bool IsMailDelete(int32_t mailId);
    static void SetMailDelete(int32_t mailId);
};

// The date's 64-bit binary form, as the preferences store it: ticks in the low 62 bits and the kind in the
// top two; a local date is kept as its UTC instant and read back in the local zone of the reader.
int64_t DateToBinary(engine::DateTime value);
std::optional<engine::DateTime> DateFromBinary(int64_t data);
