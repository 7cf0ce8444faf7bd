// The version of each configuration set held in the file, as the server's version check keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct DBConfigVersion {
    int32_t id = 0;  // the server's row number; 0 for rows made on the device
    std::string name;
    int32_t version = 0;
    std::optional<std::string> config_set_name;

    DBConfigVersion() = default;
    DBConfigVersion(std::string setName, int32_t setVersion)
        : name(std::move(setName)), version(setVersion) {}

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBConfigVersion>& fields();
};
