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

    static const RecordFields<DBDungeon>& fields() {
        static const auto list = RecordFields<DBDungeon>::table("DBDungeon")
                                     .key("id", &DBDungeon::id)
                                     .column("version", &DBDungeon::version)
                                     .column("name_code", &DBDungeon::name_code)
                                     .column("daily_key", &DBDungeon::daily_key)
                                     .column("ads_key", &DBDungeon::ads_key)
                                     .column("max_level", &DBDungeon::max_level)
                                     .column("time", &DBDungeon::time);
        return list;
    }
};
