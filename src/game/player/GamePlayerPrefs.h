// Typed access to the installation's stored preferences, under the keys the game uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class GamePlayerPrefs {
public:
    static constexpr const char* PREF_GAME_PLAYER_ID = "game_player_id";
    static constexpr const char* PREF_GAME_PLAYER_TOKEN = "game_token";
    static constexpr const char* PREF_LAST_PLAYED_DIFFICULTY = "pref_last_play_difficulty";
    static constexpr const char* PREF_MY_COUNTRY = "my_country";

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static void DeleteKey(std::string_view key);
    // Writes pending changes to the file; false (logged by the store) when the write failed.
    static bool Save();
};
