// Configuration of the dungeon modes: one row per mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct DBDungeon {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> name_code;  // the mode's GameMode member name
    int32_t daily_key = 0;
    int32_t ads_key = 0;
    int32_t max_level = 0;
    float time = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBDungeon>& fields();
};
