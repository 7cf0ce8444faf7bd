// The player's account row: id, name and login identity. The file holds exactly one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct DBPlayer {
    std::optional<std::string> uid;  // the same text as the preference "game_player_id"
    std::optional<std::string> username;
    std::optional<std::string> game_id;
    std::optional<std::string> email;
    std::optional<std::string> auth_id;
    std::optional<std::string> avatar;
    std::optional<std::string> device_id;
    // Always stored empty: the session token lives in the preferences file, never in the database.
    std::optional<std::string> session_token;
    std::optional<std::string> config_set_name;
    std::optional<std::string> os_type;
    std::optional<std::string> country_code;
    int32_t last_config = 0;
    int32_t first_config = 0;

    std::string getId() const { return uid.value_or(""); }

    static const RecordFields<DBPlayer>& fields();
};
